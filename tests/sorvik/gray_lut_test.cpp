// Sorvik's one gray look-up table through its exports: the processing
// curve into its one native, FG_LUT_VALUE by element and block, and LUT
// files of one "[gray]" section.
#include "sorvik_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::SorvikParameters;

namespace {

// Names the native both for reading the design's table and for making its writes fail.
constexpr const char* kGrayNative = "Device1_Process0_LookupTable_LookupTable_LUTcontent";
using Table = std::vector<uint32_t>;

// Gives each test a temporary directory and two views of the table: table() reads what the applet
// answers, design() what reached the native. Comparing them shows whether a change got through to
// the design.
class GrayLut : public SorvikParameters {
protected:
    void SetUp() override {
        SorvikParameters::SetUp();
        // A writable array, since mkdtemp() replaces the X characters in place.
        char pattern[] = "/tmp/qoro_gray_lut_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::system(("rm -rf '" + dir + "'").c_str());
        SorvikParameters::TearDown();
    }
    Table table() {
        // The filler lies above 255, the largest value an entry can take, so an entry the read
        // left untouched stands out.
        Table values(256, 0xDEAD);
        ArrayBlock block{FG_VALUE_TYPE_UINT32, 0, 256, 0, values.data()};
        EXPECT_EQ(get(FG_LUT_VALUE, &block, FG_VALUE_TYPE_BLOCK), 0);
        return values;
    }
    Table design() {
        Table values(256);
        for (uint32_t i = 0; i < 256; ++i) {
            // The value comes first and the index second: {9, 40} means value 9 at entry 40.
            ArrayElement32 e{0, i};
            EXPECT_EQ(runtime.getNativeValue(kGrayNative, &e, FG_VALUE_TYPE_ELEMENT), 0);
            values[i] = e.value;
        }
        return values;
    }
    int32_t setText(int32_t id, const std::string& text) { return set(id, text.c_str(), FG_VALUE_TYPE_STRING); }
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = dir + "/" + name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path) << text;
        return path;
    }
    // count is what the header states and values how many lines follow, so the two can differ. The
    // last parameter is a plain function pointer, which takes only lambdas without captures.
    static std::string section(const char* name, int id, uint32_t count, uint32_t values, uint32_t (*value)(uint32_t)) {
        std::ostringstream out;
        out << "\n" << name << "\n\nid=" << id << ";\nnrOfElements=" << count << ";\nformat=0;\nnumber=0;\n";
        for (uint32_t i = 0; i < values; ++i) out << i << "," << value(i) << ";\n";
        return out.str();
    }
    std::string dir;
};

TEST_F(GrayLut, ProcessingCurveReachesTheOneNative) {
    ASSERT_EQ(setDouble(FG_PROCESSING_GAIN, 2.0), 0);
    const Table applet = table();
    EXPECT_EQ(applet, design());
    // Gain 2 doubles an entry up to the limit: 100 becomes 200, while 200 would be 400 and stops
    // at 255.
    EXPECT_EQ(applet[100], 200u);
    EXPECT_EQ(applet[200], 255u);
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    EXPECT_EQ(table()[0], 255u);
    EXPECT_EQ(design()[0], 255u);
}

