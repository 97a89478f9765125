// The parameter records and their projections on a small class: a feature
// with a setter and a getter, a shadow group the setter keeps, a record of
// another layer overridden by the class's own set, and the orders an applet
// derives from its registry order. What an applet shows through its
// exports is held by the golden tests; here the mechanism's own rules.
#include <gtest/gtest.h>

#include <cstring>

#include "qoro/common/records.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/tabled_applet.h"

namespace qoro {
namespace {

struct Shadows {
    Kept<int32_t> width{};
    Kept<double> gains[2]{};
};

struct Feature {
    Shadows& shadow;
    static constexpr int32_t kMaximumWidth = 4096;
    int widthRange(int32_t value) const { return value > kMaximumWidth ? FG_OUT_OF_RANGE : 0; }
    void setWidth(int32_t value, bool throwOnError) {
        if (widthRange(value) != 0) {
            shadow.width.refuse();
            if (throwOnError) throw static_cast<int>(FG_OUT_OF_RANGE);
            return;
        }
        shadow.width.take(value);
    }
    void getWidth(void* out) { std::memcpy(out, &shadow.width.answer(), sizeof(int32_t)); }
    void setGain(double value, bool) { shadow.gains[1].take(value); }
    void getGain(void* out) { std::memcpy(out, &shadow.gains[1].answer(), sizeof(double)); }
};

inline constexpr auto kWidth = record(
    {
        QORO_PARAMETER(FG_WIDTH),
        .description = "Image width.",
        .node = {.parent = "ROI", .text = "Width", .type = NodeType::Uint32, .access = kAccessReadWriteFlag2,
                 .attribute = kAttribute1, .unit = "pixel", .minimum = 32u, .maximum = Feature::kMaximumWidth,
                 .increment = 16u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1024, .written = true},
    },
    handler<&Feature::setWidth, &Feature::getWidth, &Feature::widthRange>, keeps<&Shadows::width>);

inline constexpr auto kGain = record(
    {
        QORO_PARAMETER(FG_PROCESSING_GAIN),
        .description = "Gain.",
        .node = {.parent = "LUT", .text = "Gain", .type = NodeType::Double, .access = kAccessReadWrite,
                 .attribute = kAttribute2, .minimum = 0.0, .maximum = 4.0, .increment = 0.0},
        .key = KeyLoad::Set,
        .start = {.value = 1.0},
    },
    handler<&Feature::setGain, &Feature::getGain>, keeps<&Shadows::gains, 1>);

inline constexpr auto kLayerRecords = recordSet(kWidth, kGain);
// The class's own set overrides the width's start and maximum.
inline constexpr auto kOwnRecords = recordSet(kWidth.with({.node = {.maximum = 8192u}, .start = {.value = 2048}}));

struct Applet : TabledApplet<Applet> {
    Applet() : TabledApplet<Applet>(description()), feature{shadow} {}
    static const AppletDescription& description();
    Shadows shadow;
    Feature feature;
    Shadows& storedValues() { return shadow; }
    using Homes = homes<&Applet::feature, &Applet::storedValues>;
};

using Records = RecordSets<Takes<FG_WIDTH>, kOwnRecords, kLayerRecords, common::kRecords>;
inline constexpr int32_t kRegistryOrder[] = {FG_APPLET_VERSION, FG_WIDTH, FG_PROCESSING_GAIN, FG_NR_OF_DMAS};
inline constexpr TreeEntry kTreeOrder[] = {category(nullptr, "ROI"), FG_WIDTH, category(nullptr, "LUT"),
                                           FG_PROCESSING_GAIN};

inline constexpr auto kParameters = registryOf<Records, kRegistryOrder>();
inline constexpr auto kCatalogue = catalogueOf<Records, kTreeOrder, kRegistryOrder>();
inline constexpr auto kDefaults = defaultsOf<Records, kRegistryOrder>();
inline constexpr auto kKeys = configKeysOf<Records, kRegistryOrder>();
inline constexpr auto kRows = dispatchRowsOf<Applet, Records, kRegistryOrder>();
inline constexpr auto kTable = makeDispatchTable(kRows);
constexpr const auto& dispatchTableOf(const Applet*) { return kTable; }

// A class without a design: no native behind the identity values.
inline constexpr AppletDescription kDescription{
    "Test", "Test.hap", "1.0", 0, kParameters, {}, kCatalogue, {}, kDefaults, kKeys, {},
    nativeRolesIn({}, kIdentityNativeNames,
                  absentRoles(IdentityNative::AppletUid, IdentityNative::BuildTime, IdentityNative::FpgaTemperature,
                              IdentityNative::FpgaVccInt, IdentityNative::FpgaVccAux, IdentityNative::BoardPower,
                              IdentityNative::FpgaDna))};

const AppletDescription& Applet::description() { return kDescription; }

TEST(ParameterRecords, ProjectionsFollowTheRegistryOrder) {
    ASSERT_EQ(kParameters.size(), 4u);
    EXPECT_STREQ(kParameters[1].name, "FG_WIDTH");
    EXPECT_EQ(kParameters[1].id, FG_WIDTH);
    EXPECT_STREQ(kParameters[3].description, "");  // host-answered: the empty text
    // The defaults: the written start values only, in registry order.
    ASSERT_EQ(kDefaults.size(), 1u);
    EXPECT_EQ(kDefaults[0].id, FG_WIDTH);
    EXPECT_EQ(kDefaults[0].intValue, 2048);  // the override's start
    // The keys: the records with a key, in registry order, in their value form.
    ASSERT_EQ(kKeys.size(), 2u);
    EXPECT_STREQ(kKeys[0].key, "FG_WIDTH");
    EXPECT_EQ(kKeys[1].form, ValueForm::Double);
    EXPECT_EQ(kKeys[1].load, KeyLoad::Set);
}

TEST(ParameterRecords, NodesTakeTheOverrideAndTheirLimitForm) {
    ASSERT_EQ(kCatalogue.size(), 4u);
    EXPECT_EQ(kCatalogue[0].type, PARAMETER_INFO_CATEGORY);
    EXPECT_EQ(kCatalogue[1].type, PARAMETER_INFO_UINT32);
    EXPECT_EQ(kCatalogue[1].minimum, 32u);
    EXPECT_EQ(kCatalogue[1].maximum, 8192u);
    EXPECT_EQ(kCatalogue[1].increment, 16u);
    EXPECT_STREQ(kCatalogue[1].unit, "pixel");
    EXPECT_EQ(kCatalogue[3].type, PARAMETER_INFO_DOUBLE);
    EXPECT_EQ(kCatalogue[3].maximumDouble, 4.0);
    EXPECT_EQ(kCatalogue[3].attribute, kAttribute2);
    // The layer's record is unchanged by the override.
    EXPECT_EQ(catalogueRowOf(kWidth.facts).maximum, 4096u);
}

TEST(ParameterRecords, DispatchRowsAreTheRegistryIdsAndTheDescriptionQuerySorted) {
    ASSERT_EQ(kRows.size(), 5u);
    for (std::size_t i = 1; i < kRows.size(); ++i) EXPECT_LT(kRows[i - 1].id, kRows[i].id);
    ASSERT_NE(kTable.find(kDescriptionQueryId), nullptr);
    EXPECT_EQ(kTable.find(kDescriptionQueryId)->route, DispatchRoute::DescriptionQuery);
    EXPECT_EQ(kTable.find(FG_NR_OF_DMAS)->route, DispatchRoute::HostAnswered);
    EXPECT_EQ(kTable.find(FG_APPLET_VERSION)->route, DispatchRoute::ReadOnly);
    EXPECT_EQ(kTable.find(FG_WIDTH)->kind, ValueKind::Int);
    EXPECT_EQ(kTable.find(FG_PROCESSING_GAIN)->kind, ValueKind::Double);
    EXPECT_EQ(kTable.find(FG_TIMEOUT), nullptr);
}

TEST(ParameterRecords, RowsReachTheFeatureAndTheKeptMemberThroughTheHomes) {
    Applet a;
    const DispatchRow<Applet>& width = *kTable.find(FG_WIDTH);
    const int32_t value = 640;
    width.set(a, DispatchValue{&value, 0}, true);
    EXPECT_EQ(a.shadow.width.answer(), 640);
    const int32_t tooWide = 5000;
    EXPECT_THROW(width.set(a, DispatchValue{&tooWide, 0}, true), int);
    int32_t out = 0;
    width.get(a, &out, 0);
    EXPECT_EQ(out, 640);
    // The setter's rules, as a load judges a value: the record names them
    // (a rule left out is the range).
    EXPECT_EQ(width.range(a, DispatchValue{&tooWide, 0}), FG_OUT_OF_RANGE);
    EXPECT_EQ(width.rule(a, DispatchValue{&value, 0}), 0);
    EXPECT_EQ(kTable.find(FG_PROCESSING_GAIN)->rule, nullptr);
    // The kept member, stored and copied as it is (a configuration load's
    // first pass): answered and pending; partners see it until it is
    // refused, and the value in effect stays.
    width.store(a, DispatchValue{&tooWide, 0});
    EXPECT_EQ(a.shadow.width.answer(), 5000);
    EXPECT_EQ(a.shadow.width.inEffect(), 640);
    EXPECT_EQ(a.shadow.width.partner(), 5000);
    EXPECT_EQ(a.shadow.width.state(), KeptState::Pending);
    width.refuse(a);
    EXPECT_EQ(a.shadow.width.state(), KeptState::Refused);
    EXPECT_EQ(a.shadow.width.partner(), 640);
    EXPECT_EQ(a.shadow.width.answer(), 5000);
    // A refused value stays answered through a failed set and is replaced
    // by a taken one.
    width.set(a, DispatchValue{&tooWide, 0}, false);
    EXPECT_EQ(a.shadow.width.state(), KeptState::Refused);
    width.set(a, DispatchValue{&value, 0}, false);
    EXPECT_EQ(a.shadow.width.state(), KeptState::InEffect);
    EXPECT_EQ(a.shadow.width.answer(), 640);
    const DispatchRow<Applet>& gain = *kTable.find(FG_PROCESSING_GAIN);
    const double g = 2.5;
    gain.store(a, DispatchValue{&g, 0});
    EXPECT_EQ(a.shadow.gains[1].answer(), 2.5);
    double stored = 0.0;
    gain.stored(a, &stored);
    EXPECT_EQ(stored, 2.5);
    // A pending value waits for the setter that applies it.
    gain.wait(a);
    EXPECT_EQ(a.shadow.gains[1].state(), KeptState::Waiting);
    EXPECT_EQ(a.shadow.gains[1].applied([](double v) { return v < 4.0; }), 2.5);
    EXPECT_EQ(a.shadow.gains[1].state(), KeptState::InEffect);
    // A start value is answered and in effect.
    const double start = 3.0;
    gain.start(a, DispatchValue{&start, 0});
    EXPECT_EQ(a.shadow.gains[1].answer(), 3.0);
    EXPECT_EQ(a.shadow.gains[1].inEffect(), 3.0);
}

// The members the setters keep take the records' start values, written by
// the defaults or not, and the applet's override of a start value.
TEST(ParameterRecords, KeptMembersStartAtTheRecordsStartValues) {
    Applet a;
    a.shadow = Shadows{Kept<int32_t>(-1), {Kept<double>(-1.0), Kept<double>(-1.0)}};
    fillKeptMembers<Records, kRegistryOrder>(a, kTable);
    EXPECT_EQ(a.shadow.width.answer(), 2048);    // the class's override
    EXPECT_EQ(a.shadow.width.inEffect(), 2048);  // in effect as well
    EXPECT_EQ(a.shadow.gains[1].answer(), 1.0);  // a start value the defaults do not write
    EXPECT_EQ(a.shadow.gains[0].answer(), -1.0); // kept by no record
}

// Which of an applet's sets answers an id, and the facts of shared data.
TEST(ParameterRecords, SetsAreSearchedInOrder) {
    static_assert(Records::setOf(FG_WIDTH) == 0);
    static_assert(Records::setOf(FG_PROCESSING_GAIN) == 1);
    static_assert(Records::setOf(FG_APPLET_ID) == 2);
    static_assert(Records::setOf(FG_LUT_TYPE) == -1);
    // The timeout's record is shared data: among every framework record, unbound.
    static_assert(common::kAllRecords.has(FG_TIMEOUT) && !common::kRecords.has(FG_TIMEOUT));
    constexpr ParameterFacts timeout = common::kAllRecords.factsAt(common::kAllRecords.indexOf(FG_TIMEOUT));
    static_assert(registryRowOf(timeout).id == FG_TIMEOUT);
    static_assert(defaultRowOf(timeout).intValue == common::kTimeoutStart);
    static_assert(configKeyRowOf(timeout).load == KeyLoad::StoredThenSet);
    EXPECT_EQ(valueKindOf(common::kFpgaDna.facts), ValueKind::Uint64);
    EXPECT_EQ(valueKindOf(common::kAppletId.facts), ValueKind::Text);
}

} // namespace
} // namespace qoro
