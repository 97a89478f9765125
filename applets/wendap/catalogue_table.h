// Wendap's description tree, node by node in creation order. It is Teslin's
// fixed tree with exactly these differences:
//   1. "Camera Link" gains "Enable Sensor Correction" (FG_SC) after "Use DVAL";
//   2. "ROI" height runs from 2 to 65534;
//   3. no "Sensor Readout Correction" category;
//   4. the asynchronous image trigger height starts at 2;
//   5. "Noise Filter" (FG_NOISEFILTER) where Teslin has "White Balance" and
//      "Color Interpolation";
//   6. one "LUT Values" array (FG_LUT_VALUE) for the three colour arrays;
//   7. FG_FORMAT's one entry is "Gray 8bit";
//   8. the simulator's active and passive parts start at 2.
// Every other node is Teslin's named row itself, with Teslin's start values
// even where Wendap's defaults change them later.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "teslin/catalogue_table.h"
#include "wendap/enum_tables.h"
#include "wendap/registry_table.h"

namespace qoro::wendap {

// A row's parameter by name, its id from Wendap's registry table.
constexpr ParameterRef parameter(const char* name) { return parameterIn(kStandardParameters, name); }

namespace catalogue_rows {

using namespace teslin::catalogue_rows;

// A shared uint32 row with another minimum (and maximum).
constexpr CatalogueRow withLimits(CatalogueRow row, uint64_t minimum, uint64_t maximum) {
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

// A shared enumeration row with other entries.
constexpr CatalogueRow withEntries(CatalogueRow row, EnumTable entries) {
    row.entries = entries;
    return row;
}

// clang-format off
inline constexpr CatalogueRow kSc =
    enumRow("Camera Link", "Enable Sensor Correction",
        parameter("FG_SC"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kGrayHeight = withLimits(kHeight, 2u, 65534u);
inline constexpr CatalogueRow kGrayImgtriggerAsyncHeight = withLimits(kImgtriggerAsyncHeight, 2u, 16777216u);
inline constexpr CatalogueRow kNoisefilter =
    enumRow("Noise Filter", "Noise Filter",
        parameter("FG_NOISEFILTER"), kAccessReadWriteFlag2, kAttribute1, "", kOnOffTable);
inline constexpr CatalogueRow kLutValue =
    intArrayRow("Lookup Table", "LUT Values",
        parameter("FG_LUT_VALUE"), kAccessReadWriteFlag2, kAttribute1, "", 256);
inline constexpr CatalogueRow kGrayFormat = withEntries(kFormat, kOutputFormatTable);
inline constexpr CatalogueRow kGrayCamerasimulatorActive = withLimits(kCamerasimulatorActive, 2u, 2000u);
inline constexpr CatalogueRow kGrayCamerasimulatorPassive = withLimits(kCamerasimulatorPassive, 2u, 2000u);
// clang-format on

} // namespace catalogue_rows

inline constexpr CatalogueRow kCatalogue[] = {
    categoryRow(nullptr, "Camera Link"),
    catalogue_rows::kCameraLinkCamtype,
    catalogue_rows::kUsedval,
    catalogue_rows::kSc,

    categoryRow(nullptr, "ROI"),
    catalogue_rows::kWidth,
    catalogue_rows::kGrayHeight,
    catalogue_rows::kXoffset,
    catalogue_rows::kYoffset,

    categoryRow(nullptr, "Mirroring"),
    catalogue_rows::kReverseX,

    categoryRow(nullptr, "CC Signal Mapping"),
    catalogue_rows::kCcsel0,
    catalogue_rows::kCcsel1,
    catalogue_rows::kCcsel2,
    catalogue_rows::kCcsel3,

    categoryRow(nullptr, "Line Trigger / ExSync"),
    categoryRow("Line Trigger / ExSync", "Line Trigger Input"),
    categoryRow("Line Trigger / ExSync > Line Trigger Input", "Downscale"),
    catalogue_rows::kLineDownscale,
    catalogue_rows::kLineDownscaleinit,
    catalogue_rows::kLinetriggerinsrc,
    catalogue_rows::kLinetriggerinpolarity,
    catalogue_rows::kLinetriggerdebouncing,
    categoryRow("Line Trigger / ExSync", "Shaft Encoder A/B Filter"),
    catalogue_rows::kShaftencoderon,
    catalogue_rows::kShaftencodermode,
    catalogue_rows::kShaftencoderinsrc,
    catalogue_rows::kShaftencoderleading,
    catalogue_rows::kShaftencoderCompensationEnable,
    catalogue_rows::kShaftencoderCompensationCount,
    categoryRow("Line Trigger / ExSync", "ExSync Output"),
    catalogue_rows::kLineperiode,
    catalogue_rows::kLineexposure,
    catalogue_rows::kExsyncpolarity,
    catalogue_rows::kLinetriggerdelay,
    catalogue_rows::kLinetriggermode,
    catalogue_rows::kExsyncon,

    categoryRow(nullptr, "Image Trigger / Flash"),
    categoryRow("Image Trigger / Flash", "Image Trigger Input"),
    categoryRow("Image Trigger / Flash > Image Trigger Input", "Flash"),
    catalogue_rows::kFlashPolarity,
    categoryRow("Image Trigger / Flash > Image Trigger Input", "Software Trigger"),
    catalogue_rows::kSendsoftwaretrigger,
    catalogue_rows::kSetsoftwaretrigger,
    catalogue_rows::kImgtriggerinsrc,
    catalogue_rows::kImgtriggerinpolarity,
    catalogue_rows::kImgtriggergatedelay,
    catalogue_rows::kImgtriggerdebouncing,
    catalogue_rows::kStrobepulsedelay,
    catalogue_rows::kImgtriggermode,
    catalogue_rows::kImgtriggeron,
    catalogue_rows::kFlashon,
    catalogue_rows::kGrayImgtriggerAsyncHeight,
    catalogue_rows::kImgtriggerIsBusy,

    categoryRow(nullptr, "Digital I/O"),
    catalogue_rows::kDigioOutput,
    catalogue_rows::kDigioInput,

    categoryRow(nullptr, "Overflow"),
    catalogue_rows::kFilllevel,
    catalogue_rows::kOverflow,

    categoryRow(nullptr, "Image Selector"),
    catalogue_rows::kImgSelectPeriod,
    catalogue_rows::kImgSelect,

    categoryRow(nullptr, "Noise Filter"),
    catalogue_rows::kNoisefilter,

    categoryRow(nullptr, "Lookup Table"),
    categoryRow("Lookup Table", "Applet Properties"),
    catalogue_rows::kLutImplementationType,
    catalogue_rows::kLutInBits,
    catalogue_rows::kLutOutBits,
    catalogue_rows::kLutType,
    catalogue_rows::kLutValue,
    catalogue_rows::kLutCustomFile,
    catalogue_rows::kLutSaveFile,

    categoryRow(nullptr, "Processing"),
    catalogue_rows::kProcessingOffset,
    catalogue_rows::kProcessingGain,
    catalogue_rows::kProcessingGamma,
    catalogue_rows::kProcessingInvert,

    categoryRow(nullptr, "Output Format"),
    catalogue_rows::kGrayFormat,
    catalogue_rows::kBitalignment,
    catalogue_rows::kPixeldepth,

    categoryRow(nullptr, "Camera Simulator"),
    catalogue_rows::kCamerasimulatorEnable,
    catalogue_rows::kCamerasimulatorWidth,
    catalogue_rows::kCamerasimulatorLineGap,
    catalogue_rows::kCamerasimulatorHeight,
    catalogue_rows::kCamerasimulatorFrameGap,
    catalogue_rows::kCamerasimulatorPattern,
    catalogue_rows::kCamerasimulatorPatternOffset,
    catalogue_rows::kCamerasimulatorRoll,
    catalogue_rows::kCamerasimulatorSelectMode,
    catalogue_rows::kCamerasimulatorPixelFrequency,
    catalogue_rows::kCamerasimulatorLinerate,
    catalogue_rows::kCamerasimulatorFramerate,
    catalogue_rows::kCamerasimulatorTriggerMode,
    catalogue_rows::kGrayCamerasimulatorActive,
    catalogue_rows::kGrayCamerasimulatorPassive,

    categoryRow(nullptr, "Miscellaneous"),
    catalogue_rows::kTimeout,
    catalogue_rows::kAppletVersion,
    catalogue_rows::kAppletRevision,
    catalogue_rows::kAppletId,
    catalogue_rows::kAppletBuildTime,
    catalogue_rows::kHapFile,
    catalogue_rows::kDmastatus,
    catalogue_rows::kCamstatus,
    catalogue_rows::kCamstatusExtended,
    catalogue_rows::kSystemmonitorFpgaTemperature,
    catalogue_rows::kSystemmonitorFpgaVccInt,
    catalogue_rows::kSystemmonitorFpgaVccAux,
    catalogue_rows::kSystemmonitorBoardPower,
    catalogue_rows::kSystemmonitorFpgaDna,
};

} // namespace qoro::wendap
