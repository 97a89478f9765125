/*
 * Passes an applet's calls on to a host runtime loaded as a library, and keeps track of the values
 * the design's natives hold. bindHostLibrary must come first, since it loads the library and
 * fetches its functions; initHostHandle then obtains the handle that the parameter calls pass
 * along. Successful plain reads and writes on DMA 0 feed designWrites_, so that a later write made
 * while logging can record the earlier value without asking the runtime again. Event look-ups use
 * the HAP's descriptors instead of the runtime, and the shading calls here simply refuse.
 */
#include "qoro/framework/fg_wev_wrapper.h"

#include <cstring>

#include "designrt.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/parameter_info_tree.h"

namespace qoro {

namespace {

// The cast checks nothing, so F has to match the exported function's real signature. Callers test
// the result for null before they rely on it.
template <class F>
F bind(platform::LibraryHandle module, const char* name) {
    return reinterpret_cast<F>(platform::getProcAddress(module, name));
}

} // namespace

FgWevWrapper::FgWevWrapper() : context(new HostContext()) {}

// Deleting the context also unloads the host library and releases the HAP image, so no host call
// can follow.
FgWevWrapper::~FgWevWrapper() noexcept(false) {
    delete context;
}

int32_t FgWevWrapper::bindHostLibrary(const char* libraryName) {
    context->hostModule = platform::loadLibrary(libraryName);
    if (!context->hostModule) return setLastError(FG_HOST_RUNTIME_MISSING);

    bindHostFunctions(*context->functions, context->hostModule);
    context->getParameterIdByName =
        bind<Fg_getParameterIdByName_t>(context->hostModule, "Fg_getParameterIdByName");

    // Every native write and read goes through these three without a test,
    // so a runtime that lacks one of them cannot carry an applet.
    const HostFunctionTable& table = *context->functions;
    if (!table.Fg_setParameterWithType || !table.Fg_getParameterWithType ||
        !context->getParameterIdByName)
        return setLastError(FG_HOST_RUNTIME_MISSING);
    return FG_OK;
}

// Needs the module loaded by bindHostLibrary. The slave-aware entry point is preferred because it
// alone takes the flags; with a runtime that has only the plain one, flags has no effect.
int32_t FgWevWrapper::initHostHandle(const char* hapFileName, void* boardHandle,
                                     HapImage* hapHandle, uint32_t flags) {
    context->initHandleSlaveAware =
        bind<Fg_InitHandleSlaveAware_t>(context->hostModule, "Fg_InitHandleSlaveAware");
    context->initHandle = bind<Fg_InitHandle_t>(context->hostModule, "Fg_InitHandle");
    context->getLastErrorNumber =
        bind<Fg_getLastErrorNumber_t>(context->hostModule, "Fg_getLastErrorNumber");

    if (!context->initHandleSlaveAware && !context->initHandle)
        return setLastError(FG_HOST_RUNTIME_MISSING);

    if (context->initHandleSlaveAware)
        context->fgHandle = context->initHandleSlaveAware(hapFileName, boardHandle, hapHandle, flags);
    else
        context->fgHandle = context->initHandle(hapFileName, boardHandle, hapHandle);

    // The process-wide handles change only after a successful open, so a failed attempt leaves the
    // earlier ones readable through answerInfo.
    if (context->fgHandle) {
        currentBoardHandle(boardHandle);
        currentHapHandle(hapHandle);
        return FG_OK;
    }
    // There is no handle to ask about after a failed open, hence the null argument. A runtime
    // without the error function yields the general FG_HAP_NOT_OPENED.
    const int32_t code =
        context->getLastErrorNumber ? context->getLastErrorNumber(nullptr) : FG_HAP_NOT_OPENED;
    return setLastError(code);
}

// The HAP handle stored here is the one the event look-ups search and the one ~HostContext
// releases. initHostHandle does not set it.
void FgWevWrapper::setHandles(void* boardHandle, HapImage* hapHandle) {
    context->boardHandle = boardHandle;
    context->hapHandle = hapHandle;
}

// Without a handle or a look-up function the answer is 0, the same id that
// hostSetParameterWithType treats as a native the design lacks.
int32_t FgWevWrapper::hostGetParameterIdByName(const char* name) {
    if (!context->fgHandle || !context->getParameterIdByName) return 0;
    return context->getParameterIdByName(context->fgHandle, name);
}

int32_t FgWevWrapper::hostGetParameterWithType(int32_t id, void* value, uint32_t dmaPort,
                                               int32_t type) {
    if (!context->fgHandle || !context->functions->Fg_getParameterWithType)
        return FG_HOST_FUNCTION_MISSING;
    const int32_t result =
        context->functions->Fg_getParameterWithType(context->fgHandle, id, value, dmaPort, type);
    // A successful read doubles as a refresh of the table, which spares a later logged write its
    // own read. Other DMA ports and types that are not plain stay out, because the table is keyed
    // by id alone and holds whole natives.
    if (result == 0 && value && dmaPort == 0 && DesignWrites::isPlain(type))
        designWrites_.note(id, DesignWrites::valueOf(value, type));
    return result;
}

// Writes a plain native on DMA 0 in a fixed order: log the old value, write, then update the
// table. Anything else goes to hostSetUnplain. The old value has to be logged first, since after
// the write neither the table nor the runtime could still supply it.
int32_t FgWevWrapper::hostSetParameterWithType(int32_t id, const void* value, uint32_t dmaPort,
                                               int32_t type) {
    if (!context->fgHandle || !context->functions->Fg_setParameterWithType)
        return FG_HOST_FUNCTION_MISSING;
    // Id 0 stands for a native the design lacks: the runtime refuses it.
    if (!value || dmaPort != 0 || id == 0 || !DesignWrites::isPlain(type))
        return hostSetUnplain(id, value, dmaPort, type);
    // The slot may be null. The write still goes ahead then, but its value is not kept in the
    // table, and the old value has to come from the runtime when logging.
    DesignWrites::Slot* slot = designWrites_.slot(id);
    bool logged = false;
    if (designWrites_.logging()) {
        // The value the design holds before the write, for its put-back.
        if (slot && slot->known)
            logged = designWrites_.logBefore(DesignWrites::Key{id}, &slot->value);
        else
            logged = logUnknownBefore(id, slot, type);
    }
    const int32_t result = context->functions->Fg_setParameterWithType(context->fgHandle, id, value, 0, type);
    // A refused write changed nothing that would need putting back, so its log entry is taken out
    // again. The test on logged matters: without it, dropLast would remove the entry of an earlier
    // write. The table also keeps its old value.
    if (result != 0) {
        if (logged) designWrites_.dropLast();
        designWrites_.noteRefusal(result);
        return result;
    }
    if (slot) {
        slot->known = true;
        slot->value = DesignWrites::valueOf(value, type);
    }
    return result;
}

// A plain native the object does not know: the runtime tells its value,
// which the table then keeps.
bool FgWevWrapper::logUnknownBefore(int32_t id, DesignWrites::Slot* slot, int32_t type) {
    // The type is filled in beforehand because the runtime writes only the bytes. If the read
    // fails, the write is still logged, but with a null value to mark that the earlier one could
    // not be learned.
    DesignWrites::Value before;
    before.type = type;
    const bool told = context->functions->Fg_getParameterWithType &&
                      context->functions->Fg_getParameterWithType(context->fgHandle, id, before.bytes, 0, type) == 0;
    if (told && slot) {
        slot->known = true;
        slot->value = before;
    }
    return designWrites_.logBefore(DesignWrites::Key{id}, told ? &before : nullptr);
}

// Anything but a plain native on DMA 0: within a set, an element of a
// 32-bit array is logged, its value always read first (the table keeps
// whole natives only); the rest is written as it comes.
int32_t FgWevWrapper::hostSetUnplain(int32_t id, const void* value, uint32_t dmaPort, int32_t type) {
    bool logged = false;
    if (value && dmaPort == 0 && id != 0 && type == FG_VALUE_TYPE_ELEMENT && designWrites_.logging()) {
        // The read goes into a local element, as the caller's is const and holds the new value.
        // Only the index is copied: for a write of 7 to index 3, the runtime is asked for element
        // 3, and the log entry gets the key of id and 3 with the old value.
        ArrayElement32 element{0, static_cast<const ArrayElement32*>(value)->index};
        const bool told = context->functions->Fg_getParameterWithType &&
                          context->functions->Fg_getParameterWithType(context->fgHandle, id, &element, 0,
                                                                      FG_VALUE_TYPE_ELEMENT) == 0;
        const DesignWrites::Value before = DesignWrites::elementValue(element.value);
        logged = designWrites_.logBefore(DesignWrites::Key{id, element.index}, told ? &before : nullptr);
    }
    const int32_t result =
        context->functions->Fg_setParameterWithType(context->fgHandle, id, value, dmaPort, type);
    // As with plain natives, only an entry this call has logged is withdrawn, and the refusal is
    // noted whether or not anything was logged.
    if (result != 0) {
        if (logged) designWrites_.dropLast();
        designWrites_.noteRefusal(result);
    }
    return result;
}

// Writes on DMA 0 without a log entry, even while logging is on, and without noting a refusal. The
// table is still updated on success; otherwise a later logged write would record an outdated value
// as the one to put back.
int32_t FgWevWrapper::hostSetUnlogged(int32_t id, const void* value, int32_t type) {
    if (!context->fgHandle || !context->functions->Fg_setParameterWithType)
        return FG_HOST_FUNCTION_MISSING;
    const int32_t result = context->functions->Fg_setParameterWithType(context->fgHandle, id, value, 0, type);
    if (result == 0 && DesignWrites::isPlain(type)) designWrites_.note(id, DesignWrites::valueOf(value, type));
    return result;
}

ParameterInfoNode* FgWevWrapper::hostGetParameterInfo() {
    if (!context->fgHandle || !context->functions->Fg_getParameterInfo) return nullptr;
    return context->functions->Fg_getParameterInfo(context->fgHandle, 0);
}

int32_t FgWevWrapper::hostGetLastErrorNumber() {
    if (!context->fgHandle || !context->functions->Fg_getLastErrorNumber)
        return FG_HOST_FUNCTION_MISSING;
    return context->functions->Fg_getLastErrorNumber(context->fgHandle);
}

ParameterInfoNode* FgWevWrapper::getParameterInfoRoot(int32_t port) const {
    return context->parameterInfo->getRoot(port);
}

// Searches the nodes of port 0 only, the map that buildParameterInfoTree hands to its builder.
// Before that has run, the result is null.
ParameterInfoNode* FgWevWrapper::findParameterInfoNode(int32_t id) const {
    const auto port = parameterInfoNodes.find(0);
    if (port == parameterInfoNodes.end()) return nullptr;
    const auto node = port->second.find(id);
    return node == port->second.end() ? nullptr : node->second;
}

// ---- shading: not supported unless the applet says otherwise ----

ShadingHandle* FgWevWrapper::allocShading(int32_t, int32_t) { return nullptr; }
int32_t FgWevWrapper::freeShading(ShadingHandle*) { return FG_NOT_SUPPORTED; }
int32_t FgWevWrapper::shadSetSubValueLine(ShadingHandle*, int32_t, int32_t, float) {
    return FG_NOT_SUPPORTED;
}
int32_t FgWevWrapper::shadSetMultValueLine(ShadingHandle*, int32_t, int32_t, float) {
    return FG_NOT_SUPPORTED;
}
int32_t FgWevWrapper::shadSetFixedPatternNoiseLine(ShadingHandle*, int32_t, int32_t, int32_t) {
    return FG_NOT_SUPPORTED;
}
int32_t FgWevWrapper::shadGetMaxLine(ShadingHandle*) { return FG_NOT_SUPPORTED; }
int32_t FgWevWrapper::shadGetAccess(ShadingHandle*) { return FG_NOT_SUPPORTED; }
int32_t FgWevWrapper::shadFreeAccess(ShadingHandle*) { return FG_NOT_SUPPORTED; }
int32_t FgWevWrapper::shadWriteActLine(ShadingHandle*, int32_t) { return FG_NOT_SUPPORTED; }

// ---- events straight from the design ----

uint64_t FgWevWrapper::getEventMask(const char* name) {
    if (!name) return 0;
    // Indexes without a descriptor or a name are skipped rather than ending the search, so gaps in
    // the numbering do no harm.
    for (int32_t i = 0; i < 64; ++i) {
        const HapEventDescriptor* event = hapEventDescriptor(context->hapHandle, i);
        if (!event || !event->name) continue;
        if (std::strcmp(event->name, name) == 0) return uint64_t{1} << i;
    }
    return 0;
}

// The mask must be exactly one bit: 0x20 finds the descriptor at index 5, while 0x21 equals no
// single bit and gives null. The 64-bit one in the shift is needed for indexes from 31 upwards.
const char* FgWevWrapper::getEventName(uint64_t mask) {
    for (int32_t i = 0; i < 64; ++i) {
        const HapEventDescriptor* event = hapEventDescriptor(context->hapHandle, i);
        if (!event) continue;
        if ((uint64_t{1} << i) == mask) return event->name;
    }
    return nullptr;
}

} // namespace qoro
