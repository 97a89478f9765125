// Teslin's own parameters through the exports, beside the line-scan
// layer's (tests/line_scan/): sensor readout correction and sampling rate,
// Bayer line order and white balance, and the region, with their bounds,
// the values and order of the native writes, the maxima they move and what
// a failed write leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "qoro/framework/standard_ids.h"
#include "compiled_tables.h"
#include "teslin_fixture.h"

namespace qoro::test {
namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kOk = 0;
// Any code would do, as long as the export hands it back unchanged: the failure tests compare the
// result of a set with exactly this number.
constexpr int32_t kInjected = -2030;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

using TeslinOwnParameters = TeslinParameters;

// A value out of range writes nothing and leaves the value as it was.
TEST_F(TeslinOwnParameters, IntegerBounds) {
    struct Case {
        int32_t id;
        int32_t value;
    };
    // The rows sit just past values that other tests accept: a sensor width of 32 and of 16384 is
    // taken, 31 and 16385 are not, and Bayer order 13 is taken while 14 is not. Readout mode 61 is
    // a gap rather than an end, since 62 is a valid mode, so a plain minimum and maximum check
    // would not be enough.
    const Case cases[] = {
        {FG_SENSORREADOUT, 61}, {FG_SENSORWIDTH, 16385}, {FG_SENSORWIDTH, 31},
        {FG_BAYERINIT, 14},     {FG_SAMPLING_RATE, 0},
    };
    for (const Case& c : cases) {
        // Read per row and before the journal is cleared, so that the journal holds only what the
        // refused set does.
        const int32_t before = getInt(c.id);
        runtime.clearJournal();
        EXPECT_EQ(setInt(c.id, c.value), FG_OUT_OF_RANGE) << c.id << " = " << c.value;
        EXPECT_TRUE(writes().empty()) << c.id << " = " << c.value;
        EXPECT_EQ(getInt(c.id), before) << c.id;
    }
}

TEST_F(TeslinOwnParameters, WhiteBalanceBoundsRefuseNaNAndWriteType5) {
    struct Case {
        int32_t id;
        double value;
        int32_t result;
        const char* native;
    };
    // 3.9990234375 is 4 - 1/1024, which a double holds exactly, so the value that reaches the
    // native can be compared with EXPECT_EQ; 3.9991 lies just above it. A null native name marks a
    // row that must be refused.
    const Case cases[] = {
        {FG_SCALINGFACTOR_RED, 3.9990234375, kOk, "WhiteBalance_White_RedCoefficient"},
        {FG_SCALINGFACTOR_BLUE, 0.0, kOk, "WhiteBalance_White_BlueCoefficient"},
        {FG_SCALINGFACTOR_RED, 3.9991, FG_OUT_OF_RANGE, nullptr},
        {FG_SCALINGFACTOR_GREEN, -0.001, FG_OUT_OF_RANGE, nullptr},
    };
    for (const Case& c : cases) {
        runtime.clearJournal();
        EXPECT_EQ(setDouble(c.id, c.value), c.result) << c.id << " = " << c.value;
        if (c.native) {
            // The whole journal is counted, not just the writes, so an accepted gain makes one
            // native call and no read beside it. It has to be an ASSERT because entry 0 is
            // dereferenced next.
            ASSERT_EQ(runtime.journalSize(), 1u) << c.id;
            EXPECT_EQ(runtime.journalEntry(0)->type, FG_VALUE_TYPE_DOUBLE);
            EXPECT_EQ(nativeDouble((std::string("Device1_Process0_") + c.native).c_str()), c.value);
        } else {
            EXPECT_EQ(runtime.journalSize(), 0u) << c.id;
        }
    }
    // NaN reaches no design value through any of the three gains.
    for (int32_t id : {FG_SCALINGFACTOR_RED, FG_SCALINGFACTOR_BLUE, FG_SCALINGFACTOR_GREEN}) {
        // NaN compares false with both bounds, so a check of the form "below minimum or above
        // maximum" would let it through. The stored value is tested with isnan because an equality
        // with NaN could never hold.
        runtime.clearJournal();
        EXPECT_EQ(setDouble(id, kNaN), FG_OUT_OF_RANGE) << id;
        EXPECT_EQ(runtime.journalSize(), 0u) << id;
        EXPECT_FALSE(std::isnan(getDouble(id))) << id;
    }
}

TEST_F(TeslinOwnParameters, AFailedWriteRestoresTheValueAndPutsBackEarlierWrites) {
    // Sensor correction: the writes before the failure are put back.
    const char* const select = "Device1_Process0_SensorCorrection_SelectTapsAndSC_SelectSource";
    const int64_t selectBefore = native(select);
    // The scale factor is the fifth write of a correction and the source select the first, so the
    // failure comes with four writes already done and the order table and line length still to
    // come.
    runtime.failNativeWrite("Device1_Process0_SensorCorrection_Buffer_Mult_ScaleFactor", kInjected);
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_SENSORREADOUT, 62), kInjected);
    EXPECT_EQ(getInt(FG_SENSORREADOUT), 0);
    // Without this check the next one would prove little: the select would also equal its old
    // value if it had never been written. Mode 62 writes 2 there, so an equal value after a touch
    // means it was put back.
    EXPECT_TRUE(touched(select));
    EXPECT_EQ(native(select), selectBefore);
    EXPECT_FALSE(touched("Device1_Process0_SensorCorrection_SplitLine_LineLength"));
    runtime.failNativeWrite("Device1_Process0_SensorCorrection_Buffer_Mult_ScaleFactor", 0);

    // The width's maximum update does not follow a failed write.
    runtime.failNativeWrite("Device1_Process0_LineMirrorX_Memory_Mem0_XLength", kInjected);
    // A width set writes the DRAM length first and the mirror length second, so the first write
    // has succeeded and must return to 8192. The x offset maximum stays 16384 - 8192 = 8192; had
    // it followed the refused width it would be 12288.
    EXPECT_EQ(setInt(FG_WIDTH, 4096), kInjected);
    EXPECT_EQ(getInt(FG_WIDTH), 8192);
    EXPECT_EQ(native("Device1_Process0_Buffer_0_DRAM_A_0_XLength"), 8192);
    EXPECT_EQ(nodeMaximum(FG_XOFFSET), 16384u - 8192u);
}

