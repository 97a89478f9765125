// How the example host writes a result code: the number, then the names
// the applet interface gives it (qoro::errorCodeNames), as in
// "-6000 (FG_OUT_OF_RANGE)", with " or " between the names where two
// meanings share the number; a number the list lacks stands alone.
#pragma once

#include <cstdint>
#include <string>

#include "qoro/applet_codes.h"

namespace qoro::host {

inline std::string resultText(int32_t code) {
    std::string text = std::to_string(code);
    const char* names = qoro::errorCodeNames(code);
    if (!names) return text;
    text += " (";
    for (const char* c = names; *c; ++c) {
        if (*c == '|') text += " or ";
        else text += *c;
    }
    return text + ")";
}

} // namespace qoro::host
