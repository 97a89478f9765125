// The start-up defaults the line-scan applets share, each defined once:
// the value a parameter's setter receives (throwOnError clear) after the
// post-initialisation. Every value is the constructor's shadow value of
// the layer's groups (shadows.h), so the defaults carry the object's
// starting state to the board. An applet's list names the shared defaults
// it has, in its setting order, next to the area layer's and its own:
// line_scan::defaultValue(FG_LINETRIGGERMODE). The defaults of the area
// layer that the line-scan applets take as they are stand there; the
// simulator's speed mode is the line rate here. An id without a shared
// default stops the compilation.
#pragma once

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/enum_tables.h"

namespace qoro::line_scan {

namespace default_rows {

// clang-format off
inline constexpr DefaultRow kShared[] = {
    defaultInt(FG_REVERSE_X, enumValue(kFalseTrueTable, "FG_FALSE")),
    defaultInt(FG_CAMERASIMULATOR_SELECT_MODE, enumValue(area::kSimulatorSpeedModeTable, "FG_LINERATE")),
    defaultInt(FG_LINETRIGGERMODE, enumValue(kLineTriggerModeTable, "GRABBER_CONTROLLED")),
    defaultInt(FG_EXSYNCON, enumValue(kOnOffTable, "FG_ON")),
    defaultInt(FG_LINETRIGGERINSRC, enumValue(kTriggerInputSourceTable, "TRGINSRC_1")),
    defaultInt(FG_LINETRIGGERINPOLARITY, enumValue(kInputPolarityTable, "HIGH_ON_ZERO_HIGH")),
    defaultDouble(FG_LINETRIGGERDEBOUNCING, 0.112),
    defaultInt(FG_LINE_DOWNSCALE, 1),
    defaultInt(FG_LINE_DOWNSCALEINIT, 1),
    defaultInt(FG_SHAFTENCODERON, enumValue(kOnOffTable, "FG_OFF")),
    defaultInt(FG_SHAFTENCODERMODE, enumValue(kShaftEncoderModeTable, "FILTER_X1")),
    defaultInt(FG_SHAFTENCODERINSRC, enumValue(kTriggerInputSourceTable, "TRGINSRC_2")),
    defaultInt(FG_SHAFTENCODERLEADING, enumValue(kShaftEncoderLeadingTable, "SOURCE_A")),
    defaultInt(FG_SHAFTENCODER_COMPENSATION_ENABLE, enumValue(kOnOffTable, "FG_ON")),
    defaultInt(FG_SHAFTENCODER_COMPENSATION_COUNT, 0),
    defaultDouble(FG_LINEPERIODE, 200.0),
    defaultDouble(FG_LINEEXPOSURE, 19.0),
    defaultInt(FG_EXSYNCPOLARITY, enumValue(kLowHighTable, "FG_HIGH")),
    defaultDouble(FG_LINETRIGGERDELAY, 0.0),
    defaultInt(FG_IMGTRIGGERMODE, enumValue(kImageTriggerModeTable, "FREE_RUN")),
    defaultInt(FG_IMGTRIGGERON, enumValue(kOnOffTable, "FG_ON")),
    defaultInt(FG_FLASHON, enumValue(kOnOffTable, "FG_ON")),
    defaultInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 1024),
    defaultInt(FG_IMGTRIGGERINSRC, enumValue(kImageTriggerSourceTable, "TRGINSRC_0")),
    defaultInt(FG_IMGTRIGGERINPOLARITY, enumValue(kInputPolarityTable, "HIGH_ON_ZERO_HIGH")),
    defaultInt(FG_IMGTRIGGERGATEDELAY, 0),
    defaultDouble(FG_IMGTRIGGERDEBOUNCING, 0.112),
    defaultInt(FG_FLASH_POLARITY, enumValue(kLowHighTable, "FG_HIGH")),
    defaultInt(FG_STROBEPULSEDELAY, 0),
    defaultInt(FG_SETSOFTWARETRIGGER, enumValue(kLowHighTable, "FG_LOW")),
    defaultInt(FG_DIGIO_OUTPUT, 3),
    defaultInt(FG_CCSEL0, enumValue(kCcSignalTable, "CC_EXSYNC")),
    defaultInt(FG_CCSEL1, enumValue(kCcSignalTable, "CC_VCC")),
    defaultInt(FG_CCSEL2, enumValue(kCcSignalTable, "CC_VCC")),
    defaultInt(FG_CCSEL3, enumValue(kCcSignalTable, "CC_VCC")),
};
// clang-format on

} // namespace default_rows

// The shared default of an id, found at compile time.
constexpr DefaultRow defaultValue(int32_t id) { return rowWithId(default_rows::kShared, id); }

} // namespace qoro::line_scan
