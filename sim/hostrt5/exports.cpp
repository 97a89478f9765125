// The simulated host runtime's exported functions. Initialisation learns
// the design from the HAP runtime and gives the new host handle a typed
// value per native parameter and a description tree of the design;
// parameter calls read and write those values; every Fg_ call is journaled
// so that a test sees what reached the design.
//
// The same source builds the variants that lack functions (compile
// definitions QORO_SIM_NO_*), for the applets' start-up tests.
#include <cstring>
#include <mutex>
#include <type_traits>

#include "coefficients.h"
#include "designrt_sim.h"
#include "native_access.h"
#include "runtime_state.h"

// Carries each exported call through the same course: lock the one Runtime, open a journal entry,
// look the handle up, act, and leave the outcome in the entry as well as in the return value.
// Initialisation puts a handle into r.handles, and the other calls accept only a handle found
// there, until Fg_FreeGrabber takes it out. An error of initialisation has no handle to live in,
// so it goes to r.initError, which Fg_getLastErrorNumber answers for a null handle. The grabbing
// and status calls do no work of their own and share passThrough.
#define SIMRT_EXPORT extern "C" __attribute__((visibility("default")))

#if defined(QORO_SIM_NO_INIT) && !defined(QORO_SIM_NO_SLAVE_AWARE)
#define QORO_SIM_NO_SLAVE_AWARE
#endif

static_assert(SIMRT_MAX_STRING_LENGTH == qoro::sim::kMaxStringLength, "string values share one bound");

using namespace qoro::sim::rt;

namespace {

// The two init functions differ only in the name and flags they pass in. The attribute is needed
// because a build without both of them leaves this helper without a caller.
[[maybe_unused]] FgHostHandle* initialise(const char* function, const char* hapFile, void* board, void* hap, uint32_t flags) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record(function, nullptr);
    e.text = r.keep(hapFile);
    e.boardHandle = board;
    e.hapHandle = hap;
    e.flags = flags;
    if (r.initFails) {
        r.initError = r.initFailNumber;
        return nullptr;
    }
    // A null board ends here without asking for a design, and the host sees the same error number
    // as for a HAP handle without one.
    const Design* design = board ? designrt_sim_design(static_cast<HapImage*>(hap)) : nullptr;
    if (!design) {
        r.initError = SIMRT_ERR_INVALID_PARAMETER;
        return nullptr;
    }
    std::unique_ptr<FgHostHandle> fg = makeHandle(*design);
    // The raw pointer is taken before the move below empties fg; it is both the map key and the
    // handle the host receives.
    FgHostHandle* handle = fg.get();
    r.handles.emplace(handle, std::move(fg));
    r.initOrder.push_back(handle);
    r.initError = 0;
    e.result = 1;
    return handle;
}

// The pass-through functions: the configured result, journaled.
[[maybe_unused]] int64_t passThrough(const char* function, FgHostHandle* fg, int32_t dmaIndex, int64_t argument, int32_t id,
                    uint32_t count) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record(function, fg);
    e.dmaPort = static_cast<uint32_t>(dmaIndex);
    e.intValue = argument;
    e.id = id;
    e.count = count;
    FgHostHandle* handle = r.find(fg);
    // The handle is checked before the configured result is looked up, so a result set for a
    // function does not hide the use of an unknown handle.
    const int64_t result = handle ? r.result(function) : int64_t{SIMRT_ERR_NO_HANDLE};
    // Only negative results count as errors; zero and positive ones leave the handle's last error
    // as it was.
    if (handle && result < 0) handle->lastError = saturate32(result);
    e.result = saturate32(result);
    return result;
}

} // namespace

// ---- the runtime's functions ----

