// Result codes of the applet interface. Handlers throw these as plain ints;
// the front ends catch them and hand them to the caller. The list of codes,
// QORO_ERROR_CODES, is the C header qoro/applet_codes.h that hosts include.
#pragma once

#include <cstdint>

#include "qoro/applet_codes.h"

namespace qoro {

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
