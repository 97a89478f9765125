// Binding of a feature's native parameters to an applet's resolved ids.
//
// A feature of the parameter layer names the natives it drives by role
// (an enum class ending in Count) and lists their design names. At start-up,
// after the applet resolved its own native table, the feature's binding takes
// each role's id from that table by name: no further runtime look-up, and a
// feature never names an applet's own Native enumeration. A role whose name
// the applet does not carry keeps id 0, which the runtime answers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "qoro/applet_api.h"
#include "qoro/framework/fg_wev_wrapper_common.h"

namespace qoro::area {

// The id the applet resolved for a design name, 0 when its native table
// lacks the name.
int32_t boundNativeId(const FgWevWrapperCommon& applet, const char* designName);

template <class Role>
class NativeBinding {
public:
    static constexpr std::size_t kCount = static_cast<std::size_t>(Role::Count);
    using Names = std::array<const char*, kCount>;

    // Takes each role's id from the applet's resolved native table.
    void bind(const FgWevWrapperCommon& applet, const Names& names) {
        for (std::size_t role = 0; role < kCount; ++role)
            ids_[role] = names[role] ? boundNativeId(applet, names[role]) : 0;
    }

    int32_t id(Role role) const { return ids_[static_cast<std::size_t>(role)]; }

private:
    std::array<int32_t, kCount> ids_{};
};

// Writes one value of a native parameter on DMA 0; a runtime failure is
// thrown as its code.
inline void writeNativeId(FgWevWrapperCommon& applet, int32_t id, const void* value, int32_t type) {
    const int32_t result = applet.hostSetParameterWithType(id, value, 0, type);
    if (result != 0) throw static_cast<int>(result);
}

// Reads one value of a native parameter on DMA 0; failures thrown.
inline void readNativeId(FgWevWrapperCommon& applet, int32_t id, void* value, int32_t type) {
    const int32_t result = applet.hostGetParameterWithType(id, value, 0, type);
    if (result != 0) throw static_cast<int>(result);
}

// The usual forms: 32-bit unsigned (type 2), double (type 5).
template <class Role>
void writeUint32(FgWevWrapperCommon& applet, const NativeBinding<Role>& natives, Role role,
                 uint32_t value) {
    writeNativeId(applet, natives.id(role), &value, FG_VALUE_TYPE_UINT32);
}

template <class Role>
void writeDouble(FgWevWrapperCommon& applet, const NativeBinding<Role>& natives, Role role,
                 double value) {
    writeNativeId(applet, natives.id(role), &value, FG_VALUE_TYPE_DOUBLE);
}

template <class Role>
uint32_t readUint32(FgWevWrapperCommon& applet, const NativeBinding<Role>& natives, Role role) {
    uint32_t value = 0;
    readNativeId(applet, natives.id(role), &value, FG_VALUE_TYPE_UINT32);
    return value;
}

template <class Role>
double readDouble(FgWevWrapperCommon& applet, const NativeBinding<Role>& natives, Role role) {
    double value = 0.0;
    readNativeId(applet, natives.id(role), &value, FG_VALUE_TYPE_DOUBLE);
    return value;
}

} // namespace qoro::area
