// The texts a standard parameter takes (file names of the shading images
// and the look-up tables, and every other text parameter).
//
// A text parameter's value is a string register of kTextRegisterSize bytes
// in the GenICam description, and a get copies the value with its
// terminator into a caller's buffer whose size the interface never
// passes (the size hosts are told, QORO_TEXT_VALUE_SIZE of
// qoro/applet_api.h): a value holds at most kMaximumTextLength characters. A
// configuration file holds one value per line: a value holds no carriage
// return and no line feed. The dispatch checks every text on its way in,
// by a set and by a configuration load, with isAcceptableText.
#pragma once

#include <cstddef>

#include "qoro/applet_api.h"

namespace qoro {

inline constexpr std::size_t kTextRegisterSize = QORO_TEXT_VALUE_SIZE;
inline constexpr std::size_t kMaximumTextLength = kTextRegisterSize - 1;

// Not null, at most kMaximumTextLength characters, no CR or LF. Reads at
// most kTextRegisterSize bytes of the text, whatever its length.
inline bool isAcceptableText(const char* text) noexcept {
    if (!text) return false;
    for (std::size_t i = 0; i < kTextRegisterSize; ++i) {
        const char c = text[i];
        if (c == '\0') return true;
        if (c == '\r' || c == '\n') return false;
    }
    return false;
}

} // namespace qoro
