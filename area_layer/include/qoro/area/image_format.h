// Image region, output format, Camera Link settings and the acquisition
// timeout: FG_WIDTH, FG_HEIGHT, FG_XOFFSET, FG_YOFFSET, FG_TIMEOUT,
// FG_FORMAT, FG_PIXELDEPTH, FG_BITALIGNMENT, FG_USEDVAL and
// FG_CAMERA_LINK_CAMTYPE.
//
// The region is written to the frame buffer and, clipped to the 8192 x 8192
// pixels the shading buffer covers, to the shading buffer (x counted in
// units of 4 pixels). Width and x offset, height and y offset bound each
// other; every successful set moves the partner's description maximum.
#pragma once

#include <cstdint>
#include <optional>

#include "qoro/area/area_values.h"
#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

enum class ImageNative {
    BufferXLength,
    BufferYLength,
    BufferXOffset,
    BufferYOffset,
    ShadingXLength,
    ShadingYLength,
    ShadingXOffset,
    ShadingYOffset,
    ShadingUpdateRoi,
    CameraFullMode,
    CameraDvalMode,
    Count
};

inline constexpr NativeRoleNames<ImageNative> kImageNativeNames = {{
    "Device1_Process0_Buffer_0_DRAM_A_0_XLength",
    "Device1_Process0_Buffer_0_DRAM_A_0_YLength",
    "Device1_Process0_Buffer_0_DRAM_A_0_XOffset",
    "Device1_Process0_Buffer_0_DRAM_A_0_YOffset",
    "Device1_Process0_Shading_ShadingBuffer_XLength",
    "Device1_Process0_Shading_ShadingBuffer_YLength",
    "Device1_Process0_Shading_ShadingBuffer_XOffset",
    "Device1_Process0_Shading_ShadingBuffer_YOffset",
    "Device1_Process0_Shading_ShadingBuffer_UpdateROI",
    "Device1_Process0_Camera_FullMode",
    "Device1_Process0_Camera_DvalMode",
}};

// Told when an offset's new value has reached the design, so that a value
// derived from the offsets' parity follows (the Bayer pattern).
class OffsetObserver {
public:
    virtual void offsetsChanged() = 0;

protected:
    ~OffsetObserver() = default;
};

// What differs between the applets taking this feature.
struct ImageFormatRules {
    EnumTable formats;          // FG_FORMAT's accepted values
    EnumTable bitAlignments;    // FG_BITALIGNMENT's
    EnumTable useDval;          // FG_USEDVAL's
    EnumTable cameraLinkTypes;  // FG_CAMERA_LINK_CAMTYPE's
    uint32_t heightPlusYOffsetLimit = 65535;
};

// Camera Link mode of a camera type, or -1 for a type without one.
int32_t cameraLinkModeOf(int32_t cameraType);

// The region's rules, written once for every applet that keeps a region.
// Own ranges, whatever the partner: a width at least kMinimumWidth and
// within the line, an x offset at most the line less that, both on the
// kRegionStep grid. Whole rules: the width and the x offset together
// within the line, the value checked against its partner as it stands;
// the minimum, then the bound the partner leaves, then the grid. The bound
// is also the partner's description maximum.
constexpr CheckResult regionWidthRange(int64_t width) {
    return firstFailure({checkRangeSigned(width, kMinimumWidth, kRegionLimit), checkStep(width, kRegionStep)});
}
constexpr CheckResult regionXOffsetRange(int64_t xOffset) {
    return firstFailure({checkRangeSigned(xOffset, 0, kRegionLimit - kMinimumWidth), checkStep(xOffset, kRegionStep)});
}
constexpr int64_t regionBound(int64_t partner) { return partnerBound(kRegionLimit, partner); }
constexpr CheckResult regionWidthRule(int64_t width, int64_t xOffset) {
    return firstFailure({checkRangeSigned(width, kMinimumWidth, INT64_MAX),
                         checkRangeSigned(width, INT64_MIN, regionBound(xOffset)), checkStep(width, kRegionStep)});
}
constexpr CheckResult regionXOffsetRule(int64_t xOffset, int64_t width) {
    return firstFailure({checkRangeSigned(xOffset, 0, regionBound(width)), checkStep(xOffset, kRegionStep)});
}
// The description maximum a bound gives: no room shows as 0.
constexpr uint64_t regionMaximum(int64_t bound) { return static_cast<uint64_t>(bound < 0 ? 0 : bound); }

