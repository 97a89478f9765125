// Sorvik's shading differences: reference images of one sample per pixel,
// dead-pixel marking in the offset table (offset 65535, which the design
// replaces by interpolation) and a line write that carries the shading
// access's fixed-pattern-noise flag into the same mark.
//
// A pixel covered by both reference images is good when its black sample
// k is at most the threshold t and its gray sample g at least
// m = 2^bits - t - 1 (bits of the gray image); otherwise it is marked while
// interpolation is on. Offsets derived from the black image, and those a
// caller writes, stop at 65534, so only a marked pixel carries 65535.
#pragma once

#include <cstdint>

#include "qoro/applet_api.h"
#include "qoro/area/shading.h"
#include "qoro/area/shading_access.h"
#include "qoro/framework/kept_value.h"
#include "qoro/framework/native_access.h"

namespace qoro::sorvik {

// The members the records' setters keep: zero until the applet object
// takes the records' start values (fillKeptMembers,
// qoro/framework/parameter_record.h).
struct DeadPixelShadows {
    Kept<int32_t> interpolationEnable{};
    Kept<uint32_t> interpolationThreshold{};
};

enum class DeadPixelNative { ReplacementEnable, Count };

inline constexpr NativeRoleNames<DeadPixelNative> kDeadPixelNativeNames = {{
    "Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value",
}};

inline constexpr uint16_t kDeadPixelMark = 65535;
inline constexpr uint16_t kMaxUnmarkedOffset = 65534;
inline constexpr uint32_t kMaxThreshold = 255;

// Limits the offsets of the black image's pixels to kMaxUnmarkedOffset.
void capBlackOffsets(const area::ShadingImage& black, uint16_t* offsets);
// Marks the dead pixels where both images lie (the threshold as stored,
// unvalidated after a configuration load).
void markDeadPixels(const area::ShadingImage& black, const area::ShadingImage& gray, uint32_t threshold,
                    uint16_t* offsets);

class DeadPixelShading : public area::ShadingComputationHooks {
public:
    DeadPixelShading(FgWevWrapperCommon& applet, DeadPixelShadows& shadow, area::Shading& shading,
                     area::ShadingAccess& access)
        : applet_(applet), shadow_(shadow), shading_(shading), access_(access) {}

    // Binds the role to the id the applet resolved for its table.
    void bind(const NativeRoles<DeadPixelNative>& roles) { natives.bind(applet_, roles); }

    // FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE: FG_ON or FG_OFF; written
    // to the design's replacement switch, restored when that fails.
    void setShadingDeadPixelInterpolationEnable(int32_t on, bool throwOnError);
    // FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD: 0 to 255, stored only;
    // the next computation uses it.
    void setShadingDeadPixelInterpolationThreshold(uint32_t threshold, bool throwOnError);
    void getShadingDeadPixelInterpolationEnable(void* out) const;
    void getShadingDeadPixelInterpolationThreshold(void* out) const;
    // Their own ranges (the records name them as their rules).
    area::CheckResult interpolationEnableRange(int32_t on) const {
        return (on == 0 || on == 1) ? area::kAccepted : FG_OUT_OF_RANGE;
    }
    area::CheckResult interpolationThresholdRange(uint32_t threshold) const {
        return area::checkRangeUnsigned(threshold, 0, kMaxThreshold);
    }

    // The computation's hooks: one sample per pixel; cap and marks.
    void checkReferenceImage(const area::ShadingImage& image) const override;
    void finishOffsets(const area::ShadingImage& black, const area::ShadingImage& gray,
                       uint16_t* offsets) const override;

    // The line write of the shading access: one component, 1 to 8192
    // pixels; a fixed-pattern-noise flag marks the pixel over a sub of
    // the same pass.
    int32_t writeActLine(ShadingHandle* handle, int32_t line);

    NativeBinding<DeadPixelNative> natives;

private:
    FgWevWrapperCommon& applet_;
    DeadPixelShadows& shadow_;
    area::Shading& shading_;
    area::ShadingAccess& access_;
};

} // namespace qoro::sorvik
