// Seeded random walks of sets on one applet, for the properties that must
// hold from any state a host reaches: the walks of load_walks_test.cpp (a
// load is a function of its file), of any_state_walks_test.cpp (a refused
// set changes nothing, an answered value is taken back, a saved file loads
// whole into any object) and of refused_write_walks_test.cpp (a set whose
// write the runtime refuses changes nothing).
//
// A walk is a sequence of 1 to kMaxSets sets, each of a parameter a host
// can set through the exports, whatever its live node's access says just
// then (a host's set does not consult it), to a value that node shows then
// (its minimum and maximum, a step inside each, its middle, each entry of
// an enumeration, a plain text) or, where the property asks for them, one
// time in three a value outside it (a step past each limit, an integer no
// entry holds, a file name that does not exist or names no image). A set
// may be refused; the walk goes on and keeps the answer. A replay makes
// every set again, so a shorter walk keeps the sets of read-only nodes.
//
// Each property runs two flavours of walks: the plain walks above, and the
// simulator walks, which choose one of the camera simulator's parameters
// (FG_CAMERASIMULATOR_) for four sets in five (and for four bad keys in
// five, where a property draws them), the others as the plain walks do.
// An applet without a camera simulator (Nortak) skips its simulator walks.
//
// "Changes nothing" holds for what later sets do too: where a property
// says so, a twin object takes the same sets as the first but the ones
// that must change nothing (or, after a load, the same sets on an object
// that loaded the file fresh), and after each of the rest of the walk the
// two answer the set alike and show the same snapshot (every answer, every
// native, every node's access and limits).
//
// A walk replays from its seed (std::mt19937_64, drawn by plain modulo so
// that every standard library draws alike). A failing walk prints the
// applet, the seed and its sets (name = value -> answer), and then the
// fewest of its sets (and bad keys, and sets of an answer) that still
// fail, found by leaving out a run of them at a time, halving the run down
// to one. QORO_WALK_SEED=<seed> runs that one walk alone, in the test of
// its flavour; QORO_WALKS=<n> runs n walks per applet, property and
// flavour in place of kDefaultWalks.
//
// Left out of the comparisons, each below with its reason: the parameters
// a file does not carry (kNotCarried); where a walk's design is compared
// with a load's, the history the walk made that no file holds
// (withoutWalkHistory); the natives the expected state does not run with
// (withoutIdle).
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <unordered_map>

#include "configuration_properties.h"
#include "configuration_text.h"
#include "qoro/framework/at_limit.h"
#include "qoro/framework/fg_wev_wrapper_common.h"

