// The number nodes whose limits a partner moves (the region's maxima, the
// trigger dividers' minima and phase maxima, the software trigger's pulse
// count, the line exposure's maximum) show the limits their setters hold
// from start-up: for every applet, a set of such a node's minimum and a set
// of its maximum, each from a fresh object, are accepted, through the
// exports as a host builds a control from the live description. (The
// simulator's rates and sizes are the walks' and the simulator suites'.)
#include "configuration_properties.h"

namespace qoro::test {
namespace {

// The parameters whose node limits a limit updater keeps, each with the
// sets that bring the state in which its set is taken at all (a set of a
// parameter the applet lacks is skipped): the software trigger's pulse
// count is refused outside the software trigger mode and its active state
// by their rule (-2140, -2141, whatever the count), so it is tried there,
// with the queue off (at most 1 pulse) and on (2040).
struct SetBefore {
    int32_t id;
    int32_t value;
};
struct UpdatedLimits {
    int32_t id;
    std::vector<SetBefore> before;
};
const UpdatedLimits kUpdatedLimits[] = {
    {FG_WIDTH, {}},
    {FG_HEIGHT, {}},
    {FG_XOFFSET, {}},
    {FG_YOFFSET, {}},
    {FG_TRIGGERIN_DOWNSCALE, {}},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, {}},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, {}},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, {}},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, {}},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, {}},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, {}},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, {}},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, {}},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, {}},
    {FG_SENDSOFTWARETRIGGER, {{FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}}},
    {FG_SENDSOFTWARETRIGGER, {{FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}, {FG_TRIGGERQUEUE_MODE, 1}}},
    {FG_LINEEXPOSURE, {}},
};

class StartUpLimits : public ConfigurationProperties {
protected:
    // A fresh object with the row's sets made.
    void restartFor(const UpdatedLimits& u) {
        ASSERT_TRUE(restart());
        for (const SetBefore& b : u.before) {
            if (!row(b.id)) continue;
            ASSERT_EQ(set(b.id, ParameterValue::ofInt(b.value)), 0) << applet().name(b.id);
        }
    }
};

TEST_P(StartUpLimits, ASetOfANodesMinimumOrMaximumIsAccepted) {
    int checked = 0;
    for (const UpdatedLimits& u : kUpdatedLimits) {
        const DispatchFacts* facts = row(u.id);
        if (!facts || !facts->set) continue;
        ASSERT_NO_FATAL_FAILURE(restartFor(u));
        const ParameterInfoNode* n = node(u.id);
        if (!n || !isNumberNode(n->type)) continue;
        const std::string limits = limitsText(limitsOf(*n));
        for (const auto& [what, value] : nodeValues(n, facts->kind, dir)) {
            if (what != "the minimum" && what != "the maximum") continue;
            ASSERT_NO_FATAL_FAILURE(restartFor(u));
            EXPECT_EQ(set(u.id, value), 0) << applet().name(u.id) << " after " << u.before.size() << " sets: " << what
                                           << " " << toText(value) << " of " << limits;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no node of the list";
}

INSTANTIATE_TEST_SUITE_P(Applets, StartUpLimits, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName{});

} // namespace
} // namespace qoro::test
