// Nortak's get and set dispatch: one row per id it answers, sorted by id.
// A writable row names the parameter's setter (one setter over the setter
// table), its getter (the shadow value, except the framerate, whose get
// reads what the design holds) and the shadow value a configuration load
// stores into. Read-only rows read one native with its own type code or
// compute a value. The identity and monitor getters of the common applet
// part, the seven ids the host runtime answers itself and the description
// query (24114) are the framework's rows (common::dispatchRow). An id
// without a row answers -2070.
#pragma once

#include "nortak/nortak_applet.h"
#include "qoro/common/records.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::nortak {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using N = Native;

// A writable parameter's row: its setter, its stored value as its get,
// and the stored value as the member a configuration load fills first.
template <int32_t Id>
constexpr DispatchRow<A> writable() {
    return storedIn<&A::storedValues, writableOf(Id).intShadow>(
        handlerRow<A, kAppletItself, &A::set<Id>, &A::getShadow<Id>>(Id));
}

template <N Native, int32_t Type>
constexpr DispatchRow<A> nativeRow(int32_t id, ValueKind kind) {
    return readOnlyRow<A, kAppletItself, &A::getNative<Native, Type>>(id, kind);
}

constexpr int32_t kInt = FG_VALUE_TYPE_UINT32;
constexpr int32_t kDouble = FG_VALUE_TYPE_DOUBLE;

// clang-format off
inline constexpr DispatchRow<A> kRows[] = {
    writable<qoro::FG_WIDTH>(),
    writable<qoro::FG_HEIGHT>(),
    writable<qoro::FG_TIMEOUT>(),
    common::dispatchRow<A>(qoro::FG_APC_STOP_TIMEOUT),
    writable<qoro::FG_FORMAT>(),
    readOnlyRow<A, kAppletItself, &A::getCamStatus>(qoro::FG_CAMSTATUS, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getCamStatusExtended>(qoro::FG_CAMSTATUS_EXTENDED, ValueKind::Int),
    common::dispatchRow<A>(qoro::FG_NR_OF_DMAS),
    common::dispatchRow<A>(qoro::FG_NR_OF_CAMS),
    common::dispatchRow<A>(qoro::FG_NR_OF_PROCESSES),
    common::dispatchRow<A>(qoro::FG_DMA_PORT),
    common::dispatchRow<A>(qoro::FG_CAM_PORT),
    common::dispatchRow<A>(qoro::FG_TRANSFER_LEN),
    writable<qoro::FG_CAMERA_LINK_CAMTYPE>(),
    writable<FG_CCSEL0>(),
    writable<FG_CCSEL1>(),
    writable<FG_CCSEL2>(),
    writable<FG_CCSEL3>(),
    common::dispatchRow<A>(qoro::FG_APPLET_ID),
    common::dispatchRow<A>(qoro::FG_APPLET_BUILD_TIME),
    common::dispatchRow<A>(qoro::FG_APPLET_VERSION),
    common::dispatchRow<A>(qoro::FG_APPLET_REVISION),
    common::dispatchRow<A>(qoro::FG_DMASTATUS),
    common::dispatchRow<A>(qoro::FG_HAP_FILE),
    common::dispatchRow<A>(kDescriptionQueryId),
    writable<FG_OUTPUT_SELECT>(),
    readOnlyRow<A, kAppletItself, &A::getFillLevel>(qoro::FG_FILLLEVEL, ValueKind::Int),
    nativeRow<N::OverflowOccurred, kInt>(qoro::FG_OVERFLOW, ValueKind::Int),
    nativeRow<N::Gpi, kInt>(FG_GPI, ValueKind::Int),
    common::dispatchRow<A>(qoro::FG_SYSTEMMONITOR_FPGA_TEMPERATURE),
    common::dispatchRow<A>(qoro::FG_SYSTEMMONITOR_FPGA_VCC_INT),
    common::dispatchRow<A>(qoro::FG_SYSTEMMONITOR_FPGA_VCC_AUX),
    common::dispatchRow<A>(qoro::FG_SYSTEMMONITOR_BOARD_POWER),
    common::dispatchRow<A>(qoro::FG_SYSTEMMONITOR_FPGA_DNA),
    writable<FG_ENABLE_RAM0>(),
    writable<FG_ENABLE_RAM1>(),
    writable<FG_ENABLE_RAM2>(),
    writable<FG_ENABLE_RAM3>(),
    nativeRow<N::Fps, kInt>(FG_FPS, ValueKind::Int),
    nativeRow<N::ErrorCountRam0, kInt>(FG_ERROR_COUNT_RAM0, ValueKind::Int),
    nativeRow<N::ErrorCountRam1, kInt>(FG_ERROR_COUNT_RAM1, ValueKind::Int),
    nativeRow<N::ErrorCountRam2, kInt>(FG_ERROR_COUNT_RAM2, ValueKind::Int),
    nativeRow<N::ErrorCountRam3, kInt>(FG_ERROR_COUNT_RAM3, ValueKind::Int),
    nativeRow<N::ErrorOccurred, kInt>(FG_ERROR_OCCURRED, ValueKind::Int),
    writable<FG_INJECT_ERRORS_RAM0>(),
    writable<FG_INJECT_ERRORS_RAM1>(),
    writable<FG_INJECT_ERRORS_RAM2>(),
    writable<FG_INJECT_ERRORS_RAM3>(),
    nativeRow<N::ImageCountRam0, kInt>(FG_IMAGE_COUNT_RAM0, ValueKind::Int),
    nativeRow<N::ImageCountRam1, kInt>(FG_IMAGE_COUNT_RAM1, ValueKind::Int),
    nativeRow<N::ImageCountRam2, kInt>(FG_IMAGE_COUNT_RAM2, ValueKind::Int),
    nativeRow<N::ImageCountRam3, kInt>(FG_IMAGE_COUNT_RAM3, ValueKind::Int),
    writable<FG_GPO>(),
    writable<FG_FRONT_GPO>(),
    writable<FG_LED_PATTERN>(),
    writable<FG_LED_MODE>(),
    writable<FG_CAMERA_PORT>(),
    readOnlyRow<A, kAppletItself, &A::getNumberOfRams>(FG_NUMBER_OF_RAMS, ValueKind::Int),
    nativeRow<N::MemorySizePerRam, kInt>(FG_RAM_SIZE, ValueKind::Int),
    writable<FG_GENERATE_TEST_EVENT>(),
    storedIn<&A::storedValues, &NortakShadows::dmaPerformanceFramerate>(
        handlerRow<A, kAppletItself, &A::setDouble<FG_DMA_PERFORMANCE_FRAMERATE>,
                   &A::getNative<N::DmaPerformanceFramerate, kDouble>>(FG_DMA_PERFORMANCE_FRAMERATE)),
    writable<FG_DMA_PERFORMANCE_OUTPUT_MODE>(),
};
// clang-format on

} // namespace dispatch_rows

static_assert(sizeof(dispatch_rows::kRows) / sizeof(dispatch_rows::kRows[0]) == 62,
              "61 standard parameters and the description query");
static_assert(isSortedById(dispatch_rows::kRows), "dispatch rows must be sorted by id, each id once");

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

// The table the framework walks for this applet (qoro/framework/tabled_applet.h).
constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }

} // namespace qoro::nortak
