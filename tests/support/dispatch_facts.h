// What a dispatch row offers, without its applet type: the facts the
// dispatch cross-checks, the suites and the hardening suites walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "qoro/framework/parameter_dispatch.h"

namespace qoro::test {

struct DispatchFacts {
    int32_t id;
    ValueKind kind;
    DispatchRoute route;
    bool set;
    bool get;
    bool store;
    bool stored;
};

// The facts of every row of a table, in table order.
template <class Applet, std::size_t N>
std::vector<DispatchFacts> dispatchFacts(const DispatchTable<Applet, N>& table) {
    std::vector<DispatchFacts> facts;
    for (std::size_t i = 0; i < N; ++i) {
        const DispatchRow<Applet>& r = table.rows[i];
        facts.push_back({r.id, r.kind, r.route, r.set != nullptr, r.get != nullptr, r.store != nullptr,
                         r.stored != nullptr});
    }
    return facts;
}

} // namespace qoro::test
