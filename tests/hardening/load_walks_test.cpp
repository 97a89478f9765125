// A configuration load is a function of its file, whatever came before
// it. Seeded random walks on every applet: a walk is a sequence of 1 to
// kMaxSets sets, each of a parameter the file carries whose live node is
// writable just before the set, to a value that node shows then (its
// minimum and maximum, a step inside each, its middle, each entry of an
// enumeration, a plain text). A set may be refused; the walk goes on and
// keeps the answer. The properties, each a test of its own:
//  1. the walk's state, saved and loaded into a fresh object, answers every
//     carried parameter as the saving object did, and the design holds what
//     it held there (doubles to the 12 significant digits a file keeps);
//  2. a second load of that file into the object that loaded it changes
//     no answer and no native;
//  3. after the walk, a load of the file saved at start-up gives the
//     answers and the design it gives a fresh object;
//  4. after a load of the start-up file with one number key made bad (a
//     value its set refuses from the start-up state), the walk's sets
//     answer what they answer after the unchanged file, and leave the same
//     answers and design;
//  5. the start-up file with two to four number keys made bad at once gives
//     the design and the other keys' answers of the unchanged file, and a
//     save then answers 0 and writes a file that loads with 0.
// Left out of the comparisons, each below with its reason: the parameters
// a file does not carry (kNotCarried); where a walk's design is compared
// with a load's, the history the walk made that no file holds
// (withoutWalkHistory); the natives the expected state does not run with
// (withoutIdle); a walk that leaves a value outside its node's limits
// (outsideItsNode), counted; the simulator's speeds as a bad key before a
// walk (kSpeedIds). A simulator speed that its select mode marks read-only
// answers what the design derives, and is compared as its get answers it.
// A walk replays from its seed (std::mt19937_64, drawn by plain modulo so
// that every standard library draws alike). A failing walk prints the
// applet, the seed and its sets (name = value -> answer), and then the
// fewest of its sets (and bad keys) that still fail, found by leaving out
// one at a time. QORO_WALK_SEED=<seed> runs that one walk alone;
// QORO_WALKS=<n> runs n walks per applet and property in place of
// kDefaultWalks.
#include "configuration_properties.h"

#include <algorithm>
#include <iostream>
#include <random>

#include "configuration_text.h"

