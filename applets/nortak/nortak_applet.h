// Nortak's applet class: the shadow values of its 26 writable parameters,
// the one setter that walks its setter table, the values it computes from
// the design (fill level, camera status, RAM count), over Nortak's constant
// tables, which the framework walks for its dispatch, defaults and
// configuration keys. It has no look-up tables, shading, camera simulator
// or trigger state.
#pragma once

#include <cstdint>

#include "nortak/native_parameters.h"
#include "nortak/setter_table.h"
#include "qoro/framework/tabled_applet.h"
#include "qoro/framework/native_access.h"

namespace qoro::nortak {

class FgWevWrapperImpl : public TabledApplet<FgWevWrapperImpl> {
public:
    FgWevWrapperImpl();

    // ---- the one setter, over a row of the setter table ----
    void setInteger(const WritableParameter& parameter, int32_t value, bool throwOnError);
    void setRate(const WritableParameter& parameter, double value, bool throwOnError);

    // The setter and the shadow getter of one writable parameter, as the
    // dispatch table names them.
    template <int32_t Id>
    void set(int32_t value, bool throwOnError) {
        constexpr const WritableParameter& parameter = writableOf(Id);
        setInteger(parameter, value, throwOnError);
    }
    template <int32_t Id>
    void setDouble(double value, bool throwOnError) {
        constexpr const WritableParameter& parameter = writableOf(Id);
        setRate(parameter, value, throwOnError);
    }
    template <int32_t Id>
    void getShadow(void* out) const {
        constexpr const WritableParameter& parameter = writableOf(Id);
        static_assert(parameter.intShadow != nullptr, "a shadow getter reads an int32 shadow value");
        getCached(shadow.*parameter.intShadow, out);
    }

    // A native read into the caller's buffer with the native's own type
    // code (DMA 0); a null buffer or a runtime failure is thrown.
    template <Native N, int32_t Type>
    void getNative(void* out) {
        readNativeId(*this, nativeIdOf(N), out, Type);
    }

    // ---- values computed from the design ----
    void getFillLevel(void* out);
    void getCamStatusExtended(void* out);
    // Bit 0 of this applet's extended camera status.
    void getCamStatus(void* out);
    void getNumberOfRams(void* out);

    const NortakShadows& shadows() const { return shadow; }
    // The shadow values as the configuration load stores into them.
    NortakShadows& storedValues() { return shadow; }
    int32_t nativeIdOf(Native native) const { return nativeId(static_cast<std::size_t>(native)); }

private:
    uint32_t fillLevel();
    uint32_t camStatusExtended();

    NortakShadows shadow;
};

} // namespace qoro::nortak
