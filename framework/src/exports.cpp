// The exported functions every applet library shares (all but Std_entry
// and Info, which each applet supplies). Each checks the applet handle,
// calls into the applet object and turns the outcome into a result code.
//
// One rule for every export: each call into the applet object (its virtual
// operations may be overridden by an applet) runs inside a try. An export
// answering a result code answers the exception's code (guarded); one
// answering a name, a node or a mask answers its empty answer and stores
// the code as the last error (guardedAnswer). No exception leaves an export.
//
// The shading exports hold the applet lock (the lock of the set and get
// front ends) for their own call, around the applet's operation, so that
// no override can run without it: two calls on one object never meet, nor
// a call and a set, get, save, load or GenICam description. Nothing holds
// it between calls (from taking access to giving it up).

#include <cstring>
#include <new>

#include "qoro/applet_api.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/framework/parameter_info_tree.h"

using qoro::FgWevWrapper;
using qoro::appletOf;

namespace {

// The code an export answers for an exception other than an int code:
// exhausted memory or a misuse of the applet lock by the caller.
int32_t codeOfUnexpected() noexcept {
    try {
        throw;
    } catch (int code) {
        return code;
    } catch (const std::bad_alloc&) {
        return qoro::FG_SHADING_ALLOCATION;
    } catch (...) {
        return qoro::FG_INVALID_ARGUMENT;
    }
}

template <class Call>
int32_t guarded(FgWevWrapper* applet, Call&& call) noexcept {
    try {
        return call();
    } catch (...) {
        return applet->setLastError(codeOfUnexpected());
    }
}

template <class Result, class Call>
Result guardedAnswer(FgWevWrapper* applet, Result empty, Call&& call) noexcept {
    try {
        return call();
    } catch (...) {
        applet->setLastError(codeOfUnexpected());
        return empty;
    }
}

// A shading operation under the applet lock; its result is the last error.
// A misuse of the lock answers as at the front ends.
template <class Call>
int32_t guardedShading(FgWevWrapper* applet, Call&& call) noexcept {
    return guarded(applet, [&] {
        qoro::templates::platform::CriticalSectionGuard guard(&applet->appletLock());
        return applet->setLastError(call());
    });
}

// The pass-through rule: the runtime's function with the host handle, the
// last error from the runtime's error number when the result is negative.
template <class Result, class Function, class... Args>
Result passThrough(FgWevWrapper* applet, Function function, Args... args) noexcept {
    if (!function || !applet->getFgHandle()) {
        applet->setLastError(qoro::FG_HOST_FUNCTION_MISSING);
        return qoro::FG_HOST_FUNCTION_MISSING;
    }
    const Result result = function(applet->getFgHandle(), args...);
    applet->setLastError(result < 0 ? applet->hostGetLastErrorNumber() : qoro::FG_OK);
    return result;
}

} // namespace

extern "C" {

int32_t Fg_setParameterWithType(FgApplet** handle, int32_t id, const void* value, uint32_t dmaPort,
                                int32_t type) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guarded(applet, [&] { return applet->setParameterWithType(id, value, dmaPort, type); });
}

int32_t Fg_getParameterWithType(FgApplet** handle, int32_t id, void* value, uint32_t dmaPort,
                                int32_t type) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    if ((type == FG_VALUE_TYPE_INT64 || type == FG_VALUE_TYPE_UINT64) && value)
        std::memset(value, 0, sizeof(uint64_t));
    return guarded(applet, [&] { return applet->getParameterWithType(id, value, dmaPort, type); });
}

int32_t Fg_getNrOfParameter(FgApplet** handle) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guarded(applet, [&] { return applet->getNrOfParameter(); });
}

const char* Fg_getParameterName(FgApplet** handle, int32_t index) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return nullptr;
    return guardedAnswer<const char*>(applet, nullptr, [&] { return applet->getParameterName(index); });
}

int32_t Fg_getParameterId(FgApplet** handle, int32_t index) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guarded(applet, [&] { return applet->getParameterId(index); });
}

int32_t Fg_getParameterIdByName(FgApplet** handle, const char* name) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guarded(applet, [&] { return applet->getParameterIdByName(name); });
}

ParameterInfoNode* Fg_getParameterInfo(FgApplet** handle, int32_t port) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return nullptr;
    if (!applet->getHostFunctionTable()->Fg_getParameterInfo || !applet->getFgHandle())
        return nullptr;
    return guardedAnswer<ParameterInfoNode*>(applet, nullptr,
                                             [&] { return applet->getParameterInfoRoot(port); });
}

int32_t Fg_getParameterInfoXML(FgApplet** handle, int32_t port, char* buffer, uint64_t* size) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guarded(applet, [&] { return applet->getParameterInfoXML(handle, port, buffer, size); });
}

int32_t Fg_saveConfig(FgApplet** handle, const char* fileName) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guarded(applet, [&] { return applet->saveConfig(applet->getFgHandle(), fileName); });
}

int32_t Fg_loadConfig(FgApplet** handle, const char* fileName) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guarded(applet, [&] { return applet->loadConfig(applet->getFgHandle(), fileName); });
}

