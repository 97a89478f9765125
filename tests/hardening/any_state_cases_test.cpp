// The states the walks of any_state_walks_test.cpp and load_walks_test.cpp
// found faults in, each a case of its own, through the exports and the
// simulated runtime as a host and a board see them: a refused set that
// changed the design, an answered value a set or a load refused, a saved
// file its own load refused in part, a rule the load's judgement did not
// see, and a saved double read as a limit it was not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "configuration_properties.h"
#include "configuration_text.h"
#include "file_size_limit.h"
#include "imagert.h"
#include "qoro/framework/at_limit.h"
#include "qoro/framework/fg_wev_wrapper_common.h"

namespace qoro::test {
namespace {

constexpr const char* kPixelClockMode = "Device1_Process0_CameraSimulator_ControlPixelClock_Mode";
const char* const kSimulatorGeometry[] = {
    "Device1_Process0_CameraSimulator_Size_ImageWidth", "Device1_Process0_CameraSimulator_LineGap_Number",
    "Device1_Process0_CameraSimulator_Size_ImageHeight", "Device1_Process0_CameraSimulator_FrameGap_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"};

// One applet by name, started on the simulated board, with a scratch
// folder for its files.
class AnyStateCase : public ::testing::Test {
protected:
    void TearDown() override {
        session.reset();
        library.reset();
        if (!dir.empty()) std::system(("rm -rf '" + dir + "'").c_str());
    }

    void start(const char* applet) {
        session.reset();
        library.reset();
        for (const HardeningCase& c : hardenedApplets())
            if (std::string(c.description->appletName) == applet) library = std::make_unique<AppletLibrary>(c.library);
        ASSERT_TRUE(library) << applet;
        if (dir.empty()) {
            std::string pattern = "/tmp/qoro_any_state_XXXXXX";
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            dir = pattern;
        }
        restart();
    }
    void restart() {
        session.reset();
        runtime.reset();
        session = std::make_unique<AppletSession>(*library);
        ASSERT_TRUE(session->started());
    }