namespace qoro::test {
namespace {

constexpr std::size_t kMaxSets = 12;
constexpr int kDefaultWalks = 300;
// A property's seeds are its index times kSeedsPerProperty plus the walk's.
constexpr uint64_t kSeedsPerProperty = 1000000;
// Failing walks that are shrunk and printed in full; the others by seed.
constexpr int kReportedFailures = 4;

enum class Property { SavedAndLoaded = 1, LoadedTwice, StartupAfterWalk, WalkAfterOneBadKey, SeveralBadKeys };

int walksPerProperty() {
    const char* text = std::getenv("QORO_WALKS");
    const int walks = text ? std::atoi(text) : 0;
    return walks > 0 ? walks : kDefaultWalks;
}

// A number of [0, n) from the generator: plain modulo, the same with every
// standard library.
std::size_t pick(std::mt19937_64& rng, std::size_t n) { return static_cast<std::size_t>(rng() % n); }

// The design's own history, which a file cannot hold: left out where a
// walk took a set of a parameter that runs the trigger's transitions
// (kTransitionIds) and its design is compared with a load's.
//  - The queue mode's natives (kHistoryNatives): the queue mode writes
//    them for the trigger mode in effect when it is set, so a walk that
//    changes the trigger mode afterwards leaves them as they were, while a
//    load sets the trigger mode first; among them the minimum period that
//    a load with the queue off writes in place of the frame rate's.
//  - The pulse-form generators' enable and the clear and reset pulses a
//    start of the generator or its queue fires (kTransitionNatives), which
//    only a change of trigger mode or state writes and no change back
//    undoes.
const int32_t kTransitionIds[] = {FG_AREATRIGGERMODE, FG_TRIGGERSTATE};
const std::vector<std::string> kTransitionNatives = {
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select",
    "Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode",
    "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode",
    "Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode",
};

// The trigger state's stops force the output lines to a level and put
// them back at a start, by the transition (an asynchronous stop writes no
// inversion while it holds the lines): where a walk set the trigger state,
// the lines' selections and inversions are its history.
const char* const kOutputLineNatives[] = {"_TriggerOutput_Select", "_CameraControl_Select"};

// The shading settings a load applies at its end through the shading step
// wait, after a set, for that step (which a file cannot say has not run):
// where a walk set one, the shading's natives are its history.
const int32_t kWaitingShadingIds[] = {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME,
                                      FG_SHADING_GAIN_CORRECTION_MODE, FG_SHADING_GAIN_NORMALIZATION_VALUE};
const char* const kShadingNatives[] = {"_Shading_"};

// The simulator's repeat divisor acts in pixel-frequency mode only; in
// the other select modes it keeps what that mode last wrote, so it is
// compared only where the expected design runs in pixel-frequency mode.
constexpr const char* kRepeatDivisor = "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor";
constexpr const char* kPixelClockMode = "Device1_Process0_CameraSimulator_ControlPixelClock_Mode";

// Under a user-file look-up table the table holds what the user's file or
// the LUT values put there, which a configuration does not carry.
constexpr int32_t kLutTypeUserFile = 0;
const char* const kLutNatives[] = {"_LUTcontent", "LookupTable"};

// The simulator's speeds answer what the design derives (the tick-rounded
// rate), which their lines in the start-up file hold in place of the value
// in effect at start-up: the unchanged file changes the value in effect,
// a bad value leaves it as it was, and a later select mode re-applies it.
// They are not made bad where a walk follows.
const int32_t kSpeedIds[] = {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, FG_CAMERASIMULATOR_LINERATE,
                             FG_CAMERASIMULATOR_FRAMERATE};

// The simulator's gaps: the select mode applies a stored gap that fits the
// line or frame, whatever the gap's node shows in the mode, so a bad gap
// is one past the gap's own range.
const int32_t kGapIds[] = {FG_CAMERASIMULATOR_LINE_GAP, FG_CAMERASIMULATOR_FRAME_GAP};

template <class T, std::size_t N>
bool among(const T (&list)[N], int32_t id) {
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// The design with every native whose name holds one of `parts` marked as
// history.
template <std::size_t N>
DesignSnapshot withoutNativesNamed(DesignSnapshot design, const char* const (&parts)[N]) {
    std::vector<std::string> names;
    for (const DesignValue& v : design.values)
        for (const char* part : parts)
            if (v.name.find(part) != std::string::npos) names.push_back(v.name);
    return withoutNatives(std::move(design), names);
}

// Whether an integer fits the 32 bits an integer key's line holds (by
// either signedness).
bool fits32(__int128 v) { return fitsNode(PARAMETER_INFO_INT32, v) || fitsNode(PARAMETER_INFO_UINT32, v); }

// A carried key and the kind its dispatch row reads.
struct CarriedKey {
    const ConfigKeyRow* key;
    ValueKind kind;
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
    const CarriedKey* key;
    ParameterValue value;
    int32_t answer;
};

// One case of a property: the walk's sets and the keys made bad.
struct Walk {
    uint64_t seed = 0;
    std::vector<WalkSet> sets;
    std::vector<const BadValue*> bad;
};

std::string setsText(const Walk& w) {
    std::string lines;
    for (const BadValue* b : w.bad)
        lines += "  bad line " + b->line() + " (" + b->why + ", its set answers " + std::to_string(b->refusal) +
                 ")\n";
    for (const WalkSet& s : w.sets)
        lines += std::string("  ") + s.key->key->key + " = " + toText(s.value) + " -> " +
                 std::to_string(s.answer) + "\n";
    if (w.sets.empty()) lines += "  (no sets)\n";
    return lines;
}

class LoadWalks : public ConfigurationProperties {
protected:
    // Every carried parameter's answer, in key order, and the design.
    struct State {
        std::vector<std::optional<ParameterValue>> answers;
        DesignSnapshot design;
    };

    void SetUp() override {
        ConfigurationProperties::SetUp();
        if (HasFatalFailure()) return;
        for (const ConfigKeyRow& key : applet().description->configKeys) {
            if (!carried(applet(), key)) continue;
            const DispatchFacts* r = row(key.id);
            ASSERT_TRUE(r && r->set && r->get) << key.key;
            keys.push_back({&key, r->kind});
        }
        ASSERT_TRUE(restart());
        startupFile = path("startup.mcf");
        ASSERT_EQ(save(startupFile), FG_OK);
        startupText = readWhole(startupFile);
        ASSERT_TRUE(restart());
        ASSERT_EQ(load(startupFile), FG_OK);
        startupLoaded = state();
        findBadValues();
    }

    // The bad values of every number key the file carries: one step above
    // and below the limits its node shows at start-up (where the key's form
    // holds them), or the integers next to an enumeration's entries that no
    // entry takes; kept where the parameter's set refuses them.
    void findBadValues() {
        ASSERT_TRUE(restart());
        for (const CarriedKey& k : keys) {
            if (k.key->form == ValueForm::Text) continue;
            const ParameterInfoNode* n = node(k.key->id);
            if (!n) continue;
            std::vector<std::pair<std::string, ParameterValue>> candidates;
            if (among(kGapIds, k.key->id)) {
                candidates.emplace_back("past the gap's own range",
                                        integerValue(k.kind, std::numeric_limits<int32_t>::max()));
            } else if (n->type == PARAMETER_INFO_ENUMERATION && n->u.enumeration.entryCount > 0) {
                const int32_t* entries = n->u.enumeration.entryValues;
                const int32_t count = n->u.enumeration.entryCount;
                const int64_t highest = *std::max_element(entries, entries + count);
                const int64_t lowest = *std::min_element(entries, entries + count);
                if (highest < std::numeric_limits<int32_t>::max())
                    candidates.emplace_back("above every entry", integerValue(k.kind, highest + 1));
                if (lowest > std::numeric_limits<int32_t>::min())
                    candidates.emplace_back("below every entry", integerValue(k.kind, lowest - 1));
            } else if (isNumberNode(n->type) && (k.kind == ValueKind::Double || k.kind == ValueKind::Int)) {
                for (const PastLimit& p : pastLimits(limitsOf(*n), k.kind))
                    if (k.kind == ValueKind::Double || fits32(p.value.integer))
                        candidates.emplace_back((p.above ? "a step above " : "a step below ") + p.limits, p.value);
            }
            for (const auto& [why, v] : candidates) {
                const int32_t answer = set(k.key->id, v);
                if (answer != FG_OK) {
                    bad.push_back({k.key, v, answer, why});
                } else {
                    ASSERT_TRUE(restart());
                }
            }
        }
    }

    State state() {
        State s;
        for (const CarriedKey& k : keys) s.answers.push_back(get(k.key->id, k.kind));
        s.design = design();
        return s;
    }

    // One line per carried parameter whose answer differs, leaving out the
    // keys of `skip`.
    std::string answerDifferences(const State& expected, const State& actual, int digits,
                                  const std::vector<int32_t>& skip = {}) const {
        std::string lines;
        auto text = [](const std::optional<ParameterValue>& v) { return v ? toText(*v) : std::string("nothing"); };
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (std::find(skip.begin(), skip.end(), keys[i].key->id) != skip.end()) continue;
            const std::optional<ParameterValue>& e = expected.answers[i];
            const std::optional<ParameterValue>& a = actual.answers[i];
            if (e.has_value() != a.has_value() || (e && !e->same(*a, digits)))
                lines += std::string("  ") + keys[i].key->key + " answers " + text(a) + ", expected " + text(e) + "\n";
        }
        return lines;
    }

    // The design without the history the walk made: the trigger's
    // transitions where it set the trigger mode or state, the output lines
    // where it set the trigger state, the shading where it set a setting
    // that waits for the shading step.
    static DesignSnapshot withoutWalkHistory(DesignSnapshot design, const Walk& w) {
        auto took = [&](auto& ids) {
            for (const WalkSet& s : w.sets)
                if (s.answer == FG_OK && among(ids, s.key->key->id)) return true;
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
        for (const DesignValue& v : expected.design.values)
            if (v.name == kPixelClockMode && !v.integers.empty() && v.integers[0] != 0)
                design = withoutNatives(std::move(design), {kRepeatDivisor});
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i].key->id == FG_LUT_TYPE && expected.answers[i] &&
                expected.answers[i]->integer == kLutTypeUserFile)
                design = withoutNativesNamed(std::move(design), kLutNatives);
        return design;
    }

