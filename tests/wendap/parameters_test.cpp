// Wendap's standard parameters through its exports and the runtime's
// journal: the dispatch over all its rows, the values after start-up,
// Wendap's own handlers (sensor correction, region and tap sorting, height
// and y offset with the image-trigger geometry, image-trigger mode and
// asynchronous height), the gray rows it takes from the area layer, and
// its configuration files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "compiled_tables.h"
#include "configuration_text.h"
#include "qoro/framework/standard_ids.h"
#include "wendap_fixture.h"

namespace qoro::test {
namespace {

using Strings = std::vector<std::string>;

// Category rows are skipped so that their ids cannot match a parameter's. Null stands for a
// parameter without a node, which the two helpers below take as one the runtime answers.
const CatalogueRow* nodeRowOf(int32_t id) {
    for (const CatalogueRow& row : wendapTables().description->catalogue)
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
    // An array is read one entry at a time here. The zeroed buffers of the callers then ask for
    // entry 0, since the index is part of the element passed in.
    case PARAMETER_INFO_INT_ARRAY: return FG_VALUE_TYPE_ELEMENT;
    // The remaining types, enumerations among them, are read as plain 32-bit values.
    default: return FG_VALUE_TYPE_UINT32;
    }
}

// A parameter without a node counts as read-only, since the runtime answers it and no setter
// stands behind it.
bool isReadOnly(int32_t id) {
    const CatalogueRow* row = nodeRowOf(id);
    return row ? row->access == kAccessRead : true;
}

using Dispatch = WendapParameters;

// ---- the dispatch ----

TEST_F(Dispatch, EveryRowReadsRefusesItsPortAndReadOnlySets) {
    int32_t readOnly = 0;
    for (const StandardParameter& p : wendapTables().description->parameters) {
        // One buffer serves all types: aligned for doubles and 64-bit values, long enough for
        // texts, and zeroed so that an array element names entry 0.
        alignas(8) unsigned char buffer[2048] = {};
        const int32_t type = typeCodeOf(p.id);
        EXPECT_EQ(get(p.id, buffer, type), 0) << p.name;
        EXPECT_EQ(get(p.id, buffer, type, 1), FG_INVALID_ARGUMENT) << p.name;
        // The port is checked before the access: a read-only parameter answers FG_INVALID_ARGUMENT
        // here too, and FG_PARAMETER_READ_ONLY just when the port is right.
        EXPECT_EQ(set(p.id, buffer, type, 1), FG_INVALID_ARGUMENT) << p.name;
        if (isReadOnly(p.id)) {
            ++readOnly;
            EXPECT_EQ(set(p.id, buffer, type), FG_PARAMETER_READ_ONLY) << p.name;
        }
    }
    // Together with the 69 writable rows of the next test this makes 99 parameters; adding one
    // moves one of the two counts.
    EXPECT_EQ(readOnly, 30);
    int32_t value = 0;
    EXPECT_EQ(get(FG_SENSORWIDTH, &value, FG_VALUE_TYPE_UINT32), FG_INVALID_ARGUMENT) << "the colour applet's id";
    EXPECT_EQ(set(FG_SENSORWIDTH, &value, FG_VALUE_TYPE_UINT32), FG_INVALID_ARGUMENT);
}

// Each value in effect after start-up must pass its own setter, so a default outside its range or
// off its grid shows up here.
TEST_F(Dispatch, EveryWritableRowTakesTheValueItReads) {
    int32_t writable = 0;
    for (const StandardParameter& p : wendapTables().description->parameters) {
        if (isReadOnly(p.id)) continue;
        ++writable;
        alignas(8) unsigned char buffer[2048] = {};
        const int32_t type = typeCodeOf(p.id);
        // Fatal, because after a failed read the set would send the zeroed buffer instead of the
        // parameter's value.
        ASSERT_EQ(get(p.id, buffer, type), 0) << p.name;
        EXPECT_EQ(set(p.id, buffer, type), 0) << p.name;
    }
    EXPECT_EQ(writable, 69);
}

TEST_F(Dispatch, ValuesAfterStartUp) {
    struct IntCase {
        int32_t id;
        int32_t value;
    };
    const IntCase ints[] = {
        {FG_WIDTH, 1024},        {FG_HEIGHT, 1024},      {FG_CAMERASIMULATOR_WIDTH, 1024}, {FG_FORMAT, 3},
        {FG_SC, 0},              {FG_NOISEFILTER, 0},    {FG_LUT_TYPE, 3},                 {FG_SENDSOFTWARETRIGGER, 1},
        {FG_PIXELDEPTH, 8},      {FG_APPLET_VERSION, 3}, {FG_APPLET_REVISION, 0},          {FG_IMGTRIGGERMODE, 0},
        {FG_CAMERASIMULATOR_SELECT_MODE, 1},             {FG_IMGTRIGGER_ASYNC_HEIGHT, 1024},
    };
    // The id is printed on failure because the table carries no names.
    for (const IntCase& c : ints) EXPECT_EQ(getInt(c.id), c.value) << c.id;
    // Compared exactly: the computed maximum falls just short of 1000, and 1000.0 would not match.
    EXPECT_EQ(nodeMaximumDouble(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 999.9999999999999);
    EXPECT_EQ(nodeMaximum(FG_XOFFSET), 16384u - 1024u) << "the width default moved it";
    char hap[64] = {};
    // Checks that the read succeeds and leaves the text itself open.
    ASSERT_EQ(get(FG_HAP_FILE, hap, FG_VALUE_TYPE_STRING), 0);
}

TEST_F(Dispatch, SensorCorrectionSwitch) {
    EXPECT_EQ(setInt(FG_SC, 1), 0);
    EXPECT_EQ(getInt(FG_SC), 1);
    // The names in writes() come without the "Device1_Process0_" prefix that native() and the
    // runtime's calls take.
    EXPECT_EQ(writes(), (Strings{"TapSorting_Enable_SelectSource=1"}));
    runtime.clearJournal();
    // 2 is the first value past the switch's 0 and 1. The refusal must leave the stored value and
    // the design alone, so the 1 set before is still read back.
    EXPECT_EQ(setInt(FG_SC, 2), FG_OUT_OF_RANGE);
    EXPECT_EQ(getInt(FG_SC), 1);
    EXPECT_TRUE(writes().empty());
}

TEST_F(Dispatch, EveryDoubleSetterRefusesNaN) {
    int32_t doubles = 0;
    for (const StandardParameter& p : wendapTables().description->parameters) {
        if (isReadOnly(p.id) || typeCodeOf(p.id) != FG_VALUE_TYPE_DOUBLE) continue;
        ++doubles;
        // Taken before the attempt and compared after it. NaN is not equal to itself, so a NaN
        // that slipped into the store would fail that comparison too.
        const double before = getDouble(p.id);
        runtime.clearJournal();
        // Comparisons with NaN are false, so a setter that merely asks whether the value is below
        // the minimum or above the maximum would let it through.
        EXPECT_EQ(setDouble(p.id, std::nan("")), FG_OUT_OF_RANGE) << p.name;
        EXPECT_EQ(getDouble(p.id), before) << p.name;
        EXPECT_TRUE(writes().empty()) << p.name;
    }
    // Guards the loop itself: if the type lookup stopped finding doubles, the test would otherwise
    // pass without checking anything.
    EXPECT_GE(doubles, 10);
}

// ---- region and tap sorting ----

TEST_F(Dispatch, WidthWritesTapSortingBeforeTheBuffer) {
    // An offset other than 0 makes the sum differ from the width, so the tap sorting values show
    // that both parts went in.
    ASSERT_EQ(setInt(FG_XOFFSET, 64), 0);
    runtime.clearJournal();
    // The width is already 1024 from start-up. The full list is written all the same, so a setter
    // that skips unchanged values would fail.
    ASSERT_EQ(setInt(FG_WIDTH, 1024), 0);
    // s = 1024 + 64 = 1088: 1088 >> 6 = 17, 1088 >> 3 = 136.
    EXPECT_EQ(writes(), (Strings{"TapSorting_Size_ScaleWidthDiv64_ScaleFactor=17", "TapSorting_WidthDiv8_XLength=136",
                                 "Buffer_0_DRAM_A_0_XLength=1024", "LineMirrorX_Memory_Mem0_XLength=128",
                                 "LineMirrorX_AddrGen_LineWidthMinus1_Value=127"}));
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_XOFFSET, 128), 0);
    // Now s = 1024 + 128 = 1152: 1152 >> 6 = 18 and 1152 >> 3 = 144. An offset change rewrites the
    // tap sorting and the buffer's offset but neither the buffer's length nor the mirror.
    EXPECT_EQ(writes(), (Strings{"TapSorting_Size_ScaleWidthDiv64_ScaleFactor=18", "TapSorting_WidthDiv8_XLength=144",
                                 "Buffer_0_DRAM_A_0_XOffset=128"}));
}

