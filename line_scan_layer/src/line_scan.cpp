/*
 * Checks and applies the line trigger mode, line period, exposure and shaft encoder settings, and
 * keeps the exposure node's maximum in step with mode and period. The setters go through
 * area::applySetter; those for mode, period and exposure then call updateLineExposureMaximum,
 * which reads the kept values and so has to run after they are stored. The same limits decide
 * whether a new exposure is accepted. Encoder node accesses depend on both the trigger mode and
 * the encoder switch.
 */
#include "qoro/line_scan/line_scan.h"

#include <algorithm>
#include <limits>

#include "qoro/area/node_limits.h"

namespace qoro::line_scan {

namespace {

const LineTriggerModeRow* lineTriggerModeRow(int32_t mode) {
    for (const LineTriggerModeRow& row : kLineTriggerModes)
        if (row.mode == mode) return &row;
    return nullptr;
}

bool boardGeneratesPeriod(int32_t mode) {
    const LineTriggerModeRow* row = lineTriggerModeRow(mode);
    return row && row->boardGeneratesPeriod;
}

constexpr int32_t kEncoderOn = 1;

} // namespace

area::CheckResult LineScan::lineTriggerModeRange(int32_t mode) const {
    if (!lineTriggerModeRow(mode)) return FG_OUT_OF_RANGE;
    // A mode must pass both tables: the row lookup above ensures that setLineTriggerMode has a row
    // for a mode accepted here.
    return area::checkMember(kLineTriggerModeTable, mode);
}

area::CheckResult LineScan::linePeriodeRange(double period) const {
    return area::checkRange(period, kPeriodMinimum, kPeriodMaximum);
}

area::CheckResult LineScan::lineExposureRange(double exposure) const {
    return area::checkRange(exposure, kExposureMinimum, kExposureMaximum);
}

// Unlike the fixed bounds of lineExposureRange, the upper bound here moves with the kept mode and
// period, so an exposure accepted in one mode can be refused in another.
area::CheckResult LineScan::lineExposureRule(double exposure) const {
    double minimum = 0.0, maximum = 0.0;
    lineExposureLimits(minimum, maximum);
    // checkRange refuses NaN, and a NaN period gives a limit nothing passes.
    return area::checkRange(exposure, minimum, maximum);
}

bool LineScan::lineExposureLimits(double& minimum, double& maximum) const {
    minimum = kExposureMinimum;
    maximum = exposureLimit(line_.lineTriggerMode.partner(), line_.linePeriode.partner());
    return true;
}

area::CheckResult LineScan::shaftEncoderOnRange(int32_t on) const { return area::checkMember(kOnOffTable, on); }

area::CheckResult LineScan::shaftEncoderModeRange(int32_t mode) const {
    return area::checkMember(kShaftEncoderModeTable, mode);
}

void LineScan::setLineTriggerMode(int32_t mode, bool throwOnError) {
    const LineTriggerModeRow* row = lineTriggerModeRow(mode);
    if (!area::applySetter(throwOnError, lineTriggerModeRange(mode), line_.lineTriggerMode, mode,
                           [&] { writeUint32(applet_, natives, LineScanNative::LineTriggerMode, row->nativeCode); }))
        return;
    // The accesses follow a mode the design took.
    for (int32_t id : kLineInputNodes) area::setNodeAccess(applet_, id, row->access);
    // With the encoder off, its nodes keep the access they have; setShaftEncoderOn sets it on
    // switching.
    if (encoder_.shaftEncoderOn.partner() == kEncoderOn)
        for (int32_t id : kEncoderNodes) area::setNodeAccess(applet_, id, row->access);
    updateLineExposureMaximum();
}

void LineScan::setLinePeriode(double period, bool throwOnError) {
    if (!area::applySetter(throwOnError, linePeriodeRange(period), line_.linePeriode, period,
                           [&] { writeDouble(applet_, natives, LineScanNative::ExsyncPeriod, period); }))
        return;
    updateLineExposureMaximum();
}

double LineScan::exposureLimit(int32_t mode, double period) noexcept {
    // A period of 50, if below kExposureMaximum, limits the exposure to 50. The argument order
    // matters: std::min returns its first argument when the comparison fails, so a NaN period
    // comes through instead of turning into kExposureMaximum.
    if (boardGeneratesPeriod(mode)) return std::min(period, kExposureMaximum);
    return kExposureMaximum;
}

void LineScan::setLineExposure(double exposure, bool throwOnError) {
    if (!area::applySetter(throwOnError, lineExposureRule(exposure), line_.lineExposure, exposure,
                           [&] { writeDouble(applet_, natives, LineScanNative::ExsyncExposure, exposure); }))
        return;
    updateLineExposureMaximum();
}

void LineScan::updateLineExposureMaximum() const noexcept {
    double minimum = 0.0, maximum = 0.0;
    lineExposureLimits(minimum, maximum);
    // The negated test also catches NaN, which a plain <= would let through. Zero, negative and
    // NaN limits become the smallest positive normal double, so the node's maximum stays above
    // zero.
    if (!(maximum > std::numeric_limits<double>::min())) maximum = std::numeric_limits<double>::min();
    area::setNodeMaximumDouble(applet_, FG_LINEEXPOSURE, maximum);
}

void LineScan::setShaftEncoderOn(int32_t on, bool throwOnError) {
    // Switching on writes the mode as it stands, which is always one of
    // 1-3: the switch needs no check of the mode.
    area::applySetter(throwOnError, shaftEncoderOnRange(on), encoder_.shaftEncoderOn, on, [&] {
        // The starting values are those for off: read access and native mode 0, whatever mode is
        // kept.
        int32_t access = kAccessRead;
        uint32_t nativeMode = 0;
        if (on == kEncoderOn) {
            nativeMode = static_cast<uint32_t>(encoder_.shaftEncoderMode.partner());
            // The switch's own node decides; a missing node reads as read-only.
            const ParameterInfoNode* self = applet_.findParameterInfoNode(FG_SHAFTENCODERON);
            access = self ? self->access : kAccessRead;
        }
        writeUint32(applet_, natives, LineScanNative::EncoderABMode, nativeMode);
        for (int32_t id : kEncoderNodes) area::setNodeAccess(applet_, id, access);
    });
}

void LineScan::setShaftEncoderMode(int32_t mode, bool throwOnError) {
    area::applySetter(throwOnError, shaftEncoderModeRange(mode), encoder_.shaftEncoderMode, mode, [&] {
        // While the encoder is off the mode is only kept: setting 3 then writes nothing, and
        // switching on later writes the 3.
        if (encoder_.shaftEncoderOn.partner() != 0)
            writeUint32(applet_, natives, LineScanNative::EncoderABMode, static_cast<uint32_t>(mode));
    });
}

} // namespace qoro::line_scan
