// How the example host writes a result code: the number, then the names
// the applet interface gives it (qoro::errorCodeNames) as the header
// writes them, as in "-6000 (FG_OUT_OF_RANGE)" and, where several meanings
// share the number, "-12 (FG_HOST_FUNCTION_MISSING|FG_PARAMETER_READ_ONLY)";
// a number the list lacks stands alone.
#pragma once

#include <cstdint>
#include <string>

#include "qoro/applet_codes.h"

namespace qoro::host {

inline std::string resultText(int32_t code) {
    std::string text = std::to_string(code);
    const char* names = qoro::errorCodeNames(code);
    if (!names) return text;
    return text + " (" + names + ")";
}

} // namespace qoro::host
