// Sorvik's get and set dispatch: one row per standard id it answers,
// sorted by id, 127 in all. The rows it shares with the other applets come
// from the framework (common::dispatchRow: identity, monitor, host-answered
// ids and the description query) and the area layer (area::dispatchRow);
// its own bind the gray format, the noise filter, the gray table's values
// and the dead-pixel interpolation. An id without a row answers -2070.
#pragma once

#include "qoro/area/dispatch_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include "sorvik/sorvik_applet.h"

namespace qoro::sorvik {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using Dpx = DeadPixelShading;
using Dsh = DeadPixelShadows;
using Gray = area::GrayProcessing;
using Gsh = area::GrayShadows;
using Shd = area::AreaScanShadows;

// clang-format off
inline constexpr DispatchRow<A> kRows[] = {
    area::dispatchRow<A>(FG_TRIGGER_FRAMESPERSECOND),
    area::dispatchRow<A>(FG_WIDTH),
    area::dispatchRow<A>(FG_HEIGHT),
    area::dispatchRow<A>(FG_XOFFSET),
    area::dispatchRow<A>(FG_YOFFSET),
    area::dispatchRow<A>(FG_TIMEOUT),
    common::dispatchRow<A>(FG_APC_STOP_TIMEOUT),
    storedIn<&A::storedValues, &Shd::format>(handlerRow<A, &A::gray, &Gray::setFormat, &Gray::getFormat>(FG_FORMAT)),
    area::dispatchRow<A>(FG_CAMSTATUS),
    area::dispatchRow<A>(FG_CAMSTATUS_EXTENDED),
    common::dispatchRow<A>(FG_NR_OF_DMAS),
    common::dispatchRow<A>(FG_NR_OF_CAMS),
    common::dispatchRow<A>(FG_NR_OF_PROCESSES),
    common::dispatchRow<A>(FG_DMA_PORT),
    common::dispatchRow<A>(FG_CAM_PORT),
    area::dispatchRow<A>(FG_PIXELDEPTH),
    area::dispatchRow<A>(FG_BITALIGNMENT),
    area::dispatchRow<A>(FG_USEDVAL),
    common::dispatchRow<A>(FG_TRANSFER_LEN),
    area::dispatchRow<A>(FG_TRIGGERIN_SRC),
    area::dispatchRow<A>(FG_TRIGGERIN_POLARITY),
    area::dispatchRow<A>(FG_SENDSOFTWARETRIGGER),
    area::dispatchRow<A>(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL),
    area::dispatchRow<A>(FG_CAMERA_LINK_CAMTYPE),
    area::dispatchRow<A>(FG_DIGIO_INPUT),
    common::dispatchRow<A>(FG_APPLET_ID),
    common::dispatchRow<A>(FG_APPLET_BUILD_TIME),
    common::dispatchRow<A>(FG_APPLET_VERSION),
    common::dispatchRow<A>(FG_APPLET_REVISION),
    common::dispatchRow<A>(FG_DMASTATUS),
    common::dispatchRow<A>(FG_HAP_FILE),
    common::dispatchRow<A>(kDescriptionQueryId),
    area::dispatchRow<A>(FG_IMG_SELECT_PERIOD),
    area::dispatchRow<A>(FG_IMG_SELECT),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_ENABLE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PASSIVE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_ACTIVE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_WIDTH),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_LINE_GAP),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    storedIn<&A::storedGrayValues, &Gsh::noiseFilter>(handlerRow<A, &A::gray, &Gray::setNoiseFilter, &Gray::getNoiseFilter>(FG_NOISEFILTER)),
    area::dispatchRow<A>(FG_LUT_TYPE),
    area::dispatchRow<A>(FG_LUT_SAVE_FILE),
    area::dispatchRow<A>(FG_SOFTWARETRIGGER_IS_BUSY),
    area::dispatchRow<A>(FG_FILLLEVEL),
    area::dispatchRow<A>(FG_OVERFLOW),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_HEIGHT),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_FRAME_GAP),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PATTERN),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_ROLL),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_SELECT_MODE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_LINERATE),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_VCC_INT),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_VCC_AUX),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_BOARD_POWER),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_DNA),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_FRAMERATE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_TRIGGER_MODE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    area::dispatchRow<A>(FG_LUT_CUSTOM_FILE),
    elementOrBlockRow<A, &A::gray, &Gray::setLutValueEntry, &Gray::setLutValueBlock, &Gray::getLutValueEntry, &Gray::getLutValueBlock>(FG_LUT_VALUE),
    area::dispatchRow<A>(FG_PROCESSING_GAIN),
    area::dispatchRow<A>(FG_PROCESSING_GAMMA),
    area::dispatchRow<A>(FG_PROCESSING_OFFSET),
    area::dispatchRow<A>(FG_PROCESSING_INVERT),
    area::dispatchRow<A>(FG_LUT_IMPLEMENTATION_TYPE),
    area::dispatchRow<A>(FG_LUT_IN_BITS),
    area::dispatchRow<A>(FG_LUT_OUT_BITS),
    area::dispatchRow<A>(FG_SHADING_GRAY_FILENAME),
    area::dispatchRow<A>(FG_SHADING_BLACK_FILENAME),
    storedIn<&A::storedDeadPixelValues, &Dsh::interpolationEnable>(handlerRow<A, &A::deadPixels, &Dpx::setShadingDeadPixelInterpolationEnable, &Dpx::getShadingDeadPixelInterpolationEnable>(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE)),
    storedIn<&A::storedDeadPixelValues, &Dsh::interpolationThreshold>(handlerRow<A, &A::deadPixels, &Dpx::setShadingDeadPixelInterpolationThreshold, &Dpx::getShadingDeadPixelInterpolationThreshold>(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD)),
    area::dispatchRow<A>(FG_SHADING_GAIN_CORRECTION_MODE),
    area::dispatchRow<A>(FG_SHADING_APPLY_SETTINGS),
    area::dispatchRow<A>(FG_SHADING_GAIN_NORMALIZATION_VALUE),
    area::dispatchRow<A>(FG_SHADING_ENABLE),
    area::dispatchRow<A>(FG_AREATRIGGERMODE),
    area::dispatchRow<A>(FG_TRIGGERSTATE),
    area::dispatchRow<A>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS),
    area::dispatchRow<A>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR),
    area::dispatchRow<A>(FG_TRIGGERIN_DEBOUNCE),
    area::dispatchRow<A>(FG_TRIGGERIN_DOWNSCALE),
    area::dispatchRow<A>(FG_TRIGGERIN_DOWNSCALE_PHASE),
    area::dispatchRow<A>(FG_TRIGGERIN_STATS_PULSECOUNT),
    area::dispatchRow<A>(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR),
    area::dispatchRow<A>(FG_TRIGGERIN_STATS_FREQUENCY),
    area::dispatchRow<A>(FG_TRIGGERIN_STATS_MINFREQUENCY),
    area::dispatchRow<A>(FG_TRIGGERIN_STATS_MAXFREQUENCY),
    area::dispatchRow<A>(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR),
    area::dispatchRow<A>(FG_TRIGGER_MULTIPLY_PULSES),
    area::dispatchRow<A>(FG_TRIGGERQUEUE_MODE),
    area::dispatchRow<A>(FG_TRIGGERQUEUE_FILLLEVEL),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN0_DELAY),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN0_WIDTH),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN1_DELAY),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN1_WIDTH),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN2_DELAY),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN2_WIDTH),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN3_DELAY),
    area::dispatchRow<A>(FG_TRIGGER_PULSEFORMGEN3_WIDTH),
    area::dispatchRow<A>(FG_TRIGGEROUT_SELECT0),
    area::dispatchRow<A>(FG_TRIGGEROUT_SELECT1),
    area::dispatchRow<A>(FG_TRIGGEROUT_SELECT2),
    area::dispatchRow<A>(FG_TRIGGEROUT_SELECT3),
    area::dispatchRow<A>(FG_TRIGGEROUT_STATS_SOURCE),
    area::dispatchRow<A>(FG_TRIGGEROUT_STATS_PULSECOUNT),
    area::dispatchRow<A>(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR),
    area::dispatchRow<A>(FG_TRIGGERIN_BYPASS_SRC),
    area::dispatchRow<A>(FG_TRIGGEROUT_SELECT4),
    area::dispatchRow<A>(FG_TRIGGEROUT_SELECT5),
    area::dispatchRow<A>(FG_TRIGGEROUT_SELECT6),
    area::dispatchRow<A>(FG_TRIGGEROUT_SELECT7),
    area::dispatchRow<A>(FG_MISSING_CAMERA_FRAME_RESPONSE),
    area::dispatchRow<A>(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR),
    area::dispatchRow<A>(FG_TRIGGERCC_SELECT0),
    area::dispatchRow<A>(FG_TRIGGERCC_SELECT1),
    area::dispatchRow<A>(FG_TRIGGERCC_SELECT2),
    area::dispatchRow<A>(FG_TRIGGERCC_SELECT3),
};
// clang-format on

} // namespace dispatch_rows

static_assert(std::size(dispatch_rows::kRows) == 127, "Sorvik answers 126 standard ids and the description query");
static_assert(isSortedById(dispatch_rows::kRows), "dispatch rows must be sorted by id, each id once");

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

// The table the framework walks for this applet (qoro/framework/tabled_applet.h).
constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }

} // namespace qoro::sorvik
