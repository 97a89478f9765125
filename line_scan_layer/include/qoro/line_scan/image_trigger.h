// The image trigger of the line-scan applets: its mode, the height of the
// asynchronous multi-buffer image, and the design's image-trigger geometry
// (Y offset, Y length, image height) that the mode and the region handlers
// rewrite. The line-scan applets differ only in a few numbers, given as
// rules: the Y length of the gated multi-buffer mode, the height range,
// and whether a sampling rate doubles the lines the design sees.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/shadows.h"

namespace qoro::line_scan {

enum class ImageTriggerNative { ImgTriggerMode, MaxGatedHeight, YOffset, YLength, ImageHeight, Count };

inline constexpr NativeRoleNames<ImageTriggerNative> kImageTriggerNativeNames = {{
    "Device1_Process0_Trigger_Trigger_ImgTriggerMode",
    "Device1_Process0_Trigger_Trigger_MaxGatedHeight",
    "Device1_Process0_Trigger_Trigger_YOffset",
    "Device1_Process0_Trigger_Trigger_YLength",
    "Device1_Process0_ImageHeight_ImageHeight",
}};

// Image trigger modes: native mode code, gated-height flag, the accesses
// they give the input parameters and the multi-buffer height, and the Y
// length rule (the region height, the fixed gated length, or the stored
// multi-buffer height).
enum class YLengthRule : uint8_t { RegionHeight, GatedMultiBuffer, AsyncHeight };
struct ImageTriggerModeRow {
    int32_t mode;
    uint32_t nativeCode;
    uint32_t maxGatedHeight;
    int32_t inputAccess;        // the four input parameters
    int32_t asyncHeightAccess;  // FG_IMGTRIGGER_ASYNC_HEIGHT
    YLengthRule length;
};
inline constexpr ImageTriggerModeRow kImageTriggerModes[] = {
    {0, 0, 0, 1, 1, YLengthRule::RegionHeight},      // FREE_RUN
    {2, 1, 0, 7, 1, YLengthRule::RegionHeight},      // ASYNC_TRIGGER
    {8, 1, 0, 7, 7, YLengthRule::AsyncHeight},       // ASYNC_TRIGGER_MULTIFRAME
    {5, 2, 0, 7, 1, YLengthRule::RegionHeight},      // ASYNC_GATED
    {6, 2, 1, 7, 1, YLengthRule::GatedMultiBuffer},  // ASYNC_GATED_MULTIFRAME
};
inline constexpr int32_t kImageTriggerInputNodes[] = {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY,
                                                      FG_IMGTRIGGERGATEDELAY, FG_IMGTRIGGERDEBOUNCING};
inline constexpr int32_t kAsyncMultiBufferMode = 8;
inline constexpr int64_t kYOffsetMaximum = 0x1000000;
inline constexpr int64_t kAsyncHeightMaximum = 0x1000000;
// The sampling rate at which the design sees every line twice.
inline constexpr int32_t kSamplingDouble = 2;

// What one applet's image trigger makes of its heights.
struct ImageTriggerRules {
    // Y length of the gated multi-buffer mode.
    uint32_t gatedMultiBufferLength;
    // Range of the design height a geometry write takes, and the smallest
    // multi-buffer height.
    int64_t heightMinimum;
    int64_t heightMaximum;
};

class ImageTrigger {
public:
    // samplingRate: the applet's sampling-rate value, or null where the
    // applet has none (the design height is then the region height).
    ImageTrigger(FgWevWrapperCommon& applet, const area::ImageShadows& region, ImageTriggerShadows& shadows,
                 const Kept<int32_t>* samplingRate, ImageTriggerRules rules)
        : applet_(applet), region_(region), shadows_(shadows), samplingRate_(samplingRate), rules_(rules) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<ImageTriggerNative>& roles) { natives.bind(applet_, roles); }

    void setImgTriggerMode(int32_t mode, bool throwOnError);
    void setImgTriggerAsyncHeight(int32_t height, bool throwOnError);
    // The rules (the records name them): each value's own range.
    area::CheckResult imgTriggerModeRange(int32_t mode) const;
    area::CheckResult imgTriggerAsyncHeightRange(int32_t height) const;
    // The kept values.
    void getImgTriggerMode(void* out) const { getCached(shadows_.imgTriggerMode.answer(), out); }
    void getImgTriggerAsyncHeight(void* out) const { getCached(shadows_.imgTriggerAsyncHeight.answer(), out); }

    // Writes Y offset 0, the Y length of the mode, the Y offset and the
    // image height, in this order, when every value they come from is in
    // range: the mode in the table, the height, the offset and (in the
    // asynchronous multi-buffer mode) the multi-buffer height in effect.
    // Otherwise it writes nothing and leaves the geometry as it is. Throws
    // a runtime's code only.
    void updateTriggerHeight(int64_t yOffset, int64_t designHeight, int32_t mode);
    // Whether a y offset can reach the design.
    static bool yOffsetInRange(int64_t yOffset) { return yOffset >= 0 && yOffset <= kYOffsetMaximum; }
    // The image trigger mode as it stands (Kept::partner).
    int32_t mode() const { return shadows_.imgTriggerMode.partner(); }
    // The region height as the design sees it, at the sampling rate as it
    // stands.
    int64_t designHeight(int64_t height) const;

    NativeBinding<ImageTriggerNative> natives;

private:
    void write(ImageTriggerNative role, int64_t value);

    FgWevWrapperCommon& applet_;
    const area::ImageShadows& region_;
    ImageTriggerShadows& shadows_;
    const Kept<int32_t>* samplingRate_;
    ImageTriggerRules rules_;
};

} // namespace qoro::line_scan