    int32_t setInt(int32_t id, int32_t v) {
        return (*session)->Fg_setParameterWithType(session->handle(), id, &v, 0, FG_VALUE_TYPE_INT32);
    }
    int32_t setDouble(int32_t id, double v) {
        return (*session)->Fg_setParameterWithType(session->handle(), id, &v, 0, FG_VALUE_TYPE_DOUBLE);
    }
    int32_t setText(int32_t id, const std::string& v) {
        return (*session)->Fg_setParameterWithType(session->handle(), id, v.c_str(), 0, FG_VALUE_TYPE_STRING);
    }
    int32_t getInt(int32_t id) {
        int32_t v = -1;
        EXPECT_EQ((*session)->Fg_getParameterWithType(session->handle(), id, &v, 0, FG_VALUE_TYPE_INT32), 0) << id;
        return v;
    }
    double getDouble(int32_t id) {
        double v = -1;
        EXPECT_EQ((*session)->Fg_getParameterWithType(session->handle(), id, &v, 0, FG_VALUE_TYPE_DOUBLE), 0) << id;
        return v;
    }
    int64_t native(const char* name) {
        int64_t v = 0;
        EXPECT_EQ(runtime.getNativeValue(name, &v, FG_VALUE_TYPE_INT64), 0) << name;
        return v;
    }
    const ParameterInfoNode* node(int32_t id) {
        return findParameterNode((*session)->Fg_getParameterInfo(session->handle(), 0), id);
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    int32_t save(const std::string& file) { return (*session)->Fg_saveConfig(session->handle(), file.c_str()); }
    int32_t load(const std::string& file) { return (*session)->Fg_loadConfig(session->handle(), file.c_str()); }
    // The tally of the last load (what it refused), from the applet object.
    LoadTally tally() {
        return static_cast<const FgWevWrapperCommon*>(appletOf(session->handle()))->lastLoadTally();
    }
    // A save of the state, then a load of it into a fresh object that
    // refuses nothing.
    void saveAndLoadFresh(const std::string& name) {
        ASSERT_EQ(save(path(name)), 0);
        restart();
        ASSERT_EQ(load(path(name)), 0);
        EXPECT_TRUE(tally().refusedByJudgement.empty());
        EXPECT_TRUE(tally().refusedAfterJudgement.empty());
    }

    sim::RuntimeControl runtime;
    std::unique_ptr<AppletLibrary> library;
    std::unique_ptr<AppletSession> session;
    std::string dir;
};

// A Bayer pattern set refused by the shading step it runs (a reference
// image that is missing) puts back the pattern it had written.
TEST_F(AnyStateCase, ARefusedBayerPatternUnderShadingLeavesTheDesignsPattern) {
    start("Ambrel");
    ASSERT_EQ(setInt(FG_SHADING_ENABLE, 1), 0);
    ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, path("missing.tif")), 0);
    const int64_t white = native("Device1_Process0_Bayer_White_BayerInit");
    const int64_t bayer = native("Device1_Process0_Bayer_Bayer_BayerInit");
    EXPECT_EQ(setInt(FG_BAYERINIT, 3), FG_FILE_UNREADABLE);
    EXPECT_EQ(getInt(FG_BAYERINIT), 2);
    EXPECT_EQ(native("Device1_Process0_Bayer_White_BayerInit"), white);
    EXPECT_EQ(native("Device1_Process0_Bayer_Bayer_BayerInit"), bayer);
    // The state saved loads whole: shading on, the pattern, the name.
    saveAndLoadFresh("bayer.mcf");
    EXPECT_EQ(native("Device1_Process0_Bayer_Bayer_BayerInit"), bayer);
    EXPECT_EQ(getInt(FG_SHADING_ENABLE), 1);
}

// A set that runs the shading step (a Bayer pattern under shading, the
// apply, the enable) and fails after the step computed the tables - a
// coefficient file that cannot be written, the design's load that the
// runtime refuses - answers the step's code and leaves the applet's
// tables (read through a shading object's pointers), the normalisation
// value and the design as they were; the same set taken afterwards shows
// the new normalisation and tables. The reference images are two pixels
// wide, 8-bit: the first gives the normalisation 200 and gain 5461 at
// column 1 under R G / G B; the second, and the first under G B / R G,
// give 100 and gain 8192.
TEST_F(AnyStateCase, AShadingStepThatFailsAfterItsTablesLeavesThemAsTheyWere) {
    constexpr const char* kCoefficientFile0 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0";
    constexpr const char* kCoefficientFile1 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1";
    constexpr const char* kLoadCoefficients = "Device1_Process0_Shading_ShadingBuffer_LoadCoefficients";
    constexpr int32_t kGains = 1;
    // Samples of pixel x in memory order (blue, green, red; or gray).
    const auto writeImage = [&](const std::string& name, int samples, const std::vector<uint8_t>& bytes) {
        const std::string file = path(name);
        EXPECT_EQ(imageWriteFile(file.c_str(), bytes.data(), 2, 1, 8, samples), 0) << file;
        return file;
    };
    const struct {
        const char* applet;
        int samples;
        std::vector<uint8_t> first, second;  // the second image: none for the Bayer pattern
        int32_t id, value;
    } rows[] = {
        {"Ambrel", 3, {50, 100, 200, 50, 150, 200}, {}, FG_BAYERINIT, 0},
        {"Ambrel", 3, {50, 100, 200, 50, 150, 200}, {50, 100, 100, 50, 50, 200}, FG_SHADING_ENABLE, 1},
        {"Sorvik", 1, {200, 150}, {100, 50}, FG_SHADING_APPLY_SETTINGS, 1},
    };
    const struct {
        const char* what;
        const char* refusedNative;  // null: the file size limit
        int32_t code;
    } faults[] = {
        {"a coefficient file that cannot be written", nullptr, FG_COEFFICIENT_FILE_NOT_WRITTEN},
        {"the design's load refused", kLoadCoefficients, -77},
    };
    // The hand-overs' 128 MiB files in memory where the system offers it.
    const char* tmp = std::getenv("TMPDIR");
    const std::string oldTmp = tmp ? tmp : "";
    if (access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.applet) + " " + std::to_string(r.id));
        start(r.applet);
        ShadingHandle* shading = (*session)->Fg_AllocShading(session->handle(), 0, 0);
        ASSERT_NE(shading, nullptr);
        ASSERT_EQ(runtime.watchCoefficient(kGains, 0, 1), 0);
        ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, writeImage("first.tif", r.samples, r.first)), 0);
        ASSERT_EQ(setInt(FG_SHADING_ENABLE, 1), 0);
        ASSERT_NEAR(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), 200.0, 1e-9);
        ASSERT_EQ(shading->gainTable[1], 5461);
        if (r.id == FG_SHADING_ENABLE) {
            ASSERT_EQ(setInt(FG_SHADING_ENABLE, 0), 0);
        }
        if (!r.second.empty()) {
            ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, writeImage("second.tif", r.samples, r.second)), 0);
        }

        const int32_t answer = getInt(r.id);
        const double normalization = getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE);
        const std::vector<uint16_t> gains(shading->gainTable, shading->gainTable + 4);
        const std::vector<uint16_t> offsets(shading->offsetTable, shading->offsetTable + 4);
        const int32_t loads = runtime.coefficientLoads();
        uint16_t designGain = 0;
        ASSERT_EQ(runtime.coefficient(kGains, 0, 1, &designGain), 0);
        // The design but the coefficient files' names, which it reads only
        // during its load and whose files are gone after every hand-over.
        const auto designNow = [&] {
            return withoutNatives(designSnapshot(runtime), {kCoefficientFile0, kCoefficientFile1});
        };
        const DesignSnapshot design = designNow();
        for (const auto& f : faults) {
            SCOPED_TRACE(f.what);
            int32_t rc = 0;
            if (f.refusedNative) {
                runtime.failNativeWrite(f.refusedNative, f.code);
                rc = setInt(r.id, r.value);
                runtime.failNativeWrite(f.refusedNative, 0);
            } else {
                rc = withFileSizeLimit(1 << 20, [&] { return setInt(r.id, r.value); });
            }
            EXPECT_EQ(rc, f.code);
            EXPECT_EQ(getInt(r.id), answer);
            EXPECT_EQ(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), normalization);
            EXPECT_EQ(std::vector<uint16_t>(shading->gainTable, shading->gainTable + 4), gains);
            EXPECT_EQ(std::vector<uint16_t>(shading->offsetTable, shading->offsetTable + 4), offsets);
            EXPECT_EQ(runtime.coefficientLoads(), loads);
            uint16_t gain = 0;
            EXPECT_EQ(runtime.coefficient(kGains, 0, 1, &gain), 0);
            EXPECT_EQ(gain, designGain);
            EXPECT_EQ(designDifferences(design, designNow()), "");
        }
        ASSERT_EQ(setInt(r.id, r.value), 0);
        EXPECT_NEAR(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), 100.0, 1e-9);
        EXPECT_EQ(shading->gainTable[1], 8192);
        EXPECT_EQ(runtime.coefficientLoads(), loads + 1);
        EXPECT_EQ((*session)->Fg_FreeShading(session->handle(), shading), 0);
    }
    if (oldTmp.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", oldTmp.c_str(), 1);
}

