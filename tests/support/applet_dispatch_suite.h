// The cross-checks of an applet's dispatch rows against its other tables:
// the rows cover the registry plus the description query, every default
// and configuration key names a row with the bindings its use needs, and
// each default value is what a freshly constructed object holds. An
// applet's test joins with one line (after using AppletDispatch). For an
// applet whose tables are projections of its records, the checks hold the
// projections of one record against each other (the dispatch ids derived
// from the registry order, a row's setter type against its key's and its
// default's form) and what no record states: that a row has the bindings
// its key's load pass needs, and that each start value the defaults write
// is what the constructor gives the member its setter keeps.
//
//   INSTANTIATE_TEST_SUITE_P(Ambrel, AppletDispatch,
//       ::testing::Values(dispatchCase<FgWevWrapperImpl>(kDescription, kDispatchTable)));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "dispatch_facts.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {

struct AppletDispatchCase {
    const AppletDescription* description;
    std::vector<DispatchFacts> rows;
    // The member a row's setter keeps, read from a freshly constructed
    // object (no start-up): an int32_t, a double or a const char*.
    std::function<void(int32_t id, void* out)> constructorValue;
};

inline std::ostream& operator<<(std::ostream& out, const AppletDispatchCase& c) {
    return out << c.description->appletName;
}

template <class Applet, std::size_t N>
AppletDispatchCase dispatchCase(const AppletDescription& description, const DispatchTable<Applet, N>& table) {
    AppletDispatchCase c{&description, dispatchFacts(table), {}};
    c.constructorValue = [&table](int32_t id, void* out) {
        static const auto fresh = std::make_unique<Applet>();
        const DispatchRow<Applet>* row = table.find(id);
        ASSERT_TRUE(row && row->stored) << id;
        row->stored(*fresh, out);
    };
    return c;
}

class AppletDispatch : public ::testing::TestWithParam<AppletDispatchCase> {
protected:
    const AppletDescription& description() const { return *GetParam().description; }
    const DispatchFacts* row(int32_t id) const {
        for (const DispatchFacts& r : GetParam().rows)
            if (r.id == id) return &r;
        return nullptr;
    }
};

} // namespace qoro::test
