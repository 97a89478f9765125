// A configuration load is a function of its file, whatever came before
// it. Seeded random walks on every applet (walks.h), plain and simulator
// walks, each set of a parameter the file carries to a value its live node
// shows. The properties, each a test of its own for each flavour:
//  1. the walk's state, saved and loaded into a fresh object, answers every
//     carried parameter as the saving object did, and the design holds what
//     it held there (doubles to the 12 significant digits a file keeps);
//     and the rest of a walk, of any parameter a host can set, goes on the
//     loaded object as on the saver (each set's answer, and the snapshot
//     after it, doubles to 12 digits), up to its first select mode of the
//     camera simulator where the saver may keep a simulator speed or gap
//     that the file cannot carry (kKeptForTheirModes);
//  2. a second load of that file into the object that loaded it changes
//     no answer and no native;
//  3. after the walk, a load of the file saved at start-up gives the
//     answers and the design it gives a fresh object, and the rest of a
//     walk goes alike on both;
//  4. after a load of the start-up file with one number key made bad (a
//     value its set refuses from the start-up state), the walk's sets
//     answer what they answer after the unchanged file, and leave the same
//     answers and design;
//  5. the start-up file with two to four number keys made bad at once gives
//     the design and the other keys' answers of the unchanged file, and a
//     save then answers 0 and writes a file that loads with 0 and gives
//     the same answers and design.
// In each, no load refuses, after its judgement, a value the judgement let
// stand. Left out beyond walks.h's list, each with its reason: the line
// exposure its line period left above its node (kUnrestorable, walks.h),
// and the simulator's speeds as a bad key before a walk (kSpeedIds). A
// simulator speed that its select mode marks read-only answers what the
// design derives, and is compared as its get answers it.
#include "walks.h"

namespace qoro::test {
namespace {

enum class Property : uint64_t { SavedAndLoaded = 1, LoadedTwice, StartupAfterWalk, WalkAfterOneBadKey, SeveralBadKeys };

// The simulator's speeds answer what the design derives (the tick-rounded
// rate), which their lines in the start-up file hold in place of the value
// in effect at start-up: the unchanged file changes the value in effect,
// a bad value leaves it as it was, and a later select mode re-applies it.
// They are not made bad where a walk follows.
const int32_t kSpeedIds[] = {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, FG_CAMERASIMULATOR_LINERATE,
                             FG_CAMERASIMULATOR_FRAMERATE};

// The one thing a file may lose: a simulator speed, line gap or frame gap
// kept for a select mode not in effect (set there earlier, or set from
// another mode), since a get answers the design's derived value there,
// and that is what the file holds. Each with the select modes that apply
// it: the pixel frequency in pixel-frequency mode (0), the line rate in
// line-rate mode (1), the frame rate in frame-rate mode (2), the line gap
// in pixel-frequency mode, the frame gap in all but frame-rate mode.
constexpr int32_t kPixelFrequencyMode = 0, kLineRateMode = 1, kFrameRateMode = 2;
struct KeptForItsModes {
    int32_t id;
    std::vector<int32_t> modes;
};
const KeptForItsModes kKeptForTheirModes[] = {
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, {kPixelFrequencyMode}},
    {FG_CAMERASIMULATOR_LINERATE, {kLineRateMode}},
    {FG_CAMERASIMULATOR_FRAMERATE, {kFrameRateMode}},
    {FG_CAMERASIMULATOR_LINE_GAP, {kPixelFrequencyMode}},
    {FG_CAMERASIMULATOR_FRAME_GAP, {kPixelFrequencyMode, kLineRateMode}},
};

// Whether the object after these sets (from start-up, whose select mode is
// `mode`) may keep a value of kKeptForTheirModes that no longer holds what
// the object started with, for a select mode not in effect. A value is
// taken to move with a set of its own (in any mode) and with each set
// that runs it again: a select mode its mode's speed, and the frame rate
// the frame-rate mode applies follows the speed of the mode in effect (a
// select mode, a pixel frequency in its mode, a line rate in its mode) and
// is run again by a height in frame-rate mode.
bool mayKeepASimulatorValue(const std::vector<WalkSet>& sets, int32_t mode) {
    std::vector<int32_t> moved;
    for (const WalkSet& s : sets) {
        if (s.answer != FG_OK) continue;
        const int32_t id = s.parameter->id;
        if (id == FG_CAMERASIMULATOR_SELECT_MODE) {
            mode = static_cast<int32_t>(s.value.integer);
            for (const KeptForItsModes& k : kKeptForTheirModes)
                if (among(kSpeedIds, k.id) && among(k.modes, mode)) moved.push_back(k.id);
            moved.push_back(FG_CAMERASIMULATOR_FRAMERATE);
        } else if (std::any_of(std::begin(kKeptForTheirModes), std::end(kKeptForTheirModes),
                               [&](const KeptForItsModes& k) { return k.id == id; })) {
            moved.push_back(id);
            if ((id == FG_CAMERASIMULATOR_PIXEL_FREQUENCY && mode == kPixelFrequencyMode) ||
                (id == FG_CAMERASIMULATOR_LINERATE && mode == kLineRateMode))
                moved.push_back(FG_CAMERASIMULATOR_FRAMERATE);
        } else if (id == FG_CAMERASIMULATOR_HEIGHT && mode == kFrameRateMode) {
            moved.push_back(FG_CAMERASIMULATOR_FRAMERATE);
        }
    }
    for (const KeptForItsModes& k : kKeptForTheirModes)
        if (among(moved, k.id) && !among(k.modes, mode)) return true;
    return false;
}

class LoadWalks : public Walks {
protected:
    void SetUp() override {
        Walks::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(restart());
        if (row(FG_CAMERASIMULATOR_SELECT_MODE))
            if (const auto mode = get(FG_CAMERASIMULATOR_SELECT_MODE, ValueKind::Int))
                startupSelectMode = static_cast<int32_t>(mode->integer);
    }