TEST_F(TeslinOwnParameters, SensorCorrection) {
    struct Case {
        int32_t mode;
        int32_t width;
        Strings writes;  // the nine natives, the order table as one text
        std::string order;
    };
    // In the first row 8192 / 5 gives 1638, the start of the dummy pixels. Rounded up to a
    // multiple of 8 that is 1640 = 205 * 8, hence 205 and 204, and five such parts make a line of
    // 8200. Width 100 in mode 53 shows the same rounding with one part: 13 * 8 = 104. Mode 0
    // expects 16384 although the sensor width is 8192. The fourth value is a quarter of the width
    // in each row.
    const Case cases[] = {
        {62, 8192, {"2", "205", "204", "2048", "10", "1640", "1638", "8200"}, "0246813579"},
        {0, 8192, {"0", "2048", "2047", "2048", "1", "16384", "16384", "16384"}, "0123456789"},
        {42, 32, {"1", "1", "0", "8", "8", "8", "8", "32"}, "0123456789"},
        {53, 100, {"3", "13", "12", "25", "2", "104", "100", "104"}, "0123456789"},
        {52, 16384, {"1", "512", "511", "4096", "8", "4096", "4096", "16384"}, "0246135789"},
    };
    const char* names[] = {"SelectTapsAndSC_SelectSource", "Buffer_TapWidthDiv8_Divisor",
                           "Buffer_TapWidthDiv8Minus1_Value", "Buffer_Size_ImageWidth", "Buffer_Mult_ScaleFactor",
                           "RemovePixel_NormalizedSubSensorWidth_Divisor", "RemovePixel_DummyPixel_from",
                           "SplitLine_LineLength"};
    for (const Case& c : cases) {
        // The width goes first, and the journal is cleared after it, so that its own writes do not
        // mix with those of the mode change under test.
        ASSERT_EQ(setInt(FG_SENSORWIDTH, c.width), kOk);
        runtime.clearJournal();
        ASSERT_EQ(setInt(FG_SENSORREADOUT, c.mode), kOk);
        // Nine natives, the table in ten records (each element read first,
        // for a put-back).
        std::vector<const SimJournalEntry*> sets;
        for (size_t i = 0; i < runtime.journalSize(); ++i)
            if (std::string(runtime.journalEntry(i)->function) == "Fg_setParameterWithType")
                sets.push_back(runtime.journalEntry(i));
        // 5 single writes, 10 table elements and 3 more single writes. The loops below index by
        // these positions, so a different count must stop the test here.
        ASSERT_EQ(sets.size(), 18u);
        Strings expected;
        for (int i = 0; i < 5; ++i) expected.push_back(std::string("SensorCorrection_") + names[i] + "=" + c.writes[i]);
        std::string order;
        for (size_t i = 5; i < 15; ++i) {
            EXPECT_EQ(sets[i]->type, FG_VALUE_TYPE_ELEMENT);
            EXPECT_EQ(sets[i]->index, i - 5);
            // Each expected element is a single digit, so the ten of them join into a text that
            // can be compared with the row's order.
            order += std::to_string(sets[i]->intValue);
        }
        EXPECT_EQ(order, c.order) << c.mode;
        Strings w = writes();
        // The table's ten records were checked above; removing them leaves the eight single
        // writes, still in order, for one comparison with the names.
        w.erase(w.begin() + 5, w.begin() + 15);
        for (int i = 5; i < 8; ++i) expected.push_back(std::string("SensorCorrection_") + names[i] + "=" + c.writes[i]);
        EXPECT_EQ(w, expected) << c.mode << " " << c.width;
    }
}

