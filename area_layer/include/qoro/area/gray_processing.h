// What a gray applet has in place of the colour path: the one output
// format FG_GRAY, the median noise filter FG_NOISEFILTER and one gray
// look-up table. The handlers work over the applet's own format shadow,
// table set and native ids, so an applet that is not an area-scan applet
// can take them too.
#pragma once

#include <cstdint>

#include "qoro/applet_api.h"
#include "qoro/area/enum_tables.h"
#include "qoro/area/lut.h"
#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

enum class GrayNative { NoiseFilterSelect, Count };

inline constexpr NativeRoleNames<GrayNative> kGrayNativeNames = {{
    "Device1_Process0_NoiseFilter_Select_Value",
}};

class GrayProcessing {
public:
    // format: the applet's FG_FORMAT shadow; the noise filter's shadow is
    // in `shadow`; lut: the applet's table set of one gray table.
    GrayProcessing(FgWevWrapperCommon& applet, Kept<int32_t>& format, GrayShadows& shadow, Lut& lut)
        : applet_(applet), format_(format), shadow_(shadow), lut_(lut) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<GrayNative>& roles) { natives.bind(applet_, roles); }

    // FG_FORMAT: FG_GRAY only (-6000 otherwise); stored, nothing written.
    void setFormat(int32_t format, bool throwOnError);
    // FG_NOISEFILTER: FG_ON or FG_OFF (-6000 otherwise); stored and written
    // unchanged to the filter's select native. No description node changes.
    void setNoiseFilter(int32_t on, bool throwOnError);
    void getFormat(void* out) const;
    void getNoiseFilter(void* out) const;
    // Their own ranges (the records name them as their rules).
    CheckResult formatRange(int32_t format) const;
    CheckResult noiseFilterRange(int32_t on) const;

    // FG_LUT_VALUE on the gray table: one element record {value, index}
    // (type code 4098 to the design) or a block (4096); values and indices
    // below 256 (-6000), a block's element type 1, 2 or 4098 (-2070); a
    // failed write puts the old entries back.
    void setLutValueEntry(const ArrayElement32* element, bool throwOnError) {
        lut_.setLutValue(LutNative::Gray, element, throwOnError);
    }
    void setLutValueBlock(const ArrayBlock* block, bool throwOnError) {
        lut_.setLutValueBlock(LutNative::Gray, block, throwOnError);
    }
    void getLutValueEntry(void* out) const { lut_.getLutValue(LutNative::Gray, static_cast<ArrayElement32*>(out)); }
    void getLutValueBlock(void* out) const { lut_.getLutValueBlock(LutNative::Gray, static_cast<ArrayBlock*>(out)); }

    // The processing curve into the gray table and the design (processing
    // type only).
    void applyProcessingLut() { lut_.applyProcessingLut(); }
    // The "[gray]" section of a LUT data file into the table and the design
    // (custom type and a named file only); -2076 for a missing file, -5001
    // for one without a readable gray section.
    void loadCustomLutFile(const char* path) {
        if (path) lut_.loadCustomLutFile(path);
    }
    // The gray table to a LUT data file of one "[gray]" section (nothing for
    // a null or empty name); -5001 when it cannot be written.
    void saveLutFile(const char* path) const {
        if (path) lut_.saveLutFile(path);
    }

    NativeBinding<GrayNative> natives;

private:
    FgWevWrapperCommon& applet_;
    Kept<int32_t>& format_;
    GrayShadows& shadow_;
    Lut& lut_;
};

} // namespace qoro::area
