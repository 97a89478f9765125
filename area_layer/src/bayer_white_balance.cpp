#include "qoro/area/bayer_white_balance.h"

#include "qoro/area/setter_contract.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

int32_t BayerWhiteBalance::designValue(int32_t pattern, uint32_t xOffset, uint32_t yOffset) {
    // An odd x offset swaps the colours of each row, an odd y offset the rows.
    return pattern ^ static_cast<int32_t>(xOffset & 1) ^ static_cast<int32_t>(2 * (yOffset & 1));
}

int32_t BayerWhiteBalance::bayerColorIndex(uint32_t x, uint32_t y, int32_t pattern) {
    // Rows 0 and 1 of each pattern, columns 0 and 1.
    static constexpr int32_t kPlanes[4][2][2] = {
        {{kGreen, kBlue}, {kRed, kGreen}},  // 0: G B / R G
        {{kBlue, kGreen}, {kGreen, kRed}},  // 1: B G / G R
        {{kRed, kGreen}, {kGreen, kBlue}},  // 2: R G / G B
        {{kGreen, kRed}, {kBlue, kGreen}},  // 3: G R / B G
    };
    if (pattern < 0 || pattern > 3) return kBlue;
    return kPlanes[pattern][y & 1][x & 1];
}

uint32_t BayerWhiteBalance::designValueOf(int32_t pattern) const {
    return static_cast<uint32_t>(designValue(pattern, static_cast<uint32_t>(region_.xOffset.partner()),
                                             static_cast<uint32_t>(region_.yOffset.partner())));
}

void BayerWhiteBalance::applyBayerInit(int32_t pattern) {
    appliedPattern = pattern;
    const uint32_t value = designValueOf(pattern);
    writeUint32(applet_, natives, BayerNative::WhiteBayerInit, value);
    writeUint32(applet_, natives, BayerNative::BayerBayerInit, value);
}

void BayerWhiteBalance::setBayerInit(int32_t pattern, bool throwOnError) {
    const int32_t applied = appliedPattern;
    applySetter(
        throwOnError, bayerInitRange(pattern), shadow_.bayerInit, pattern,
        [&] {
            applyBayerInit(pattern);
            // The shading coefficients depend on each pixel's colour; a
            // failed shading step leaves the shading as it was.
            if (shading_.shadingEnable.partner() == kOn && shadingCoefficients)
                shadingCoefficients->calculateShadingCoefficients();
        },
        // The set's scope writes both natives back where the shading step
        // fails after them.
        [&] { appliedPattern = applied; });
}

void BayerWhiteBalance::setScalingFactor(Kept<double>& shadow, BayerNative native, double factor,
                                         bool throwOnError) {
    applySetter(throwOnError, scalingFactorRange(factor), shadow, factor,
                [&] { writeDouble(applet_, natives, native, factor); });
}

void BayerWhiteBalance::setScalingFactorRed(double factor, bool throwOnError) {
    setScalingFactor(shadow_.scalingFactorRed, BayerNative::RedCoefficient, factor, throwOnError);
}

void BayerWhiteBalance::setScalingFactorGreen(double factor, bool throwOnError) {
    setScalingFactor(shadow_.scalingFactorGreen, BayerNative::GreenCoefficient, factor, throwOnError);
}

void BayerWhiteBalance::setScalingFactorBlue(double factor, bool throwOnError) {
    setScalingFactor(shadow_.scalingFactorBlue, BayerNative::BlueCoefficient, factor, throwOnError);
}

void BayerWhiteBalance::getBayerInit(void* out) const { getCached(shadow_.bayerInit.answer(), out); }
void BayerWhiteBalance::getScalingFactorRed(void* out) const { getCached(shadow_.scalingFactorRed.answer(), out); }
void BayerWhiteBalance::getScalingFactorGreen(void* out) const { getCached(shadow_.scalingFactorGreen.answer(), out); }
void BayerWhiteBalance::getScalingFactorBlue(void* out) const { getCached(shadow_.scalingFactorBlue.answer(), out); }

} // namespace qoro::area
