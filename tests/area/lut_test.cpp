// The area layer's look-up tables through Ambrel's exports: the processing curve, the
// processing setters, LUT values by element and block, and LUT files.
#include "node_lookup.h"
#include "ambrel_fixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include <unistd.h>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::AmbrelParameters;

namespace {

constexpr const char* kRedNative = "Device1_Process0_LookupTable_R_LUTcontent";
constexpr const char* kGreenNative = "Device1_Process0_LookupTable_G_LUTcontent";
constexpr const char* kBlueNative = "Device1_Process0_LookupTable_B_LUTcontent";
// Index c picks the same colour here, in kColourNatives and in the sections of lutText, so the
// three orders must match.
constexpr int32_t kColourIds[3] = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
constexpr const char* kColourNatives[3] = {kRedNative, kGreenNative, kBlueNative};

using Table = std::vector<uint32_t>;

// Adds a temporary directory per test and helpers that look at a table from two sides: table reads
// the applet's copy, design asks the runtime. Comparing them shows whether a failed write left the
// two apart.
class Lut : public AmbrelParameters {
protected:
    void SetUp() override {
        AmbrelParameters::SetUp();
        char pattern[] = "/tmp/qoro_lut_XXXXXX";
        // mkdtemp replaces the six X in place, so pattern has to be a writable array and not a
        // pointer to a literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::system(("rm -rf '" + dir + "'").c_str());
        AmbrelParameters::TearDown();
    }

    // The applet's copy of a table, through a block get.
    Table table(int32_t id) {
        // 0xDEAD is above the largest entry, 255, so an entry the get does not fill cannot pass
        // for a real one.
        Table values(256, 0xDEAD);
        ArrayBlock block{FG_VALUE_TYPE_UINT32, 0, 256, 0, values.data()};
        EXPECT_EQ(get(id, &block, FG_VALUE_TYPE_BLOCK), 0);
        return values;
    }
    // What the design holds.
    Table design(const char* native) {
        Table values(256);
        for (uint32_t i = 0; i < 256; ++i) {
            // The value comes first and the index second: the index goes in with the call and the
            // value comes back in the same record.
            ArrayElement32 e{0, i};
            EXPECT_EQ(runtime.getNativeValue(native, &e, FG_VALUE_TYPE_ELEMENT), 0);
            values[i] = e.value;
        }
        return values;
    }
    int32_t setText(int32_t id, const char* text) { return set(id, text, FG_VALUE_TYPE_STRING); }
    std::string getText(int32_t id) {
        // The question mark stays visible if a get reports success without writing, which an empty
        // start would hide where "" is expected.
        char text[512] = "?";
        EXPECT_EQ(get(id, text, FG_VALUE_TYPE_STRING), 0);
        return text;
    }
    // The information tree is fetched again per call because the flags change with FG_LUT_TYPE; -1
    // means that no node has the id.
    int32_t access(int32_t id) {
        const ParameterInfoNode* node = qoro::test::findParameterNode((*session)->Fg_getParameterInfo(session->handle(), 0), id);
        return node ? node->access : -1;
    }
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = dir + "/" + name;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path reaches a setter.
        std::ofstream(path) << text;
        return path;
    }
    // A LUT file whose sections hold values(i) for i < count.
    static std::string lutText(uint32_t count, uint32_t (*value)(uint32_t, int)) {
        // The header announces count entries and exactly count rows follow; a count below 256
        // makes a file that covers only the start of a table.
        std::ostringstream out;
        out << "# Lut data file v1.1\n";
        const char* sections[3] = {"[red]", "[green]", "[blue]"};
        for (int c = 0; c < 3; ++c) {
            out << "\n" << sections[c] << "\n\nid=" << c << ";\nnrOfElements=" << count
                << ";\nformat=0;\nnumber=0;\n";
            for (uint32_t i = 0; i < count; ++i) out << i << "," << value(i, c) << ";\n";
        }
        return out.str();
    }

