// Teslin's get and set dispatch: one row per standard id, in the
// registry's index order, then the description query. A row is one the
// framework shares with every applet (common::dispatchRow), one the area
// layer shares for the features Teslin composes (area::dispatchRow), a
// cached shadow value of Teslin's own groups, a design reader, or a
// shared getter whose setter is Teslin's own. An id without a row answers
// -2070.
//
// The line-scan parameters Teslin shares with the other line-scan applets
// (line trigger and ExSync, shaft encoder, image trigger, flash, software
// trigger, mirroring and outputs) are the line-scan layer's rows
// (line_scan::dispatchRow); Teslin's own (sensor readout, sampling rate,
// Bayer order, gains, async image trigger height) are its records'
// (dispatchRow, teslin/records.h); the region is Teslin's own handlers
// over the area layer's getters.
#pragma once

#include <iterator>

#include "qoro/area/dispatch_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "qoro/line_scan/dispatch_rows.h"
#include "teslin/records.h"
#include "teslin/teslin_applet.h"

namespace qoro::teslin {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using Img = area::ImageFormat;
using Own = LineScanColour;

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
    area::dispatchRow<A>(FG_IMG_SELECT_PERIOD),
    area::dispatchRow<A>(FG_IMG_SELECT),
    getterRow<kShared, &area::ImageShadows::width, &A::own, &Own::setWidth, &A::image, &Img::getWidth>(FG_WIDTH),
    getterRow<kShared, &area::ImageShadows::height, &A::own, &Own::setHeight, &A::image, &Img::getHeight>(FG_HEIGHT),
    getterRow<kShared, &area::ImageShadows::xOffset, &A::own, &Own::setXOffset, &A::image, &Img::getXOffset>(FG_XOFFSET),
    getterRow<kShared, &area::ImageShadows::yOffset, &A::own, &Own::setYOffset, &A::image, &Img::getYOffset>(FG_YOFFSET),
    area::dispatchRow<A>(FG_FILLLEVEL),
    area::dispatchRow<A>(FG_OVERFLOW),
    dispatchRow<A>(FG_SENSORREADOUT),
    dispatchRow<A>(FG_SENSORWIDTH),
    line_scan::dispatchRow<A>(FG_REVERSE_X),
    area::dispatchRow<A>(FG_FORMAT),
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
    dispatchRow<A>(FG_CAMERASIMULATOR_ACTIVE),
    dispatchRow<A>(FG_CAMERASIMULATOR_PASSIVE),
    dispatchRow<A>(FG_BAYERINIT),
    dispatchRow<A>(FG_SAMPLING_RATE),
    area::dispatchRow<A>(FG_LUT_TYPE),
    area::dispatchRow<A>(FG_LUT_IMPLEMENTATION_TYPE),
    area::dispatchRow<A>(FG_LUT_IN_BITS),
    area::dispatchRow<A>(FG_LUT_OUT_BITS),
    area::dispatchRow<A>(FG_LUT_VALUE_RED),
    area::dispatchRow<A>(FG_LUT_VALUE_GREEN),
    area::dispatchRow<A>(FG_LUT_VALUE_BLUE),
    area::dispatchRow<A>(FG_LUT_CUSTOM_FILE),
    area::dispatchRow<A>(FG_LUT_SAVE_FILE),
    area::dispatchRow<A>(FG_PROCESSING_OFFSET),
    area::dispatchRow<A>(FG_PROCESSING_GAIN),
    area::dispatchRow<A>(FG_PROCESSING_GAMMA),
    area::dispatchRow<A>(FG_PROCESSING_INVERT),
    dispatchRow<A>(FG_SCALINGFACTOR_RED),
    dispatchRow<A>(FG_SCALINGFACTOR_BLUE),
    dispatchRow<A>(FG_SCALINGFACTOR_GREEN),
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

} // namespace dispatch_rows

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "dispatch ids must be distinct");

// The table the framework walks for this applet (qoro/framework/tabled_applet.h).
constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }

} // namespace qoro::teslin
