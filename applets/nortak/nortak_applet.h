// Nortak's applet class: the values its writable parameters keep, the
// one setter that runs a record's setter row, the values it computes from
// the design (fill level, camera status, RAM count), over the projections
// of Nortak's records, which the framework walks for its dispatch, defaults
// and configuration keys. It has no look-up tables, shading, camera
// simulator or trigger state.
#pragma once

#include <cstdint>

#include "nortak/native_parameters.h"
#include "nortak/writable_parameters.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/tabled_applet.h"

namespace qoro::nortak {

class FgWevWrapperImpl : public TabledApplet<FgWevWrapperImpl> {
public:
    FgWevWrapperImpl();

    // ---- the one setter, over a record's setter row ----
    // Runs a writable parameter's row (qoro/area/setter_row_handler.h) over
    // the member its record keeps.
    template <class T>
    void setByRow(const area::SetterRow<Native>& row, Kept<T>& kept, T value, bool throwOnError) {
        area::applySetterRow(*this, row, [this](Native n) { return nativeIdOf(n); }, kept, value, throwOnError);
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
    // Where the members the setters keep are.
    using Homes = homes<&FgWevWrapperImpl::storedValues>;
    int32_t nativeIdOf(Native native) const { return nativeId(static_cast<std::size_t>(native)); }

private:
    uint32_t fillLevel();
    uint32_t camStatusExtended();

    NortakShadows shadow;
};

} // namespace qoro::nortak