// A select mode whose speed its setter would refuse in the state (a frame
// rate kept for a frame that grew taller since) is refused before it
// writes.
TEST_F(AnyStateCase, ARefusedSelectModeWritesNothing) {
    for (const char* applet : {"Teslin", "Ambrel", "Sorvik", "Wendap"}) {
        SCOPED_TRACE(applet);
        start(applet);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 0), 0);
        ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_FRAMERATE, 20.0), 0);
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 65536), 0);
        const int64_t pixelClockMode = native(kPixelClockMode);
        std::vector<int64_t> geometry;
        for (const char* n : kSimulatorGeometry) geometry.push_back(native(n));
        runtime.clearJournal();
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 2), FG_OUT_OF_RANGE);
        EXPECT_EQ(getInt(FG_CAMERASIMULATOR_SELECT_MODE), 0);
        EXPECT_EQ(native(kPixelClockMode), pixelClockMode);
        for (std::size_t i = 0; i < geometry.size(); ++i)
            EXPECT_EQ(native(kSimulatorGeometry[i]), geometry[i]) << kSimulatorGeometry[i];
        for (std::size_t i = 0; i < runtime.journalSize(); ++i)
            EXPECT_STRNE(runtime.journalEntry(i)->function, "Fg_setParameterWithType");
    }
}

// A height in frame-rate mode past the largest the frame rate allows is
// refused by its rule before it writes: the frame size stays, and a height
// at the node's maximum is taken whole.
TEST_F(AnyStateCase, AHeightPastTheFrameRatesBoundWritesNothing) {
    start("Sorvik");
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 2), 0);
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_FRAMERATE, 161498.77467700257), 0);
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 6), FG_OUT_OF_RANGE);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_HEIGHT), 2);
    EXPECT_EQ(native("Device1_Process0_CameraSimulator_Size_ImageHeight"), 2);
    EXPECT_EQ(native("Device1_Process0_CameraSimulator_FrameGap_Number"), 2);
    for (std::size_t i = 0; i < runtime.journalSize(); ++i)
        EXPECT_STRNE(runtime.journalEntry(i)->function, "Fg_setParameterWithType");
    const int32_t maximum = static_cast<int32_t>(node(FG_CAMERASIMULATOR_HEIGHT)->u.u32.maximum);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, maximum), 0);
    EXPECT_EQ(native("Device1_Process0_CameraSimulator_Size_ImageHeight"), maximum);
    saveAndLoadFresh("height.mcf");
}

// The rate of the select mode in effect, derived from whole ticks,
// answers within its node's limits, a set of the answer changes nothing,
// and the file saved with it loads whole.
TEST_F(AnyStateCase, ASimulatorRateAtItsLimitIsAnsweredAsTheLimit) {
    const struct {
        int32_t height;
        double rate;
    } cases[] = {{3, 0.1}, {15826, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        start("Ambrel");
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, c.height), 0);
        ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_FRAMERATE, c.rate), 0);
        const double answer = getDouble(FG_CAMERASIMULATOR_FRAMERATE);
        EXPECT_EQ(answer, 0.1);
        const int64_t ticks = native(kSimulatorGeometry[4]);
        EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_FRAMERATE, answer), 0);
        EXPECT_EQ(native(kSimulatorGeometry[4]), ticks);
        saveAndLoadFresh("rate.mcf");
        EXPECT_EQ(getDouble(FG_CAMERASIMULATOR_FRAMERATE), 0.1);
        EXPECT_EQ(native(kSimulatorGeometry[4]), ticks);
    }
    // A line rate of 0.1 derives a frame rate far below the frame rate's
    // minimum, which the file holds and its load keeps.
    start("Ambrel");
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, 0.1), 0);
    EXPECT_EQ(getDouble(FG_CAMERASIMULATOR_LINERATE), 0.1);
    EXPECT_NEAR(getDouble(FG_CAMERASIMULATOR_FRAMERATE), 0.1 / 1024, 1e-12);
    saveAndLoadFresh("line_rate.mcf");
}

// The trigger's lowest frame rate answers as itself through its period,
// and a set of the answer is taken.
TEST_F(AnyStateCase, TheTriggersLowestFrameRateIsAnsweredAsItself) {
    start("Ambrel");
    ASSERT_EQ(setDouble(FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337), 0);
    const double answer = getDouble(FG_TRIGGER_FRAMESPERSECOND);
    EXPECT_EQ(answer, 0.0291038304567337);
    EXPECT_EQ(setDouble(FG_TRIGGER_FRAMESPERSECOND, answer), 0);
}