    std::string dir;
};

// An index i enters as i / 255, is changed by gain and offset, raised to 1 / gamma, scaled back to
// 255, rounded and clamped. Gain 2 maps 127 to 254 and 128 to 256, clamped to 255. Gamma 2 maps 1
// to 255 * sqrt(1 / 255) = 15.97, so 16. Inverting subtracts the result from 255.
TEST_F(Lut, ProcessingCurves) {
    const struct {
        const char* name;
        double offset, gain, gamma;
        int32_t invert;
        // Gamma 0 makes the exponent infinite: with offset 0.5, index 127 has a base of 0.998 and
        // falls to 0, while 128 has 1.002 and grows to infinity, so 255. Gamma -1 turns base 0
        // into infinity as well.
        std::vector<std::pair<uint32_t, uint32_t>> entries;  // index, value
    } cases[] = {
        {"identity", 0, 1, 1, 0, {{0, 0}, {1, 1}, {100, 100}, {254, 254}, {255, 255}}},
        {"inverted", 0, 1, 1, 1, {{0, 255}, {100, 155}, {255, 0}}},
        {"gain 2", 0, 2, 1, 0, {{0, 0}, {126, 252}, {127, 254}, {128, 255}, {129, 255}, {255, 255}}},
        {"gamma 2", 0, 1, 2, 0, {{0, 0}, {1, 16}, {64, 128}, {255, 255}}},
        {"negative base clamps to 0", -1, 1, 1, 0, {{0, 0}, {200, 0}, {255, 0}}},
        {"above the range clamps to 255", 1, 1, 1, 0, {{0, 255}, {255, 255}}},
        {"gamma 0: an infinite power counts as above", 0.5, 1, 0, 0, {{0, 0}, {127, 0}, {128, 255}}},
        {"gamma 0 inverted", 0.5, 1, 0, 1, {{0, 255}, {128, 0}}},
        {"negative gamma at base 0", 0, 1, -1, 0, {{0, 255}, {255, 255}}},
    };
    // Type 3 makes the processing settings take effect in the tables; under type 0 they would only
    // be stored.
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    for (const auto& c : cases) {
        // Neutral first, so that every step is in range.
        ASSERT_EQ(setDouble(FG_PROCESSING_GAMMA, 1), 0);
        ASSERT_EQ(setDouble(FG_PROCESSING_OFFSET, c.offset), 0) << c.name;
        ASSERT_EQ(setDouble(FG_PROCESSING_GAIN, c.gain), 0) << c.name;
        ASSERT_EQ(setDouble(FG_PROCESSING_GAMMA, c.gamma), 0) << c.name;
        ASSERT_EQ(setInt(FG_PROCESSING_INVERT, c.invert), 0) << c.name;
        for (int colour = 0; colour < 3; ++colour) {
            const Table applet = table(kColourIds[colour]);
            const Table stored = design(kColourNatives[colour]);
            EXPECT_EQ(applet, stored) << c.name << ": the design holds the applet's table";
            for (const auto& [index, value] : c.entries) EXPECT_EQ(applet[index], value) << c.name << " @" << index;
        }
    }
}

