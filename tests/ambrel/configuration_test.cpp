// Ambrel's configuration files through Fg_saveConfig and Fg_loadConfig:
// the port section's lines, the round trip to a fresh object, the two load
// passes, missing keys, and a save that cannot obtain a value failing
// rather than writing half a file.
#include "configuration_text.h"
#include "ambrel_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include "compiled_tables.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::withLine;

namespace {

const AppletDescription& kDescription = *qoro::test::ambrelTables().description;

constexpr const char* kBufferXLength = "Device1_Process0_Buffer_0_DRAM_A_0_XLength";
constexpr const char* kBufferXOffset = "Device1_Process0_Buffer_0_DRAM_A_0_XOffset";
constexpr const char* kDebounce = "Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period";

// A save's lines: the header and the port section's line, ten lines the
// file's form fixes for every applet (hosts read and keep files of that
// form), then one line per key of the table (dispatch_rows_test.cpp writes
// the keys out).
constexpr std::size_t kHeaderLines = 10;
const std::size_t kSavedLines = kHeaderLines + kDescription.configKeys.size();

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

class Configuration : public qoro::test::AmbrelParameters {
protected:
    void SetUp() override {
        AmbrelParameters::SetUp();
        char pattern[] = "/tmp/ambrel_config_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        directory_ = pattern;
    }
    void TearDown() override {
        AmbrelParameters::TearDown();
        std::system(("rm -rf '" + directory_ + "'").c_str());
    }

    std::string path(const std::string& name) const { return directory_ + "/" + name; }
    int32_t save(const std::string& file) { return (*session)->Fg_saveConfig(session->handle(), file.c_str()); }
    int32_t load(const std::string& file) { return (*session)->Fg_loadConfig(session->handle(), file.c_str()); }

    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    // A fresh object on a fresh board.
    void restart() {
        session.reset();
        runtime.reset();
        session = std::make_unique<qoro::test::AppletSession>(qoro::test::ambrelLibrary());
        ASSERT_TRUE(session->started());
        runtime.clearJournal();
    }

    int32_t setText(int32_t id, const std::string& text) { return set(id, text.c_str(), FG_VALUE_TYPE_STRING); }

    // What a get of every key the load reads answers, as text.
    std::map<std::string, std::string> keyValues() {
        std::map<std::string, std::string> out;
        for (const ConfigKeyRow& key : kDescription.configKeys) {
            if (key.load == KeyLoad::NotRead) continue;
            std::ostringstream text;
            if (key.form == ValueForm::Int) {
                text << getInt(key.id);
            } else if (key.form == ValueForm::Double) {
                text << formatDouble(getDouble(key.id));
            } else {
                std::vector<char> buffer(4096, 0);
                EXPECT_EQ(get(key.id, buffer.data(), FG_VALUE_TYPE_STRING), 0) << key.key;
                text << buffer.data();
            }
            out[key.key] = text.str();
        }
        return out;
    }

    // What the design holds: every native that holds one number, and each
    // entry of the look-up tables.
    std::map<std::string, double> designValues() {
        std::map<std::string, double> out;
        for (const char* name : qoro::ambrel::kNativeNames) {
            int64_t value = 0;
            double number = 0;
            if (runtime.getNativeValue(name, &value, FG_VALUE_TYPE_INT64) == 0)
                out[shortName(name)] = static_cast<double>(value);
            else if (runtime.getNativeValue(name, &number, FG_VALUE_TYPE_DOUBLE) == 0)
                out[shortName(name)] = number;
            for (uint32_t i = 0; i < 256; ++i) {
                ArrayElement32 element{0, i};
                if (runtime.getNativeValue(name, &element, FG_VALUE_TYPE_ELEMENT) != 0) break;
                out[shortName(name) + "[" + std::to_string(i) + "]"] = element.value;
            }
        }
        return out;
    }

    // The keys whose answers differ, numbers beyond the 12 significant
    // digits a file keeps, one a line.
    static std::string answerChanges(const std::map<std::string, std::string>& expected,
                                     const std::map<std::string, std::string>& actual) {
        std::string lines;
        for (const auto& [key, value] : expected) {
            const auto it = actual.find(key);
            if (it == actual.end()) {
                lines += "  " + key + ": missing\n";
                continue;
            }
            char* end = nullptr;
            const double e = std::strtod(value.c_str(), &end);
            const bool number = !value.empty() && *end == '\0';
            const double a = std::strtod(it->second.c_str(), &end);
            if (number && *end == '\0' && std::fabs(a - e) <= 1e-11 * std::fabs(e)) continue;
            if (it->second != value) lines += "  " + key + ": " + it->second + ", expected " + value + "\n";
        }
        return lines;
    }

