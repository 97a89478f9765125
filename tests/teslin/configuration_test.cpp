// Teslin's configuration files through Fg_saveConfig and Fg_loadConfig:
// the start-up save against a reviewed file, the round trip to a fresh
// object, the two load passes, missing keys, hostile files and saves that
// must fail rather than write a file their own load rejects.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "configuration_text.h"
#include "qoro/framework/standard_ids.h"
#include "compiled_tables.h"
#include "teslin_fixture.h"

namespace qoro::test {
namespace {

// Drives an applet session over the simulated runtime, moves its state through files in a
// temporary directory and compares what comes back. A test typically changes parameters, saves,
// edits single lines of the text with withLine and loads the result, often after restart() has put
// session and runtime back to start-up. Results are judged from three sides: the text of the file,
// what gets answer, and the writes in the runtime's journal. The journal gathers calls until it is
// cleared, so a test clears it or restarts ahead of the step it measures.
const AppletDescription& kDescription = *qoro::test::teslinTables().description;

// Splits at newlines and drops them. A newline at the very end adds no empty last entry, because
// getline finds nothing after it.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class TeslinConfiguration : public TeslinParameters {
protected:
    void SetUp() override {
        TeslinParameters::SetUp();
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/teslin_config_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory_ = pattern;
    }
    void TearDown() override {
        TeslinParameters::TearDown();
        std::system(("rm -rf '" + directory_ + "'").c_str());
    }

    std::string path(const std::string& name) const { return directory_ + "/" + name; }
    int32_t save(const std::string& file) { return (*session)->Fg_saveConfig(session->handle(), file.c_str()); }
    int32_t load(const std::string& file) { return (*session)->Fg_loadConfig(session->handle(), file.c_str()); }
    // Binary mode keeps line ends as they are in the file, which whole-text comparisons need. A
    // file that cannot be opened reads as an empty string.
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so a
    // load on the next line sees the full text.
    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // Leaves the directory alone, so a file saved before can be loaded after. The old session goes
    // before the runtime is reset, and the new one starts on the reset runtime, where it writes
    // its defaults. Clearing the journal last removes those writes, so what writes() shows
    // afterwards comes from the test.
    void restart() {
        session.reset();
        runtime.reset();
        session = std::make_unique<AppletSession>(teslinLibrary());
        ASSERT_TRUE(session->started());
        runtime.clearJournal();
    }
    int32_t setText(int32_t id, const std::string& text) { return set(id, text.c_str(), FG_VALUE_TYPE_STRING); }

    // What a get of every key the load reads answers, as text.
    std::map<std::string, std::string> keyValues() {
        std::map<std::string, std::string> out;
        for (const ConfigKeyRow& key : kDescription.configKeys) {
            // FG_DIGIO_INPUT, for one, is saved but not read by a load, so a round trip has no
            // reason to reproduce it.
            if (key.load == KeyLoad::NotRead) continue;
            std::ostringstream text;
            // 17 significant digits tell any two doubles apart. With the stream's default of six,
            // 3.9990234375 would print as 3.99902 and a small loss in the file would pass
            // unnoticed.
            text.precision(17);
            if (key.form == ValueForm::Int) {
                text << getInt(key.id);
            } else if (key.form == ValueForm::Double) {
                text << getDouble(key.id);
            } else {
                std::vector<char> buffer(4096, 0);
                EXPECT_EQ(get(key.id, buffer.data(), FG_VALUE_TYPE_STRING), 0) << key.key;
                text << buffer.data();
            }
            out[key.key] = text.str();
        }
        return out;
    }
    // Every native that holds one number, and each entry of the tables.
    std::map<std::string, double> designValues() {
        std::map<std::string, double> out;
        for (const char* name : qoro::teslin::kNativeNames) {
            int64_t value = 0;
            double number = 0;
            // The form of a native is found by trying, first as a 64-bit integer, then as a
            // double. One that answers neither gets no entry under its plain name but may still
            // add table entries below.
            if (runtime.getNativeValue(name, &value, FG_VALUE_TYPE_INT64) == 0)
                out[name] = static_cast<double>(value);
            else if (runtime.getNativeValue(name, &number, FG_VALUE_TYPE_DOUBLE) == 0)
                out[name] = number;
            for (uint32_t i = 0; i < 256; ++i) {
                // The walk stops at the first index the runtime refuses, so a native that refuses
                // index 0 adds nothing and a table adds the entries it answers, up to 256.
                ArrayElement32 element{0, i};
                if (runtime.getNativeValue(name, &element, FG_VALUE_TYPE_ELEMENT) != 0) break;
                out[std::string(name) + "[" + std::to_string(i) + "]"] = element.value;
            }
        }
        return out;
    }