TEST_F(Dispatch, WidthAndXOffsetCases) {
    // The grid is 16 pixels, and 1000 is 62.5 steps. The values meant to fail on range are
    // multiples of 16 (16400 = 1025 * 16), so their error cannot come from the grid.
    struct Case {
        const char* what;
        int32_t id;
        int32_t value;
        int32_t result;
        int32_t widthAfter, xOffsetAfter;
    };
    // Each case starts from width 1024 and x offset 0.
    const Case cases[] = {
        {"off the grid", FG_WIDTH, 1000, FG_STEP_MISMATCH, 1024, 0},
        {"below 32", FG_WIDTH, 16, FG_OUT_OF_RANGE, 1024, 0},
        {"negative", FG_WIDTH, -16, FG_OUT_OF_RANGE, 1024, 0},
        {"the whole line", FG_WIDTH, 16384, 0, 16384, 0},
        {"past the line", FG_WIDTH, 16400, FG_OUT_OF_RANGE, 1024, 0},
        {"offset off the grid", FG_XOFFSET, 8, FG_STEP_MISMATCH, 1024, 0},
        {"offset to the end", FG_XOFFSET, 15360, 0, 1024, 15360},
        {"offset past the end", FG_XOFFSET, 15376, FG_OUT_OF_RANGE, 1024, 0},
        {"negative offset", FG_XOFFSET, -16, FG_OUT_OF_RANGE, 1024, 0},
    };
    for (const Case& c : cases) {
        // The offset goes first: 0 fits beside any legal width, so the width set after it succeeds
        // whatever the last case left behind.
        ASSERT_EQ(setInt(FG_XOFFSET, 0), 0);
        ASSERT_EQ(setInt(FG_WIDTH, 1024), 0);
        EXPECT_EQ(setInt(c.id, c.value), c.result) << c.what;
        EXPECT_EQ(getInt(FG_WIDTH), c.widthAfter) << c.what;
        EXPECT_EQ(getInt(FG_XOFFSET), c.xOffsetAfter) << c.what;
        // The offset's maximum follows the width in effect, also after a refusal: width 1024
        // leaves 15360 and the whole line leaves 0.
        EXPECT_EQ(nodeMaximum(FG_XOFFSET), 16384u - c.widthAfter) << c.what;
        // The width's maximum is compared after an accepted offset: with the offset at 15360 it
        // falls to 1024.
        if (c.id == FG_XOFFSET && c.result == 0) {
            EXPECT_EQ(nodeMaximum(FG_WIDTH), 16384u - c.xOffsetAfter) << c.what;
        }
    }
    // A width of the whole line leaves no room, so even the smallest step of the offset is
    // refused.
    ASSERT_EQ(setInt(FG_WIDTH, 16384), 0);
    EXPECT_EQ(setInt(FG_XOFFSET, 16), FG_OUT_OF_RANGE);
}

