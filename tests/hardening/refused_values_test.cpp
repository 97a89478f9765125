// A value that its own setter refuses, loaded from a file, is used for
// nothing but its get and its save. For every applet and every number key
// its file carries and loads, each of a few bad values (0, -1, the largest
// 32-bit values, a large number, and the values its node shows where a
// check beyond the node refuses them) that the parameter's set refuses
// from the start-up state is written into the file a save wrote right after
// start-up, in place of the key's line, and loaded into an object in the
// start-up state. Then
//  - the design holds exactly what it holds after a load of the unchanged
//    file;
//  - every writable number parameter refuses a value one step outside the
//    limits its live description node shows, and a set of its value in
//    effect (its value after a load of the unchanged file) answers what it
//    answers there, and so do the sets of each entry of a writable
//    enumeration, in a second round; the bad key's own sets come last,
//    since they repair the state;
//  - a save answers 0 and writes the key's get answer in its line, and
//    a load of that file into a fresh object answers 0 and the same get.
// What the design holds is read from the simulated runtime (every native
// value and the runtime's own timeout), what a set answers through the
// exports, as a host sees them. Each failure names the key, the value and
// what went wrong, one line each.
#include "configuration_properties.h"

#include <iostream>
#include <map>

#include "configuration_text.h"

namespace qoro::test {
namespace {

// The number keys' bad values: the reader refuses integers beyond 32 bits,
// so these are the extremes a file can hand a setter.
std::vector<ParameterValue> badValues(ValueForm form) {
    if (form == ValueForm::Int)
        return {ParameterValue::ofInt(0), ParameterValue::ofInt(-1),
                ParameterValue::ofInt(std::numeric_limits<int32_t>::max()),
                ParameterValue::ofInt(std::numeric_limits<int32_t>::min()), ParameterValue::ofInt(99999)};
    return {ParameterValue::ofDouble(0.0), ParameterValue::ofDouble(-1.0), ParameterValue::ofDouble(2147483647.0),
            ParameterValue::ofDouble(-2147483648.0), ParameterValue::ofDouble(1e12)};
}

// The number a file's line of a key holds, read as the key's row reads
// it, or nothing where the file lacks a readable line.
std::optional<ParameterValue> savedValue(const std::string& text, const ConfigKeyRow& key, ValueKind kind) {
    const std::string start = "\n" + std::string(key.key) + "=";
    const std::size_t at = text.find(start);
    if (at == std::string::npos) return std::nullopt;
    const char* number = text.c_str() + at + start.size();
    char* end = nullptr;
    if (kind == ValueKind::Double) {
        const double v = std::strtod(number, &end);
        if (end == number || *end != ';') return std::nullopt;
        return ParameterValue::ofDouble(v);
    }
    const long long v = std::strtoll(number, &end, 10);
    if (end == number || *end != ';') return std::nullopt;
    return kind == ValueKind::Uint64 ? ParameterValue::ofUint64(static_cast<uint64_t>(v)) : ParameterValue::ofInt(v);
}

// A key's line holding the value exactly (a double to 17 digits).
std::string keyLine(const ConfigKeyRow& key, const ParameterValue& v) {
    return std::string(key.key) + "=" + toText(v) + ";";
}

// One set that probes a writable parameter: a value one step above or
// below its node's limits, an entry of its enumeration, or its value in
// effect.
struct Probe {
    enum What { Above, Below, InEffect, Entry, Restore };
    int32_t id;
    What what;
    ParameterValue value;
    std::string why;  // "one step above the node's 0..15360 (increment 16)", "its value in effect"
};

// The two rounds of probes: first every parameter's limits and value in
// effect, from the state the load left; then each entry of every
// enumeration, each round of entries followed by the value in effect
// again. A set of an entry can leave the state changed where the value in
// effect is then refused, so entries come after the limits.
enum class Round { Limits, Entries };

// The sets that probe one parameter in a round, in order: above, below,
// in effect; or each entry, then the value in effect again. The limits
// are the live node's (the node shows what the state allows).
// One step (configuration_properties.h): an integer node's increment (at
// least 1); a double node's increment where it is at least the rounding
// of the 12 digits a file keeps and at least 1e-9, else a billionth of the
// limit's magnitude (at least 1e-9). A step that leaves the node's type
// is not tried.
// An enumeration's node shows entries, not limits: each entry is set (as
// starting and stopping the trigger are).
std::vector<Probe> probesOf(Round round, const ParameterInfoNode* node, ValueKind kind, int32_t id,
                            const ParameterValue& inEffect) {
    std::vector<Probe> probes;
    if (round == Round::Entries) {
        if (!node || node->type != PARAMETER_INFO_ENUMERATION) return probes;
        for (int32_t i = 0; i < node->u.enumeration.entryCount; ++i)
            probes.push_back({id, Probe::Entry, integerValue(kind, node->u.enumeration.entryValues[i]), "an entry"});
        probes.push_back({id, Probe::Restore, inEffect, "its value in effect, after its entries"});
        return probes;
    }
    if (node && isNumberNode(node->type))
        for (const PastLimit& p : pastLimits(limitsOf(*node), kind))
            probes.push_back({id, p.above ? Probe::Above : Probe::Below, p.value,
                              std::string(p.above ? "one step above " : "one step below ") + p.limits});
    probes.push_back({id, Probe::InEffect, inEffect, "its value in effect"});
    return probes;
}

class RefusedValues : public ConfigurationProperties {
protected:
    struct BadValue {
        const ConfigKeyRow* key;
        ParameterValue value;
        int32_t refusal;  // what the set answered from the start-up state
        std::string line() const { return keyLine(*key, value); }
    };
    // A writable number or enumeration parameter and its value after a
    // load of the unchanged file.
    struct Writable {
        int32_t id;
        ValueKind kind;
        ParameterValue inEffect;
    };
    struct Answered {
        Probe probe;
        int32_t answer;
    };