    // What differs between two states; with `history`, the design is
    // compared without the transition history that walk made.
    std::string stateDifferences(const State& expected, const State& actual, int digits,
                                 const std::vector<int32_t>& skip = {}, const Walk* history = nullptr) const {
        std::string lines = answerDifferences(expected, actual, digits, skip);
        DesignSnapshot e = withoutIdle(expected.design, expected), a = withoutIdle(actual.design, expected);
        if (history) {
            e = withoutWalkHistory(std::move(e), *history);
            a = withoutWalkHistory(std::move(a), *history);
        }
        const std::string natives = designDifferences(e, a, digits);
        if (!natives.empty()) lines += " the design differs:\n" + natives;
        return lines;
    }

    // The walk's sets, drawn on the object as it is: each picks a carried
    // parameter whose live node is writable and a value that node shows
    // just before the set.
    void walk(std::mt19937_64& rng, Walk& w) {
        const std::size_t length = 1 + pick(rng, kMaxSets);
        while (w.sets.size() < length) {
            std::vector<const CarriedKey*> writable;
            for (const CarriedKey& k : keys) {
                const ParameterInfoNode* n = node(k.key->id);
                if (n && (n->access & PARAMETER_ACCESS_WRITE) && !nodeValues(n, k.kind, dir).empty())
                    writable.push_back(&k);
            }
            if (writable.empty()) return;
            const CarriedKey& k = *writable[pick(rng, writable.size())];
            const auto values = nodeValues(node(k.key->id), k.kind, dir);
            const ParameterValue value = values[pick(rng, values.size())].second;
            w.sets.push_back({&k, value, set(k.key->id, value)});
        }
    }