    std::string directory_;
};

// The load stores 71 keys and sets those of the defaults, in their order.
TEST(TeslinConfigurationKeys, PassesAgainstTheDefaults) {
    std::size_t stored = 0;
    std::vector<int32_t> set;
    // Both lists are gathered in table order, so comparing them as vectors checks order and count
    // too: a default without a key, or two keys swapped, fails.
    for (const ConfigKeyRow& key : kDescription.configKeys) {
        if (isStoredInPass1(key.load)) ++stored;
        if (isSetInPass2(key.load)) set.push_back(key.id);
    }
    // 74 keys against 71 stored leaves three that are saved but not read back, the three that the
    // missing-key test takes out of its file.
    EXPECT_EQ(kDescription.configKeys.size(), 74u);
    EXPECT_EQ(stored, 71u);
    std::vector<int32_t> defaults;
    for (const DefaultRow& row : kDescription.defaults) defaults.push_back(row.id);
    EXPECT_EQ(set, defaults);
}

TEST_F(TeslinConfiguration, TheStartUpSaveIsTheReviewedFile) {
    const std::string file = path("startup.mcf");
    ASSERT_EQ(save(file), 0);
    EXPECT_EQ(read(file), read(TESLIN_GOLDEN_CONFIG));
    // Every key, in table order.
    std::vector<std::string> keys;
    for (const std::string& l : lines(read(file)))
        if (l.rfind("FG_", 0) == 0) keys.push_back(l.substr(0, l.find('=')));
    // The loop below uses the position in the file as an index into the table, so the counts have
    // to agree first.
    ASSERT_EQ(keys.size(), kDescription.configKeys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], kDescription.configKeys[i].key);
}

