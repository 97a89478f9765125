// Wendap's description tree, node by node in creation order: its
// categories, the framework's, the area layer's and the line-scan layer's
// shared nodes and its own. A row's parent is the path of display texts
// from its root category, joined by " > "; a root has none. Its own nodes
// are its records' (wendap/records.h): "Enable Sensor Correction" and the
// asynchronous image trigger height (from 2 lines). The gray format is the framework's, the ROI height
// (2 to 65534 lines), "Noise Filter" and the one gray "LUT Values" the area
// layer's, which the area-scan gray applet lists too.
#pragma once

#include "qoro/area/catalogue_rows.h"
#include "qoro/common/records.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "wendap/records.h"
#include "wendap/enum_tables.h"
#include "wendap/registry_table.h"

namespace qoro::wendap {

// A row's parameter by name, its id from Wendap's registry table.
constexpr ParameterRef parameter(const char* name) { return parameterIn(kStandardParameters, name); }

// clang-format off
inline constexpr CatalogueRow kCatalogue[] = {
    categoryRow(nullptr, "Camera Link"),
    area::catalogueRow(FG_CAMERA_LINK_CAMTYPE),
    area::catalogueRow(FG_USEDVAL),
    catalogueRow(FG_SC),

    categoryRow(nullptr, "ROI"),
    area::catalogueRow(FG_WIDTH),
    area::catalogueRow(FG_HEIGHT),
    area::catalogueRow(FG_XOFFSET),
    area::catalogueRow(FG_YOFFSET),

    categoryRow(nullptr, "Mirroring"),
    line_scan::catalogueRow(FG_REVERSE_X),

    categoryRow(nullptr, "CC Signal Mapping"),
    line_scan::catalogueRow(FG_CCSEL0),
    line_scan::catalogueRow(FG_CCSEL1),
    line_scan::catalogueRow(FG_CCSEL2),
    line_scan::catalogueRow(FG_CCSEL3),

    categoryRow(nullptr, "Line Trigger / ExSync"),
    categoryRow("Line Trigger / ExSync", "Line Trigger Input"),
    categoryRow("Line Trigger / ExSync > Line Trigger Input", "Downscale"),
    line_scan::catalogueRow(FG_LINE_DOWNSCALE),
    line_scan::catalogueRow(FG_LINE_DOWNSCALEINIT),
    line_scan::catalogueRow(FG_LINETRIGGERINSRC),
    line_scan::catalogueRow(FG_LINETRIGGERINPOLARITY),
    line_scan::catalogueRow(FG_LINETRIGGERDEBOUNCING),
    categoryRow("Line Trigger / ExSync", "Shaft Encoder A/B Filter"),
    line_scan::catalogueRow(FG_SHAFTENCODERON),
    line_scan::catalogueRow(FG_SHAFTENCODERMODE),
    line_scan::catalogueRow(FG_SHAFTENCODERINSRC),
    line_scan::catalogueRow(FG_SHAFTENCODERLEADING),
    line_scan::catalogueRow(FG_SHAFTENCODER_COMPENSATION_ENABLE),
    line_scan::catalogueRow(FG_SHAFTENCODER_COMPENSATION_COUNT),
    categoryRow("Line Trigger / ExSync", "ExSync Output"),
    line_scan::catalogueRow(FG_LINEPERIODE),
    line_scan::catalogueRow(FG_LINEEXPOSURE),
    line_scan::catalogueRow(FG_EXSYNCPOLARITY),
    line_scan::catalogueRow(FG_LINETRIGGERDELAY),
    line_scan::catalogueRow(FG_LINETRIGGERMODE),
    line_scan::catalogueRow(FG_EXSYNCON),

    categoryRow(nullptr, "Image Trigger / Flash"),
    categoryRow("Image Trigger / Flash", "Image Trigger Input"),
    categoryRow("Image Trigger / Flash > Image Trigger Input", "Flash"),
    line_scan::catalogueRow(FG_FLASH_POLARITY),
    categoryRow("Image Trigger / Flash > Image Trigger Input", "Software Trigger"),
    line_scan::catalogueRow(FG_SENDSOFTWARETRIGGER),
    line_scan::catalogueRow(FG_SETSOFTWARETRIGGER),
    line_scan::catalogueRow(FG_IMGTRIGGERINSRC),
    line_scan::catalogueRow(FG_IMGTRIGGERINPOLARITY),
    line_scan::catalogueRow(FG_IMGTRIGGERGATEDELAY),
    line_scan::catalogueRow(FG_IMGTRIGGERDEBOUNCING),
    line_scan::catalogueRow(FG_STROBEPULSEDELAY),
    line_scan::catalogueRow(FG_IMGTRIGGERMODE),
    line_scan::catalogueRow(FG_IMGTRIGGERON),
    line_scan::catalogueRow(FG_FLASHON),
    catalogueRow(FG_IMGTRIGGER_ASYNC_HEIGHT),
    line_scan::catalogueRow(FG_IMGTRIGGER_IS_BUSY),

    categoryRow(nullptr, "Digital I/O"),
    line_scan::catalogueRow(FG_DIGIO_OUTPUT),
    line_scan::catalogueRow(FG_DIGIO_INPUT),

    categoryRow(nullptr, "Overflow"),
    common::catalogueRow(FG_FILLLEVEL),
    common::catalogueRow(FG_OVERFLOW),

    categoryRow(nullptr, "Image Selector"),
    area::catalogueRow(FG_IMG_SELECT_PERIOD),
    area::catalogueRow(FG_IMG_SELECT),

    categoryRow(nullptr, "Noise Filter"),
    area::catalogueRow(FG_NOISEFILTER),

    categoryRow(nullptr, "Lookup Table"),
    categoryRow("Lookup Table", "Applet Properties"),
    area::catalogueRow(FG_LUT_IMPLEMENTATION_TYPE),
    area::catalogueRow(FG_LUT_IN_BITS),
    area::catalogueRow(FG_LUT_OUT_BITS),
    area::catalogueRow(FG_LUT_TYPE),
    area::catalogueRow(FG_LUT_VALUE),
    area::catalogueRow(FG_LUT_CUSTOM_FILE),
    area::catalogueRow(FG_LUT_SAVE_FILE),

    categoryRow(nullptr, "Processing"),
    area::catalogueRow(FG_PROCESSING_OFFSET),
    area::catalogueRow(FG_PROCESSING_GAIN),
    area::catalogueRow(FG_PROCESSING_GAMMA),
    area::catalogueRow(FG_PROCESSING_INVERT),

    categoryRow(nullptr, "Output Format"),
    common::catalogueRow(FG_FORMAT),
    area::catalogueRow(FG_BITALIGNMENT),
    area::catalogueRow(FG_PIXELDEPTH),

    categoryRow(nullptr, "Camera Simulator"),
    area::catalogueRow(FG_CAMERASIMULATOR_ENABLE),
    area::catalogueRow(FG_CAMERASIMULATOR_WIDTH),
    area::catalogueRow(FG_CAMERASIMULATOR_LINE_GAP),
    area::catalogueRow(FG_CAMERASIMULATOR_HEIGHT),
    area::catalogueRow(FG_CAMERASIMULATOR_FRAME_GAP),
    area::catalogueRow(FG_CAMERASIMULATOR_PATTERN),
    area::catalogueRow(FG_CAMERASIMULATOR_PATTERN_OFFSET),
    area::catalogueRow(FG_CAMERASIMULATOR_ROLL),
    line_scan::catalogueRow(FG_CAMERASIMULATOR_SELECT_MODE),
    area::catalogueRow(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
    area::catalogueRow(FG_CAMERASIMULATOR_LINERATE),
    area::catalogueRow(FG_CAMERASIMULATOR_FRAMERATE),
    area::catalogueRow(FG_CAMERASIMULATOR_TRIGGER_MODE),
    area::catalogueRow(FG_CAMERASIMULATOR_ACTIVE),
    area::catalogueRow(FG_CAMERASIMULATOR_PASSIVE),

    categoryRow(nullptr, "Miscellaneous"),
    common::catalogueRow(FG_TIMEOUT),
    common::catalogueRow(FG_APPLET_VERSION),
    common::catalogueRow(FG_APPLET_REVISION),
    common::catalogueRow(FG_APPLET_ID),
    common::catalogueRow(FG_APPLET_BUILD_TIME),
    common::catalogueRow(FG_HAP_FILE),
    common::catalogueRow(FG_DMASTATUS),
    common::catalogueRow(FG_CAMSTATUS),
    common::catalogueRow(FG_CAMSTATUS_EXTENDED),
    common::catalogueRow(FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
    common::catalogueRow(FG_SYSTEMMONITOR_FPGA_VCC_INT),
    common::catalogueRow(FG_SYSTEMMONITOR_FPGA_VCC_AUX),
    common::catalogueRow(FG_SYSTEMMONITOR_BOARD_POWER),
    common::catalogueRow(FG_SYSTEMMONITOR_FPGA_DNA),
};
// clang-format on

} // namespace qoro::wendap
