// A configuration load is a function of its file, whatever came before
// it. Seeded random walks on every applet (walks.h), each set of a
// parameter the file carries to a value its live node shows. The
// properties, each a test of its own:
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

class LoadWalks : public Walks {
protected:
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
        if (!restart()) return " the object does not start\n";
        int32_t rc = 0;
        std::string lines = loadJudgedWhole(file, rc);
        if (rc != FG_OK) return " the load answers " + std::to_string(rc) + "\n";
        const State loaded = state();
        if (!twice) return lines + stateDifferences(saver, loaded, 12, {}, &w);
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
        return lines + stateDifferences(startupLoaded, state(), 0, {}, &w);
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