    // The walk's sets again, on the object as it is, with their answers.
    void replay(std::vector<WalkSet>& sets) {
        for (WalkSet& s : sets) s.answer = set(s.key->key->id, s.value);
    }

    // The walk's sets: drawn from the seed's generator, or replayed.
    void runSets(std::mt19937_64& rng, Walk& w, bool draw) {
        if (draw) walk(rng, w);
        else replay(w.sets);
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

    // What differs from the property on the walk (nothing where it holds);
    // with `draw` the walk is drawn from its seed, else its sets and bad
    // keys are replayed as they are.
    std::string check(Property p, Walk& w, bool draw) {
        std::mt19937_64 rng(w.seed);
        switch (p) {
        case Property::SavedAndLoaded: return savedAndLoaded(rng, w, draw, false);
        case Property::LoadedTwice: return savedAndLoaded(rng, w, draw, true);
        case Property::StartupAfterWalk: return startupAfterWalk(rng, w, draw);
        case Property::WalkAfterOneBadKey: return walkAfterOneBadKey(rng, w, draw);
        case Property::SeveralBadKeys: return severalBadKeys(rng, w, draw);
        }
        return {};
    }

    // Whether a writable number parameter answers a value outside the
    // limits its node shows: a partner's later set moved a limit past it
    // (the line period's set does not bound the exposure), and its own rule
    // refuses it from any file, so no file brings that state back.
    bool outsideItsNode(const State& s) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const ParameterInfoNode* n = node(keys[i].key->id);
            const std::optional<ParameterValue>& v = s.answers[i];
            if (!v || !n || !(n->access & PARAMETER_ACCESS_WRITE) || !isNumberNode(n->type)) continue;
            const NodeLimits l = limitsOf(*n);
            if (l.isDouble) {
                const double rounding = 1e-11 * std::max(std::fabs(l.minimumDouble), std::fabs(l.maximumDouble));
                if (v->real < l.minimumDouble - rounding || v->real > l.maximumDouble + rounding) return true;
                continue;
            }
            const __int128 x = n->type == PARAMETER_INFO_UINT32   ? __int128{static_cast<uint32_t>(v->integer)}
                               : n->type == PARAMETER_INFO_UINT64 ? __int128{static_cast<uint64_t>(v->integer)}
                                                                  : __int128{v->integer};
            if (x < wideLimit(l, l.minimum) || x > wideLimit(l, l.maximum)) return true;
        }
        return false;
    }

