// The cross-checks every applet's constant tables pass: registry, native
// names, description catalogue, enumerations and Info. An applet's test
// joins the suite with one line (after using qoro::test::AppletTables):
//
//   INSTANTIATE_TEST_SUITE_P(Ambrel, AppletTables,
//                            ::testing::Values(qoro::test::AppletTablesCase{&kDescription, &kInfo}));
//
// (link the test with qoro_applet_tables_suite). The applet's own spot
// checks stay in its own tests. For an applet whose tables are projections
// of its records, the checks hold the registry's and the tree's
// projections of one record against each other and the properties the
// records cannot state: the tree order creating each category before its
// children, unique names and ids, the enumeration entries as the Info
// symbols.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "qoro/framework/applet_tables.h"

namespace qoro::test {

struct AppletTablesCase {
    const AppletDescription* description;
    const InfoConstants* info;
};

inline std::ostream& operator<<(std::ostream& out, const AppletTablesCase& c) {
    return out << c.description->appletName;
}

class AppletTables : public ::testing::TestWithParam<AppletTablesCase> {
protected:
    const AppletDescription& description() const { return *GetParam().description; }
    const InfoConstants& info() const { return *GetParam().info; }
};

} // namespace qoro::test
