/*
 * Checks LutFile, which writes and reads lookup tables as text with one "index,value;" line per
 * entry under section lines such as "[gray]". Written files are compared with golden files, and
 * reading is tried on those and on hand-made text that is short, out of order or oversized.
 * Refused writes must leave both the old file and the directory listing as they were. Calls that
 * stand alone use a temporary LutFile; an object is named where two calls must share its state, as
 * when readFile loads the text that readSection then searches.
 */
#include "qoro/framework/error_codes.h"
#include "qoro/framework/lut_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ordinary_user.h"
#include "services_support.h"

using qoro::LutFile;
using qoro::LutSection;
using services_test::readFile;
using services_test::replaceAll;
using services_test::ScratchDir;
using services_test::writeFile;
using qoro::FG_LUT_FILE_FAILED;

namespace {

std::string golden(const char* name) { return readFile(std::string(SERVICES_GOLDEN_DIR) + "/" + name); }

// The element count is taken from the vector, so a section built here is consistent; a test that
// needs a mismatch changes nrOfElements afterwards.
LutSection section(int32_t id, std::vector<int32_t> values, int32_t format = 0, int32_t number = 0) {
    LutSection s;
    s.id = id;
    // Must come before the move below, which may leave values empty.
    s.nrOfElements = static_cast<uint32_t>(values.size());
    s.values = std::move(values);
    s.format = format;
    s.number = number;
    return s;
}

const LutSection kRed = section(0, {0, 85, 170, 255}, 2, 5);
const LutSection kGreen = section(1, {255, 170, 85, 0});
const LutSection kBlue = section(2, {-1, 65535, 12, 7});
const LutSection kGray = section(7, {0, 64, 128, 192, 255}, 1, 2);

void expectSection(const LutSection& s, int32_t id, uint32_t count, int32_t format, int32_t number,
                   const std::vector<int32_t>& values, const char* what) {
    EXPECT_EQ(s.id, id) << what;
    EXPECT_EQ(s.nrOfElements, count) << what;
    EXPECT_EQ(s.format, format) << what;
    EXPECT_EQ(s.number, number) << what;
    EXPECT_EQ(s.values, values) << what;
}

TEST(LutFile, ColourRoundTripTakesTheKeysOfTheFirstSection) {
    ScratchDir dir;
    const std::string path = dir.file("rgb.lut");
    ASSERT_EQ(LutFile().writeRgbLut(path.c_str(), kRed, kGreen, kBlue), 0);
    EXPECT_EQ(readFile(path), golden("lut_rgb.lut"));

    for (const char* lineEnd : {"\n", "\r\n"}) {
        writeFile(path, replaceAll(golden("lut_rgb.lut"), "\n", lineEnd));
        LutSection r, g, b;
        ASSERT_EQ(LutFile().readRgbLut(path.c_str(), r, g, b), 0);
        expectSection(r, 0, 4, 2, 5, kRed.values, "red");
        // Green was made with id 1, format 0 and number 0; it comes back with 0, 2 and 5 because
        // the colour reader gives red's keys to all three sections.
        expectSection(g, 0, 4, 2, 5, kGreen.values, "green");
        expectSection(b, 0, 4, 2, 5, kBlue.values, "blue");
    }

    // A green section longer than the red one is read only to the red count.
    const LutSection longGreen = section(1, {9, 8, 7, 6, 5, 4});
    // The writer accepts sections of different lengths: six green entries stand in the file beside
    // four red ones, and the last two are dropped only on reading.
    ASSERT_EQ(LutFile().writeRgbLut(path.c_str(), kRed, longGreen, kBlue), 0);
    LutSection r, g, b;
    ASSERT_EQ(LutFile().readRgbLut(path.c_str(), r, g, b), 0);
    EXPECT_EQ(g.values, (std::vector<int32_t>{9, 8, 7, 6}));
}

TEST(LutFile, GrayRoundTrip) {
    ScratchDir dir;
    const std::string path = dir.file("gray.lut");
    writeFile(path, std::string(10000, '#'));  // an existing file is replaced whole
    ASSERT_EQ(LutFile().writeGrayLut(path.c_str(), kGray), 0);
    EXPECT_EQ(readFile(path), golden("lut_gray.lut"));
    LutSection gray;
    ASSERT_EQ(LutFile().readLutSection(path.c_str(), gray, "[gray]"), 0);
    expectSection(gray, 7, 5, 1, 2, kGray.values, "gray");

    // The largest table, every index and the extreme values.
    std::vector<int32_t> values(LutFile::kMaxElements);
    // The product wraps modulo 2^32 and the odd factor gives each index a different value, so an
    // entry taken from the wrong line shows. For i = 3 it is 7963307283 - 4294967296 = 3668339987,
    // which as int32_t is -626627309.
    for (uint32_t i = 0; i < LutFile::kMaxElements; ++i) values[i] = static_cast<int32_t>(i * 2654435761u);
    values[1] = INT32_MIN;
    values[2] = INT32_MAX;
    const LutSection largest = section(4, values);
    ASSERT_EQ(LutFile().writeGrayLut(path.c_str(), largest), 0);
    ASSERT_EQ(LutFile().readLutSection(path.c_str(), gray, "[gray]"), 0);
    expectSection(gray, 4, LutFile::kMaxElements, 0, 0, values, "largest");
}

// The reader's tolerance, pinned: a value line is one whose index field
// (the text before its comma, spaces aside) is a decimal number; entry i
// comes from the first line of index i after the last entry found, within
// its section; missing parts read as 0.
TEST(LutFile, ReaderQuirks) {
    const std::string keys = "id=3;\nnrOfElements=6;\nformat=0;\nnumber=0;\n";
    // The lines "i,i;" of a gray section of 16 entries but the line of 5.
    std::string without5 = "[gray]\nid=3;\nnrOfElements=16;\n";
    std::vector<int32_t> without5Values;
    for (int32_t i = 0; i < 16; ++i) {
        // Leaves "15,15;" in the text, whose tail reads "5,15;": a plain search for "5," would
        // take 15 as entry 5. Entries 6 to 15 must still be found after the gap.
        if (i != 5) without5 += std::to_string(i) + "," + std::to_string(i) + ";\n";
        without5Values.push_back(i == 5 ? 0 : i);
    }
    // In "2,7; 0,1; 2,3;" entry 0 comes from the second line, entry 1 is not found and leaves the
    // search position where it was, and entry 2 is then sought after "0,1;" and takes 3, not 7. In
    // "05,9; 5,8;" the first line already has index 5, so entry 5 is 9. The key lines are looked
    // for in the whole section, so a count given after the values still holds.
    struct Case {
        const char* what;
        std::string text;
        uint32_t count;
        std::vector<int32_t> values;
    } cases[] = {
        {"missing line 3 stays 0, the later lines still read",
         "[gray]\n" + keys + "0,1;\n1,2;\n2,3;\n4,5;\n5,6;\n", 6, {1, 2, 3, 0, 5, 6}},
        {"a later 13, is no line of entry 3",
         "[gray]\n" + keys + "0,1;\n1,2;\n2,3;\n4,5;\n13,7;\n4,8;\n5,9;\n", 6, {1, 2, 3, 0, 5, 9}},
        {"15, is no line of entry 5", without5, 16, without5Values},
        {"space after the comma", "[gray]\n" + keys + "0, 255;\n1,\t7;\n", 6, {255, 7, 0, 0, 0, 0}},
        {"spaces around the index", "[gray]\n" + keys + " 0,1;\n1 ,2;\n\t2\t,3;\n  3  , 4;\n", 6,
         {1, 2, 3, 4, 0, 0}},
        {"05, is index 5 as 5, is", "[gray]\n" + keys + "0,1;\n05,9;\n5,8;\n", 6, {1, 0, 0, 0, 0, 9}},
        {"index fields that are no number",
         "[gray]\n" + keys + "0,1;\nx1,9;\n1x,9;\n-1,9;\n+1,9;\n1 1,9;\n,1,9;\n0x1,9;\nid 1,9;\n", 6,
         {1, 0, 0, 0, 0, 0}},
        {"indices beyond the count and far beyond it",
         "[gray]\n" + keys + "0,1;\n6,9;\n99999999999999999999,9;\n1,2;\n", 6, {1, 2, 0, 0, 0, 0}},
        {"a line before its turn is passed over", "[gray]\n" + keys + "1,7;\n0,1;\n1,2;\n2,3;\n", 6,
         {1, 2, 3, 0, 0, 0}},
        {"also past a missing entry", "[gray]\n" + keys + "2,7;\n0,1;\n2,3;\n", 6, {1, 0, 3, 0, 0, 0}},
        {"the search ends at the next section line",
         "[gray]\n" + keys + "0,1;\n1,2;\n[red]\n2,3;\n3,4;\n", 6, {1, 2, 0, 0, 0, 0}},
        {"a section line anywhere in a line ends it", "[gray]\n" + keys + "0,1;\n# [blue] follows\n1,2;\n",
         6, {1, 0, 0, 0, 0, 0}},
        {"an unknown bracketed line does not", "[gray]\n" + keys + "0,1;\n[notes]\n1,2;\n", 6,
         {1, 2, 0, 0, 0, 0}},
        {"no section line", keys + "0,1;\n1,2;\n", 6, {0, 0, 0, 0, 0, 0}},
        {"keys missing", "[gray]\n0,1;\n", 0, {}},
        {"keys after the values count too", "[gray]\n0,4;\n1,5;\nnrOfElements=2;\n", 2, {4, 5}},
        {"other text skipped", "[gray]\n" + keys + "garbage\n0,10;\n# 1 comment\n1,11;\n", 6,
         {10, 11, 0, 0, 0, 0}},
        {"index line with nothing after the comma at the end", "[gray]\n" + keys + "0,1;\n1,", 6,
         {1, 0, 0, 0, 0, 0}},
    };
    ScratchDir dir;
    const std::string path = dir.file("q.lut");
    for (const auto& c : cases) {
        writeFile(path, c.text);
        LutSection s;
        // Odd lines are no error: even a text without a section line or without keys returns 0,
        // and the gaps show only as zeros or a count of 0.
        ASSERT_EQ(LutFile().readLutSection(path.c_str(), s, "[gray]"), 0) << c.what;
        EXPECT_EQ(s.nrOfElements, c.count) << c.what;
        EXPECT_EQ(s.values, c.values) << c.what;
    }
}

// A colour section reads only its own lines: a short or gappy red section
// leaves its missing entries 0 and takes nothing of green's lines.
TEST(LutFile, AColourSectionReadsOnlyItsOwnLines) {
    // Only red gets these keys. Green and blue have none, yet four entries of each are read,
    // because red's count applies to them. For "red short" entry 2 must be 0, although a "2,22;"
    // line follows under "[green]".
    const std::string keys = "id=0;\nnrOfElements=4;\nformat=0;\nnumber=0;\n";
    const std::string greenAndBlue = "[green]\n0,20;\n1,21;\n2,22;\n3,23;\n[blue]\n0,30;\n1,31;\n2,32;\n3,33;\n";
    const struct {
        const char* what;
        std::string red;
        std::vector<int32_t> values;
    } cases[] = {
        {"red short", "[red]\n" + keys + "0,10;\n1,11;\n", {10, 11, 0, 0}},
        {"red without its line 1", "[red]\n" + keys + "0,10;\n2,12;\n3,13;\n", {10, 0, 12, 13}},
        {"red without lines", "[red]\n" + keys, {0, 0, 0, 0}},
    };
    ScratchDir dir;
    const std::string path = dir.file("rgb.lut");
    for (const auto& c : cases) {
        writeFile(path, "# Lut data file v1.1\n\n" + c.red + greenAndBlue);
        LutSection r, g, b;
        ASSERT_EQ(LutFile().readRgbLut(path.c_str(), r, g, b), 0) << c.what;
        EXPECT_EQ(r.values, c.values) << c.what;
        EXPECT_EQ(g.values, (std::vector<int32_t>{20, 21, 22, 23})) << c.what;
        EXPECT_EQ(b.values, (std::vector<int32_t>{30, 31, 32, 33})) << c.what;
    }
}

TEST(LutFile, ReaderRefusals) {
    ScratchDir dir;
    const std::string path = dir.file("r.lut");
    struct Case {
        const char* what;
        const char* text;  // null: no file
        int32_t result;
        uint32_t count;
    } cases[] = {
        {"missing file", nullptr, FG_LUT_FILE_FAILED, 0},
        {"negative count", "[gray]\nnrOfElements=-1;\n0,1;\n", FG_LUT_FILE_FAILED, 0},
        {"count above the limit", "[gray]\nnrOfElements=65537;\n", FG_LUT_FILE_FAILED, 0},
        {"count far above the limit", "[gray]\nnrOfElements=99999999999;\n", FG_LUT_FILE_FAILED, 0},
        {"count at the limit", "[gray]\nnrOfElements=65536;\n0,1;\n", 0, 65536},
    };
    for (const auto& c : cases) {
        std::remove(path.c_str());
        if (c.text) writeFile(path, c.text);
        LutSection s = kGray;  // a failure must not leave the old values
        EXPECT_EQ(LutFile().readLutSection(path.c_str(), s, "[gray]"), c.result) << c.what;
        EXPECT_EQ(s.nrOfElements, c.count) << c.what;
        EXPECT_EQ(s.values.size(), c.count) << c.what;
    }
    LutSection s = kGray;
    EXPECT_EQ(LutFile().readLutSection(nullptr, s, "[gray]"), FG_LUT_FILE_FAILED);
    EXPECT_TRUE(s.values.empty());

    // A file larger than any LUT file is not read, whatever it begins with;
    // at the bound it is.
    writeFile(path, "[gray]\nnrOfElements=2;\n0,1;\n1,2;\n");
    // Growing the file fills it with zero bytes behind the valid text, so the size alone is the
    // reason for the refusal.
    std::filesystem::resize_file(path, LutFile::kMaxFileBytes + 1);
    s = kGray;
    EXPECT_EQ(LutFile().readLutSection(path.c_str(), s, "[gray]"), FG_LUT_FILE_FAILED);
    EXPECT_TRUE(s.values.empty());
    EXPECT_FALSE(LutFile::hasSectionLine(path.c_str(), "[gray]"));
    // A named object, since readSection works on the text held from readFile; after the failed
    // load it must have nothing to search.
    LutFile tooLarge;
    EXPECT_EQ(tooLarge.readFile(path.c_str()), FG_LUT_FILE_FAILED);
    EXPECT_EQ(tooLarge.readSection(s, "[gray]"), FG_LUT_FILE_FAILED) << "nothing was read";
    // One byte less brings the file to the bound. The same text now reads as 1 and 2, so the zero
    // bytes after it are passed over.
    std::filesystem::resize_file(path, LutFile::kMaxFileBytes);
    EXPECT_EQ(LutFile().readLutSection(path.c_str(), s, "[gray]"), 0);
    EXPECT_EQ(s.values, (std::vector<int32_t>{1, 2}));

    // The colour reader stops at the first failing section.
    writeFile(path, "[red]\nnrOfElements=70000;\n");
    LutSection r, g = kGreen, b = kBlue;
    // 70000 is above the limit of 65536, so red fails and green keeps the values it came with,
    // unlike the failing section itself, which is emptied in the cases above.
    EXPECT_EQ(LutFile().readRgbLut(path.c_str(), r, g, b), FG_LUT_FILE_FAILED);
    EXPECT_EQ(g.values, kGreen.values);
}

// A name that is not a regular file is refused at once by every reader: a
// FIFO without a writer would block the open, /dev/zero would be read
// without end.
TEST(LutFile, NamesThatAreNotRegularFilesAreRefused) {
    ScratchDir dir;
    const std::string fifo = dir.file("fifo.lut"), zero = dir.file("zero.lut");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    for (const std::string& name : {fifo, zero, dir.path(), std::string("/dev/zero")}) {
        EXPECT_FALSE(LutFile::checkFileExist(name.c_str())) << name;
        EXPECT_FALSE(LutFile::hasSectionLine(name.c_str(), "[gray]")) << name;
        LutSection s;
        EXPECT_EQ(LutFile().readLutSection(name.c_str(), s, "[gray]"), FG_LUT_FILE_FAILED) << name;
    }
}

TEST(LutFile, WriterRefusesInconsistentSections) {
    ScratchDir dir;
    const std::string path = dir.file("w.lut");
    writeFile(path, "previous\n");
    LutSection shortValues = kGray;
    shortValues.nrOfElements = 6;  // one value more than it holds
    LutSection tooLarge;
    tooLarge.nrOfElements = LutFile::kMaxElements + 1;
    // The vector matches the count here, so the size limit is the only ground for refusal.
    tooLarge.values.assign(tooLarge.nrOfElements, 0);
    EXPECT_EQ(LutFile().writeGrayLut(path.c_str(), shortValues), FG_LUT_FILE_FAILED);
    EXPECT_EQ(LutFile().writeGrayLut(path.c_str(), tooLarge), FG_LUT_FILE_FAILED);
    // The bad section comes last. A writer that checked each section only on reaching it in the
    // target file would have lost the previous text by then.
    EXPECT_EQ(LutFile().writeRgbLut(path.c_str(), kRed, kGreen, shortValues), FG_LUT_FILE_FAILED);
    EXPECT_EQ(LutFile().writeGrayLut(nullptr, kGray), FG_LUT_FILE_FAILED);
    EXPECT_EQ(readFile(path), "previous\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"w.lut"});
}

TEST(LutFile, FailedWriteLeavesThePreviousFile) {
    ScratchDir dir;
    const std::string path = dir.file("keep.lut");
    const std::string previous = golden("lut_gray.lut");
    // failAt picks which call of the hook returns false; with 2 the first passes and the second
    // fails. The writer must call the hook at least 20 times for three sections, or the last round
    // would succeed. Later calls pass again, so a failure that is not remembered would show as a
    // success.
    for (int failAt : {1, 2, 5, 12, 20}) {
        writeFile(path, previous);
        LutFile lut;
        int writes = 0;
        lut.setWriteHook([&writes, failAt](const char*, std::size_t) { return ++writes != failAt; });
        EXPECT_EQ(lut.writeRgbLut(path.c_str(), kRed, kGreen, kBlue), FG_LUT_FILE_FAILED) << failAt;
        EXPECT_EQ(readFile(path), previous) << failAt;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"keep.lut"}) << failAt;
    }
}

