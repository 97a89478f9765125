// Nortak's configuration files: its keys in the order of its table, the
// two-pass load and a save that fails as a whole when a value cannot be
// read.
#include <filesystem>
#include <sstream>

#include "compiled_tables.h"
#include "configuration_text.h"
#include "nortak/parameter_ids.h"
#include "nortak_fixture.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {
namespace {

namespace fs = std::filesystem;
using namespace qoro::nortak;

// Native name of the value behind FG_DMA_PERFORMANCE_FRAMERATE. Tests read it directly to see what
// a load wrote to the design, and make its read fail to break a save.
constexpr const char* kRate = "Device1_Process0_Parameters_DMAPerformanceFramerate";

// Gives each test a started applet and a temporary directory of its own, removed with its contents
// at the end, so files of the same name in two tests never meet.
class NortakConfig : public NortakParameters {
protected:
    void SetUp() override {
        NortakParameters::SetUp();
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char pattern[] = "/tmp/nortak_config_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory = pattern;
    }
    void TearDown() override {
        NortakParameters::TearDown();
        fs::remove_all(directory);
    }
    std::string path(const char* name) { return (directory / name).string(); }
    int32_t save(const std::string& file) {
        return (*session)->Fg_saveConfig(handle(), file.c_str());
    }
    int32_t load(const std::string& file) {
        return (*session)->Fg_loadConfig(handle(), file.c_str());
    }
    static std::string read(const std::string& file) {
        // Binary mode keeps the bytes as they are for the comparisons. A file that cannot be
        // opened reads as an empty string, so the tests assert the save before they read.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is complete on disk
        // before a load opens it.
        std::ofstream(file, std::ios::binary) << text;
    }
    // The keys of the port section, in file order.
    static std::vector<std::string> portKeys(const std::string& text) {
        std::vector<std::string> keys;
        // A text without the section makes substr throw std::out_of_range, which fails the test.
        std::istringstream in(text.substr(text.find("[Port A]")));
        std::string line;
        std::getline(in, line);
        // Reads to the end of the text, so the port section has to be the last one. "FG_GPO=17;"
        // gives "FG_GPO".
        while (std::getline(in, line))
            if (!line.empty()) keys.push_back(line.substr(0, line.find('=')));
        return keys;
    }

