/*
 * Turns Teslin's parameter sets into native writes and keeps settings that depend on each other in
 * step. Each setter hands a check result, the kept shadow and a write step to area::applySetter,
 * and reads any other setting it needs through partner(). Readout mode and sensor width meet in
 * updateSensorCorrection; height, y offset and sampling rate meet in the shared image trigger's
 * geometry. The width, offset and sampling rate setters then refresh a related node's maximum,
 * once applySetter has returned true.
 */
#include "teslin/own_handlers.h"

#include "qoro/area/image_format.h"
#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/framework/native_access.h"
#include "teslin/enum_tables.h"

namespace qoro::teslin {

namespace {

// The result points into the constexpr table, so it stays valid for good; an unknown mode gives
// null, which callers must test.
const ReadoutModeRow* readoutModeRow(int32_t mode) {
    for (const ReadoutModeRow& row : kReadoutModes)
        if (row.mode == mode) return &row;
    return nullptr;
}

const BayerOrderRow* bayerOrderRow(int32_t order) {
    for (const BayerOrderRow& row : kBayerOrders)
        if (row.order == order) return &row;
    return nullptr;
}

// Adding the remainder's carry separately, rather than computing x + 7 first, cannot overflow near
// the top of uint32_t. For example, 1638 gives 204 + 1 = 205.
constexpr uint32_t roundUpDiv8(uint32_t x) { return x / 8 + (x % 8 != 0 ? 1 : 0); }

// Throws a plain int, so a handler has to catch int to see the code.
void refuse() { throw static_cast<int>(FG_OUT_OF_RANGE); }

} // namespace

void LineScanColour::write(Native native, uint32_t value) {
    writeUint32(applet_, applet_.nativeId(static_cast<std::size_t>(native)), value);
}

// ---- sensor readout correction and sampling rate ----

void LineScanColour::updateSensorCorrection(int32_t mode, int64_t width) {
    // An unknown mode leaves row null, so the check below must come before any use of it.
    const ReadoutModeRow* row = readoutModeRow(mode);
    // A width outside the range (a raw file value) would wrap the natives.
    if (!row || width < area::kMinimumWidth || width > area::kRegionLimit) refuse();
    const uint32_t w = static_cast<uint32_t>(width);
    // The division truncates: mode 60 (divisor 10) at width 8192 gives 16384 / 10 = 1638, which
    // rounds up to 205 units of eight.
    const uint32_t tapWidth = 2 * w / row->tapDivisor;
    const uint32_t tapWidthDiv8 = roundUpDiv8(tapWidth);
    write(Native::SensorCorrectionSelectTapsAndSCSelectSource, row->select);
    write(Native::SensorCorrectionBufferTapWidthDiv8Divisor, tapWidthDiv8);
    // Needs a tap width of at least one, since zero would wrap to the largest uint32_t.
    write(Native::SensorCorrectionBufferTapWidthDiv8Minus1Value, tapWidthDiv8 - 1);
    write(Native::SensorCorrectionBufferSizeImageWidth, roundUpDiv8(2 * w));
    write(Native::SensorCorrectionBufferMultScaleFactor, row->scaleFactor);
    const int32_t orderId = applet_.nativeId(static_cast<std::size_t>(Native::SensorCorrectionBufferSubSensorOrderLUTcontent));
    // Ten entries match the row's order array, each sent with its own index. In mode 52, index 1
    // takes 2 and index 4 takes 1.
    for (uint32_t index = 0; index < 10; ++index) {
        ArrayElement32 entry{row->order[index], index};
        writeNativeId(applet_, orderId, &entry, FG_VALUE_TYPE_ELEMENT);
    }
    // The padded width, not the raw one: 205 * 8 = 1640, with dummy pixels starting at 1638 in the
    // write that follows.
    write(Native::SensorCorrectionRemovePixelNormalizedSubSensorWidthDivisor, tapWidthDiv8 * 8);
    write(Native::SensorCorrectionRemovePixelDummyPixelFrom, tapWidth);
    // Multiplies before halving: in mode 60 at width 8192, 1640 * 10 / 2 = 8200.
    write(Native::SensorCorrectionSplitLineLineLength, tapWidthDiv8 * 8 * row->lineFactor / 2);
}

area::CheckResult LineScanColour::sensorReadoutRange(int32_t mode) const {
    return area::checkMember(kSensorReadoutTable, mode);
}

area::CheckResult LineScanColour::sensorWidthRange(int32_t width) const {
    return area::checkRangeUnsigned(width, area::kMinimumWidth, area::kRegionLimit);
}

area::CheckResult LineScanColour::samplingRateRange(int32_t rate) const {
    return area::checkMember(kSamplingRateTable, rate);
}

area::CheckResult LineScanColour::samplingRateRule(int32_t rate) const {
    // The range comes first because heightMaximumAt treats every rate but the double one as
    // undivided, so it would not notice an unknown rate.
    if (const area::CheckResult range = samplingRateRange(rate); range != area::kAccepted) return range;
    // The height as it stands must fit the rate: the setter applies it again.
    return area::checkRangeUnsigned(region_.height.partner(), kHeightMinimum, heightMaximumAt(rate));
}

// Mode and width feed the same natives, so setting either one recomputes the whole correction with
// the other as it stands.
void LineScanColour::setSensorReadout(int32_t mode, bool throwOnError) {
    area::applySetter(throwOnError, sensorReadoutRange(mode), sensor_.sensorReadout, mode,
                      [&] { updateSensorCorrection(mode, sensor_.sensorWidth.partner()); });
}

void LineScanColour::setSensorWidth(int32_t width, bool throwOnError) {
    area::applySetter(throwOnError, sensorWidthRange(width), sensor_.sensorWidth, width,
                      [&] { updateSensorCorrection(sensor_.sensorReadout.partner(), width); });
}

void LineScanColour::setSamplingRate(int32_t rate, bool throwOnError) {
    Kept<int32_t>& kept = region_.height;
    // Read before the set begins, so the same height is used for both the reapplied set and the
    // geometry update.
    const int32_t height = kept.partner();
    // The height is applied again at the new rate (its rule checks that it
    // fits before anything is stored); then the geometry follows the new
    // design height a second time, as a y offset set writes it.
    if (!area::applySetter(throwOnError, samplingRateRule(rate), sensor_.samplingRate, rate, [&] {
            kept.reapply([&] { setHeight(height, true); });
            imageTrigger_.updateTriggerHeight(region_.yOffset.partner(), imageTrigger_.designHeight(height),
                                              imageTrigger_.mode());
            write(Native::SelectFastSelectSource, rate == kSamplingSingle ? 1u : 0u);
        }))
        return;
    // The new rate moves the height's bound, so the node's maximum has to follow.
    updateHeightMaximum();
}

// ---- Bayer line order and white balance ----

area::CheckResult LineScanColour::bayerInitRange(int32_t order) const {
    return bayerOrderRow(order) ? area::kAccepted : FG_OUT_OF_RANGE;
}

void LineScanColour::setBayerInit(int32_t order, bool throwOnError) {
    // The row is null exactly when bayerInitRange refuses the order, so the write step may use it
    // only for an accepted order.
    const BayerOrderRow* row = bayerOrderRow(order);
    area::applySetter(throwOnError, bayerInitRange(order), colour_.bayerInit, order, [&] {
        // Order 11 has flags 0, 1, 0: the swap native takes 1 and the other seven take 0.
        for (const BayerWrite& w : kBayerWrites) write(w.native, row->flags[w.flag]);
    });
}

// ---- region of interest ----

area::CheckResult LineScanColour::widthRule(int32_t width) const {
    return area::regionWidthRule(width, region_.xOffset.partner());
}

area::CheckResult LineScanColour::xOffsetRule(int32_t offset) const {
    return area::regionXOffsetRule(offset, region_.width.partner());
}

// Halving keeps a doubled height within the limit: 65535 / 2 = 32767, and twice that is 65534.
int64_t LineScanColour::heightMaximumAt(int32_t samplingRate) {
    return kHeightLimit / (samplingRate == line_scan::kSamplingDouble ? 2 : 1);
}

int64_t LineScanColour::heightMaximum() const { return heightMaximumAt(sensor_.samplingRate.partner()); }

// The widest range at any rate; heightRule narrows it to the current one. At the double rate 40000
// passes here but fails there.
area::CheckResult LineScanColour::heightRange(int32_t height) const {
    return area::checkRangeUnsigned(height, kHeightMinimum, kHeightLimit);
}

area::CheckResult LineScanColour::heightRule(int32_t height) const {
    return area::checkRangeUnsigned(height, kHeightMinimum, heightMaximum());
}

area::CheckResult LineScanColour::yOffsetRange(int32_t offset) const {
    return area::checkRangeUnsigned(offset, 0, line_scan::kYOffsetMaximum);
}

void LineScanColour::setWidth(int32_t width, bool throwOnError) {
    if (!area::applySetter(throwOnError, widthRule(width), region_.width, width, [&] {
            const uint32_t w = static_cast<uint32_t>(width);
            write(Native::Buffer0DramA0XLength, w);
            // The mirror counts in units of eight: width 8192 writes 1024 here and 1023 as the
            // minus-one value.
            write(Native::LineMirrorXMemoryMem0XLength, w / 8);
            write(Native::LineMirrorXAddrGenLineWidthMinus1Value, w / 8 - 1);
        }))
        return;
    // Width and x offset bound each other, so each setter refreshes the other's node maximum.
    updateXOffsetMaximum();
}

void LineScanColour::setXOffset(int32_t offset, bool throwOnError) {
    if (!area::applySetter(throwOnError, xOffsetRule(offset), region_.xOffset, offset,
                           [&] { write(Native::Buffer0DramA0XOffset, static_cast<uint32_t>(offset)); }))
        return;
    updateWidthMaximum();
}

void LineScanColour::setHeight(int32_t height, bool throwOnError) {
    area::applySetter(throwOnError, heightRule(height), region_.height, height, [&] {
        // The buffer length and the trigger take the design height, while the shadow keeps the
        // height as the caller gave it.
        const int64_t h = imageTrigger_.designHeight(height);
        write(Native::Buffer0DramA0YLength, static_cast<uint32_t>(h));
        imageTrigger_.updateTriggerHeight(region_.yOffset.partner(), h, imageTrigger_.mode());
    });
}

void LineScanColour::setYOffset(int32_t offset, bool throwOnError) {
    if (!area::applySetter(throwOnError, yOffsetRange(offset), region_.yOffset, offset, [&] {
            // The y offset has no buffer native here; it takes effect through the trigger
            // geometry, together with the current design height.
            imageTrigger_.updateTriggerHeight(offset, imageTrigger_.designHeight(region_.height.partner()),
                                              imageTrigger_.mode());
        }))
        return;
    updateHeightMaximum();
}

void LineScanColour::updateWidthMaximum() const noexcept {
    area::setNodeMaximum(applet_, FG_WIDTH, area::regionMaximum(area::regionBound(region_.xOffset.partner())));
}

void LineScanColour::updateXOffsetMaximum() const noexcept {
    area::setNodeMaximum(applet_, FG_XOFFSET, area::regionMaximum(area::regionBound(region_.width.partner())));
}

// The bound follows from the sampling rate alone; neither the current height nor the y offset
// enters it.
void LineScanColour::updateHeightMaximum() const noexcept {
    area::setNodeMaximum(applet_, FG_HEIGHT, static_cast<uint64_t>(heightMaximum()));
}

} // namespace qoro::teslin
