// The area layer's trigger modes, states, routing, software trigger, input and
// statistics through Ambrel's exports, checked against the runtime's journal.
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

#include "qoro/framework/error_codes.h"
#include "trigger_fixture.h"

using namespace trigger_test;
using qoro::FG_OUT_OF_RANGE;
using qoro::FG_PARAMETER_READ_ONLY;
using qoro::FG_SOFTWARE_TRIGGER_MODE;
using qoro::FG_SOFTWARE_TRIGGER_STATE;
using qoro::FG_TRIGGER_BUSY;

namespace {

constexpr int32_t kCcDefaults[4] = {6, 5, 5, 5};
constexpr int32_t kOutDefaults[8] = {6, 7, 5, 5, 5, 5, 5, 5};

// What each selection value puts on a line: the design's select value and
// polarity.
struct Source {
    int64_t select, invert;
};
// The position is the selection value, and the order is not regular: 0 to 3 are selects 0 to 3
// plain and 6 to 9 the same inverted, but 4 and 5 are select 5 and 10 and 11 are select 4. That is
// why the tests look a value up here and do not compute it.
constexpr Source kSources[12] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {5, 1},
                                 {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {4, 1}};

// Line 0 to 3 camera control, 4 to 11 trigger output.
std::string lineNative(int line, const char* what) {
    return line < 4 ? "TriggerCam0_CameraControl_Select" + std::to_string(line) + what
                    : "TriggerCam0_TriggerOutput_Select" + std::to_string(line - 4) + what;
}
std::string lineSelect(int line) { return lineNative(line, "_Select_Select"); }
std::string lineInvert(int line) { return lineNative(line, "_Polarity_Invert"); }

int32_t lineId(int line) { return line < 4 ? kTriggerCcSelect0 + line : line < 8 ? kTriggerOutSelect0 + line - 4 : kTriggerOutSelect4 + line - 8; }

int32_t storedDefault(int line) { return line < 4 ? kCcDefaults[line] : kOutDefaults[line - 4]; }

void append(std::vector<Write>& out, std::initializer_list<Write> more) { out.insert(out.end(), more); }

// The native writes of the steps named in a text ("OFF QSTART EXT1"), with
// the selections at their start-up values.
std::vector<Write> expand(const std::string& steps) {
    const std::string queuePulse = "TriggerCam0_Generators_ClearQueuePulse_Mode";
    const std::string enableQueue = "TriggerCam0_Generators_EnableQueue_Select";
    const std::string minimumPeriod = "TriggerCam0_Generators_Generator_MinimumPeriod_Number";
    const std::string enable = "TriggerCam0_PulseFormGenerators_Enable_Select";
    std::vector<Write> out;
    auto on = [&] {
        for (int line = 0; line < 12; ++line) {
            const Source s = kSources[storedDefault(line)];
            append(out, {{lineSelect(line), s.select}, {lineInvert(line), s.invert}});
        }
    };
    // RESET is also used inside QSTART, so a row that names QSTART must not name RESET or ON as
    // well.
    auto reset = [&] {
        append(out, {{"Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", 2}});
        for (int n = 0; n < 4; ++n) append(out, {{genNative(n, "ClearDownscale_Mode"), 2}});
    };
    std::istringstream in(steps);
    std::string step;
    // Steps are split at white space, so an empty text gives an empty list. The tables below use
    // "" in this way for a change that must write nothing.
    while (in >> step) {
        if (step == "OFF") {
            // OFF writes the select only. The polarity native is left as it is, and ON writes both
            // again.
            for (int line = 0; line < 12; ++line) append(out, {{lineSelect(line), 5}});
        } else if (step == "ON") {
            on();
        } else if (step == "GEN1") {
            // The clear-queue pulse is raised first and released last, so that the queue setting,
            // the period and the enable are all written while it is held. The period is left open
            // here; the timing tests check its number.
            append(out, {{queuePulse, 1}, {enableQueue, 0}, {minimumPeriod, kAnyValue}, {enable, 1}, {queuePulse, 0}});
        } else if (step == "GEN0") {
            // GEN0 raises the same pulse without releasing it. It stays at 1 until a GEN1 or
            // QSTART ends with the write of 0.
            append(out, {{queuePulse, 1}});
        } else if (step == "QSTART") {
            // Unlike GEN1, which writes 0 to the queue selection, QSTART writes 1. It also clears
            // two downscales, one before the pulse and one after it, and then goes on with RESET
            // and ON.
            append(out, {{"TriggerCam0_Downscale_Clear_Mode", 2}, {queuePulse, 1}, {enableQueue, 1},
                         {minimumPeriod, kAnyValue}, {enable, 1}, {queuePulse, 0},
                         {"TriggerCam0_Generators_ClearDownscale_Mode", 2}});
            reset();
            on();
        } else if (step == "RESET") {
            reset();
        } else if (step == "EXT1" || step == "EXT0") {
            append(out, {{"TriggerCam0_TriggerMode_SelectExternal_Select", step == "EXT1" ? 1 : 0}});
        } else {
            // A mistyped step in a table fails the test by name, where skipping it would only show
            // as a puzzling difference in the writes.
            ADD_FAILURE() << "unknown step " << step;
        }
    }
    return out;
}

} // namespace