    fs::path directory;
};

TEST_F(NortakConfig, SavedKeysInFileOrder) {
    ASSERT_EQ(save(path("a.mcf")), 0);
    const std::string text = read(path("a.mcf"));
    // The keys and their count are tables_test.cpp's.
    std::vector<std::string> keys;
    for (const ConfigKeyRow& key : nortakTables().description->configKeys) keys.push_back(key.key);
    EXPECT_EQ(portKeys(text), keys);
    EXPECT_NE(text.find("FG_DMA_PERFORMANCE_FRAMERATE=100;"), std::string::npos);
    EXPECT_NE(text.find("Typ='Nortak';"), std::string::npos);
    EXPECT_NE(text.find("Version='1.1';"), std::string::npos);
}

TEST_F(NortakConfig, RoundTripGivesAByteIdenticalSecondSave) {
    const std::pair<int32_t, int32_t> settings[] = {
        {FG_OUTPUT_SELECT, 272}, {qoro::FG_HEIGHT, 300}, {FG_DMA_PERFORMANCE_OUTPUT_MODE, 2},
        {qoro::FG_CAMERA_LINK_CAMTYPE, 14}, {FG_CCSEL1, 0}, {FG_ENABLE_RAM3, 0},
        {FG_INJECT_ERRORS_RAM2, 1}, {FG_GPO, 17}, {FG_LED_MODE, 1}, {FG_LED_PATTERN, 6},
        {qoro::FG_TIMEOUT, 777},
    };
    for (const auto& [id, value] : settings) ASSERT_EQ(setInt(id, value), 0) << id;
    // More digits than a default stream prints (12.3457), so the exact comparison after the load
    // also checks the precision of the file.
    ASSERT_EQ(setDouble(FG_DMA_PERFORMANCE_FRAMERATE, 12.3456789012), 0);
    ASSERT_EQ(save(path("first.mcf")), 0);

    // A fresh object takes the file's values.
    session.reset();
    // The session ends before the runtime is reset, and the new one starts after it, so the values
    // checked below can only come from the file.
    runtime.reset();
    session = std::make_unique<AppletSession>(nortakLibrary());
    ASSERT_TRUE(session->started());
    ASSERT_EQ(load(path("first.mcf")), 0);
    for (const auto& [id, value] : settings) {
        if (id == FG_GPO) continue;  // saved, never read back
        EXPECT_EQ(getInt(id), value) << id;
    }
    // The file holds 17, but the load leaves the output at 255. It is therefore set again before
    // the second save, which would otherwise differ from the first.
    EXPECT_EQ(getInt(FG_GPO), 255);
    EXPECT_EQ(getDouble(FG_DMA_PERFORMANCE_FRAMERATE), 12.3456789012);
    EXPECT_EQ(native("Device1_Process0_Parameters_PixelFormat"), 3);
    ASSERT_EQ(setInt(FG_GPO, 17), 0);
    ASSERT_EQ(save(path("second.mcf")), 0);
    EXPECT_EQ(read(path("second.mcf")), read(path("first.mcf")));
}

// Unlike FG_TIMEOUT in the next test, the output keys may be absent without failing the load. When
// FG_GPO is present with 9, the 3 set before stays.
TEST_F(NortakConfig, OutputsInAFileAreIgnored) {
    ASSERT_EQ(save(path("a.mcf")), 0);
    std::string text = withLine(read(path("a.mcf")), "FG_GPO", "");
    write(path("without.mcf"), withLine(text, "FG_FRONT_GPO", ""));
    ASSERT_EQ(setInt(FG_GPO, 3), 0);
    EXPECT_EQ(load(path("without.mcf")), 0);
    EXPECT_EQ(getInt(FG_GPO), 3);
    write(path("with.mcf"), withLine(read(path("a.mcf")), "FG_GPO", "FG_GPO=9;"));
    EXPECT_EQ(load(path("with.mcf")), 0);
    EXPECT_EQ(getInt(FG_GPO), 3);
}

TEST_F(NortakConfig, MissingKeyEndsTheLoadAfterStoringTheValuesBeforeIt) {
    ASSERT_EQ(save(path("a.mcf")), 0);
    std::string text = withLine(read(path("a.mcf")), "FG_OUTPUT_SELECT", "FG_OUTPUT_SELECT=272;");
    write(path("short.mcf"), withLine(text, "FG_TIMEOUT", ""));
    // Drops the writes made so far, so that the check below sees only those of the load.
    runtime.clearJournal();
    EXPECT_EQ(load(path("short.mcf")), FG_CONFIG_LOAD_FAILED);
    EXPECT_TRUE(writes().empty()) << "no setter ran";
    EXPECT_EQ(getInt(FG_OUTPUT_SELECT), 272) << "stored by the first pass";
    // The stored value and the design disagree after a failed load: 272 is answered while the
    // design still has 257.
    EXPECT_EQ(native("Device1_Process0_Implementation_TranslateOutputSelect_Value"), 257);
}

TEST_F(NortakConfig, RejectedValueStaysStoredWhileTheDesignKeepsItsOwn) {
    ASSERT_EQ(save(path("a.mcf")), 0);
    write(path("odd.mcf"), withLine(read(path("a.mcf")), "FG_OUTPUT_SELECT", "FG_OUTPUT_SELECT=5;"));
    // A value its setter refuses does not fail the load: the answer is 0, and 5 is read back
    // although it never reached the design.
    EXPECT_EQ(load(path("odd.mcf")), 0);
    EXPECT_EQ(getInt(FG_OUTPUT_SELECT), 5);
    EXPECT_EQ(native("Device1_Process0_Implementation_TranslateOutputSelect_Value"), 257);
    // The rate applies whatever the output mode.
    write(path("rate.mcf"), withLine(read(path("a.mcf")), "FG_DMA_PERFORMANCE_FRAMERATE",
                                     "FG_DMA_PERFORMANCE_FRAMERATE=33.5;"));
    EXPECT_EQ(load(path("rate.mcf")), 0);
    EXPECT_EQ(nativeDouble(kRate), 33.5);
}

TEST_F(NortakConfig, UnreadableRateFailsTheSaveAndKeepsTheOldFile) {
    ASSERT_EQ(save(path("a.mcf")), 0);
    const std::string before = read(path("a.mcf"));
    // Makes the current state differ from the saved file, so an overwrite would show in the
    // comparison.
    ASSERT_EQ(setInt(qoro::FG_HEIGHT, 77), 0);
    runtime.failNativeRead(kRate, -44);
    // The caller gets the save's own code, not the -44 of the failed read.
    EXPECT_EQ(save(path("a.mcf")), FG_FILE_NOT_WRITTEN);
    EXPECT_EQ(read(path("a.mcf")), before);
    // The same failure on a new path must leave no file behind, not even a partial one.
    EXPECT_EQ(save(path("b.mcf")), FG_FILE_NOT_WRITTEN);
    EXPECT_FALSE(fs::exists(path("b.mcf")));
}

} // namespace
} // namespace qoro::test