    // The natives whose values differ between two reads of the design,
    // doubles beyond the 12 significant digits a file keeps, one a line.
    // The simulator's repeat divisor acts in pixel-frequency mode only and
    // keeps, in the other modes, what that mode last wrote.
    static std::string designChanges(const std::map<std::string, double>& expected,
                                     const std::map<std::string, double>& actual) {
        const auto mode = expected.find("CameraSimulator_ControlPixelClock_Mode");
        const bool pixelFrequencyMode = mode == expected.end() || mode->second == 0;
        std::string lines;
        for (const auto& [name, value] : expected) {
            if (!pixelFrequencyMode && name == "CameraSimulator_PixelFrequency_RepeatPat_Divisor") continue;
            const auto it = actual.find(name);
            if (it == actual.end()) {
                lines += "  " + name + ": missing\n";
            } else if (std::fabs(it->second - value) > 1e-11 * std::max(std::fabs(value), 1e-300)) {
                lines += "  " + name + ": " + formatDouble(it->second) + ", expected " + formatDouble(value) + "\n";
            }
        }
        return lines;
    }

    std::string directory_;
};

TEST_F(Configuration, ASaveHoldsTheHeaderThePortSectionAndEveryKeyInOrderAndForm) {
    const std::string file = path("defaults.mcf");
    ASSERT_EQ(save(file), 0);
    const std::vector<std::string> saved = lines(read(file));
    ASSERT_EQ(saved.size(), kSavedLines);
    EXPECT_EQ(saved[0], "[Kamerasektion]");
    EXPECT_EQ(saved[4], "Typ='Ambrel';");
    EXPECT_EQ(saved[8], "");
    EXPECT_EQ(saved[9], "[Port A]");
    std::size_t at = kHeaderLines;
    for (const ConfigKeyRow& key : kDescription.configKeys) {
        const std::string& line = saved[at++];
        const std::string prefix = std::string(key.key) + "=";
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        ASSERT_EQ(line.back(), ';') << line;
        const std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (key.form == ValueForm::Text) {
            EXPECT_TRUE(value.size() >= 2 && value.front() == '\'' && value.back() == '\'') << line;
        } else {
            char* end = nullptr;
            if (key.form == ValueForm::Int)
                std::strtol(value.c_str(), &end, 10);
            else
                std::strtod(value.c_str(), &end);
            EXPECT_TRUE(!value.empty() && *end == '\0') << line;
        }
    }
    EXPECT_EQ(saved[kHeaderLines], "FG_TIMEOUT=1000000;");
}

TEST_F(Configuration, OutsideSelectMode0TheSimulatorPartsSaveAs0AndThePixelFrequencyAs1000) {
    presetNative("Device1_Process0_CameraSimulator_EnableX_Enable_Value", 77);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    const std::string file = path("mode1.mcf");
    ASSERT_EQ(save(file), 0);
    const std::string text = read(file);
    for (const char* line : {"FG_CAMERASIMULATOR_ACTIVE=0;", "FG_CAMERASIMULATOR_PASSIVE=0;",
                             "FG_CAMERASIMULATOR_PIXEL_FREQUENCY=1000;", "FG_CAMERASIMULATOR_SELECT_MODE=1;"})
        EXPECT_NE(text.find(std::string("\n") + line), std::string::npos) << line;
}

// Parameters of every form and load mode changed, saved, and loaded into a
// fresh object: the gets and the design agree with the object that saved.
TEST_F(Configuration, ARoundTripCarriesGetsAndDesignValuesToAFreshObject) {
    // In file order, so that each setter sees what it will see in pass 2.
    const struct {
        int32_t id;
        double value;
        bool isDouble;
    } changes[] = {
        {FG_TIMEOUT, 5000, false},                    // int, stored then set
        {FG_WIDTH, 2048, false},                      // partners checked against the file
        {FG_HEIGHT, 600, false},
        {FG_XOFFSET, 64, false},
        {FG_CAMERASIMULATOR_ENABLE, 1, false},
        {FG_CAMERASIMULATOR_HEIGHT, 512, false},      // stored only: acts through the select mode
        {FG_CAMERASIMULATOR_PATTERN, 1, false},
        {FG_IMG_SELECT_PERIOD, 4, false},
        {FG_IMG_SELECT, 2, false},
        {FG_PROCESSING_GAMMA, 2.2, true},             // stored only: acts through the LUT type
        {FG_PROCESSING_INVERT, 1, false},
        {FG_LUT_TYPE, 3, false},
        {FG_BAYERINIT, 3, false},
        {FG_SCALINGFACTOR_RED, 1.5, true},            // double, stored then set
        {FG_SHADING_GAIN_CORRECTION_MODE, 2, false},  // stored only
        {FG_AREATRIGGERMODE, 2, false},               // set only
        {FG_TRIGGERSTATE, 0, false},
        {FG_TRIGGER_FRAMESPERSECOND, 20.0, true},
        {FG_TRIGGERIN_DEBOUNCE, 0.48, true},          // read back from the design
        {FG_TRIGGERIN_DOWNSCALE, 3, false},
        {FG_TRIGGERIN_DOWNSCALE_PHASE, 2, false},
        {FG_TRIGGERQUEUE_MODE, 0, false},             // unchanged, but it rewrites the period
        {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 4, false},
        {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 3, false},
        {FG_TRIGGER_PULSEFORMGEN2_DELAY, 10.0, true},
        {FG_TRIGGER_PULSEFORMGEN2_WIDTH, 20.0, true},
        {FG_TRIGGERCC_SELECT2, 1, false},
        {FG_TRIGGEROUT_SELECT5, 2, false},
        {FG_TRIGGEROUT_STATS_SOURCE, 3, false},
    };
    for (const auto& c : changes)
        ASSERT_EQ(c.isDouble ? setDouble(c.id, c.value) : setInt(c.id, static_cast<int32_t>(c.value)), 0) << c.id;
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);  // the simulator height reaches the design
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, "/nowhere/custom.lut"), 0);  // text, stored only

    const std::map<std::string, std::string> gets = keyValues();
    const std::map<std::string, double> design = designValues();
    ASSERT_EQ(design.count("LookupTable_R_LUTcontent[100]"), 1u);
    EXPECT_NE(design.at("LookupTable_R_LUTcontent[100]"), 100.0) << "the processing curve is not the identity";
    const std::string file = path("round.mcf");
    ASSERT_EQ(save(file), 0);

    restart();
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(keyValues(), gets);
    const std::map<std::string, double> loaded = designValues();
    for (const auto& [name, value] : design) {
        const auto it = loaded.find(name);
        ASSERT_NE(it, loaded.end()) << name;
        EXPECT_EQ(it->second, value) << name;
    }
}

