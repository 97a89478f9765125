// The area layer's image selector and status (qoro/area/image_select_status.h)
// as the line-scan designs name its natives: the inputs' status stands in
// the trigger's second process without the trigger-input block. The
// line-scan applets match the feature's roles by these names
// (lineScanRolesIn, line_scan_roles.h).
#pragma once

#include "qoro/area/image_select_status.h"
#include "qoro/framework/native_names.h"

namespace qoro::line_scan {

inline constexpr NativeRoleNames<area::ImageSelectNative> kImageSelectNativeNames = {{
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor",
    "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number",
    "Device1_Process0_Overflow_OverflowOccurred",
    "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel",
    "Device1_Process1_Trigger_InputStatus_Status",
}};

} // namespace qoro::line_scan