// ---- height, y offset and the image-trigger geometry ----

TEST_F(Dispatch, HeightAndYOffsetBounds) {
    EXPECT_EQ(setInt(FG_HEIGHT, 1), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_HEIGHT, 65535), FG_OUT_OF_RANGE);
    // 16777216 is 2^24 and itself allowed; the next value is the first one refused.
    ASSERT_EQ(setInt(FG_YOFFSET, 16777216), 0);
    EXPECT_EQ(setInt(FG_YOFFSET, 16777217), FG_OUT_OF_RANGE);
    EXPECT_EQ(getInt(FG_YOFFSET), 16777216);
    // Taken after the y offset has reached its largest value and compared once the height is set:
    // neither bounds the other here, unlike width and x offset.
    const uint32_t heightMaximum = nodeMaximum(FG_HEIGHT);
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_HEIGHT, 65534), 0) << "whatever the y offset";
    // The trigger's offset is 0 while its length changes and gets its stored value back
    // afterwards. The exact list pins this order as well as the values.
    EXPECT_EQ(writes(), (Strings{"Buffer_0_DRAM_A_0_YLength=65534", "Trigger_Trigger_YOffset=0",
                                 "Trigger_Trigger_YLength=65534", "Trigger_Trigger_YOffset=16777216",
                                 "ImageHeight_ImageHeight=65534"}));
    EXPECT_EQ(nodeMaximum(FG_HEIGHT), heightMaximum) << "no limit moves";
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_YOFFSET, 5), 0);
    // A new y offset repeats the trigger's length and the image height but leaves the buffer's
    // length out, since that depends on the height alone.
    EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=65534",
                                 "Trigger_Trigger_YOffset=5", "ImageHeight_ImageHeight=65534"}));
}