// A name of PATH_MAX bytes or more is refused as the system refuses it,
// before any of its "./" parts is looked up; one byte shorter is written.
TEST(LutFile, WriterRefusesANameOfPathMaxBytesOrMore) {
    ScratchDir dir;
    const std::string last = "long.lut";
    for (const std::size_t length : {std::size_t{PATH_MAX - 1}, std::size_t{PATH_MAX}, std::size_t{1} << 20}) {
        std::string name = dir.path() + "/";
        while (name.size() + 2 + last.size() <= length) name += "./";
        // After the loop 0 or 1 byte is missing, and an extra '/' fills it without changing where
        // the name leads. The subtraction is unsigned, so the directory path must be short enough
        // to leave room for the file name. With a directory part of 15 bytes and 8 for the name, a
        // length of 4096 leaves 4073: 2036 times "./" and one '/'.
        name.append(length - name.size() - last.size(), '/');
        name += last;
        const bool fits = length < PATH_MAX;
        EXPECT_EQ(LutFile().writeGrayLut(name.c_str(), kGray), fits ? 0 : FG_LUT_FILE_FAILED) << length;
        EXPECT_EQ(dir.entries(), fits ? std::vector<std::string>{last} : std::vector<std::string>{}) << length;
        ::unlink(dir.file(last).c_str());
    }
}

