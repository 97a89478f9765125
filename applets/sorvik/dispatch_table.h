// Sorvik's get and set dispatch: one row per standard id it answers,
// sorted by id. Rows it shares with the other area-scan applets come from
// the area layer (area::rows); its own bind the gray feature's handlers.
// An id without a row answers -2070.
#pragma once

#include "qoro/area/dispatch_rows.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include "sorvik/sorvik_applet.h"

namespace qoro::sorvik {

namespace dispatch_rows {

using A = FgWevWrapperImpl;
using Gray = area::GrayProcessing;
namespace rows = area::rows;

// clang-format off
inline constexpr DispatchRow<A> kRows[] = {
    rows::width<A>,
    rows::height<A>,
    rows::xOffset<A>,
    rows::yOffset<A>,
    rows::timeout<A>,
    rows::apcStopTimeout<A>,
    handlerRow<A, &A::gray, &Gray::setFormat, &Gray::getFormat>(FG_FORMAT),
    rows::camStatus<A>,
    rows::camStatusExtended<A>,
    rows::nrOfDmas<A>,
    rows::nrOfCams<A>,
    rows::nrOfProcesses<A>,
    rows::dmaPort<A>,
    rows::camPort<A>,
    rows::pixelDepth<A>,
    rows::bitAlignment<A>,
    rows::useDval<A>,
    rows::transferLen<A>,
    rows::cameraLinkCamType<A>,
    rows::digitalInput<A>,
    rows::appletId<A>,
    rows::appletBuildTime<A>,
    rows::appletVersion<A>,
    rows::appletRevision<A>,
    rows::dmaStatus<A>,
    rows::hapFile<A>,
    rows::descriptionQuery<A>,
    rows::imageSelectPeriod<A>,
    rows::imageSelect<A>,
    rows::simulatorEnable<A>,
    rows::simulatorPassive<A>,
    rows::simulatorActive<A>,
    rows::simulatorWidth<A>,
    rows::simulatorLineGap<A>,
    rows::simulatorPixelFrequency<A>,
    handlerRow<A, &A::gray, &Gray::setNoiseFilter, &Gray::getNoiseFilter>(FG_NOISEFILTER),
    rows::fillLevel<A>,
    rows::overflow<A>,
    rows::simulatorHeight<A>,
    rows::simulatorFrameGap<A>,
    rows::simulatorPattern<A>,
    rows::simulatorRoll<A>,
    rows::simulatorSelectMode<A>,
    rows::simulatorLineRate<A>,
    rows::fpgaTemperature<A>,
    rows::fpgaVccInt<A>,
    rows::fpgaVccAux<A>,
    rows::boardPower<A>,
    rows::fpgaDna<A>,
    rows::simulatorFrameRate<A>,
    rows::simulatorTriggerMode<A>,
    rows::simulatorPatternOffset<A>,
};
// clang-format on

} // namespace dispatch_rows

static_assert(isSortedById(dispatch_rows::kRows), "dispatch rows must be sorted by id, each id once");

inline constexpr auto kDispatchTable = makeDispatchTable(dispatch_rows::kRows);
static_assert(kDispatchTable.multiplier != 0, "no collision-free index for the dispatch rows");

} // namespace qoro::sorvik
