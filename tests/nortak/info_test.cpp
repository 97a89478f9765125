// Nortak's own Info answers: its GUIDs in its design and the embedded
// design image.
#include <string>

#include "nortak/info_constants.h"
#include "nortak_fixture.h"
#include "sim/board_control.h"

namespace qoro::test {
namespace {

const auto& info() { return nortakLibrary()->Info; }

// Every query code, the texts, the symbol query and the icon are the Info
// suite's (tests/support/info_suite.cpp).

TEST(NortakInfo, GuidsStandInTheDesign) {
    const std::string design = nortakDesignText();
    EXPECT_NE(design.find(std::string("guid|") + qoro::nortak::kFirstGuid + "\n"), std::string::npos);
    EXPECT_NE(design.find(std::string("guid|") + qoro::nortak::kSecondGuid + "\n"), std::string::npos);
}

TEST(NortakInfo, EmbeddedImageIsTheOneStartUpLoads) {
    qoro::sim::RuntimeControl runtime;
    runtime.reset();
    uint64_t size = 0;
    void* image = nullptr;
    ASSERT_EQ(info()(0x412, 0, 0, &size, &image), 0);
    EXPECT_EQ(size, NORTAK_HAP_SIZE);
    EXPECT_EQ(size, 7924058u);
    {
        AppletSession session(nortakLibrary(), fakeBoard(5));
        ASSERT_TRUE(session.started());
        EXPECT_EQ(designrt_sim_lastImageAddress(), image);
        EXPECT_EQ(designrt_sim_lastImageSize(), size);
        void* board = nullptr;
        EXPECT_EQ(info()(0x1030, 0, 0, &board, nullptr), 0);
        EXPECT_EQ(board, fakeBoard(5));
    }
    runtime.reset();
}

} // namespace
} // namespace qoro::test