TEST_F(Dispatch, ImageTriggerModesCodesLengthsAndAccess) {
    // Height and asynchronous height differ on purpose, so the length written tells where it came
    // from: 500 from the height, 300 from the asynchronous one.
    ASSERT_EQ(setInt(FG_HEIGHT, 500), 0);
    ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 300), 0);
    // Several modes share a design code: 2 and 8 both write 1, 5 and 6 both write 2. The gated
    // flag and the trigger length tell the members of each pair apart.
    struct Case {
        int32_t mode;
        int32_t designMode, maxGated;
        int32_t length;
        int32_t inputAccess, asyncAccess;
    };
    const Case cases[] = {
        {0, 0, 0, 500, 1, 1},   {2, 1, 0, 500, 7, 1}, {8, 1, 0, 300, 7, 7},
        {5, 2, 0, 500, 7, 1},   {6, 2, 1, 65534, 7, 1},
    };
    for (const Case& c : cases) {
        runtime.clearJournal();
        ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, c.mode), 0) << c.mode;
        // The y offset was never set in this test, so the write that clears it and the one that
        // restores it look the same.
        EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_ImgTriggerMode=" + std::to_string(c.designMode),
                                     "Trigger_Trigger_MaxGatedHeight=" + std::to_string(c.maxGated),
                                     "Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=" + std::to_string(c.length),
                                     "Trigger_Trigger_YOffset=0", "ImageHeight_ImageHeight=500"}))
            << c.mode;
        for (int32_t id : {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY, FG_IMGTRIGGERGATEDELAY, FG_IMGTRIGGERDEBOUNCING})
            EXPECT_EQ(nodeAccess(id), c.inputAccess) << c.mode << " " << id;
        // The asynchronous height opens for writing in mode 8 alone, while the four input
        // parameters open in each mode of the table but free run.
        EXPECT_EQ(nodeAccess(FG_IMGTRIGGER_ASYNC_HEIGHT), c.asyncAccess) << c.mode;
    }
    // In the gated multi-buffer mode a height change keeps the longest trigger.
    runtime.clearJournal();
    // Relies on mode 6 being the last row of the table: the loop leaves it in effect, and
    // reordering the rows would change the length expected here.
    ASSERT_EQ(setInt(FG_HEIGHT, 700), 0);
    EXPECT_EQ(writes(), (Strings{"Buffer_0_DRAM_A_0_YLength=700", "Trigger_Trigger_YOffset=0",
                                 "Trigger_Trigger_YLength=65534", "Trigger_Trigger_YOffset=0",
                                 "ImageHeight_ImageHeight=700"}));
}

TEST_F(Dispatch, AsyncHeightWritesOnlyInTheMultiBufferMode) {
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 1), FG_OUT_OF_RANGE);
    // 2 is the smallest height taken, right above the refused 1.
    ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 2), 0);
    EXPECT_EQ(getInt(FG_IMGTRIGGER_ASYNC_HEIGHT), 2);
    EXPECT_TRUE(writes().empty()) << "free run: stored only";
    EXPECT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 16777217), FG_OUT_OF_RANGE);
    // A y offset other than 0 makes the restoring write visible at the end of the list below.
    ASSERT_EQ(setInt(FG_YOFFSET, 9), 0);
    ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, 8), 0);
    runtime.clearJournal();
    // In mode 8 the value goes straight to the trigger's length, between the clearing and the
    // restoring of the offset. The image height is not written, as the frame itself keeps its
    // size.
    ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 16777216), 0);
    EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=16777216",
                                 "Trigger_Trigger_YOffset=9"}));
}

TEST_F(Dispatch, ABadImageTriggerModeChangesNothing) {
    // Starts from a mode other than the default, so that an unchanged mode cannot be confused with
    // one reset to 0.
    ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, 2), 0);
    runtime.clearJournal();
    // The gaps between the valid codes 0, 2, 5, 6 and 8, and one value on either side of them.
    for (int32_t bad : {1, 3, 4, 7, 9, -1}) {
        EXPECT_EQ(setInt(FG_IMGTRIGGERMODE, bad), FG_OUT_OF_RANGE) << bad;
        EXPECT_EQ(getInt(FG_IMGTRIGGERMODE), 2);
        EXPECT_EQ(nodeAccess(FG_IMGTRIGGERINSRC), 7);
    }
    // One check after the loop covers all six attempts, since the journal was cleared before the
    // first.
    EXPECT_TRUE(writes().empty());
}

