/*
 * Finds the first named slot that equals the design name and returns its native id, or 0 without a
 * match.
 */
#include "qoro/area/native_binding.h"

#include <cstring>

namespace qoro::area {

int32_t boundNativeId(const FgWevWrapperCommon& applet, const char* designName) {
    const Table<const char*> table = applet.description().nativeNames;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] && std::strcmp(table[i], designName) == 0) return applet.nativeId(i);
    return 0;
}

} // namespace qoro::area
