// The enumeration tables every applet may take: the allowed values (display
// text, value, symbolic name) of the on/off, yes/no and apply switches and
// of a gray output format. The layers and the applets name them next to
// their own tables; the setters that accept a value by membership check
// against the same rows.
#pragma once

#include <cstdint>

#include "qoro/framework/applet_tables.h"

namespace qoro::common {

// On/Off: switches of every kind (FG_SHADING_ENABLE, FG_NOISEFILTER,
// FG_EXSYNCON, the test applet's CC lines, ...)
inline constexpr EnumTableRow kOnOffTable[] = {
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
};

// Yes/No: FG_USEDVAL, the trigger's and the RAM test's flags, ...
inline constexpr EnumTableRow kYesNoTable[] = {
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
};

// Apply: the clear and apply actions, the test event
inline constexpr EnumTableRow kApplyTable[] = {
    {"Apply", 1, "FG_APPLY"},
};

// Output format of a gray applet: FG_FORMAT
inline constexpr int32_t kFormatGray = 3;
inline constexpr EnumTableRow kGrayFormatTable[] = {
    {"Gray 8bit", kFormatGray, "FG_GRAY"},
};

} // namespace qoro::common
