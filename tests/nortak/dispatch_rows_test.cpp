// Nortak's dispatch rows, defaults and configuration keys against each
// other: the cross-checks every applet passes.
#include <gtest/gtest.h>

#include "applet_dispatch_suite.h"
#include "nortak/applet_description.h"
#include "nortak/dispatch_table.h"

namespace {

using qoro::test::AppletDispatch;
INSTANTIATE_TEST_SUITE_P(Nortak, AppletDispatch,
                         ::testing::Values(qoro::test::dispatchCase<qoro::nortak::FgWevWrapperImpl>(
                             qoro::nortak::kDescription, qoro::nortak::kDispatchTable)));

} // namespace
