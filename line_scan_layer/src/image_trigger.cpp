/*
 * Checks and applies the image trigger mode and the async height, and turns the region's offset
 * and height into the design's Y offset, Y length and image height. Both setters hand
 * area::applySetter a range result, the kept value and a lambda with the native writes. A mode
 * change ends its writes in updateTriggerHeight, which picks the length by the mode's row; an
 * async height writes its length directly, and only in kAsyncMultiBufferMode.
 */
#include "qoro/line_scan/image_trigger.h"

#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"

namespace qoro::line_scan {

namespace {

const ImageTriggerModeRow* imageTriggerModeRow(int32_t mode) {
    for (const ImageTriggerModeRow& row : kImageTriggerModes)
        if (row.mode == mode) return &row;
    return nullptr;
}

} // namespace

void ImageTrigger::write(ImageTriggerNative role, int64_t value) {
    writeUint32(applet_, natives, role, static_cast<uint32_t>(value));
}

int64_t ImageTrigger::designHeight(int64_t height) const {
    // With the sampling rate at kSamplingDouble a height of 1000 becomes 2000; with a null
    // samplingRate_ it stays 1000.
    return samplingRate_ && samplingRate_->partner() == kSamplingDouble ? height * 2 : height;
}

void ImageTrigger::updateTriggerHeight(int64_t yOffset, int64_t height, int32_t mode) {
    const ImageTriggerModeRow* row = imageTriggerModeRow(mode);
    if (!row) return;
    // The checks here and on the async height come before the first write, so a refused value
    // leaves offset, length and image height as they were.
    if (height < rules_.heightMinimum || height > rules_.heightMaximum || !yOffsetInRange(yOffset)) return;
    int64_t length = height;
    if (row->length == YLengthRule::GatedMultiBuffer) length = rules_.gatedMultiBufferLength;
    if (row->length == YLengthRule::AsyncHeight) {
        length = shadows_.imgTriggerAsyncHeight.partner();
        if (length < rules_.heightMinimum || length > kAsyncHeightMaximum) return;
    }
    // The offset goes to zero first, so the new length never stands beside the old offset.
    write(ImageTriggerNative::YOffset, 0);
    write(ImageTriggerNative::YLength, length);
    write(ImageTriggerNative::YOffset, yOffset);
    write(ImageTriggerNative::ImageHeight, height);
}

area::CheckResult ImageTrigger::imgTriggerModeRange(int32_t mode) const {
    return imageTriggerModeRow(mode) ? area::kAccepted : FG_OUT_OF_RANGE;
}

area::CheckResult ImageTrigger::imgTriggerAsyncHeightRange(int32_t height) const {
    return area::checkRangeUnsigned(height, static_cast<uint64_t>(rules_.heightMinimum),
                                    static_cast<uint64_t>(kAsyncHeightMaximum));
}

void ImageTrigger::setImgTriggerMode(int32_t mode, bool throwOnError) {
    const ImageTriggerModeRow* row = imageTriggerModeRow(mode);
    // row is null just where imgTriggerModeRange refuses the mode, so the lambda relies on
    // applySetter not running it after a refusal.
    if (!area::applySetter(throwOnError, imgTriggerModeRange(mode), shadows_.imgTriggerMode, mode, [&] {
            write(ImageTriggerNative::ImgTriggerMode, row->nativeCode);
            write(ImageTriggerNative::MaxGatedHeight, row->maxGatedHeight);
            // The new mode is passed on, so the length does not depend on when applySetter stores
            // it.
            updateTriggerHeight(region_.yOffset.partner(), designHeight(region_.height.partner()), mode);
        }))
        return;
    // The accesses follow a mode the design took.
    for (int32_t id : kImageTriggerInputNodes) area::setNodeAccess(applet_, id, row->inputAccess);
    area::setNodeAccess(applet_, FG_IMGTRIGGER_ASYNC_HEIGHT, row->asyncHeightAccess);
}

void ImageTrigger::setImgTriggerAsyncHeight(int32_t height, bool throwOnError) {
    area::applySetter(throwOnError, imgTriggerAsyncHeightRange(height), shadows_.imgTriggerAsyncHeight, height, [&] {
                          // Outside the mode the height is only kept.
                          if (mode() != kAsyncMultiBufferMode) return;
                          const int32_t yOffset = region_.yOffset.partner();
                          if (!yOffsetInRange(yOffset)) return;
                          write(ImageTriggerNative::YOffset, 0);
                          write(ImageTriggerNative::YLength, height);
                          write(ImageTriggerNative::YOffset, yOffset);
                      });
}

} // namespace qoro::line_scan