    std::string savedAndLoaded(std::mt19937_64& rng, Walk& w, bool draw, bool twice) {
        if (!restart()) return " the object does not start\n";
        runSets(rng, w, draw);
        const State saver = state();
        if (outsideItsNode(saver)) {
            ++unrestorable;
            return {};
        }
        const std::string file = path("walk.mcf");
        std::remove(file.c_str());
        if (const int32_t rc = save(file); rc != FG_OK) return " the save answers " + std::to_string(rc) + "\n";
        if (!restart()) return " the object does not start\n";
        if (const int32_t rc = load(file); rc != FG_OK) return " the load answers " + std::to_string(rc) + "\n";
        const State loaded = state();
        if (!twice) return stateDifferences(saver, loaded, 12, {}, &w);
        if (const int32_t rc = load(file); rc != FG_OK) return " the second load answers " + std::to_string(rc) + "\n";
        return stateDifferences(loaded, state(), 0);
    }

    std::string startupAfterWalk(std::mt19937_64& rng, Walk& w, bool draw) {
        if (!restart()) return " the object does not start\n";
        runSets(rng, w, draw);
        if (const int32_t rc = load(startupFile); rc != FG_OK)
            return " the load of the start-up file answers " + std::to_string(rc) + "\n";
        return stateDifferences(startupLoaded, state(), 0, {}, &w);
    }

    std::string walkAfterOneBadKey(std::mt19937_64& rng, Walk& w, bool draw) {
        if (draw) {
            std::vector<const BadValue*> walkable;
            for (const BadValue& b : bad)
                if (!among(kSpeedIds, b.key->id)) walkable.push_back(&b);
            w.bad = {walkable[pick(rng, walkable.size())]};
        }
        if (!restart()) return " the object does not start\n";
        if (const int32_t rc = load(startupFile); rc != FG_OK)
            return " the load of the start-up file answers " + std::to_string(rc) + "\n";
        runSets(rng, w, draw);
        const State unchanged = state();
        std::vector<WalkSet> sets = w.sets;
        if (!restart()) return " the object does not start\n";
        if (const int32_t rc = load(badFile(w)); rc != FG_OK)
            return " the load of the bad file answers " + std::to_string(rc) + "\n";
        replay(sets);
        std::string lines;
        for (std::size_t i = 0; i < sets.size(); ++i)
            if (sets[i].answer != w.sets[i].answer)
                lines += std::string("  the set ") + sets[i].key->key->key + " = " + toText(sets[i].value) +
                         " answers " + std::to_string(sets[i].answer) + ", after the unchanged file " +
                         std::to_string(w.sets[i].answer) + "\n";
        // The bad key answers its bad value until a set takes another.
        std::vector<int32_t> skip = badIds(w);
        for (const WalkSet& s : w.sets)
            if (s.answer == FG_OK) skip.erase(std::remove(skip.begin(), skip.end(), s.key->key->id), skip.end());
        return lines + stateDifferences(unchanged, state(), 0, skip);
    }

    std::string severalBadKeys(std::mt19937_64& rng, Walk& w, bool draw) {
        if (draw) {
            std::vector<const ConfigKeyRow*> badKeys;
            for (const BadValue& b : bad)
                if (std::find(badKeys.begin(), badKeys.end(), b.key) == badKeys.end()) badKeys.push_back(b.key);
            const std::size_t count = std::min<std::size_t>(2 + pick(rng, 3), badKeys.size());
            for (std::size_t i = 0; i < count; ++i) {
                std::swap(badKeys[i], badKeys[i + pick(rng, badKeys.size() - i)]);
                std::vector<const BadValue*> ofKey;
                for (const BadValue& b : bad)
                    if (b.key == badKeys[i]) ofKey.push_back(&b);
                w.bad.push_back(ofKey[pick(rng, ofKey.size())]);
            }
        }
        if (!restart()) return " the object does not start\n";
        if (const int32_t rc = load(badFile(w)); rc != FG_OK)
            return " the load of the bad file answers " + std::to_string(rc) + "\n";
        std::string lines = stateDifferences(startupLoaded, state(), 0, badIds(w));
        const std::string saved = path("saved.mcf");
        std::remove(saved.c_str());
        if (const int32_t rc = save(saved); rc != FG_OK)
            return lines + " the save answers " + std::to_string(rc) + "\n";
        if (!restart()) return lines + " the object does not start\n";
        if (const int32_t rc = load(saved); rc != FG_OK)
            lines += " the file the save wrote loads with " + std::to_string(rc) + "\n";
        return lines;
    }

