// Saving and loading configuration files through an applet object.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <clocale>
#include <cstring>
#include <cstdio>
#include <string>
#include <thread>

#include "ordinary_user.h"
#include "qoro/framework/error_codes.h"
#include "required_locale.h"
#include "services_support.h"
#include "test_applet.h"

using services_test::readFile;
using services_test::replaceAll;
using services_test::ScratchDir;
using services_test::TestApplet;
using services_test::writeFile;
using qoro::FG_CONFIG_LOAD_FAILED;
using qoro::FG_FILE_NOT_WRITTEN;
using qoro::FG_FILE_UNREADABLE;

namespace {

// The text is read from disk at each call and compared byte for byte, so the file pins the order,
// the spacing and the number format of what saveConfig writes.
std::string golden() { return readFile(std::string(SERVICES_GOLDEN_DIR) + "/config.mcf"); }

// Values different from the ones in the golden file, so a load shows.
void scramble(TestApplet& applet) {
    // Two of these values double as markers: LoadStopsAtAMissingKeyKeepingWhatWasRead looks for
    // exposure 1.0 and lutFile "x" to see that a load did not get as far as storing them.
    applet.width = 1;
    applet.format = 1;
    applet.exposure = 1.0;
    applet.third = 1.0;
    applet.dna = 1;
    applet.lutFile = "x";
}

// The doubles are compared exactly, not within a tolerance. third must come back as the double
// nearest to 0.333333333333, which is not the same double as 1.0 / 3.0.
void expectGoldenValues(const TestApplet& applet) {
    EXPECT_EQ(applet.width, 1024);
    EXPECT_EQ(applet.format, 3);
    EXPECT_EQ(applet.exposure, 10.0000256001);
    EXPECT_EQ(applet.third, 0.333333333333);
    // The largest 64-bit value fits no signed 64-bit integer and no double holds it exactly, so a
    // load that went through either would show here.
    EXPECT_EQ(applet.dna, UINT64_MAX);
    EXPECT_EQ(applet.lutFile, "lut/red & blue.lut");
}

class ConfigFile : public ::testing::Test {
protected:
    // The locale belongs to the whole process. Putting C back here, rather than at the end of a
    // test body, also covers a test that a failed ASSERT leaves early; otherwise later tests would
    // format with a comma.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
    ScratchDir dir;
};

TEST_F(ConfigFile, SaveWritesTheGoldenFileAndLoadReadsItBack) {
    TestApplet saver;
    // Starting from -1 makes the 0 expected below prove that a successful save sets the last error
    // too, rather than leaving an old value.
    saver.setLastError(-1);
    const std::string path = dir.file("cfg.mcf");
    writeFile(path, std::string(5000, 'z'));  // an existing file is replaced whole
    ASSERT_EQ(saver.saveConfig(nullptr, path.c_str()), 0);
    EXPECT_EQ(saver.getLastError(), 0);
    EXPECT_EQ(readFile(path), golden());

    TestApplet loader;
    scramble(loader);
    loader.setLastError(-1);
    ASSERT_EQ(loader.loadConfig(nullptr, path.c_str()), 0);
    EXPECT_EQ(loader.getLastError(), 0);
    expectGoldenValues(loader);

    // ".mcf" anywhere in the name will do, and a CR LF file reads alike.
    const std::string bak = dir.file("cfg.mcf.bak");
    writeFile(bak, replaceAll(golden(), "\n", "\r\n"));
    TestApplet crlf;
    scramble(crlf);
    ASSERT_EQ(crlf.loadConfig(nullptr, bak.c_str()), 0);
    expectGoldenValues(crlf);
    // The file holds CR LF line ends at this point; a save over it must write plain LF again and
    // so take nothing from the old contents.
    ASSERT_EQ(saver.saveConfig(nullptr, bak.c_str()), 0);
    EXPECT_EQ(readFile(bak), golden());
}

TEST_F(ConfigFile, SaveUnderADecimalCommaLocaleStillWritesPoints) {
    // Skipped where the locale is missing, unless QORO_REQUIRE_LOCALES is
    // set (CI generates the locale and sets it).
    QORO_REQUIRE_LOCALE("de_DE.UTF-8");
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    char probe[16];
    std::snprintf(probe, sizeof(probe), "%.1f", 0.5);
    // If printf did not write a comma here, the locale would not be in force and the rest of the
    // test would pass without proving anything.
    ASSERT_STREQ(probe, "0,5");

    // Another thread of the host keeps formatting numbers while saves and
    // loads run: it must go on seeing its own decimal comma throughout.
    std::atomic<bool> done{false};
    std::atomic<int> pointsSeen{0};
    std::atomic<int> formatted{0};
    std::thread other([&] {
        // The second condition makes the thread format at least once even if done is set before it
        // first runs; without a sample, pointsSeen == 0 would mean nothing.
        while (!done || formatted == 0) {
            char text[16];
            std::snprintf(text, sizeof(text), "%.1f", 0.5);
            if (std::strcmp(text, "0,5") != 0) ++pointsSeen;
            ++formatted;
        }
    });

    TestApplet applet;
    const std::string path = dir.file("de.mcf");
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(applet.saveConfig(nullptr, path.c_str()), 0);
        EXPECT_EQ(readFile(path), golden());
    }

