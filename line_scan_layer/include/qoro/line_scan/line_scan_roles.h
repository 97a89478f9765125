// Where the roles of the features every line-scan applet takes stand in
// its native table: the area layer's image format, camera simulator and
// image selector, and the line-scan layer's line scan and image trigger.
// Each applet matches them once, at compile time, and binds its features
// to them at start-up:
//
//   constexpr line_scan::LineScanRoles kLineScanRoles = line_scan::lineScanRolesIn(kNativeNames);
//   ...
//   image.bind(kLineScanRoles.image);
//
// The look-up tables and the gray processing differ between the applets,
// which match their roles themselves.
#pragma once

#include "qoro/area/camera_simulator.h"
#include "qoro/area/image_format.h"
#include "qoro/area/image_select_status.h"
#include "qoro/framework/native_names.h"
#include "qoro/framework/table.h"
#include "qoro/line_scan/image_select_natives.h"
#include "qoro/line_scan/image_trigger.h"
#include "qoro/line_scan/line_scan.h"

namespace qoro::line_scan {

// The image format's natives the line-scan designs lack: the y offset
// reaches the design through the image trigger's geometry, and there is no
// shading buffer. They keep id 0.
inline constexpr AbsentRoles<area::ImageNative> kAbsentImageRoles =
    absentRoles(area::ImageNative::BufferYOffset, area::ImageNative::ShadingXLength,
                area::ImageNative::ShadingYLength, area::ImageNative::ShadingXOffset,
                area::ImageNative::ShadingYOffset, area::ImageNative::ShadingUpdateRoi);

struct LineScanRoles {
    NativeRoles<area::ImageNative> image;
    NativeRoles<area::SimulatorNative> cameraSimulator;
    NativeRoles<area::ImageSelectNative> imageSelect;
    NativeRoles<LineScanNative> lineScan;
    NativeRoles<ImageTriggerNative> imageTrigger;
};

// The roles matched by the features' design names in an applet's table
// (keep the result in a constexpr variable: a role the table lacks, or one
// declared absent that it lists, stops the compilation).
constexpr LineScanRoles lineScanRolesIn(Table<const char*> nativeNames) {
    return LineScanRoles{
        nativeRolesIn(nativeNames, area::kImageNativeNames, kAbsentImageRoles),
        nativeRolesIn(nativeNames, area::kSimulatorNativeNames),
        nativeRolesIn(nativeNames, kImageSelectNativeNames),
        nativeRolesIn(nativeNames, kLineScanNativeNames),
        nativeRolesIn(nativeNames, kImageTriggerNativeNames),
    };
}

} // namespace qoro::line_scan