    void SetUp() override {
        ConfigurationProperties::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(restart());
        startupFile = path("startup.mcf");
        ASSERT_EQ(save(startupFile), FG_OK);
        startupText = readWhole(startupFile);
        ASSERT_EQ(load(startupFile), FG_OK);
        unchangedDesign = design();
        findBadValues();
        ASSERT_TRUE(restart());
        ASSERT_EQ(load(startupFile), FG_OK);
        findWritables();
    }

    // The bad values of every number key its file carries and a load reads,
    // kept where the parameter's set refuses them from the start-up state:
    // the extremes above, and the values its node shows at start-up (its
    // limits, a step inside each, its middle, its entries) that a check
    // beyond the node refuses, as the trigger timing refuses a frame rate
    // within the node's limits.
    void findBadValues() {
        for (const ConfigKeyRow& key : applet().description->configKeys) {
            if (key.form == ValueForm::Text || key.load == KeyLoad::NotRead) continue;
            const DispatchFacts* r = row(key.id);
            ASSERT_TRUE(r) << key.key;
            ASSERT_TRUE(restart());
            std::vector<ParameterValue> candidates = badValues(key.form);
            if (r->kind == ValueKind::Int || r->kind == ValueKind::Double)
                for (const auto& [what, v] : nodeValues(node(key.id), r->kind, dir)) {
                    bool seen = false;
                    for (const ParameterValue& c : candidates) seen = seen || c.same(v);
                    if (!seen) candidates.push_back(v);
                }
            // A refused set leaves the object as it was: a new object is
            // needed only after a set that took its value.
            for (const ParameterValue& v : candidates) {
                if (appliedByTheSelectMode(key.id, v)) continue;
                const int32_t rc = set(key.id, v);
                if (rc != FG_OK) {
                    bad.push_back({&key, v, rc});
                } else {
                    ASSERT_TRUE(restart());
                }
            }
        }
    }

    // A file's simulator line rate is only stored: the select mode applies
    // it, no faster than the width then allows, so a rate of the line
    // rate's own range past the width's bound runs at the bound, as the
    // same file's rate does after any state.
    static bool appliedByTheSelectMode(int32_t id, const ParameterValue& v) {
        return id == FG_CAMERASIMULATOR_LINERATE && v.real >= 0.1;
    }

