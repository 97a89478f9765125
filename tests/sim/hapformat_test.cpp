// The HAP text format: what a good image gives, which images are refused
// and why, padding after the end line, memory blocks read no further than
// their size, and the packing tool.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "design.h"

using qoro::sim::Design;
using qoro::sim::ParameterType;
using ::testing::HasSubstr;

namespace {

// Tests the parser of the HAP text format and the tool that packs such a text into an image of
// fixed size. The parser tests hand over text with an explicit length and look at the resulting
// Design, the error text or the number of bytes consumed. GuardedBlock places the text against an
// inaccessible page to catch reads beyond that length. The HapPack tests run the tool as a
// separate process in a temporary directory, then parse what it wrote or check that it left
// nothing.
const std::string kDesignFile = SIM_TEST_DATA "/test_design.txt";

const std::string kHeader =
    "QHAP|1\n"
    "design|Tiny\n"
    "guid|0f4c1d2e-5a6b-4c7d-8e9f-a0b1c2d3e4f5\n"
    "guid|11111111-2222-3333-4444-55555555aaaa\n";

// Passes the length along with the pointer, so zero bytes inside the text reach the parser instead
// of ending it.
bool parse(const std::string& text, Design& design, std::string& error) {
    return qoro::sim::parseDesign(text.data(), text.size(), design, error);
}

// The zero byte stands at the start of the line before "end", so the parser meets it ahead of the
// end line, where it is an error and not padding.
const char kZeroLineText[] = "param|A|uint32|1|Cat|0\n\0end\n";
// Built with a length because a plain const char* would stop at the inner zero. The minus 1 leaves
// out the terminator that the compiler adds.
const std::string kZeroLine(kZeroLineText, sizeof kZeroLineText - 1);

// text is a std::string because some cases hold zero bytes, which a C string would cut off.
struct Malformed {
    const char* what;
    std::string text;
    const char* message; // part of the error
};

TEST(HapFormat, RefusesMalformedImages) {
    const Malformed cases[] = {
        {"empty", "", "empty"},
        {"no magic", "design|X\nend\n", "QHAP|1"},
        {"wrong version", "QHAP|2\nend\n", "QHAP|1"},
        {"only comments", "# a design\n\n", "QHAP|1"},
        {"zero byte in the magic line", std::string("QHAP|1\0", 7) + "end\n", "zero byte"},
        {"no end line", kHeader, "no end line"},
        {"no design line", "QHAP|1\nguid|0f4c1d2e-5a6b-4c7d-8e9f-a0b1c2d3e4f5\nguid|0f4c1d2e-5a6b-4c7d-8e9f-a0b1c2d3e4f5\nend\n", "design"},
        {"one guid", "QHAP|1\ndesign|X\nguid|0f4c1d2e-5a6b-4c7d-8e9f-a0b1c2d3e4f5\nend\n", "two guid"},
        {"third guid", kHeader + "guid|0f4c1d2e-5a6b-4c7d-8e9f-a0b1c2d3e4f5\nend\n", "line 5: a third guid"},
        {"bad guid", "QHAP|1\ndesign|X\nguid|not-a-guid\n", "line 3"},
        {"second design", kHeader + "design|Y\nend\n", "line 5: a second design"},
        {"unknown kind", kHeader + "widget|a\nend\n", "line 5: unknown line kind"},
        {"param too short", kHeader + "param|A|uint32|1|Cat\nend\n", "line 5"},
        {"unknown type", kHeader + "param|A|float|1|Cat|0\nend\n", "unknown parameter type"},
        {"count zero", kHeader + "param|A|uint32|0|Cat|0\nend\n", "element count"},
        {"count not a number", kHeader + "param|A|uint32|x|Cat|0\nend\n", "element count"},
        {"string array", kHeader + "param|A|string|2|Cat|x\nend\n", "cannot be an array"},
        {"no category", kHeader + "param|A|uint32|1||0\nend\n", "no category"},
        {"empty category part", kHeader + "param|A|uint32|1|Cat//Sub|0\nend\n", "empty category"},
        {"uint32 too big", kHeader + "param|A|uint32|1|Cat|4294967296\nend\n", "bad initial value"},
        {"negative unsigned", kHeader + "param|A|uint64|1|Cat|-1\nend\n", "bad initial value"},
        {"int32 too small", kHeader + "param|A|int32|1|Cat|-2147483649\nend\n", "bad initial value"},
        {"trailing text in number", kHeader + "param|A|int32|1|Cat|12abc\nend\n", "bad initial value"},
        {"double not finite", kHeader + "param|A|double|1|Cat|inf\nend\n", "bad initial value"},
        {"string too long", kHeader + "param|A|string|1|Cat|" + std::string(1024, 's') + "\nend\n", "longer than 1023"},
        {"duplicate parameter", kHeader + "param|A|uint32|1|Cat|0\nparam|A|int32|1|Cat|0\nend\n", "line 6: parameter \"A\" is declared twice"},
        {"not key=value", kHeader + "param|A|uint32|1|Cat|0|unit\nend\n", "key=value"},
        {"unknown key", kHeader + "param|A|uint32|1|Cat|0|colour=red\nend\n", "unknown key"},
        {"key twice", kHeader + "param|A|uint32|1|Cat|0|min=0|min=1\nend\n", "given twice"},
        {"min above max", kHeader + "param|A|uint32|1|Cat|5|min=10|max=1\nend\n", "minimum above maximum"},
        {"initial outside limits", kHeader + "param|A|uint32|1|Cat|500|max=255\nend\n", "outside the limits"},
        {"limit on a string", kHeader + "param|A|string|1|Cat|x|max=3\nend\n", "takes no max"},
        {"bad access", kHeader + "param|A|uint32|1|Cat|0|access=9\nend\n", "access"},
        {"entries on uint32", kHeader + "param|A|uint32|1|Cat|0|entries=On:1\nend\n", "only an enum"},
        {"entry without value", kHeader + "param|A|enum|1|Cat|0|entries=On\nend\n", "Text:Value"},
        {"entry value twice", kHeader + "param|A|enum|1|Cat|1|entries=On:1;Also:1\nend\n", "given twice"},
        {"initial not an entry", kHeader + "param|A|enum|1|Cat|3|entries=Off:0;On:1\nend\n", "not one of the entries"},
        {"register fields", kHeader + "register|R|1|32\nend\n", "register needs"},
        {"register width 0", kHeader + "register|R|1|0|1\nend\n", "width"},
        {"register width 65", kHeader + "register|R|1|65|1\nend\n", "width"},
        {"register writable 2", kHeader + "register|R|1|32|2\nend\n", "writable"},
        {"register name twice", kHeader + "register|R|1|32|1\nregister|R|2|32|1\nend\n", "declared twice"},
        {"register id twice", kHeader + "register|R|1|32|1\nregister|S|1|32|1\nend\n", "used twice"},
        {"event index twice", kHeader + "event|0|A|1\nevent|0|B|1\nend\n", "used twice"},
        {"event gap", kHeader + "event|0|A|1\nevent|2|B|1\nend\n", "event 1 is missing"},
        {"event negative", kHeader + "event|-1|A|1\nend\n", "event index"},
        {"zero byte before end", kHeader + kZeroLine, "zero byte"},
    };
    for (const Malformed& c : cases) {
        // A new Design and error for each case keep the message of one case from satisfying the
        // next.
        Design design;
        std::string error;
        EXPECT_FALSE(parse(c.text, design, error)) << c.what;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.what;
    }
}

TEST(HapFormat, ParsesTheTestDesign) {
    Design design;
    std::string error;
    // Fatal, as the checks below index into what was parsed.
    ASSERT_TRUE(qoro::sim::loadDesignFile(kDesignFile, design, error)) << error;
    EXPECT_EQ(design.name, "SimTest");
    EXPECT_EQ(design.guids[0], "0f4c1d2e-5a6b-4c7d-8e9f-a0b1c2d3e4f5");
    EXPECT_EQ(design.guids[1], "11111111-2222-3333-4444-55555555aaaa");
    // The size is asserted before elements 0 to 7 are used by position; parameters keep the order
    // of the file.
    ASSERT_EQ(design.parameters.size(), 11u);

    const auto& width = design.parameters[0];
    EXPECT_EQ(width.name, "Device1_Process0_Camera_Width");
    EXPECT_EQ(width.type, ParameterType::UInt32);
    EXPECT_EQ(width.category, (std::vector<std::string>{"Device1", "Process0", "Camera"}));
    // A value is read through the member that fits its type: u for unsigned, i for signed, d for
    // double. Text goes to initialText instead.
    EXPECT_EQ(width.initial.u, 1024u);
    EXPECT_EQ(width.text, "Width");
    // The limits are optional, so the arrow dereferences a value that the design must have given
    // for this parameter.
    EXPECT_EQ(width.minimum->u, 16u);
    EXPECT_EQ(width.maximum->u, 4096u);
    EXPECT_EQ(width.increment->u, 16u);
    EXPECT_EQ(width.access, 3);
    EXPECT_EQ(width.unit, std::optional<std::string>("pixel"));

    EXPECT_EQ(design.parameters[1].initial.i, -5);
    EXPECT_EQ(design.parameters[2].initial.u, 12345678901u);
    // Needs more than 32 bits, so a parser that went through a 32-bit integer would show here.
    EXPECT_EQ(design.parameters[3].initial.i, -9000000000);
    const auto& gain = design.parameters[4];
    EXPECT_DOUBLE_EQ(gain.initial.d, 1.5);
    EXPECT_DOUBLE_EQ(gain.increment->d, 0.25);
    EXPECT_EQ(gain.access, 7);
    EXPECT_EQ(gain.unit, std::optional<std::string>("")); // given empty, not absent
    // width was shown above to have a minimum, so this holds only if parameter 2 has none: a limit
    // that is not declared stays absent instead of becoming 0.
    EXPECT_FALSE(width.minimum && design.parameters[2].minimum);

    const auto& file = design.parameters[5];
    EXPECT_EQ(file.name, "Device1_Process0_Shading_CoefficientFile 0"); // blanks are part of names
    EXPECT_EQ(file.initialText, "coef.tif");
    EXPECT_FALSE(file.unit.has_value());

    const auto& mode = design.parameters[6];
    ASSERT_EQ(mode.entries.size(), 3u);
    EXPECT_EQ(mode.entries[1].text, "Triggered");
    EXPECT_EQ(mode.entries[1].value, 2);
    // The symbol is an optional third part of an entry. Entry 1 gives one and entry 2 does not,
    // which has to stay distinguishable from an empty symbol.
    EXPECT_EQ(mode.entries[1].symbol, std::optional<std::string>("TRIG"));
    EXPECT_FALSE(mode.entries[2].symbol.has_value());

    EXPECT_EQ(design.parameters[7].count, 4u);
    // A count of 4 makes an array, and parameter 6 shows the opposite case.
    EXPECT_TRUE(design.parameters[7].isArray());
    EXPECT_FALSE(design.parameters[6].isArray());

    ASSERT_EQ(design.registers.size(), 3u);
    EXPECT_EQ(design.registers[1].name, "Dna");
    EXPECT_EQ(design.registers[1].id, 17);
    EXPECT_EQ(design.registers[1].width, 57);
    EXPECT_FALSE(design.registers[1].writable);

    ASSERT_EQ(design.events.size(), 3u); // sorted by index
    EXPECT_EQ(design.events[0].name, "Overflow");
    EXPECT_EQ(design.events[1].name, "TestEvent");
    EXPECT_EQ(design.events[1].kind, 0);
}

TEST(HapFormat, IgnoresPaddingAfterTheEndLineAndAcceptsCrLf) {
    // Mixes both line endings and puts a comment, an empty line and a line of blanks between
    // header and parameter. None of them may count as a parameter or an error.
    const std::string body = kHeader + "# comment\r\n\r\n   \nparam|A|uint32|1|Cat|3\r\nend\r\n";
    // Ends with the three letters and no newline, so the end of the block has to finish the line.
    const std::string bare = kHeader + "end";
    struct Case {
        std::string text;
        std::size_t consumed; // bytes up to and including the end line
        std::size_t parameters;
    };
    const Case cases[] = {
        {body, body.size(), 1},
        {body + std::string(100, '\0'), body.size(), 1},
        {body + "garbage|that|would|not|parse\n\xff\xfe", body.size(), 1},
        {bare, bare.size(), 0},                         // end line without a newline
        {bare + std::string(8, '\0'), bare.size(), 0},  // padding right after "end"
    };
    for (const Case& c : cases) {
        Design design;
        std::string error;
        // Starts at 0, which matches none of the expected values, so the number must come from the
        // parser.
        std::size_t consumed = 0;
        ASSERT_TRUE(qoro::sim::parseDesign(c.text.data(), c.text.size(), design, error, &consumed)) << error;
        EXPECT_EQ(design.name, "Tiny");
        EXPECT_EQ(consumed, c.consumed);
        ASSERT_EQ(design.parameters.size(), c.parameters);
        // The two cases built from bare have no parameters, so element 0 exists only for those
        // built from body.
        if (c.parameters) {
            EXPECT_EQ(design.parameters[0].name, "A"); // CR stripped from the last field
            EXPECT_EQ(design.parameters[0].initial.u, 3u);
        }
    }
}

// The block sits right before an inaccessible page: a read past its end
// faults instead of passing unnoticed.
class GuardedBlock {
public:
    // Maps two pages, makes the second inaccessible and copies the content so that its last byte
    // is the last byte of the first page. With pages of 4096 bytes and 200 bytes of content, data_
    // starts at offset 3896. The content must fit in one page, as data_ is found by subtracting
    // its size from the page boundary.
    explicit GuardedBlock(const std::string& content) {
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        memory_ = static_cast<char*>(
            mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        // Protection works on whole pages, which is why the guard takes a full page and the
        // content is moved up to it.
        mprotect(memory_ + page_, page_, PROT_NONE);
        data_ = memory_ + page_ - content.size();
        std::memcpy(data_, content.data(), content.size());
        size_ = content.size();
    }
    // Unmaps the guard page together with the first one, so data() is valid only while the block
    // lives.
    ~GuardedBlock() { munmap(memory_, 2 * page_); }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    std::size_t page_ = 0;
    char* memory_ = nullptr;
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// Each block lives in its own scope and is unmapped before the next is built. design and error are
// reused, and the checks look at the result of the latest call.
TEST(HapFormat, NeverReadsPastAMemoryBlock) {
    // Ends right after "end", so a parser that looked for the newline without checking the size
    // would touch the guard page.
    const std::string good = kHeader + "param|A|uint32|1|Cat|3\nend";
    const std::string cut = kHeader + "param|A|uint32|1|Cat|3"; // ends in the middle of a line
    Design design;
    std::string error;
    {
        GuardedBlock block(good);
        EXPECT_TRUE(qoro::sim::parseDesign(block.data(), block.size(), design, error)) << error;
    }
    {
        GuardedBlock block(cut);
        EXPECT_FALSE(qoro::sim::parseDesign(block.data(), block.size(), design, error));
        EXPECT_THAT(error, HasSubstr("no end line"));
    }
    {
        // A size that stops before the end line hides it.
        GuardedBlock block(good);
        // One byte less leaves "en" as the last line, which is not the end line, although the
        // missing letter is still in memory behind it.
        EXPECT_FALSE(qoro::sim::parseDesign(block.data(), block.size() - 1, design, error));
    }
}

// ---- hap_pack ----

class HapPack : public ::testing::Test {
protected:
    // Each test gets its own directory, so a file found there can only come from that test. dir_
    // is set after mkdtemp has filled in the name.
    void SetUp() override {
        char pattern[] = "/tmp/qoro_hap_pack_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the tool; returns its exit status and fills output with what it printed.
    int run(const std::string& input, const std::string& out, const std::string& size, std::string& output) {
        // The log lies in dir_ too, so it counts when a test lists the directory, and a later run
        // overwrites it.
        const std::string log = dir_ + "/log";
        // The single quotes keep a path with blanks together as one argument. 2>&1 has to follow
        // the redirection to the log, since the other order would leave error messages out of the
        // file.
        const std::string command =
            std::string(HAP_PACK) + " '" + input + "' '" + out + "' '" + size + "' >'" + log + "' 2>&1";
        // system returns after the command has ended, so the log is complete when it is read
        // below.
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        output = text.str();
        // The value from system is a wait status, not the exit code, and has to be unpacked. A
        // process that did not exit normally gives -1, which differs from all real exit codes, as
        // those run from 0 to 255.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string dir_;
};

TEST_F(HapPack, WritesTheDesignPaddedToTheSize) {
    const std::string out = dir_ + "/image.hap";
    std::string output;
    ASSERT_EQ(run(kDesignFile, out, "4096", output), 0) << output;
    std::ifstream in(out, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(image.size(), 4096u);
    const std::size_t end = image.find("\nend\n");
    ASSERT_NE(end, std::string::npos);
    // The searched text "\nend\n" has five characters, so end + 5 is the first byte after the end
    // line. From there on nothing but zeros may follow, up to byte 4096.
    EXPECT_EQ(image.find_first_not_of('\0', end + 5), std::string::npos); // zeros to the end
    Design design;
    std::string error;
    // The padded image must still parse, with the same 11 parameters as the source text.
    EXPECT_TRUE(qoro::sim::parseDesign(image.data(), image.size(), design, error)) << error;
    EXPECT_EQ(design.parameters.size(), 11u);
}

TEST_F(HapPack, FailsWithoutOutputWhenInvalidOrTooLarge) {
    const std::string bad = dir_ + "/bad.txt";
    std::ofstream(bad) << kHeader << "param|A|uint32|1|Cat|x\nend\n";
    const std::string out = dir_ + "/image.hap";
    std::string output;

    EXPECT_NE(run(bad, out, "4096", output), 0);
    EXPECT_THAT(output, HasSubstr("line 5"));
    // A refused design must not leave an output file, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(out));

    // The design text alone is longer than 100 bytes, so padding cannot help and the tool has to
    // refuse.
    EXPECT_NE(run(kDesignFile, out, "100", output), 0);
    EXPECT_THAT(output, HasSubstr("more than the image size"));
    EXPECT_FALSE(std::filesystem::exists(out));

    // Covers a size that is not a usable number and an input that does not exist, with the output
    // checked once after both.
    EXPECT_NE(run(kDesignFile, out, "-5", output), 0);
    EXPECT_NE(run(dir_ + "/missing.txt", out, "4096", output), 0);
    EXPECT_FALSE(std::filesystem::exists(out));
    // Counts the directory's entries after four failing runs. A temporary file that any of them
    // left would make it three or more.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()),
              2); // bad.txt and the log: no temporary left behind
}

} // namespace