TEST_F(TeslinConfiguration, ARoundTripCarriesGetsAndDesignValuesToAFreshObject) {
    // Values away from start-up, such as width 4096 against 8192, make a key dropped by the load
    // visible: the fresh object would still hold the old number.
    const struct {
        int32_t id;
        int32_t value;
    } ints[] = {
        {FG_TIMEOUT, 4321}, {FG_IMG_SELECT_PERIOD, 3}, {FG_IMG_SELECT, 1}, {FG_WIDTH, 4096}, {FG_XOFFSET, 64},
        {FG_HEIGHT, 300}, {FG_YOFFSET, 5}, {FG_SENSORREADOUT, 62}, {FG_SENSORWIDTH, 4000}, {FG_REVERSE_X, 1},
        {FG_CAMERASIMULATOR_PATTERN, 2}, {FG_BAYERINIT, 12}, {FG_SAMPLING_RATE, 1}, {FG_LINETRIGGERMODE, 2},
        {FG_EXSYNCON, 0}, {FG_LINETRIGGERINSRC, 6}, {FG_LINETRIGGERINPOLARITY, 1}, {FG_LINE_DOWNSCALE, 9},
        {FG_LINE_DOWNSCALEINIT, 12}, {FG_SHAFTENCODERMODE, 3}, {FG_SHAFTENCODERON, 1}, {FG_SHAFTENCODERINSRC, 5},
        {FG_SHAFTENCODERLEADING, 1}, {FG_SHAFTENCODER_COMPENSATION_ENABLE, 0},
        {FG_SHAFTENCODER_COMPENSATION_COUNT, 77}, {FG_EXSYNCPOLARITY, 0}, {FG_IMGTRIGGER_ASYNC_HEIGHT, 4096},
        {FG_IMGTRIGGERMODE, 8}, {FG_IMGTRIGGERON, 0}, {FG_FLASHON, 0}, {FG_IMGTRIGGERINSRC, -1},
        {FG_IMGTRIGGERINPOLARITY, 1}, {FG_IMGTRIGGERGATEDELAY, 99}, {FG_FLASH_POLARITY, 0},
        {FG_STROBEPULSEDELAY, 123}, {FG_SETSOFTWARETRIGGER, 1}, {FG_DIGIO_OUTPUT, 1}, {FG_CCSEL0, 6},
        {FG_CCSEL1, 1}, {FG_CCSEL2, 4}, {FG_CCSEL3, 8},
    };
    for (const auto& c : ints) ASSERT_EQ(setInt(c.id, c.value), 0) << c.id;
    // 3.9990234375 is exactly 4095/1024 and needs eleven significant digits in the file, while
    // 0.512 has no exact binary form; both have to come back as the same double.
    const struct {
        int32_t id;
        double value;
    } doubles[] = {
        {FG_LINETRIGGERDEBOUNCING, 1.6}, {FG_LINEPERIODE, 0.512}, {FG_LINEEXPOSURE, 0.512},
        {FG_LINETRIGGERDELAY, 12.5}, {FG_IMGTRIGGERDEBOUNCING, 2.4}, {FG_SCALINGFACTOR_RED, 1.5},
        {FG_SCALINGFACTOR_BLUE, 0.25}, {FG_SCALINGFACTOR_GREEN, 3.9990234375}, {FG_PROCESSING_GAMMA, 2.0},
    };
    for (const auto& c : doubles) ASSERT_EQ(setDouble(c.id, c.value), 0) << c.id;
    // The LUT path is 1023 characters long and must round-trip whole.
    std::string longPath = directory_ + "/";
    // The 4 is the length of ".lut". The directory and its slash take 26 characters, so 993
    // letters fill the gap: 26 + 993 + 4 = 1023.
    longPath += std::string(1023 - longPath.size() - 4, 'L') + ".lut";
    ASSERT_EQ(longPath.size(), 1023u);
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, longPath), 0);  // processing mode: stored only
    const std::string file = path("changed.mcf");
    ASSERT_EQ(save(file), 0);
    // The leading newline ties the match to the start of a line, and the semicolon right after
    // 0.512 rules out a longer spelling such as 0.51200000000000001.
    EXPECT_NE(read(file).find("\nFG_LINEPERIODE=0.512;\n"), std::string::npos);
    // Both snapshots are taken before restart() discards the state they describe. One holds what
    // the applet answers, the other what the design holds, so a value that is stored but not
    // written shows in the second.
    const std::map<std::string, std::string> gets = keyValues();
    const std::map<std::string, double> design = designValues();

    restart();
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(keyValues(), gets);
    EXPECT_EQ(designValues(), design);
    // The map comparison would also pass if both sides had cut the path to the same length, so the
    // path is compared with the original string as well.
    std::vector<char> buffer(4096, 0);
    ASSERT_EQ(get(FG_LUT_CUSTOM_FILE, buffer.data(), FG_VALUE_TYPE_STRING), 0);
    EXPECT_EQ(std::string(buffer.data()), longPath);
}