    TestApplet loader;
    scramble(loader);
    ASSERT_EQ(loader.loadConfig(nullptr, path.c_str()), 0);
    expectGoldenValues(loader);
    // done must be set before join, or the thread would loop for ever; after join the count can no
    // longer change.
    done = true;
    other.join();
    EXPECT_EQ(pointsSeen, 0) << "a save or load changed the locale of another thread";
    std::snprintf(probe, sizeof(probe), "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5") << "a save or load changed the process's locale";
}

TEST_F(ConfigFile, SaveRefusesNamesWithoutMcf) {
    TestApplet applet;
    for (const char* name : {"cfg.MCF", "cfg.txt"}) {
        EXPECT_EQ(applet.saveConfig(nullptr, dir.file(name).c_str()), FG_FILE_NOT_WRITTEN) << name;
        EXPECT_EQ(applet.getLastError(), FG_FILE_NOT_WRITTEN);
    }
    EXPECT_EQ(applet.saveConfig(nullptr, nullptr), FG_FILE_NOT_WRITTEN);
    EXPECT_TRUE(dir.entries().empty());
}

// Whatever makes a save fail, the file that was there stays byte for byte
// and no temporary is left beside it.
TEST_F(ConfigFile, FailedSaveLeavesThePreviousFile) {
    const std::string path = dir.file("keep.mcf");
    // The width of 640 sets this text apart from what a save would write, 1024, so a save that
    // went through after all would change the bytes.
    const std::string previous = replaceAll(golden(), "FG_WIDTH=1024;", "FG_WIDTH=640;");
    struct Case {
        const char* what;
        TestApplet::SaveFault fault;
    } cases[] = {
        {"saveParameters reports false", TestApplet::SaveFault::ReportFalse},
        {"write error", TestApplet::SaveFault::WriteError},
        {"saveParameters throws a code", TestApplet::SaveFault::Throw},
    };
    for (const auto& c : cases) {
        writeFile(path, previous);
        TestApplet applet;
        applet.saveFault = c.fault;
        EXPECT_EQ(applet.saveConfig(nullptr, path.c_str()), FG_FILE_NOT_WRITTEN) << c.what;
        EXPECT_EQ(applet.getLastError(), FG_FILE_NOT_WRITTEN) << c.what;
        EXPECT_EQ(readFile(path), previous) << c.what;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"keep.mcf"}) << c.what;
    }
}

// A read-only directory takes no new file, but a writable file in it is
// written in place: a decided change, the save failed there before. The
// saves run as an ordinary user, for whom permission bits count.
TEST_F(ConfigFile, ReadOnlyDirectoryTakesAnInPlaceSaveButNoNewFile) {
    if (!qoro::test::ordinaryUserCanReach(dir.path()))
        GTEST_SKIP() << "an ordinary user cannot reach " << dir.path() << " (see TMPDIR)";
    const std::string path = dir.file("keep.mcf");
    writeFile(path, "previous\n");
    ASSERT_TRUE(qoro::test::giveToOrdinaryUser(path) && qoro::test::giveToOrdinaryUser(dir.path()));
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    TestApplet applet;
    for (const std::string& name : {path, dir.file("new.mcf")}) {
        // The return code and the last error have to travel back as one number. If they differ the
        // lambda gives 1, which is neither of the two results expected below.
        const int32_t rc = qoro::test::asOrdinaryUser([&] {
            const int32_t result = applet.saveConfig(nullptr, name.c_str());
            return result == applet.getLastError() ? result : 1;
        });
        EXPECT_EQ(rc, name == path ? 0 : FG_FILE_NOT_WRITTEN) << name;
    }
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    EXPECT_EQ(readFile(path), golden());
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // An unchanged inode number shows that the file itself was written. A temporary renamed over
    // it would have brought a new inode.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"keep.mcf"});
}