    // The writable number and enumeration parameters of the live tree after
    // a load of the unchanged file and their values there, in tree order.
    void findWritables() {
        std::vector<std::pair<int32_t, ValueKind>> ids;
        forEachNode(tree(), [&](const ParameterInfoNode* n, const ParameterInfoNode*) {
            if (!(n->access & PARAMETER_ACCESS_WRITE)) return;
            if (!isNumberNode(n->type) && n->type != PARAMETER_INFO_ENUMERATION) return;
            const DispatchFacts* r = row(n->id);
            if (!r || !r->set || r->route != DispatchRoute::Handler) return;
            if (r->kind != ValueKind::Int && r->kind != ValueKind::Double && r->kind != ValueKind::Uint64) return;
            ids.emplace_back(n->id, r->kind);
        });
        for (const auto& [id, kind] : ids) {
            const std::optional<ParameterValue> value = get(id, kind);
            ASSERT_TRUE(value) << applet().name(id) << " answers no value after a load of the unchanged file";
            writable.push_back({id, kind, *value});
        }
    }

    // Runs every probe on the object as it is, round by round, the
    // parameter `last` (a bad key) after all others; answers each probe
    // with what its set answered.
    std::vector<Answered> runProbes(int32_t last) {
        std::vector<Answered> answers;
        auto run = [&](Round round, const Writable& w) {
            for (const Probe& p : probesOf(round, node(w.id), w.kind, w.id, w.inEffect))
                answers.push_back({p, set(p.id, p.value)});
        };
        for (Round round : {Round::Limits, Round::Entries})
            for (const Writable& w : writable)
                if (w.id != last) run(round, w);
        for (Round round : {Round::Limits, Round::Entries})
            for (const Writable& w : writable)
                if (w.id == last) run(round, w);
        return answers;
    }

    // What the same probes, in the same order, answer after a load of the
    // unchanged file (kept for each bad key).
    const std::vector<Answered>& unchangedAnswers(int32_t last) {
        auto it = unchanged.find(last);
        if (it != unchanged.end()) return it->second;
        EXPECT_TRUE(restart());
        EXPECT_EQ(load(startupFile), FG_OK);
        return unchanged[last] = runProbes(last);
    }

    // Loads the start-up file with the bad value in its key's line into an
    // object in the start-up state.
    void loadBad(const BadValue& b) {
        ASSERT_TRUE(restart());
        const std::string file = path("bad.mcf");
        writeWhole(file, withLine(startupText, b.key->key, b.line()));
        ASSERT_EQ(load(file), FG_OK) << b.line() << ": the load goes on past a value a setter refuses";
    }

    // One line per probe after the bad load that misbehaves: a set outside
    // a node's limits that is taken (unless the same set is taken after
    // the unchanged file too: that is the unchanged-file test's finding),
    // or any other set that answers otherwise than the same set, in the
    // same order, after the unchanged file.
    std::string misbehavingProbes(const BadValue& b) {
        const std::vector<Answered>& expected = unchangedAnswers(b.key->id);
        loadBad(b);
        if (::testing::Test::HasFatalFailure()) return {};
        std::string lines;
        for (const Answered& a : runProbes(b.key->id)) {
            const Probe& p = a.probe;
            const Answered* same = nullptr;
            for (const Answered& e : expected)
                if (e.probe.id == p.id && e.probe.what == p.what && (isLimit(p) || e.probe.value.same(p.value)))
                    same = &e;
            const std::string what = std::string("  ") + applet().name(p.id) + " = " + toText(p.value) + " (" +
                                     p.why + ") answers " + std::to_string(a.answer);
            if (isLimit(p)) {
                if (a.answer == FG_OK && (!same || same->answer != FG_OK)) lines += what + ", expected a refusal\n";
            } else if (same && a.answer != same->answer) {
                lines += what + ", after the unchanged file " + std::to_string(same->answer) + "\n";
            }
        }
        return lines;
    }
    static bool isLimit(const Probe& p) { return p.what == Probe::Above || p.what == Probe::Below; }

