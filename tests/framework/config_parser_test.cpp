/*
 * Drives the parser that writes and reads configuration files of key=value; lines, using files in
 * a scratch directory. A save runs from setSaveFile through the writers to finishSave; a parser
 * destroyed before finishSave must leave the old file as it was. For reading, the file name goes
 * to the constructor, and the text kReadable with the table kReadCases pins what the readers make
 * of it. Header readers look in [Kamerasektion], port readers in the section of the port number
 * they are given. The other tests cover size and buffer bounds, texts with quotes, failing writes,
 * links and permissions.
 */
#include "qoro/framework/config_file_parser.h"
#include "qoro/framework/error_codes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "ordinary_user.h"
#include "services_support.h"

using qoro::Fg_ConfigFileParser;
using services_test::readFile;
using services_test::replaceAll;
using services_test::ScratchDir;
using services_test::writeFile;
using qoro::FG_CONFIG_KEY_UNREADABLE;
using qoro::FG_CONFIG_TEXT_KEY_MISSING;

namespace {

TEST(ConfigFileParser, WritersProduceTheLineFormats) {
    ScratchDir dir;
    const std::string path = dir.file("w.mcf");
    {
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        EXPECT_TRUE(parser.writeConfigFileHeader());
        EXPECT_TRUE(parser.writeConfigFile("Hersteller", "A & B 'x'"));
        // A null value is written as an empty quoted text, whereas the null key further down is
        // refused.
        EXPECT_TRUE(parser.writeConfigFile("Empty", nullptr));
        EXPECT_TRUE(parser.writeConfigFileValue("Raw", "abc"));
        EXPECT_TRUE(parser.writeConfigFileIntKey("Neg", -2147483647 - 1));
        EXPECT_TRUE(parser.writeConfigFileUInt64Key("Big", UINT64_MAX));
        // writePortSection puts an empty line and [Port A] in front of the lines that follow, so
        // the calls before it make up the header section.
        EXPECT_TRUE(parser.writePortSection(0));
        // The doubles come out as "%.12g" prints them, with up to twelve significant digits. D2 is
        // cut to 0.333333333333, and D5 has fifteen digits before the point, more than twelve, so
        // it turns into -1.23456789012e+14. A saved double may thus read back slightly changed.
        EXPECT_TRUE(parser.wrtiteConfigFileDoubleKey("D1", 0.024));
        EXPECT_TRUE(parser.wrtiteConfigFileDoubleKey("D2", 1.0 / 3.0));
        EXPECT_TRUE(parser.wrtiteConfigFileDoubleKey("D3", 10.0000256001));
        EXPECT_TRUE(parser.wrtiteConfigFileDoubleKey("D4", 1e-20));
        EXPECT_TRUE(parser.wrtiteConfigFileDoubleKey("D5", -123456789012345.0));
        EXPECT_TRUE(parser.wrtiteConfigFileDoubleKey("D6", 100.0));
        // The refused call writes no line and does not spoil the save: finishSave still succeeds,
        // and the expected text holds nothing for it.
        EXPECT_FALSE(parser.writeConfigFile(nullptr, "x"));
        EXPECT_TRUE(parser.finishSave());
    }
    // The inner quotes of Hersteller stand unescaped. That leaves it to the text reader to tell
    // the closing quote from those inside the text.
    EXPECT_EQ(readFile(path),
              "[Kamerasektion]\n"
              "\n"
              "ConfigFileVersion=2.0;\n"
              "Hersteller='A & B 'x'';\n"
              "Empty='';\n"
              "Raw=abc;\n"
              "Neg=-2147483648;\n"
              "Big=18446744073709551615;\n"
              "\n"
              "[Port A]\n"
              "D1=0.024;\n"
              "D2=0.333333333333;\n"
              "D3=10.0000256001;\n"
              "D4=1e-20;\n"
              "D5=-1.23456789012e+14;\n"
              "D6=100;\n");
    // Ports count from 0 and their letters from A, so port 3 is [Port D].
    EXPECT_EQ(Fg_ConfigFileParser::portSectionName(0), "[Port A]");
    EXPECT_EQ(Fg_ConfigFileParser::portSectionName(3), "[Port D]");
}

// The name is searched for ".mcf" with its point and in lower case: "a.mcfx" contains it, "mcf"
// and "cfg.mc" do not.
TEST(ConfigFileParser, FileTypeNeedsMcfAnywhereInTheName) {
    struct Case {
        const char* name;
        bool ok;
    } cases[] = {{"cfg.mcf", true},  {"cfg.mcf.bak", true}, {"a.mcfx", true}, {"cfg.MCF", false},
                 {"cfg.mc", false},  {"mcf", false},        {"", false},      {nullptr, false}};
    ScratchDir dir;
    for (const auto& c : cases) {
        EXPECT_EQ(Fg_ConfigFileParser::checkFileType(c.name), c.ok) << (c.name ? c.name : "null");
    }
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    EXPECT_FALSE(parser.setSaveFile(dir.file("cfg.MCF").c_str()));
    EXPECT_FALSE(parser.setSaveFile(nullptr));
    // A refused name must be turned down before anything is created on disk.
    EXPECT_TRUE(dir.entries().empty());
    EXPECT_FALSE(parser.writeConfigFileHeader());  // nothing open
}

// A file for the readers. Every quirk of the two readers has a line here.
const char kReadable[] =
    "[Kamerasektion]\n"
    "\n"
    "ConfigFileVersion=2.0;\n"
    "Hersteller='Vendor GmbH';\n"
    "Typ='Ambrel';\n"
    "Unquoted=Name;\n"
    "KeyOnly\n"
    "LoadAppletId=0;\n"
    "AktivePort=2;\n"
    "\n"
    "[Port A]\n"
    "FG_TRIGGERIN_DOWNSCALE_PHASE=1;\n"
    "FG_TRIGGERIN_DOWNSCALE=5;\n"
    "FG_WIDTH=1024;\n"
    "FG_WIDTH=2048;\n"
    "FG_HEIGHT = 512;\n"
    " FG_INDENTED=3;\n"
    "FG_NOSEMI=77\n"
    "FG_NEG=-12;\n"
    "FG_HUGE=99999999999;\n"
    "FG_EXPO=0.048;\n"
    "FG_THIRD=0.333333333333;\n"
    "FG_BIG=18446744073709551615;\n"
    "FG_FILE='/data/luts/a b.lut';\n"
    "FG_EMPTY='';\n"
    "FG_BAD=Error;\n"
    "FG_NAN=nan;\n"
    "FG_INF=-inf;\n"
    "FG_HUGE_DOUBLE=1e999;\n"
    "FG_LETTERS=abc;\n"
    "FG_NONUMBER=;\n"
    "FG_SIGN=-;\n"
    "FG_OVERLONG=99999999999999999999;\n"
    "FG_INT_MIN=-2147483648;\n"
    "FG_BELOW_INT=-2147483649;\n"
    "FG_OVER64=18446744073709551616;\n"
    "FG_MINUS_ZERO=-0;\n"
    "FG_UNITS=0.5abc;\n"
    "FG_QUOTED_NUMBER='7';\n"
    "FG_OBRIEN='/data/o'brien/a.lut';\n"
    "FG_SEMICOLON='run;2';\n"
    "FG_EQUALS='gain=2';\n"
    "FG_LEADING=''lead';\n"
    "FG_QUOTES_ONLY=''';\n"
    "FG_MIXED=''a';b=c'';\n"
    "FG_HAND_WRITTEN=/a.lut;\n"
    "FG_UNCLOSED='/a.lut\n"
    "FG_TAIL=";

// One row can hold any of the readers. What they read is turned into text, so integers, doubles
// and strings share the value column; the lambdas capture nothing and therefore convert to the
// plain function pointer.
struct ReadCase {
    const char* what;
    int32_t (*read)(Fg_ConfigFileParser&, std::string&);
    int32_t result;
    const char* value;
};

// Reads from port 0, which is [Port A]. v starts at -999, a value that no line of kReadable gives,
// so "-999" in the table means that the reader failed without touching the caller's variable.
int32_t portInt(Fg_ConfigFileParser& p, const char* key, std::string& out) {
    int32_t v = -999;
    const int32_t r = p.parsePortIntKey(0, key, v);
    out = std::to_string(v);
    return r;
}

// Seventeen digits tell any two doubles apart, so the table checks the exact value: 0.048 shows as
// 0.048000000000000001. The twelve digits that the writer uses would hide a reading error in the
// last bits.
int32_t portDouble(Fg_ConfigFileParser& p, const char* key, std::string& out) {
    double v = -999;
    const int32_t r = p.parsePortDoubleKey(0, key, v);
    char text[64];
    std::snprintf(text, sizeof(text), "%.17g", v);
    out = text;
    return r;
}

int32_t portUInt64(Fg_ConfigFileParser& p, const char* key, std::string& out) {
    uint64_t v = 999;
    const int32_t r = p.parsePortUInt64Key(0, key, v);
    out = std::to_string(v);
    return r;
}

// Failed reads answer by kind: numbers give FG_CONFIG_KEY_UNREADABLE and leave the variable alone,
// texts give FG_CONFIG_TEXT_KEY_MISSING and the text "Error". A null key name is the exception,
// with FG_CONFIG_KEY_UNREADABLE and an empty text. Number readers stop at the first character that
// cannot continue the number: "0.5abc" is 0 as an integer and 0.5 as a double. A key has to match
// up to its equals sign, or FG_TRIGGERIN_DOWNSCALE would give the 1 of the _PHASE line above it
// instead of 5.
const ReadCase kReadCases[] = {
    {"header quoted", [](auto& p, auto& v) { return p.parseKeyFromLine("Hersteller", v); }, 0,
     "Vendor GmbH"},
    {"header typ", [](auto& p, auto& v) { return p.parseKeyFromLine("Typ", v); }, 0, "Ambrel"},
    {"header unquoted keeps ; and line end",
     [](auto& p, auto& v) { return p.parseKeyFromLine("Unquoted", v); }, 0, "Name;\n"},
    {"header key without value", [](auto& p, auto& v) { return p.parseKeyFromLine("KeyOnly", v); },
     FG_CONFIG_TEXT_KEY_MISSING, "Error"},
    {"header missing", [](auto& p, auto& v) { return p.parseKeyFromLine("Nothing", v); }, FG_CONFIG_TEXT_KEY_MISSING,
     "Error"},
    {"header number",
     [](auto& p, auto& v) {
         int32_t n = -1;
         const int32_t r = p.parseIntKeyFromHeader("AktivePort", n);
         v = std::to_string(n);
         return r;
     },
     0, "2"},
    {"header keys are not in the port section",
     [](auto& p, auto& v) { return portInt(p, "LoadAppletId", v); }, FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"prefix of a longer key", [](auto& p, auto& v) { return portInt(p, "FG_TRIGGERIN_DOWNSCALE", v); },
     0, "5"},
    {"first of two lines wins", [](auto& p, auto& v) { return portInt(p, "FG_WIDTH", v); }, 0,
     "1024"},
    {"space before equals sign", [](auto& p, auto& v) { return portInt(p, "FG_HEIGHT", v); }, FG_CONFIG_KEY_UNREADABLE,
     "-999"},
    {"line not starting with the key", [](auto& p, auto& v) { return portInt(p, "FG_INDENTED", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"no semicolon", [](auto& p, auto& v) { return portInt(p, "FG_NOSEMI", v); }, 0, "77"},
    {"negative", [](auto& p, auto& v) { return portInt(p, "FG_NEG", v); }, 0, "-12"},
    {"beyond 32 bits is unreadable", [](auto& p, auto& v) { return portInt(p, "FG_HUGE", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"beyond 64 bits is unreadable", [](auto& p, auto& v) { return portInt(p, "FG_OVERLONG", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"the least int", [](auto& p, auto& v) { return portInt(p, "FG_INT_MIN", v); }, 0, "-2147483648"},
    {"below the least int", [](auto& p, auto& v) { return portInt(p, "FG_BELOW_INT", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"integer of no digits is unreadable", [](auto& p, auto& v) { return portInt(p, "FG_LETTERS", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"empty integer is unreadable", [](auto& p, auto& v) { return portInt(p, "FG_NONUMBER", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"a sign alone is unreadable", [](auto& p, auto& v) { return portInt(p, "FG_SIGN", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"integer before other text", [](auto& p, auto& v) { return portInt(p, "FG_UNITS", v); }, 0, "0"},
    {"quoted number reads as the number", [](auto& p, auto& v) { return portInt(p, "FG_QUOTED_NUMBER", v); }, 0,
     "7"},
    {"text Error is a missing key", [](auto& p, auto& v) { return portInt(p, "FG_BAD", v); }, FG_CONFIG_KEY_UNREADABLE,
     "-999"},
    {"double", [](auto& p, auto& v) { return portDouble(p, "FG_EXPO", v); }, 0, "0.048000000000000001"},
    {"double 12 digits", [](auto& p, auto& v) { return portDouble(p, "FG_THIRD", v); }, 0,
     "0.33333333333300003"},
    {"double NaN is unreadable", [](auto& p, auto& v) { return portDouble(p, "FG_NAN", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"double infinity is unreadable", [](auto& p, auto& v) { return portDouble(p, "FG_INF", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"double beyond the range is unreadable",
     [](auto& p, auto& v) { return portDouble(p, "FG_HUGE_DOUBLE", v); }, FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"double of no digits is unreadable", [](auto& p, auto& v) { return portDouble(p, "FG_LETTERS", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"empty double is unreadable", [](auto& p, auto& v) { return portDouble(p, "FG_NONUMBER", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"double before other text", [](auto& p, auto& v) { return portDouble(p, "FG_UNITS", v); }, 0, "0.5"},
    {"integer of NaN text is unreadable", [](auto& p, auto& v) { return portInt(p, "FG_NAN", v); },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
    {"uint64",
     [](auto& p, auto& v) {
         uint64_t n = 0;
         const int32_t r = p.parsePortUInt64Key(0, "FG_BIG", n);
         v = std::to_string(n);
         return r;
     },
     0, "18446744073709551615"},
    {"uint64 beyond 64 bits is unreadable", [](auto& p, auto& v) { return portUInt64(p, "FG_OVER64", v); },
     FG_CONFIG_KEY_UNREADABLE, "999"},
    {"uint64 negative is unreadable", [](auto& p, auto& v) { return portUInt64(p, "FG_NEG", v); },
     FG_CONFIG_KEY_UNREADABLE, "999"},
    {"uint64 minus zero", [](auto& p, auto& v) { return portUInt64(p, "FG_MINUS_ZERO", v); }, 0, "0"},
    {"uint64 of no digits is unreadable", [](auto& p, auto& v) { return portUInt64(p, "FG_LETTERS", v); },
     FG_CONFIG_KEY_UNREADABLE, "999"},
    {"string keeps spaces", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_FILE", v); }, 0,
     "/data/luts/a b.lut"},
    {"empty quoted string", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_EMPTY", v); },
     0, ""},
    {"key at the end of the file without value",
     [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_TAIL", v); }, 0, ""},
    {"string holding a quote", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_OBRIEN", v); }, 0,
     "/data/o'brien/a.lut"},
    {"string holding ;", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_SEMICOLON", v); }, 0,
     "run;2"},
    {"string holding =", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_EQUALS", v); }, 0,
     "gain=2"},
    {"string opening with a quote", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_LEADING", v); },
     0, "'lead"},
    {"string of one quote", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_QUOTES_ONLY", v); }, 0,
     "'"},
    {"string of them all", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_MIXED", v); }, 0,
     "'a';b=c'"},
    {"unquoted string", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_HAND_WRITTEN", v); }, 0,
     "/a.lut"},
    {"string without its closing quote keeps the line end",
     [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_UNCLOSED", v); }, 0, "/a.lut\n"},
    {"the section reader cuts such a line at the next quote",
     [](auto& p, auto& v) { return p.parseKey("[Port A]", "FG_MIXED", v); }, 0, "a"},
    {"missing string", [](auto& p, auto& v) { return p.parsePortStringKey(0, "FG_NONE", v); },
     FG_CONFIG_TEXT_KEY_MISSING, "Error"},
    {"no key name", [](auto& p, auto& v) { return p.parsePortStringKey(0, nullptr, v); }, FG_CONFIG_KEY_UNREADABLE, ""},
    {"port without section",
     [](auto& p, auto& v) {
         // Port 1 is [Port B], which kReadable lacks. FG_WIDTH does stand under [Port A], so this
         // read would succeed if the search did not keep to its own section.
         int32_t n = -999;
         const int32_t r = p.parsePortIntKey(1, "FG_WIDTH", n);
         v = std::to_string(n);
         return r;
     },
     FG_CONFIG_KEY_UNREADABLE, "-999"},
};

TEST(ConfigFileParser, ReadersFollowTheLineRulesWithEitherLineEnd) {
    ScratchDir dir;
    for (const char* lineEnd : {"\n", "\r\n"}) {
        const std::string path = dir.file("r.mcf");
        // The same expected values serve both line ends. The rows for Unquoted and FG_UNCLOSED
        // return the line end as part of the text, and they expect "\n" from the CR LF file too,
        // so the CR has to be dropped in reading.
        writeFile(path, replaceAll(kReadable, "\n", lineEnd));
        Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
        ASSERT_TRUE(parser.isOpenForReading());
        // One parser answers the whole table, whose rows jump back and forth in the file, so a
        // reader may not depend on where the one before it stopped.
        for (const auto& c : kReadCases) {
            std::string value;
            EXPECT_EQ(c.read(parser, value), c.result) << c.what << " (CR LF: " << (lineEnd[1] != 0) << ")";
            EXPECT_EQ(value, c.value) << c.what << " (CR LF: " << (lineEnd[1] != 0) << ")";
        }
    }
}

TEST(ConfigFileParser, ReaderEdgeCases) {
    ScratchDir dir;
    // The header section text includes the line end: a header line with
    // anything after the bracket opens no header.
    const std::string trailing = dir.file("t.mcf");
    writeFile(trailing, "[Kamerasektion] \nAktivePort=0;\n");
    Fg_ConfigFileParser t(nullptr, trailing.c_str(), true);
    int32_t port = -1;
    EXPECT_EQ(t.parseIntKeyFromHeader("AktivePort", port), FG_CONFIG_KEY_UNREADABLE);

    // Lines are read whole: a key behind 255 characters is no line of its
    // own, and a long text value arrives complete.
    const std::string longLines = dir.file("l.mcf");
    const std::string longPath = "/" + std::string(1022, 'p');
    // The 255 x fill a 256-byte line buffer exactly, terminating zero included, so a reader
    // working in such pieces would take FG_HIDDEN=5 for the start of a line.
    writeFile(longLines, "[Port A]\n" + std::string(255, 'x') + "FG_HIDDEN=5;\nFG_LUT_CUSTOM_FILE='" + longPath +
                             "';\n");
    Fg_ConfigFileParser l(nullptr, longLines.c_str(), true);
    int32_t hidden = 0;
    EXPECT_NE(l.parsePortIntKey(0, "FG_HIDDEN", hidden), 0);
    std::string path;
    EXPECT_EQ(l.parsePortStringKey(0, "FG_LUT_CUSTOM_FILE", path), 0);
    EXPECT_EQ(path, longPath);

    // A file larger than any configuration is not read: every reader
    // answers as for a missing key. At the bound it is read.
    const std::string large = dir.file("large.mcf");
    writeFile(large, "[Port A]\nFG_WIDTH=64;\n");
    // Growing the file appends zero bytes and leaves the [Port A] lines at its start, so the size
    // is what the refusal rests on. One byte over kMaxFileBytes is too much; the resize below
    // takes that byte off again.
    std::filesystem::resize_file(large, Fg_ConfigFileParser::kMaxFileBytes + 1);
    Fg_ConfigFileParser tooLarge(nullptr, large.c_str(), true);
    EXPECT_FALSE(tooLarge.isOpenForReading());
    int32_t width = -1;
    EXPECT_EQ(tooLarge.parsePortIntKey(0, "FG_WIDTH", width), FG_CONFIG_KEY_UNREADABLE);
    std::filesystem::resize_file(large, Fg_ConfigFileParser::kMaxFileBytes);
    Fg_ConfigFileParser atBound(nullptr, large.c_str(), true);
    EXPECT_EQ(atBound.parsePortIntKey(0, "FG_WIDTH", width), 0);
    EXPECT_EQ(width, 64);

    // No file open: every reader fails cleanly.
    Fg_ConfigFileParser none(nullptr, dir.file("absent.mcf").c_str(), true);
    EXPECT_FALSE(none.isOpenForReading());
    std::string text;
    // A parser without a file gives the same answer as one whose file lacks the key, so this
    // result alone does not tell a caller which of the two happened.
    EXPECT_EQ(none.parseKeyFromLine("Typ", text), FG_CONFIG_TEXT_KEY_MISSING);
    EXPECT_EQ(text, "Error");
    // A name without ".mcf" is not opened even when the file exists.
    writeFile(dir.file("plain.txt"), "[Port A]\nFG_WIDTH=1;\n");
    Fg_ConfigFileParser plain(nullptr, dir.file("plain.txt").c_str(), true);
    EXPECT_FALSE(plain.isOpenForReading());
}

// The text line format writes a text unchanged between quotes; the text
// reader gives every such text back whole, whatever quotes, ';' and '='
// stand in it or around it, into a string and into a buffer.
TEST(ConfigFileParser, EveryTextWrittenReadsBackWhole) {
    // The hard texts hold something that looks like the end of their line. "a.lut';x=1;'" is
    // written as FG_TEXT13='a.lut';x=1;''; and a reader that stopped at the first quote followed
    // by ; would return a.lut. Taking the text up to the last quote before the final ; gives it
    // back whole.
    const char* const texts[] = {
        "",    "/data/o'brien/a.lut", "run;2", "gain=2", "'lead", "trail'", "'",  "''",
        "';'", "=;'", "a'b;c=d'e", "'/x';y=z'", "  spaced  ", "a.lut';x=1;'", "FG_WIDTH=5;",
    };
    ScratchDir dir;
    const std::string path = dir.file("texts.mcf");
    {
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        ASSERT_TRUE(parser.writePortSection(0));
        for (std::size_t i = 0; i < std::size(texts); ++i)
            ASSERT_TRUE(parser.writeConfigFile(("FG_TEXT" + std::to_string(i)).c_str(), texts[i]));
        ASSERT_TRUE(parser.finishSave());
    }
    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const std::string key = "FG_TEXT" + std::to_string(i);
        std::string text;
        EXPECT_EQ(parser.parsePortStringKey(0, key.c_str(), text), 0) << texts[i];
        EXPECT_EQ(text, texts[i]);
        char buffer[32];
        EXPECT_EQ(parser.parsePortStringKey(0, key.c_str(), buffer, sizeof(buffer)), 0) << texts[i];
        EXPECT_STREQ(buffer, texts[i]);
    }
    // The line of a text holding "FG_WIDTH=5;" is no FG_WIDTH line.
    int32_t width = 0;
    EXPECT_EQ(parser.parsePortIntKey(0, "FG_WIDTH", width), FG_CONFIG_KEY_UNREADABLE);
}

TEST(ConfigFileParser, StringIntoBufferIsBounded) {
    ScratchDir dir;
    const std::string path = dir.file("b.mcf");
    writeFile(path, "[Port A]\nFG_FILE='abcdef';\n");
    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    char buffer[8] = "XXXXXXX";
    // A size of 6 would hold the letters of abcdef but not the terminating zero. The reader
    // refuses rather than cut the text short, and the X left in the buffer show that nothing was
    // stored.
    EXPECT_EQ(parser.parsePortStringKey(0, "FG_FILE", buffer, 6), FG_CONFIG_KEY_UNREADABLE);  // needs 7 bytes
    EXPECT_STREQ(buffer, "XXXXXXX");
    EXPECT_EQ(parser.parsePortStringKey(0, "FG_FILE", buffer, 7), 0);
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(parser.parsePortStringKey(0, "FG_FILE", nullptr, 7), FG_CONFIG_KEY_UNREADABLE);
    EXPECT_EQ(parser.parsePortStringKey(0, "FG_FILE", buffer, 0), FG_CONFIG_KEY_UNREADABLE);
}

// A failing write, at any point of the save, leaves the previous file and
// no temporary behind.
TEST(ConfigFileParser, FailedWriteLeavesThePreviousFile) {
    ScratchDir dir;
    const std::string path = dir.file("keep.mcf");
    const std::string previous = "previous contents\r\nsecond line\n";
    for (int failAt = 1; failAt <= 4; ++failAt) {
        writeFile(path, previous);
        {
            Fg_ConfigFileParser parser(nullptr, nullptr, false);
            int writes = 0;
            // The hook decides whether a write succeeds; false makes it fail. With failAt 2 the
            // first call gives true, the second false and later ones true again, so the parser has
            // to remember the failure by itself.
            parser.setWriteHook([&writes, failAt](const char*, std::size_t) { return ++writes != failAt; });
            ASSERT_TRUE(parser.setSaveFile(path.c_str()));
            bool ok = parser.writeConfigFileHeader();
            // The writer stands to the left of &&, so it runs even after an earlier failure. With
            // ok first the later writers would be skipped, and the test would not show that they
            // cannot revive the save.
            ok = parser.writeConfigFile("Hersteller", "V") && ok;
            ok = parser.writeConfigFileIntKey("AktivePort", 0) && ok;
            ok = parser.wrtiteConfigFileDoubleKey("D", 1.5) && ok;
            EXPECT_FALSE(ok) << failAt;
            EXPECT_TRUE(parser.writeFailed());
            EXPECT_FALSE(parser.finishSave()) << failAt;
        }
        EXPECT_EQ(readFile(path), previous) << failAt;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"keep.mcf"}) << failAt;
    }
    // A save that is never finished is discarded too.
    {
        // Here the writes succeed and it is the missing finishSave that counts: the destructor at
        // the end of the block has to drop what was written so far.
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        ASSERT_TRUE(parser.setSaveFile(path.c_str()));
        EXPECT_TRUE(parser.writeConfigFileHeader());
    }
    EXPECT_EQ(readFile(path), previous);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"keep.mcf"});
}

TEST(ConfigFileParser, ReplacementKeepsPermissionsAndFollowsLinks) {
    ScratchDir dir;
    const std::string real = dir.file("real.mcf");
    const std::string link = dir.file("link.mcf");
    writeFile(real, "old\n");
    // The mode 0640 differs from the 0644 that a new file gets under the common umask of 022, so a
    // replacement that did not take over the mode would show.
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    {
        Fg_ConfigFileParser parser(nullptr, nullptr, false);
        // The save is started on the link. Renaming a new file over that name would turn the link
        // into a regular file and leave real.mcf with its old text, which the checks below would
        // show.
        ASSERT_TRUE(parser.setSaveFile(link.c_str()));
        ASSERT_TRUE(parser.writeConfigFileHeader());
        ASSERT_TRUE(parser.finishSave());
    }
    EXPECT_EQ(readFile(real), "[Kamerasektion]\n\nConfigFileVersion=2.0;\n");
    EXPECT_EQ(services_test::permissionsOf(real), 0640u);
    struct stat st {};
    // lstat looks at the link itself; stat would follow it and report the regular file behind it.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Run as an ordinary user, for whom permission bits count.
TEST(ConfigFileParser, UnwritablePlacesAreRefused) {
    ScratchDir dir;
    // If the user could not even enter the directory, the saves would be refused for that reason
    // and the test would pass without testing the permission bits.
    if (!qoro::test::ordinaryUserCanReach(dir.path()))
        GTEST_SKIP() << "an ordinary user cannot reach " << dir.path() << " (see TMPDIR)";
    const std::string readOnlyFile = dir.file("ro.mcf");
    writeFile(readOnlyFile, "keep\n");
    // The user has to own both the file and the directory, so that the owner bits of the modes set
    // below are the ones that apply to the saves.
    ASSERT_TRUE(qoro::test::giveToOrdinaryUser(readOnlyFile) && qoro::test::giveToOrdinaryUser(dir.path()));
    ASSERT_EQ(::chmod(readOnlyFile.c_str(), 0444), 0);
    // Gives 1 if the save could be started and 0 if it was refused. The parser is created and
    // destroyed inside the lambda, so both happen with the rights of the ordinary user.
    auto startSave = [](const std::string& name) {
        return qoro::test::asOrdinaryUser([&] {
            Fg_ConfigFileParser parser(nullptr, nullptr, false);
            return int32_t{parser.setSaveFile(name.c_str())};
        });
    };
    // The directory is still writable, so a new file could be renamed over ro.mcf. The read-only
    // mode of the target has to be honoured all the same.
    EXPECT_EQ(startSave(readOnlyFile), 0);

    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    // Now it is the directory that lacks write permission: no entry can be created in it, neither
    // new.mcf nor a temporary.
    EXPECT_EQ(startSave(dir.file("new.mcf")), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    EXPECT_EQ(readFile(readOnlyFile), "keep\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ro.mcf"});
}

} // namespace
