// How the example host writes a result code: the number, then the names
// the applet interface's list of codes gives it, as in
// "-6000 (FG_OUT_OF_RANGE)" (both names where two meanings share the
// number); a number the list lacks stands alone.
#pragma once

#include <cstdint>
#include <string>

#include "qoro/applet_codes.h"

namespace qoro::host {

// The codes with their names, in list order.
struct ErrorCodeName {
    int32_t code;
    const char* name;
};
inline constexpr ErrorCodeName kErrorCodeNames[] = {
#define QORO_HOST_ERROR_CODE_NAME(name, number) {name, #name},
    QORO_ERROR_CODES(QORO_HOST_ERROR_CODE_NAME)
#undef QORO_HOST_ERROR_CODE_NAME
};

inline std::string resultText(int32_t code) {
    std::string names;
    for (const ErrorCodeName& entry : kErrorCodeNames) {
        if (entry.code != code) continue;
        if (!names.empty()) names += " or ";
        names += entry.name;
    }
    std::string text = std::to_string(code);
    if (!names.empty()) text += " (" + names + ")";
    return text;
}

} // namespace qoro::host
