// Wendap's get and set dispatch: one row per standard id, in the
// registry's index order, then the description query. A row is one the
// framework shares with every applet (common::dispatchRow), one the area
// layer shares for the features Wendap composes (area::dispatchRow), a
// gray row (format, noise filter, the gray table's values) or one of
// Wendap's own handlers (the sensor correction switch and the region). An
// id without a row answers -2070.
//
// The line-scan parameters (line trigger and ExSync, shaft encoder, image
// trigger, flash, software trigger, mirroring and outputs) are the
// line-scan layer's rows (line_scan::dispatchRow), which every line-scan
// applet lists.
#pragma once

#include <iterator>
#include <type_traits>
#include <utility>

#include "qoro/area/dispatch_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "qoro/line_scan/dispatch_rows.h"
#include "wendap/records.h"
#include "wendap/wendap_applet.h"

namespace qoro::wendap {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using Img = area::ImageFormat;
using Gray = area::GrayProcessing;
using Shd = WendapAreaShadows;

using line_scan::dispatch_rows::getterRow;

constexpr auto kShared = &A::shadow;

// clang-format off
inline constexpr DispatchRow<A> kRows[] = {
    area::dispatchRow<A>(FG_TIMEOUT),
    common::dispatchRow<A>(FG_APPLET_VERSION),
    common::dispatchRow<A>(FG_APPLET_REVISION),
    common::dispatchRow<A>(FG_APPLET_ID),
    common::dispatchRow<A>(FG_APPLET_BUILD_TIME),
    common::dispatchRow<A>(FG_HAP_FILE),
    common::dispatchRow<A>(FG_DMASTATUS),
    area::dispatchRow<A>(FG_CAMSTATUS),
    area::dispatchRow<A>(FG_CAMSTATUS_EXTENDED),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_VCC_INT),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_VCC_AUX),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_BOARD_POWER),
    common::dispatchRow<A>(FG_SYSTEMMONITOR_FPGA_DNA),
    common::dispatchRow<A>(FG_TRANSFER_LEN),
    common::dispatchRow<A>(FG_NR_OF_PROCESSES),
    common::dispatchRow<A>(FG_NR_OF_DMAS),
    common::dispatchRow<A>(FG_NR_OF_CAMS),
    common::dispatchRow<A>(FG_DMA_PORT),
    common::dispatchRow<A>(FG_CAM_PORT),
    common::dispatchRow<A>(FG_APC_STOP_TIMEOUT),
    area::dispatchRow<A>(FG_CAMERA_LINK_CAMTYPE),
    area::dispatchRow<A>(FG_USEDVAL),
    dispatchRow<A>(FG_SC),
    area::dispatchRow<A>(FG_IMG_SELECT_PERIOD),
    area::dispatchRow<A>(FG_IMG_SELECT),
    getterRow<kShared, &Shd::width, kAppletItself, &A::setWidth, &A::image, &Img::getWidth>(FG_WIDTH),
    getterRow<kShared, &Shd::height, kAppletItself, &A::setHeight, &A::image, &Img::getHeight>(FG_HEIGHT),
    getterRow<kShared, &Shd::xOffset, kAppletItself, &A::setXOffset, &A::image, &Img::getXOffset>(FG_XOFFSET),
    getterRow<kShared, &Shd::yOffset, kAppletItself, &A::setYOffset, &A::image, &Img::getYOffset>(FG_YOFFSET),
    area::dispatchRow<A>(FG_FILLLEVEL),
    area::dispatchRow<A>(FG_OVERFLOW),
    line_scan::dispatchRow<A>(FG_REVERSE_X),
    storedIn<&A::storedValues, &Shd::format>(handlerRow<A, &A::gray, &Gray::setFormat, &Gray::getFormat>(FG_FORMAT)),
    area::dispatchRow<A>(FG_BITALIGNMENT),
    area::dispatchRow<A>(FG_PIXELDEPTH),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_ENABLE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_WIDTH),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_LINE_GAP),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_HEIGHT),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_FRAME_GAP),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PATTERN),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_ROLL),
    line_scan::dispatchRow<A>(FG_CAMERASIMULATOR_SELECT_MODE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_LINERATE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_FRAMERATE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_TRIGGER_MODE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_ACTIVE),
    area::dispatchRow<A>(FG_CAMERASIMULATOR_PASSIVE),
    storedIn<&A::storedValues, &Shd::noiseFilter>(handlerRow<A, &A::gray, &Gray::setNoiseFilter, &Gray::getNoiseFilter>(FG_NOISEFILTER)),
    area::dispatchRow<A>(FG_LUT_TYPE),
    area::dispatchRow<A>(FG_LUT_IMPLEMENTATION_TYPE),
    area::dispatchRow<A>(FG_LUT_IN_BITS),
    area::dispatchRow<A>(FG_LUT_OUT_BITS),
    elementOrBlockRow<A, &A::gray, &Gray::setLutValueEntry, &Gray::setLutValueBlock, &Gray::getLutValueEntry, &Gray::getLutValueBlock>(FG_LUT_VALUE),
    area::dispatchRow<A>(FG_LUT_CUSTOM_FILE),
    area::dispatchRow<A>(FG_LUT_SAVE_FILE),
    area::dispatchRow<A>(FG_PROCESSING_OFFSET),
    area::dispatchRow<A>(FG_PROCESSING_GAIN),
    area::dispatchRow<A>(FG_PROCESSING_GAMMA),
    area::dispatchRow<A>(FG_PROCESSING_INVERT),
    line_scan::dispatchRow<A>(FG_LINETRIGGERMODE),
    line_scan::dispatchRow<A>(FG_EXSYNCON),
    line_scan::dispatchRow<A>(FG_LINETRIGGERINSRC),
    line_scan::dispatchRow<A>(FG_LINETRIGGERINPOLARITY),
    line_scan::dispatchRow<A>(FG_LINETRIGGERDEBOUNCING),
    line_scan::dispatchRow<A>(FG_LINE_DOWNSCALE),
    line_scan::dispatchRow<A>(FG_LINE_DOWNSCALEINIT),
    line_scan::dispatchRow<A>(FG_SHAFTENCODERON),
    line_scan::dispatchRow<A>(FG_SHAFTENCODERMODE),
    line_scan::dispatchRow<A>(FG_SHAFTENCODERINSRC),
    line_scan::dispatchRow<A>(FG_SHAFTENCODERLEADING),
    line_scan::dispatchRow<A>(FG_SHAFTENCODER_COMPENSATION_ENABLE),
    line_scan::dispatchRow<A>(FG_SHAFTENCODER_COMPENSATION_COUNT),
    line_scan::dispatchRow<A>(FG_LINEPERIODE),
    line_scan::dispatchRow<A>(FG_LINEEXPOSURE),
    line_scan::dispatchRow<A>(FG_EXSYNCPOLARITY),
    line_scan::dispatchRow<A>(FG_LINETRIGGERDELAY),
    line_scan::dispatchRow<A>(FG_IMGTRIGGERMODE),
    line_scan::dispatchRow<A>(FG_IMGTRIGGERON),
    line_scan::dispatchRow<A>(FG_FLASHON),
    dispatchRow<A>(FG_IMGTRIGGER_ASYNC_HEIGHT),
    line_scan::dispatchRow<A>(FG_IMGTRIGGER_IS_BUSY),
    line_scan::dispatchRow<A>(FG_IMGTRIGGERINSRC),
    line_scan::dispatchRow<A>(FG_IMGTRIGGERINPOLARITY),
    line_scan::dispatchRow<A>(FG_IMGTRIGGERGATEDELAY),
    line_scan::dispatchRow<A>(FG_IMGTRIGGERDEBOUNCING),
    line_scan::dispatchRow<A>(FG_FLASH_POLARITY),
    line_scan::dispatchRow<A>(FG_STROBEPULSEDELAY),
    line_scan::dispatchRow<A>(FG_SENDSOFTWARETRIGGER),
    line_scan::dispatchRow<A>(FG_SETSOFTWARETRIGGER),
    line_scan::dispatchRow<A>(FG_DIGIO_OUTPUT),
    area::dispatchRow<A>(FG_DIGIO_INPUT),
    line_scan::dispatchRow<A>(FG_CCSEL0),
    line_scan::dispatchRow<A>(FG_CCSEL1),
    line_scan::dispatchRow<A>(FG_CCSEL2),
    line_scan::dispatchRow<A>(FG_CCSEL3),
    common::dispatchRow<A>(kDescriptionQueryId),
};
// clang-format on

static_assert(std::size(kRows) == 100, "99 standard parameters and the description query");

} // namespace dispatch_rows

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "dispatch ids must be distinct");

// The table the framework walks for this applet (qoro/framework/tabled_applet.h).
constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }

} // namespace qoro::wendap
