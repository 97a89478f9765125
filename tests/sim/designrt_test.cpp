// The HAP runtime: opening from a file and from memory, the register and
// event queries, handle independence and the bookkeeping tests rely on.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "designrt.h"
#include "sim/board_control.h"

namespace {

// Drives the HAP runtime through its C interface, with a design text file as the image. A test
// opens handles by file or by memory block, asks them for registers and events, and releases them
// again. The designrt_sim_ functions report opens, releases and the last image, and that
// bookkeeping is shared by all handles. The fixture therefore resets it before each test, as exact
// counts are expected later.
const std::string kDesignFile = SIM_TEST_DATA "/test_design.txt";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesignRt : public ::testing::Test {
protected:
    void SetUp() override { designrt_sim_resetCounters(); }
};

TEST_F(DesignRt, AnswersRegisterQueries) {
    HapImage* hap = hapLoadFile(kDesignFile.c_str(), 2648, 1);
    ASSERT_NE(hap, nullptr);
    ASSERT_EQ(hapRegisterCount(hap), 3);
    const char* names[] = {"ControlReg", "Dna", "Scratch"};
    const int32_t ids[] = {3, 17, 5};
    const int32_t widths[] = {32, 57, 64};
    const int32_t writable[] = {1, 0, 1};
    // Register names are asked for by a number from 1, while id, width and writable go by name or
    // id. Number 2 is "Dna", whose id is 17.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(hapRegisterName(hap, i + 1), nullptr);
        EXPECT_STREQ(hapRegisterName(hap, i + 1), names[i]);
        EXPECT_EQ(hapRegisterId(hap, names[i]), ids[i]);
        EXPECT_EQ(hapRegisterWidth(hap, ids[i]), widths[i]);
        EXPECT_EQ(hapRegisterWritable(hap, ids[i]), writable[i]);
    }
    // 0 and 4 are the neighbours of the valid numbers 1 to 3.
    EXPECT_EQ(hapRegisterName(hap, 0), nullptr);
    EXPECT_EQ(hapRegisterName(hap, 4), nullptr);
    EXPECT_EQ(hapRegisterId(hap, "NoSuchRegister"), -1);
    EXPECT_EQ(hapRegisterId(hap, nullptr), -1);
    // Here 4 is an id, not a number; the design's ids are 3, 17 and 5, so width and writable
    // answer 0.
    EXPECT_EQ(hapRegisterWidth(hap, 4), 0);
    EXPECT_EQ(hapRegisterWritable(hap, 4), 0);
    hapRelease(hap);
}

TEST_F(DesignRt, DescribesEventsByIndex) {
    HapImage* hap = hapLoadFile(kDesignFile.c_str(), 2648, 1);
    ASSERT_NE(hap, nullptr);
    const char* names[] = {"Overflow", "TestEvent", "Other"};
    const int32_t kinds[] = {1, 0, 1};
    // Events are indexed from 0, unlike register names.
    for (int i = 0; i < 3; ++i) {
        const HapEventDescriptor* e = hapEventDescriptor(hap, i);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->name, names[i]);
        EXPECT_EQ(e->index, i);
        EXPECT_EQ(e->kind, kinds[i]);
        EXPECT_EQ(hapEventDescriptor(hap, i), e); // the same storage on every call
    }
    EXPECT_EQ(hapEventDescriptor(hap, 3), nullptr);
    EXPECT_EQ(hapEventDescriptor(hap, -1), nullptr);
    hapRelease(hap);
}

TEST_F(DesignRt, OpensPaddedImagesFromMemoryAndRefusesBadOnes) {
    const std::string image = readFile(kDesignFile) + std::string(512, '\0');
    HapImage* hap = hapLoadImage(image.data(), image.size(), 1);
    ASSERT_NE(hap, nullptr);
    EXPECT_EQ(designrt_sim_lastImageAddress(), image.data());
    EXPECT_EQ(designrt_sim_lastImageSize(), image.size());
    EXPECT_EQ(hapRegisterCount(hap), 3);

    // The magic line is right, but the guid lines and the end line are absent.
    const std::string broken = "QHAP|1\ndesign|X\n";
    EXPECT_EQ(hapLoadImage(broken.data(), broken.size(), 1), nullptr);
    EXPECT_EQ(designrt_sim_lastImageAddress(), broken.data()); // recorded even when refused
    EXPECT_EQ(hapLoadImage(nullptr, 100, 1), nullptr);
    EXPECT_EQ(hapLoadImage(image.data(), 0, 1), nullptr);
    EXPECT_EQ(hapLoadFile("/no/such/file.hap", 2648, 1), nullptr);
    EXPECT_EQ(hapLoadFile(nullptr, 2648, 1), nullptr);
    // Of the six loads one succeeded, and refused loads are not counted as opens.
    EXPECT_EQ(designrt_sim_openCount(), 1);
    hapRelease(hap);
}

TEST_F(DesignRt, KeepsHandlesApartAndCountsReleases) {
    // Live handles are compared with a starting value, while opens and releases are expected as
    // absolute numbers after the reset in SetUp.
    const int32_t liveBefore = designrt_sim_liveHandles();
    HapImage* a = hapLoadFile(kDesignFile.c_str(), 2648, 1);
    HapImage* b = hapLoadFile(kDesignFile.c_str(), 2648, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(designrt_sim_liveHandles(), liveBefore + 2);
    EXPECT_EQ(designrt_sim_openCount(), 2);

    hapRelease(a);
    EXPECT_EQ(hapRegisterCount(b), 3); // the other handle still answers
    EXPECT_EQ(hapRegisterCount(a), 0); // a released handle answers nothing
    EXPECT_EQ(hapRegisterName(a, 1), nullptr);
    EXPECT_EQ(hapEventDescriptor(a, 0), nullptr);

    hapRelease(a);       // second release
    hapRelease(nullptr); // null
    int unknown = 0;
    hapRelease(reinterpret_cast<HapImage*>(&unknown));
    EXPECT_EQ(designrt_sim_releaseCount(), 1);
    // Three bad releases: a for the second time, null, and an address that is no handle. None of
    // them raises the release count.
    EXPECT_EQ(designrt_sim_badReleaseCount(), 3);

    hapRelease(b);
    EXPECT_EQ(designrt_sim_liveHandles(), liveBefore);
    EXPECT_EQ(designrt_sim_releaseCount(), 2);

    designrt_sim_resetCounters();
    EXPECT_EQ(designrt_sim_openCount(), 0);
    EXPECT_EQ(designrt_sim_releaseCount(), 0);
    EXPECT_EQ(designrt_sim_badReleaseCount(), 0);
    EXPECT_STREQ(designrt_sim_lastFileName(), "");
}

TEST_F(DesignRt, LooksUpABareFileNameInTheWorkingDirectory) {
    char pattern[] = "/tmp/qoro_designrt_XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern has to be a writable array and holds
    // the real directory name afterwards.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    std::filesystem::copy_file(kDesignFile, dir / "SimTest.hap");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);

    HapImage* hap = hapLoadFile("SimTest.hap", 2648, 1);
    // The working directory belongs to the whole process. It is restored and the folder removed
    // before the first ASSERT on hap, which would leave the test early and skip the cleanup.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);

    ASSERT_NE(hap, nullptr);
    EXPECT_STREQ(designrt_sim_lastFileName(), "SimTest.hap");
    EXPECT_EQ(hapRegisterCount(hap), 3);
    hapRelease(hap);
}

} // namespace