TEST_F(ConfigFile, LoadResultTable) {
    // A row is one edit of the golden text, from replaced by to; an empty from means the text as
    // it is, and create false means that no file is written. The names differ so that no row reads
    // the file of another.
    struct Case {
        const char* what;
        const char* name;
        bool create;
        const char* from;  // edit of the golden text
        const char* to;
        int32_t result;
    } cases[] = {
        {"valid file", "ok.mcf", true, "", "", 0},
        {"missing file", "absent.mcf", false, "", "", FG_FILE_UNREADABLE},
        {"name without .mcf", "cfg.txt", true, "", "", FG_FILE_UNREADABLE},
        {"no Hersteller", "a.mcf", true, "Hersteller='TestVendor';\n", "", FG_CONFIG_LOAD_FAILED},
        {"no Typ", "b.mcf", true, "Typ='TestApplet';\n", "", FG_CONFIG_LOAD_FAILED},
        {"Typ in other case", "c.mcf", true, "Typ='TestApplet'", "Typ='testapplet'", FG_CONFIG_LOAD_FAILED},
        {"Typ with a longer name", "d.mcf", true, "Typ='TestApplet'", "Typ='TestApplet2'", FG_CONFIG_LOAD_FAILED},
        {"Typ unquoted", "e.mcf", true, "Typ='TestApplet';", "Typ=TestApplet;", FG_CONFIG_LOAD_FAILED},
        {"no AktivePort", "f.mcf", true, "AktivePort=0;\n", "", FG_CONFIG_LOAD_FAILED},
        {"AktivePort outside the header", "g.mcf", true, "[Kamerasektion]\n", "[Kamerasektion] \n",
         FG_CONFIG_LOAD_FAILED},
        {"a parameter key missing", "h.mcf", true, "FG_EXPOSURE=10.0000256001;\n", "", FG_CONFIG_LOAD_FAILED},
        {"AktivePort holding no number", "i.mcf", true, "AktivePort=0;", "AktivePort=A;", FG_CONFIG_LOAD_FAILED},
        {"an integer key holding no number", "j.mcf", true, "FG_WIDTH=1024;", "FG_WIDTH=abc;", FG_CONFIG_LOAD_FAILED},
        {"an integer key beyond 32 bits", "k.mcf", true, "FG_WIDTH=1024;", "FG_WIDTH=99999999999999999999;",
         FG_CONFIG_LOAD_FAILED},
        {"a double key holding no number", "l.mcf", true, "FG_EXPOSURE=10.0000256001;", "FG_EXPOSURE=;",
         FG_CONFIG_LOAD_FAILED},
        {"an unsigned key below zero", "m.mcf", true, "FG_DNA=18446744073709551615;", "FG_DNA=-1;",
         FG_CONFIG_LOAD_FAILED},
        {"numbers followed by other text", "n.mcf", true, "1024;", "1024 pixels;", 0},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file(c.name);
        if (c.create) writeFile(path, *c.from ? replaceAll(golden(), c.from, c.to) : golden());
        TestApplet applet;
        applet.setLastError(-1);
        EXPECT_EQ(applet.loadConfig(nullptr, path.c_str()), c.result) << c.what;
        // The last error is coarser than the return value: for absent.mcf the call returns
        // FG_FILE_UNREADABLE while getLastError gives FG_CONFIG_LOAD_FAILED. A caller that has to
        // tell the two apart needs the return value.
        EXPECT_EQ(applet.getLastError(), c.result == 0 ? 0 : FG_CONFIG_LOAD_FAILED) << c.what;
    }
    TestApplet applet;
    EXPECT_EQ(applet.loadConfig(nullptr, nullptr), FG_FILE_UNREADABLE);
    EXPECT_EQ(applet.getLastError(), FG_CONFIG_LOAD_FAILED);
}

TEST_F(ConfigFile, LoadStopsAtAMissingKeyKeepingWhatWasRead) {
    const std::string path = dir.file("partial.mcf");
    writeFile(path, replaceAll(golden(), "FG_EXPOSURE=10.0000256001;\n", ""));
    TestApplet applet;
    scramble(applet);
    EXPECT_EQ(applet.loadConfig(nullptr, path.c_str()), FG_CONFIG_LOAD_FAILED);
    // Values are stored as they are read and are not rolled back: width and format come before the
    // missing FG_EXPOSURE and hold the file's 1024 and 3.
    EXPECT_EQ(applet.width, 1024);
    EXPECT_EQ(applet.format, 3);
    // From the missing key on nothing is stored: exposure and lutFile keep their scrambled values,
    // although the edit took out the FG_EXPOSURE line alone.
    EXPECT_EQ(applet.exposure, 1.0);
    EXPECT_EQ(applet.lutFile, "x");
}

} // namespace
