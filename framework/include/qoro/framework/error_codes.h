// Result codes of the applet interface. Handlers throw these as plain ints;
// the front ends catch them and hand them to the caller.
#pragma once

#include <cstdint>

namespace qoro {

// Every code as (name, number), once: the one list the enum and the names
// are made from. Where two meanings share a number, each has a line.
#define QORO_ERROR_CODES(X) \
    X(FG_OK, 0) \
    X(FG_NO_SHADING_OBJECT, -1)             /* also: number key missing in a configuration file */ \
    X(FG_COEFFICIENT_FILE_NOT_WRITTEN, -1)  /* a shading coefficient file */ \
    X(FG_HOST_FUNCTION_MISSING, -12) \
    X(FG_PARAMETER_READ_ONLY, -12)          /* a set of a read-only parameter */ \
    X(FG_TRIGGER_BUSY, -60) \
    X(FG_HAP_NOT_OPENED, -100) \
    X(FG_BUFFER_TOO_SMALL, -500) \
    X(FG_NO_APPLET, -2001) \
    X(FG_SHADING_ALLOCATION, -2020) \
    X(FG_HOST_RUNTIME_MISSING, -2031) \
    X(FG_INVALID_ARGUMENT, -2070) \
    X(FG_NO_COUNTERPART, -2075) \
    X(FG_FILE_UNREADABLE, -2076) \
    X(FG_DOWNSCALE_REJECTED, -2078) \
    X(FG_TIMING_REJECTED, -2079) \
    X(FG_NOT_SUPPORTED, -2130) \
    X(FG_SOFTWARE_TRIGGER_MODE, -2140) \
    X(FG_SOFTWARE_TRIGGER_STATE, -2141) \
    X(FG_CONFIG_LOAD_FAILED, -5000) \
    X(FG_FILE_NOT_WRITTEN, -5001) \
    X(FG_OUT_OF_RANGE, -6000) \
    X(FG_STEP_MISMATCH, -7080) \
    X(FG_CONFIG_TEXT_KEY_MISSING, -8000)

enum ErrorCode : int32_t {
#define QORO_ERROR_CODE_ENUMERATOR(name, number) name = number,
    QORO_ERROR_CODES(QORO_ERROR_CODE_ENUMERATOR)
#undef QORO_ERROR_CODE_ENUMERATOR
};

// The codes with their names, in list order, for hosts that print results.
struct ErrorCodeName {
    int32_t code;
    const char* name;
};
inline constexpr ErrorCodeName kErrorCodeNames[] = {
#define QORO_ERROR_CODE_NAME(name, number) {name, #name},
    QORO_ERROR_CODES(QORO_ERROR_CODE_NAME)
#undef QORO_ERROR_CODE_NAME
};

} // namespace qoro