TEST_F(TeslinConfiguration, TheExposureIsCheckedAgainstTheFilesPeriodAndMode) {
    const std::string file = path("base.mcf");
    ASSERT_EQ(setDouble(FG_LINEPERIODE, 100.0), 0);
    ASSERT_EQ(setDouble(FG_LINEEXPOSURE, 80.0), 0);
    ASSERT_EQ(save(file), 0);
    const std::string base = read(file);
    // The object holds period 50 and exposure 40; the file's 100 and 80 apply.
    ASSERT_EQ(setDouble(FG_LINEEXPOSURE, 40.0), 0);
    ASSERT_EQ(setDouble(FG_LINEPERIODE, 50.0), 0);
    ASSERT_EQ(load(file), 0);
    // 80 does not fit the object's earlier period of 50. Reading 80 here shows that the file's
    // period of 100 was already in place when the exposure was checked.
    EXPECT_EQ(nativeDouble("Device1_Process0_Trigger_Trigger_ExsyncExposure"), 80.0);

    // An exposure its setter rejects loads, reads back as stored, and the
    // design keeps its exposure.
    write(file, withLine(base, "FG_LINEEXPOSURE", "FG_LINEEXPOSURE=5000;"));
    // The load returns 0 although a setter refused its value: 5000 is far over the file's period
    // of 100, and a refusal in the second pass does not fail the load.
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getDouble(FG_LINEEXPOSURE), 5000.0);
    EXPECT_EQ(nativeDouble("Device1_Process0_Trigger_Trigger_ExsyncExposure"), 80.0);
}

// The sampling rate rewrites the height and the image-trigger geometry; a
// y offset the file stored out of range, refused, stays stored and the
// geometry takes the y offset in effect.
TEST_F(TeslinConfiguration, TheSamplingRateIsTakenBesideARefusedYOffset) {
    const std::string file = path("offset.mcf");
    ASSERT_EQ(setInt(FG_HEIGHT, 300), 0);
    ASSERT_EQ(save(file), 0);
    write(file, withLine(read(file), "FG_YOFFSET", "FG_YOFFSET=-1;"));
    ASSERT_EQ(load(file), 0);
    // The get answers the stored -1, not the offset in effect, which the writes below show as 0.
    EXPECT_EQ(getInt(FG_YOFFSET), -1);
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_SAMPLING_RATE, 1), 0);
    // At rate 1 the height goes out as 300; at the start-up rate of 2 it would be doubled to 600.
    // The offset is written as 0 ahead of the length and then again with the value in effect.
    const std::vector<std::string> geometry{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=300",
                                            "Trigger_Trigger_YOffset=0", "ImageHeight_ImageHeight=300"};
    std::vector<std::string> expected{"Buffer_0_DRAM_A_0_YLength=300"};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), geometry.begin(), geometry.end());
    expected.push_back("SelectFast_SelectSource=1");
    EXPECT_EQ(writes(), expected);
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_YOFFSET, 4), 0);
    EXPECT_EQ(writes(), (std::vector<std::string>{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=300",
                                                  "Trigger_Trigger_YOffset=4", "ImageHeight_ImageHeight=300"}));
}

// Every write of a load takes the file's partners, not the object's: the
// height doubled by the file's single rate (never past what the buffer
// holds), the encoder switched on with the file's mode, the readout
// correction computed for the file's width. So the writes of a load into
// an object in another state are those of the same load repeated.
TEST_F(TeslinConfiguration, ALoadWritesWithTheFilesValuesWhateverTheStateBefore) {
    ASSERT_EQ(setInt(FG_SAMPLING_RATE, 1), 0);
    // The rate of 1 set just above has to come first: doubled at rate 2 this height would be
    // 80000, over the 65535 checked below.
    ASSERT_EQ(setInt(FG_HEIGHT, 40000), 0);
    ASSERT_EQ(setInt(FG_SHAFTENCODERMODE, 3), 0);
    ASSERT_EQ(setInt(FG_SHAFTENCODERON, 1), 0);
    ASSERT_EQ(setInt(FG_SENSORREADOUT, 42), 0);
    ASSERT_EQ(setInt(FG_SENSORWIDTH, 100), 0);
    const std::string file = path("single.mcf");
    ASSERT_EQ(save(file), 0);

    restart();
    // The fresh object now disagrees with the file: encoder mode 1 against 3, sensor width 8192
    // against 100, and its start-up rate of 2 against 1.
    ASSERT_EQ(setInt(FG_SHAFTENCODERMODE, 1), 0);
    ASSERT_EQ(setInt(FG_SENSORREADOUT, 42), 0);
    ASSERT_EQ(setInt(FG_SENSORWIDTH, 8192), 0);
    runtime.clearJournal();
    ASSERT_EQ(load(file), 0);
    const std::vector<std::string> first = writes();
    EXPECT_EQ(getInt(FG_HEIGHT), 40000);
    EXPECT_EQ(native("Device1_Process0_ImageHeight_ImageHeight"), 40000);
    for (const std::string& w : first) {
        // rfind with position 0 matches only at the start of the text. The file's height of 40000
        // taken with the object's rate of 2 would show here as 80000.
        if (w.rfind("Buffer_0_DRAM_A_0_YLength=", 0) == 0) {
            EXPECT_LE(std::stol(w.substr(w.find('=') + 1)), 65535) << w;
        }
    }
    // The first load ran on the prepared state, this one runs on what the first left behind. Equal
    // journals mean that neither starting point found its way into a write.
    runtime.clearJournal();
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(writes(), first);
}

