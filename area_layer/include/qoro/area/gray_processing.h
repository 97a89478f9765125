// What a gray applet has in place of the colour path: the one output
// format FG_GRAY and the median noise filter FG_NOISEFILTER. The handlers
// work over the applet's own format shadow and native ids, so an applet
// that is not an area-scan applet can take them too.
#pragma once

#include <cstdint>

#include "qoro/area/enum_tables.h"
#include "qoro/area/native_binding.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::area {

enum class GrayNative { NoiseFilterSelect, Count };

inline constexpr NativeBinding<GrayNative>::Names kGrayNativeNames = {
    "Device1_Process0_NoiseFilter_Select_Value",
};

class GrayProcessing {
public:
    // format: the applet's FG_FORMAT shadow; the noise filter's shadow is
    // in `shadow`.
    GrayProcessing(FgWevWrapperCommon& applet, int32_t& format, GrayShadows& shadow)
        : applet_(applet), format_(format), shadow_(shadow) {}

    void bind(const NativeBinding<GrayNative>::Names& names = kGrayNativeNames) {
        natives.bind(applet_, names);
    }

    // FG_FORMAT: FG_GRAY only (-6000 otherwise); stored, nothing written.
    void setFormat(int32_t format, bool throwOnError);
    // FG_NOISEFILTER: FG_ON or FG_OFF (-6000 otherwise); stored and written
    // unchanged to the filter's select native. No description node changes.
    void setNoiseFilter(int32_t on, bool throwOnError);

    void getFormat(void* out) const;
    void getNoiseFilter(void* out) const;

    NativeBinding<GrayNative> natives;

private:
    FgWevWrapperCommon& applet_;
    int32_t& format_;
    GrayShadows& shadow_;
};

} // namespace qoro::area
