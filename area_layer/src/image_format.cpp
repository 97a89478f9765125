/*
 * Keeps an image region (width, height and offsets) in step with the native registers, the shading
 * window and the node maxima, and handles timeout, format, bit alignment and camera type settings
 * alongside. A setter judges its value first, then gives applySetter the verdict, the shadow field
 * and the writes to perform. Size and offset on one axis limit each other, so each region setter
 * checks against its partner's shadow and, once applied, republishes the partner's maximum.
 * Getters answer from the shadows, except for the constant pixel depth.
 */
#include "qoro/area/image_format.h"

#include <algorithm>

#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/common/records.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

namespace {

// Region shadows hold unsigned values in int32 members.
uint32_t u(int32_t shadow) { return static_cast<uint32_t>(shadow); }

} // namespace

// Linear search of a fixed table in which several camera types share one mode: 210 and 311 both
// give 3, while 110 alone gives 6. A type without an entry yields -1, which callers must test
// before converting the result to unsigned.
int32_t cameraLinkModeOf(int32_t cameraType) {
    struct Mode {
        int32_t type;
        int32_t mode;
    };
    static constexpr Mode kModes[] = {
        {8, 0},   {216, 0}, {219, 0}, {308, 0}, {320, 0}, {500, 0},
        {10, 1},  {218, 1}, {220, 1}, {310, 1}, {321, 1},
        {12, 2},  {208, 2}, {214, 2},
        {14, 3},  {210, 3}, {311, 3}, {322, 3},
        {16, 4},  {212, 4},
        {108, 5}, {110, 6}, {112, 7}, {120, 8},
    };
    for (const Mode& m : kModes)
        if (m.type == cameraType) return m.mode;
    return -1;
}

// Length of the shading window in units of kShadingXUnit, rounded down by the integer division.
// The offset is capped before the subtraction, so a large xOffset cannot make the remaining space
// wrap around. At offset 0, a width beyond kShadingSize gives kShadingSize / kShadingXUnit.
uint32_t ImageFormat::shadingXLength(uint32_t width, uint32_t xOffset) const {
    const uint32_t c = std::min(xOffset, kShadingMaxXOffset);
    return std::min(width, kShadingSize - c) / kShadingXUnit;
}

// Same clipping as for X, but the result stays in lines because Y has no unit division.
uint32_t ImageFormat::shadingYLength(uint32_t height, uint32_t yOffset) const {
    const uint32_t c = std::min(yOffset, kShadingMaxYOffset);
    return std::min(height, kShadingSize - c);
}

// Every X length write goes through here so that lastShadingXLength_ matches the register;
// setXOffset relies on it to skip redundant writes.
void ImageFormat::writeShadingXLength(uint32_t length) {
    write(ImageNative::ShadingXLength, length);
    lastShadingXLength_ = length;
}

void ImageFormat::writeShadingYLength(uint32_t length) {
    write(ImageNative::ShadingYLength, length);
    lastShadingYLength_ = length;
}

// ---- region ----

CheckResult ImageFormat::widthRule(uint32_t width) const {
    return regionWidthRule(width, shadow_.xOffset.partner());
}

CheckResult ImageFormat::xOffsetRule(uint32_t xOffset) const {
    return regionXOffsetRule(xOffset, shadow_.width.partner());
}

// Checks against the fixed limit alone, whatever the current y offset; heightRule is the stricter
// test that setHeight uses.
CheckResult ImageFormat::heightRange(uint32_t height) const {
    return checkRangeUnsigned(height, kMinimumHeight, rules.heightPlusYOffsetLimit);
}

CheckResult ImageFormat::heightRule(uint32_t height) const {
    return firstFailure({checkRangeUnsigned(height, kMinimumHeight, UINT32_MAX),
                         checkRangeSigned(height, 0, heightBound(shadow_.yOffset.partner()))});
}

CheckResult ImageFormat::yOffsetRange(uint32_t yOffset) const {
    // The upper end leaves room for the smallest height: the largest offset plus kMinimumHeight
    // equals the limit exactly.
    return checkRangeUnsigned(yOffset, 0, rules.heightPlusYOffsetLimit - kMinimumHeight);
}

CheckResult ImageFormat::yOffsetRule(uint32_t yOffset) const {
    return checkRangeSigned(yOffset, 0, heightBound(shadow_.height.partner()));
}

void ImageFormat::setWidth(uint32_t width, bool throwOnError) {
    // The shading length combines the new width from the argument with the stored x offset.
    // ShadingUpdateRoi is written last, after the values it follows, and the other region setters
    // keep that order too.
    if (!applySetter(throwOnError, widthRule(width), shadow_.width, static_cast<int32_t>(width), [&] {
            write(ImageNative::BufferXLength, width);
            writeShadingXLength(shadingXLength(width, u(shadow_.xOffset.partner())));
            write(ImageNative::ShadingUpdateRoi, 1);
        }))
        return;
    // Reached only when applySetter reports success, since a refused width leaves the x offset's
    // maximum as it was.
    updateXOffsetMaximum();
}

void ImageFormat::setHeight(uint32_t height, bool throwOnError) {
    if (!applySetter(throwOnError, heightRule(height), shadow_.height, static_cast<int32_t>(height), [&] {
            write(ImageNative::BufferYLength, height);
            writeShadingYLength(shadingYLength(height, u(shadow_.yOffset.partner())));
            write(ImageNative::ShadingUpdateRoi, 1);
        }))
        return;
    updateYOffsetMaximum();
}