// A read-only directory takes no new file, but a writable file in it is
// written in place (a decided change: the write failed there before). Run
// as an ordinary user, for whom permission bits count.
TEST(LutFile, ReadOnlyDirectoryTakesAnInPlaceWriteButNoNewFile) {
    ScratchDir dir;
    if (!qoro::test::ordinaryUserCanReach(dir.path()))
        GTEST_SKIP() << "an ordinary user cannot reach " << dir.path() << " (see TMPDIR)";
    const std::string path = dir.file("keep.lut");
    writeFile(path, "previous\n");
    // The file is made and handed over before the mode changes, because a directory at 0555 takes
    // no new entries from an ordinary user.
    ASSERT_TRUE(qoro::test::giveToOrdinaryUser(path) && qoro::test::giveToOrdinaryUser(dir.path()));
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    for (const std::string& name : {path, dir.file("new.lut")}) {
        const int32_t rc = qoro::test::asOrdinaryUser([&] { return LutFile().writeGrayLut(name.c_str(), kGray); });
        // A plain EXPECT lets a failing round go on to the chmod below, which puts the write
        // permission back.
        EXPECT_EQ(rc, name == path ? 0 : FG_LUT_FILE_FAILED) << name;
    }
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    EXPECT_EQ(readFile(path), golden("lut_gray.lut"));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"keep.lut"});
}

} // namespace
