// The area layer's rows as its applets find them, read from its record
// sets: each id's record is its first in the order kRecords,
// kColourRecords, kGrayRecords (the output format is the colour one), and
// each id stands once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "qoro/area/records.h"
#include "qoro/common/records.h"

namespace qoro::test {

// The facts of each id's first record among the area layer's sets.
inline std::vector<ParameterFacts> areaLayerFacts() {
    std::vector<ParameterFacts> facts;
    std::set<int32_t> seen;
    const auto add = [&](const auto& set) {
        for (std::size_t i = 0; i < set.size(); ++i)
            if (seen.insert(set.ids[i]).second) facts.push_back(set.factsAt(i));
    };
    add(area::kRecords);
    add(area::kColourRecords);
    add(area::kGrayRecords);
    return facts;
}

// The registry rows, leaving out the framework's parameters the area
// features answer (their rows are the framework's).
inline std::vector<StandardParameter> areaRegistryRows() {
    std::vector<StandardParameter> rows;
    for (const ParameterFacts& f : areaLayerFacts())
        if (f.description && !common::kAllRecords.has(f.id)) rows.push_back(registryRowOf(f));
    return rows;
}

inline std::vector<CatalogueRow> areaCatalogueRows() {
    std::vector<CatalogueRow> rows;
    for (const ParameterFacts& f : areaLayerFacts())
        if (f.node.type != NodeType::None) rows.push_back(catalogueRowOf(f));
    return rows;
}

inline std::vector<ConfigKeyRow> areaConfigKeys() {
    std::vector<ConfigKeyRow> rows;
    for (const ParameterFacts& f : areaLayerFacts())
        if (f.key != KeyLoad::None) rows.push_back(configKeyRowOf(f));
    return rows;
}

// The start values the start-up defaults write.
inline std::vector<DefaultRow> areaDefaults() {
    std::vector<DefaultRow> rows;
    for (const ParameterFacts& f : areaLayerFacts())
        if (f.start.written) rows.push_back(defaultRowOf(f));
    return rows;
}

template <class Row>
Table<Row> tableOf(const std::vector<Row>& rows) {
    return Table<Row>(rows.data(), rows.size());
}

} // namespace qoro::test