void ImageFormat::setXOffset(uint32_t xOffset, bool throwOnError) {
    if (!applySetter(throwOnError, xOffsetRule(xOffset), shadow_.xOffset, static_cast<int32_t>(xOffset), [&] {
            write(ImageNative::BufferXOffset, xOffset);
            // The observer is optional, and it is told only after the new buffer offset has been
            // written.
            if (offsetObserver) offsetObserver->offsetsChanged();
            const uint32_t length = shadingXLength(u(shadow_.width.partner()), xOffset);
            // Moving the region often leaves the clipped length unchanged, for instance between
            // two offsets that both exceed kShadingMaxXOffset, and then the length write is
            // skipped.
            if (lastShadingXLength_ != length) writeShadingXLength(length);
            // The offset uses the same cap and unit as shadingXLength, so start and length
            // describe one window.
            write(ImageNative::ShadingXOffset, std::min(xOffset, kShadingMaxXOffset) / kShadingXUnit);
            write(ImageNative::ShadingUpdateRoi, 1);
        }))
        return;
    updateWidthMaximum();
}

void ImageFormat::setYOffset(uint32_t yOffset, bool throwOnError) {
    if (!applySetter(throwOnError, yOffsetRule(yOffset), shadow_.yOffset, static_cast<int32_t>(yOffset), [&] {
            write(ImageNative::BufferYOffset, yOffset);
            if (offsetObserver) offsetObserver->offsetsChanged();
            const uint32_t length = shadingYLength(u(shadow_.height.partner()), yOffset);
            if (lastShadingYLength_ != length) writeShadingYLength(length);
            // Capped like the offset inside shadingYLength, but written in lines without a unit
            // division.
            write(ImageNative::ShadingYOffset, std::min(yOffset, kShadingMaxYOffset));
            write(ImageNative::ShadingUpdateRoi, 1);
        }))
        return;
    updateHeightMaximum();
}

// Each maximum derives from the partner's shadow, not from the node's own value: the x offset
// bounds the width here, and the width bounds the x offset below. Being noexcept, these updates
// must not let an exception escape, as that would terminate the process.
void ImageFormat::updateWidthMaximum() const noexcept {
    setNodeMaximum(applet_, FG_WIDTH, regionMaximum(regionBound(shadow_.xOffset.partner())));
}

void ImageFormat::updateXOffsetMaximum() const noexcept {
    setNodeMaximum(applet_, FG_XOFFSET, regionMaximum(regionBound(shadow_.width.partner())));
}

void ImageFormat::updateHeightMaximum() const noexcept {
    setNodeMaximum(applet_, FG_HEIGHT, regionMaximum(heightBound(shadow_.yOffset.partner())));
}

void ImageFormat::updateYOffsetMaximum() const noexcept {
    setNodeMaximum(applet_, FG_YOFFSET, regionMaximum(heightBound(shadow_.height.partner())));
}

// ---- timeout, format, Camera Link ----

CheckResult ImageFormat::timeoutRange(int32_t timeout) const {
    return checkRangeSigned(timeout, common::kTimeoutMinimum, common::kTimeoutMaximum);
}

void ImageFormat::setTimeout(int32_t timeout, bool throwOnError) {
    // The runtime keeps the timeout as its own standard parameter.
    applySetter(throwOnError, timeoutRange(timeout), shadow_.timeout, timeout, [&] {
        const int32_t result = applet_.hostSetParameterWithType(FG_TIMEOUT, &timeout, 0, FG_VALUE_TYPE_UINT32);
        // A nonzero runtime code leaves the action as a plain int exception, the same form that
        // setCameraLinkCamType uses for its own failure.
        if (result != 0) throw static_cast<int>(result);
    });
}

void ImageFormat::setFormat(int32_t format, bool throwOnError) {
    applySetter(throwOnError, formatRange(format), shadow_.format, format, [] {});
}

void ImageFormat::setBitAlignment(int32_t alignment, bool throwOnError) {
    applySetter(throwOnError, bitAlignmentRange(alignment), shadow_.bitAlignment, alignment, [] {});
}

void ImageFormat::setUseDval(int32_t useDval, bool throwOnError) {
    applySetter(throwOnError, useDvalRange(useDval), shadow_.useDval, useDval,
                [&] { write(ImageNative::CameraDvalMode, static_cast<uint32_t>(useDval)); });
}

void ImageFormat::setCameraLinkCamType(int32_t type, bool throwOnError) {
    applySetter(throwOnError, cameraLinkCamTypeRange(type), shadow_.cameraLinkCamType, type, [&] {
        // The lookup comes before the write, so a type that passes the range check but has no
        // table entry throws without touching CameraFullMode.
        const int32_t mode = cameraLinkModeOf(type);
        if (mode < 0) throw static_cast<int>(FG_NO_COUNTERPART);
        write(ImageNative::CameraFullMode, static_cast<uint32_t>(mode));
    });
}

// ---- getters ----

void ImageFormat::getWidth(void* out) const { getCached(shadow_.width.answer(), out); }
void ImageFormat::getHeight(void* out) const { getCached(shadow_.height.answer(), out); }
void ImageFormat::getXOffset(void* out) const { getCached(shadow_.xOffset.answer(), out); }
void ImageFormat::getYOffset(void* out) const { getCached(shadow_.yOffset.answer(), out); }
void ImageFormat::getTimeout(void* out) const { getCached(shadow_.timeout.answer(), out); }
void ImageFormat::getFormat(void* out) const { getCached(shadow_.format.answer(), out); }
void ImageFormat::getPixelDepth(void* out) const { getConstant<kPixelDepth>(out); }
void ImageFormat::getBitAlignment(void* out) const { getCached(shadow_.bitAlignment.answer(), out); }
void ImageFormat::getUseDval(void* out) const { getCached(shadow_.useDval.answer(), out); }
void ImageFormat::getCameraLinkCamType(void* out) const { getCached(shadow_.cameraLinkCamType.answer(), out); }

} // namespace qoro::area