TEST_F(TeslinOwnParameters, SamplingRateWithTheHeightAtItsLimit) {
    ASSERT_EQ(setInt(FG_SAMPLING_RATE, 1), kOk);
    EXPECT_EQ(nodeMaximum(FG_HEIGHT), 65535u);
    EXPECT_EQ(native("Device1_Process0_SelectFast_SelectSource"), 1);
    // At rate 2 the lines are doubled: 32768 * 2 = 65536 exceeds 65535, so the rate is refused
    // because of the stored height. One line less gives 65534 and fits.
    ASSERT_EQ(setInt(FG_HEIGHT, 32768), kOk);
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_SAMPLING_RATE, 2), FG_OUT_OF_RANGE);
    EXPECT_EQ(getInt(FG_SAMPLING_RATE), 1);
    EXPECT_TRUE(writes().empty());
    ASSERT_EQ(setInt(FG_HEIGHT, 32767), kOk);
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_SAMPLING_RATE, 2), kOk);
    const Strings w = writes();
    ASSERT_FALSE(w.empty());
    // The buffer length takes the doubled height before the source select switches to the new
    // rate, and the height maximum then drops to 65535 / 2 = 32767.
    EXPECT_EQ(w.front(), "Buffer_0_DRAM_A_0_YLength=65534");
    EXPECT_EQ(w.back(), "SelectFast_SelectSource=0");
    EXPECT_EQ(nodeMaximum(FG_HEIGHT), 32767u);
    EXPECT_EQ(setInt(FG_HEIGHT, 32768), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_HEIGHT, 7), FG_OUT_OF_RANGE);
}

