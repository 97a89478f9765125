// The dispatch rows every applet shares, each defined once: the ids the
// host runtime answers, the description query, and the identity and
// system-monitor values of the common applet part (FgWevWrapperCommon),
// which bind nothing of an applet's own. An applet's dispatch table lists
// them next to its layers' rows and its own:
//
//   common::dispatchRow<A>(FG_APPLET_ID),
//
// An id without a shared row stops the compilation.
#pragma once

#include <cstddef>

#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::common {

namespace dispatch_rows {

// clang-format off
template <class A>
inline constexpr DispatchRow<A> kRows[] = {
    hostAnsweredRow<A>(FG_APC_STOP_TIMEOUT),
    hostAnsweredRow<A>(FG_NR_OF_DMAS),
    hostAnsweredRow<A>(FG_NR_OF_CAMS),
    hostAnsweredRow<A>(FG_NR_OF_PROCESSES),
    hostAnsweredRow<A>(FG_DMA_PORT),
    hostAnsweredRow<A>(FG_CAM_PORT),
    hostAnsweredRow<A>(FG_TRANSFER_LEN),
    readOnlyRow<A, kAppletItself, &A::getAppletId>(FG_APPLET_ID, ValueKind::Text),
    readOnlyRow<A, kAppletItself, &A::getAppletBuildTime>(FG_APPLET_BUILD_TIME, ValueKind::Text),
    readOnlyRow<A, kAppletItself, &A::getAppletVersion>(FG_APPLET_VERSION, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getAppletRevision>(FG_APPLET_REVISION, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getDmaStatus>(FG_DMASTATUS, ValueKind::Int),
    readOnlyRow<A, kAppletItself, &A::getHapFile>(FG_HAP_FILE, ValueKind::Text),
    descriptionQueryRow<A>(kDescriptionQueryId),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaTemperature>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaVccInt>(FG_SYSTEMMONITOR_FPGA_VCC_INT, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaVccAux>(FG_SYSTEMMONITOR_FPGA_VCC_AUX, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorBoardPower>(FG_SYSTEMMONITOR_BOARD_POWER, ValueKind::Double),
    readOnlyRow<A, kAppletItself, &A::getSystemMonitorFpgaDna>(FG_SYSTEMMONITOR_FPGA_DNA, ValueKind::Uint64),
};
// clang-format on

} // namespace dispatch_rows

// The shared row of an id, found at compile time.
template <class A>
constexpr DispatchRow<A> dispatchRow(int32_t id) {
    for (const DispatchRow<A>& row : dispatch_rows::kRows<A>)
        if (row.id == id) return row;
    throw "the framework shares no dispatch row of this id";
}

} // namespace qoro::common