// Adds one helper to the shared fixture. The helper returns void because the ASSERT macros it uses
// need that.
class TriggerModes : public AmbrelTrigger {
protected:
    // A fresh applet brought to a mode and state; the journal cleared.
    void startAt(int32_t mode, int32_t state) {
        start();
        // A started applet is already in the generator mode and stopped synchronously, so those
        // two values need no call. The mode goes first, while the applet is still stopped, and the
        // state change then runs under the mode asked for.
        if (mode != kGenerator) {
            ASSERT_EQ(setInt(kAreaTriggerMode, mode), 0);
        }
        if (state != kSyncStop) {
            ASSERT_EQ(setInt(kTriggerState, state), 0);
        }
        // Drops the writes of the start and of the two set calls, so that a test sees only what
        // its own change wrote.
        runtime.clearJournal();
    }
};

// Covers the six changes between the three states under each of the three modes. In the generator
// mode a start after a synchronous stop has no ON, as the lines still carry their selections;
// after an asynchronous stop it has one. The other two modes start through QSTART, which includes
// ON, whichever stop came before.
TEST_F(TriggerModes, EveryStateChangeRunsItsSequence) {
    struct Row {
        int32_t from, to;
        const char* generator;
        const char* external;
        const char* software;
    } rows[] = {
        {kActive, kAsyncStop, "OFF GEN0", "OFF EXT0", "OFF"},
        {kActive, kSyncStop, "GEN0", "EXT0", ""},
        {kSyncStop, kActive, "RESET GEN1", "OFF QSTART EXT1", "OFF QSTART"},
        {kAsyncStop, kActive, "RESET ON GEN1", "QSTART EXT1", "QSTART"},
        {kSyncStop, kAsyncStop, "OFF", "OFF", "OFF"},
        {kAsyncStop, kSyncStop, "", "", ""},
    };
    for (const Row& row : rows) {
        // Pairs each mode with its column, so one table row gives three runs. Each run starts a
        // fresh applet, which keeps one run's forced lines or held generator out of the next.
        for (auto [mode, steps] : {std::pair{kGenerator, row.generator}, std::pair{kExternal, row.external},
                                   std::pair{kSoftware, row.software}}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << ": " << row.from << " -> " << row.to);
            startAt(mode, row.from);
            ASSERT_EQ(setInt(kTriggerState, row.to), 0);
            // Compares the whole list, so an extra, missing or reordered write fails as well as a
            // wrong value.
            EXPECT_EQ(triggerWrites(), expand(steps)) << steps;
            EXPECT_EQ(getInt(kTriggerState), row.to);
        }
    }
}

// A change while active restarts the trigger: leaving the external mode begins with EXT0, then the
// lines go OFF before the new mode's start sequence. A change while stopped writes at most GEN0,
// on the way to the generator; the rest waits for the next start.
TEST_F(TriggerModes, EveryModeChangeRunsItsSequence) {
    struct Row {
        int32_t from, to;
        const char* active;
        const char* stopped;
    } rows[] = {
        {kGenerator, kExternal, "OFF QSTART EXT1", ""},
        {kGenerator, kSoftware, "OFF QSTART", ""},
        {kExternal, kGenerator, "EXT0 OFF RESET ON GEN1", "GEN0"},
        {kExternal, kSoftware, "EXT0 OFF QSTART", ""},
        {kSoftware, kGenerator, "OFF RESET ON GEN1", "GEN0"},
        {kSoftware, kExternal, "OFF QSTART EXT1", ""},
    };
    for (const Row& row : rows) {
        for (int32_t state : {kActive, kAsyncStop, kSyncStop}) {
            SCOPED_TRACE(::testing::Message() << "state " << state << ": " << row.from << " -> " << row.to);
            startAt(row.from, state);
            ASSERT_EQ(setInt(kAreaTriggerMode, row.to), 0);
            // Both kinds of stop share the second column, as the expected writes do not depend on
            // which one it is.
            const char* steps = state == kActive ? row.active : row.stopped;
            EXPECT_EQ(triggerWrites(), expand(steps)) << steps;
            EXPECT_EQ(getInt(kAreaTriggerMode), row.to);
        }
    }
}