// NaN compares false with both bounds, so a check that only looks for too small or too large would
// accept it. The rows with nan hold the setters to refusing it.
TEST_F(Lut, ProcessingSettersValidateAndOnlyStoreInCustomMode) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int32_t id;
        double value;
    } refused[] = {
        {FG_PROCESSING_GAIN, 300},    {FG_PROCESSING_GAIN, -0.001}, {FG_PROCESSING_GAIN, nan},
        {FG_PROCESSING_GAMMA, 1000.5}, {FG_PROCESSING_GAMMA, nan},  {FG_PROCESSING_OFFSET, 1.01},
        {FG_PROCESSING_OFFSET, -1.01}, {FG_PROCESSING_OFFSET, nan},
    };
    for (const auto& r : refused) {
        const double before = getDouble(r.id);
        EXPECT_EQ(setDouble(r.id, r.value), FG_OUT_OF_RANGE) << r.id << " " << r.value;
        EXPECT_EQ(getDouble(r.id), before);
    }
    EXPECT_EQ(setInt(FG_PROCESSING_INVERT, 2), FG_OUT_OF_RANGE);
    EXPECT_EQ(setInt(FG_LUT_TYPE, 1), FG_OUT_OF_RANGE);
    // Counts from the start of the test: neither the refused sets nor the gets between them call
    // the runtime.
    EXPECT_EQ(runtimeCalls(), 0u);

    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    EXPECT_EQ(access(FG_LUT_CUSTOM_FILE), 7);
    // The flags swap with the type: the custom file has 7 and the processing settings 1 at type 0,
    // the reverse at type 3. A flag of 1 does not block a set, as the gain below is still accepted
    // and stored.
    for (int32_t id : {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET, FG_PROCESSING_INVERT})
        EXPECT_EQ(access(id), 1) << id;
    runtime.clearJournal();
    EXPECT_EQ(setDouble(FG_PROCESSING_GAIN, 2), 0);
    EXPECT_EQ(getDouble(FG_PROCESSING_GAIN), 2.0);
    EXPECT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    EXPECT_TRUE(writes().empty()) << "custom mode: the processing setters only store";

    // Switching back builds the tables from the values stored meanwhile: index 127 gives 254 with
    // gain 2, and 255 - 254 = 1 when inverted.
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    EXPECT_EQ(access(FG_LUT_CUSTOM_FILE), 1);
    EXPECT_EQ(access(FG_PROCESSING_GAIN), 7);
    EXPECT_EQ(table(FG_LUT_VALUE_GREEN)[127], 255u - 254u) << "gain 2, inverted";
}

TEST_F(Lut, AFailedWriteRestoresTheValueAndTheAccessFlags) {
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    runtime.failNativeWrite(kGreenNative, -77);
    EXPECT_EQ(setDouble(FG_PROCESSING_GAIN, 2), -77);
    EXPECT_EQ(getDouble(FG_PROCESSING_GAIN), 1.0);
    // Red was written before green failed and is put back; every channel
    // answers what the design holds.
    EXPECT_EQ(table(FG_LUT_VALUE_RED)[100], 100u);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(table(kColourIds[c]), design(kColourNatives[c])) << c;
    // Gain 2 would have made entry 100 a 200, so 100 means the curve of gain 1 is in force again.
    EXPECT_EQ(table(FG_LUT_VALUE_GREEN)[100], 100u);
    EXPECT_EQ(table(FG_LUT_VALUE_BLUE)[100], 100u);
}

// Type and access flags have to stay a pair. If the flags moved although the switch failed, the
// applet would report type 0 while offering the settings of type 3.
TEST_F(Lut, LutTypeFailureKeepsTypeAndAccess) {
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    runtime.failNativeWrite(kRedNative, -77);
    EXPECT_EQ(setInt(FG_LUT_TYPE, 3), -77);
    EXPECT_EQ(getInt(FG_LUT_TYPE), 0);
    EXPECT_EQ(access(FG_LUT_CUSTOM_FILE), 7);
    EXPECT_EQ(access(FG_PROCESSING_GAIN), 1);
}

