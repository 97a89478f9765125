// The description-tree rows the line-scan applets share, each defined
// once: a parameter's node with its parent path, display text, access,
// attribute, unit, limits and entries. An applet's catalogue lists the
// shared rows it has, in its creation order, between its categories and
// next to the area layer's rows and its own:
//
//   categoryRow(nullptr, "Mirroring"),
//   line_scan::catalogueRow(FG_REVERSE_X),
//
// The nodes of the area layer that the line-scan applets take as they are
// stand there; these are the line-scan parameters' nodes, and those whose
// line-scan node differs from the area layer's (FG_SENDSOFTWARETRIGGER and
// FG_DIGIO_INPUT, under other categories here; the digital input's is the
// area layer's node under another parent). A row's parent is the path
// of display texts from its root category, joined by " > "; the unit
// "\xB5s" is the micro sign of code page 1252 followed by 's'. A row's
// parameter is a shared registry row (registry_rows.h); an id without a
// shared node stops the compilation.
#pragma once

#include "qoro/area/catalogue_rows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/enum_tables.h"
#include "qoro/line_scan/registry_rows.h"

namespace qoro::line_scan {

namespace catalogue_rows {

// A row's parameter by name, its id from the shared registry rows.
constexpr ParameterRef parameter(const char* name) { return parameterIn(registry_rows::kShared, name); }

// clang-format off
inline constexpr CatalogueRow kShared[] = {
    enumRow("Mirroring", "ReverseX",
        parameter("FG_REVERSE_X"), kAccessReadWriteFlag2, kAttribute1, "", kFalseTrueTable),
    enumRow("CC Signal Mapping", "CC 1",
        parameter("FG_CCSEL0"), kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable),
    enumRow("CC Signal Mapping", "CC 2",
        parameter("FG_CCSEL1"), kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable),
    enumRow("CC Signal Mapping", "CC 3",
        parameter("FG_CCSEL2"), kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable),
    enumRow("CC Signal Mapping", "CC 4",
        parameter("FG_CCSEL3"), kAccessReadWriteFlag2, kAttribute1, "", kCcSignalTable),
    uint32Row("Line Trigger / ExSync > Line Trigger Input > Downscale", "Downscale",
        parameter("FG_LINE_DOWNSCALE"), kAccessReadWrite, kAttribute1, "pulses", 1u, 255u, 1u),
    uint32Row("Line Trigger / ExSync > Line Trigger Input > Downscale", "Phase",
        parameter("FG_LINE_DOWNSCALEINIT"), kAccessReadWrite, kAttribute1, "pulses", 1u, 255u, 1u),
    enumRow("Line Trigger / ExSync > Line Trigger Input", "Source A",
        parameter("FG_LINETRIGGERINSRC"), kAccessReadWriteFlag2, kAttribute1, "", kTriggerInputSourceTable),
    enumRow("Line Trigger / ExSync > Line Trigger Input", "Input Polarity",
        parameter("FG_LINETRIGGERINPOLARITY"), kAccessReadWriteFlag2, kAttribute1, "", kInputPolarityTable),
    doubleRow("Line Trigger / ExSync > Line Trigger Input", "Debouncing Time",
        parameter("FG_LINETRIGGERDEBOUNCING"), kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.008, 30.0, 0.008),
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Enable",
        parameter("FG_SHAFTENCODERON"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable),
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Shaft Encoder Mode",
        parameter("FG_SHAFTENCODERMODE"), kAccessReadWriteFlag2, kAttribute1, "", kShaftEncoderModeTable),
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Source B",
        parameter("FG_SHAFTENCODERINSRC"), kAccessReadWriteFlag2, kAttribute1, "", kTriggerInputSourceTable),
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Leading Signal",
        parameter("FG_SHAFTENCODERLEADING"), kAccessReadWriteFlag2, kAttribute1, "", kShaftEncoderLeadingTable),
    enumRow("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Compensation Enable",
        parameter("FG_SHAFTENCODER_COMPENSATION_ENABLE"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable),
    uint32Row("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Compensation Count",
        parameter("FG_SHAFTENCODER_COMPENSATION_COUNT"), kAccessReadWriteFlag2, kAttribute1, "pulses", 0u, 1048575u, 1u),
    doubleRow("Line Trigger / ExSync > ExSync Output", "Period",
        parameter("FG_LINEPERIODE"), kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.512, 2097.144, 0.008),
    doubleRow("Line Trigger / ExSync > ExSync Output", "Exposure Time",
        parameter("FG_LINEEXPOSURE"), kAccessReadWriteFlag2, kAttribute2, "\xB5s", 0.512, 1048.0, 0.008),
    enumRow("Line Trigger / ExSync > ExSync Output", "Polarity",
        parameter("FG_EXSYNCPOLARITY"), kAccessReadWriteFlag2, kAttribute1, "", kLowHighTable),
    doubleRow("Line Trigger / ExSync > ExSync Output", "Delay->ExSync",
        parameter("FG_LINETRIGGERDELAY"), kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.0, 1048.568, 0.008),
    enumRow("Line Trigger / ExSync", "Line Trigger Mode",
        parameter("FG_LINETRIGGERMODE"), kAccessReadWrite, kAttribute1, "", kLineTriggerModeTable),
    enumRow("Line Trigger / ExSync", "ExSync Enable",
        parameter("FG_EXSYNCON"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable),
    enumRow("Image Trigger / Flash > Image Trigger Input > Flash", "Flash Polarity",
        parameter("FG_FLASH_POLARITY"), kAccessReadWriteFlag2, kAttribute1, "", kLowHighTable),
    enumRow("Image Trigger / Flash > Image Trigger Input > Software Trigger", "Software Trigger Pulse",
        parameter("FG_SENDSOFTWARETRIGGER"), kAccessReadWriteFlag2, kAttribute1, "", kApplyTable),
    enumRow("Image Trigger / Flash > Image Trigger Input > Software Trigger", "Software Trigger State",
        parameter("FG_SETSOFTWARETRIGGER"), kAccessReadWriteFlag2, kAttribute1, "", kLowHighTable),
    enumRow("Image Trigger / Flash > Image Trigger Input", "Source",
        parameter("FG_IMGTRIGGERINSRC"), kAccessReadWriteFlag2, kAttribute1, "", kImageTriggerSourceTable),
    enumRow("Image Trigger / Flash > Image Trigger Input", "Polarity",
        parameter("FG_IMGTRIGGERINPOLARITY"), kAccessReadWriteFlag2, kAttribute1, "", kInputPolarityTable),
    uint32Row("Image Trigger / Flash > Image Trigger Input", "Gate Delay",
        parameter("FG_IMGTRIGGERGATEDELAY"), kAccessReadWrite, kAttribute1, "lines", 0u, 65535u, 1u),
    doubleRow("Image Trigger / Flash > Image Trigger Input", "Debouncing Time",
        parameter("FG_IMGTRIGGERDEBOUNCING"), kAccessReadWriteFlag2, kAttribute1, "\xB5s", 0.008, 30.0, 0.008),
    uint32Row("Image Trigger / Flash > Image Trigger Input", "Flash Delay->Image Trigger",
        parameter("FG_STROBEPULSEDELAY"), kAccessReadWrite, kAttribute1, "lines", 0u, 65535u, 1u),
    enumRow("Image Trigger / Flash", "Mode",
        parameter("FG_IMGTRIGGERMODE"), kAccessReadWrite, kAttribute1, "", kImageTriggerModeTable),
    enumRow("Image Trigger / Flash", "Image Trigger Enable",
        parameter("FG_IMGTRIGGERON"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable),
    enumRow("Image Trigger / Flash", "Flash Enable",
        parameter("FG_FLASHON"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable),
    enumRow("Image Trigger / Flash", "Image Trigger is Busy",
        parameter("FG_IMGTRIGGER_IS_BUSY"), kAccessRead, kAttribute1, "", kBusyFlagTable),
    uint32Row("Digital I/O", "Digital Output",
        parameter("FG_DIGIO_OUTPUT"), kAccessReadWriteFlag2, kAttribute1, "", 0u, 3u, 1u),
    // The area layer's node of the same getter, in a category of its own here.
    withParent(area::catalogueRow(FG_DIGIO_INPUT), "Digital I/O"),
};
// clang-format on

} // namespace catalogue_rows

// The shared node of an id, found at compile time.
constexpr CatalogueRow catalogueRow(int32_t id) { return rowWithId(catalogue_rows::kShared, id); }

} // namespace qoro::line_scan