// Setting the current value again must answer 0 without running a sequence; otherwise a repeated
// call would restart a trigger that is running.
TEST_F(TriggerModes, SameValuesWriteNothingAndUnknownValuesAreRefused) {
    for (int32_t mode : {kGenerator, kExternal, kSoftware}) {
        startAt(mode, kActive);
        EXPECT_EQ(setInt(kAreaTriggerMode, mode), 0);
        EXPECT_EQ(setInt(kTriggerState, kActive), 0);
        EXPECT_TRUE(triggerWrites().empty());
        // The access value of the software trigger is 1 under the external mode and 7 under the
        // other two.
        EXPECT_EQ(node(kSendSoftwareTrigger)->access, mode == kExternal ? 1 : 7);
    }
    // These calls run on the applet left by the last pass of the loop, in the software mode and
    // active. Its journal has not been cleared since, so the check at the end covers the refused
    // values too.
    for (int32_t bad : {0, 3, 5, -1}) EXPECT_EQ(setInt(kAreaTriggerMode, bad), FG_OUT_OF_RANGE);
    for (int32_t bad : {3, -1}) EXPECT_EQ(setInt(kTriggerState, bad), FG_OUT_OF_RANGE);
    EXPECT_TRUE(triggerWrites().empty());
}

TEST_F(TriggerModes, AccessFollowsTheMode) {
    // Parameters whose access must stay at 7 when the external mode takes the software trigger's
    // down to 1.
    const int32_t accessIds[] = {300200, 300201, 90, 300203, 300204, 8110, 8116, 300205, 300213, 300214,
                                 300216, 300231, 300250, 300253, 300232, 300247, 300249};
    ASSERT_EQ(setInt(kAreaTriggerMode, kExternal), 0);
    EXPECT_EQ(node(kSendSoftwareTrigger)->access, 1) << "software pulses are refused under the external mode";
    for (int32_t id : accessIds) EXPECT_EQ(node(id)->access, 7) << id;
    ASSERT_EQ(setInt(kAreaTriggerMode, kSoftware), 0);
    EXPECT_EQ(node(kSendSoftwareTrigger)->access, 7);
    // Goes through the external mode again, so that the change to the generator finds an access of
    // 1 to raise. Coming straight from the software mode it would already be 7 and the last check
    // would show nothing.
    ASSERT_EQ(setInt(kAreaTriggerMode, kExternal), 0);
    ASSERT_EQ(setInt(kAreaTriggerMode, kGenerator), 0);
    EXPECT_EQ(node(kSendSoftwareTrigger)->access, 7);
}

