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

void LineScan::setLineTriggerMode(int32_t mode, bool throwOnError) {
    const LineTriggerModeRow* row = lineTriggerModeRow(mode);
    const area::CheckResult check = area::checkMember(kLineTriggerModeTable, mode);
    if (!area::applySetter(throwOnError, row ? check : FG_OUT_OF_RANGE, line_.lineTriggerMode, mode, [&] {
            // Accesses first; they stay should the write fail.
            for (int32_t id : kLineInputNodes) area::setNodeAccess(applet_, id, row->access);
            if (encoder_.shaftEncoderOn.inEffect == kEncoderOn)
                for (int32_t id : kEncoderNodes) area::setNodeAccess(applet_, id, row->access);
            writeUint32(applet_, natives, LineScanNative::LineTriggerMode, row->nativeCode);
        }))
        return;
    updateLineExposureMaximum();
}

void LineScan::setLinePeriode(double period, bool throwOnError) {
    if (!area::applySetter(throwOnError, area::checkRange(period, kPeriodMinimum, kPeriodMaximum),
                           line_.linePeriode, period,
                           [&] { writeDouble(applet_, natives, LineScanNative::ExsyncPeriod, period); }))
        return;
    updateLineExposureMaximum();
}

double LineScan::exposureLimit(int32_t mode, double period) noexcept {
    if (boardGeneratesPeriod(mode)) return std::min(period, kExposureMaximum);
    return kExposureMaximum;
}

void LineScan::setLineExposure(double exposure, bool throwOnError) {
    // checkRange refuses NaN, and a NaN period gives a limit nothing passes.
    const double limit = exposureLimit(
        line_.lineTriggerMode.partner([](int32_t mode) { return lineTriggerModeRow(mode) != nullptr; }),
        line_.linePeriode.partner(
            [](double period) { return area::checkRange(period, kPeriodMinimum, kPeriodMaximum) == area::kAccepted; }));
    if (!area::applySetter(throwOnError, area::checkRange(exposure, kExposureMinimum, limit),
                           line_.lineExposure, exposure,
                           [&] { writeDouble(applet_, natives, LineScanNative::ExsyncExposure, exposure); }))
        return;
    updateLineExposureMaximum();
}

void LineScan::updateLineExposureMaximum() const noexcept {
    double maximum = exposureLimit(line_.lineTriggerMode.inEffect, line_.linePeriode.inEffect);
    if (!(maximum > std::numeric_limits<double>::min())) maximum = std::numeric_limits<double>::min();
    area::setNodeMaximumDouble(applet_, FG_LINEEXPOSURE, maximum);
}

void LineScan::setShaftEncoderOn(int32_t on, bool throwOnError) {
    // Switching on writes the mode in effect, which is always one of 1-3:
    // the switch needs no check of the mode.
    area::applySetter(throwOnError, area::checkMember(kOnOffTable, on), encoder_.shaftEncoderOn, on, [&] {
        int32_t access = kAccessRead;
        uint32_t nativeMode = 0;
        if (on == kEncoderOn) {
            nativeMode = static_cast<uint32_t>(encoder_.shaftEncoderMode.inEffect);
            // The switch's own node decides; a missing node reads as read-only.
            const ParameterInfoNode* self = applet_.findParameterInfoNode(FG_SHAFTENCODERON);
            access = self ? self->access : kAccessRead;
        }
        writeUint32(applet_, natives, LineScanNative::EncoderABMode, nativeMode);
        for (int32_t id : kEncoderNodes) area::setNodeAccess(applet_, id, access);
    });
}

void LineScan::setShaftEncoderMode(int32_t mode, bool throwOnError) {
    area::applySetter(throwOnError, area::checkMember(kShaftEncoderModeTable, mode), encoder_.shaftEncoderMode,
                      mode, [&] {
                          if (encoder_.shaftEncoderOn.inEffect != 0)
                              writeUint32(applet_, natives, LineScanNative::EncoderABMode,
                                                static_cast<uint32_t>(mode));
                      });
}

} // namespace qoro::line_scan
