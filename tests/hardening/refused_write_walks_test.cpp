// A set whose native write the runtime refuses changes nothing, from any
// state a host reaches. Seeded random walks on every applet (walks.h),
// plain and simulator walks, whose sets reach every parameter a host can
// set, with values outside the live nodes one time in three. The property,
// a test of its own for each flavour:
// 12. after a walk, the walk's next set (a value its node shows) that the
//     object takes makes k native writes (the runtime's journal of it);
//     for each i of 1..k in turn, a fresh object takes the walk again and
//     the runtime refuses the i-th write of that set once
//     (simrt_failWriteAt): the set answers the runtime's code, and every
//     answer, every native and every node's limits and access are as
//     before the set. The set puts back what it wrote before the refused
//     write, in reverse order; only the one write is refused, so a
//     put-back the runtime refuses too is not part of the property.
// A next set that the object refuses, or that writes no native, leaves the
// walk uncompared (counted with its reason).
#include "walks.h"

namespace qoro::test {
namespace {

constexpr uint64_t kProperty = 12;

// The code the runtime refuses a write with: one no applet answers itself.
constexpr int32_t kRefusal = -77124;

class RefusedWriteWalks : public Walks {
protected:
    void SetUp() override {
        Walks::SetUp();
        if (HasFatalFailure()) return;
        journaling = reinterpret_cast<void (*)(int32_t)>(runtime.symbol("simrt_setJournaling"));
        ASSERT_NE(journaling, nullptr);
    }
    void TearDown() override {
        runtime.failWriteAt(0, 0);
        Walks::TearDown();
    }

    void runWalks() {
        Walks::runWalks(kProperty, [&](Walk& w, bool draw) { return check(w, draw); });
    }

    // The natives the runtime's journal shows written, in order (the
    // runtime's timeout by its name).
    std::vector<std::string> journaledWrites() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < runtime.journalSize(); ++i) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::strcmp(e->function, "Fg_setParameterWithType") != 0) continue;
            const char* name = nullptr;
            if (e->id < SIMRT_FIRST_NATIVE_ID ||
                runtime.nativeAt(static_cast<std::size_t>(e->id - SIMRT_FIRST_NATIVE_ID), &name, nullptr,
                                 nullptr) != 0)
                name = kRuntimeTimeoutName;
            names.emplace_back(name);
        }
        return names;
    }

    std::string check(Walk& w, bool draw) {
        std::mt19937_64 rng(w.seed);
        w.afterTitle = "then the set whose writes the runtime refuses, one in turn";
        if (!restart()) return " the object does not start\n";
        if (draw) walk(rng, w.sets, settable, true);
        else replay(w.sets);
        const Snapshot before = snapshot();
        journaling(1);
        runtime.clearJournal();
        if (draw) walk(rng, w.after, settable, false, {}, nullptr, 1);
        else replay(w.after);
        const std::vector<std::string> writes = journaledWrites();
        journaling(0);
        runtime.clearJournal();
        if (w.after.empty()) return {};
        const WalkSet& next = w.after.front();
        if (next.answer != FG_OK) {
            notCompared("the next set was refused");
            return {};
        }
        if (writes.empty()) {
            notCompared("the next set wrote no native");
            return {};
        }
        for (std::size_t i = 1; i <= writes.size(); ++i) {
            if (!restart()) return " the object does not start\n";
            std::vector<WalkSet> sets = w.sets;
            replay(sets);
            runtime.failWriteAt(static_cast<uint32_t>(i), kRefusal);
            const int32_t answer = set(next.parameter->id, next.value);
            const bool refused = runtime.nextWriteFaultPending() == 0;
            runtime.failWriteAt(0, 0);
            std::string lines;
            if (!refused) lines += "  the set made fewer writes than " + std::to_string(i) + "\n";
            if (answer != kRefusal)
                lines += "  the set answers " + std::to_string(answer) + ", not " + std::to_string(kRefusal) + "\n";
            lines += snapshotDifferences(before, snapshot());
            if (!lines.empty())
                return " the runtime refused write " + std::to_string(i) + " of " + std::to_string(writes.size()) +
                       " (" + writes[i - 1] + ") of the set " + next.parameter->name + " = " + toText(next.value) +
                       ":\n" + lines;
        }
        return {};
    }

    void (*journaling)(int32_t) = nullptr;
};

TEST_P(RefusedWriteWalks, ASetWhoseWriteTheRuntimeRefusesChangesNothing) { runWalks(); }

INSTANTIATE_TEST_SUITE_P(Hardened, RefusedWriteWalks, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

// The same property over the simulator walks.
class RefusedWriteSimulatorWalks : public SimulatorWalksOf<RefusedWriteWalks> {};

TEST_P(RefusedWriteSimulatorWalks, ASetWhoseWriteTheRuntimeRefusesChangesNothing) { runWalks(); }

INSTANTIATE_TEST_SUITE_P(Hardened, RefusedWriteSimulatorWalks, ::testing::ValuesIn(hardenedApplets()),
                         HardeningCaseName());

} // namespace
} // namespace qoro::test