// ---- the gray rows ----

TEST_F(Dispatch, GrayFormatNoiseFilterAndTable) {
    EXPECT_EQ(setInt(FG_FORMAT, 3), 0);
    // A refused format must leave the one in effect, which the next line reads back.
    EXPECT_EQ(setInt(FG_FORMAT, 2), FG_OUT_OF_RANGE);
    EXPECT_EQ(getInt(FG_FORMAT), 3);
    runtime.clearJournal();
    ASSERT_EQ(setInt(FG_NOISEFILTER, 1), 0);
    EXPECT_EQ(writes(), (Strings{"NoiseFilter_Select_Value=1"}));
    EXPECT_EQ(getInt(FG_NOISEFILTER), 1);

    // The identity curve after start-up, entry by entry and as a block.
    ArrayElement32 last{0, 255};
    ASSERT_EQ(get(FG_LUT_VALUE, &last, FG_VALUE_TYPE_ELEMENT), 0);
    EXPECT_EQ(last.value, 255u);
    // Filled with a value that no entry of the identity curve has, so an entry the block read
    // misses cannot pass.
    std::vector<uint32_t> table(256, 0xFFFFFFFF);
    ArrayBlock block{};
    block.values = table.data();
    block.firstIndex = 0;
    block.count = 256;
    block.valueType = FG_VALUE_TYPE_UINT32;
    ASSERT_EQ(get(FG_LUT_VALUE, &block, FG_VALUE_TYPE_BLOCK), 0);
    for (uint32_t i = 0; i < 256; ++i) EXPECT_EQ(table[i], i) << i;
    // Index 256 is the first one past the 256 entries.
    ArrayElement32 past{0, 256};
    EXPECT_EQ(get(FG_LUT_VALUE, &past, FG_VALUE_TYPE_ELEMENT), FG_INVALID_ARGUMENT);

    // A block set reaches the design and reads back.
    for (uint32_t i = 0; i < 256; ++i) table[i] = 255 - i;
    runtime.clearJournal();
    // The block still points at the table, so the reversed values go out through the descriptor
    // used for the read.
    ASSERT_EQ(set(FG_LUT_VALUE, &block, FG_VALUE_TYPE_BLOCK), 0);
    EXPECT_TRUE(touched("Device1_Process0_LookupTable_LookupTable_LUTcontent"));
    ArrayElement32 first{0, 0};
    ASSERT_EQ(get(FG_LUT_VALUE, &first, FG_VALUE_TYPE_ELEMENT), 0);
    // Entry 0 was 0 in the identity curve and is 255 - 0 = 255 in the reversed one.
    EXPECT_EQ(first.value, 255u);
    // The element holds the value first and the index second: this puts 7 into entry 3, which the
    // block had set to 252.
    ArrayElement32 entry{7, 3};
    ASSERT_EQ(set(FG_LUT_VALUE, &entry, FG_VALUE_TYPE_ELEMENT), 0);
    ArrayElement32 back{0, 3};
    ASSERT_EQ(get(FG_LUT_VALUE, &back, FG_VALUE_TYPE_ELEMENT), 0);
    EXPECT_EQ(back.value, 7u);
    EXPECT_EQ(setDouble(FG_PROCESSING_GAIN, std::nan("")), FG_OUT_OF_RANGE) << "NaN is refused";
}