// Follows a change from external to software whose fourth QSTART-related step cannot be reached:
// the third QSTART write fails, and the setter must hand back that code, undo the natives and keep
// the old mode.
TEST_F(TriggerModes, AFailureStopsTheSequenceWhereItIsAndPutsItBack) {
    startAt(kExternal, kActive);
    const std::string enableQueue = "TriggerCam0_Generators_EnableQueue_Select";
    // EXT0, OFF, then QSTART up to the failing write; nothing of the
    // sequence after it, then what it wrote put back in reverse order.
    std::vector<Write> expected = expand("EXT0 OFF");
    // The failing write is in the list as well, because the journal records the attempt. The
    // writes QSTART would make after it are not.
    append(expected, {{"TriggerCam0_Downscale_Clear_Mode", 2},
                      {"TriggerCam0_Generators_ClearQueuePulse_Mode", 1},
                      {enableQueue, 1}});
    // Taken before the change, and keyed by name, so each native the sequence touches has the
    // value it must return to.
    std::map<std::string, int64_t> before;
    for (const Write& w : expected) before[w.name] = triggerNative(w.name);
    runtime.clearJournal();
    failWrite(enableQueue, -33);
    EXPECT_EQ(setInt(kAreaTriggerMode, kSoftware), -33);
    const std::vector<Write> writes = triggerWrites();
    ASSERT_GE(writes.size(), expected.size());
    // Compares only the head of the journal. The undo writes behind it are judged by their effect,
    // through the native values checked next, and not by their number.
    EXPECT_EQ(std::vector<Write>(writes.begin(), writes.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    for (const auto& [name, value] : before) EXPECT_EQ(triggerNative(name), value) << name;
    EXPECT_EQ(getInt(kAreaTriggerMode), kExternal) << "the mode is restored";
    // Had the access update run, the software mode would have made this 7.
    EXPECT_EQ(node(kSendSoftwareTrigger)->access, 1) << "the access update did not run";
}

// What decides whether a start needs ON is whether the lines were forced since they were last
// applied, not the state the start comes from. Here the state just before the start is a
// synchronous stop, yet ON is expected.
TEST_F(TriggerModes, OutputsForcedByAnAsynchronousStopComeBackAfterASynchronousOne) {
    ASSERT_EQ(setInt(kTriggerState, kActive), 0);
    ASSERT_EQ(setInt(kTriggerState, kAsyncStop), 0);
    ASSERT_EQ(setInt(kTriggerState, kSyncStop), 0);
    runtime.clearJournal();
    ASSERT_EQ(setInt(kTriggerState, kActive), 0);
    EXPECT_EQ(triggerWrites(), expand("RESET ON GEN1"));

    // Once applied, a synchronous stop and restart leaves the lines alone.
    ASSERT_EQ(setInt(kTriggerState, kSyncStop), 0);
    runtime.clearJournal();
    ASSERT_EQ(setInt(kTriggerState, kActive), 0);
    EXPECT_EQ(triggerWrites(), expand("RESET GEN1"));

    // The same after a stop under another mode and a return to the generator.
    startAt(kExternal, kActive);
    // The lines are forced under the external mode. The change back to the generator, made while
    // stopped, does not apply them, so the need for ON has to outlive the mode change.
    ASSERT_EQ(setInt(kTriggerState, kAsyncStop), 0);
    ASSERT_EQ(setInt(kTriggerState, kSyncStop), 0);
    ASSERT_EQ(setInt(kAreaTriggerMode, kGenerator), 0);
    runtime.clearJournal();
    ASSERT_EQ(setInt(kTriggerState, kActive), 0);
    EXPECT_EQ(triggerWrites(), expand("RESET ON GEN1"));
}

// Runs in the start-up state, a synchronous stop, where a selection goes to its line at once.
TEST_F(TriggerModes, SelectionsWriteTheSourceTable) {
    for (int line : {2, 6}) {  // a camera-control line and a trigger output
        for (int32_t value = 0; value < 12; ++value) {
            SCOPED_TRACE(::testing::Message() << "line " << line << " value " << value);
            runtime.clearJournal();
            ASSERT_EQ(setInt(lineId(line), value), 0);
            EXPECT_EQ(triggerWrites(), (std::vector<Write>{{lineSelect(line), kSources[value].select},
                                                    {lineInvert(line), kSources[value].invert}}));
            EXPECT_EQ(getInt(lineId(line)), value);
        }
        runtime.clearJournal();
        // The table has 12 entries, so 12 is the first value past it. After both refusals the
        // parameter still answers 11, the last value of the loop.
        EXPECT_EQ(setInt(lineId(line), 12), FG_OUT_OF_RANGE);
        EXPECT_EQ(setInt(lineId(line), -1), FG_OUT_OF_RANGE);
        EXPECT_TRUE(triggerWrites().empty());
        EXPECT_EQ(getInt(lineId(line)), 11);
    }
}

TEST_F(TriggerModes, SelectionsOnlyStoreWhileStoppedAsynchronously) {
    startAt(kGenerator, kAsyncStop);
    ASSERT_EQ(setInt(kTriggerCcSelect0 + 1, 0), 0);
    ASSERT_EQ(setInt(kTriggerOutSelect4 + 3, 9), 0);
    EXPECT_TRUE(triggerWrites().empty());
    EXPECT_EQ(getInt(kTriggerCcSelect0 + 1), 0);

    // The restart applies the stored values.
    ASSERT_EQ(setInt(kTriggerState, kActive), 0);
    std::vector<Write> expected = expand("RESET ON GEN1");
    for (Write& w : expected) {
        if (w.name == lineSelect(1)) w.value = 0;
        if (w.name == lineInvert(1)) w.value = 0;
        if (w.name == lineSelect(11)) w.value = 3;
        if (w.name == lineInvert(11)) w.value = 1;
    }
    EXPECT_EQ(triggerWrites(), expected);
}

// A synchronous stop after an asynchronous one leaves the lines at the
// constant level, but a selection set in it is written to its line, even
// the value the line already answers; the restart applies every line.
TEST_F(TriggerModes, ASynchronousStopAfterAnAsynchronousOneWritesASelection) {
    startAt(kGenerator, kAsyncStop);
    ASSERT_EQ(setInt(kTriggerState, kSyncStop), 0);
    runtime.clearJournal();
    ASSERT_EQ(setInt(lineId(4), getInt(lineId(4))), 0);
    const Source s = kSources[getInt(lineId(4))];
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{lineSelect(4), s.select}, {lineInvert(4), s.invert}}));

    runtime.clearJournal();
    ASSERT_EQ(setInt(kTriggerState, kActive), 0);
    // Writing one line does not count as applying them all: the start still has ON, for the eleven
    // others as well.
    EXPECT_EQ(triggerWrites(), expand("RESET ON GEN1"));
}

