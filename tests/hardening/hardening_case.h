// What the hardening suites know of one applet: its description tables,
// the facts of its dispatch rows and the path of its built library. The
// suites walk these tables only, so an applet joins them with one line in
// hardening_applets.cpp (and one in cmake/hardened_applets.cmake).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "node_lookup.h"
#include "applet_dispatch_suite.h"
#include "qoro/applet_api.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {

struct HardeningCase {
    const AppletDescription* description;
    std::vector<DispatchFacts> rows;
    std::string library;

    const CatalogueRow* catalogueRow(int32_t id) const {
        for (const CatalogueRow& row : description->catalogue)
            if (row.name && row.id == id) return &row;
        return nullptr;
    }
    const char* name(int32_t id) const {
        for (const StandardParameter& p : description->parameters)
            if (p.id == id) return p.name;
        return "?";
    }
};

inline std::ostream& operator<<(std::ostream& out, const HardeningCase& c) {
    return out << c.description->appletName;
}

struct HardeningCaseName {
    std::string operator()(const ::testing::TestParamInfo<HardeningCase>& info) const {
        return info.param.description->appletName;
    }
};

// A parameter's value as raw bytes, read by its row's kind.
struct RawValue {
    unsigned char bytes[512] = {};
    bool operator==(const RawValue& other) const { return std::memcmp(bytes, other.bytes, sizeof bytes) == 0; }
};

} // namespace qoro::test