    void runSets(std::mt19937_64& rng, Walk& w, bool draw) {
        if (draw) walk(rng, w.sets, keys);
        else replay(w.sets);
    }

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

    void runWalks(Property p) {
        Walks::runWalks(
            static_cast<uint64_t>(p), [&](Walk& w, bool draw) { return check(p, w, draw); },
            p == Property::WalkAfterOneBadKey ? 1 : 0);
    }

    std::string savedAndLoaded(std::mt19937_64& rng, Walk& w, bool draw, bool twice) {
        if (!restart()) return " the object does not start\n";
        runSets(rng, w, draw);
        const State saver = state();
        if (unrestorable(saver)) return {};
        const std::string file = path("walk.mcf");
        std::remove(file.c_str());
        if (const int32_t rc = save(file); rc != FG_OK) return " the save answers " + std::to_string(rc) + "\n";
        // The rest of a walk on the saver.
        std::vector<Snapshot> saverAfter;
        if (!twice) saverAfter = setsWithSnapshots(rng, draw, w.after, settable, false);
        if (!restart()) return " the object does not start\n";
        int32_t rc = 0;
        std::string lines = loadJudgedWhole(file, rc);
        if (rc != FG_OK) return " the load answers " + std::to_string(rc) + "\n";
        const State loaded = state();
        if (!twice) {
            lines += stateDifferences(saver, loaded, 12, {}, &w);
            if (!lines.empty()) return lines;
            // A kept value takes effect at a select mode: where the saver
            // may keep one, the rest is compared up to the first.
            std::vector<WalkSet> rest = w.after;
            if (mayKeepASimulatorValue(w.sets, startupSelectMode)) {
                const auto mode = std::find_if(rest.begin(), rest.end(), [](const WalkSet& s) {
                    return s.parameter->id == FG_CAMERASIMULATOR_SELECT_MODE;
                });
                if (mode != rest.end()) {
                    notCompared("from a select mode on, after a simulator speed or gap kept for another mode");
                    rest.erase(mode, rest.end());
                }
            }
            return twinDifferences(rest, saverAfter, {"the saver", "the object that loaded its file", &w, 12});
        }
        lines += loadJudgedWhole(file, rc);
        if (rc != FG_OK) return " the second load answers " + std::to_string(rc) + "\n";
        return lines + stateDifferences(loaded, state(), 0);
    }

    std::string startupAfterWalk(std::mt19937_64& rng, Walk& w, bool draw) {
        if (!restart()) return " the object does not start\n";
        runSets(rng, w, draw);
        int32_t rc = 0;
        const std::string lines = loadJudgedWhole(startupFile, rc);
        if (rc != FG_OK) return " the load of the start-up file answers " + std::to_string(rc) + "\n";
        if (const std::string d = lines + stateDifferences(startupLoaded, state(), 0, {}, &w); !d.empty()) return d;
        // The rest of a walk on the walk's object and on a fresh object
        // that loaded the start-up file.
        const std::vector<Snapshot> walked = setsWithSnapshots(rng, draw, w.after, settable, false);
        if (!restart()) return " the object does not start\n";
        if (rc = load(startupFile); rc != FG_OK)
            return " the load of the start-up file answers " + std::to_string(rc) + "\n";
        return twinDifferences(w.after, walked, {"the walk's object", "a fresh object", &w});
    }

