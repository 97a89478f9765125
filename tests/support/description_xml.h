// The GenICam description of an applet object, fetched through the export
// as a host does.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "applet_library.h"
#include "qoro/framework/error_codes.h"

namespace qoro::test {

// Port 0's description: the size first, then the text. A set on another
// thread between the two calls may lengthen the text (a limit with more
// digits), so a buffer found too small is asked for again. Empty when the
// export fails otherwise.
inline std::string fetchDescriptionXml(AppletSession& s) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        uint64_t size = 0;
        if (s->Fg_getParameterInfoXML(s.handle(), 0, nullptr, &size) != 0 || size == 0) return {};
        std::string text(static_cast<std::size_t>(size), '\0');
        const int32_t result = s->Fg_getParameterInfoXML(s.handle(), 0, text.data(), &size);
        if (result == 0) {
            text.resize(std::strlen(text.c_str()));
            return text;
        }
        if (result != FG_BUFFER_TOO_SMALL) return {};
    }
    return {};
}

} // namespace qoro::test