TEST_F(Lut, ElementValues) {
    ArrayElement32 e{42, 7};
    ASSERT_EQ(set(FG_LUT_VALUE_BLUE, &e, FG_VALUE_TYPE_ELEMENT), 0);
    ArrayElement32 read{0, 7};
    ASSERT_EQ(get(FG_LUT_VALUE_BLUE, &read, FG_VALUE_TYPE_ELEMENT), 0);
    EXPECT_EQ(read.value, 42u);
    EXPECT_EQ(design(kBlueNative)[7], 42u);
    // Any code but 4096 means an element record.
    ArrayElement32 e2{43, 8};
    ASSERT_EQ(set(FG_LUT_VALUE_BLUE, &e2, FG_VALUE_TYPE_UINT32), 0);
    EXPECT_EQ(table(FG_LUT_VALUE_BLUE)[8], 43u);

    const struct {
        const char* what;
        // -1 arrives as 0xFFFFFFFF in the unsigned value and is caught by the upper limit of 255.
        ArrayElement32 element;
    } refused[] = {{"index 256", {1, 256}}, {"value 256", {256, 0}}, {"value -1", {0xFFFFFFFFu, 0}}};
    for (const auto& r : refused) {
        ArrayElement32 copy = r.element;
        EXPECT_EQ(set(FG_LUT_VALUE_RED, &copy, FG_VALUE_TYPE_ELEMENT), FG_OUT_OF_RANGE) << r.what;
    }
    ArrayElement32 outside{0, 256};
    // A get answers a bad index with FG_INVALID_ARGUMENT, where the set above answers
    // FG_OUT_OF_RANGE.
    EXPECT_EQ(get(FG_LUT_VALUE_RED, &outside, FG_VALUE_TYPE_ELEMENT), FG_INVALID_ARGUMENT);

    runtime.failNativeWrite(kBlueNative, -77);
    ArrayElement32 failing{99, 7};
    // Entry 7 holds 42 from the first set of this test; the 99 must not remain in the applet's
    // copy when the write fails.
    EXPECT_EQ(set(FG_LUT_VALUE_BLUE, &failing, FG_VALUE_TYPE_ELEMENT), -77);
    EXPECT_EQ(table(FG_LUT_VALUE_BLUE)[7], 42u) << "the old entry is back";
}