TEST_F(TeslinConfiguration, AMissingKeyEndsTheLoadWhereItIs) {
    ASSERT_EQ(setInt(FG_TIMEOUT, 4321), 0);
    ASSERT_EQ(setInt(FG_SHAFTENCODER_COMPENSATION_COUNT, 9), 0);
    ASSERT_EQ(setDouble(FG_LINEPERIODE, 300.0), 0);
    const std::string file = path("full.mcf");
    ASSERT_EQ(save(file), 0);
    const std::string full = read(file);

    // Without the period: the 51 keys before it are stored, no setter runs.
    restart();
    write(file, withLine(full, "FG_LINEPERIODE", ""));
    // The failed load does not undo what it has stored, so the object keeps a mix: the file's
    // timeout of 4321 beside the start-up period of 200.
    EXPECT_EQ(load(file), FG_CONFIG_LOAD_FAILED);
    EXPECT_EQ(getInt(FG_TIMEOUT), 4321) << "stored in pass 1";
    EXPECT_EQ(getDouble(FG_LINEPERIODE), 200.0);
    EXPECT_TRUE(writes().empty()) << "pass 2 writes nothing";

    // The keys saved but never read may be missing.
    restart();
    std::string lean = full;
    for (const char* key : {"FG_CAMERASIMULATOR_ACTIVE", "FG_CAMERASIMULATOR_PASSIVE", "FG_DIGIO_INPUT"})
        lean = withLine(lean, key, "");
    write(file, lean);
    EXPECT_EQ(load(file), 0);
    EXPECT_EQ(getDouble(FG_LINEPERIODE), 300.0);
}

TEST_F(TeslinConfiguration, ASaveThatCannotReadTheCompensationCountFailsAndKeepsTheOldFile) {
    const std::string file = path("kept.mcf");
    ASSERT_EQ(save(file), 0);
    const std::string old = read(file);
    // The changed timeout makes a new save differ from the kept file, so an overwrite would show
    // in the last comparison.
    ASSERT_EQ(setInt(FG_TIMEOUT, 777), 0);
    // The count is read from the design, so a failing native read reaches the save. Its -55 is not
    // passed on; the caller gets FG_FILE_NOT_WRITTEN.
    runtime.failNativeRead("Device1_Process0_Trigger_Trigger_EncoderCompensationCount", -55);
    EXPECT_EQ(save(file), FG_FILE_NOT_WRITTEN);
    EXPECT_EQ(lastError(), FG_FILE_NOT_WRITTEN);
    EXPECT_EQ(read(file), old);
}