TEST_F(Configuration, TheSimulatorsWidthAndFrameRateFromAFileTakeEffect) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 512), 0);
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_FRAMERATE, 20.0), 0);
    const double rate = getDouble(FG_CAMERASIMULATOR_FRAMERATE);
    const std::string file = path("simulator.mcf");
    ASSERT_EQ(save(file), 0);
    restart();
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_WIDTH), 512);
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_FRAMERATE), rate);
}

TEST_F(Configuration, ALoadJudgesEachValueAgainstTheFilesPartners) {
    const std::string file = path("base.mcf");
    ASSERT_EQ(save(file), 0);
    const std::string base = read(file);

    // 2048 fits the object's offset 0 but not the file's 15360, and 15360
    // fits the object's width 1024 but not the file's 2048: judged against
    // each other, both are refused, whatever the order of their keys.
    for (const bool offsetFirst : {false, true}) {
        restart();
        const std::string pair = offsetFirst ? "FG_XOFFSET=15360;\nFG_WIDTH=2048;" : "FG_WIDTH=2048;\nFG_XOFFSET=15360;";
        write(file, withLine(withLine(base, "FG_XOFFSET", ""), "FG_WIDTH", pair));
        ASSERT_EQ(load(file), 0);
        EXPECT_EQ(native(kBufferXLength), 1024) << "the width was checked against the file's offset";
        EXPECT_EQ(native(kBufferXOffset), 0) << "the offset was checked against the file's width";
        EXPECT_EQ(getInt(FG_WIDTH), 2048) << "the first pass stored it";
        EXPECT_EQ(getInt(FG_XOFFSET), 15360);
    }

    // A width off the 16-pixel grid loads, reads back, and leaves the design.
    restart();
    write(file, withLine(base, "FG_WIDTH", "FG_WIDTH=33;"));
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getInt(FG_WIDTH), 33);
    EXPECT_EQ(native(kBufferXLength), 1024);
}