// A block fits if first is below 256, even for count 0, and first + count is at most 256: 200 + 56
// fits, 200 + 57 does not. In 32 bits 0xFFFFFFF0 + 32 wraps to 16, so the sum alone would not show
// that the block lies outside.
TEST_F(Lut, BlockBoundsAndCodes) {
    std::vector<uint32_t> values(256, 5);
    const struct {
        const char* what;
        int32_t type;
        uint32_t first, count;
        bool nullValues;
        // Set and get are judged apart: doubles can be read but not set, and bad bounds give each
        // its own code. A null pointer is accepted only with count 0.
        int32_t setResult, getResult;
    } cases[] = {
        {"first 200, count 56", FG_VALUE_TYPE_UINT32, 200, 56, false, 0, 0},
        {"first 200, count 57", FG_VALUE_TYPE_UINT32, 200, 57, false, FG_OUT_OF_RANGE, FG_INVALID_ARGUMENT},
        {"first 256, count 0", FG_VALUE_TYPE_UINT32, 256, 0, false, FG_OUT_OF_RANGE, FG_INVALID_ARGUMENT},
        {"count 257", FG_VALUE_TYPE_UINT32, 0, 257, false, FG_OUT_OF_RANGE, FG_INVALID_ARGUMENT},
        {"first index wraps", FG_VALUE_TYPE_UINT32, 0xFFFFFFF0u, 32, false, FG_OUT_OF_RANGE, FG_INVALID_ARGUMENT},
        {"element type 5", FG_VALUE_TYPE_DOUBLE, 0, 4, false, FG_INVALID_ARGUMENT, 0},
        {"element type 6", FG_VALUE_TYPE_STRING, 0, 4, false, FG_INVALID_ARGUMENT, FG_INVALID_ARGUMENT},
        {"null values with a count", FG_VALUE_TYPE_UINT32, 0, 4, true, FG_OUT_OF_RANGE, FG_INVALID_ARGUMENT},
        {"null values, count 0", FG_VALUE_TYPE_UINT32, 10, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        ArrayBlock block{c.type, c.first, c.count, 0, c.nullValues ? nullptr : values.data()};
        EXPECT_EQ(set(FG_LUT_VALUE_RED, &block, FG_VALUE_TYPE_BLOCK), c.setResult) << c.what;
        // Entries of 64 bits leave room for the doubles that one row reads.
        std::vector<uint64_t> out(256);
        ArrayBlock read{c.type, c.first, c.count, 0, c.nullValues ? nullptr : out.data()};
        EXPECT_EQ(get(FG_LUT_VALUE_RED, &read, FG_VALUE_TYPE_BLOCK), c.getResult) << c.what;
    }
    // Of the accepted sets only the first row carries entries, 200 to 255, so 199 is the last one
    // left on the curve.
    EXPECT_EQ(table(FG_LUT_VALUE_RED)[255], 5u);
    EXPECT_EQ(table(FG_LUT_VALUE_RED)[199], 199u) << "the defaults' identity curve stays";
}

// The bad value is the third. The 1 and 2 before it are valid yet must not be stored, so the whole
// block has to be checked before an entry changes.
TEST_F(Lut, ABlockWithAValueAbove255ChangesNothing) {
    std::vector<uint32_t> values = {1, 2, 300, 4};
    ArrayBlock block{FG_VALUE_TYPE_UINT32, 10, 4, 0, values.data()};
    EXPECT_EQ(set(FG_LUT_VALUE_GREEN, &block, FG_VALUE_TYPE_BLOCK), FG_OUT_OF_RANGE);
    Table identity(256);
    for (uint32_t i = 0; i < 256; ++i) identity[i] = i;  // the defaults' curve
    EXPECT_EQ(table(FG_LUT_VALUE_GREEN), identity);
    EXPECT_TRUE(writes().empty());
}

TEST_F(Lut, BlockGetByElementType) {
    std::vector<uint32_t> values = {7, 8, 9};
    ArrayBlock block{FG_VALUE_TYPE_INT32, 3, 3, 0, values.data()};
    ASSERT_EQ(set(FG_LUT_VALUE_GREEN, &block, FG_VALUE_TYPE_BLOCK), 0);
    EXPECT_EQ(design(kGreenNative)[4], 8u);

    uint32_t as32[3] = {};
    ArrayBlock g32{FG_VALUE_TYPE_ELEMENT, 3, 3, 0, as32};
    ASSERT_EQ(get(FG_LUT_VALUE_GREEN, &g32, FG_VALUE_TYPE_BLOCK), 0);
    EXPECT_EQ(as32[2], 9u);
    for (int32_t type : {FG_VALUE_TYPE_INT64, FG_VALUE_TYPE_UINT64}) {
        // All ones beforehand, so an upper half left unwritten would show instead of 7.
        uint64_t as64[3] = {~0ull, ~0ull, ~0ull};
        ArrayBlock g64{type, 3, 3, 0, as64};
        ASSERT_EQ(get(FG_LUT_VALUE_GREEN, &g64, FG_VALUE_TYPE_BLOCK), 0);
        EXPECT_EQ(as64[0], 7u);
        EXPECT_EQ(as64[2], 9u);
    }
    double asDouble[3] = {};
    // The entries are converted by value, 8 to 8.0, and not copied as bits.
    ArrayBlock gd{FG_VALUE_TYPE_DOUBLE, 3, 3, 0, asDouble};
    ASSERT_EQ(get(FG_LUT_VALUE_GREEN, &gd, FG_VALUE_TYPE_BLOCK), 0);
    EXPECT_EQ(asDouble[1], 8.0);
}

TEST_F(Lut, ABlockOfElementCodeUpdatesTheTableAndIsRestoredOnFailure) {
    // The runtime takes no block of element code 4098: the write fails and
    // the kept entries come back.
    std::vector<uint32_t> values = {11, 12};
    ArrayBlock block{FG_VALUE_TYPE_ELEMENT, 0, 2, 0, values.data()};
    // The test asks only for a failure, since the code is the runtime's own; what matters is that
    // 11 and 12 do not remain.
    const int32_t result = set(FG_LUT_VALUE_RED, &block, FG_VALUE_TYPE_BLOCK);
    EXPECT_NE(result, 0);
    EXPECT_EQ(table(FG_LUT_VALUE_RED)[1], 1u) << "the defaults' identity curve is back";
    // A failure of an ordinary block restores too.
    runtime.failNativeWrite(kRedNative, -77);
    ArrayBlock plain{FG_VALUE_TYPE_UINT32, 0, 2, 0, values.data()};
    EXPECT_EQ(set(FG_LUT_VALUE_RED, &plain, FG_VALUE_TYPE_BLOCK), -77);
    EXPECT_EQ(table(FG_LUT_VALUE_RED)[1], 1u) << "the defaults' identity curve is back";
}

// Falls from 255, shifted by 10 per colour and wrapped to stay a valid entry: index 0 gives 255, 9
// and 19. At the indices checked below it differs from the identity curve.
uint32_t valuePlusColour(uint32_t i, int c) { return (255u - i + 10u * static_cast<uint32_t>(c)) % 256u; }
// The only bad entry is blue's index 3. Red and green are valid, so loading section by section
// would already have changed them before the error was found.
uint32_t outOfRange(uint32_t i, int c) { return c == 2 && i == 3 ? 256u : i; }

TEST_F(Lut, CustomFiles) {
    // A broken file before the good one.
    const std::string broken = file("broken.lut", "# Lut data file v1.1\n[red]\nnrOfElements=99999999;\n");
    const std::string high = file("high.lut", lutText(8, outOfRange));
    const std::string partial = file("partial.lut", lutText(100, valuePlusColour));
    const std::string missing = dir + "/missing.lut";

    // In processing mode a path is stored unchecked.
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, missing.c_str()), 0);
    EXPECT_EQ(getText(FG_LUT_CUSTOM_FILE), missing);
    // The path has to be emptied again, or the switch to type 0 below would try to load the
    // missing file and fail.
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, ""), 0);

    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);  // identity into every table
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);  // empty path: loads nothing
    runtime.clearJournal();
    const struct {
        const char* what;
        std::string path;
        int32_t result;
    } refused[] = {
        {"missing", missing, FG_FILE_UNREADABLE},
        {"malformed", broken, FG_FILE_NOT_WRITTEN},
        {"a value of 256", high, FG_FILE_NOT_WRITTEN},
    };
    // Type 0 is in force, so setting the path loads the file at once and a failed load is the
    // setter's result. A missing file and bad content have different codes.
    for (const auto& r : refused) {
        EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, r.path.c_str()), r.result) << r.what;
        EXPECT_EQ(getText(FG_LUT_CUSTOM_FILE), "") << r.what << ": the old path stays";
        EXPECT_EQ(getInt(FG_LUT_TYPE), 0);
    }
    EXPECT_TRUE(writes().empty()) << "nothing of a refused file reaches the design";
    EXPECT_EQ(table(FG_LUT_VALUE_BLUE)[3], 3u);

    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, partial.c_str()), 0);
    // The file covers 0 to 99, so 99 is the last entry changed and 100 the first to keep its
    // identity value.
    for (int c = 0; c < 3; ++c) {
        const Table t = table(kColourIds[c]);
        EXPECT_EQ(t[0], valuePlusColour(0, c));
        EXPECT_EQ(t[99], valuePlusColour(99, c));
        EXPECT_EQ(t[100], 100u) << "entries beyond the section keep their values";
        EXPECT_EQ(design(kColourNatives[c]), t);
    }
    // The type setter loads the stored path; a missing file keeps type and
    // access.
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    // Accepted because type 3 does not open the file; the error appears only when type 0 tries to
    // load it.
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, missing.c_str()), 0);
    EXPECT_EQ(setInt(FG_LUT_TYPE, 0), FG_FILE_UNREADABLE);
    EXPECT_EQ(getInt(FG_LUT_TYPE), 3);
    EXPECT_EQ(access(FG_LUT_CUSTOM_FILE), 1);
}