// The start-up file holds the line rate that the frame-rate select mode
// derives; its load takes it, so that what the line-rate select mode
// applies afterwards is the same whatever the object held before.
TEST_F(AnyStateCase, TheStartUpFilesDerivedLineRateIsTakenWhateverCameBefore) {
    start("Ambrel");
    ASSERT_EQ(save(path("startup.mcf")), 0);
    EXPECT_NE(readWhole(path("startup.mcf")).find("FG_CAMERASIMULATOR_LINERATE=976562.5;"), std::string::npos);
    ASSERT_EQ(load(path("startup.mcf")), 0);
    EXPECT_TRUE(tally().refusedByJudgement.empty());
    EXPECT_TRUE(tally().refusedAfterJudgement.empty());
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    const int64_t fresh = native(kSimulatorGeometry[4]);

    restart();
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    ASSERT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, 5000.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    ASSERT_EQ(load(path("startup.mcf")), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    EXPECT_EQ(native(kSimulatorGeometry[4]), fresh);
}

// The sampling rate's rule is the setter's whole rule: the height as it
// stands must fit it. A file whose height is refused and whose double rate
// the height in effect does not fit has the rate refused by the judgement,
// before any setter ran with it.
TEST_F(AnyStateCase, ASamplingRateTheHeightInEffectDoesNotFitIsRefusedByTheJudgement) {
    start("Teslin");
    ASSERT_EQ(save(path("startup.mcf")), 0);
    std::string text = readWhole(path("startup.mcf"));
    text = withLine(text, "FG_HEIGHT", "FG_HEIGHT=70000;");
    text = withLine(text, "FG_YOFFSET", "FG_YOFFSET=100;");
    writeWhole(path("bad.mcf"), text);

    ASSERT_EQ(setInt(FG_SAMPLING_RATE, 1), 0);
    ASSERT_EQ(setInt(FG_HEIGHT, 40000), 0);
    const int64_t singleRate = native("Device1_Process0_SelectFast_SelectSource");
    ASSERT_EQ(load(path("bad.mcf")), 0);
    EXPECT_TRUE(tally().refusedAfterJudgement.empty());
    EXPECT_EQ(getInt(FG_SAMPLING_RATE), 2) << "refused, and answered";
    EXPECT_EQ(native("Device1_Process0_SelectFast_SelectSource"), singleRate) << "the single rate runs";
    EXPECT_EQ(node(FG_HEIGHT)->u.u32.maximum, 65535u);
    EXPECT_EQ(getInt(FG_YOFFSET), 100);
    EXPECT_EQ(native("Device1_Process0_Trigger_Trigger_YOffset"), 100);
    EXPECT_EQ(setInt(FG_HEIGHT, 50000), 0);
}

// A double a file holds to 12 digits reads as a limit only within half a
// unit of its own last digit.
TEST_F(AnyStateCase, ASavedDoubleJustInsideALimitStaysWhatItIs) {
    start("Teslin");
    ASSERT_EQ(setDouble(FG_PROCESSING_GAMMA, -999.9999999973), 0);
    saveAndLoadFresh("gamma.mcf");
    EXPECT_EQ(getDouble(FG_PROCESSING_GAMMA), -999.999999997);
}

// ---- the simulator: every set a host can make ----

// A step of a simulator case: a set of a value (or of the node's minimum or
// maximum as the node shows it, or of the parameter's own answer) with the
// answer it must give and, where `quiet`, no write to the design; a check
// of an answer; a load of the start-up file (or, `ofState`, of the state
// saved now) with one line replaced (none: the file as saved), whose key
// `id` the load's judgement must take exactly where `expect` is 0; a fresh
// object; or a runtime that refuses every write of the native `key` from
// here on with the code `expect` (0: no longer), for the sets after it,
// which must answer that code and leave every answer and native as before.
struct SimStep {
    enum Kind { Set, SetNodeMinimum, SetNodeMaximum, SetAnswer, Answer, Load, Restart, RefuseWrites } kind;
    int32_t id = 0;
    double value = 0.0;
    int32_t expect = 0;
    bool quiet = false;
    const char* key = nullptr;
    const char* line = nullptr;
    bool ofState = false;
};

SimStep set(int32_t id, double value, int32_t expect = 0) { return {SimStep::Set, id, value, expect}; }
SimStep setQuietly(int32_t id, double value) { return {SimStep::Set, id, value, 0, true}; }
SimStep setMinimum(int32_t id) { return {SimStep::SetNodeMinimum, id}; }
SimStep setMaximum(int32_t id) { return {SimStep::SetNodeMaximum, id}; }
// A set of the answer the parameter gives: taken, and nothing written.
SimStep setAnswer(int32_t id) { return {SimStep::SetAnswer, id, 0.0, 0, true}; }
SimStep answer(int32_t id, double value) { return {SimStep::Answer, id, value}; }
SimStep loadFile(const char* key = nullptr, const char* line = nullptr, int32_t id = 0, int32_t expect = 0) {
    return {SimStep::Load, id, 0.0, expect, false, key, line};
}
SimStep loadState(const char* key, const char* line, int32_t id, int32_t expect) {
    return {SimStep::Load, id, 0.0, expect, false, key, line, true};
}
SimStep fresh() { return {SimStep::Restart}; }
SimStep refuseWrites(const char* native, int32_t code) { return {SimStep::RefuseWrites, 0, 0.0, code, false, native}; }

struct SimCase {
    const char* name;
    std::vector<const char*> applets;
    std::vector<SimStep> steps;
};

const int32_t kSimulatorIds[] = {FG_CAMERASIMULATOR_SELECT_MODE,     FG_CAMERASIMULATOR_WIDTH,
                                 FG_CAMERASIMULATOR_LINE_GAP,        FG_CAMERASIMULATOR_HEIGHT,
                                 FG_CAMERASIMULATOR_FRAME_GAP,       FG_CAMERASIMULATOR_PIXEL_FREQUENCY,
                                 FG_CAMERASIMULATOR_LINERATE,        FG_CAMERASIMULATOR_FRAMERATE};
const char* const kSimulatorNatives[] = {
    "Device1_Process0_CameraSimulator_Size_ImageWidth", "Device1_Process0_CameraSimulator_LineGap_Number",
    "Device1_Process0_CameraSimulator_Size_ImageHeight", "Device1_Process0_CameraSimulator_FrameGap_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", kPixelClockMode};
constexpr const char* kSequenceLength = "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth";
constexpr const char* kActiveTicks = "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number";
constexpr int32_t kRefused = -77;

// The rates whole ticks of 8 ns run: a line of `ticks`, and the line rate
// a set of 10240 Hz runs (12207 ticks).
double lineRateOfTicks(double ticks) { return 1.0 / (ticks * 8e-9); }
const double kStartLineRateRun = lineRateOfTicks(12207);

class SimulatorCase : public AnyStateCase {
protected:
    void TearDown() override {
        runtime.reset();
        AnyStateCase::TearDown();
    }
    bool isDouble(int32_t id) {
        return id == FG_CAMERASIMULATOR_PIXEL_FREQUENCY || id == FG_CAMERASIMULATOR_LINERATE ||
               id == FG_CAMERASIMULATOR_FRAMERATE;
    }
    double get(int32_t id) { return isDouble(id) ? getDouble(id) : getInt(id); }
    int32_t put(int32_t id, double v) {
        return isDouble(id) ? setDouble(id, v) : setInt(id, static_cast<int32_t>(static_cast<int64_t>(v)));
    }
    double nodeLimit(int32_t id, bool maximum) {
        const ParameterInfoNode* n = node(id);
        if (n->type == PARAMETER_INFO_DOUBLE) return maximum ? n->u.dbl.maximum : n->u.dbl.minimum;
        return static_cast<double>(maximum ? n->u.u32.maximum : n->u.u32.minimum);
    }
    std::vector<double> answers() {
        std::vector<double> a;
        for (int32_t id : kSimulatorIds) a.push_back(get(id));
        return a;
    }
    std::vector<int64_t> design() {
        std::vector<int64_t> d;
        for (const char* n : kSimulatorNatives) d.push_back(native(n));
        return d;
    }
    bool wroteTheDesign() {
        for (std::size_t i = 0; i < runtime.journalSize(); ++i)
            if (std::strcmp(runtime.journalEntry(i)->function, "Fg_setParameterWithType") == 0) return true;
        return false;
    }

    void run(const SimStep& step, const std::string& startup) {
        switch (step.kind) {
        case SimStep::Set:
        case SimStep::SetNodeMinimum:
        case SimStep::SetNodeMaximum:
        case SimStep::SetAnswer: {
            const double v = step.kind == SimStep::Set         ? step.value
                             : step.kind == SimStep::SetAnswer ? get(step.id)
                                                               : nodeLimit(step.id, step.kind == SimStep::SetNodeMaximum);
            const std::vector<double> before = answers();
            const std::vector<int64_t> designBefore = design();
            runtime.clearJournal();
            const int32_t expect = refusing_ ? refusing_ : step.expect;
            EXPECT_EQ(put(step.id, v), expect) << step.id << " = " << v;
            if (step.quiet || (step.expect != 0 && !refusing_)) {
                EXPECT_FALSE(wroteTheDesign()) << step.id << " = " << v;
            }
            if (step.quiet || expect != 0) {
                EXPECT_EQ(design(), designBefore) << step.id << " = " << v;
                EXPECT_EQ(answers(), before) << step.id << " = " << v;
            }
            break;
        }
        case SimStep::Answer:
            EXPECT_DOUBLE_EQ(get(step.id), step.value) << step.id;
            break;
        case SimStep::Load: {
            std::string base = startup;
            if (step.ofState) {
                ASSERT_EQ(save(path("state.mcf")), 0);
                base = readWhole(path("state.mcf"));
            }
            const std::string text = step.key ? withLine(base, step.key, step.line) : base;
            writeWhole(path("case.mcf"), text);
            ASSERT_EQ(load(path("case.mcf")), 0);
            const std::vector<int32_t>& refused = tally().refusedByJudgement;
            if (step.id) {
                const bool judgedRefused = std::find(refused.begin(), refused.end(), step.id) != refused.end();
                EXPECT_EQ(judgedRefused, step.expect != 0) << step.line;
            }
            break;
        }
        case SimStep::Restart:
            restart();
            break;
        case SimStep::RefuseWrites:
            runtime.failNativeWrite(step.key, step.expect);
            refusing_ = step.expect;
            break;
        }
    }

    // The promises of the state a case left: each answer of a writable
    // number node within the node's limits; each answer set back taken,
    // changing no answer and no native; the saved state loading into a
    // fresh object with nothing refused, to the same answers.
    void checkPromises() {
        const std::vector<double> before = answers();
        const std::vector<int64_t> designBefore = design();
        for (std::size_t i = 0; i < std::size(kSimulatorIds); ++i) {
            const int32_t id = kSimulatorIds[i];
            const ParameterInfoNode* n = node(id);
            if ((n->access & PARAMETER_ACCESS_WRITE) && n->type != PARAMETER_INFO_ENUMERATION) {
                const double minimum = nodeLimit(id, false), maximum = nodeLimit(id, true);
                EXPECT_TRUE(before[i] >= minimum || countsAsLimit(before[i], minimum)) << id << " " << before[i];
                EXPECT_TRUE(before[i] <= maximum || countsAsLimit(before[i], maximum)) << id << " " << before[i];
            }
            EXPECT_EQ(put(id, before[i]), 0) << id << " = " << before[i];
            EXPECT_EQ(answers(), before) << id;
            EXPECT_EQ(design(), designBefore) << id;
        }
        saveAndLoadFresh("promises.mcf");
        EXPECT_EQ(answers(), before);
    }

    int32_t refusing_ = 0;
};

constexpr const char* kAreaApplets[] = {"Ambrel", "Sorvik"};

TEST_F(SimulatorCase, EverySetAHostCanMakeKeepsThePromises) {
    const std::vector<const char*> all = {"Ambrel", "Sorvik", "Teslin", "Wendap"};
    const std::vector<const char*> area(std::begin(kAreaApplets), std::end(kAreaApplets));
    const SimCase cases[] = {
        // In frame-rate mode a line rate is kept for line-rate mode; the
        // height after it runs the frame rate in effect again.
        {"AHeightAfterALineRateInFrameRateMode", area,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 2), setQuietly(FG_CAMERASIMULATOR_LINERATE, 0.1),
          set(FG_CAMERASIMULATOR_HEIGHT, 512), answer(FG_CAMERASIMULATOR_HEIGHT, 512)}},
        // The frame rate in effect stays within its node's limits.
        {"TheFrameRateAfterALineRateInFrameRateMode", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 2), setQuietly(FG_CAMERASIMULATOR_LINERATE, 0.1)}},
        // A pixel frequency outside its mode runs nothing the frame rate
        // must answer, at the widest lines too.
        {"APixelFrequencyInFrameRateModeOnAWideLine", area,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 2), set(FG_CAMERASIMULATOR_WIDTH, 16000),
          setQuietly(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0)}},
        {"APixelFrequencyInFrameRateModeOnTheWidestLine", area,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 2), set(FG_CAMERASIMULATOR_WIDTH, 16384),
          setQuietly(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), setMaximum(FG_CAMERASIMULATOR_FRAMERATE)}},
        // A height set back after a pixel frequency keeps the active count.
        {"AHeightSetBackAfterAPixelFrequencyInFrameRateMode", area,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 2), setQuietly(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 857.0),
          set(FG_CAMERASIMULATOR_HEIGHT, 1024)}},
        // A line gap in line-rate mode is kept for pixel-frequency mode.
        {"ALineGapInLineRateMode", {"Teslin", "Wendap", "Ambrel"},
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 1), setQuietly(FG_CAMERASIMULATOR_LINE_GAP, 1),
          answer(FG_CAMERASIMULATOR_LINE_GAP, 0), set(FG_CAMERASIMULATOR_SELECT_MODE, 1)}},
        // A pixel frequency in line-rate mode leaves the line rate within
        // the widest line's limits.
        {"APixelFrequencyInLineRateModeOnTheWidestLine", {"Teslin", "Ambrel"},
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 1), set(FG_CAMERASIMULATOR_WIDTH, 16384),
          setQuietly(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 333.3333333333333),
          set(FG_CAMERASIMULATOR_WIDTH, 16384)}},
        // A file's frame rate outside its mode is judged as its set is, by
        // the frame-rate setter's bounds in the file's geometry, and kept.
        {"AFilesFrameRateOutsideItsModeIsJudgedAsItsSet", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 0), set(FG_CAMERASIMULATOR_WIDTH, 1024),
          loadState("FG_CAMERASIMULATOR_FRAMERATE", "FG_CAMERASIMULATOR_FRAMERATE=1e+300;",
                    FG_CAMERASIMULATOR_FRAMERATE, FG_OUT_OF_RANGE),
          set(FG_CAMERASIMULATOR_FRAMERATE, 1e300, FG_OUT_OF_RANGE),
          loadState("FG_CAMERASIMULATOR_FRAMERATE", "FG_CAMERASIMULATOR_FRAMERATE=0;", FG_CAMERASIMULATOR_FRAMERATE,
                    FG_OUT_OF_RANGE),
          set(FG_CAMERASIMULATOR_FRAMERATE, 0.0, FG_OUT_OF_RANGE),
          loadState("FG_CAMERASIMULATOR_FRAMERATE", "FG_CAMERASIMULATOR_FRAMERATE=500;",
                    FG_CAMERASIMULATOR_FRAMERATE, 0),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 2), answer(FG_CAMERASIMULATOR_FRAMERATE, 500)}},
        // The limits the rates' nodes show from start-up and after a select
        // mode are taken.
        {"TheSpeedNodesLimitsAreTaken", all,
         {setMaximum(FG_CAMERASIMULATOR_FRAMERATE), setMinimum(FG_CAMERASIMULATOR_FRAMERATE),
          setMaximum(FG_CAMERASIMULATOR_LINERATE), setMinimum(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 1), setMaximum(FG_CAMERASIMULATOR_LINERATE),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 2), setMaximum(FG_CAMERASIMULATOR_FRAMERATE),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 0), setMinimum(FG_CAMERASIMULATOR_PIXEL_FREQUENCY),
          answer(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.5)}},
        // A file's line rate is applied by its select mode whatever the
        // object held before.
        {"AFilesLineRateWhateverCameBefore", area,
         {loadFile("FG_CAMERASIMULATOR_SELECT_MODE", "FG_CAMERASIMULATOR_SELECT_MODE=1;",
                   FG_CAMERASIMULATOR_LINERATE, 0),
          answer(FG_CAMERASIMULATOR_LINERATE, 999999999.9999999 / 1032), fresh(), loadFile(),
          loadFile("FG_CAMERASIMULATOR_SELECT_MODE", "FG_CAMERASIMULATOR_SELECT_MODE=1;",
                   FG_CAMERASIMULATOR_LINERATE, 0),
          answer(FG_CAMERASIMULATOR_LINERATE, 999999999.9999999 / 1032)}},

        // A line gap kept for pixel-frequency mode bounds that mode's line
        // only: the select mode's own answer is always taken, and a switch
        // is refused only to the mode whose line it does not fit.
        {"ASelectModeNoSetCouldLeave", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 1), set(FG_CAMERASIMULATOR_WIDTH, 1024),
          setQuietly(FG_CAMERASIMULATOR_LINE_GAP, 64512), set(FG_CAMERASIMULATOR_WIDTH, 2048),
          setAnswer(FG_CAMERASIMULATOR_SELECT_MODE), set(FG_CAMERASIMULATOR_SELECT_MODE, 0, FG_OUT_OF_RANGE),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 2), set(FG_CAMERASIMULATOR_SELECT_MODE, 1)}},
        // A frame rate set outside its mode is judged by the frame-rate
        // setter's bounds there, with no allowance for rounding, and the
        // switch runs it as it is.
        {"AStoredFrameRateIsJudgedByItsSettersBounds", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 0), set(FG_CAMERASIMULATOR_WIDTH, 1024),
          set(FG_CAMERASIMULATOR_FRAMERATE, 1e8, FG_OUT_OF_RANGE),
          set(FG_CAMERASIMULATOR_FRAMERATE, 5000, FG_OUT_OF_RANGE),
          set(FG_CAMERASIMULATOR_FRAMERATE, 950, FG_OUT_OF_RANGE),
          set(FG_CAMERASIMULATOR_FRAMERATE, 122000, FG_OUT_OF_RANGE), setQuietly(FG_CAMERASIMULATOR_FRAMERATE, 900),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 2), answer(FG_CAMERASIMULATOR_FRAMERATE, 900)}},
        // A frame rate kept for its mode stays what it was set to: a line
        // rate set after it does not replace it, and a file keeps it as the
        // line rate is kept.
        {"AFrameRateStoredOutsideItsModeIsKept", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 1), setQuietly(FG_CAMERASIMULATOR_FRAMERATE, 5),
          set(FG_CAMERASIMULATOR_LINERATE, 10240), set(FG_CAMERASIMULATOR_SELECT_MODE, 2),
          answer(FG_CAMERASIMULATOR_FRAMERATE, 5), set(FG_CAMERASIMULATOR_SELECT_MODE, 0),
          loadState("FG_CAMERASIMULATOR_FRAMERATE", "FG_CAMERASIMULATOR_FRAMERATE=5000;",
                    FG_CAMERASIMULATOR_FRAMERATE, FG_OUT_OF_RANGE),
          loadState("FG_CAMERASIMULATOR_FRAMERATE", "FG_CAMERASIMULATOR_FRAMERATE=50;",
                    FG_CAMERASIMULATOR_FRAMERATE, 0),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 2), answer(FG_CAMERASIMULATOR_FRAMERATE, 50),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 0),
          loadState("FG_CAMERASIMULATOR_LINERATE", "FG_CAMERASIMULATOR_LINERATE=5000;",
                    FG_CAMERASIMULATOR_LINERATE, 0),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 1), answer(FG_CAMERASIMULATOR_LINERATE, lineRateOfTicks(25000))}},
        // A set of an answer changes nothing, in what later sets do too.
        {"APixelFrequencySetBackOutsideItsMode", area,
         {setAnswer(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), set(FG_CAMERASIMULATOR_SELECT_MODE, 0),
          answer(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40), answer(FG_CAMERASIMULATOR_ACTIVE, 80)}},
        {"ALineRateSetBackInPixelFrequencyMode", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 0), setAnswer(FG_CAMERASIMULATOR_LINERATE),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 1), answer(FG_CAMERASIMULATOR_LINERATE, kStartLineRateRun)}},
        {"ALineRateSetBackInFrameRateMode", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 2), setAnswer(FG_CAMERASIMULATOR_LINERATE),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 1), answer(FG_CAMERASIMULATOR_LINERATE, kStartLineRateRun)}},
        {"ALineGapOfZeroSetBackInLineRateAndFrameRateMode", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 1), setQuietly(FG_CAMERASIMULATOR_LINE_GAP, 64),
          setAnswer(FG_CAMERASIMULATOR_LINE_GAP), set(FG_CAMERASIMULATOR_SELECT_MODE, 2),
          setAnswer(FG_CAMERASIMULATOR_LINE_GAP), set(FG_CAMERASIMULATOR_SELECT_MODE, 0),
          answer(FG_CAMERASIMULATOR_LINE_GAP, 64)}},
        // The start-up file, loaded, runs what start-up runs afterwards.
        {"TheStartUpFileKeepsTheStartUpSpeedsOfOtherModes", area,
         {loadFile(), set(FG_CAMERASIMULATOR_SELECT_MODE, 1),
          answer(FG_CAMERASIMULATOR_LINERATE, kStartLineRateRun), set(FG_CAMERASIMULATOR_SELECT_MODE, 0),
          answer(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40)}},
        {"TheStartUpFileKeepsTheStartUpFrameRate", {"Teslin", "Wendap"},
         {loadFile(), set(FG_CAMERASIMULATOR_SELECT_MODE, 2), answer(FG_CAMERASIMULATOR_FRAMERATE, 10)}},
        // A frame rate kept as set at the bound of a taller frame: the rate a
        // file gives back, to its digits, still fits that frame. (Saved with
        // that frame, it would load as the bound itself, the file's digits
        // counting as it: the last height leaves the bound behind.)
        {"AFrameRateAtATallerFramesBoundLoadsBackFittingIt", area,
         {set(FG_CAMERASIMULATOR_HEIGHT, 32768), setMaximum(FG_CAMERASIMULATOR_FRAMERATE),
          set(FG_CAMERASIMULATOR_HEIGHT, 1024), loadState(nullptr, nullptr, 0, 0),
          set(FG_CAMERASIMULATOR_HEIGHT, 32768), set(FG_CAMERASIMULATOR_HEIGHT, 1024)}},
        // A write the runtime refuses puts the design back and leaves every
        // answer as it was.
        {"AHeightWhoseSequenceLengthTheRuntimeRefuses", area,
         {set(FG_CAMERASIMULATOR_HEIGHT, 512), set(FG_CAMERASIMULATOR_HEIGHT, 1024),
          refuseWrites(kSequenceLength, kRefused), set(FG_CAMERASIMULATOR_HEIGHT, 512),
          refuseWrites(kSequenceLength, 0), answer(FG_CAMERASIMULATOR_HEIGHT, 1024)}},
        {"AFrameRateWhoseSequenceLengthTheRuntimeRefuses", area,
         {refuseWrites(kSequenceLength, kRefused), set(FG_CAMERASIMULATOR_FRAMERATE, 100),
          refuseWrites(kSequenceLength, 0), answer(FG_CAMERASIMULATOR_FRAMERATE, 10)}},
        {"ASelectModeWhoseActiveCountTheRuntimeRefuses", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 0), refuseWrites(kActiveTicks, kRefused),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 2), set(FG_CAMERASIMULATOR_SELECT_MODE, 1),
          refuseWrites(kActiveTicks, 0), answer(FG_CAMERASIMULATOR_SELECT_MODE, 0)}},
        // A frame gap a switch left applied is its answer, which a set takes
        // back; new values other than 0 are refused outside pixel-frequency
        // mode.
        {"AFrameGapAnswerSetBack", all,
         {set(FG_CAMERASIMULATOR_SELECT_MODE, 0), set(FG_CAMERASIMULATOR_FRAME_GAP, 1),
          set(FG_CAMERASIMULATOR_SELECT_MODE, 1), answer(FG_CAMERASIMULATOR_FRAME_GAP, 1),
          setAnswer(FG_CAMERASIMULATOR_FRAME_GAP), set(FG_CAMERASIMULATOR_FRAME_GAP, 2, FG_OUT_OF_RANGE),
          set(FG_CAMERASIMULATOR_FRAME_GAP, 0), answer(FG_CAMERASIMULATOR_FRAME_GAP, 0)}},
    };
    for (const SimCase& c : cases) {
        for (const char* applet : c.applets) {
            SCOPED_TRACE(std::string(c.name) + " on " + applet);
            refusing_ = 0;
            start(applet);
            ASSERT_EQ(save(path("startup.mcf")), 0);
            const std::string startup = readWhole(path("startup.mcf"));
            for (const SimStep& step : c.steps) run(step, startup);
            checkPromises();
        }
    }
}

} // namespace
} // namespace qoro::test