// A set of a walk: a value, or the node's own minimum or maximum as the
// tree shows it just before the set.
struct Step {
    int32_t id;
    double value;
    enum Kind { Int, Double, NodeMinimum, NodeMaximum } kind;
};

class ConfigurationSteps : public Configuration {
protected:
    void apply(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            double value = s.value;
            if (s.kind == Step::NodeMinimum) value = node(s.id)->u.dbl.minimum;
            if (s.kind == Step::NodeMaximum) value = node(s.id)->u.dbl.maximum;
            const int32_t result =
                s.kind == Step::Int ? setInt(s.id, static_cast<int32_t>(value)) : setDouble(s.id, value);
            ASSERT_EQ(result, 0) << nameOf(s.id) << " = " << formatDouble(value);
        }
    }
};

// The frame rate 0.1 of select mode 2, loaded again and again, answers
// and runs as in the object that saved it.
TEST_F(ConfigurationSteps, ALoadRepeatedChangesNothing) {
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_FRAMERATE, 0.1), 0);
    const std::map<std::string, std::string> gets = keyValues();
    const std::map<std::string, double> design = designValues();
    const std::string file = path("slow.mcf");
    ASSERT_EQ(save(file), 0);
    restart();
    for (int again = 1; again <= 3; ++again) {
        ASSERT_EQ(load(file), 0);
        EXPECT_EQ(keyValues(), gets) << "load " << again;
        EXPECT_EQ(designChanges(design, designValues()), "") << "load " << again;
    }
}

// The start-up file gives what it gives a fresh object, whatever was set
// before it: a simulator width only select mode 0 shows, a delay that
// bounds the frame rate's minimum, a downscale its width and rate judge.
TEST_F(ConfigurationSteps, AFileGivesTheSameStateWhateverWasSetBeforeIt) {
    const std::string file = path("startup.mcf");
    ASSERT_EQ(save(file), 0);
    ASSERT_EQ(load(file), 0);
    const std::map<std::string, std::string> gets = keyValues();
    const std::map<std::string, double> design = designValues();
    const std::vector<Step> before[] = {
        {{FG_CAMERASIMULATOR_SELECT_MODE, 0, Step::Int}, {FG_CAMERASIMULATOR_WIDTH, 65536, Step::Int}},
        {{FG_TRIGGER_FRAMESPERSECOND, 0, Step::NodeMinimum},
         {FG_TRIGGER_PULSEFORMGEN0_DELAY, 29142857, Step::Double}},
        {{FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 7, Step::Int},
         {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 5000, Step::Double},
         {FG_TRIGGER_FRAMESPERSECOND, 1000, Step::Double}},
    };
    for (const std::vector<Step>& steps : before) {
        SCOPED_TRACE(nameOf(steps.back().id));
        restart();
        apply(steps);
        ASSERT_EQ(load(file), 0);
        EXPECT_EQ(keyValues(), gets);
        EXPECT_EQ(designChanges(design, designValues()), "");
    }
}

