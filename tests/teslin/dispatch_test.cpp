// Teslin's get and set dispatch through its exports: every standard id
// read after start-up, the values it starts with, the ids the runtime
// answers, the design readers, the port and read-only refusals, the
// look-up-table value forms and the shared setters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compiled_tables.h"
#include "qoro/framework/standard_ids.h"
#include "teslin_fixture.h"

namespace qoro::test {
namespace {

// Sends gets and sets through the applet's exports and checks the result codes, the values and the
// calls that reached the simulated runtime. The sweeping tests take their ids from the compiled
// description, so a new parameter is covered without being listed. For them nodeRowOf finds the
// first non-category row with an id; null means the description has no node for it, which
// typeCodeOf and isReadOnly take as a 32-bit, read-only value. The journal counts calls from its
// last clearing, so a test clears it ahead of a step it counts. The last tests rebuild the session
// to see start-up itself.
const CatalogueRow* nodeRowOf(int32_t id) {
    for (const CatalogueRow& row : teslinTables().description->catalogue)
        if (row.type != PARAMETER_INFO_CATEGORY && row.id == id) return &row;
    return nullptr;
}

// The type code a caller reads a parameter with, from its description
// node; the ids the runtime answers are 32-bit values.
int32_t typeCodeOf(int32_t id) {
    const CatalogueRow* row = nodeRowOf(id);
    if (!row) return FG_VALUE_TYPE_UINT32;
    switch (row->type) {
    case PARAMETER_INFO_DOUBLE: return FG_VALUE_TYPE_DOUBLE;
    case PARAMETER_INFO_STRING: return FG_VALUE_TYPE_STRING;
    case PARAMETER_INFO_UINT64: return FG_VALUE_TYPE_UINT64;
    // An array is read one element at a time, so the caller's buffer holds a value and an index
    // and not the whole table.
    case PARAMETER_INFO_INT_ARRAY: return FG_VALUE_TYPE_ELEMENT;
    // Category rows cannot arrive here, because nodeRowOf skips them. The remaining types are read
    // as 32-bit numbers.
    default: return FG_VALUE_TYPE_UINT32;
    }
}

// Read only: the ids the runtime answers, and those described read only.
bool isReadOnly(int32_t id) {
    const CatalogueRow* row = nodeRowOf(id);
    // An id without a node counts as read only, so it takes part in the refusal test below and in
    // its count of 30.
    return row ? row->access == kAccessRead : true;
}

using TeslinDispatch = TeslinParameters;

TEST_F(TeslinDispatch, EveryStandardIdReadsAfterStartUp) {
    for (const StandardParameter& p : teslinTables().description->parameters) {
        // One buffer serves every type code: the alignment suits doubles and 64-bit numbers, and
        // the size leaves room for strings. Zeroing it matters for arrays, where the buffer is
        // also input: a zero index asks for entry 0.
        alignas(8) unsigned char buffer[2048] = {};
        EXPECT_EQ(get(p.id, buffer, typeCodeOf(p.id)), 0) << p.name;
    }
}

TEST_F(TeslinDispatch, ValuesAfterStartUp) {
    struct IntCase {
        int32_t id;
        int32_t value;
    };
    // These are the numbers a caller sees, which can differ from what the design was given: the
    // height reads 1024 although start-up writes 2048 to the design, doubled for the sampling rate
    // of 2.
    const IntCase ints[] = {
        {FG_TIMEOUT, 1000000}, {FG_APPLET_VERSION, 3}, {FG_APPLET_REVISION, 0},
        {FG_CAMERA_LINK_CAMTYPE, 308}, {FG_USEDVAL, 1}, {FG_WIDTH, 8192}, {FG_HEIGHT, 1024},
        {FG_XOFFSET, 0}, {FG_SENSORREADOUT, 0}, {FG_SENSORWIDTH, 8192}, {FG_FORMAT, 2},
        {FG_BITALIGNMENT, 1}, {FG_PIXELDEPTH, 8}, {FG_CAMERASIMULATOR_WIDTH, 16384},
        {FG_CAMERASIMULATOR_HEIGHT, 1024}, {FG_CAMERASIMULATOR_SELECT_MODE, 1}, {FG_BAYERINIT, 11},
        {FG_SAMPLING_RATE, 2}, {FG_LUT_TYPE, 3}, {FG_LUT_IN_BITS, 8}, {FG_LUT_OUT_BITS, 8},
        {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_LINETRIGGERMODE, 1}, {FG_SHAFTENCODERINSRC, 2},
        {FG_IMGTRIGGER_ASYNC_HEIGHT, 1024}, {FG_SENDSOFTWARETRIGGER, 1}, {FG_DIGIO_OUTPUT, 3},
        {FG_CCSEL0, 0}, {FG_CCSEL1, 5}, {FG_CCSEL3, 5},
    };
    for (const IntCase& c : ints) EXPECT_EQ(getInt(c.id), c.value) << c.id;
    struct DoubleCase {
        int32_t id;
        double value;
    };
    const DoubleCase doubles[] = {
        {FG_LINEPERIODE, 200.0}, {FG_LINEEXPOSURE, 19.0}, {FG_LINETRIGGERDELAY, 0.0},
        {FG_LINETRIGGERDEBOUNCING, 0.112}, {FG_IMGTRIGGERDEBOUNCING, 0.112}, {FG_SCALINGFACTOR_GREEN, 1.0},
        {FG_PROCESSING_GAIN, 1.0}, {FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 48.5},
    };
    // The comparison is exact, without a tolerance, so 0.112 has to come back as the very double
    // that this literal gives.
    for (const DoubleCase& c : doubles) EXPECT_EQ(getDouble(c.id), c.value) << c.id;
    char hap[64] = {};
    EXPECT_EQ(get(FG_HAP_FILE, hap, FG_VALUE_TYPE_STRING), 0);
    EXPECT_STREQ(hap, "Teslin.hap");
    // The expected number is far over 4294967295, so a read that kept only 32 bits would fail the
    // comparison.
    uint64_t dna = 0;
    EXPECT_EQ(get(FG_SYSTEMMONITOR_FPGA_DNA, &dna, FG_VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(dna, 72623859790382856u);
}

TEST_F(TeslinDispatch, IdsTheRuntimeAnswersReachItWithTheCallersIdAndType) {
    const int32_t ids[] = {FG_TRANSFER_LEN, FG_NR_OF_PROCESSES, FG_NR_OF_DMAS, FG_NR_OF_CAMS,
                           FG_DMA_PORT,     FG_CAM_PORT,        FG_APC_STOP_TIMEOUT};
    // The marker goes up before each use, giving the seven ids the values 41 to 47. As no two are
    // alike, an answer taken from the wrong id shows.
    int64_t marker = 40;
    for (int32_t id : ids) {
        runtime.setStandardValue(id, ++marker);
        runtime.clearJournal();
        int64_t value = 0;
        ASSERT_EQ(get(id, &value, FG_VALUE_TYPE_INT64), 0) << id;
        EXPECT_EQ(value, marker) << id;
        // Exactly one call means that the applet forwards the get without asking for anything
        // else. It also guarantees that entry 0 exists for the checks that follow.
        ASSERT_EQ(runtimeCalls(), 1u) << id;
        EXPECT_EQ(runtime.journalEntry(0)->id, id);
        EXPECT_EQ(runtime.journalEntry(0)->type, FG_VALUE_TYPE_INT64);
        // The failure is set up after the good read, since the same id has to answer normally
        // first.
        runtime.failIdRead(id, -5);
        EXPECT_EQ(get(id, &value, FG_VALUE_TYPE_INT64), -5) << "the runtime's failure is the result";
    }
}

TEST_F(TeslinDispatch, DesignReadersFollowTheRuntime) {
    struct Case {
        int32_t id;
        const char* native;
    };
    const Case cases[] = {
        {FG_SHAFTENCODER_COMPENSATION_COUNT, "Device1_Process0_Trigger_Trigger_EncoderCompensationCount"},
        {FG_IMGTRIGGER_IS_BUSY, "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy"},
        {FG_DIGIO_INPUT, "Device1_Process1_Trigger_InputStatus_Status"},
    };
    for (const Case& c : cases) {
        // Two different presets, 1 and then 77, show that the get asks the design again. A value
        // remembered from the first read would still answer 1.
        presetNative(c.native, 1);
        EXPECT_EQ(getInt(c.id), 1) << c.native;
        presetNative(c.native, 77);
        runtime.clearJournal();
        EXPECT_EQ(getInt(c.id), 77) << c.native;
        ASSERT_EQ(runtimeCalls(), 1u);
        const SimJournalEntry* e = runtime.journalEntry(0);
        // The runtime sees the id of the native, looked up by name, and not the standard id the
        // caller used. That is the difference from the ids in the test above, which are forwarded
        // unchanged.
        EXPECT_EQ(e->id, runtime.nativeId(c.native));
        EXPECT_EQ(e->type, FG_VALUE_TYPE_UINT32);
        EXPECT_EQ(e->dmaPort, 0u);
        // Comes last in the loop, because the reads above need the native to answer. The -7
        // reaches the caller as it is, not turned into one of the applet's own codes.
        runtime.failNativeRead(c.native, -7);
        int32_t value = 0;
        EXPECT_EQ(get(c.id, &value, FG_VALUE_TYPE_UINT32), -7) << c.native;
    }
}

TEST_F(TeslinDispatch, PortOneIsRefusedForEveryIdBeforeTheIdIsLookedAt) {
    // The description query and an unknown id join the described ones, so known, unknown and
    // special ids are refused alike.
    std::vector<int32_t> ids{kDescriptionQueryId, 12345};
    for (const StandardParameter& p : teslinTables().description->parameters) ids.push_back(p.id);
    for (int32_t id : ids) {
        // Holds a real parameter name, so that the description query cannot be refused for its
        // text. The buffer is set up anew for each id, in case a call changes it.
        char buffer[64] = "FG_WIDTH";
        EXPECT_EQ(get(id, buffer, FG_VALUE_TYPE_UINT32, 1), FG_INVALID_ARGUMENT) << id;
        // At port 0 a set of a read-only id gives FG_PARAMETER_READ_ONLY. Getting
        // FG_INVALID_ARGUMENT for those ids too shows that the port is checked first.
        EXPECT_EQ(set(id, buffer, FG_VALUE_TYPE_UINT32, 1), FG_INVALID_ARGUMENT) << id;
    }
    // Checked once after the loop: the journal was not cleared in between, so a single call for
    // one of the ids would show here.
    EXPECT_EQ(runtimeCalls(), 0u);
}

TEST_F(TeslinDispatch, ReadOnlyRowsAndTheDescriptionQueryRefuseASet) {
    int32_t readOnly = 0;
    for (const StandardParameter& p : teslinTables().description->parameters) {
        // Writable ids are left out, since a set of zeros on them could succeed or fail for
        // reasons of range and would say nothing about access.
        if (!isReadOnly(p.id)) continue;
        ++readOnly;
        alignas(8) unsigned char buffer[64] = {};
        EXPECT_EQ(set(p.id, buffer, typeCodeOf(p.id)), FG_PARAMETER_READ_ONLY) << p.name;
    }
    // The fixed count catches a row whose access changes. The loop alone would skip a parameter
    // that had become writable and still pass.
    EXPECT_EQ(readOnly, 30);
    char name[64] = "FG_WIDTH";
    EXPECT_EQ(set(kDescriptionQueryId, name, FG_VALUE_TYPE_STRING), FG_PARAMETER_READ_ONLY);
    EXPECT_EQ(runtimeCalls(), 0u);

    int32_t value = 0;
    // An unknown id is an invalid argument and not a read-only one, for the set as well as the
    // get. The code is also kept as the last error, which is read after the set.
    EXPECT_EQ(get(12345, &value, FG_VALUE_TYPE_UINT32), FG_INVALID_ARGUMENT);
    EXPECT_EQ(set(12345, &value, FG_VALUE_TYPE_UINT32), FG_INVALID_ARGUMENT);
    EXPECT_EQ(lastError(), FG_INVALID_ARGUMENT);
}

TEST_F(TeslinDispatch, LookUpTableValuesTakeTheBlockFormForTypeCode4096Only) {
    // The value comes first and the index second: this puts 200 into entry 5.
    ArrayElement32 element{200, 5};
    ASSERT_EQ(set(FG_LUT_VALUE_GREEN, &element, FG_VALUE_TYPE_ELEMENT), 0);
    ASSERT_EQ(runtimeCalls(), 1u);
    EXPECT_EQ(runtime.journalEntry(0)->type, FG_VALUE_TYPE_ELEMENT);
    EXPECT_EQ(runtime.journalEntry(0)->id, runtime.nativeId("Device1_Process0_LookupTable_G_LUTcontent"));

    uint32_t values[4] = {};
    // Asks for four entries from index 3 on, to be copied into values. Entry 5, set above,
    // therefore lands at 5 - 3 = 2.
    ArrayBlock block{FG_VALUE_TYPE_UINT32, 3, 4, 0, values};
    ASSERT_EQ(get(FG_LUT_VALUE_GREEN, &block, FG_VALUE_TYPE_BLOCK), 0);
    EXPECT_EQ(values[2], 200u) << "the block holds entries 3 to 6";

    // The value starts at 0 and the index at 5, so the 200 read back can only have come from the
    // table.
    ArrayElement32 read{0, 5};
    ASSERT_EQ(get(FG_LUT_VALUE_GREEN, &read, FG_VALUE_TYPE_UINT32), 0) << "any other code: one element";
    EXPECT_EQ(read.value, 200u);

    uint32_t run[2] = {9, 8};
    // The run covers entries 254 and 255, the last two of the table: 9 goes to 254 and 8 to 255. A
    // block that went one entry too far would leave the table.
    ArrayBlock write{FG_VALUE_TYPE_UINT32, 254, 2, 0, run};
    runtime.clearJournal();
    ASSERT_EQ(set(FG_LUT_VALUE_BLUE, &write, FG_VALUE_TYPE_BLOCK), 0);
    // The block reaches the runtime as one call with its own index and count, and is not split
    // into single elements.
    ASSERT_EQ(runtimeCalls(), 1u);
    EXPECT_EQ(runtime.journalEntry(0)->type, FG_VALUE_TYPE_BLOCK);
    EXPECT_EQ(runtime.journalEntry(0)->index, 254u);
    EXPECT_EQ(runtime.journalEntry(0)->count, 2u);
    // Reads the second number of the run through the element form, which shows that both forms
    // work on the same table.
    ArrayElement32 last{0, 255};
    ASSERT_EQ(get(FG_LUT_VALUE_BLUE, &last, FG_VALUE_TYPE_ELEMENT), 0);
    EXPECT_EQ(last.value, 8u);
}

TEST_F(TeslinDispatch, SharedSettersWorkOnTeslinsNatives) {
    // The timeout has no native in the design. It is written to the runtime under its own id, so
    // it appears as 600=5000 in the list below.
    EXPECT_EQ(setInt(FG_TIMEOUT, 5000), 0);
    EXPECT_EQ(setInt(FG_CAMERA_LINK_CAMTYPE, 310), 0);
    EXPECT_EQ(setInt(FG_USEDVAL, 0), 0);
    EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 4), 0);
    EXPECT_EQ(setInt(FG_IMG_SELECT, 2), 0);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_PATTERN, 2), 0);
    // Six sets give seven writes, because the simulator pattern needs two. The list is compared
    // whole and in order, so an extra or missing write fails as well as a wrong value.
    EXPECT_EQ(writes(), (std::vector<std::string>{
                            "600=5000", "Camera_FullMode=1", "Camera_DvalMode=0",
                            "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor=4",
                            "ImageSelector_FG_IMG_SELECT_PHASE_Number=2",
                            "CameraSimulator_EnableX_Enable_Value=0", "CameraSimulator_Y_Divisor=256"}));
    // These come after the list is compared, so whatever they write does not count there.
    EXPECT_EQ(setInt(FG_FORMAT, 3), FG_OUT_OF_RANGE) << "only FG_COL24";
    EXPECT_EQ(setInt(FG_FORMAT, 2), 0);
    EXPECT_EQ(setInt(FG_BITALIGNMENT, 0), 0);
    EXPECT_EQ(getInt(FG_BITALIGNMENT), 0);
    // 310 was accepted above and 308 is the start-up value; the two differ in the Camera_FullMode
    // write, 1 for 310 and 0 for 308.
    EXPECT_EQ(setInt(FG_CAMERA_LINK_CAMTYPE, 8), FG_OUT_OF_RANGE) << "only the two full-mode types";
}

