// The promises of a set and a load hold from any state a host reaches, not
// only from start-up. Seeded random walks on every applet (walks.h), plain
// and simulator walks, whose sets reach every parameter a host can set,
// whatever its node's access, and whose values are, one time in three,
// outside the live node's limits. The properties, each a test of its own
// for each flavour:
//  6. a refused set changes nothing: after every set that answers an error,
//     every answer, every native and every node's limits and access are as
//     they were before it; these walks also set the parameters that have no
//     setter, which answer FG_PARAMETER_READ_ONLY. Nor does it change what
//     a later set does: a twin that skips the walk's refused sets takes the
//     others alike (each set's answer, and the snapshot after it);
//  7. what a get answers, a set takes back: after a walk, each parameter a
//     host can set, set to its own answer, is accepted and changes nothing
//     (kActsBeyondItsValue and kRunTheShadingStep name the sets that do
//     more, kLineSelections the lines a stop left forced); nor what a later
//     set does: after the sets of those answers that change nothing, the
//     rest of a walk goes as on a twin that made none of them;
//  8. after any walk, a load of the file saved after another walk gives
//     what it gives a fresh object: the answers, the design, the nodes, and
//     what each select mode of the camera simulator then applies, and the
//     rest of a walk goes alike on both;
//  9. the same for the start-up file with one to four number keys made bad;
// 10. a file saved after any walk loads into an object after any other
//     walk with no value refused, by its judgement or after it;
// 11. the limits a node shows are values its set takes: after a walk, a
//     set of the minimum, and one of the maximum, of each node whose limits
//     a partner moves (kLimitUpdated) is accepted.
// In each, no load refuses, after its judgement, a value the judgement let
// stand.
#include "walks.h"