// A state reached by sets comes back from its file into a fresh object
// and into one set otherwise before the load.
TEST_F(ConfigurationSteps, AFileBringsBackTheStateItWasSavedIn) {
    const struct {
        const char* name;
        std::vector<Step> saver, loader;
    } cases[] = {
        {"a pulse width the frame rate bounds",
         {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100, Step::Double}, {FG_TRIGGER_FRAMESPERSECOND, 1000, Step::Double}},
         {}},
        {"the same, into an object whose downscale the file's rate refuses",
         {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100, Step::Double}, {FG_TRIGGER_FRAMESPERSECOND, 1000, Step::Double}},
         {{FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 7, Step::Int},
          {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 5000, Step::Double},
          {FG_TRIGGER_FRAMESPERSECOND, 1000, Step::Double}}},
        {"a simulator geometry of select mode 2, into select mode 0",
         {{FG_CAMERASIMULATOR_WIDTH, 8, Step::Int}, {FG_CAMERASIMULATOR_HEIGHT, 65536, Step::Int},
          {FG_CAMERASIMULATOR_FRAMERATE, 900, Step::Double}},
         {{FG_CAMERASIMULATOR_SELECT_MODE, 0, Step::Int}}},
        {"a truncating generator's width whose ticks times 8 / 1000 reads back a hair low",
         {{FG_TRIGGER_FRAMESPERSECOND, 0.0291038314567337, Step::Double},
          {FG_TRIGGER_PULSEFORMGEN3_WIDTH, 34000000.488, Step::Double}},
         {}},
        {"the trigger started at the lowest frame rate",
         {{FG_TRIGGER_FRAMESPERSECOND, 0, Step::NodeMinimum}, {FG_TRIGGERSTATE, 0, Step::Int}},
         {}},
        {"the simulator's frame rate at a maximum saved rounded up",
         {{FG_CAMERASIMULATOR_WIDTH, 8, Step::Int}, {FG_CAMERASIMULATOR_HEIGHT, 1000, Step::Int},
          {FG_CAMERASIMULATOR_FRAMERATE, 0, Step::NodeMaximum}},
         {}},
    };
    const std::string file = path("state.mcf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        apply(c.saver);
        const std::map<std::string, std::string> gets = keyValues();
        const std::map<std::string, double> design = designValues();
        ASSERT_EQ(save(file), 0);
        restart();
        apply(c.loader);
        ASSERT_EQ(load(file), 0);
        EXPECT_EQ(answerChanges(gets, keyValues()), "");
        EXPECT_EQ(designChanges(design, designValues()), "");
        ASSERT_EQ(load(file), 0);
        EXPECT_EQ(answerChanges(gets, keyValues()), "") << "a second load";
        EXPECT_EQ(designChanges(design, designValues()), "") << "a second load";
    }
}

// A line rate the load refuses (below the line rate's own range, which
// the select mode that applies it judges it by) stays stored and takes
// effect neither then nor through a later select mode.
TEST_F(ConfigurationSteps, AValueTheLoadRefusesNeverTakesEffectLater) {
    const std::vector<Step> mode1 = {{FG_CAMERASIMULATOR_SELECT_MODE, 1, Step::Int},
                                     {FG_CAMERASIMULATOR_WIDTH, 65528, Step::Int}};
    const std::vector<Step> after = {{FG_CAMERASIMULATOR_WIDTH, 8, Step::Int},
                                     {FG_CAMERASIMULATOR_SELECT_MODE, 1, Step::Int}};
    apply(mode1);
    const std::string file = path("rate.mcf"), bad = path("bad.mcf");
    ASSERT_EQ(save(file), 0);
    write(bad, withLine(read(file), "FG_CAMERASIMULATOR_LINERATE", "FG_CAMERASIMULATOR_LINERATE=0.05;"));

    // What the unchanged file and the sets after it give.
    ASSERT_EQ(load(file), 0);
    const std::map<std::string, double> loaded = designValues();
    apply(after);
    const std::map<std::string, double> expected = designValues();

    restart();
    apply(mode1);
    ASSERT_EQ(load(bad), 0);
    EXPECT_EQ(designChanges(loaded, designValues()), "");
    apply(after);
    EXPECT_EQ(designChanges(expected, designValues()), "");
}

