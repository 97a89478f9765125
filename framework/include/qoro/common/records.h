// The records of the standard parameters every applet shares, each defined
// once: the timeout, the applet's identity, the DMA and camera status, the
// system monitor, the buffer fill level and overflow, the output format and
// the seven parameters the host runtime answers (with the empty text).
//
// kRecords holds those the common applet part answers itself (identity,
// monitor, host-answered ids). The timeout, the camera status, the fill
// level, the overflow and the output format are shared data whose handler
// each family binds (withHandler): their records stand here without one.
// The texts stand exactly as published, spelling slips included
// ("independend", "FGPA").
#pragma once

#include <cstdint>

#include "qoro/common/enum_tables.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::common {

using Common = FgWevWrapperCommon;

// The FPGA DNA is a 57-bit number.
inline constexpr uint64_t kDnaMaximum = (uint64_t{1} << 57) - 1;

// The timeout's start and range, in seconds: the node shows the range and
// each family's setter enforces it.
inline constexpr int32_t kTimeoutStart = 1000000;
inline constexpr int32_t kTimeoutMinimum = 2;
inline constexpr int32_t kTimeoutMaximum = 2147483646;

// clang-format off

// ----- shared data, bound by each family ---------------------------------

inline constexpr auto kTimeout = record({
    QORO_PARAMETER(FG_TIMEOUT),
    .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value.",
    .node = {.parent = "Miscellaneous", .text = "Timeout", .type = NodeType::Uint32,
             .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "seconds",
             .minimum = kTimeoutMinimum, .maximum = kTimeoutMaximum, .increment = 1u},
    .key = KeyLoad::StoredThenSet,
    .start = {.value = kTimeoutStart, .written = true},
});

inline constexpr auto kCamStatus = record({
    QORO_PARAMETER(FG_CAMSTATUS),
    .description = "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest.",
    .node = {.parent = "Miscellaneous", .text = "Camera Status", .type = NodeType::Uint32,
             .access = kAccessRead, .attribute = kAttribute1, .minimum = 0u, .maximum = 1u, .increment = 1u},
});

inline constexpr auto kCamStatusExtended = record({
    QORO_PARAMETER(FG_CAMSTATUS_EXTENDED),
    .description = "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB",
    .node = {.parent = "Miscellaneous", .text = "Camera Status Extended", .type = NodeType::Uint32,
             .access = kAccessRead, .attribute = kAttribute1, .minimum = 0u, .maximum = 255u, .increment = 1u},
});

inline constexpr auto kFillLevel = record({
    QORO_PARAMETER(FG_FILLLEVEL),
    .description = "Fill level of the buffers.",
    .node = {.parent = "Overflow", .text = "Buffer fill level", .type = NodeType::Uint32,
             .access = kAccessRead, .attribute = kAttribute1, .unit = "%",
             .minimum = 0u, .maximum = 100u, .increment = 1u},
});

inline constexpr auto kOverflow = record({
    QORO_PARAMETER(FG_OVERFLOW),
    .description = "Signals if the image buffer is in overflow state.",
    .node = {.parent = "Overflow", .text = "Buffer overflow", .type = NodeType::Uint32,
             .access = kAccessRead, .attribute = kAttribute1, .minimum = 0u, .maximum = 1u, .increment = 1u},
});

// The output format of a gray applet; a colour family overrides the
// entries and the start.
inline constexpr auto kFormat = record({
    QORO_PARAMETER(FG_FORMAT),
    .description = "Pixel format of the output image.",
    .node = {.parent = "Output Format", .text = "Output Format", .type = NodeType::Enumeration,
             .access = kAccessReadWrite, .attribute = kAttribute1, .entries = kGrayFormatTable},
    .start = {.value = enumValue(kGrayFormatTable, "FG_GRAY"), .written = true},
});

// ----- answered by the common applet part ---------------------------------

inline constexpr auto kAppletVersion = record({
        QORO_PARAMETER(FG_APPLET_VERSION),
        .description = "Returns the applet version.",
        .node = {.parent = "Miscellaneous", .text = "Applet version", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .minimum = 0u, .maximum = 0u, .increment = 0u},
    },
    getter<&Common::getAppletVersion>);

inline constexpr auto kAppletRevision = record({
        QORO_PARAMETER(FG_APPLET_REVISION),
        .description = "Returns the applet revision.",
        .node = {.parent = "Miscellaneous", .text = "Applet revision", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .minimum = 0u, .maximum = 0u, .increment = 0u},
    },
    getter<&Common::getAppletRevision>);

inline constexpr auto kAppletId = record({
        QORO_PARAMETER(FG_APPLET_ID),
        .description = "Returns the applet id.",
        .node = {.parent = "Miscellaneous", .text = "Applet Id", .type = NodeType::String,
                 .access = kAccessRead, .attribute = kAttribute1, .value = ""},
    },
    getter<&Common::getAppletId>);

inline constexpr auto kAppletBuildTime = record({
        QORO_PARAMETER(FG_APPLET_BUILD_TIME),
        .description = "Returns the timestamp, the hardware applet file has been generated.",
        .node = {.parent = "Miscellaneous", .text = "Build Time", .type = NodeType::String,
                 .access = kAccessRead, .attribute = kAttribute1, .value = ""},
    },
    getter<&Common::getAppletBuildTime>);

