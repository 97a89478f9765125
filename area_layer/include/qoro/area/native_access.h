// Native-parameter accessors and cached-value getters: the two families
// every parameter handler reaches the design and its shadow values
// through. They are written once and bound to an applet's own native ids
// (its Native enumeration) and shadow members.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper_common.h"

namespace qoro::area {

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

// Copies a shadow value out: 32 bits for int parameters, 64 for doubles.
template <class T>
void getCached(const T& shadow, void* out) {
    static_assert(std::is_arithmetic_v<T> && (sizeof(T) == 4 || sizeof(T) == 8),
                  "cached values are 32-bit integers or doubles");
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    std::memcpy(out, &shadow, sizeof(T));
}

// A getter of a constant answer.
template <int32_t Value>
void getConstant(void* out) {
    getCached(Value, out);
}

} // namespace qoro::area
