// The set and get front ends of an applet: under the applet lock, an id
// goes to the host runtime (native ids, above kNativeIdBase), to the
// board's registers (register ids, while direct register access is on) or
// to the applet's own handlers (every other id); the outcome becomes the
// result and the last error.
#pragma once

#include <cstdint>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/framework/locks.h"
#include "qoro/framework/parameter_registry.h"

namespace qoro {

class ParameterFrontEnds {
public:
    ParameterFrontEnds(FgWevWrapper& applet, templates::platform::CriticalSection& lock)
        : applet_(applet), lock_(lock) {}

    // handlers carries out the standard parameters: its dispatchSet and
    // dispatchGet throw an int code on failure and run under the lock.
    template <class Handlers>
    int32_t set(Handlers& handlers, int32_t id, const void* value, uint32_t dmaPort, int32_t type);
    template <class Handlers>
    int32_t get(Handlers& handlers, int32_t id, void* value, uint32_t dmaPort, int32_t type);

private:
    // A register of up to 32 bits moves 4 bytes, a wider one 8; a 32-bit
    // type code on a wider register is refused with -2070, untouched.
    int32_t writeRegister(int32_t registerId, const void* value, int32_t type);
    int32_t readRegister(int32_t registerId, void* value, int32_t type);

    FgWevWrapper& applet_;
    templates::platform::CriticalSection& lock_;
};

// In the header: the front ends are the applet's hot path, and an extra
// call level with the lock guard in it measurably slows every get and set.
template <class Handlers>
int32_t ParameterFrontEnds::set(Handlers& handlers, int32_t id, const void* value, uint32_t dmaPort, int32_t type) {
    if (!value) return applet_.setLastError(FG_INVALID_ARGUMENT);
    templates::platform::CriticalSectionGuard guard(&lock_);
    int32_t result;
    if (id > kNativeIdBase) {
        result = applet_.hostSetParameterWithType(id - kNativeIdBase, value, dmaPort, type);
    } else if (applet_.getDirectRegisterAccess() && id > kRegisterIdBase) {
        result = writeRegister(id - kRegisterIdBase, value, type);
    } else {
        try {
            handlers.dispatchSet(id, value, dmaPort, type);
            result = FG_OK;
        } catch (int code) {
            result = code;
        }
    }
    return applet_.setLastError(result);
}

template <class Handlers>
int32_t ParameterFrontEnds::get(Handlers& handlers, int32_t id, void* value, uint32_t dmaPort, int32_t type) {
    if (!value) return applet_.setLastError(FG_INVALID_ARGUMENT);
    templates::platform::CriticalSectionGuard guard(&lock_);
    int32_t result;
    if (id > kNativeIdBase) {
        result = applet_.hostGetParameterWithType(id - kNativeIdBase, value, dmaPort, type);
    } else if (applet_.getDirectRegisterAccess() && id > kRegisterIdBase) {
        result = readRegister(id - kRegisterIdBase, value, type);
    } else {
        try {
            handlers.dispatchGet(id, value, dmaPort, type);
            result = FG_OK;
        } catch (int code) {
            result = code;
        }
    }
    return applet_.setLastError(result);
}

} // namespace qoro
