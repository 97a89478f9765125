// To be removed with Wendap's last use: the accessors of a native by an
// applet's own Native enumeration, with a DMA index and a flag that drops
// failures. Everything else reaches natives through the framework's one
// family of helpers (qoro/framework/native_access.h: by id, with the
// applet's nativeIdOf, or by role); the cached-value getters are named
// here for the line-scan layer until it includes that header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

using qoro::getCached;
using qoro::getConstant;

// Writes one value of a native parameter. A null value throws -2070 with
// throwOnError and is ignored without; a runtime failure is thrown as its
// code with throwOnError and dropped without.
template <class Native>
void writeNative(FgWevWrapperCommon& applet, Native native, const void* value, int32_t dmaIndex,
                 int32_t type, bool throwOnError) {
    static_assert(std::is_enum_v<Native>, "natives are named by the applet's enumeration");
    if (!value) {
        if (throwOnError) throw static_cast<int>(FG_INVALID_ARGUMENT);
        return;
    }
    const int32_t result = applet.hostSetParameterWithType(
        applet.nativeId(static_cast<std::size_t>(native)), value, static_cast<uint32_t>(dmaIndex), type);
    if (result != 0 && throwOnError) throw static_cast<int>(result);
}

// Reads one value of a native parameter; the same failure rules.
template <class Native>
void readNative(FgWevWrapperCommon& applet, Native native, void* value, int32_t dmaIndex,
                int32_t type, bool throwOnError) {
    static_assert(std::is_enum_v<Native>, "natives are named by the applet's enumeration");
    if (!value) {
        if (throwOnError) throw static_cast<int>(FG_INVALID_ARGUMENT);
        return;
    }
    const int32_t result = applet.hostGetParameterWithType(
        applet.nativeId(static_cast<std::size_t>(native)), value, static_cast<uint32_t>(dmaIndex), type);
    if (result != 0 && throwOnError) throw static_cast<int>(result);
}

// The usual form: a 32-bit value (FG_VALUE_TYPE_UINT32), DMA index 0,
// failures thrown.
template <class Native>
void writeNative32(FgWevWrapperCommon& applet, Native native, const int32_t& value) {
    writeNative(applet, native, &value, 0, FG_VALUE_TYPE_UINT32, true);
}

} // namespace qoro::area