class ImageFormat {
public:
    // Width and x offset keep the region's rules (kRegionLimit,
    // kRegionStep, kMinimumWidth); a height is at least this.
    static constexpr uint32_t kMinimumHeight = 2;
    // The shading buffer's size and the largest offsets it takes.
    static constexpr uint32_t kShadingSize = 8192;
    static constexpr uint32_t kShadingMaxXOffset = 8160;
    static constexpr uint32_t kShadingMaxYOffset = 8190;
    static constexpr uint32_t kShadingXUnit = 4;
    static constexpr int32_t kPixelDepth = 8;

    ImageFormat(FgWevWrapperCommon& applet, ImageShadows& shadow) : applet_(applet), shadow_(shadow) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<ImageNative>& roles) { natives.bind(applet_, roles); }

    void setWidth(uint32_t width, bool throwOnError);
    void setHeight(uint32_t height, bool throwOnError);
    void setXOffset(uint32_t xOffset, bool throwOnError);
    void setYOffset(uint32_t yOffset, bool throwOnError);
    void setTimeout(int32_t timeout, bool throwOnError);
    void setFormat(int32_t format, bool throwOnError);
    void setBitAlignment(int32_t alignment, bool throwOnError);
    void setUseDval(int32_t useDval, bool throwOnError);
    void setCameraLinkCamType(int32_t type, bool throwOnError);

    // The region's rules (the records name them): each value's own range,
    // and its whole rule against its partner as it stands (Kept::partner).
    CheckResult widthRange(uint32_t width) const { return regionWidthRange(width); }
    CheckResult widthRule(uint32_t width) const;
    CheckResult xOffsetRange(uint32_t xOffset) const { return regionXOffsetRange(xOffset); }
    CheckResult xOffsetRule(uint32_t xOffset) const;
    CheckResult heightRange(uint32_t height) const;
    CheckResult heightRule(uint32_t height) const;
    CheckResult yOffsetRange(uint32_t yOffset) const;
    CheckResult yOffsetRule(uint32_t yOffset) const;
    // The other settings' own ranges (their whole rules).
    CheckResult timeoutRange(int32_t timeout) const;
    CheckResult formatRange(int32_t format) const { return checkMember(rules.formats, format); }
    CheckResult bitAlignmentRange(int32_t alignment) const { return checkMember(rules.bitAlignments, alignment); }
    CheckResult useDvalRange(int32_t useDval) const { return checkMember(rules.useDval, useDval); }
    CheckResult cameraLinkCamTypeRange(int32_t type) const { return checkMember(rules.cameraLinkTypes, type); }

    void getWidth(void* out) const;
    void getHeight(void* out) const;
    void getXOffset(void* out) const;
    void getYOffset(void* out) const;
    void getTimeout(void* out) const;
    void getFormat(void* out) const;
    void getPixelDepth(void* out) const;
    void getBitAlignment(void* out) const;
    void getUseDval(void* out) const;
    void getCameraLinkCamType(void* out) const;

    // Description maxima of the region's partners, from the bounds the
    // partners leave as they stand.
    void updateWidthMaximum() const noexcept;
    void updateXOffsetMaximum() const noexcept;
    void updateHeightMaximum() const noexcept;
    void updateYOffsetMaximum() const noexcept;

    ImageFormatRules rules;
    OffsetObserver* offsetObserver = nullptr;  // none in a gray applet
    NativeBinding<ImageNative> natives;

private:
    // The bound a height and a y offset leave each other.
    int64_t heightBound(int64_t yOffset) const { return partnerBound(rules.heightPlusYOffsetLimit, yOffset); }
    // The shading lengths for the current region, from the clamped offsets.
    uint32_t shadingXLength(uint32_t width, uint32_t xOffset) const;
    uint32_t shadingYLength(uint32_t height, uint32_t yOffset) const;
    void writeShadingXLength(uint32_t length);
    void writeShadingYLength(uint32_t length);
    void write(ImageNative role, uint32_t value) { writeUint32(applet_, natives, role, value); }

    FgWevWrapperCommon& applet_;
    ImageShadows& shadow_;
    // The shading lengths last written, none before the first write.
    std::optional<uint32_t> lastShadingXLength_;
    std::optional<uint32_t> lastShadingYLength_;
};

} // namespace qoro::area