TEST_F(Dispatch, GrayTableBlocksCopyOrRefuseAndTheCurveIsClamped) {
    // A block of element code 4098: the runtime takes no such block, and the
    // table the gets read stays in step with the design.
    uint32_t values[4] = {40, 30, 20, 10};
    // The values differ from the identity entries 100 to 103, so even a partly copied block would
    // be seen.
    ArrayBlock elements{FG_VALUE_TYPE_ELEMENT, 100, 4, 0, values};
    EXPECT_NE(set(FG_LUT_VALUE, &elements, FG_VALUE_TYPE_BLOCK), 0);
    for (uint32_t i = 0; i < 4; ++i) {
        ArrayElement32 e{0, 100 + i};
        ASSERT_EQ(get(FG_LUT_VALUE, &e, FG_VALUE_TYPE_ELEMENT), 0);
        // Read from the runtime and not through the applet, to compare the design's own table with
        // the copy the applet answers from.
        ArrayElement32 design{0, 100 + i};
        ASSERT_EQ(runtime.getNativeValue("Device1_Process0_LookupTable_LookupTable_LUTcontent", &design,
                                         FG_VALUE_TYPE_ELEMENT),
                  0);
        EXPECT_EQ(e.value, 100 + i) << "the identity curve stays";
        EXPECT_EQ(design.value, e.value) << i;
    }

    // A block get either fills the caller's values or answers an error;
    // it never answers 0 with the buffer left as it was.
    struct BadBlock {
        const char* what;
        int32_t valueType;
        uint32_t first, count;
    };
    const BadBlock bad[] = {
        {"a text value type", FG_VALUE_TYPE_STRING, 0, 4},
        {"past the table", FG_VALUE_TYPE_UINT32, 254, 4},
        {"an index past the table", FG_VALUE_TYPE_UINT32, 256, 1},
    };
    for (const BadBlock& b : bad) {
        // A marker that no table entry can equal, so a refused read that still wrote to the buffer
        // is noticed.
        uint32_t out[4] = {0xDEAD, 0xDEAD, 0xDEAD, 0xDEAD};
        ArrayBlock block{b.valueType, b.first, b.count, 0, out};
        // A block that reaches past the end is refused whole and not cut short: 254 + 4 = 258 is
        // more than 256, though two of its entries exist.
        EXPECT_EQ(get(FG_LUT_VALUE, &block, FG_VALUE_TYPE_BLOCK), FG_INVALID_ARGUMENT) << b.what;
        EXPECT_EQ(out[0], 0xDEADu) << b.what;
    }

    // The processing curve stays within 0..255 whatever the gain and offset.
    ASSERT_EQ(setDouble(FG_PROCESSING_GAIN, 4.0), 0);
    // Entry 200 with gain 4 would be 800 and has to stop at 255.
    ArrayElement32 top{0, 200};
    ASSERT_EQ(get(FG_LUT_VALUE, &top, FG_VALUE_TYPE_ELEMENT), 0);
    EXPECT_EQ(top.value, 255u);
    // The gain goes back to 1 first, so the result below comes from the offset alone. The element
    // starts at 0xFFFF to show that the 0 was really read.
    ASSERT_EQ(setDouble(FG_PROCESSING_GAIN, 1.0), 0);
    ASSERT_EQ(setDouble(FG_PROCESSING_OFFSET, -0.5), 0);
    ArrayElement32 bottom{0xFFFF, 10};
    ASSERT_EQ(get(FG_LUT_VALUE, &bottom, FG_VALUE_TYPE_ELEMENT), 0);
    EXPECT_EQ(bottom.value, 0u);
}

TEST_F(Dispatch, LutFilesHoldOneGraySection) {
    const std::string saved = ::testing::TempDir() + "wendap_gray_table.lut";
    ASSERT_EQ(setDouble(FG_PROCESSING_GAIN, 2.0), 0);
    ASSERT_EQ(set(FG_LUT_SAVE_FILE, saved.c_str(), FG_VALUE_TYPE_STRING), 0);
    std::stringstream text;
    text << std::ifstream(saved).rdbuf();
    // The line feed before the name makes sure that the section header starts a line of its own.
    EXPECT_NE(text.str().find("\n[gray]\n"), std::string::npos);
    EXPECT_EQ(text.str().find("[red]"), std::string::npos);

    // Undoes the gain in effect, so entry 100 can be 2 * 100 = 200 again just by loading the file.
    ASSERT_EQ(setDouble(FG_PROCESSING_GAIN, 1.0), 0);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0) << "custom tables";
    ASSERT_EQ(set(FG_LUT_CUSTOM_FILE, saved.c_str(), FG_VALUE_TYPE_STRING), 0);
    ArrayElement32 e{0, 100};
    ASSERT_EQ(get(FG_LUT_VALUE, &e, FG_VALUE_TYPE_ELEMENT), 0);
    EXPECT_EQ(e.value, 200u) << "the saved gain-2 curve is back";
    std::remove(saved.c_str());
}

// ---- configuration files ----

