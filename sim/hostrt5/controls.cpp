// The test controls of the simulated host runtime (sim/hostrt5_control.h):
// reset, the journal, injected faults and results, direct access to the
// native and standard values and the list of the natives.
#include <cstring>
#include <mutex>

#pragma GCC visibility push(default)
#include "sim/hostrt5_control.h"
#pragma GCC visibility pop

#include "coefficients.h"
#include "native_access.h"
#include "runtime_state.h"

using namespace qoro::sim::rt;

// ---- controls ----

namespace {
// Code 0 withdraws a fault instead of storing it, so these maps never receive a zero code from
// here and finding a key means that a fault is set. A second call for the same key replaces the
// code.
template <class Key>
void setFault(std::map<Key, int32_t>& faults, const Key& key, int32_t code) {
    if (code == 0)
        faults.erase(key);
    else
        faults[key] = code;
}
} // namespace

extern "C" {

// Takes the coefficient lock while holding the runtime's, the same order as a load, which also
// runs under the runtime's lock. Taking them the other way round anywhere could deadlock.
void simrt_reset(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.reset();
    qoro::sim::resetCoefficients();
}

size_t simrt_journalSize(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.journal.size();
}

// The pointer leads into the journal itself and outlives the lock taken here, so the caller must
// be done with it before the journal is cleared. An index past the end gives null.
const SimJournalEntry* simrt_journalEntry(size_t index) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    return index < r.journal.size() ? &r.journal[index] : nullptr;
}

// Only the switch changes; entries already recorded stay until the journal is cleared.
void simrt_setJournaling(int32_t on) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.journaling = on != 0;
}

void simrt_clearJournal(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.journal.clear();
}

// The flag is kept apart from the number, so 0 is stored like any other number here and does not
// withdraw the failure, unlike in the fault controls below.
void simrt_failInit(int32_t errorNumber) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.initFails = true;
    r.initFailNumber = errorNumber;
}

void simrt_failNativeWrite(const char* name, int32_t code) {
    if (!name) return;
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The key must be a std::string already: setFault deduces Key from both the map and this
    // argument, and a plain char pointer would make the two disagree.
    setFault(r.nativeWriteFaults, std::string(name), code);
}

void simrt_failNativeRead(const char* name, int32_t code) {
    if (!name) return;
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    setFault(r.nativeReadFaults, std::string(name), code);
}

void simrt_failIdWrite(int32_t id, int32_t code) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    setFault(r.idWriteFaults, id, code);
}

void simrt_failIdRead(int32_t id, int32_t code) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    setFault(r.idReadFaults, id, code);
}

// Counts from 1, the next write. There is one such fault at a time, so a new call replaces the
// last: (3, 7) stores position 3 with code 7, while a zero in either argument clears both fields.
void simrt_failWriteAt(uint32_t n, int32_t code) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    const bool withdrawn = n == 0 || code == 0;
    r.writesToFault = withdrawn ? 0 : n;
    r.writeFaultCode = withdrawn ? 0 : code;
}

// Takes no lock of its own, because simrt_failWriteAt locks the same non-recursive mutex.
void simrt_failNextWrite(int32_t code) { simrt_failWriteAt(1, code); }

// Reports a fault set for any later write, not just for the very next one.
int32_t simrt_nextWriteFaultPending(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.writesToFault != 0 ? 1 : 0;
}

// Looks in the newest handle only. 0 stands both for no open handle and for an unknown name.
int32_t simrt_nativeId(const char* name) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    FgHostHandle* fg = r.newest();
    const NativeValue* v = fg ? nativeByName(fg, name) : nullptr;
    return v ? v->id : 0;
}

int32_t simrt_setNativeValue(const char* name, const void* value, int32_t type) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    FgHostHandle* fg = r.newest();
    if (!fg) return SIMRT_ERR_NO_HANDLE;
    NativeValue* v = nativeByName(fg, name);
    if (!v || !value) return SIMRT_ERR_INVALID_PARAMETER;
    // Limits::Ignored lets a test plant a value outside the parameter's own minimum and maximum.
    return setNative(*v, value, type, Limits::Ignored);
}

int32_t simrt_getNativeValue(const char* name, void* value, int32_t type) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    FgHostHandle* fg = r.newest();
    if (!fg) return SIMRT_ERR_NO_HANDLE;
    const NativeValue* v = nativeByName(fg, name);
    if (!v || !value) return SIMRT_ERR_INVALID_PARAMETER;
    return getNative(*v, value, type, nullptr);
}

size_t simrt_nativeCount(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    FgHostHandle* fg = r.newest();
    return fg ? fg->values.size() : 0;
}

// Meant for indices below simrt_nativeCount, but the lock is released between calls, so the newest
// handle can change during a walk. Each output pointer may be null when that detail is not wanted.
// The name is not copied: it points into the parameter and lasts no longer than that.
int32_t simrt_nativeAt(size_t index, const char** name, int32_t* type, uint32_t* count) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    FgHostHandle* fg = r.newest();
    if (!fg) return SIMRT_ERR_NO_HANDLE;
    if (index >= fg->values.size()) return SIMRT_ERR_OUT_OF_RANGE;
    const NativeValue& v = fg->values[index];
    if (name) *name = v.parameter->name.c_str();
    if (type) *type = typeCodeOf(v.kind);
    if (count) *count = v.parameter->count;
    return 0;
}

void simrt_setStandardValue(int32_t id, int64_t value) {
    // Ids from this one up belong to the natives, whose values live in the handle, so such a call
    // is ignored without notice.
    if (id >= SIMRT_FIRST_NATIVE_ID) return;
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.standardValues[id] = value;
}

int32_t simrt_standardValue(int32_t id, int64_t* value) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Searched with find, since indexing the map would create an entry for an unknown id.
    auto it = r.standardValues.find(id);
    if (it == r.standardValues.end() || !value) return SIMRT_ERR_INVALID_PARAMETER;
    *value = it->second;
    return 0;
}

// The name is not checked against anything, so a misspelt one is stored without an error. A result
// of 0 is stored too and does not remove an earlier entry.
void simrt_setResult(const char* function, int64_t result) {
    if (!function) return;
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.results[function] = result;
}

void simrt_setHandleErrorNumber(int32_t code) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.handleErrorNumber = code;
}

int32_t simrt_liveHandles(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    return static_cast<int32_t>(r.handles.size());
}

} // extern "C"