namespace qoro::test {

inline constexpr std::size_t kMaxSets = 12;
inline constexpr int kDefaultWalks = 300;
// A property's seeds are its number times kSeedsPerProperty plus the walk's;
// a simulator walk's seeds start kSimulatorSeeds further on.
inline constexpr uint64_t kSeedsPerProperty = 1000000;
inline constexpr uint64_t kSimulatorSeeds = 500000;
// Failing walks that are shrunk and printed in full; the others by seed.
inline constexpr int kReportedFailures = 4;

inline int walksPerProperty() {
    const char* text = std::getenv("QORO_WALKS");
    const int walks = text ? std::atoi(text) : 0;
    return walks > 0 ? walks : kDefaultWalks;
}

// A number of [0, n) from the generator: plain modulo, the same with every
// standard library.
inline std::size_t pick(std::mt19937_64& rng, std::size_t n) { return static_cast<std::size_t>(rng() % n); }

// The flavours of walks, and the flavour of a seed.
enum class Flavour { Plain, Simulator };
inline Flavour flavourOf(uint64_t seed) {
    return seed % kSeedsPerProperty >= kSimulatorSeeds ? Flavour::Simulator : Flavour::Plain;
}
// A simulator walk chooses a simulator parameter for kSimulatorShare sets
// (or bad keys) of kShareOf.
inline constexpr std::size_t kSimulatorShare = 4, kShareOf = 5;
inline constexpr const char* kSimulatorPrefix = "FG_CAMERASIMULATOR_";

// The design's own history, which a file cannot hold: left out where a
// walk took a set of a parameter that runs the trigger's transitions
// (kTransitionIds) and its design is compared with a load's.
//  - The queue mode's natives (kHistoryNatives): the queue mode writes
//    them for the trigger mode in effect when it is set, so a walk that
//    changes the trigger mode afterwards leaves them as they were, while a
//    load sets the trigger mode first; among them the minimum period that
//    a load with the queue off writes in place of the frame rate's.
//  - The pulse-form generators' enable, the clear and reset pulses a
//    start of the generator or its queue fires, and the generator's queue
//    switches (kTransitionNatives), which only a change of trigger mode or
//    state writes and no change back undoes: a stop in software trigger
//    mode, for one, leaves the queue as the start before it left it.
inline const int32_t kTransitionIds[] = {FG_AREATRIGGERMODE, FG_TRIGGERSTATE};
inline const std::vector<std::string> kTransitionNatives = {
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select",
    "Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode",
    "Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode",
    "Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode",
    "Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select",
};

// The trigger state's stops force the output lines to a level and put
// them back at a start, by the transition (an asynchronous stop writes no
// inversion while it holds the lines): where a walk set the trigger state,
// the lines' selections and inversions are its history.
inline const char* const kOutputLineNatives[] = {"_TriggerOutput_Select", "_CameraControl_Select"};

// The shading settings a load applies at its end through the shading step
// wait, after a set, for that step (which a file cannot say has not run):
// where a walk set one, the shading's natives are its history.
inline const int32_t kWaitingShadingIds[] = {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME,
                                             FG_SHADING_GAIN_CORRECTION_MODE, FG_SHADING_GAIN_NORMALIZATION_VALUE};
inline const char* const kShadingNatives[] = {"_Shading_"};

// The simulator's repeat divisor acts in pixel-frequency mode only; in
// the other select modes it keeps what that mode last wrote, so it is
// compared only where the expected design runs in pixel-frequency mode.
inline constexpr const char* kRepeatDivisor = "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor";
inline constexpr const char* kPixelClockMode = "Device1_Process0_CameraSimulator_ControlPixelClock_Mode";

// Under a user-file look-up table the table holds what the user's file or
// the LUT values put there, which a configuration does not carry.
inline constexpr int32_t kLutTypeUserFile = 0;
inline const char* const kLutNatives[] = {"_LUTcontent", "LookupTable"};

// The simulator's gaps: the select mode applies a stored gap that fits the
// line or frame, whatever the gap's node shows in the mode, so a bad gap
// is one past the gap's own range.
inline const int32_t kGapIds[] = {FG_CAMERASIMULATOR_LINE_GAP, FG_CAMERASIMULATOR_FRAME_GAP};

// The simulator's line rate: a file's rate is only stored, and the select
// mode applies it no faster than the width allows, so a bad rate is one
// below the node's minimum.
inline const int32_t kBoundedByTheSelectModeIds[] = {FG_CAMERASIMULATOR_LINERATE};

template <class List>
bool among(const List& list, int32_t id) {
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// The design with every native whose name holds one of `parts` marked as
// history.
template <class Parts>
DesignSnapshot withoutNativesNamed(DesignSnapshot design, const Parts& parts) {
    std::vector<std::string> names;
    for (const DesignValue& v : design.values)
        for (const char* part : parts)
            if (v.name.find(part) != std::string::npos) names.push_back(v.name);
    return withoutNatives(std::move(design), names);
}

// Whether an integer fits the 32 bits an integer key's line holds (by
// either signedness).
inline bool fits32(__int128 v) { return fitsNode(PARAMETER_INFO_INT32, v) || fitsNode(PARAMETER_INFO_UINT32, v); }

// A value a walk can leave outside its node, which no file brings back:
// the line period's set (and the line trigger mode's) takes a period below
// the exposure in effect, which leaves the exposure above the maximum its
// node then shows; its own rule refuses it against that period from any
// file, and so does its set.
struct Unrestorable {
    const char* applet;
    int32_t id;
};
inline const Unrestorable kUnrestorable[] = {{"Teslin", FG_LINEEXPOSURE}, {"Wendap", FG_LINEEXPOSURE}};

// A parameter a walk sets: its id and name, the kind its dispatch row
// reads, its configuration key where a file carries it (else null), and
// whether it is one of the camera simulator's.
struct WalkParameter {
    int32_t id;
    const char* name;
    ValueKind kind;
    const ConfigKeyRow* key;
    bool simulator;
};

// A number key's value that its set refuses from the start-up state, and
// what the set answered there.
struct BadValue {
    const ConfigKeyRow* key;
    ParameterValue value;
    int32_t refusal;
    std::string why;
    // The key's line holding the value: an integer key's 32 bits as the
    // file writes them, a double to 17 digits.
    std::string line() const {
        const std::string text = key->form == ValueForm::Int ? std::to_string(static_cast<int32_t>(value.integer))
                                                             : toText(value);
        return std::string(key->key) + "=" + text + ";";
    }
};

struct WalkSet {
    const WalkParameter* parameter;
    ParameterValue value;
    int32_t answer;
};

// One case of a property: the sets of the walk before (the walk that made
// a file), the walk's sets, the keys made bad, the parameters set to their
// own answers after the walk's sets, and the rest of the walk after what
// the property compares (`afterTitle` says what it is).
struct Walk {
    uint64_t seed = 0;
    std::vector<WalkSet> before;
    std::vector<WalkSet> sets;
    std::vector<const BadValue*> bad;
    std::vector<WalkSet> answered;
    std::vector<WalkSet> after;
    const char* afterTitle = "then, on both objects";
};

inline std::string setLines(const std::vector<WalkSet>& sets) {
    std::string lines;
    for (const WalkSet& s : sets)
        lines += std::string("  ") + s.parameter->name + " = " + toText(s.value) + " -> " + std::to_string(s.answer) +
                 "\n";
    return lines;
}

inline std::string setsText(const Walk& w) {
    std::string lines;
    for (const BadValue* b : w.bad)
        lines += "  bad line " + b->line() + " (" + b->why + ", its set answers " + std::to_string(b->refusal) +
                 ")\n";
    if (!w.before.empty()) lines += " the walk that saved the file:\n" + setLines(w.before) + " then:\n";
    lines += setLines(w.sets);
    if (w.sets.empty()) lines += "  (no sets)\n";
    if (!w.answered.empty()) lines += " then each set to its own answer:\n" + setLines(w.answered);
    if (!w.after.empty()) lines += std::string(" ") + w.afterTitle + ":\n" + setLines(w.after);
    return lines;
}

class Walks : public ConfigurationProperties {
protected:
    // Every carried parameter's answer, in key order, and the design.
    struct State {
        std::vector<std::optional<ParameterValue>> answers;
        DesignSnapshot design;
    };

    // A parameter's live node as a snapshot holds it: its access and, for
    // a number node, its limits; nothing where the parameter has no node.
    struct NodeShape {
        bool present = false;
        int32_t access = 0;
        bool number = false;
        NodeLimits limits;
    };

    // What a host and the board see of an object: the answer of every
    // parameter a get reaches (by its row's kind), the design, and the
    // access of every parameter node, with the limits of a number node.
    struct Snapshot {
        std::vector<std::optional<ParameterValue>> answers;  // in `readable` order
        DesignSnapshot design;
        std::vector<NodeShape> nodes;  // in `readable` order
    };

    void SetUp() override {
        ConfigurationProperties::SetUp();
        if (HasFatalFailure()) return;
        const AppletDescription& d = *applet().description;
        for (const ConfigKeyRow& key : d.configKeys) {
            if (!carried(applet(), key)) continue;
            const DispatchFacts* r = row(key.id);
            ASSERT_TRUE(r && r->set && r->get) << key.key;
            parameters.push_back({key.id, key.key, r->kind, &key, isSimulator(key.id)});
        }
        const std::size_t carriedCount = parameters.size();
        for (const StandardParameter& p : d.parameters) {
            const DispatchFacts* r = row(p.id);
            if (!r || !r->get) continue;
            if (r->kind != ValueKind::Int && r->kind != ValueKind::Double && r->kind != ValueKind::Uint64 &&
                r->kind != ValueKind::Text)
                continue;
            const WalkParameter* known = nullptr;
            for (std::size_t i = 0; i < carriedCount; ++i)
                if (parameters[i].id == p.id) known = &parameters[i];
            if (!known) parameters.push_back({p.id, p.name, r->kind, nullptr, isSimulator(p.id)});
        }
        // The pointers into `parameters` are taken once it is complete.
        for (const WalkParameter& p : parameters) {
            indexOf.emplace(p.id, readable.size());
            readable.push_back(&p);
            if (p.key) keys.push_back(&p);
            const DispatchFacts* r = row(p.id);
            if (r->set) settable.push_back(&p);
        }
        ASSERT_TRUE(restart());
        startupFile = path("startup.mcf");
        ASSERT_EQ(save(startupFile), FG_OK);
        startupText = readWhole(startupFile);
        ASSERT_TRUE(restart());
        ASSERT_EQ(load(startupFile), FG_OK);
        startupLoaded = state();
        findBadValues();
        writeWhole(path("not_an_image.tif"), "not an image\n");
    }

    // The bad values of every number key the file carries: one step above
    // and below the limits its node shows at start-up (where the key's form
    // holds them), or the integers next to an enumeration's entries that no
    // entry takes; kept where the parameter's set refuses them.
    void findBadValues() {
        ASSERT_TRUE(restart());
        for (const WalkParameter* k : keys) {
            if (k->key->form == ValueForm::Text) continue;
            const ParameterInfoNode* n = node(k->id);
            if (!n) continue;
            std::vector<std::pair<std::string, ParameterValue>> candidates;
            if (among(kGapIds, k->id)) {
                candidates.emplace_back("past the gap's own range",
                                        integerValue(k->kind, std::numeric_limits<int32_t>::max()));
            } else {
                for (auto& [why, v] : valuesOutside(n, k->kind)) {
                    if (among(kBoundedByTheSelectModeIds, k->id) && !(v.real < n->u.dbl.minimum)) continue;
                    if (k->kind == ValueKind::Double || fits32(v.integer)) candidates.emplace_back(why, v);
                }
            }
            for (const auto& [why, v] : candidates) {
                const int32_t answer = set(k->id, v);
                if (answer != FG_OK) {
                    bad.push_back({k->key, v, answer, why});
                } else {
                    ASSERT_TRUE(restart());
                }
            }
        }
    }

    // Values outside what a live node shows, each with what it is: a step
    // past each limit of a number node, the integers next to an
    // enumeration's entries that no entry takes, a file name that does not
    // exist and one that names no image.
    std::vector<std::pair<std::string, ParameterValue>> valuesOutside(const ParameterInfoNode* n, ValueKind kind) {
        std::vector<std::pair<std::string, ParameterValue>> values;
        if (kind == ValueKind::Text) {
            values.emplace_back("a file that does not exist", ParameterValue::ofText(path("absent/absent.tif")));
            values.emplace_back("a file that is no image", ParameterValue::ofText(path("not_an_image.tif")));
            return values;
        }
        if (!n) return values;
        if (n->type == PARAMETER_INFO_ENUMERATION && n->u.enumeration.entryCount > 0) {
            const int32_t* entries = n->u.enumeration.entryValues;
            const int32_t count = n->u.enumeration.entryCount;
            const int64_t highest = *std::max_element(entries, entries + count);
            const int64_t lowest = *std::min_element(entries, entries + count);
            if (highest < std::numeric_limits<int32_t>::max())
                values.emplace_back("above every entry", integerValue(kind, highest + 1));
            if (lowest > std::numeric_limits<int32_t>::min())
                values.emplace_back("below every entry", integerValue(kind, lowest - 1));
        } else if (isNumberNode(n->type) &&
                   (kind == ValueKind::Double || kind == ValueKind::Int || kind == ValueKind::Uint64)) {
            for (const PastLimit& p : pastLimits(limitsOf(*n), kind))
                values.emplace_back((p.above ? "a step above " : "a step below ") + p.limits, p.value);
        }
        return values;
    }

    State state() {
        State s;
        for (const WalkParameter* k : keys) s.answers.push_back(get(k->id, k->kind));
        s.design = design();
        return s;
    }

    // Whether a parameter is one of the camera simulator's.
    bool isSimulator(int32_t id) const {
        return std::strncmp(applet().name(id), kSimulatorPrefix, std::strlen(kSimulatorPrefix)) == 0;
    }

    // The live node of every readable parameter (in `readable` order; null
    // without one), found in one pass over the tree.
    std::vector<const ParameterInfoNode*> liveNodes() {
        std::vector<const ParameterInfoNode*> nodes(readable.size(), nullptr);
        forEachNode(tree(), [&](const ParameterInfoNode* n, const ParameterInfoNode*) {
            if (n->type == PARAMETER_INFO_CATEGORY) return;
            const auto found = indexOf.find(n->id);
            if (found != indexOf.end() && !nodes[found->second]) nodes[found->second] = n;
        });
        return nodes;
    }
    const ParameterInfoNode* liveNode(const std::vector<const ParameterInfoNode*>& nodes,
                                      const WalkParameter& p) const {
        return nodes[indexOf.at(p.id)];
    }

    static NodeShape shapeOf(const ParameterInfoNode* n) {
        NodeShape shape;
        if (!n) return shape;
        shape.present = true;
        shape.access = n->access;
        shape.number = isNumberNode(n->type);
        if (shape.number) shape.limits = limitsOf(*n);
        return shape;
    }
    static bool sameShape(const NodeShape& a, const NodeShape& b, int digits) {
        if (a.present != b.present || a.access != b.access || a.number != b.number) return false;
        if (!a.number) return true;
        const NodeLimits &x = a.limits, &y = b.limits;
        if (x.isDouble != y.isDouble) return false;
        if (x.isDouble)
            return sameDouble(x.minimumDouble, y.minimumDouble, digits) &&
                   sameDouble(x.maximumDouble, y.maximumDouble, digits);
        return x.minimum == y.minimum && x.maximum == y.maximum && x.increment == y.increment;
    }
    // A node's line: its access and, for a number node, its limits.
    static std::string shapeText(const WalkParameter& p, const NodeShape& shape) {
        if (!shape.present) return std::string(p.name) + " (no node)";
        std::string line = std::string(p.name) + " access " + std::to_string(shape.access);
        if (!shape.number) return line;
        if (shape.limits.isDouble) {
            char text[96];
            std::snprintf(text, sizeof text, " %.17g..%.17g", shape.limits.minimumDouble,
                          shape.limits.maximumDouble);
            return line + text;
        }
        return line + " " + limitsText(shape.limits);
    }

    Snapshot snapshot() {
        Snapshot s;
        s.answers.reserve(readable.size());
        for (const WalkParameter* p : readable) s.answers.push_back(get(p->id, p->kind));
        s.design = design();
        s.nodes.reserve(readable.size());
        for (const ParameterInfoNode* n : liveNodes()) s.nodes.push_back(shapeOf(n));
        return s;
    }

    static std::string answerText(const std::optional<ParameterValue>& v) {
        return v ? toText(*v) : std::string("nothing (its get fails)");
    }

    // One line per answer, native and node that differ; the ids of `skip`
    // and, with `history`, the history that walk made and what the expected
    // state does not run with (withoutIdle), left out.
    std::string snapshotDifferences(const Snapshot& expected, const Snapshot& actual,
                                    const std::vector<int32_t>& skip = {}, const Walk* history = nullptr,
                                    int digits = 0) const {
        std::string lines = answerDifferences(readable, expected.answers, actual.answers, digits, skip);
        for (std::size_t i = 0; i < expected.nodes.size() && i < actual.nodes.size(); ++i)
            if (!sameShape(expected.nodes[i], actual.nodes[i], digits))
                lines += "  node " + shapeText(*readable[i], actual.nodes[i]) + ", expected " +
                         shapeText(*readable[i], expected.nodes[i]) + "\n";
        std::string natives;
        if (history) {
            const DesignSnapshot e = withoutWalkHistory(
                withoutIdle(expected.design, expected.design, readable, expected.answers), *history);
            const DesignSnapshot a = withoutWalkHistory(
                withoutIdle(actual.design, expected.design, readable, expected.answers), *history);
            natives = designDifferences(e, a, digits);
        } else {
            natives = designDifferences(expected.design, actual.design, digits);
        }
        if (!natives.empty()) lines += " the design differs:\n" + natives;
        return lines;
    }

    // One line per parameter of `parameters` whose answer differs (the
    // answers in their order), leaving out the ids of `skip`.
    static std::string answerDifferences(const std::vector<const WalkParameter*>& parameters,
                                         const std::vector<std::optional<ParameterValue>>& expected,
                                         const std::vector<std::optional<ParameterValue>>& actual, int digits,
                                         const std::vector<int32_t>& skip) {
        std::string lines;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (std::find(skip.begin(), skip.end(), parameters[i]->id) != skip.end()) continue;
            const std::optional<ParameterValue>& e = expected[i];
            const std::optional<ParameterValue>& a = actual[i];
            if (e.has_value() != a.has_value() || (e && !e->same(*a, digits)))
                lines += std::string("  ") + parameters[i]->name + " answers " + answerText(a) + ", expected " +
                         answerText(e) + "\n";
        }
        return lines;
    }

    // The design without the history the walk made: the trigger's
    // transitions where it set the trigger mode or state, the output lines
    // where it set the trigger state, the shading where it set a setting
    // that waits for the shading step.
    static DesignSnapshot withoutWalkHistory(DesignSnapshot design, const Walk& w) {
        auto took = [&](auto& ids) {
            for (const std::vector<WalkSet>* sets : {&w.before, &w.sets})
                for (const WalkSet& s : *sets)
                    if (s.answer == FG_OK && among(ids, s.parameter->id)) return true;
            return false;
        };
        if (took(kTransitionIds))
            design = withoutNatives(withoutHistory(std::move(design), FG_AREATRIGGERMODE), kTransitionNatives);
        const int32_t state[] = {FG_TRIGGERSTATE};
        if (took(state)) design = withoutNativesNamed(std::move(design), kOutputLineNatives);
        if (took(kWaitingShadingIds)) design = withoutNativesNamed(std::move(design), kShadingNatives);
        return design;
    }

    // The design without what the state `expected` does not run with: the
    // repeat divisor outside pixel-frequency mode, the look-up table's
    // contents under a user-file table.
    DesignSnapshot withoutIdle(DesignSnapshot design, const State& expected) const {
        return withoutIdle(std::move(design), expected.design, keys, expected.answers);
    }
    // The same, the expected state given by its design and the answers of
    // `parameters` (in their order).
    static DesignSnapshot withoutIdle(DesignSnapshot design, const DesignSnapshot& expected,
                                      const std::vector<const WalkParameter*>& parameters,
                                      const std::vector<std::optional<ParameterValue>>& answers) {
        for (const DesignValue& v : expected.values)
            if (v.name == kPixelClockMode && !v.integers.empty() && v.integers[0] != 0)
                design = withoutNatives(std::move(design), {kRepeatDivisor});
        for (std::size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i]->id == FG_LUT_TYPE && answers[i] && answers[i]->integer == kLutTypeUserFile)
                design = withoutNativesNamed(std::move(design), kLutNatives);
        return design;
    }

