// The helpers every parameter handler reaches the design and its shadow
// values through: a native written or read by its id (a role's id from a
// NativeBinding, or an entry of the applet's own native table through
// nativeId), and a shadow value or a constant copied into the caller's
// buffer. Every native goes on DMA 0; a null buffer is refused with -2070
// before the runtime is asked, and a runtime failure is thrown as its code.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "qoro/applet_api.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_names.h"

namespace qoro {

// ---- natives, by id ----

inline void writeNativeId(FgWevWrapperCommon& applet, int32_t id, const void* value, int32_t type) {
    if (!value) throw static_cast<int>(FG_INVALID_ARGUMENT);
    const int32_t result = applet.hostSetParameterWithType(id, value, 0, type);
    if (result != 0) throw static_cast<int>(result);
}

inline void readNativeId(FgWevWrapperCommon& applet, int32_t id, void* value, int32_t type) {
    if (!value) throw static_cast<int>(FG_INVALID_ARGUMENT);
    const int32_t result = applet.hostGetParameterWithType(id, value, 0, type);
    if (result != 0) throw static_cast<int>(result);
}

// The usual forms: 32-bit unsigned (FG_VALUE_TYPE_UINT32), double
// (FG_VALUE_TYPE_DOUBLE).
inline void writeUint32(FgWevWrapperCommon& applet, int32_t id, uint32_t value) {
    writeNativeId(applet, id, &value, FG_VALUE_TYPE_UINT32);
}

// Writes the value unless the design is known to hold it already
// (design_writes.h).
inline void writeUint32IfChanged(FgWevWrapperCommon& applet, int32_t id, uint32_t value) {
    const DesignWrites::Value* known = applet.designWrites().known(id);
    if (known && *known == DesignWrites::valueOf(&value, FG_VALUE_TYPE_UINT32)) return;
    writeUint32(applet, id, value);
}

inline void writeDouble(FgWevWrapperCommon& applet, int32_t id, double value) {
    writeNativeId(applet, id, &value, FG_VALUE_TYPE_DOUBLE);
}

inline uint32_t readUint32(FgWevWrapperCommon& applet, int32_t id) {
    uint32_t value = 0;
    readNativeId(applet, id, &value, FG_VALUE_TYPE_UINT32);
    return value;
}

inline double readDouble(FgWevWrapperCommon& applet, int32_t id) {
    double value = 0.0;
    readNativeId(applet, id, &value, FG_VALUE_TYPE_DOUBLE);
    return value;
}

// ---- natives, by a part's role ----

template <class Role>
void writeUint32(FgWevWrapperCommon& applet, const NativeBinding<Role>& natives, Role role, uint32_t value) {
    writeUint32(applet, natives.id(role), value);
}

template <class Role>
void writeDouble(FgWevWrapperCommon& applet, const NativeBinding<Role>& natives, Role role, double value) {
    writeDouble(applet, natives.id(role), value);
}

template <class Role>
uint32_t readUint32(FgWevWrapperCommon& applet, const NativeBinding<Role>& natives, Role role) {
    return readUint32(applet, natives.id(role));
}

template <class Role>
double readDouble(FgWevWrapperCommon& applet, const NativeBinding<Role>& natives, Role role) {
    return readDouble(applet, natives.id(role));
}

// ---- shadow values and constants ----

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

} // namespace qoro