class Configuration : public WendapParameters {
protected:
    // gtest calls this after a fatal failure as well, so the file is removed even when a test
    // stops half way.
    void TearDown() override {
        std::remove(path.c_str());
        WendapParameters::TearDown();
    }
    // Saves and hands back the text in one step. EXPECT is used because ASSERT returns without a
    // value and so cannot stand in a function that returns one.
    std::string save() {
        EXPECT_EQ((*session)->Fg_saveConfig(session->handle(), path.c_str()), 0);
        return read();
    }
    // A file that cannot be opened reads as an empty text, which then fails the comparisons of the
    // tests.
    std::string read() {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The temporary stream is closed at the end of the statement, so the text is complete on disk
    // before a load reads it.
    void write(const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }
    int32_t load() { return (*session)->Fg_loadConfig(session->handle(), path.c_str()); }

    // One file per test: ctest runs the cases of this suite in parallel.
    const std::string path = ::testing::TempDir() + "wendap_configuration_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".mcf";
};

TEST_F(Configuration, RoundTripOfEveryKeyWithoutTheSensorCorrection) {
    ASSERT_EQ(setInt(FG_SC, 1), 0);
    ASSERT_EQ(setInt(FG_NOISEFILTER, 1), 0);
    ASSERT_EQ(setInt(FG_XOFFSET, 32), 0);
    ASSERT_EQ(setInt(FG_HEIGHT, 2000), 0);
    const std::string file = save();
    Strings keys;
    // A key starts after a line feed and ends before the next '='. In "\nFG_WIDTH=1024;" with the
    // feed at 0 and the '=' at 9, the key is the 9 - 0 - 1 = 8 characters from 1 on.
    for (std::size_t at = file.find("\nFG_"); at != std::string::npos; at = file.find("\nFG_", at + 1))
        keys.push_back(file.substr(at + 1, file.find('=', at) - at - 1));
    // Fatal, because the loop below uses the same index for both lists. It also pins the order of
    // the keys, not just their number.
    ASSERT_EQ(keys.size(), wendapTables().description->configKeys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], wendapTables().description->configKeys[i].key) << i;
    EXPECT_NE(file.find("\nTyp='Wendap';"), std::string::npos);
    EXPECT_NE(file.find("\nFG_NOISEFILTER=1;"), std::string::npos);

    // Other values than the saved ones, so the load has to bring them back. The switch differs
    // too, and its staying 0 shows that the file does not carry it.
    ASSERT_EQ(setInt(FG_SC, 0), 0);
    ASSERT_EQ(setInt(FG_NOISEFILTER, 0), 0);
    ASSERT_EQ(setInt(FG_HEIGHT, 100), 0);
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(getInt(FG_SC), 0) << "not in the file";
    EXPECT_EQ(getInt(FG_NOISEFILTER), 1);
    EXPECT_EQ(getInt(FG_HEIGHT), 2000);
    EXPECT_EQ(getInt(FG_XOFFSET), 32);
    const std::string again = save();
    EXPECT_EQ(again, file) << "a second save is byte-identical";
}

TEST_F(Configuration, WidthAndXOffsetAreCheckedAgainstTheFilesValues) {
    // With 8192 in effect an offset of 15360 would reach 23552, past the line's 16384. Beside the
    // file's own width it fits exactly: 1024 + 15360 = 16384. The load succeeds just when the two
    // file values are checked against each other.
    ASSERT_EQ(setInt(FG_WIDTH, 8192), 0);
    std::string file = save();
    file = withLine(file, "FG_WIDTH", "FG_WIDTH=1024;");
    file = withLine(file, "FG_XOFFSET", "FG_XOFFSET=15360;");
    write(file);
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(getInt(FG_WIDTH), 1024);
    EXPECT_EQ(getInt(FG_XOFFSET), 15360);
    EXPECT_EQ(native("Device1_Process0_Buffer_0_DRAM_A_0_XOffset"), 15360);
    // (1024 + 15360) >> 3 = 2048: the tap sorting has to see both new values together.
    EXPECT_EQ(native("Device1_Process0_TapSorting_WidthDiv8_XLength"), (1024 + 15360) >> 3);
}

TEST_F(Configuration, AHeightPastTheLimitLoadsButLeavesTheBufferAlone) {
    // 65535 is one past the largest height the setter takes. The load still answers 0 and keeps
    // the number, but the buffer's length in the design stays as it was.
    const std::string file = withLine(save(), "FG_HEIGHT", "FG_HEIGHT=65535;");
    write(file);
    const int64_t before = native("Device1_Process0_Buffer_0_DRAM_A_0_YLength");
    ASSERT_EQ(load(), 0);
    EXPECT_EQ(getInt(FG_HEIGHT), 65535);
    EXPECT_EQ(native("Device1_Process0_Buffer_0_DRAM_A_0_YLength"), before);
}