    std::string walkAfterOneBadKey(std::mt19937_64& rng, Walk& w, bool draw) {
        if (draw) {
            std::vector<const BadValue*> walkable;
            for (const BadValue& b : bad)
                if (!among(kSpeedIds, b.key->id)) walkable.push_back(&b);
            std::size_t chosen = 0;
            if (!drawSimulator(rng, walkable, 0, chosen, [&](const BadValue* b) { return isSimulator(b->key->id); }))
                chosen = pick(rng, walkable.size());
            w.bad = {walkable[chosen]};
        }
        if (!restart()) return " the object does not start\n";
        if (const int32_t rc = load(startupFile); rc != FG_OK)
            return " the load of the start-up file answers " + std::to_string(rc) + "\n";
        runSets(rng, w, draw);
        const State unchanged = state();
        std::vector<WalkSet> sets = w.sets;
        if (!restart()) return " the object does not start\n";
        int32_t rc = 0;
        std::string lines = loadJudgedWhole(badFile(w), rc);
        if (rc != FG_OK) return " the load of the bad file answers " + std::to_string(rc) + "\n";
        replay(sets);
        for (std::size_t i = 0; i < sets.size(); ++i)
            if (sets[i].answer != w.sets[i].answer)
                lines += std::string("  the set ") + sets[i].parameter->name + " = " + toText(sets[i].value) +
                         " answers " + std::to_string(sets[i].answer) + ", after the unchanged file " +
                         std::to_string(w.sets[i].answer) + "\n";
        // The bad key answers its bad value until a set takes another.
        std::vector<int32_t> skip = badIds(w);
        for (const WalkSet& s : w.sets)
            if (s.answer == FG_OK) skip.erase(std::remove(skip.begin(), skip.end(), s.parameter->id), skip.end());
        return lines + stateDifferences(unchanged, state(), 0, skip);
    }

    std::string severalBadKeys(std::mt19937_64& rng, Walk& w, bool draw) {
        if (draw) drawBadKeys(rng, w, 2, 4);
        if (!restart()) return " the object does not start\n";
        int32_t rc = 0;
        std::string lines = loadJudgedWhole(badFile(w), rc);
        if (rc != FG_OK) return lines + " the load of the bad file answers " + std::to_string(rc) + "\n";
        const State loaded = state();
        lines += stateDifferences(startupLoaded, loaded, 0, badIds(w));
        const std::string saved = path("saved.mcf");
        std::remove(saved.c_str());
        if (rc = save(saved); rc != FG_OK) return lines + " the save answers " + std::to_string(rc) + "\n";
        if (!restart()) return lines + " the object does not start\n";
        lines += loadJudgedWhole(saved, rc);
        if (rc != FG_OK) return lines + " the file the save wrote loads with " + std::to_string(rc) + "\n";
        const std::string again = stateDifferences(loaded, state(), 12);
        if (!again.empty()) lines += " the file the save wrote gives another state:\n" + again;
        return lines;
    }

    int32_t startupSelectMode = -1;  // the camera simulator's at start-up (-1 without one)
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

// The same properties over the simulator walks.
class SimulatorLoadWalks : public SimulatorWalksOf<LoadWalks> {};

TEST_P(SimulatorLoadWalks, AWalksStateSavedLoadsIntoAFreshObjectAsTheSaverHeldIt) {
    runWalks(Property::SavedAndLoaded);
}

TEST_P(SimulatorLoadWalks, ASecondLoadOfAWalksFileChangesNothing) { runWalks(Property::LoadedTwice); }

TEST_P(SimulatorLoadWalks, AfterAWalkTheStartupFileLoadsAsIntoAFreshObject) {
    runWalks(Property::StartupAfterWalk);
}

TEST_P(SimulatorLoadWalks, AfterAFileWithOneBadKeyAWalkGoesAsAfterTheUnchangedFile) {
    ASSERT_FALSE(bad.empty());
    runWalks(Property::WalkAfterOneBadKey);
}

TEST_P(SimulatorLoadWalks, AFileWithSeveralBadKeysLoadsAsTheUnchangedFileAndSavesAFileThatLoads) {
    ASSERT_TRUE(std::any_of(bad.begin(), bad.end(), [&](const BadValue& b) { return b.key != bad.front().key; }))
        << "fewer than two keys with a bad value";
    runWalks(Property::SeveralBadKeys);
}

INSTANTIATE_TEST_SUITE_P(Hardened, SimulatorLoadWalks, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
