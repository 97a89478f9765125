// Teslin's own parameter handlers, beside the shared line-scan layer:
// sensor readout correction and sampling rate, Bayer line order and white
// balance, and the region of interest, whose height, y offset and sampling
// rate rewrite the shared image trigger's geometry.
#pragma once

#include <cstdint>

#include "qoro/area/area_values.h"
#include "qoro/area/image_format.h"
#include "qoro/area/setter_rows.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/kept_value.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/image_trigger.h"
#include "teslin/native_parameters.h"

namespace qoro::teslin {

// Sensor readout correction and sampling rate.
struct SensorShadows {
    Kept<int32_t> sensorReadout{};
    Kept<int32_t> sensorWidth{};
    Kept<int32_t> samplingRate{};
};

// Bayer line order and white balance.
struct ColourShadows {
    Kept<int32_t> bayerInit{};
    Kept<double> scalingFactorRed{};
    Kept<double> scalingFactorBlue{};
    Kept<double> scalingFactorGreen{};
};

// Height limits; width and x offset keep the area layer's region rules
// (area::kRegionLimit, kRegionStep, kMinimumWidth), and the sensor width
// runs over the same line, from area::kMinimumWidth to area::kRegionLimit.
// The white-balance gains are settings of Teslin's records (records.h):
// check, store, write the double unchanged.
inline constexpr int64_t kHeightMinimum = 8;
inline constexpr int64_t kHeightLimit = 65535;  // design lines, after doubling
inline constexpr int32_t kSamplingSingle = 1;

// Bayer line orders: red before blue (a), colour line first (b), green
// line first (c).
struct BayerOrderRow {
    int32_t order;
    uint32_t flags[3];
};
inline constexpr BayerOrderRow kBayerOrders[] = {
    {10, {1, 1, 0}},  // RedBlueLineFollowedByGreenLine
    {11, {0, 1, 0}},  // BlueRedLineFollowedByGreenLine
    {12, {1, 0, 1}},  // GreenLineFollowedByRedBlueLine
    {13, {0, 0, 1}},  // GreenLineFollowedByBlueRedLine
};
// The eight natives in write order, each with the flag it takes.
struct BayerWrite {
    Native native;
    int flag;
};
inline constexpr BayerWrite kBayerWrites[] = {
    {Native::DeBayerEnhancedInterpolationIsRBNumber, 0},
    {Native::WhiteBalanceWhiteWhereAmIColourInvXNumber, 0},
    {Native::DeBayerEnhancedSwapIsBRthenGGValue, 1},
    {Native::WhiteBalanceWhiteWhereAmIColourInvYNumber, 2},
    {Native::DeBayerFastInterpolation3x3IsBColFirstRNumber, 0},
    {Native::DeBayerFastInterpolation5x5IsBColFirstRNumber, 0},
    {Native::DeBayerFastInterpolation3x3GLineFirstGNumber, 2},
    {Native::DeBayerFastInterpolation5x5GLineFirstGNumber, 2},
};

// Readout modes: select value, tap width as 2W / tapDivisor, scale factor,
// line-length factor and the order of the ten sub-sensors.
struct ReadoutModeRow {
    int32_t mode;
    uint32_t select;
    uint32_t tapDivisor;
    uint32_t scaleFactor;
    uint32_t lineFactor;
    uint32_t order[10];
};
inline constexpr ReadoutModeRow kReadoutModes[] = {
    {0, 0, 1, 1, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},     // SMODE_UNCHANGED
    {42, 1, 8, 8, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},    // SMODE_TAB8_12
    {52, 1, 8, 8, 8, {0, 2, 4, 6, 1, 3, 5, 7, 8, 9}},    // SMODE_TAB8_22
    {53, 3, 2, 2, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},    // SMODE_TAB8_23
    {60, 2, 10, 10, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, // SMODE_TAB10_1
    {62, 2, 10, 10, 10, {0, 2, 4, 6, 8, 1, 3, 5, 7, 9}}, // SMODE_TAB10_3
    {63, 3, 2, 2, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},    // SMODE_TAB10_4
};

class LineScanColour {
public:
    LineScanColour(FgWevWrapperCommon& applet, area::ImageShadows& region, SensorShadows& sensor,
                   ColourShadows& colour, line_scan::ImageTrigger& imageTrigger)
        : applet_(applet), region_(region), sensor_(sensor), colour_(colour), imageTrigger_(imageTrigger) {}

    void setSensorReadout(int32_t mode, bool throwOnError);
    void setSensorWidth(int32_t width, bool throwOnError);
    void setSamplingRate(int32_t rate, bool throwOnError);
    // Computes and writes the nine natives of the readout correction.
    void updateSensorCorrection(int32_t mode, int64_t width);

    void setBayerInit(int32_t order, bool throwOnError);
    // The kept values.
    void getSensorReadout(void* out) const { getCached(sensor_.sensorReadout.answer(), out); }
    void getSensorWidth(void* out) const { getCached(sensor_.sensorWidth.answer(), out); }
    void getSamplingRate(void* out) const { getCached(sensor_.samplingRate.answer(), out); }
    void getBayerInit(void* out) const { getCached(colour_.bayerInit.answer(), out); }

    // One setter row over the shadow member it keeps (the gains, whose
    // records name this class as the row's runner).
    template <class T>
    void setByRow(const area::SetterRow<Native>& row, Kept<T>& shadow, T value, bool throwOnError) {
        area::applySetterRow(applet_, row, [this](Native n) { return applet_.nativeId(static_cast<std::size_t>(n)); },
                             shadow, value, throwOnError);
    }

    void setWidth(int32_t width, bool throwOnError);
    void setXOffset(int32_t offset, bool throwOnError);
    void setHeight(int32_t height, bool throwOnError);
    void setYOffset(int32_t offset, bool throwOnError);

    // The rules (the records name them): each value's own range; the
    // region's whole rules (qoro/area/image_format.h) and the height's
    // against the sampling rate, with the partners as they stand
    // (Kept::partner).
    area::CheckResult sensorReadoutRange(int32_t mode) const;
    area::CheckResult sensorWidthRange(int32_t width) const;
    area::CheckResult samplingRateRange(int32_t rate) const;
    // The rate's whole rule: the height as it stands fits it.
    area::CheckResult samplingRateRule(int32_t rate) const;
    area::CheckResult bayerInitRange(int32_t order) const;
    area::CheckResult widthRange(int32_t width) const { return area::regionWidthRange(width); }
    area::CheckResult widthRule(int32_t width) const;
    area::CheckResult xOffsetRange(int32_t offset) const { return area::regionXOffsetRange(offset); }
    area::CheckResult xOffsetRule(int32_t offset) const;
    area::CheckResult heightRange(int32_t height) const;
    area::CheckResult heightRule(int32_t height) const;
    area::CheckResult yOffsetRange(int32_t offset) const;
    void updateWidthMaximum() const noexcept;
    void updateXOffsetMaximum() const noexcept;
    void updateHeightMaximum() const noexcept;

private:
    void write(Native native, uint32_t value);
    // The height's bound at a sampling rate, and at the rate as it stands.
    static int64_t heightMaximumAt(int32_t samplingRate);
    int64_t heightMaximum() const;

    FgWevWrapperCommon& applet_;
    area::ImageShadows& region_;
    SensorShadows& sensor_;
    ColourShadows& colour_;
    line_scan::ImageTrigger& imageTrigger_;
};

} // namespace qoro::teslin