TEST_F(GrayLut, ElementAndBlockValues) {
    ArrayElement32 e{255, 255};
    EXPECT_EQ(set(FG_LUT_VALUE, &e, FG_VALUE_TYPE_UINT32), 0) << "any code but 4096 passes one element";
    EXPECT_EQ(table()[255], 255u);
    // First a value one too large, then an index one past the end. A read at that same index
    // answers FG_INVALID_ARGUMENT instead of the FG_OUT_OF_RANGE of a write.
    e = {256, 3};
    EXPECT_EQ(set(FG_LUT_VALUE, &e, FG_VALUE_TYPE_ELEMENT), FG_OUT_OF_RANGE);
    e = {7, 256};
    EXPECT_EQ(set(FG_LUT_VALUE, &e, FG_VALUE_TYPE_ELEMENT), FG_OUT_OF_RANGE);
    EXPECT_EQ(get(FG_LUT_VALUE, &e, FG_VALUE_TYPE_ELEMENT), FG_INVALID_ARGUMENT);
    e = {9, 40};
    ASSERT_EQ(set(FG_LUT_VALUE, &e, FG_VALUE_TYPE_ELEMENT), 0);
    // Only the index matters going in; the read fills in the value.
    ArrayElement32 back{0, 40};
    ASSERT_EQ(get(FG_LUT_VALUE, &back, FG_VALUE_TYPE_ELEMENT), 0);
    EXPECT_EQ(back.value, 9u);

    uint32_t values[4] = {1, 2, 3, 4};
    // Covers entries 10 to 13, so entry 12 holds the third value.
    ArrayBlock block{FG_VALUE_TYPE_UINT32, 10, 4, 0, values};
    ASSERT_EQ(set(FG_LUT_VALUE, &block, FG_VALUE_TYPE_BLOCK), 0);
    const Table after = table();
    EXPECT_EQ(Table(after.begin() + 10, after.begin() + 14), (Table{1, 2, 3, 4}));
    EXPECT_EQ(design()[12], 3u);
    // 253 + 4 = 257 reaches one past the table.
    block.firstIndex = 253;
    EXPECT_EQ(set(FG_LUT_VALUE, &block, FG_VALUE_TYPE_BLOCK), FG_OUT_OF_RANGE);
    // The range fits again, so the value 256 alone causes the refusal.
    block.firstIndex = 0;
    values[2] = 256;
    EXPECT_EQ(set(FG_LUT_VALUE, &block, FG_VALUE_TYPE_BLOCK), FG_OUT_OF_RANGE);
    EXPECT_EQ(table()[12], 3u) << "a refused block changes nothing";

    runtime.failNativeWrite(kGrayNative, -44);
    e = {77, 40};
    EXPECT_EQ(set(FG_LUT_VALUE, &e, FG_VALUE_TYPE_ELEMENT), -44);
    EXPECT_EQ(table()[40], 9u) << "a failed write keeps the old entry";
}

TEST_F(GrayLut, FilesHoldOneGraySection) {
    const std::string saved = dir + "/saved.lut";
    ASSERT_EQ(setText(FG_LUT_SAVE_FILE, saved), 0);
    std::ifstream in(saved);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    EXPECT_NE(s.find("[gray]"), std::string::npos);
    // Gray has its own section id, 3, beside the 0, 1 and 2 of the colour sections written below.
    EXPECT_NE(s.find("id=3;"), std::string::npos);
    EXPECT_EQ(s.find("[red]"), std::string::npos);

    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    const std::string colour = file("colour.lut", "# Lut data file v1.1\n" +
                                                      section("[red]", 0, 256, 256, [](uint32_t i) { return i; }) +
                                                      section("[green]", 1, 256, 256, [](uint32_t i) { return i; }) +
                                                      section("[blue]", 2, 256, 256, [](uint32_t i) { return i; }));
    // A readable file without a gray section and a file that does not exist are told apart by
    // their codes.
    EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, colour), FG_FILE_NOT_WRITTEN);
    EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, dir + "/missing.lut"), FG_FILE_UNREADABLE);

    // A short section changes the front of the table; a long one gives
    // 256 values.
    const std::string shortGray = file(
        "short.lut", "# Lut data file v1.1\n" + section("[gray]", 3, 4, 4, [](uint32_t i) { return 200 - i; }));
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, shortGray), 0);
    const Table loaded = table();
    // 200 - i gives 200 to 197 for the four lines; entry 4 is not in the file and keeps its 4.
    EXPECT_EQ(Table(loaded.begin(), loaded.begin() + 5), (Table{200, 199, 198, 197, 4}));
    EXPECT_EQ(design(), loaded);
    const std::string longGray = file(
        "long.lut", "# Lut data file v1.1\n" + section("[gray]", 3, 300, 300, [](uint32_t i) { return i % 7; }));
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, longGray), 0);
    // 255 % 7 = 3. The lines for 256 to 299 have no entry to go to and do not make the load fail.
    EXPECT_EQ(table()[255], 255u % 7);

    // A file the applet saved itself has to load again.
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, saved), 0);
    EXPECT_EQ(table()[4], 4u);
}

} // namespace