    // What differs between two states; with `history`, the design is
    // compared without the transition history that walk made.
    std::string stateDifferences(const State& expected, const State& actual, int digits,
                                 const std::vector<int32_t>& skip = {}, const Walk* history = nullptr) const {
        std::string lines = answerDifferences(keys, expected.answers, actual.answers, digits, skip);
        DesignSnapshot e = withoutIdle(expected.design, expected), a = withoutIdle(actual.design, expected);
        if (history) {
            e = withoutWalkHistory(std::move(e), *history);
            a = withoutWalkHistory(std::move(a), *history);
        }
        const std::string natives = designDifferences(e, a, digits);
        if (!natives.empty()) lines += " the design differs:\n" + natives;
        return lines;
    }

    // The values a walk may set a parameter to just now: those its live
    // node `n` shows and, with `outside`, those outside it.
    std::vector<ParameterValue> walkValues(const WalkParameter& p, const ParameterInfoNode* n, bool outside) {
        std::vector<ParameterValue> values;
        if (outside) {
            for (auto& v : valuesOutside(n, p.kind)) values.push_back(std::move(v.second));
        } else {
            for (auto& v : nodeValues(n, p.kind, dir)) values.push_back(std::move(v.second));
        }
        return values;
    }

    // A walk's sets, drawn on the object as it is: each picks a parameter
    // of `among` whose live node shows a value (writable or not) and a
    // value that node shows just before the set, or, one time in three
    // where `outside` is set, a value outside it. A simulator walk picks
    // among the simulator's parameters for kSimulatorShare sets of
    // kShareOf. With `check`, each set is checked as it is made (a line
    // per difference; the walk stops at the first). A walk of `length`
    // sets in place of a drawn length takes that many.
    void walk(std::mt19937_64& rng, std::vector<WalkSet>& sets, const std::vector<const WalkParameter*>& among,
              bool outside = false,
              const std::function<std::string(const WalkSet&, const std::function<int32_t()>&)>& check = {},
              std::string* differences = nullptr, std::size_t length = 0) {
        if (length == 0) length = 1 + pick(rng, kMaxSets);
        while (sets.size() < length) {
            const std::vector<const ParameterInfoNode*> nodes = liveNodes();
            std::vector<const WalkParameter*> choices;
            for (const WalkParameter* p : among)
                if (showsAValue(liveNode(nodes, *p), p->kind)) choices.push_back(p);
            if (choices.empty()) return;
            std::size_t chosen = 0;
            if (!drawSimulator(rng, choices, 0, chosen, [](const WalkParameter* c) { return c->simulator; }))
                chosen = pick(rng, choices.size());
            const WalkParameter& p = *choices[chosen];
            const ParameterInfoNode* n = liveNode(nodes, p);
            const bool bad = outside && pick(rng, 3) == 0 && !walkValues(p, n, true).empty();
            const std::vector<ParameterValue> values = walkValues(p, n, bad);
            const ParameterValue value = values[pick(rng, values.size())];
            sets.push_back({&p, value, 0});
            WalkSet& s = sets.back();
            if (check) {
                const std::string d = check(s, [&] { return s.answer = set(p.id, value); });
                if (!d.empty()) {
                    if (differences) *differences = d;
                    return;
                }
            } else {
                s.answer = set(p.id, value);
            }
        }
    }