TEST_F(Configuration, AFileWithoutTheNoiseFilterFailsBeforeAnySetter) {
    std::string file = save();
    file = withLine(file, "FG_TIMEOUT", "FG_TIMEOUT=777;");
    write(withLine(file, "FG_NOISEFILTER", ""));
    runtime.clearJournal();
    // A load first takes in the keys and then runs the setters. A missing key stops it in the
    // first part, so the timeout's new value is stored although nothing has reached the design.
    EXPECT_EQ(load(), FG_CONFIG_LOAD_FAILED);
    EXPECT_EQ(getInt(FG_TIMEOUT), 777) << "keys before it are stored";
    EXPECT_TRUE(writes().empty()) << "no setter ran";
}

TEST_F(Configuration, AHostileFileCausesNoOutOfRangeNative) {
    std::string file = save();
    // 20000 is a multiple of 16 (1250 steps), so it is the range and not the grid that refuses it.
    file = withLine(file, "FG_XOFFSET", "FG_XOFFSET=20000;");
    file = withLine(file, "FG_PROCESSING_GAMMA", "FG_PROCESSING_GAMMA=0;");
    write(file);
    runtime.clearJournal();
    (void)load();
    EXPECT_EQ(native("Device1_Process0_Buffer_0_DRAM_A_0_XOffset"), 0);
    // The last value in the design is not enough: the journal shows that the offset was not
    // written even for a moment.
    for (const std::string& w : writes()) EXPECT_NE(w, "Buffer_0_DRAM_A_0_XOffset=20000");
    // The stored value and the one in effect part here: the read answers the file's 20000 while
    // the design still has 0.
    EXPECT_EQ(getInt(FG_XOFFSET), 20000) << "the rejected value stays stored";
    EXPECT_EQ(setInt(FG_WIDTH, 1024), 0) << "the refused offset bounds nothing";
    // The whole line fits just beside an offset of 0. Counted from the stored 20000, no width
    // would fit at all.
    EXPECT_EQ(setInt(FG_WIDTH, 16384), 0) << "the offset in effect is 0";
}

// Keys read from the design: the encoder's compensation counter, the
// digital inputs and (in the line-rate mode of the start-up) the
// simulator's line and frame rates.
TEST_F(Configuration, ASaveWithAnUnreadableKeyFailsAndKeepsTheOldFile) {
    const std::string before = save();
    // Changes a saved value, so that a file replaced in spite of the failure would differ from the
    // old text.
    ASSERT_EQ(setInt(FG_NOISEFILTER, 1), 0);
    for (const char* unreadable : {"Device1_Process0_Trigger_Trigger_EncoderCompensationCount",
                                   "Device1_Process1_Trigger_InputStatus_Status",
                                   "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth"}) {
        runtime.failNativeRead(unreadable, -55);
        // The caller gets the save's own error and not the -55 of the native.
        EXPECT_EQ((*session)->Fg_saveConfig(session->handle(), path.c_str()), FG_FILE_NOT_WRITTEN) << unreadable;
        EXPECT_EQ(read(), before) << unreadable;
        // Lifts the failure again, so that each round has a single unreadable native.
        runtime.failNativeRead(unreadable, 0);
    }
}

TEST_F(Configuration, ALongLutPathSurvivesTheRoundTrip) {
    // The slash and 1022 letters make 1023 characters, or 1024 bytes with the closing zero.
    const std::string longPath = "/" + std::string(1022, 'p');
    ASSERT_EQ(longPath.size(), 1023u);
    ASSERT_EQ(set(FG_LUT_CUSTOM_FILE, longPath.c_str(), FG_VALUE_TYPE_STRING), 0);
    EXPECT_NE(save().find("\nFG_LUT_CUSTOM_FILE='" + longPath + "';\n"), std::string::npos) << "saved whole";
    // Clears the path in effect, so the long one can come back from the file alone.
    ASSERT_EQ(set(FG_LUT_CUSTOM_FILE, "", FG_VALUE_TYPE_STRING), 0);
    ASSERT_EQ(load(), 0);
    // Twice the room the path needs, so a cut text would be the applet's doing and not the
    // buffer's.
    std::vector<char> text(2048, '\0');
    ASSERT_EQ(get(FG_LUT_CUSTOM_FILE, text.data(), FG_VALUE_TYPE_STRING), 0);
    EXPECT_EQ(std::string(text.data()), longPath);
}

} // namespace
} // namespace qoro::test