inline constexpr auto kHapFile = record({
        QORO_PARAMETER(FG_HAP_FILE),
        .description = "The name of the Hardware-Applet (HAP) file on which this Corvanes is based.",
        .node = {.parent = "Miscellaneous", .text = "HAP file", .type = NodeType::String,
                 .access = kAccessRead, .attribute = kAttribute1, .value = "*.hap"},
    },
    getter<&Common::getHapFile>);

inline constexpr auto kDmaStatus = record({
        QORO_PARAMETER(FG_DMASTATUS),
        .description = "Returns the status of the DMA transmission.",
        .node = {.parent = "Miscellaneous", .text = "DMA Status", .type = NodeType::Uint32,
                 .access = kAccessRead, .attribute = kAttribute1, .minimum = 0u, .maximum = 0u, .increment = 0u},
    },
    getter<&Common::getDmaStatus>);

inline constexpr auto kFpgaTemperature = record({
        QORO_PARAMETER(FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
        .description = "Returns the current FPGA die temperature.",
        .node = {.parent = "Miscellaneous", .text = "FGPA Temperature", .type = NodeType::Double,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "Celsius",
                 .minimum = 0.0, .maximum = 1000.0, .increment = 0.0},
    },
    getter<&Common::getSystemMonitorFpgaTemperature>);

inline constexpr auto kFpgaVccInt = record({
        QORO_PARAMETER(FG_SYSTEMMONITOR_FPGA_VCC_INT),
        .description = "Returns the current FPGA internal Vcc.",
        .node = {.parent = "Miscellaneous", .text = "FGPA Vcc Int", .type = NodeType::Double,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "V",
                 .minimum = -1000.0, .maximum = 1000.0, .increment = 0.0},
    },
    getter<&Common::getSystemMonitorFpgaVccInt>);

inline constexpr auto kFpgaVccAux = record({
        QORO_PARAMETER(FG_SYSTEMMONITOR_FPGA_VCC_AUX),
        .description = "Returns the current FPGA auxiliary Vcc.",
        .node = {.parent = "Miscellaneous", .text = "FGPA Vcc Aux", .type = NodeType::Double,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "V",
                 .minimum = -1000.0, .maximum = 1000.0, .increment = 0.0},
    },
    getter<&Common::getSystemMonitorFpgaVccAux>);

inline constexpr auto kBoardPower = record({
        QORO_PARAMETER(FG_SYSTEMMONITOR_BOARD_POWER),
        .description = "Returns the current board power consumption.",
        .node = {.parent = "Miscellaneous", .text = "Board Power", .type = NodeType::Double,
                 .access = kAccessRead, .attribute = kAttribute1, .unit = "W",
                 .minimum = -1000.0, .maximum = 1000.0, .increment = 0.0},
    },
    getter<&Common::getSystemMonitorBoardPower>);

inline constexpr auto kFpgaDna = record({
        QORO_PARAMETER(FG_SYSTEMMONITOR_FPGA_DNA),
        .description = "Returns the FPGA DNA.",
        .node = {.parent = "Miscellaneous", .text = "FPGA DNA", .type = NodeType::Uint64,
                 .access = kAccessRead, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = kDnaMaximum, .increment = 0u},
    },
    getter<&Common::getSystemMonitorFpgaDna>);

// The ids the host runtime answers itself: registry rows with the empty
// text, no node.
#define QORO_HOST_ANSWERED(name) \
    record({QORO_PARAMETER(name), .description = "", .kind = RecordKind::CallerType}, kHostAnswered)

inline constexpr auto kTransferLen = QORO_HOST_ANSWERED(FG_TRANSFER_LEN);
inline constexpr auto kNrOfProcesses = QORO_HOST_ANSWERED(FG_NR_OF_PROCESSES);
inline constexpr auto kNrOfDmas = QORO_HOST_ANSWERED(FG_NR_OF_DMAS);
inline constexpr auto kNrOfCams = QORO_HOST_ANSWERED(FG_NR_OF_CAMS);
inline constexpr auto kDmaPort = QORO_HOST_ANSWERED(FG_DMA_PORT);
inline constexpr auto kCamPort = QORO_HOST_ANSWERED(FG_CAM_PORT);
inline constexpr auto kApcStopTimeout = QORO_HOST_ANSWERED(FG_APC_STOP_TIMEOUT);

#undef QORO_HOST_ANSWERED

// clang-format on

// The records the common applet part answers, and the description query.
inline constexpr auto kRecords = recordSet(
    kAppletVersion, kAppletRevision, kAppletId, kAppletBuildTime, kHapFile, kDmaStatus, kFpgaTemperature,
    kFpgaVccInt, kFpgaVccAux, kBoardPower, kFpgaDna, kTransferLen, kNrOfProcesses, kNrOfDmas, kNrOfCams,
    kDmaPort, kCamPort, kApcStopTimeout, kDescriptionQueryRecord);

// Every record of this file, bound or not.
inline constexpr auto kAllRecords = recordSet(
    kTimeout, kCamStatus, kCamStatusExtended, kFillLevel, kOverflow, kFormat, kAppletVersion, kAppletRevision,
    kAppletId, kAppletBuildTime, kHapFile, kDmaStatus, kFpgaTemperature, kFpgaVccInt, kFpgaVccAux, kBoardPower,
    kFpgaDna, kTransferLen, kNrOfProcesses, kNrOfDmas, kNrOfCams, kDmaPort, kCamPort, kApcStopTimeout);

} // namespace qoro::common