    // The walk's sets again, on the object as it is, with their answers.
    void replay(std::vector<WalkSet>& sets) {
        for (WalkSet& s : sets) s.answer = set(s.parameter->id, s.value);
    }

    // A fresh object in the start-up state, with no file at the plain
    // text's name (a LUT file a walk saved there is read by a later set):
    // objects compared with each other start alike.
    bool restart() {
        std::remove(sampleText(dir).c_str());
        return ConfigurationProperties::restart();
    }

    // The sets on the object as it is, drawn from `among` as a walk draws
    // them where `draw` (with values outside the nodes where `outside`),
    // else replayed; with a snapshot after each.
    std::vector<Snapshot> setsWithSnapshots(std::mt19937_64& rng, bool draw, std::vector<WalkSet>& sets,
                                            const std::vector<const WalkParameter*>& among, bool outside) {
        std::vector<Snapshot> after;
        const auto take = [&](const WalkSet&, const std::function<int32_t()>& run) {
            run();
            after.push_back(snapshot());
            return std::string();
        };
        if (draw) {
            walk(rng, sets, among, outside, take);
        } else {
            for (WalkSet& s : sets) take(s, [&] { return s.answer = set(s.parameter->id, s.value); });
        }
        return after;
    }

    // How a twin is compared with the first object: what each is, the walk
    // whose history is left out (snapshotDifferences) and the digits of
    // doubles.
    struct TwinComparison {
        const char* first;
        const char* twin;
        const Walk* history = nullptr;
        int digits = 0;
    };

