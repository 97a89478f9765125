// Ambrel's start-up as the runtime sees it: the post-initialisation, the
// defaults in table order, what the design holds afterwards, values only
// the constructor set, start-up with failing writes, and every registry id
// answering through the complete dispatch.
#include "ambrel_fixture.h"
#include "external_design.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "compiled_tables.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;

namespace {

const AppletDescription& kDescription = *qoro::test::ambrelTables().description;

class StartUp : public qoro::test::AmbrelParameters {
protected:
    // A fresh object on a fresh board; the journal holds its start-up.
    void startWithJournal() {
        session.reset();
        runtime.reset();
        startOnTheRuntimeAsItIs();
    }
    // The same, keeping the failures set on the runtime.
    void startOnTheRuntimeAsItIs() {
        session.reset();
        runtime.clearJournal();
        session = std::make_unique<qoro::test::AppletSession>(qoro::test::ambrelLibrary());
        ASSERT_TRUE(session->started());
        ASSERT_EQ(session->startError(), 0);
    }
    int32_t setText(int32_t id, const std::string& text) { return set(id, text.c_str(), FG_VALUE_TYPE_STRING); }
    std::string getText(int32_t id) {
        std::vector<char> buffer(4096, 0);
        EXPECT_EQ(get(id, buffer.data(), FG_VALUE_TYPE_STRING), 0) << id;
        return buffer.data();
    }
};

// The post-initialisation's 37 writes, then the defaults: each default's
// first write, in the order of the defaults table.
TEST_F(StartUp, TheDefaultsWriteInTableOrderAfterThePostInitialisation) {
    startWithJournal();
    const std::vector<std::string> seen = writes();
    ASSERT_GT(seen.size(), 37u);
    EXPECT_EQ(seen[12], "Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode=1") << "the generator held";
    const std::vector<std::string> firstWrites = {
        "600=1000000",                                        // FG_TIMEOUT
        "Camera_FullMode=0",                                  // FG_CAMERA_LINK_CAMTYPE
        "Camera_DvalMode=1",                                  // FG_USEDVAL
        "Buffer_0_DRAM_A_0_XLength=1024",                     // FG_WIDTH
        "Buffer_0_DRAM_A_0_YLength=1024",                     // FG_HEIGHT
        "Buffer_0_DRAM_A_0_XOffset=0",                        // FG_XOFFSET
        "Buffer_0_DRAM_A_0_YOffset=0",                        // FG_YOFFSET
        "CameraSimulator_Enable_SelectSource=0",              // FG_CAMERASIMULATOR_ENABLE
        "CameraSimulator_TriggerValve_FreeRun_Select=1",      // FG_CAMERASIMULATOR_TRIGGER_MODE
        "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor=1",       // FG_IMG_SELECT_PERIOD
        "ImageSelector_FG_IMG_SELECT_PHASE_Number=0",         // FG_IMG_SELECT
        "LookupTable_R_LUTcontent=0",                         // FG_LUT_TYPE (a block)
        "Bayer_White_GreenCoefficient=1",                     // FG_SCALINGFACTOR_GREEN
        "Bayer_White_RedCoefficient=1",                       // FG_SCALINGFACTOR_RED
        "Bayer_White_BlueCoefficient=1",                      // FG_SCALINGFACTOR_BLUE
        "Shading_EnableShading_SelectSource=0",               // FG_SHADING_ENABLE
        "Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number=15624990",  // 8 fps
        "Trigger_TriggerInput_Debounce8_Prescale_Period=42",  // FG_TRIGGERIN_DEBOUNCE
        "Trigger_TriggerCam0_InputSelect_Select_Select=0",    // FG_TRIGGERIN_SRC
        "Trigger_TriggerCam0_InputSelect_Polarity_Invert=0",  // FG_TRIGGERIN_POLARITY
        "Trigger_TriggerCam0_Downscale_Downscale_Downscale=1",
        "Trigger_TriggerCam0_InputSelect_BypassSelect_Select=0",
        "Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode=2",
        "Trigger_TriggerCam0_Generators_Sequence_SelectedPulse=1",  // FG_TRIGGER_MULTIPLY_PULSES
        "Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width=500000",
        "Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width=500",
        "Trigger_TriggerCam0_CameraControl_Select0_Select_Select=0",
        "Trigger_TriggerCam0_TriggerOutput_Select7_Polarity_Invert=1",
        "Trigger_TriggerCam0_OutputStatistics_Select_Select=0",  // the last default
    };
    EXPECT_EQ(seen[37], firstWrites.front()) << "the defaults follow the post-initialisation at once";
    auto at = seen.begin() + 37;
    for (const std::string& write : firstWrites) {
        at = std::find(at, seen.end(), write);
        ASSERT_NE(at, seen.end()) << write << " missing or out of order";
    }
    EXPECT_EQ(at + 1, seen.end()) << "nothing after the last default";
    // The writable parameters outside the defaults keep their setters
    // still: no software trigger, no clear of the statistics or limits.
    for (const char* native : {"SoftwareTrigger_Mode", "InputStatistics_ClearMinMax", "OutputStatistics_ClearPulses",
                               "ClearMissingFrame", "ClearOverrideCam0", "CoefficientFile"}) {
        for (const std::string& w : seen) {
            EXPECT_EQ(w.find(native), std::string::npos) << w;
        }
    }
}

TEST_F(StartUp, TheDesignHoldsTheDefaultsAfterwards) {
    startWithJournal();
    const struct {
        const char* native;
        int64_t value;
    } cases[] = {
        // region: 1024 x 1024 at 0, 0; the shading buffer counts x in fours
        {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", 1024},
        {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", 1024},
        {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", 0},
        {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", 0},
        {"Device1_Process0_Shading_ShadingBuffer_XLength", 256},
        {"Device1_Process0_Camera_FullMode", 0},
        {"Device1_Process0_Camera_DvalMode", 1},
        // simulator: camera port, frame-rate mode at 10 Hz
        {"Device1_Process0_CameraSimulator_Enable_SelectSource", 0},
        {"Device1_Process0_CameraSimulator_Size_ImageHeight", 1024},
        {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", 12207},
        {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", 1},
        // Bayer pattern RedFollowedByGreen
        {"Device1_Process0_Bayer_Bayer_BayerInit", 2},
        {"Device1_Process0_Bayer_White_BayerInit", 2},
        // trigger timing: 8 fps truncated to ticks, 4000 us and 4 us widths, 1 us debounce
        {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", 15624990},
        {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", 500000},
        {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", 500},
        {"Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period", 42},
        {"Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", 1},
        // routing: CC0 and output 0 from pulse generator 0, output 1 from 1, inverted
        {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select", 0},
        {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert", 1},
        {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select", 1},
        {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert", 1},
        {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select2_Select_Select", 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(native(c.native), c.value) << c.native;
    }
    for (const char* colour : {"R", "G", "B"}) {
        const std::string name = std::string("Device1_Process0_LookupTable_") + colour + "_LUTcontent";
        for (uint32_t i : {0u, 1u, 100u, 255u}) {
            ArrayElement32 element{0, i};
            ASSERT_EQ(runtime.getNativeValue(name.c_str(), &element, FG_VALUE_TYPE_ELEMENT), 0);
            EXPECT_EQ(element.value, i) << name << " identity";
        }
    }
    for (const std::string& w : writes())
        if (w.rfind("600=", 0) == 0) {
            EXPECT_EQ(w, "600=1000000") << "the runtime's timeout";
        }
}

TEST_F(StartUp, ValuesOnlyTheConstructorSetReadBack) {
    EXPECT_EQ(getDouble(FG_PROCESSING_GAMMA), 1.0);
    EXPECT_EQ(getDouble(FG_PROCESSING_GAIN), 1.0);
    EXPECT_EQ(getDouble(FG_PROCESSING_OFFSET), 0.0);
    EXPECT_EQ(getInt(FG_PROCESSING_INVERT), 0);
    EXPECT_EQ(getDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE), 255.0);
    EXPECT_EQ(getInt(FG_SHADING_GAIN_CORRECTION_MODE), 0);
    EXPECT_EQ(getText(FG_LUT_CUSTOM_FILE), "");
    EXPECT_EQ(getText(FG_SHADING_GRAY_FILENAME), "");
    EXPECT_EQ(getInt(FG_TRIGGEROUT_SELECT1), 7);
    EXPECT_EQ(getInt(FG_TRIGGERSTATE), 2);
    // Described as read only after start-up, yet a set is taken.
    EXPECT_EQ(nodeAccess(FG_SHADING_GAIN_NORMALIZATION_VALUE), 1);
    EXPECT_EQ(setDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE, 128.0), 0);
}

// Every native write failing: start-up still gives an object, the
// post-initialisation stops at its first write, every default fails, and
// each stored value is still the constructor's.
TEST_F(StartUp, WithEveryNativeWriteFailingAnObjectIsStillReturned) {
    for (const char* name : qoro::ambrel::kNativeNames) runtime.failNativeWrite(name, -66);
    runtime.failIdWrite(FG_TIMEOUT, -66);
    startOnTheRuntimeAsItIs();
    const std::vector<std::string> seen = writes();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "Trigger_TriggerCam0_CameraControl_Select0_Select_Select=5");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode=1"), 0)
        << "the generator was not held";
    EXPECT_EQ(seen[1], "600=1000000") << "the defaults come next";
    for (const DefaultRow& row : kDescription.defaults) {
        if (row.id == FG_TRIGGERIN_DEBOUNCE || (row.id >= FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE &&
                                                row.id <= FG_TRIGGER_PULSEFORMGEN3_WIDTH &&
                                                row.form == ValueForm::Double))
            continue;  // their gets read the design
        if (row.form == ValueForm::Int)
            EXPECT_EQ(getInt(row.id), row.intValue) << row.id;
        else
            EXPECT_DOUBLE_EQ(getDouble(row.id), row.doubleValue) << row.id;
    }
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_WIDTH), 1024);
}

// Ambrel's design with one camera-control select taken out, loaded from a
// file: the first write of step 7 fails, steps 8 and 9 are skipped, and
// the defaults still run.
class StartUpLackingASelect : public StartUp {
protected:
    void SetUp() override {
        design_ = std::make_unique<qoro::test::ExternalHap>(
            "Ambrel.hap",
            qoro::test::withoutLineHolding(qoro::test::fileText(AMBREL_DESIGN_FILE),
                                           "param|Device1_Process1_Trigger_TriggerCam0_CameraControl_Select2_Select_Select|"));
        StartUp::SetUp();
    }
    void TearDown() override {
        StartUp::TearDown();
        design_.reset();
    }

private:
    std::unique_ptr<qoro::test::ExternalHap> design_;
};

TEST_F(StartUpLackingASelect, StepsEightAndNineAreSkippedAndTheDefaultsRun) {
    startOnTheRuntimeAsItIs();
    const std::vector<std::string> seen = writes();
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[2], "0=5") << "the lacking native goes out with id 0";
    EXPECT_EQ(seen[3], "600=1000000") << "no generator hold, no re-applied selections: the defaults";
    EXPECT_EQ(native("Device1_Process0_Buffer_0_DRAM_A_0_XLength"), 1024);
    EXPECT_EQ(getInt(FG_TRIGGERSTATE), 2);
}

// Every registry id answers through the dispatch; the host-answered ones
// with the runtime's value or error.
TEST_F(StartUp, EveryRegistryIdReads) {
    const std::set<int32_t> hostAnswered = {FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_NR_OF_CAMS,
                                            FG_NR_OF_PROCESSES, FG_DMA_PORT, FG_CAM_PORT, FG_TRANSFER_LEN};
    for (int32_t id : hostAnswered) runtime.setStandardValue(id, 1000 + id);
    for (const StandardParameter& p : kDescription.parameters) {
        std::vector<uint64_t> buffer(512, 0);
        ArrayElement32 element{0xDEAD, 5};
        const bool lut = p.id == FG_LUT_VALUE_RED || p.id == FG_LUT_VALUE_GREEN || p.id == FG_LUT_VALUE_BLUE;
        void* out = lut ? static_cast<void*>(&element) : buffer.data();
        EXPECT_EQ(get(p.id, out, lut ? FG_VALUE_TYPE_ELEMENT : FG_VALUE_TYPE_UINT64), 0) << p.name;
        if (hostAnswered.count(p.id)) {
            EXPECT_EQ(buffer[0], 1000u + p.id) << p.name;
        }
        if (lut) {
            EXPECT_EQ(element.value, 5u) << p.name << ": the identity curve";
        }
    }
    runtime.failIdRead(FG_NR_OF_PROCESSES, -71);
    uint64_t value = 0;
    EXPECT_EQ(get(FG_NR_OF_PROCESSES, &value, FG_VALUE_TYPE_UINT64), -71);
}

// The read-only ids: the described ones, the seven the runtime answers and
// the description query. A set answers -12 and reads no byte of the
// buffer (a one-byte buffer: the sanitizer build sees any read past it).
TEST_F(StartUp, EveryReadOnlyIdRefusesASetWithoutReadingTheBuffer) {
    std::vector<int32_t> ids = {FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_NR_OF_CAMS, FG_NR_OF_PROCESSES,
                                FG_DMA_PORT, FG_CAM_PORT, FG_TRANSFER_LEN, kDescriptionQueryId};
    for (const CatalogueRow& row : kDescription.catalogue)
        if (row.type != PARAMETER_INFO_CATEGORY && row.access == 1) ids.push_back(row.id);
    EXPECT_EQ(ids.size(), 40u);
    const auto byte = std::make_unique<unsigned char[]>(1);
    for (int32_t id : ids) {
        for (int32_t type : {FG_VALUE_TYPE_UINT32, FG_VALUE_TYPE_DOUBLE, FG_VALUE_TYPE_STRING})
            EXPECT_EQ(set(id, byte.get(), type), FG_PARAMETER_READ_ONLY) << id;
    }
    EXPECT_EQ(runtimeCalls(), 0u);
}

} // namespace
