// The registry rows every applet shares, each defined once: a standard
// parameter's name, its id and the description the description query
// hands out, for the parameters all applets publish: the timeout, the
// applet's identity, the DMA and camera status, the system monitor, the
// buffer fill level and overflow, the output format and the seven
// parameters the host runtime answers (with the empty text). An applet's
// registry table lists the shared rows it has, in its index order, next to
// its layers' rows and its own:
//
//   /*   0 */ common::registryRow(FG_TIMEOUT),
//
// An applet whose text differs states it as an override of the row
// (withDescription). The name and the id come from one standard id, so
// they cannot part. The texts stand exactly as published, spelling slips
// included ("independend"). An id without a shared row stops the
// compilation.
#pragma once

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

// A registry row whose name is the id's own name.
#define QORO_REGISTRY_ROW(name, description) \
    ::qoro::StandardParameter { #name, ::qoro::name, description }

// A parameter as a shared node names it where its registry row is each
// applet's own: the name and the id from one standard id.
#define QORO_PARAMETER(name) \
    ::qoro::ParameterRef { #name, ::qoro::name }

namespace qoro::common {

namespace registry_rows {

// clang-format off
inline constexpr StandardParameter kShared[] = {
    QORO_REGISTRY_ROW(FG_TIMEOUT,
        "Internal framegrabber image timeout. This is independend of the runtime timeout value."),
    QORO_REGISTRY_ROW(FG_APPLET_VERSION,
        "Returns the applet version."),
    QORO_REGISTRY_ROW(FG_APPLET_REVISION,
        "Returns the applet revision."),
    QORO_REGISTRY_ROW(FG_APPLET_ID,
        "Returns the applet id."),
    QORO_REGISTRY_ROW(FG_APPLET_BUILD_TIME,
        "Returns the timestamp, the hardware applet file has been generated."),
    QORO_REGISTRY_ROW(FG_HAP_FILE,
        "The name of the Hardware-Applet (HAP) file on which this Corvanes is based."),
    QORO_REGISTRY_ROW(FG_DMASTATUS,
        "Returns the status of the DMA transmission."),
    QORO_REGISTRY_ROW(FG_CAMSTATUS,
        "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."),
    QORO_REGISTRY_ROW(FG_CAMSTATUS_EXTENDED,
        "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"),
    QORO_REGISTRY_ROW(FG_SYSTEMMONITOR_FPGA_TEMPERATURE,
        "Returns the current FPGA die temperature."),
    QORO_REGISTRY_ROW(FG_SYSTEMMONITOR_FPGA_VCC_INT,
        "Returns the current FPGA internal Vcc."),
    QORO_REGISTRY_ROW(FG_SYSTEMMONITOR_FPGA_VCC_AUX,
        "Returns the current FPGA auxiliary Vcc."),
    QORO_REGISTRY_ROW(FG_SYSTEMMONITOR_BOARD_POWER,
        "Returns the current board power consumption."),
    QORO_REGISTRY_ROW(FG_SYSTEMMONITOR_FPGA_DNA,
        "Returns the FPGA DNA."),
    QORO_REGISTRY_ROW(FG_TRANSFER_LEN,
        ""),
    QORO_REGISTRY_ROW(FG_NR_OF_PROCESSES,
        ""),
    QORO_REGISTRY_ROW(FG_NR_OF_DMAS,
        ""),
    QORO_REGISTRY_ROW(FG_NR_OF_CAMS,
        ""),
    QORO_REGISTRY_ROW(FG_DMA_PORT,
        ""),
    QORO_REGISTRY_ROW(FG_CAM_PORT,
        ""),
    QORO_REGISTRY_ROW(FG_APC_STOP_TIMEOUT,
        ""),
    QORO_REGISTRY_ROW(FG_FILLLEVEL,
        "Fill level of the buffers."),
    QORO_REGISTRY_ROW(FG_OVERFLOW,
        "Signals if the image buffer is in overflow state."),
    QORO_REGISTRY_ROW(FG_FORMAT,
        "Pixel format of the output image."),
};
// clang-format on

} // namespace registry_rows

// The shared row of an id, found at compile time.
constexpr StandardParameter registryRow(int32_t id) { return rowWithId(registry_rows::kShared, id); }

} // namespace qoro::common