TEST_F(Lut, ACustomLoadWhoseGreenWriteFailsLeavesGreenAndBlueAsTheDesignHasThem) {
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    const std::string partial = file("partial.lut", lutText(100, valuePlusColour));
    runtime.failNativeWrite(kGreenNative, -77);
    // In the file red's entry 5 is 250 and green's entry 99 is 166, so the 5 and 99 expected below
    // can only be the values from before the load.
    EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, partial.c_str()), -77);
    EXPECT_EQ(table(FG_LUT_VALUE_RED)[5], 5u);  // red: written before the failure, put back
    EXPECT_EQ(design(kRedNative)[5], 5u);
    EXPECT_EQ(table(FG_LUT_VALUE_GREEN)[5], 5u);
    EXPECT_EQ(design(kGreenNative)[5], 5u);
    EXPECT_EQ(table(FG_LUT_VALUE_GREEN)[0], 0u);
    EXPECT_EQ(table(FG_LUT_VALUE_GREEN)[99], 99u) << "green keeps the design's values, not the file's";
    EXPECT_EQ(getText(FG_LUT_CUSTOM_FILE), "");
}

TEST_F(Lut, SaveAndReload) {
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    // Entry 200 of green becomes 17 instead of the inverted 55. Green then differs from red, and
    // the file has to keep the channels apart.
    ArrayElement32 e{17, 200};
    ASSERT_EQ(set(FG_LUT_VALUE_GREEN, &e, FG_VALUE_TYPE_ELEMENT), 0);

    EXPECT_EQ(setText(FG_LUT_SAVE_FILE, ""), 0);
    EXPECT_EQ(getText(FG_LUT_SAVE_FILE), "");
    const std::string saved = dir + "/saved.lut";
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, saved.c_str()), 0);
    EXPECT_EQ(getText(FG_LUT_SAVE_FILE), saved);
    const std::string unwritable = dir + "/no/such/dir/x.lut";
    // A failed save leaves the last path that worked in place.
    EXPECT_EQ(setText(FG_LUT_SAVE_FILE, unwritable.c_str()), FG_FILE_NOT_WRITTEN);
    EXPECT_EQ(getText(FG_LUT_SAVE_FILE), saved);

    const Table red = table(FG_LUT_VALUE_RED), green = table(FG_LUT_VALUE_GREEN);
    // Puts the straight curve back, wiping the inversion and the edited entry; otherwise the
    // comparisons below would pass even if the file loaded nothing.
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 0), 0);
    // The custom path is still empty, so this switch loads nothing and the next set does the
    // reload.
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, saved.c_str()), 0);
    EXPECT_EQ(table(FG_LUT_VALUE_RED), red);
    EXPECT_EQ(table(FG_LUT_VALUE_GREEN), green);
    EXPECT_EQ(table(FG_LUT_VALUE_GREEN)[200], 17u);
    EXPECT_EQ(design(kGreenNative), green);
}

TEST_F(Lut, NullTextsAndConstants) {
    EXPECT_EQ((*session)->Fg_setParameterWithType(session->handle(), FG_LUT_CUSTOM_FILE, nullptr, 0, 6),
              FG_INVALID_ARGUMENT)
        << "the front end refuses a null buffer";
    EXPECT_EQ(getInt(FG_LUT_IMPLEMENTATION_TYPE), 0);
    EXPECT_EQ(getInt(FG_LUT_IN_BITS), 8);
    EXPECT_EQ(getInt(FG_LUT_OUT_BITS), 8);
    // 8 is already the value in force and is refused all the same: the parameter is read-only
    // whatever is written.
    EXPECT_EQ(setInt(FG_LUT_IN_BITS, 8), FG_PARAMETER_READ_ONLY);
}

} // namespace
