// Wendap's own parameters, each one record (qoro/framework/parameter_record.h):
// the sensor correction switch, kept in Wendap's own group and set by the
// applet class itself, and its smallest asynchronous image trigger height,
// an override of the line-scan layer's record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/records.h"
#include "wendap/enum_tables.h"
#include "wendap/wendap_applet.h"

namespace qoro::wendap {

namespace records {

using A = FgWevWrapperImpl;

// clang-format off

inline constexpr auto kSc = record({
        QORO_PARAMETER(FG_SC),
        .description = "Turning on sensor correction(a.k.a. Tap geometry) for 10 zones. By default this value is off and one single zone is used with N interleaved taps. N is the number of CL taps.",
        .node = {.parent = "Camera Link", .text = "Enable Sensor Correction", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .start = {.value = enumValue(kOnOffTable, "FG_OFF"), .written = true},
    },
    handler<&A::setSc, &A::getSc>,
    keeps<&GrayLineShadows::sensorCorrection>);

// The smallest multi-buffer height is Wendap's smallest design height.
inline constexpr auto kImgTriggerAsyncHeight =
    line_scan::kImgTriggerAsyncHeight.with({.node = {.minimum = A::kMinimumHeight}});

// clang-format on

} // namespace records

// Wendap's own records; it takes its async image trigger height from here
// rather than the line-scan layer's set.
inline constexpr auto kOwnRecords = recordSet(records::kSc, records::kImgTriggerAsyncHeight);

// ----- projections, for the tables that still list rows by id -----------

constexpr ParameterFacts factsOf(int32_t id) {
    if (!kOwnRecords.has(id)) throw "Wendap has no record of this id";
    return kOwnRecords.factsAt(kOwnRecords.indexOf(id));
}
constexpr StandardParameter registryRow(int32_t id) { return registryRowOf(factsOf(id)); }
constexpr CatalogueRow catalogueRow(int32_t id) { return catalogueRowOf(factsOf(id)); }
constexpr ConfigKeyRow configKey(int32_t id) { return configKeyRowOf(factsOf(id)); }
constexpr DefaultRow defaultValue(int32_t id) { return defaultRowOf(factsOf(id)); }

using OwnRecords = RecordSets<Takes<>, kOwnRecords>;

template <class Applet>
constexpr DispatchRow<Applet> dispatchRow(int32_t id) {
    DispatchRow<Applet> found{};
    bool has = false;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((kOwnRecords.ids[I] == id
              ? (found = record_detail::dispatchRowFor<Applet, OwnRecords, kOwnRecords.ids[I]>(), has = true)
              : false),
         ...);
    }(std::make_index_sequence<kOwnRecords.size()>{});
    if (!has) throw "Wendap has no record of this id";
    return found;
}

} // namespace qoro::wendap