    // The sets again on the twin (the object as it is): each must answer
    // as on the first object and leave what that object showed after it
    // (`first`, one snapshot per set). The differences after the first set
    // where the two part, else nothing.
    std::string twinDifferences(const std::vector<WalkSet>& sets, const std::vector<Snapshot>& first,
                                const TwinComparison& how) {
        for (std::size_t i = 0; i < sets.size() && i < first.size(); ++i) {
            const WalkSet& s = sets[i];
            const int32_t answer = set(s.parameter->id, s.value);
            std::string lines;
            if (answer != s.answer)
                lines += std::string("  the set answers ") + std::to_string(answer) + " on " + how.twin + ", " +
                         std::to_string(s.answer) + " on " + how.first + "\n";
            lines += snapshotDifferences(first[i], snapshot(), {}, how.history, how.digits);
            if (!lines.empty())
                return std::string(" after the set ") + s.parameter->name + " = " + toText(s.value) + ", " +
                       how.twin + " differs from " + how.first + ":\n" + lines;
        }
        return {};
    }

    // In a simulator walk, for kSimulatorShare draws of kShareOf, the index
    // of one of the items of `items` from `from` on that `isSimulator`
    // takes, in `chosen`; false in a plain walk, in the other draws, and
    // where no such item is left (with no draw then).
    template <class Item, class IsSimulator>
    bool drawSimulator(std::mt19937_64& rng, const std::vector<Item>& items, std::size_t from, std::size_t& chosen,
                       IsSimulator isSimulator) {
        if (flavour != Flavour::Simulator) return false;
        std::vector<std::size_t> simulator;
        for (std::size_t i = from; i < items.size(); ++i)
            if (isSimulator(items[i])) simulator.push_back(i);
        if (simulator.empty() || pick(rng, kShareOf) >= kSimulatorShare) return false;
        chosen = simulator[pick(rng, simulator.size())];
        return true;
    }