#ifndef QORO_SIM_NO_SLAVE_AWARE
SIMRT_EXPORT FgHostHandle* Fg_InitHandleSlaveAware(const char* hapFile, void* boardHandle, void* hapHandle,
                                                   uint32_t flags) {
    return initialise("Fg_InitHandleSlaveAware", hapFile, boardHandle, hapHandle, flags);
}
// A C symbol carries no types, so a caller that looks it up by name could not notice a changed
// signature. The check turns such a change into a build error.
static_assert(std::is_same_v<decltype(&Fg_InitHandleSlaveAware), Fg_InitHandleSlaveAware_t>);
#endif

#ifndef QORO_SIM_NO_INIT
SIMRT_EXPORT FgHostHandle* Fg_InitHandle(const char* hapFile, void* boardHandle, void* hapHandle) {
    return initialise("Fg_InitHandle", hapFile, boardHandle, hapHandle, 0);
}
static_assert(std::is_same_v<decltype(&Fg_InitHandle), Fg_InitHandle_t>);
#endif

#ifndef QORO_SIM_NO_LAST_ERROR
SIMRT_EXPORT int32_t Fg_getLastErrorNumber(FgHostHandle* fg) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_getLastErrorNumber", fg);
    FgHostHandle* handle = r.find(fg);
    // Three cases: a null handle asks for the outcome of the latest initialisation, an unknown one
    // gets SIMRT_ERR_NO_HANDLE, and a known one gets the override when a test has set it,
    // otherwise its own last error. Reading clears nothing.
    if (!fg)
        e.result = r.initError;
    else if (!handle)
        e.result = SIMRT_ERR_NO_HANDLE;
    else
        e.result = r.handleErrorNumber ? *r.handleErrorNumber : handle->lastError;
    return e.result;
}
static_assert(std::is_same_v<decltype(&Fg_getLastErrorNumber), Fg_getLastErrorNumber_t>);
#endif

#ifndef QORO_SIM_NO_PARAMETER_ACCESS
// Answers 0 both for an unknown name and for an unknown handle, and leaves the handle's last error
// alone in either case.
SIMRT_EXPORT int32_t Fg_getParameterIdByName(FgHostHandle* fg, const char* name) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_getParameterIdByName", fg);
    e.text = r.keep(name);
    FgHostHandle* handle = r.find(fg);
    const NativeValue* v = handle ? nativeByName(handle, name) : nullptr;
    e.id = e.result = v ? v->id : 0;
    return e.result;
}
static_assert(std::is_same_v<decltype(&Fg_getParameterIdByName), Fg_getParameterIdByName_t>);

// The checks run in a fixed order: handle, injected fault, countdown fault, the standard id, then
// the native parameter. An injected fault therefore wins even over a null value or an unknown id.
SIMRT_EXPORT int32_t Fg_setParameterWithType(FgHostHandle* fg, int32_t id, const void* value, uint32_t dmaPort,
                                             int32_t type) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_setParameterWithType", fg);
    e.id = id;
    e.dmaPort = dmaPort;
    e.type = type;
    // Recorded ahead of every check, so the journal also shows what a refused write tried to set.
    recordValue(r, e, value, type);
    FgHostHandle* handle = r.find(fg);
    if (!handle) return e.result = SIMRT_ERR_NO_HANDLE;
    if (const int32_t code = injected(r.idWriteFaults, r.nativeWriteFaults, handle, id))
        return e.result = failOn(handle, code);
    // Counts down to one failing write. With writesToFault at 3, two writes pass and leave 2 and
    // then 1; the third brings it to 0 and returns the code. At 0 the first test switches the
    // countdown off again. Writes refused further up are not counted.
    if (r.writesToFault != 0 && --r.writesToFault == 0) {
        const int32_t code = r.writeFaultCode;
        r.writeFaultCode = 0;
        return e.result = failOn(handle, code);
    }
    if (id == kSettableStandardId) {
        // The runtime's own acquisition timeout: an integer it keeps and
        // answers on get.
        if (!value) return e.result = failOn(handle, SIMRT_ERR_INVALID_PARAMETER);
        // One range test covers the four integer type codes, which works only while they stay
        // consecutive.
        if (type < kInt32 || type > kUInt64) return e.result = failOn(handle, SIMRT_ERR_INVALID_TYPE);
        r.standardValues[id] = readInteger(value, type).asInt64();
        return e.result = 0;
    }
    NativeValue* v = nativeById(handle, id);
    if (!value || !v) return e.result = failOn(handle, SIMRT_ERR_INVALID_PARAMETER);
    if (const int32_t rc = setNative(*v, value, type, Limits::Enforced)) return e.result = failOn(handle, rc);
    // The name alone triggers the load, after the write has been stored; the value written plays
    // no part. A design that lacks one of the file name parameters passes an empty string for it.
    if (v->parameter->name == qoro::sim::kLoadCoefficientsName) {
        // The design reads the coefficient files named last.
        const NativeValue* offsets = nativeByName(handle, qoro::sim::kCoefficientFileNames[0]);
        const NativeValue* gains = nativeByName(handle, qoro::sim::kCoefficientFileNames[1]);
        return e.result = failOn(handle, qoro::sim::loadCoefficients(offsets ? offsets->text : std::string(),
                                                                     gains ? gains->text : std::string()));
    }
    return e.result = 0;
}
static_assert(std::is_same_v<decltype(&Fg_setParameterWithType), Fg_setParameterWithType_t>);

