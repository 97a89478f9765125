// Result codes of the applet interface. Handlers throw these as plain ints;
// the front ends catch them and hand them to the caller.
#pragma once

#include <cstdint>

namespace qoro {

enum ErrorCode : int32_t {
    FG_OK = 0,
    FG_NO_SHADING_OBJECT = -1,          // also: number key missing in a configuration file
    FG_COEFFICIENT_FILE_NOT_WRITTEN = -1,  // a shading coefficient file
    FG_HOST_FUNCTION_MISSING = -12,
    FG_PARAMETER_READ_ONLY = -12,       // a set of a read-only parameter
    FG_TRIGGER_BUSY = -60,
    FG_HAP_NOT_OPENED = -100,
    FG_BUFFER_TOO_SMALL = -500,
    FG_NO_APPLET = -2001,
    FG_SHADING_ALLOCATION = -2020,
    FG_HOST_RUNTIME_MISSING = -2031,
    FG_INVALID_ARGUMENT = -2070,
    FG_NO_COUNTERPART = -2075,
    FG_FILE_UNREADABLE = -2076,
    FG_DOWNSCALE_REJECTED = -2078,
    FG_TIMING_REJECTED = -2079,
    FG_NOT_SUPPORTED = -2130,
    FG_SOFTWARE_TRIGGER_MODE = -2140,
    FG_SOFTWARE_TRIGGER_STATE = -2141,
    FG_CONFIG_LOAD_FAILED = -5000,
    FG_FILE_NOT_WRITTEN = -5001,
    FG_OUT_OF_RANGE = -6000,
    FG_STEP_MISMATCH = -7080,
    FG_CONFIG_TEXT_KEY_MISSING = -8000,
};

} // namespace qoro