TEST_F(TriggerModes, SoftwareTriggerChecksInOrderAndRestoresTheCount) {
    const std::string pulse = "TriggerCam0_TriggerMode_SoftwareTrigger_Mode";
    const std::string reached = "TriggerCam0_Generators_Generator_MaximumReached_Status";
    const std::string queued = "TriggerCam0_Generators_QueueValue_Status";
    // The range depends on the queue: 1 to 1 without it, 1 to 2040 with it. A count of 2 in the
    // generator mode is therefore a range error, while 3 in the external mode with the queue on is
    // in range and gets the mode error.
    struct Case {
        int32_t mode, state, queue;
        uint32_t reached, queued;
        int32_t count, result, pulses;
    } cases[] = {
        {kGenerator, kActive, 0, 1, 0, 1, FG_SOFTWARE_TRIGGER_MODE, 0},
        {kGenerator, kActive, 0, 1, 0, 2, FG_OUT_OF_RANGE, 0},  // the range comes first
        {kGenerator, kActive, 0, 1, 0, 0, FG_OUT_OF_RANGE, 0},
        {kExternal, kActive, 1, 1, 0, 3, FG_SOFTWARE_TRIGGER_MODE, 0},
        {kSoftware, kSyncStop, 0, 1, 0, 1, FG_SOFTWARE_TRIGGER_STATE, 0},
        {kSoftware, kAsyncStop, 1, 0, 0, 5, FG_SOFTWARE_TRIGGER_STATE, 0},
        {kSoftware, kActive, 0, 0, 0, 1, FG_TRIGGER_BUSY, 0},  // no pulse passed yet: busy
        {kSoftware, kActive, 0, 1, 4, 1, FG_TRIGGER_BUSY, 0},  // pulses queued: busy
        {kSoftware, kActive, 0, 1, 0, 1, 0, 1},
        {kSoftware, kActive, 0, 1, 0, 2, FG_OUT_OF_RANGE, 0},
        {kSoftware, kActive, 1, 0, 4, 2040, 0, 2040},  // with the queue, busy does not matter
        {kSoftware, kActive, 1, 1, 0, 2041, FG_OUT_OF_RANGE, 0},
        {kSoftware, kActive, 1, 1, 0, -1, FG_OUT_OF_RANGE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " state " << c.state << " queue " << c.queue
                                          << " count " << c.count);
        startAt(c.mode, c.state);
        // Has to come before the count is sent, since it moves the upper limit the count is
        // checked against.
        ASSERT_EQ(setInt(kQueueMode, c.queue), 0);
        preset(reached, c.reached);
        preset(queued, c.queued);
        runtime.clearJournal();
        EXPECT_EQ(setInt(kSendSoftwareTrigger, c.count), c.result);
        // One native write of 2 per pulse, so a count of 2040 leaves 2040 equal entries, and a
        // refusal leaves an empty list.
        EXPECT_EQ(triggerWrites(), std::vector<Write>(c.pulses, Write{pulse, 2}));
        // After a refusal the parameter answers 1, its start-up value, as each case starts a fresh
        // applet.
        EXPECT_EQ(getInt(kSendSoftwareTrigger), c.result == 0 ? c.count : 1);
    }
    // A count restored after a failure is the last accepted one.
    startAt(kSoftware, kActive);
    // Without the queue the count of 3 sent next would be out of range.
    ASSERT_EQ(setInt(kQueueMode, 1), 0);
    ASSERT_EQ(setInt(kSendSoftwareTrigger, 3), 0);
    ASSERT_EQ(setInt(kTriggerState, kSyncStop), 0);
    EXPECT_EQ(setInt(kSendSoftwareTrigger, 2), FG_SOFTWARE_TRIGGER_STATE);
    EXPECT_EQ(getInt(kSendSoftwareTrigger), 3);
}