    std::string startupFile, startupText;
    DesignSnapshot unchangedDesign;
    std::vector<BadValue> bad;
    std::vector<Writable> writable;
    std::map<int32_t, std::vector<Answered>> unchanged;
};

// The cases are many and each names itself, so a failure is one message
// per (key, value) with its lines, and the test goes on to the next.
TEST_P(RefusedValues, ALoadedValueItsSetterRefusesLeavesTheDesignAsTheUnchangedFileDoes) {
    ASSERT_FALSE(bad.empty());
    for (const BadValue& b : bad) {
        loadBad(b);
        if (HasFatalFailure()) return;
        const std::string differences = designDifferences(unchangedDesign, design());
        if (!differences.empty())
            ADD_FAILURE() << b.line() << " (its set answers " << b.refusal
                          << "): the design differs from the unchanged file's:\n"
                          << differences;
    }
}

TEST_P(RefusedValues, AfterALoadedValueItsSetterRefusesEverySetKeepsToTheNodesLimitsAndTakesTheValuesInEffect) {
    ASSERT_FALSE(bad.empty());
    for (const BadValue& b : bad) {
        const std::string lines = misbehavingProbes(b);
        if (HasFatalFailure()) return;
        if (!lines.empty()) ADD_FAILURE() << b.line() << " (its set answers " << b.refusal << "):\n" << lines;
    }
}

TEST_P(RefusedValues, AfterALoadedValueItsSetterRefusesASaveWritesAFileThatLoads) {
    ASSERT_FALSE(bad.empty());
    const std::string saved = path("saved.mcf");
    for (const BadValue& b : bad) {
        loadBad(b);
        if (HasFatalFailure()) return;
        const ValueKind kind = row(b.key->id)->kind;
        const std::optional<ParameterValue> answered = get(b.key->id, kind);
        std::remove(saved.c_str());
        const int32_t saveResult = save(saved);
        if (saveResult != FG_OK) {
            ADD_FAILURE() << b.line() << " (its set answers " << b.refusal << "): the save answers " << saveResult;
            continue;
        }
        // The file holds what the get answered, and brings it back.
        const std::optional<ParameterValue> line = savedValue(readWhole(saved), *b.key, kind);
        if (!answered || !line || !line->same(*answered, 12))
            ADD_FAILURE() << b.line() << ": the get answers " << (answered ? toText(*answered) : "nothing")
                          << ", the save writes " << (line ? toText(*line) : "no readable line");
        ASSERT_TRUE(restart());
        const int32_t loadResult = load(saved);
        if (loadResult != FG_OK) {
            ADD_FAILURE() << b.line() << " (its set answers " << b.refusal
                          << "): the file the save wrote loads with " << loadResult;
            continue;
        }
        const std::optional<ParameterValue> back = get(b.key->id, kind);
        if (!answered || !back || !back->same(*answered, 12))
            ADD_FAILURE() << b.line() << ": after the saved file the get answers "
                          << (back ? toText(*back) : "nothing") << ", before it "
                          << (answered ? toText(*answered) : "nothing");
    }
    std::cout << applet().description->appletName << ": " << bad.size()
              << " values their set refuses from the start-up state, each loaded from a file\n";
}

// The ground the properties above stand on: after a load of the unchanged
// file every writable number parameter refuses a value one step outside
// its node's limits (and the loads above are measured against this state).
TEST_P(RefusedValues, AfterALoadOfTheUnchangedFileEverySetKeepsToTheNodesLimits) {
    ASSERT_FALSE(writable.empty());
    for (const Answered& a : unchangedAnswers(0))
        if (isLimit(a.probe)) {
            EXPECT_NE(a.answer, FG_OK) << applet().name(a.probe.id) << " = " << toText(a.probe.value) << " ("
                                       << a.probe.why << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Hardened, RefusedValues, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