    // The start-up file with the walk's bad lines.
    std::string badFile(const Walk& w) {
        std::string text = startupText;
        for (const BadValue* b : w.bad) text = withLine(text, b->key->key, b->line());
        const std::string file = path("bad.mcf");
        writeWhole(file, text);
        return file;
    }

    std::vector<int32_t> badIds(const Walk& w) const {
        std::vector<int32_t> ids;
        for (const BadValue* b : w.bad) ids.push_back(b->key->id);
        return ids;
    }

    // Draws one to four bad values of distinct keys (at least `fewest`); a
    // simulator walk draws a simulator key for kSimulatorShare keys of
    // kShareOf.
    void drawBadKeys(std::mt19937_64& rng, Walk& w, std::size_t fewest, std::size_t most) {
        std::vector<const ConfigKeyRow*> badKeys;
        for (const BadValue& b : bad)
            if (std::find(badKeys.begin(), badKeys.end(), b.key) == badKeys.end()) badKeys.push_back(b.key);
        const std::size_t count = std::min<std::size_t>(fewest + pick(rng, most - fewest + 1), badKeys.size());
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t chosen = 0;
            if (!drawSimulator(rng, badKeys, i, chosen, [&](const ConfigKeyRow* k) { return isSimulator(k->id); }))
                chosen = i + pick(rng, badKeys.size() - i);
            std::swap(badKeys[i], badKeys[chosen]);
            std::vector<const BadValue*> ofKey;
            for (const BadValue& b : bad)
                if (b.key == badKeys[i]) ofKey.push_back(&b);
            w.bad.push_back(ofKey[pick(rng, ofKey.size())]);
        }
    }

    // The tally of the object's last load (what it did with the file's
    // values), read from the applet object behind the handle.
    LoadTally lastLoadTally() {
        const FgWevWrapper* object = appletOf(session->handle());
        return object ? static_cast<const FgWevWrapperCommon*>(object)->lastLoadTally() : LoadTally{};
    }

    // The names of the keys of a list of ids.
    std::string keyNames(const std::vector<int32_t>& ids) const {
        std::string names;
        for (const int32_t id : ids) names += std::string(names.empty() ? "" : ", ") + applet().name(id);
        return names;
    }

    // A load, and a line where a value its judgement let stand was refused
    // afterwards (which no file may bring about), else nothing.
    std::string loadJudgedWhole(const std::string& file, int32_t& answer) {
        answer = load(file);
        const LoadTally tally = lastLoadTally();
        if (answer != FG_OK || tally.refusedAfterJudgement.empty()) return {};
        return " the load refused, after its judgement let them stand: " + keyNames(tally.refusedAfterJudgement) +
               "\n";
    }

    // Whether every value the state holds outside its node is one of
    // kUnrestorable (and one is); counted as not compared.
    bool unrestorable(const State& s) {
        std::vector<int32_t> outside;
        if (!outsideItsNode(s, &outside)) return false;
        for (const int32_t id : outside)
            if (!namedUnrestorable(id)) return false;
        notCompared("a line exposure above its line period's limit");
        return true;
    }
    bool namedUnrestorable(int32_t id) const {
        for (const Unrestorable& u : kUnrestorable)
            if (u.id == id && std::strcmp(u.applet, applet().description->appletName) == 0) return true;
        return false;
    }

    // Whether a value lies outside the limits the parameter's live node
    // shows, where the node is a writable number node (a double that counts
    // as a limit is at it).
    bool outsideItsNode(const WalkParameter& p, const ParameterValue& v) {
        const ParameterInfoNode* n = node(p.id);
        if (!n || !(n->access & PARAMETER_ACCESS_WRITE) || !isNumberNode(n->type)) return false;
        const NodeLimits l = limitsOf(*n);
        if (l.isDouble) {
            return (v.real < l.minimumDouble && !countsAsLimit(v.real, l.minimumDouble)) ||
                   (v.real > l.maximumDouble && !countsAsLimit(v.real, l.maximumDouble));
        }
        const __int128 x = n->type == PARAMETER_INFO_UINT32   ? __int128{static_cast<uint32_t>(v.integer)}
                           : n->type == PARAMETER_INFO_UINT64 ? __int128{static_cast<uint64_t>(v.integer)}
                                                              : __int128{v.integer};
        return x < wideLimit(l, l.minimum) || x > wideLimit(l, l.maximum);
    }

    // Whether a carried parameter answers a value outside the limits its
    // node shows; their ids in `outside`.
    bool outsideItsNode(const State& s, std::vector<int32_t>* outside = nullptr) {
        bool found = false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!s.answers[i] || !outsideItsNode(*keys[i], *s.answers[i])) continue;
            found = true;
            if (outside) outside->push_back(keys[i]->id);
        }
        return found;
    }

    // The walk with the fewest sets (before, in the walk and after it), bad
    // keys and sets of an answer on which `check` still fails, left out a
    // run at a time: runs of half a list, then of half that, down to one,
    // over each list in turn until none gets shorter; `differences`
    // becomes its own.
    Walk shrink(const std::function<std::string(Walk&, bool)>& check, Walk w, std::string& differences,
                std::size_t fewestBad) {
        bool smaller = true;
        const auto shorten = [&](auto member, std::size_t fewest) {
            for (std::size_t run = std::max<std::size_t>((w.*member).size() / 2, 1);; run /= 2) {
                for (std::size_t i = 0; i < (w.*member).size() && (w.*member).size() > fewest;) {
                    Walk fewer = w;
                    auto& list = fewer.*member;
                    const std::size_t n = std::min({run, list.size() - i, list.size() - fewest});
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i),
                               list.begin() + static_cast<std::ptrdiff_t>(i + n));
                    const std::string d = check(fewer, false);
                    if (d.empty()) {
                        i += n;
                        continue;
                    }
                    w = std::move(fewer);
                    differences = d;
                    smaller = true;
                }
                if (run <= 1) break;
            }
        };
        while (smaller) {
            smaller = false;
            shorten(&Walk::before, 0);
            shorten(&Walk::sets, 0);
            shorten(&Walk::answered, 0);
            shorten(&Walk::after, 0);
            shorten(&Walk::bad, fewestBad);
        }
        return w;
    }

    // Counts a walk a property leaves uncompared, with the reason.
    void notCompared(const std::string& why) { ++uncompared[why]; }

    // Runs the property's walks of the fixture's flavour: `check` answers
    // what differs from the property on a walk (nothing where it holds);
    // with `draw` it draws the walk from its seed, else it replays the
    // walk's sets and bad keys. QORO_WALK_SEED runs its walk in the test of
    // its flavour.
    void runWalks(uint64_t property, const std::function<std::string(Walk&, bool)>& check,
                  std::size_t fewestBad = 0) {
        const Flavour walks = flavour;
        const uint64_t first =
            property * kSeedsPerProperty + (walks == Flavour::Simulator ? kSimulatorSeeds : 0);
        std::vector<uint64_t> seeds;
        if (const char* seed = std::getenv("QORO_WALK_SEED")) {
            const uint64_t chosen = std::strtoull(seed, nullptr, 0);
            if (flavourOf(chosen) != walks) {
                std::cout << "seed " << chosen << " belongs to the other flavour's test\n";
                return;
            }
            seeds.push_back(chosen);
        } else {
            for (int i = 0; i < walksPerProperty(); ++i) seeds.push_back(first + static_cast<uint64_t>(i));
        }
        const char* name = applet().description->appletName;
        int failures = 0;
        std::size_t sets = 0, refused = 0;
        std::string moreSeeds;
        for (const uint64_t seed : seeds) {
            Walk w;
            w.seed = seed;
            std::string differences = check(w, true);
            for (const std::vector<WalkSet>* list : {&w.before, &w.sets, &w.after}) {
                sets += list->size();
                for (const WalkSet& s : *list) refused += s.answer != FG_OK;
            }
            if (differences.empty()) continue;
            if (++failures > kReportedFailures) {
                moreSeeds += " " + std::to_string(seed);
                continue;
            }
            std::string report = std::string(name) + ", seed " + std::to_string(seed) + " (QORO_WALK_SEED=" +
                                 std::to_string(seed) + "):\n" + setsText(w) + differences;
            // The shrinking's walks count nothing.
            const std::map<std::string, int> counted = uncompared;
            const Walk fewest = shrink(check, w, differences, fewestBad);
            uncompared = counted;
            report += " the fewest that still fail:\n" + setsText(fewest) + differences;
            ADD_FAILURE() << report;
        }
        if (failures > kReportedFailures)
            ADD_FAILURE() << name << ": " << failures - kReportedFailures << " more walks fail, seeds" << moreSeeds;
        std::string notComparedText;
        for (const auto& [why, count] : uncompared)
            notComparedText += (notComparedText.empty() ? "" : ", ") + std::to_string(count) + " (" + why + ")";
        std::cout << name << ": " << seeds.size() << (walks == Flavour::Simulator ? " simulator" : "") << " walks, "
                  << sets << " sets (" << refused << " refused), " << bad.size() << " bad values to load, "
                  << (notComparedText.empty() ? std::string("none") : notComparedText) << " not compared, "
                  << failures << " failing\n";
    }

    // Every parameter a get reaches (by its row's kind), carried keys
    // first in key order; the ones a file carries; the ones a set reaches.
    std::vector<WalkParameter> parameters;
    std::vector<const WalkParameter*> readable, keys, settable;
    std::unordered_map<int32_t, std::size_t> indexOf;  // a parameter's index in `readable`, by id
    std::vector<BadValue> bad;
    std::map<std::string, int> uncompared;  // walks left uncompared, by reason
    std::string startupFile, startupText;
    State startupLoaded;
    Flavour flavour = Flavour::Plain;  // of the fixture's walks
};

// The simulator walks of a fixture of walks: its tests run the simulator
// flavour, and an applet without a camera simulator skips them.
template <class Fixture>
class SimulatorWalksOf : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        if (this->HasFatalFailure()) return;
        if (std::none_of(this->parameters.begin(), this->parameters.end(),
                         [](const WalkParameter& p) { return p.simulator; }))
            GTEST_SKIP() << this->applet().description->appletName << " has no camera simulator";
        this->flavour = Flavour::Simulator;
    }
};

} // namespace qoro::test