// Standard ids are searched before native ones, so an entry in standardValues answers for its id
// whatever the design holds.
SIMRT_EXPORT int32_t Fg_getParameterWithType(FgHostHandle* fg, int32_t id, void* value, uint32_t dmaPort,
                                             int32_t type) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_getParameterWithType", fg);
    e.id = id;
    e.dmaPort = dmaPort;
    e.type = type;
    FgHostHandle* handle = r.find(fg);
    if (!handle) return e.result = SIMRT_ERR_NO_HANDLE;
    if (const int32_t code = injected(r.idReadFaults, r.nativeReadFaults, handle, id))
        return e.result = failOn(handle, code);
    if (!value) return e.result = failOn(handle, SIMRT_ERR_INVALID_PARAMETER);

    auto standard = r.standardValues.find(id);
    if (standard != r.standardValues.end()) {
        if (type < kInt32 || type > kUInt64) return e.result = failOn(handle, SIMRT_ERR_INVALID_TYPE);
        const bool wide = type == kInt64 || type == kUInt64;
        uint64_t bits = 0;
        // The conversion is settled before writeBits, so a value too large for a 32-bit type code
        // leaves the caller's buffer as it was.
        if (!fromCell(Kind::I64, static_cast<uint64_t>(standard->second), wide, bits))
            return e.result = failOn(handle, SIMRT_ERR_OUT_OF_RANGE);
        writeBits(value, bits, wide);
        // The journaled number is rebuilt from the delivered bits with the caller's signedness, so
        // it shows what the caller sees.
        e.intValue = Integer{bits, type == kInt32 || type == kInt64, wide}.asInt64();
        return e.result = 0;
    }
    NativeValue* v = nativeById(handle, id);
    if (!v) return e.result = failOn(handle, SIMRT_ERR_INVALID_PARAMETER);
    e.result = failOn(handle, getNative(*v, value, type, &e));
    // For strings and blocks the entry is filled from the caller's buffer, which holds the
    // delivered data only after success.
    if (e.result == 0 && (type == kString || type == kBlock)) recordValue(r, e, value, type);
    return e.result;
}
static_assert(std::is_same_v<decltype(&Fg_getParameterWithType), Fg_getParameterWithType_t>);
#endif

SIMRT_EXPORT ParameterInfoNode* Fg_getParameterInfo(FgHostHandle* fg, int32_t port) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_getParameterInfo", fg);
    e.dmaPort = static_cast<uint32_t>(port);
    FgHostHandle* handle = r.find(fg);
    // Only port 0 has a description; another port gives null without setting an error on the
    // handle.
    ParameterInfoNode* root = handle && port == 0 ? handle->tree.newestRoot() : nullptr;
    e.result = root ? 1 : 0;
    return root;
}
static_assert(std::is_same_v<decltype(&Fg_getParameterInfo), Fg_getParameterInfo_t>);