TEST_F(TeslinOwnParameters, RegionPartnersAndBayer) {
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_WIDTH, 16384), kOk);
    // The mirror works on units of 8 pixels: 16384 / 8 = 2048, and its last address is 2047. The
    // full width leaves no room for an offset, so the offset maximum falls to 0.
    EXPECT_EQ(writes(), (Strings{"Buffer_0_DRAM_A_0_XLength=16384", "LineMirrorX_Memory_Mem0_XLength=2048",
                                 "LineMirrorX_AddrGen_LineWidthMinus1_Value=2047"}));
    EXPECT_EQ(nodeMaximum(FG_XOFFSET), 0u);
    EXPECT_EQ(setInt(FG_XOFFSET, 16), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_XOFFSET, 8), FG_OUT_OF_RANGE);  // range before step
    // The narrower width raises the offset maximum to 8192 again, so 8 is now within range and
    // only its step can refuse it.
    ASSERT_EQ(setInt(FG_WIDTH, 8192), kOk);
    EXPECT_EQ(setInt(FG_XOFFSET, 8), FG_STEP_MISMATCH);
    EXPECT_EQ(setInt(FG_WIDTH, 8), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_WIDTH, 40), FG_STEP_MISMATCH);
    ASSERT_EQ(setInt(FG_XOFFSET, 8192), kOk);
    // The limits work both ways: an offset of 8192 leaves 16384 - 8192 pixels for the width, and
    // 8208 would pass the end of the line.
    EXPECT_EQ(nodeMaximum(FG_WIDTH), 8192u);
    EXPECT_EQ(setInt(FG_WIDTH, 8208), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_YOFFSET, 16777217), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_YOFFSET, 16777216), kOk);

    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_BAYERINIT, 13), kOk);
    // The complete list is compared in order, so an additional, missing or moved write fails as
    // well as a wrong value.
    EXPECT_EQ(writes(), (Strings{"DeBayerEnhanced_Interpolation_IsRB_Number=0",
                                 "WhiteBalance_White_WhereAmI_Colour_InvX_Number=0",
                                 "DeBayerEnhanced_Swap_IsBRthenGG_Value=0",
                                 "WhiteBalance_White_WhereAmI_Colour_InvY_Number=1",
                                 "DeBayerFast_Interpolation3x3_IsBCol_FirstR_Number=0",
                                 "DeBayerFast_Interpolation5x5_IsBCol_FirstR_Number=0",
                                 "DeBayerFast_Interpolation3x3_G_Line_FirstG_Number=1",
                                 "DeBayerFast_Interpolation5x5_G_Line_FirstG_Number=1"}));
}

TEST_F(TeslinOwnParameters, StartUpLimits) {
    // Double sampling rate.
    EXPECT_EQ(nodeMaximum(FG_HEIGHT), 32767u);
    // The region starts with width 8192 and x offset 0, so the offset may use the remaining 8192
    // and the width the full 16384.
    EXPECT_EQ(nodeMaximum(FG_XOFFSET), 8192u);
    EXPECT_EQ(nodeMaximum(FG_WIDTH), 16384u);
}

// Every writable parameter of the description accepts the value its get
// returns: numbers and enumerations here, the look-up-table values and the
// file names (texts and records) in their own suites. Each on a fresh
// start: a set may change what another get answers (the simulator's pixel
// frequency rewrites the sequence that its line rate is read from).
TEST_F(TeslinOwnParameters, EveryWritableRowAcceptsItsOwnValue) {
    int checked = 0;
    for (const CatalogueRow& row : qoro::test::teslinTables().description->catalogue) {
        if (row.type == PARAMETER_INFO_CATEGORY || (row.access & PARAMETER_ACCESS_WRITE) == 0) continue;
        // The old session has to end before the runtime it uses is reset. Assigning the new
        // session directly would also build it while the old one still existed.
        session.reset();
        runtime.reset();
        session = std::make_unique<AppletSession>(teslinLibrary());
        ASSERT_TRUE(session->started());
        if (row.type == PARAMETER_INFO_DOUBLE) {
            EXPECT_EQ(setDouble(row.id, getDouble(row.id)), kOk) << row.name;
            ++checked;
        } else if (row.type == PARAMETER_INFO_UINT32 || row.type == PARAMETER_INFO_ENUMERATION) {
            EXPECT_EQ(setInt(row.id, getInt(row.id)), kOk) << row.name;
            ++checked;
        }
    }
    // Guards against an empty or wrongly filtered catalogue, with which the loop would pass
    // without testing anything.
    EXPECT_GT(checked, 60);
}

} // namespace
} // namespace qoro::test
