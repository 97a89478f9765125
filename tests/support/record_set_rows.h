// The registry rows and the description nodes of one record set, all of
// them in the set's order, made at compile time: for the tests that
// compare a layer's records with the tables of the applets that take
// them. The applets' own tables come from their orders (registryOf,
// catalogueOf, parameter_record.h).
#pragma once

#include <cstddef>

#include "qoro/framework/parameter_record.h"

namespace qoro::test {

// Every registry row of the set: its records with a description.
template <const auto& Set>
constexpr auto registryRowsOf() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (std::size_t i = 0; i < Set.size(); ++i) n += Set.factsAt(i).description ? 1 : 0;
        return n;
    }();
    RowList<StandardParameter, count> list{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < Set.size(); ++i)
        if (const ParameterFacts f = Set.factsAt(i); f.description) list.rows[n++] = registryRowOf(f);
    return list;
}

// Every node of the set: its records with a node.
template <const auto& Set>
constexpr auto catalogueRowsOf() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (std::size_t i = 0; i < Set.size(); ++i) n += Set.factsAt(i).node.type != NodeType::None ? 1 : 0;
        return n;
    }();
    RowList<CatalogueRow, count> list{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < Set.size(); ++i)
        if (const ParameterFacts f = Set.factsAt(i); f.node.type != NodeType::None) list.rows[n++] = catalogueRowOf(f);
    return list;
}

} // namespace qoro::test