// Under the software mode, busy means that pulses are queued or that the generator has not reached
// its maximum. The fill level counts in output pulses, so it is scaled by the pulse
// multiplication.
TEST_F(TriggerModes, BusyFlagAndSoftwareFillLevel) {
    const std::string reached = "TriggerCam0_Generators_Generator_MaximumReached_Status";
    const std::string queued = "TriggerCam0_Generators_QueueValue_Status";
    preset(reached, 0);
    EXPECT_EQ(getInt(kSoftwareTriggerIsBusy), 0) << "only the software mode is ever busy";
    EXPECT_EQ(getInt(kSoftwareTriggerFillLevel), 0);
    startAt(kSoftware, kActive);
    ASSERT_EQ(setInt(kMultiplyPulses, 3), 0);
    struct Case {
        uint32_t reached, queued;
        // With a multiplication of 3, six queued pulses give 18. With none queued, a running one
        // counts as 1 and gives 3. When both hold, the result is 18 and not 21: the running pulse
        // counts only if the queue is empty.
        int32_t busy, fill;
    } cases[] = {{0, 0, 1, 3}, {1, 0, 0, 0}, {1, 6, 1, 18}, {0, 6, 1, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached * 10 + c.queued);
        preset(reached, c.reached);
        preset(queued, c.queued);
        EXPECT_EQ(getInt(kSoftwareTriggerIsBusy), c.busy);
        EXPECT_EQ(getInt(kSoftwareTriggerFillLevel), c.fill);
    }
    EXPECT_EQ(setInt(kSoftwareTriggerIsBusy, 0), FG_PARAMETER_READ_ONLY);
    EXPECT_EQ(setInt(kSoftwareTriggerFillLevel, 0), FG_PARAMETER_READ_ONLY);
}

// The debounce time is kept in ticks of 24 ns and rounded: 1.0 us is 41.67 ticks and becomes 42.
// The limits are 2 and 63 ticks, 0.048 and 1.512 us.
TEST_F(TriggerModes, TriggerInputAndDebounce) {
    const std::string debounce = "TriggerInput_Debounce8_Prescale_Period";
    struct Case {
        double microseconds;
        int32_t result;
        int64_t ticks;
    } cases[] = {
        {1.0, 0, 42}, {0.048, 0, 2}, {1.512, 0, 63},
        {0.047, FG_OUT_OF_RANGE, 0},
        {1.513, FG_OUT_OF_RANGE, 0},
        {std::numeric_limits<double>::quiet_NaN(), FG_OUT_OF_RANGE, 0},
    };
    // The range is checked on the microseconds, before rounding: 0.047 us would round to 2 ticks
    // and 1.513 us to 63, yet both are refused. NaN compares false with both limits, so a check
    // has to be written to refuse it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.microseconds);
        runtime.clearJournal();
        EXPECT_EQ(setDouble(kTriggerInDebounce, c.microseconds), c.result);
        if (c.result == 0) {
            EXPECT_EQ(triggerWrites(), (std::vector<Write>{{debounce, c.ticks}}));
            // The getter answers the time the ticks stand for, so 1.0 us reads back as 42 * 24 /
            // 1000 = 1.008 us.
            EXPECT_DOUBLE_EQ(getDouble(kTriggerInDebounce), c.ticks * 24 / 1000.0);
        } else {
            EXPECT_TRUE(triggerWrites().empty());
        }
    }
    runtime.clearJournal();
    ASSERT_EQ(setInt(kTriggerInSrc, 7), 0);
    ASSERT_EQ(setInt(kTriggerInPolarity, 1), 0);
    ASSERT_EQ(setInt(kTriggerInBypassSrc, 3), 0);
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{"TriggerCam0_InputSelect_Select_Select", 7},
                                            {"TriggerCam0_InputSelect_Polarity_Invert", 1},
                                            {"TriggerCam0_InputSelect_BypassSelect_Select", 3}}));
    runtime.clearJournal();
    EXPECT_EQ(setInt(kTriggerInSrc, 8), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(kTriggerInPolarity, 2), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(kTriggerInBypassSrc, -1), FG_OUT_OF_RANGE);
    EXPECT_TRUE(triggerWrites().empty());
    // The three refused values leave what was accepted before them.
    EXPECT_EQ(getInt(kTriggerInSrc), 7);
    EXPECT_EQ(getInt(kTriggerInPolarity), 1);
    EXPECT_EQ(getInt(kTriggerInBypassSrc), 3);
}