    // The walk with the fewest sets and bad keys, left out one at a time,
    // on which the property still fails; `differences` becomes its own.
    Walk shrink(Property p, Walk w, std::string& differences) {
        const std::size_t fewestBad = p == Property::WalkAfterOneBadKey ? 1 : 0;
        for (bool smaller = true; smaller;) {
            smaller = false;
            for (std::size_t i = 0; i < w.sets.size() + w.bad.size();) {
                Walk fewer = w;
                if (i < w.sets.size()) {
                    fewer.sets.erase(fewer.sets.begin() + static_cast<std::ptrdiff_t>(i));
                } else if (w.bad.size() > fewestBad) {
                    fewer.bad.erase(fewer.bad.begin() + static_cast<std::ptrdiff_t>(i - w.sets.size()));
                } else {
                    break;
                }
                const std::string d = check(p, fewer, false);
                if (d.empty()) {
                    ++i;
                    continue;
                }
                w = fewer;
                differences = d;
                smaller = true;
            }
        }
        return w;
    }

    void runWalks(Property p) {
        std::vector<uint64_t> seeds;
        if (const char* seed = std::getenv("QORO_WALK_SEED")) {
            seeds.push_back(std::strtoull(seed, nullptr, 0));
        } else {
            for (int i = 0; i < walksPerProperty(); ++i)
                seeds.push_back(static_cast<uint64_t>(p) * kSeedsPerProperty + static_cast<uint64_t>(i));
        }
        const char* name = applet().description->appletName;
        int failures = 0;
        std::size_t sets = 0, refused = 0;
        std::string moreSeeds;
        for (const uint64_t seed : seeds) {
            Walk w;
            w.seed = seed;
            std::string differences = check(p, w, true);
            sets += w.sets.size();
            for (const WalkSet& s : w.sets) refused += s.answer != FG_OK;
            if (differences.empty()) continue;
            if (++failures > kReportedFailures) {
                moreSeeds += " " + std::to_string(seed);
                continue;
            }
            std::string report = std::string(name) + ", seed " + std::to_string(seed) + " (QORO_WALK_SEED=" +
                                 std::to_string(seed) + "):\n" + setsText(w) + differences;
            const Walk fewest = shrink(p, w, differences);
            report += " the fewest that still fail:\n" + setsText(fewest) + differences;
            ADD_FAILURE() << report;
        }
        if (failures > kReportedFailures)
            ADD_FAILURE() << name << ": " << failures - kReportedFailures << " more walks fail, seeds" << moreSeeds;
        std::cout << name << ": " << seeds.size() << " walks, " << sets << " sets (" << refused << " refused), "
                  << bad.size() << " bad values to load, " << unrestorable
                  << " left a value outside its node (not compared), " << failures << " failing\n";
    }

    std::vector<CarriedKey> keys;
    std::vector<BadValue> bad;
    int unrestorable = 0;
    std::string startupFile, startupText;
    State startupLoaded;
};

TEST_P(LoadWalks, AWalksStateSavedLoadsIntoAFreshObjectAsTheSaverHeldIt) { runWalks(Property::SavedAndLoaded); }

TEST_P(LoadWalks, ASecondLoadOfAWalksFileChangesNothing) { runWalks(Property::LoadedTwice); }

TEST_P(LoadWalks, AfterAWalkTheStartupFileLoadsAsIntoAFreshObject) { runWalks(Property::StartupAfterWalk); }

TEST_P(LoadWalks, AfterAFileWithOneBadKeyAWalkGoesAsAfterTheUnchangedFile) {
    ASSERT_FALSE(bad.empty());
    runWalks(Property::WalkAfterOneBadKey);
}

TEST_P(LoadWalks, AFileWithSeveralBadKeysLoadsAsTheUnchangedFileAndSavesAFileThatLoads) {
    ASSERT_TRUE(std::any_of(bad.begin(), bad.end(), [&](const BadValue& b) { return b.key != bad.front().key; }))
        << "fewer than two keys with a bad value";
    runWalks(Property::SeveralBadKeys);
}

INSTANTIATE_TEST_SUITE_P(Hardened, LoadWalks, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