namespace qoro::test {
namespace {

enum class Property : uint64_t {
    RefusedSetsChangeNothing = 6,
    AnswersAreTakenBack,
    AnyStateBeforeASavedFile,
    AnyStateBeforeABadFile,
    SavedFilesLoadWhole,
    LimitsAreAccepted,
};

// The one-shot sets: each sends, clears, applies or writes something and
// keeps no value of its own, so a set of its answer acts again.
const int32_t kActions[] = {FG_SENDSOFTWARETRIGGER,
                            FG_SHADING_APPLY_SETTINGS,
                            FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR,
                            FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR,
                            FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
                            FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR,
                            FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
                            FG_LUT_SAVE_FILE,
                            nortak::FG_GENERATE_TEST_EVENT};

// The sets that act beyond their value, so that a set of the value in
// effect may change more than it: what each may change, by native name
// parts (empty: everything).
struct ActsBeyond {
    int32_t id;
    const char* what;
    std::vector<const char*> natives;
};
const ActsBeyond kActsBeyondItsValue[] = {
    {FG_SHADING_GAIN_CORRECTION_MODE, "a gain correction mode sets the normalisation value", {}},
    {FG_AREATRIGGERMODE, "the trigger mode runs its transition", {}},
    {FG_TRIGGERQUEUE_MODE, "the queue mode runs its transition", {}},
    {FG_TRIGGERSTATE, "the trigger state runs its transition", {}},
    {FG_TRIGGER_FRAMESPERSECOND,
     "the frame rate writes its period, which an external trigger mode's queue set aside",
     {"_Generator_MinimumPeriod_Number"}},
};

// What the start-up leaves that is not yet what its setter keeps to, so
// that the first set of the answered value changes it: Nortak's output
// masks answer the values the object starts with, which the start-up does
// not write, and the design holds its own until the first set.
struct StartUpLeft {
    const char* applet;  // "" for every applet
    int32_t id;
};
const StartUpLeft kUnwrittenAtStartUp[] = {{"Nortak", nortak::FG_GPO}, {"Nortak", nortak::FG_FRONT_GPO}};

template <std::size_t N>
bool listed(const StartUpLeft (&list)[N], const char* applet, int32_t id) {
    for (const StartUpLeft& l : list)
        if (l.id == id && (!*l.applet || std::strcmp(l.applet, applet) == 0)) return true;
    return false;
}

// The sets that run the shading step while shading is on (the enable, the
// Bayer pattern): they take the shading settings that wait for the step,
// and are refused where its reference images cannot be read. Where the
// walk set such a setting, a set of their answer acts beyond its value.
const int32_t kRunTheShadingStep[] = {FG_SHADING_ENABLE, FG_BAYERINIT};

// An asynchronous stop forces the output lines to the constant level, and
// a synchronous stop after it leaves them there until the trigger starts
// again, while a selection set meanwhile is written to its line. Where the
// walk left the trigger so, a set of a selection's own answer applies it
// to its line: that line's natives are the trigger state's history.
struct LineSelection {
    int32_t id;
    std::vector<const char*> natives;  // the line's select and inversion
};
const LineSelection kLineSelections[] = {
    {FG_TRIGGERCC_SELECT0, {"_CameraControl_Select0_"}},   {FG_TRIGGERCC_SELECT1, {"_CameraControl_Select1_"}},
    {FG_TRIGGERCC_SELECT2, {"_CameraControl_Select2_"}},   {FG_TRIGGERCC_SELECT3, {"_CameraControl_Select3_"}},
    {FG_TRIGGEROUT_SELECT0, {"_TriggerOutput_Select0_"}}, {FG_TRIGGEROUT_SELECT1, {"_TriggerOutput_Select1_"}},
    {FG_TRIGGEROUT_SELECT2, {"_TriggerOutput_Select2_"}}, {FG_TRIGGEROUT_SELECT3, {"_TriggerOutput_Select3_"}},
    {FG_TRIGGEROUT_SELECT4, {"_TriggerOutput_Select4_"}}, {FG_TRIGGEROUT_SELECT5, {"_TriggerOutput_Select5_"}},
    {FG_TRIGGEROUT_SELECT6, {"_TriggerOutput_Select6_"}}, {FG_TRIGGEROUT_SELECT7, {"_TriggerOutput_Select7_"}},
};
constexpr int64_t kTriggerActive = 0;     // TS_ACTIVE
constexpr int64_t kTriggerAsyncStop = 1;  // TS_ASYNC_STOP
constexpr int64_t kTriggerSyncStop = 2;   // TS_SYNC_STOP

bool linesForcedInASynchronousStop(const std::vector<WalkSet>& sets) {
    bool forced = false;
    int64_t state = -1;
    for (const WalkSet& s : sets) {
        if (s.answer != FG_OK || s.parameter->id != FG_TRIGGERSTATE) continue;
        state = s.value.integer;
        if (state == kTriggerAsyncStop) forced = true;
        if (state == kTriggerActive) forced = false;
    }
    return forced && state == kTriggerSyncStop;
}

// The number nodes whose limits a partner moves, each set by a limit
// updater from the bound its partner's rule takes: the region's width,
// height and offsets, the trigger-input and pulse-form dividers' downscales
// and phases, the software trigger's pulse count, the camera simulator's
// geometry and speeds, the line exposure. An applet without one leaves it
// out.
const int32_t kLimitUpdated[] = {
    FG_WIDTH,
    FG_XOFFSET,
    FG_HEIGHT,
    FG_YOFFSET,
    FG_TRIGGERIN_DOWNSCALE,
    FG_TRIGGERIN_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE,
    FG_SENDSOFTWARETRIGGER,
    FG_CAMERASIMULATOR_WIDTH,
    FG_CAMERASIMULATOR_LINE_GAP,
    FG_CAMERASIMULATOR_HEIGHT,
    FG_CAMERASIMULATOR_FRAME_GAP,
    FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
    FG_CAMERASIMULATOR_LINERATE,
    FG_CAMERASIMULATOR_FRAMERATE,
    FG_LINEEXPOSURE,
};

// The software trigger's pulse count is an action that the trigger's mode
// and state take or refuse whatever the count: outside the software
// trigger mode, or where the trigger is not running, a set of either limit
// answers that rule's refusal, which says nothing of the limits.
const int32_t kSoftwareTriggerRefusals[] = {FG_SOFTWARE_TRIGGER_MODE, FG_SOFTWARE_TRIGGER_STATE};

// The row of a parameter in a table of rows by id; null where it has none.
template <class Row, std::size_t N>
const Row* rowOf(const Row (&rows)[N], int32_t id) {
    for (const Row& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

class AnyStateWalks : public Walks {
protected:
    void runWalks(Property p) {
        Walks::runWalks(static_cast<uint64_t>(p), [&](Walk& w, bool draw) { return check(p, w, draw); },
                        p == Property::AnyStateBeforeABadFile ? 1 : 0);
    }

    std::string check(Property p, Walk& w, bool draw) {
        std::mt19937_64 rng(w.seed);
        switch (p) {
        case Property::RefusedSetsChangeNothing: return refusedSets(rng, w, draw);
        case Property::AnswersAreTakenBack: return answersTakenBack(rng, w, draw);
        case Property::AnyStateBeforeASavedFile: return anyStateBeforeALoad(rng, w, draw, false);
        case Property::AnyStateBeforeABadFile: return anyStateBeforeALoad(rng, w, draw, true);
        case Property::SavedFilesLoadWhole: return savedFilesLoadWhole(rng, w, draw);
        case Property::LimitsAreAccepted: return limitsAccepted(rng, w, draw);
        }
        return {};
    }

    // The check of one set of property 6: what a refused set changed, and
    // the answer of a set of a parameter without a setter. `shown` holds
    // the snapshot after each set so far (the first before the walk); the
    // set's joins it.
    std::string refusedSetChanged(const WalkSet& s, const std::function<int32_t()>& run,
                                  std::vector<Snapshot>& shown) {
        const int32_t answer = run();
        shown.push_back(snapshot());
        if (answer == FG_OK && row(s.parameter->id)->set) return {};
        std::string lines;
        if (!row(s.parameter->id)->set && answer != FG_PARAMETER_READ_ONLY)
            lines += std::string(" the set ") + s.parameter->name + " = " + toText(s.value) +
                     ", a parameter without a setter, answered " + std::to_string(answer) + ", not " +
                     std::to_string(FG_PARAMETER_READ_ONLY) + "\n";
        const std::string changed = snapshotDifferences(shown[shown.size() - 2], shown.back());
        if (!changed.empty())
            lines += std::string(" the set ") + s.parameter->name + " = " + toText(s.value) + " answered " +
                     std::to_string(answer) + " and changed:\n" + changed;
        return lines;
    }

    // Property 6, over every parameter a get reaches: those without a
    // setter too, as a host may try them.
    std::string refusedSets(std::mt19937_64& rng, Walk& w, bool draw) {
        if (!restart()) return " the object does not start\n";
        std::vector<Snapshot> shown{snapshot()};
        const auto check = [&](const WalkSet& s, const std::function<int32_t()>& run) {
            return refusedSetChanged(s, run, shown);
        };
        std::string differences;
        if (draw) {
            walk(rng, w.sets, readable, true, check, &differences);
        } else {
            for (WalkSet& s : w.sets) {
                differences = check(s, [&] { return s.answer = set(s.parameter->id, s.value); });
                if (!differences.empty()) break;
            }
        }
        if (!differences.empty()) return differences;
        return refusedSetsChangeNoLaterSet(w.sets, shown);
    }

    // Property 6 over the rest of the walk: a twin that skips every refused
    // set of the walk takes the sets after the first of them alike (those
    // before it as they were).
    std::string refusedSetsChangeNoLaterSet(const std::vector<WalkSet>& sets, const std::vector<Snapshot>& shown) {
        std::vector<WalkSet> leading, rest;
        std::vector<Snapshot> expected;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            if (sets[i].answer != FG_OK) continue;
            if (i == leading.size()) {
                leading.push_back(sets[i]);
            } else {
                rest.push_back(sets[i]);
                expected.push_back(shown[i + 1]);
            }
        }
        if (rest.empty()) return {};
        if (!restart()) return " the twin does not start\n";
        replay(leading);
        return twinDifferences(rest, expected, {"the walk's object", "a twin that skipped the refused sets"});
    }

    // Property 7: after the walk, each parameter a host can set (a text
    // parameter, or one with a node, writable or not), set to its own
    // answer, in registry order. What the start-up left as the object
    // starts with (kUnwrittenAtStartUp) is not compared while it stands.
    std::string answersTakenBack(std::mt19937_64& rng, Walk& w, bool draw) {
        if (!restart()) return " the object does not start\n";
        if (draw) walk(rng, w.sets, settable, true);
        else replay(w.sets);
        const char* name = applet().description->appletName;
        const auto setInWalk = [&](int32_t id) {
            for (const WalkSet& s : w.sets)
                if (s.parameter->id == id && s.answer == FG_OK) return true;
            return false;
        };
        const bool linesForced = linesForcedInASynchronousStop(w.sets);
        std::string lines;
        // What the object shows just now, where the last set taken left it
        // as it was checked (else it is read again).
        std::optional<Snapshot> now;
        // The sets of an answer that must change nothing at all, for the
        // rest of the walk.
        std::vector<const WalkParameter*> changeNothing;
        for (const WalkParameter* p : settable) {
            if (among(kActions, p->id)) continue;
            const bool shadingWaits =
                std::any_of(std::begin(kWaitingShadingIds), std::end(kWaitingShadingIds), setInWalk);
            if (among(kRunTheShadingStep, p->id) && shadingWaits) continue;
            const ParameterInfoNode* n = node(p->id);
            if (!n && p->kind != ValueKind::Text) continue;
            const std::optional<ParameterValue> answer = get(p->id, p->kind);
            if (!answer) continue;
            if (namedUnrestorable(p->id) && outsideItsNode(*p, *answer)) {
                notCompared("a line exposure above its line period's limit");
                continue;
            }
            const Snapshot before = now ? std::move(*now) : snapshot();
            now.reset();
            const int32_t rc = set(p->id, *answer);
            if (rc != FG_OK) {
                lines += std::string(" the set of ") + p->name + "'s own answer " + toText(*answer) + " answers " +
                         std::to_string(rc) + "\n";
                continue;
            }
            const ActsBeyond* beyond = rowOf(kActsBeyondItsValue, p->id);
            if (beyond && beyond->natives.empty()) continue;
            if (listed(kUnwrittenAtStartUp, name, p->id) && !setInWalk(p->id)) continue;
            now = snapshot();
            // The natives the set may change: those a set beyond its value
            // writes, a line's where a stop left the lines forced.
            std::vector<const char*> history;
            if (beyond) history = beyond->natives;
            const LineSelection* line = rowOf(kLineSelections, p->id);
            if (line && linesForced) history.insert(history.end(), line->natives.begin(), line->natives.end());
            if (history.empty()) changeNothing.push_back(p);
            std::string changed;
            if (history.empty()) {
                changed = snapshotDifferences(before, *now);
            } else {
                Snapshot expected = before, after = *now;
                expected.design = withoutNativesNamed(std::move(expected.design), history);
                after.design = withoutNativesNamed(std::move(after.design), history);
                changed = snapshotDifferences(expected, after);
            }
            if (!changed.empty())
                lines += std::string(" the set of ") + p->name + "'s own answer " + toText(*answer) + " changed:\n" +
                         changed;
        }
        if (!lines.empty()) return lines;
        // A replay takes the walk's sets of an answer that still change
        // nothing after its sets.
        if (draw) {
            for (const WalkParameter* p : changeNothing) w.answered.push_back({p, {}, 0});
        } else {
            w.answered.erase(std::remove_if(w.answered.begin(), w.answered.end(),
                                            [&](const WalkSet& s) {
                                                return std::find(changeNothing.begin(), changeNothing.end(),
                                                                 s.parameter) == changeNothing.end();
                                            }),
                             w.answered.end());
        }
        return answersChangeNoLaterSet(rng, w, draw);
    }

    // Property 7 over the rest of the walk: after the walk's sets, a twin
    // takes the rest of a walk, with values outside the nodes too; then
    // the walk's object sets each parameter of w.answered to its own answer
    // (in turn, each read just before its set, and kept there with the
    // set's answer) and takes the rest alike.
    std::string answersChangeNoLaterSet(std::mt19937_64& rng, Walk& w, bool draw) {
        if (w.answered.empty()) return {};
        std::vector<WalkSet> sets = w.sets;
        if (!restart()) return " the twin does not start\n";
        replay(sets);
        const std::vector<Snapshot> twin = setsWithSnapshots(rng, draw, w.after, settable, true);
        if (!restart()) return " the object does not start\n";
        replay(sets);
        for (WalkSet& s : w.answered) {
            const std::optional<ParameterValue> answer = get(s.parameter->id, s.parameter->kind);
            if (!answer) continue;
            s.value = *answer;
            s.answer = set(s.parameter->id, s.value);
        }
        return twinDifferences(w.after, twin, {"a twin that made none of them", "the object that set them"});
    }

    // What a host sees after a load, and after each select mode of the
    // camera simulator set in turn from there (where the applet has one).
    std::vector<Snapshot> afterLoad() {
        std::vector<Snapshot> snapshots{snapshot()};
        const ParameterInfoNode* n = node(FG_CAMERASIMULATOR_SELECT_MODE);
        if (!n || n->type != PARAMETER_INFO_ENUMERATION) return snapshots;
        const std::vector<int32_t> modes(n->u.enumeration.entryValues,
                                         n->u.enumeration.entryValues + n->u.enumeration.entryCount);
        for (const int32_t mode : modes) {
            set(FG_CAMERASIMULATOR_SELECT_MODE, ParameterValue::ofInt(mode));
            snapshots.push_back(snapshot());
        }
        return snapshots;
    }

    // Properties 8 and 9: the file (saved after the walk before, or the
    // start-up file with bad keys) loaded into a fresh object and into one
    // after the walk, and the rest of a walk (with values outside the nodes
    // too) on both after the load. A key whose value the load refuses (a
    // bad key, and a partner refused with it) keeps what it was before the
    // load: the walk leaves such keys alone.
    std::string anyStateBeforeALoad(std::mt19937_64& rng, Walk& w, bool draw, bool badKeys) {
        std::string file;
        if (badKeys) {
            if (draw) drawBadKeys(rng, w, 1, 4);
            file = badFile(w);
        } else {
            if (!restart()) return " the object does not start\n";
            if (draw) walk(rng, w.before, keys, true);
            else replay(w.before);
            file = path("walk.mcf");
            std::remove(file.c_str());
            if (const int32_t rc = save(file); rc != FG_OK) return " the save answers " + std::to_string(rc) + "\n";
        }
        if (!restart()) return " the object does not start\n";
        int32_t rc = 0;
        std::string lines = loadJudgedWhole(file, rc);
        if (rc != FG_OK) return lines + " the load into a fresh object answers " + std::to_string(rc) + "\n";
        const LoadTally freshTally = lastLoadTally();
        const std::vector<Snapshot> fresh = afterLoad();
        if (!restart()) return " the object does not start\n";
        std::vector<const WalkParameter*> walkable;
        for (const WalkParameter* k : keys)
            if (!among(freshTally.refusedByJudgement, k->id) && !among(freshTally.refusedAfterJudgement, k->id))
                walkable.push_back(k);
        if (draw) walk(rng, w.sets, walkable, true);
        else replay(w.sets);
        lines += loadJudgedWhole(file, rc);
        if (rc != FG_OK) return lines + " the load after the walk answers " + std::to_string(rc) + "\n";
        const std::vector<Snapshot> walked = afterLoad();
        for (std::size_t i = 0; i < fresh.size() && i < walked.size(); ++i) {
            const std::string d = snapshotDifferences(fresh[i], walked[i], {}, &w);
            if (d.empty()) continue;
            lines += i == 0 ? std::string(" after the load:\n")
                            : " after the select mode " + std::to_string(i - 1) + " of the camera simulator:\n";
            lines += d;
            break;
        }
        if (!lines.empty()) return lines;
        // The rest of a walk after the load, on a fresh object that loaded
        // the file and on the walk's.
        if (!restart()) return " the object does not start\n";
        if (rc = load(file); rc != FG_OK) return " the load into a fresh object answers " + std::to_string(rc) + "\n";
        const std::vector<Snapshot> freshAfter = setsWithSnapshots(rng, draw, w.after, settable, true);
        if (!restart()) return " the object does not start\n";
        std::vector<WalkSet> sets = w.sets;
        replay(sets);
        if (rc = load(file); rc != FG_OK) return " the load after the walk answers " + std::to_string(rc) + "\n";
        return twinDifferences(w.after, freshAfter, {"the fresh object", "the walk's object", &w});
    }

    // Property 11: after the walk, for each node of kLimitUpdated in turn,
    // a set of its minimum and then one of its maximum, each of the limits
    // the node shows just before that set. Each set leaves a state a walk
    // reaches, from which the next is made.
    std::string limitsAccepted(std::mt19937_64& rng, Walk& w, bool draw) {
        if (!restart()) return " the object does not start\n";
        if (draw) walk(rng, w.sets, settable, true);
        else replay(w.sets);
        std::string lines;
        for (const WalkParameter* p : settable) {
            if (!among(kLimitUpdated, p->id)) continue;
            for (const bool maximum : {false, true}) {
                const ParameterInfoNode* n = node(p->id);
                if (!n || !isNumberNode(n->type)) break;
                const NodeLimits l = limitsOf(*n);
                const ParameterValue v =
                    l.isDouble ? ParameterValue::ofDouble(maximum ? l.maximumDouble : l.minimumDouble)
                               : integerValue(p->kind, wideLimit(l, maximum ? l.maximum : l.minimum));
                const int32_t rc = set(p->id, v);
                if (rc != FG_OK && !(p->id == FG_SENDSOFTWARETRIGGER && among(kSoftwareTriggerRefusals, rc)))
                    lines += std::string(" the set of ") + p->name + "'s " + (maximum ? "maximum " : "minimum ") +
                             toText(v) + " (its node " + limitsText(l) + ") answers " + std::to_string(rc) + "\n";
            }
        }
        return lines;
    }

    // Property 10. A saver that holds the named line exposure outside its
    // node (kUnrestorable) is not compared.
    std::string savedFilesLoadWhole(std::mt19937_64& rng, Walk& w, bool draw) {
        if (!restart()) return " the object does not start\n";
        if (draw) walk(rng, w.before, keys, true);
        else replay(w.before);
        if (unrestorable(state())) return {};
        const std::string file = path("walk.mcf");
        std::remove(file.c_str());
        if (const int32_t rc = save(file); rc != FG_OK) return " the save answers " + std::to_string(rc) + "\n";
        if (!restart()) return " the object does not start\n";
        if (draw) walk(rng, w.sets, keys, true);
        else replay(w.sets);
        if (const int32_t rc = load(file); rc != FG_OK) return " the load answers " + std::to_string(rc) + "\n";
        const LoadTally tally = lastLoadTally();
        std::string lines;
        if (!tally.refusedByJudgement.empty())
            lines += " its judgement refused " + keyNames(tally.refusedByJudgement) + "\n";
        if (!tally.refusedAfterJudgement.empty())
            lines += " after its judgement, the load refused " + keyNames(tally.refusedAfterJudgement) + "\n";
        return lines;
    }
};

TEST_P(AnyStateWalks, ARefusedSetChangesNoAnswerNoNativeAndNoNode) { runWalks(Property::RefusedSetsChangeNothing); }

TEST_P(AnyStateWalks, EveryAnswerSetAgainIsAcceptedAndChangesNothing) { runWalks(Property::AnswersAreTakenBack); }

TEST_P(AnyStateWalks, AfterAnyWalkASavedFileLoadsAsIntoAFreshObject) {
    runWalks(Property::AnyStateBeforeASavedFile);
}

TEST_P(AnyStateWalks, AfterAnyWalkAFileWithBadKeysLoadsAsIntoAFreshObject) {
    ASSERT_FALSE(bad.empty());
    runWalks(Property::AnyStateBeforeABadFile);
}

TEST_P(AnyStateWalks, AFileSavedAfterAnyWalkLoadsWithNoValueRefused) { runWalks(Property::SavedFilesLoadWhole); }

TEST_P(AnyStateWalks, ASetOfANodesMinimumOrMaximumIsAccepted) { runWalks(Property::LimitsAreAccepted); }

INSTANTIATE_TEST_SUITE_P(Hardened, AnyStateWalks, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

// The same properties over the simulator walks.
class AnyStateSimulatorWalks : public SimulatorWalksOf<AnyStateWalks> {};

TEST_P(AnyStateSimulatorWalks, ARefusedSetChangesNoAnswerNoNativeAndNoNode) {
    runWalks(Property::RefusedSetsChangeNothing);
}

TEST_P(AnyStateSimulatorWalks, EveryAnswerSetAgainIsAcceptedAndChangesNothing) {
    runWalks(Property::AnswersAreTakenBack);
}

TEST_P(AnyStateSimulatorWalks, AfterAnyWalkASavedFileLoadsAsIntoAFreshObject) {
    runWalks(Property::AnyStateBeforeASavedFile);
}

TEST_P(AnyStateSimulatorWalks, AfterAnyWalkAFileWithBadKeysLoadsAsIntoAFreshObject) {
    ASSERT_FALSE(bad.empty());
    runWalks(Property::AnyStateBeforeABadFile);
}

TEST_P(AnyStateSimulatorWalks, AFileSavedAfterAnyWalkLoadsWithNoValueRefused) {
    runWalks(Property::SavedFilesLoadWhole);
}

TEST_P(AnyStateSimulatorWalks, ASetOfANodesMinimumOrMaximumIsAccepted) { runWalks(Property::LimitsAreAccepted); }

INSTANTIATE_TEST_SUITE_P(Hardened, AnyStateSimulatorWalks, ::testing::ValuesIn(hardenedApplets()),
                         HardeningCaseName());

} // namespace
} // namespace qoro::test
