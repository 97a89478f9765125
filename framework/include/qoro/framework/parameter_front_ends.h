// The set and get front ends of an applet: under the applet lock, an id
// goes to the host runtime (native ids, above kNativeIdBase), to the
// board's registers (register ids, while direct register access is on) or
// to the applet's own handlers (every other id); the outcome becomes the
// result and the last error.
#pragma once

#include <cstdint>

#include "qoro/framework/locks.h"

namespace qoro {

class FgWevWrapper;

// The applet's own handlers of its standard parameters. Each throws an int
// code on failure and is called under the applet lock.
class StandardParameterDispatch {
public:
    virtual void dispatchSet(int32_t id, const void* value, uint32_t dmaPort, int32_t type) = 0;
    virtual void dispatchGet(int32_t id, void* value, uint32_t dmaPort, int32_t type) = 0;

protected:
    ~StandardParameterDispatch() = default;
};

class ParameterFrontEnds {
public:
    ParameterFrontEnds(FgWevWrapper& applet, StandardParameterDispatch& handlers,
                       templates::platform::CriticalSection& lock)
        : applet_(applet), handlers_(handlers), lock_(lock) {}

    int32_t set(int32_t id, const void* value, uint32_t dmaPort, int32_t type);
    int32_t get(int32_t id, void* value, uint32_t dmaPort, int32_t type);

private:
    // A register of up to 32 bits moves 4 bytes, a wider one 8; a 32-bit
    // type code on a wider register is refused with -2070, untouched.
    int32_t writeRegister(int32_t registerId, const void* value, int32_t type);
    int32_t readRegister(int32_t registerId, void* value, int32_t type);

    FgWevWrapper& applet_;
    StandardParameterDispatch& handlers_;
    templates::platform::CriticalSection& lock_;
};

} // namespace qoro