TEST_F(TriggerModes, StatisticsFromTheDesign) {
    preset("TriggerCam0_InputStatistics_ReadPulses_Status", 77);
    preset("TriggerCam0_OutputStatistics_ReadPulses_Status", 65535);
    EXPECT_EQ(getInt(kInStatsPulseCount), 77);
    EXPECT_EQ(getInt(kOutStatsPulseCount), 65535);

    // Periods are counted at 125 MHz, and the frequency is 125000000 divided by the count: 125
    // ticks give 1 MHz. The longest period gives the minimum frequency and the shortest the
    // maximum, so 250 and 100 ticks give 500 kHz and 1.25 MHz. A count of 0 must answer 0.0 and
    // not divide.
    struct Case {
        uint32_t period, longest, shortest;
        double frequency, minimum, maximum;
    } cases[] = {
        {125, 250, 100, 1e6, 5e5, 1.25e6},
        {0, 0, 0, 0.0, 0.0, 0.0},  // before the first pulse: no frequency yet
        {125000000, 0, 1, 1.0, 0.0, 1.25e8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        preset("TriggerCam0_InputStatistics_ReadPeriod_Status", c.period);
        preset("TriggerCam0_InputStatistics_ReadMax_Status", c.longest);
        preset("TriggerCam0_InputStatistics_ReadMin_Status", c.shortest);
        EXPECT_DOUBLE_EQ(getDouble(kInStatsFrequency), c.frequency);
        EXPECT_DOUBLE_EQ(getDouble(kInStatsMinFrequency), c.minimum);
        EXPECT_DOUBLE_EQ(getDouble(kInStatsMaxFrequency), c.maximum);
    }
    // The frequency is a floating-point parameter; setting it as an integer must still get the
    // read-only answer.
    for (int32_t id : {kInStatsPulseCount, kOutStatsPulseCount, kInStatsFrequency, kMissingFrame})
        EXPECT_EQ(setInt(id, 0), FG_PARAMETER_READ_ONLY) << id;

    // The flag is the bit of value 4 in the status word: 4 gives 1, while 3 has the two lower bits
    // set and gives 0.
    preset("Monitoring_ReadQueueStatus_Status", 4);
    EXPECT_EQ(getInt(kMissingFrame), 1);
    preset("Monitoring_ReadQueueStatus_Status", 3);
    EXPECT_EQ(getInt(kMissingFrame), 0);
}

TEST_F(TriggerModes, ClearsFireTheirNatives) {
    const std::string minMax = "TriggerCam0_InputStatistics_ClearMinMax_Value";
    struct Case {
        int32_t id;
        std::string native;
    } clears[] = {
        {kInStatsPulseCountClear, "TriggerCam0_InputStatistics_ClearPulses_Mode"},
        {kOutStatsPulseCountClear, "TriggerCam0_OutputStatistics_ClearPulses_Mode"},
        {kMissingFrameClear, "Monitoring_ClearMissingFrame_Cam0_Mode"},
    };
    // The journal is cleared once for both calls, so the single write also shows that the refused
    // 0 did not reach the design.
    for (const Case& c : clears) {
        SCOPED_TRACE(c.id);
        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, 0), FG_OUT_OF_RANGE);
        EXPECT_EQ(setInt(c.id, 1), 0);
        EXPECT_EQ(triggerWrites(), (std::vector<Write>{{c.native, 2}}));
    }
    // The min/max clear toggles the design's value.
    for (auto [before, after] : {std::pair{0u, 1}, std::pair{1u, 0}, std::pair{5u, 0}}) {
        preset(minMax, before);
        runtime.clearJournal();
        EXPECT_EQ(setInt(kInStatsMinMaxClear, 1), 0);
        EXPECT_EQ(triggerWrites(), (std::vector<Write>{{minMax, after}}));
    }
    EXPECT_EQ(setInt(kInStatsMinMaxClear, 2), FG_OUT_OF_RANGE);

    runtime.clearJournal();
    EXPECT_EQ(setInt(kOutStatsSource, 3), 0);
    EXPECT_EQ(setInt(kOutStatsSource, 4), FG_OUT_OF_RANGE);
    EXPECT_EQ(triggerWrites(), (std::vector<Write>{{"TriggerCam0_OutputStatistics_Select_Select", 3}}));
    EXPECT_EQ(getInt(kOutStatsSource), 3);
}

// The lines are forced and the generator is held before the selections are applied. As ON has run
// by then, the first start in the generator mode needs no ON of its own.
TEST_F(TriggerModes, StartUpForcesTheLinesHoldsTheGeneratorAndAppliesTheSelections) {
    startKeepingJournal();
    // The natives are resolved and the tree is built before anything is written.
    std::size_t lastLookUp = 0, firstWrite = runtime.journalSize();
    // The last look-up keeps moving forward, while the first write is fixed at the first hit; the
    // journal size serves as "none yet". With no write at all the comparison would pass, and the
    // size check below fails instead.
    for (std::size_t i = 0; i < runtime.journalSize(); ++i) {
        const std::string function = runtime.journalEntry(i)->function;
        if (function == "Fg_getParameterIdByName" || function == "Fg_getParameterInfo") lastLookUp = i;
        if (function == "Fg_setParameterWithType" && firstWrite == runtime.journalSize()) firstWrite = i;
    }
    EXPECT_LT(lastLookUp, firstWrite);
    const std::vector<Write> expected = expand("OFF GEN0 ON");
    const std::vector<Write> seen = triggerWrites();
    // Keeps the range taken from the journal within bounds. Start-up may write more after these
    // steps, so only the head is compared.
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(std::vector<Write>(seen.begin(), seen.begin() + expected.size()), expected);
    EXPECT_EQ(getInt(kTriggerState), kSyncStop);
    EXPECT_EQ(getInt(kAreaTriggerMode), kGenerator);
}

