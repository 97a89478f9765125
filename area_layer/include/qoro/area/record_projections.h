// The area layer's former row look-ups, as projections of its records, for
// the tables that still list rows by id (the line-scan layer and its
// applets): an id is found in kRecords, then kColourRecords, then
// kGrayRecords. The lists (registry_rows::kShared, ...) hold each id's
// first record once; the registry's leaves out the framework's rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "qoro/area/records.h"

namespace qoro::area {

namespace projection {

inline constexpr std::size_t kRecordCount = kRecords.size() + kColourRecords.size() + kGrayRecords.size();

constexpr bool has(int32_t id) { return kRecords.has(id) || kColourRecords.has(id) || kGrayRecords.has(id); }

constexpr ParameterFacts factsOf(int32_t id) {
    if (kRecords.has(id)) return kRecords.factsAt(kRecords.indexOf(id));
    if (kColourRecords.has(id)) return kColourRecords.factsAt(kColourRecords.indexOf(id));
    if (kGrayRecords.has(id)) return kGrayRecords.factsAt(kGrayRecords.indexOf(id));
    throw "the area layer shares no record of this id";
}

// Every id once, in set order; the rest of the array is zero.
constexpr std::array<int32_t, kRecordCount> uniqueIds() {
    std::array<int32_t, kRecordCount> ids{};
    std::size_t n = 0;
    const auto add = [&](int32_t id) {
        for (std::size_t i = 0; i < n; ++i)
            if (ids[i] == id) return;
        ids[n++] = id;
    };
    for (int32_t id : kRecords.ids) add(id);
    for (int32_t id : kColourRecords.ids) add(id);
    for (int32_t id : kGrayRecords.ids) add(id);
    return ids;
}

// The rows of the ids Keep accepts, made by Project.
template <auto Keep, auto Project>
constexpr auto rowsOf() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (int32_t id : uniqueIds()) n += id != 0 && Keep(factsOf(id)) ? 1 : 0;
        return n;
    }();
    RowList<decltype(Project(ParameterFacts{})), count> list{};
    std::size_t n = 0;
    for (int32_t id : uniqueIds())
        if (id != 0 && Keep(factsOf(id))) list.rows[n++] = Project(factsOf(id));
    return list;
}

} // namespace projection

} // namespace qoro::area