#ifndef QORO_SIM_NO_PASSTHROUGH
SIMRT_EXPORT int32_t Fg_getAppletId(FgHostHandle* fg, const char* /*ignored*/) {
    return saturate32(passThrough("Fg_getAppletId", fg, 0, 0, 0, 0));
}
static_assert(std::is_same_v<decltype(&Fg_getAppletId), Fg_getAppletId_t>);

SIMRT_EXPORT int32_t Fg_AcquireEx(FgHostHandle* fg, int32_t dmaIndex, int64_t pictureCount, int32_t flag,
                                  void* /*memory*/) {
    return saturate32(passThrough("Fg_AcquireEx", fg, dmaIndex, pictureCount, flag, 0));
}
static_assert(std::is_same_v<decltype(&Fg_AcquireEx), Fg_AcquireEx_t>);

SIMRT_EXPORT int32_t Fg_stopAcquireEx(FgHostHandle* fg, int32_t dmaIndex, void* /*memory*/, int32_t flag) {
    return saturate32(passThrough("Fg_stopAcquireEx", fg, dmaIndex, 0, flag, 0));
}
static_assert(std::is_same_v<decltype(&Fg_stopAcquireEx), Fg_stopAcquireEx_t>);

// Returns the full 64 bits, while the journal entry of the same call holds the result saturated to
// 32.
SIMRT_EXPORT int64_t Fg_getLastPicNumberEx(FgHostHandle* fg, int32_t dmaIndex, void* /*memory*/) {
    return passThrough("Fg_getLastPicNumberEx", fg, dmaIndex, 0, 0, 0);
}
static_assert(std::is_same_v<decltype(&Fg_getLastPicNumberEx), Fg_getLastPicNumberEx_t>);

// The entry has no field of its own for a timeout: it travels in count, and the picture number in
// intValue.
SIMRT_EXPORT int64_t Fg_getLastPicNumberBlockingEx(FgHostHandle* fg, int64_t pictureNumber, int32_t dmaIndex,
                                                   int32_t timeout, void* /*memory*/) {
    return passThrough("Fg_getLastPicNumberBlockingEx", fg, dmaIndex, pictureNumber, 0,
                       static_cast<uint32_t>(timeout));
}
static_assert(std::is_same_v<decltype(&Fg_getLastPicNumberBlockingEx), Fg_getLastPicNumberBlockingEx_t>);

SIMRT_EXPORT int64_t Fg_getStatusEx(FgHostHandle* fg, int32_t parameter, int64_t data, int32_t dmaIndex,
                                    void* /*memory*/) {
    return passThrough("Fg_getStatusEx", fg, dmaIndex, data, parameter, 0);
}
static_assert(std::is_same_v<decltype(&Fg_getStatusEx), Fg_getStatusEx_t>);
#endif

// Erasing the map entry destroys the handle, together with the description tree whose nodes the
// host may have fetched. From there on fg serves only as a number to compare with in initOrder.
SIMRT_EXPORT int32_t Fg_FreeGrabber(FgHostHandle* fg) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_FreeGrabber", fg);
    auto it = r.handles.find(fg);
    if (it == r.handles.end()) return e.result = SIMRT_ERR_NO_HANDLE;
    r.handles.erase(it);
    for (auto order = r.initOrder.begin(); order != r.initOrder.end(); ++order) {
        if (*order == fg) {
            r.initOrder.erase(order);
            break;
        }
    }
    // The configured result is given after the handle is gone, so even a negative one means that
    // it has been released.
    return e.result = saturate32(r.result("Fg_FreeGrabber"));
}
static_assert(std::is_same_v<decltype(&Fg_FreeGrabber), Fg_FreeGrabber_t>);