int32_t Fg_AcquireEx(FgApplet** handle, int32_t dmaIndex, int64_t pictureCount, int32_t flag,
                     void* memory) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return passThrough<int32_t>(applet, applet->getHostFunctionTable()->Fg_AcquireEx, dmaIndex,
                                pictureCount, flag, memory);
}

int32_t Fg_stopAcquireEx(FgApplet** handle, int32_t dmaIndex, void* memory, int32_t flag) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return passThrough<int32_t>(applet, applet->getHostFunctionTable()->Fg_stopAcquireEx, dmaIndex,
                                memory, flag);
}

int64_t Fg_getLastPicNumberEx(FgApplet** handle, int32_t dmaIndex, void* memory) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return passThrough<int64_t>(applet, applet->getHostFunctionTable()->Fg_getLastPicNumberEx,
                                dmaIndex, memory);
}

int64_t Fg_getLastPicNumberBlockingEx(FgApplet** handle, int64_t pictureNumber, int32_t dmaIndex,
                                      int32_t timeout, void* memory) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return passThrough<int64_t>(applet,
                                applet->getHostFunctionTable()->Fg_getLastPicNumberBlockingEx,
                                pictureNumber, dmaIndex, timeout, memory);
}

int64_t Fg_getStatusEx(FgApplet** handle, int32_t parameter, int64_t data, int32_t dmaIndex,
                       void* memory) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return passThrough<int64_t>(applet, applet->getHostFunctionTable()->Fg_getStatusEx, parameter,
                                data, dmaIndex, memory);
}

int32_t Fg_getAppletId(FgApplet** handle, const char* ignored) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return passThrough<int32_t>(applet, applet->getHostFunctionTable()->Fg_getAppletId, ignored);
}

uint64_t Fg_getEventMask(FgApplet** handle, const char* name) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return 0;
    return guardedAnswer<uint64_t>(applet, 0, [&] { return applet->getEventMask(name); });
}

const char* Fg_getEventName(FgApplet** handle, uint64_t mask) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return nullptr;
    return guardedAnswer<const char*>(applet, nullptr, [&] { return applet->getEventName(mask); });
}

int32_t Fg_getLastErrorNumber(FgApplet** handle) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return applet->getLastError();
}

int32_t Fg_FreeGrabber(FgApplet** handle) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    int32_t result = qoro::FG_OK;
    const qoro::HostFunctionTable* table = applet->getHostFunctionTable();
    if (table->Fg_FreeGrabber && applet->getFgHandle()) result = table->Fg_FreeGrabber(applet->getFgHandle());
    try {
        delete applet;
    } catch (...) {
        // A lock still held at destruction is the caller's misuse; the
        // object is gone either way.
    }
    *handle = nullptr;
    return result;
}

ShadingHandle* Fg_AllocShading(FgApplet** handle, int32_t set, int32_t dmaPort) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return nullptr;
    try {
        qoro::templates::platform::CriticalSectionGuard guard(&applet->appletLock());
        ShadingHandle* shading = applet->allocShading(set, dmaPort);
        applet->setLastError(shading ? qoro::FG_OK : qoro::FG_NO_SHADING_OBJECT);
        return shading;
    } catch (...) {
        applet->setLastError(qoro::FG_NO_SHADING_OBJECT);
        return nullptr;
    }
}

int32_t Fg_FreeShading(FgApplet** handle, ShadingHandle* shading) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guardedShading(applet, [&] { return applet->freeShading(shading); });
}

int32_t Shad_SetSubValueLine(FgApplet** handle, ShadingHandle* shading, int32_t x, int32_t channel,
                             float sub) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guardedShading(applet, [&] { return applet->shadSetSubValueLine(shading, x, channel, sub); });
}

int32_t Shad_SetMultValueLine(FgApplet** handle, ShadingHandle* shading, int32_t x, int32_t channel,
                              float mult) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guardedShading(applet, [&] { return applet->shadSetMultValueLine(shading, x, channel, mult); });
}

int32_t Shad_SetFixedPatternNoiseLine(FgApplet** handle, ShadingHandle* shading, int32_t x,
                                      int32_t channel, int32_t on) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guardedShading(applet,
                          [&] { return applet->shadSetFixedPatternNoiseLine(shading, x, channel, on); });
}

int32_t Shad_GetMaxLine(FgApplet** handle, ShadingHandle* shading) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guardedShading(applet, [&] { return applet->shadGetMaxLine(shading); });
}

int32_t Shad_GetAccess(FgApplet** handle, ShadingHandle* shading) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guardedShading(applet, [&] { return applet->shadGetAccess(shading); });
}

int32_t Shad_FreeAccess(FgApplet** handle, ShadingHandle* shading) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guardedShading(applet, [&] { return applet->shadFreeAccess(shading); });
}

int32_t Shad_WriteActLine(FgApplet** handle, ShadingHandle* shading, int32_t line) {
    FgWevWrapper* applet = appletOf(handle);
    if (!applet) return qoro::FG_NO_APPLET;
    return guardedShading(applet, [&] { return applet->shadWriteActLine(shading, line); });
}

} // extern "C"
