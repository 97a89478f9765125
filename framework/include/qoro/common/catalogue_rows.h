// The description-tree rows every applet shares, each defined once: the
// "Miscellaneous" nodes (timeout, identity, DMA and camera status, system
// monitor), the buffer fill level and overflow, and the output format of a
// gray applet. An applet's catalogue lists the shared rows it has, in its
// creation order, between its categories and next to its layers' rows and
// its own:
//
//   categoryRow(nullptr, "Miscellaneous"),
//   common::catalogueRow(FG_TIMEOUT),
//
// A node that differs in one field is the shared row with an override
// (withParent, withAccess, withEntries). A row's parent is the path of
// display texts from its root category, joined by " > "; "FGPA" stands as
// published. A row's parameter is a shared registry row
// (registry_rows.h); an id without a shared node stops the compilation.
#pragma once

#include <cstdint>

#include "qoro/common/enum_tables.h"
#include "qoro/common/registry_rows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::common {

namespace catalogue_rows {

// A row's parameter by name, its id from the shared registry rows.
constexpr ParameterRef parameter(const char* name) { return parameterIn(registry_rows::kShared, name); }

// The FPGA DNA is a 57-bit number.
inline constexpr uint64_t kDnaMaximum = (uint64_t{1} << 57) - 1;

// clang-format off
inline constexpr CatalogueRow kShared[] = {
    uint32Row("Overflow", "Buffer fill level",
        parameter("FG_FILLLEVEL"), kAccessRead, kAttribute1, "%", 0u, 100u, 1u),
    uint32Row("Overflow", "Buffer overflow",
        parameter("FG_OVERFLOW"), kAccessRead, kAttribute1, "", 0u, 1u, 1u),
    enumRow("Output Format", "Output Format",
        parameter("FG_FORMAT"), kAccessReadWrite, kAttribute1, "", kGrayFormatTable),
    uint32Row("Miscellaneous", "Timeout",
        parameter("FG_TIMEOUT"), kAccessReadWriteFlag2, kAttribute1, "seconds", 2u, 2147483646u, 1u),
    uint32Row("Miscellaneous", "Applet version",
        parameter("FG_APPLET_VERSION"), kAccessRead, kAttribute1, "", 0u, 0u, 0u),
    uint32Row("Miscellaneous", "Applet revision",
        parameter("FG_APPLET_REVISION"), kAccessRead, kAttribute1, "", 0u, 0u, 0u),
    stringRow("Miscellaneous", "Applet Id",
        parameter("FG_APPLET_ID"), kAccessRead, kAttribute1, "", ""),
    stringRow("Miscellaneous", "Build Time",
        parameter("FG_APPLET_BUILD_TIME"), kAccessRead, kAttribute1, "", ""),
    stringRow("Miscellaneous", "HAP file",
        parameter("FG_HAP_FILE"), kAccessRead, kAttribute1, "", "*.hap"),
    uint32Row("Miscellaneous", "DMA Status",
        parameter("FG_DMASTATUS"), kAccessRead, kAttribute1, "", 0u, 0u, 0u),
    uint32Row("Miscellaneous", "Camera Status",
        parameter("FG_CAMSTATUS"), kAccessRead, kAttribute1, "", 0u, 1u, 1u),
    uint32Row("Miscellaneous", "Camera Status Extended",
        parameter("FG_CAMSTATUS_EXTENDED"), kAccessRead, kAttribute1, "", 0u, 255u, 1u),
    doubleRow("Miscellaneous", "FGPA Temperature",
        parameter("FG_SYSTEMMONITOR_FPGA_TEMPERATURE"), kAccessRead, kAttribute1, "Celsius", 0.0, 1000.0, 0.0),
    doubleRow("Miscellaneous", "FGPA Vcc Int",
        parameter("FG_SYSTEMMONITOR_FPGA_VCC_INT"), kAccessRead, kAttribute1, "V", -1000.0, 1000.0, 0.0),
    doubleRow("Miscellaneous", "FGPA Vcc Aux",
        parameter("FG_SYSTEMMONITOR_FPGA_VCC_AUX"), kAccessRead, kAttribute1, "V", -1000.0, 1000.0, 0.0),
    doubleRow("Miscellaneous", "Board Power",
        parameter("FG_SYSTEMMONITOR_BOARD_POWER"), kAccessRead, kAttribute1, "W", -1000.0, 1000.0, 0.0),
    uint64Row("Miscellaneous", "FPGA DNA",
        parameter("FG_SYSTEMMONITOR_FPGA_DNA"), kAccessRead, kAttribute1, "", 0u, kDnaMaximum, 0u),
};
// clang-format on

} // namespace catalogue_rows

// The shared node of an id, found at compile time.
constexpr CatalogueRow catalogueRow(int32_t id) { return rowWithId(catalogue_rows::kShared, id); }

} // namespace qoro::common
