// The start-up every applet shows through Std_entry and its exports: the
// refused flag bit, the design it loads and under which name, an external
// design in place of the embedded one, and its natives looked up in the
// order of its table with no start-up call failing.
#include <cstring>
#include <string>
#include <vector>

#include "applet_suite.h"
#include "external_design.h"
#include "sim/board_control.h"

namespace qoro::test {
namespace {

TEST_P(AppletStartup, FlagBitZeroRefusesBeforeTouchingTheRuntime) {
    // The open count is compared with an absolute 0 at the end, so it has to start from zero here.
    designrt_sim_resetCounters();
    int32_t error = 0;
    EXPECT_EQ(library()->Std_entry(fakeBoard(), &error, 1), nullptr);
    EXPECT_EQ(error, FG_INVALID_ARGUMENT);
    // 3 is binary 11: bit 0 refuses the start even with bit 1 also set, and the refusal has to
    // cope with a null error pointer.
    EXPECT_EQ(library()->Std_entry(fakeBoard(), nullptr, 3), nullptr);
    EXPECT_EQ(runtime.journalSize(), 0u);
    EXPECT_EQ(runtime.liveHandles(), 0);
    EXPECT_EQ(designrt_sim_openCount(), 0);
}

TEST_P(AppletStartup, StartsWithItsImageTheHapNameAndTheFlags) {
    // Flags 2 leaves bit 0 clear, so the start goes ahead, and the same 2 must arrive in the
    // journalled init call.
    AppletSession session(library(), fakeBoard(3), 2);
    ASSERT_TRUE(session.started());
    EXPECT_EQ(session.startError(), 0);
    const auto inits = calls("Fg_InitHandleSlaveAware");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_STREQ(inits[0]->text, GetParam().hapName);
    EXPECT_EQ(inits[0]->flags, 2u);
    EXPECT_EQ(inits[0]->boardHandle, fakeBoard(3));

    uint64_t size = 0;
    void* image = nullptr;
    EXPECT_EQ(library()->Info(0x412, 0, 0, &size, &image), 0);
    EXPECT_EQ(size, GetParam().hapSize);
    EXPECT_EQ(size, GetParam().builtHapSize);
    // Addresses are compared, not contents: Info must hand out the very image the start loaded,
    // and an equal copy elsewhere would fail.
    EXPECT_EQ(image, designrt_sim_lastImageAddress());
    EXPECT_EQ(designrt_sim_lastImageSize(), GetParam().hapSize);
}

TEST_P(AppletStartup, ExternalDesignIsReadUnderItsHapName) {
    {
        ExternalHap design(GetParam().hapName, fileText(GetParam().designFile));
        // Declared after the design, the session is destroyed before it; both are gone when the
        // block ends, which the zero count of live runtime handles further down relies on.
        AppletSession session(library());
        ASSERT_TRUE(session.started());
        EXPECT_STREQ(designrt_sim_lastFileName(), GetParam().hapName);
        EXPECT_STREQ(calls("Fg_InitHandleSlaveAware").at(0)->text, GetParam().hapName);
    }
    {
        // A missing design: no object, nothing left open.
        ExternalHap missing(GetParam().hapName, "");
        // Taken as a baseline just before the failing start, so the later comparison shows only
        // handles that this start leaves open.
        const int32_t open = designrt_sim_liveHandles();
        int32_t error = 0;
        EXPECT_EQ(library()->Std_entry(fakeBoard(), &error, 0), nullptr);
        EXPECT_EQ(error, FG_HAP_NOT_OPENED);
        EXPECT_STREQ(designrt_sim_lastFileName(), GetParam().hapName);
        EXPECT_EQ(designrt_sim_liveHandles(), open);
        EXPECT_EQ(runtime.liveHandles(), 0);
    }
}

TEST_P(AppletStartup, StartUpLooksUpItsNativesInOrderAndNoCallFails) {
    AppletSession session(library());
    ASSERT_TRUE(session.started());
    EXPECT_EQ(session.startError(), 0);
    std::vector<std::string> looked;
    for (std::size_t i = 0; i < runtime.journalSize(); ++i) {
        const SimJournalEntry* e = runtime.journalEntry(i);
        if (std::strcmp(e->function, "Fg_getParameterIdByName") == 0) {
            looked.emplace_back(e->text);
            EXPECT_NE(e->fgHandle, nullptr);
            // The two kinds of call report in opposite senses: a look-up fails with 0, while a set
            // or get succeeds with 0.
            EXPECT_NE(e->result, 0) << e->text << " is in the design";
        } else if (std::strcmp(e->function, "Fg_setParameterWithType") == 0 ||
                   std::strcmp(e->function, "Fg_getParameterWithType") == 0) {
            EXPECT_EQ(e->result, 0) << e->function << " of " << e->id;
        }
    }
    // Both sizes are asserted before the loop, because its index runs over the looked-up names and
    // also reads nativeNames; one look-up too many would read past the nativeCount entries.
    ASSERT_EQ(looked.size(), GetParam().natives);
    ASSERT_EQ(looked.size(), GetParam().applet.nativeCount);
    for (std::size_t i = 0; i < looked.size(); ++i) EXPECT_EQ(looked[i], GetParam().applet.nativeNames[i]) << i;
}

} // namespace
} // namespace qoro::test