TEST_F(TeslinDispatch, SimulatorRunsOnTeslinsWorkingGeometry) {
    // The working width of 16384 pixels bounds the line rate: the pixel
    // clock limit over (width + 8).
    const double maximum = 999999999.9999999 / (16384 + 8);
    // The bound works out at about 61005.4 lines per second. A rate 0.1 percent higher is refused
    // and not cut down to the limit.
    EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, maximum * 1.001), FG_OUT_OF_RANGE);
    EXPECT_EQ(setDouble(FG_CAMERASIMULATOR_LINERATE, 10000.0), 0);
    // The line rate reaches the design as a count of 8 ns steps: 10000 lines per second is 100 µs
    // a line, and 100 µs over 8 ns is 12500. That division has no remainder, so the rate reads
    // back as 10000.
    EXPECT_EQ(native("Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"), 12500);
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_LINERATE), 10000.0);
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_WIDTH), 16384);
}

} // namespace
} // namespace qoro::test

namespace qoro::test {
namespace {

using TeslinDefaults = TeslinParameters;

TEST_F(TeslinDefaults, StartUpSetsEveryDefaultInTableOrder) {
    // The session is rebuilt here, and its journal is left uncleared after the start, so that
    // writes() holds what start-up did. The old session goes first, before the runtime it works on
    // is reset.
    session.reset();
    runtime.reset();
    session = std::make_unique<AppletSession>(teslinLibrary());
    // Asserted before the long comparison, so that a session that did not start ends the test here
    // instead of printing the whole list as a difference.
    ASSERT_TRUE(session->started());
    // Every default, in table order: the region (height doubled at the
    // double sampling rate, each geometry update writing the Y offset twice),
    // the sensor correction of the readout mode and of the sensor width, the
    // simulator through its select mode, the Bayer flags of
    // BlueRedLineFollowedByGreenLine, the sampling rate (height, Y offset,
    // fast select), the processing tables, the gains, the line trigger and
    // encoder (off: mode 0), the inverted ExSync and flash polarities, the
    // image trigger's free run, the two digital outputs and the CC outputs.
    EXPECT_EQ(writes(), (std::vector<std::string>{
                            "600=1000000",
                            "Camera_FullMode=0",
                            "Camera_DvalMode=1",
                            "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor=1",
                            "ImageSelector_FG_IMG_SELECT_PHASE_Number=0",
                            "Buffer_0_DRAM_A_0_XLength=8192",
                            "LineMirrorX_Memory_Mem0_XLength=1024",
                            "LineMirrorX_AddrGen_LineWidthMinus1_Value=1023",
                            "Buffer_0_DRAM_A_0_YLength=2048",
                            "Trigger_Trigger_YOffset=0",
                            "Trigger_Trigger_YLength=2048",
                            "Trigger_Trigger_YOffset=0",
                            "ImageHeight_ImageHeight=2048",
                            "Buffer_0_DRAM_A_0_XOffset=0",
                            "Trigger_Trigger_YOffset=0",
                            "Trigger_Trigger_YLength=2048",
                            "Trigger_Trigger_YOffset=0",
                            "ImageHeight_ImageHeight=2048",
                            "SensorCorrection_SelectTapsAndSC_SelectSource=0",
                            "SensorCorrection_Buffer_TapWidthDiv8_Divisor=2048",
                            "SensorCorrection_Buffer_TapWidthDiv8Minus1_Value=2047",
                            "SensorCorrection_Buffer_Size_ImageWidth=2048",
                            "SensorCorrection_Buffer_Mult_ScaleFactor=1",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=0",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=1",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=2",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=3",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=4",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=5",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=6",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=7",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=8",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=9",
                            "SensorCorrection_RemovePixel_NormalizedSubSensorWidth_Divisor=16384",
                            "SensorCorrection_RemovePixel_DummyPixel_from=16384",
                            "SensorCorrection_SplitLine_LineLength=16384",
                            "SensorCorrection_SelectTapsAndSC_SelectSource=0",
                            "SensorCorrection_Buffer_TapWidthDiv8_Divisor=2048",
                            "SensorCorrection_Buffer_TapWidthDiv8Minus1_Value=2047",
                            "SensorCorrection_Buffer_Size_ImageWidth=2048",
                            "SensorCorrection_Buffer_Mult_ScaleFactor=1",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=0",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=1",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=2",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=3",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=4",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=5",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=6",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=7",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=8",
                            "SensorCorrection_Buffer_SubSensorOrder_LUTcontent=9",
                            "SensorCorrection_RemovePixel_NormalizedSubSensorWidth_Divisor=16384",
                            "SensorCorrection_RemovePixel_DummyPixel_from=16384",
                            "SensorCorrection_SplitLine_LineLength=16384",
                            "LineMirrorX_Enable_SelectSource=0",
                            "CameraSimulator_Enable_SelectSource=0",
                            "CameraSimulator_EnableX_Enable_Value=1",
                            "CameraSimulator_Y_Divisor=256",
                            "CameraSimulator_Offset_Value=0",
                            "CameraSimulator_Frame_Divisor=256",
                            "CameraSimulator_ControlPixelClock_Mode=1",
                            "CameraSimulator_Size_ImageWidth=2048",
                            "CameraSimulator_LineGap_Number=2048",
                            "CameraSimulator_Size_ImageHeight=1024",
                            "CameraSimulator_FrameGap_Number=1024",
                            "CameraSimulator_PixelFrequency_SequenceLength_ImageWidth=12207",
                            "CameraSimulator_PixelFrequency_ActivePixel_Number=1",
                            "CameraSimulator_TriggerValve_FreeRun_Select=1",
                            "CameraSimulator_TriggerValve_TriggerValve_Mode=2",
                            "DeBayerEnhanced_Interpolation_IsRB_Number=0",
                            "WhiteBalance_White_WhereAmI_Colour_InvX_Number=0",
                            "DeBayerEnhanced_Swap_IsBRthenGG_Value=1",
                            "WhiteBalance_White_WhereAmI_Colour_InvY_Number=0",
                            "DeBayerFast_Interpolation3x3_IsBCol_FirstR_Number=0",
                            "DeBayerFast_Interpolation5x5_IsBCol_FirstR_Number=0",
                            "DeBayerFast_Interpolation3x3_G_Line_FirstG_Number=0",
                            "DeBayerFast_Interpolation5x5_G_Line_FirstG_Number=0",
                            "Buffer_0_DRAM_A_0_YLength=2048",
                            "Trigger_Trigger_YOffset=0",
                            "Trigger_Trigger_YLength=2048",
                            "Trigger_Trigger_YOffset=0",
                            "ImageHeight_ImageHeight=2048",
                            "Trigger_Trigger_YOffset=0",
                            "Trigger_Trigger_YLength=2048",
                            "Trigger_Trigger_YOffset=0",
                            "ImageHeight_ImageHeight=2048",
                            "SelectFast_SelectSource=0",
                            "LookupTable_R_LUTcontent=0",
                            "LookupTable_G_LUTcontent=0",
                            "LookupTable_B_LUTcontent=0",
                            "WhiteBalance_White_RedCoefficient=1",
                            "WhiteBalance_White_BlueCoefficient=1",
                            "WhiteBalance_White_GreenCoefficient=1",
                            "Trigger_Trigger_LineTriggerMode=0",
                            "Trigger_Trigger_ExsyncEnable=1",
                            "Trigger_Trigger_LineTrgInSourceA=1",
                            "Trigger_Trigger_LineTrgInPolarity=0",
                            "Trigger_Trigger_LineTrgDebouncingTime=0.112",
                            "Trigger_Trigger_LineTrgDownscaler=1",
                            "Trigger_Trigger_LineTrgPhase=1",
                            "Trigger_Trigger_EncoderABMode=0",
                            "Trigger_Trigger_LineTrgInSourceB=2",
                            "Trigger_Trigger_EncoderABLead=0",
                            "Trigger_Trigger_EncoderCompensation=1",
                            "Trigger_Trigger_EncoderCompensationCount=0",
                            "Trigger_Trigger_ExsyncPeriod=200",
                            "Trigger_Trigger_ExsyncExposure=19",
                            "Trigger_Trigger_ExsyncPolarity=0",
                            "Trigger_Trigger_Exsync2Delay=0",
                            "Trigger_Trigger_ImgTriggerMode=0",
                            "Trigger_Trigger_MaxGatedHeight=0",
                            "Trigger_Trigger_YOffset=0",
                            "Trigger_Trigger_YLength=2048",
                            "Trigger_Trigger_YOffset=0",
                            "ImageHeight_ImageHeight=2048",
                            "Trigger_Trigger_ImgTriggerEnable=1",
                            "Trigger_Trigger_FlashEnable=1",
                            "Trigger_Trigger_ImgTrgInSource=0",
                            "Trigger_Trigger_ImgTrgInPolarity=0",
                            "Trigger_Trigger_ImgTrgDelay=0",
                            "Trigger_Trigger_ImgTrgDebouncingTime=0.112",
                            "Trigger_Trigger_FlashPolarity=0",
                            "Trigger_Trigger_FlashDelay=0",
                            "Trigger_Trigger_SoftwareTrgInput=0",
                            "Trigger_SetOut3_Mode=1",
                            "Trigger_SetOut7_Mode=1",
                            "Trigger_Trigger_CC1output=0",
                            "Trigger_Trigger_CC2output=8",
                            "Trigger_Trigger_CC3output=8",
                            "Trigger_Trigger_CC4output=8",
                        }));
    // The values read back are the constructor's.
    EXPECT_EQ(getInt(FG_CAMERASIMULATOR_SELECT_MODE), 1);
    // The rate is worked out from the whole number of 8 ns steps in the design. The 12207 steps in
    // the list above last 97.656 µs, which gives about 10240.03 lines per second and not a round
    // figure.
    EXPECT_DOUBLE_EQ(getDouble(FG_CAMERASIMULATOR_LINERATE), 1 / (12207 * 8e-9));
    // The value starts at 0, so the 255 expected below has to come from the table. On an identity
    // curve entry n holds n, and the last entry is the one that differs most from an empty table.
    ArrayElement32 entry{0, 255};
    ASSERT_EQ(get(FG_LUT_VALUE_RED, &entry, FG_VALUE_TYPE_ELEMENT), 0);
    EXPECT_EQ(entry.value, 255u) << "the identity curve of the processing defaults";
}

TEST_F(TeslinDefaults, AFailingDefaultDoesNotStopTheOthers) {
    session.reset();
    runtime.reset();
    // Both failures are set after the reset and before the new session exists, as the defaults are
    // written while the session starts. One hits the first default of the list and the other a
    // write in its middle.
    runtime.failIdWrite(FG_TIMEOUT, -99);
    runtime.failNativeWrite("Device1_Process0_CameraSimulator_Enable_SelectSource", -98);
    session = std::make_unique<AppletSession>(teslinLibrary());
    ASSERT_TRUE(session->started());
    // Neither -99 nor -98 shows up as a start error: the session counts as started although two of
    // its writes were refused.
    EXPECT_EQ(session->startError(), 0);
    const std::vector<std::string> all = writes();
    // The journal records a write even when the runtime refuses it, so the failed timeout is still
    // the first entry. The last entry matches the end of the full list, which shows that start-up
    // ran through to its final default.
    EXPECT_EQ(all.front(), "600=1000000");
    EXPECT_EQ(all.back(), "Trigger_Trigger_CC4output=8");
    // The get still answers the default, although the write that carried it to the runtime failed.
    EXPECT_EQ(getInt(FG_TIMEOUT), 1000000);
}

} // namespace
} // namespace qoro::test
