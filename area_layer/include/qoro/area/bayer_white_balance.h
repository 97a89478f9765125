// Bayer pattern and white balance of a colour applet: FG_BAYERINIT and
// FG_SCALINGFACTOR_RED, _GREEN and _BLUE.
//
// The design's Bayer value depends on the pattern and on the parity of the
// region's offsets: it is derived again whenever either changes (the
// region's offset setters tell this feature through OffsetObserver).
#pragma once

#include <cstdint>

#include "qoro/area/image_format.h"
#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/kept_value.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

enum class BayerNative {
    WhiteBayerInit,
    BayerBayerInit,
    GreenCoefficient,
    RedCoefficient,
    BlueCoefficient,
    Count
};

inline constexpr NativeRoleNames<BayerNative> kBayerNativeNames = {{
    "Device1_Process0_Bayer_White_BayerInit",
    "Device1_Process0_Bayer_Bayer_BayerInit",
    "Device1_Process0_Bayer_White_GreenCoefficient",
    "Device1_Process0_Bayer_White_RedCoefficient",
    "Device1_Process0_Bayer_White_BlueCoefficient",
}};

// The members the records' setters keep: zero until the applet object
// takes the records' start values (fillKeptMembers,
// qoro/framework/parameter_record.h).
struct BayerShadows {
    Kept<int32_t> bayerInit{};
    Kept<double> scalingFactorGreen{};
    Kept<double> scalingFactorRed{};
    Kept<double> scalingFactorBlue{};
};

// Recomputes and loads the shading coefficients, which follow the Bayer
// pattern while shading is on; given by the shading feature.
class ShadingCoefficientSource {
public:
    virtual void calculateShadingCoefficients() = 0;

protected:
    ~ShadingCoefficientSource() = default;
};

class BayerWhiteBalance final : public OffsetObserver {
public:
    static constexpr double kMaximumScalingFactor = 4095.0 / 1024.0;
    // Colour planes of bayerColorIndex.
    static constexpr int32_t kBlue = 0;
    static constexpr int32_t kGreen = 1;
    static constexpr int32_t kRed = 2;

    BayerWhiteBalance(FgWevWrapperCommon& applet, BayerShadows& shadow, const ImageShadows& region,
                      const ShadingShadows& shading)
        : applet_(applet), shadow_(shadow), region_(region), shading_(shading) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<BayerNative>& roles) { natives.bind(applet_, roles); }

    void setBayerInit(int32_t pattern, bool throwOnError);
    void setScalingFactorRed(double factor, bool throwOnError);
    void setScalingFactorGreen(double factor, bool throwOnError);
    void setScalingFactorBlue(double factor, bool throwOnError);
    void getBayerInit(void* out) const;
    void getScalingFactorRed(void* out) const;
    void getScalingFactorGreen(void* out) const;
    void getScalingFactorBlue(void* out) const;
    // Their own ranges (the records name them as their rules).
    CheckResult bayerInitRange(int32_t pattern) const { return checkMember(patterns, pattern); }
    CheckResult scalingFactorRange(double factor) const { return checkRange(factor, 0.0, kMaximumScalingFactor); }

    // Derives the design's value from the pattern and the offsets' parity
    // and writes it to both Bayer natives; the applied pattern becomes p.
    void applyBayerInit(int32_t pattern);
    void offsetsChanged() override { applyBayerInit(appliedPattern); }

    // The design value of a pattern at the offsets' parity.
    static int32_t designValue(int32_t pattern, uint32_t xOffset, uint32_t yOffset);
    // The colour plane of pixel (x, y) under a pattern: 0 blue, 1 green,
    // 2 red; 0 for a pattern outside 0 to 3.
    static int32_t bayerColorIndex(uint32_t x, uint32_t y, int32_t pattern);

    EnumTable patterns;  // FG_BAYERINIT's accepted values
    // The pattern most recently handed to applyBayerInit.
    int32_t appliedPattern = 0;
    ShadingCoefficientSource* shadingCoefficients = nullptr;
    NativeBinding<BayerNative> natives;

private:
    // The design's value of a pattern at the offsets' parity in effect.
    uint32_t designValueOf(int32_t pattern) const;
    void setScalingFactor(Kept<double>& shadow, BayerNative native, double factor, bool throwOnError);

    FgWevWrapperCommon& applet_;
    BayerShadows& shadow_;
    const ImageShadows& region_;
    const ShadingShadows& shading_;
};

} // namespace qoro::area