TEST_F(Configuration, AMissingKeyEndsTheLoadWhereItIs) {
    ASSERT_EQ(setDouble(FG_PROCESSING_GAMMA, 3.0), 0);
    ASSERT_EQ(setInt(FG_TIMEOUT, 4321), 0);
    ASSERT_EQ(setInt(FG_TRIGGEROUT_STATS_SOURCE, 2), 0);
    ASSERT_EQ(setDouble(FG_TRIGGER_FRAMESPERSECOND, 30.0), 0);
    const std::string file = path("full.mcf");
    ASSERT_EQ(save(file), 0);
    const std::string full = read(file);

    // Without the first key: nothing is stored or set.
    restart();
    const std::map<std::string, std::string> before = keyValues();
    write(file, withLine(full, "FG_TIMEOUT", ""));
    runtime.clearJournal();
    EXPECT_EQ(load(file), FG_CONFIG_LOAD_FAILED);
    EXPECT_EQ(lastError(), FG_CONFIG_LOAD_FAILED);
    EXPECT_EQ(keyValues(), before);
    EXPECT_TRUE(writes().empty());

    // Without the trigger mode (a key only set): every key is read before
    // any setter runs, so all of the first pass is stored (answered, not
    // in effect) and no setter has run.
    restart();
    write(file, withLine(full, "FG_AREATRIGGERMODE", ""));
    runtime.clearJournal();
    EXPECT_EQ(load(file), FG_CONFIG_LOAD_FAILED);
    EXPECT_EQ(getDouble(FG_PROCESSING_GAMMA), 3.0) << "stored in the first pass";
    EXPECT_EQ(getInt(FG_TRIGGEROUT_STATS_SOURCE), 2) << "the last key of the first pass";
    EXPECT_EQ(getDouble(FG_TRIGGER_FRAMESPERSECOND), 30.0) << "stored in the first pass";
    EXPECT_EQ(getInt(FG_TIMEOUT), 4321);
    EXPECT_TRUE(writes().empty()) << "no setter ran";

    // The simulator's parts are never read.
    restart();
    write(file, withLine(withLine(full, "FG_CAMERASIMULATOR_ACTIVE", ""), "FG_CAMERASIMULATOR_PASSIVE", ""));
    EXPECT_EQ(load(file), 0);
}

// A save writes every line or fails and leaves the file that was there.
TEST_F(Configuration, ASaveThatCannotObtainAValueFailsAndKeepsTheOldFile) {
    const std::string file = path("kept.mcf");
    ASSERT_EQ(save(file), 0);
    const std::string old = read(file);

    ASSERT_EQ(setInt(FG_TIMEOUT, 777), 0);
    runtime.failNativeRead(kDebounce, -55);
    EXPECT_EQ(save(file), FG_FILE_NOT_WRITTEN);
    EXPECT_EQ(lastError(), FG_FILE_NOT_WRITTEN);
    EXPECT_EQ(read(file), old);
    runtime.failNativeRead(kDebounce, 0);
}

TEST_F(Configuration, ALongFileNameIsSavedWhole) {
    const std::string name = "/" + std::string(2000, 'n') + ".lut";
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, name), 0);  // processing mode: stored unchecked
    const std::string file = path("long.mcf");
    ASSERT_EQ(save(file), 0);
    EXPECT_NE(read(file).find("\nFG_LUT_CUSTOM_FILE='" + name + "';"), std::string::npos);
}

// Pass 1 stores partners unvalidated; an offset its setter refused stays
// stored and bounds nothing: the width in effect is set again.
TEST_F(Configuration, ARefusedOffsetBoundsNothing) {
    const std::string file = path("offset.mcf");
    ASSERT_EQ(save(file), 0);
    write(file, withLine(read(file), "FG_XOFFSET", "FG_XOFFSET=20000;"));
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(getInt(FG_XOFFSET), 20000);
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_WIDTH, 1024), 0);
    EXPECT_EQ(native(kBufferXLength), 1024);
    EXPECT_EQ(setInt(FG_WIDTH, 16384), 0) << "the offset in effect, 0, bounds the width";
}

// Sets of a text on other threads while saves run: the save holds the
// applet lock for its whole walk, so each file it writes is whole and
// loads, and no text is freed while it is written.
TEST_F(Configuration, SavesWhileOtherThreadsSetTextsWriteWholeFiles) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> setters;
    for (int t = 0; t < 4; ++t)
        setters.emplace_back([&, t] {
            for (int i = 0; !stop; ++i) {
                const std::string name = "/lut/" + std::string(40 + (i * 37 + t * 11) % 200, static_cast<char>('a' + t));
                (*session)->Fg_setParameterWithType(session->handle(), FG_LUT_CUSTOM_FILE, name.c_str(), 0,
                                                    FG_VALUE_TYPE_STRING);
            }
        });
    const std::string file = path("busy.mcf");
    int saved = 0;
    for (int i = 0; i < 40; ++i) saved += save(file) == 0;
    stop = true;
    for (std::thread& t : setters) t.join();
    EXPECT_EQ(saved, 40);
    EXPECT_EQ(lines(read(file)).size(), kSavedLines);
    EXPECT_EQ(load(file), 0);
}

} // namespace