// Each file holds raw values a setter meets as partners in pass 2; none may
// reach the design as a wrapped or garbage write.
TEST_F(TeslinConfiguration, HostileFilesWriteNothingOutOfRange) {
    const std::string file = path("base.mcf");
    ASSERT_EQ(save(file), 0);
    const std::string base = read(file);
    // Pairs a key with the full line that replaces it, and gives the result the load must return.
    // Numbers out of range still load with 0; the unreadable nan fails the load.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> lines;
        int32_t result;
    };
    const Case cases[] = {
        {"offset past the line", {{"FG_XOFFSET", "FG_XOFFSET=20000;"}, {"FG_WIDTH", "FG_WIDTH=16384;"}}, 0},
        {"sensor width 0", {{"FG_SENSORWIDTH", "FG_SENSORWIDTH=0;"}}, 0},
        {"encoder mode 7, switched on", {{"FG_SHAFTENCODERMODE", "FG_SHAFTENCODERMODE=7;"},
                                         {"FG_SHAFTENCODERON", "FG_SHAFTENCODERON=1;"}}, 0},
        {"height 0", {{"FG_HEIGHT", "FG_HEIGHT=0;"}}, 0},
        {"height over the double limit", {{"FG_HEIGHT", "FG_HEIGHT=40000;"}}, 0},
        {"y offset -1", {{"FG_YOFFSET", "FG_YOFFSET=-1;"}}, 0},
        {"async height 0 in mode 8", {{"FG_IMGTRIGGER_ASYNC_HEIGHT", "FG_IMGTRIGGER_ASYNC_HEIGHT=0;"},
                                      {"FG_IMGTRIGGERMODE", "FG_IMGTRIGGERMODE=8;"}}, 0},
        {"NaN exposure: unreadable", {{"FG_LINEEXPOSURE", "FG_LINEEXPOSURE=nan;"}}, FG_CONFIG_LOAD_FAILED},
        {"pixel frequency below 0.25 MHz", {{"FG_CAMERASIMULATOR_SELECT_MODE", "FG_CAMERASIMULATOR_SELECT_MODE=0;"},
                                            {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY",
                                             "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=0.1;"}}, 0},
        {"simulator height 0", {{"FG_CAMERASIMULATOR_SELECT_MODE", "FG_CAMERASIMULATOR_SELECT_MODE=2;"},
                                {"FG_CAMERASIMULATOR_HEIGHT", "FG_CAMERASIMULATOR_HEIGHT=0;"}}, 0},
        {"gamma 0", {{"FG_PROCESSING_GAMMA", "FG_PROCESSING_GAMMA=0;"}}, 0},
        {"a LUT file without colour sections", {{"FG_LUT_TYPE", "FG_LUT_TYPE=0;"},
                                                {"FG_LUT_CUSTOM_FILE", "FG_LUT_CUSTOM_FILE='" + path("bare.lut") + "';"}}, 0},
    };
    write(path("bare.lut"), "# Lut data file v1.1\n[gray]\n0,1;\n");
    for (const Case& c : cases) {
        // A fresh object keeps one case's values from acting as partners in the next, and leaves
        // only this load in the journal. The LUT file written above survives, as the directory is
        // not touched.
        restart();
        std::string text = base;
        for (const auto& l : c.lines) text = withLine(text, l.first, l.second);
        write(file, text);
        EXPECT_EQ(load(file), c.result) << c.name;
        for (std::size_t i = 0; i < runtime.journalSize(); ++i) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::strcmp(e->function, "Fg_setParameterWithType") != 0) continue;
            if (e->type == FG_VALUE_TYPE_DOUBLE) {
                EXPECT_TRUE(std::isfinite(e->doubleValue)) << c.name << ": " << nameOf(e->id);
            } else if (e->type == FG_VALUE_TYPE_UINT32) {
                // The bound is 16777216. A -1 wrapped to an unsigned 32-bit number would be
                // 4294967295 and fail here; the check below catches a value recorded as negative.
                EXPECT_LE(e->intValue, 0x1000000) << c.name << ": " << nameOf(e->id);
                EXPECT_GE(e->intValue, 0) << c.name << ": " << nameOf(e->id);
            }
        }
    }
}

} // namespace
} // namespace qoro::test