// The first write of OFF fails, so the start must not get as far as GEN0.
TEST_F(TriggerModes, AFailingSelectWriteAtStartUpSkipsTheRestOfThePostInitialisation) {
    failWrite(lineSelect(0), -44);
    startKeepingJournal();
    const std::vector<Write> seen = triggerWrites();
    ASSERT_FALSE(seen.empty());
    // The failed attempt is itself recorded, so it is the first entry. What follows is left open,
    // except that the generator's clear-queue pulse must not be among it.
    EXPECT_EQ(seen.front(), (Write{lineSelect(0), 5}));
    for (const Write& w : seen) EXPECT_NE(w.name, "TriggerCam0_Generators_ClearQueuePulse_Mode") << "the generator was not held";
}

// Every trigger row of the dispatch: its value kind, whether it is
// read-only, and that each setter takes back what its getter answers.
TEST_F(TriggerModes, TriggerRowsRoundTripTheirOwnValues) {
    enum Kind { Int, Double, ReadOnlyInt, ReadOnlyDouble };
    struct Row {
        int32_t id;
        Kind kind;
    };
    // Several clears refuse 0, so for their rows to pass, their getters have to answer 1.
    std::vector<Row> rows = {
        {kFramesPerSecond, Double}, {kTriggerInSrc, Int}, {kTriggerInPolarity, Int},
        {kSoftwareTriggerFillLevel, ReadOnlyInt}, {kSoftwareTriggerIsBusy, ReadOnlyInt},
        {kAreaTriggerMode, Int}, {kTriggerState, Int}, {kExceededPeriodLimits, ReadOnlyInt},
        {kExceededPeriodLimitsClear, Int}, {kTriggerInDebounce, Double}, {kTriggerInDownscale, Int},
        {kTriggerInDownscalePhase, Int}, {kInStatsPulseCount, ReadOnlyInt}, {kInStatsPulseCountClear, Int},
        {kInStatsFrequency, ReadOnlyDouble}, {kInStatsMinFrequency, ReadOnlyDouble},
        {kInStatsMaxFrequency, ReadOnlyDouble}, {kInStatsMinMaxClear, Int}, {kMultiplyPulses, Int},
        {kQueueMode, Int}, {kQueueFillLevel, ReadOnlyInt}, {kOutStatsSource, Int},
        {kOutStatsPulseCount, ReadOnlyInt}, {kOutStatsPulseCountClear, Int}, {kTriggerInBypassSrc, Int},
        {kMissingFrame, ReadOnlyInt}, {kMissingFrameClear, Int},
    };
    for (int n = 0; n < 4; ++n) {
        rows.insert(rows.end(), {{genDownscale(n), Int}, {genPhase(n), Int}, {genDelay(n), Double}, {genWidth(n), Double}});
        rows.push_back({kTriggerCcSelect0 + n, Int});
    }
    // The eight outputs complete the table: 27 rows listed, 4 times 5 for the generators and
    // camera-control lines, and 8 make the 55 checked below. A new trigger parameter needs a row
    // and a new count.
    for (int line = 4; line < 12; ++line) rows.push_back({lineId(line), Int});
    // The software trigger's count is stored but refused outside the software mode.
    ASSERT_EQ(rows.size(), 55u);
    // A count of 1 is within range, so it is the generator mode that refuses it.
    EXPECT_EQ(setInt(kSendSoftwareTrigger, 1), FG_SOFTWARE_TRIGGER_MODE);
    EXPECT_EQ(getInt(kSendSoftwareTrigger), 1);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        if (row.kind == Double || row.kind == ReadOnlyDouble) {
            const double value = getDouble(row.id);
            // For times held in ticks this also demands that the answer converts back to the same
            // ticks; a getter and setter that disagree by one would drift with each round trip.
            EXPECT_EQ(setDouble(row.id, value), row.kind == Double ? 0 : FG_PARAMETER_READ_ONLY);
            EXPECT_DOUBLE_EQ(getDouble(row.id), value);
        } else {
            const int32_t value = getInt(row.id);
            EXPECT_EQ(setInt(row.id, value), row.kind == Int ? 0 : FG_PARAMETER_READ_ONLY);
            EXPECT_EQ(getInt(row.id), value);
        }
    }
}
