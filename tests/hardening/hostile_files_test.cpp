// Files a user may hand an applet that are not what they claim, for every
// applet: configurations whose numbers are no finite numbers or no numbers
// at all, LUT files that lack the section of one of the applet's tables,
// and files far larger than any real one of their kind, on which a host
// must not stall. Each is refused with the operation's own error and
// changes nothing. A LUT file with value lines missing loads, each entry
// from its own line or 0.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "applet_library.h"
#include "configuration_text.h"
#include "hardening_applets.h"
#include "qoro/framework/config_file_parser.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/lut_file.h"
#include "qoro/framework/standard_ids.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class HostileFiles : public ::testing::TestWithParam<HardeningCase> {
protected:
    void SetUp() override {
        runtime.reset();
        char pattern[] = "/tmp/qoro_hostile_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        library = std::make_unique<AppletLibrary>(GetParam().library);
        session = std::make_unique<AppletSession>(*library);
        ASSERT_TRUE(session->started());
    }
    void TearDown() override {
        session.reset();
        library.reset();
        runtime.reset();
        std::system(("rm -rf '" + dir + "'").c_str());
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    int32_t load(const std::string& file) { return (*session)->Fg_loadConfig(session->handle(), file.c_str()); }
    // The configuration as a save writes it now.
    std::string saved() {
        const std::string file = path("now.mcf");
        EXPECT_EQ((*session)->Fg_saveConfig(session->handle(), file.c_str()), 0);
        return readFile(file);
    }
    int32_t setText(int32_t id, const std::string& text) {
        return (*session)->Fg_setParameterWithType(session->handle(), id, text.c_str(), 0, FG_VALUE_TYPE_STRING);
    }
    std::string getText(int32_t id) {
        std::vector<char> buffer(4096, '\0');
        EXPECT_EQ((*session)->Fg_getParameterWithType(session->handle(), id, buffer.data(), 0, FG_VALUE_TYPE_STRING), 0);
        return buffer.data();
    }
    int32_t getInt(int32_t id) {
        int32_t value = -1;
        EXPECT_EQ(session->getInt(id, value, 0, FG_VALUE_TYPE_INT32), 0) << id;
        return value;
    }
    double getDouble(int32_t id) {
        double value = -1;
        EXPECT_EQ((*session)->Fg_getParameterWithType(session->handle(), id, &value, 0, FG_VALUE_TYPE_DOUBLE), 0) << id;
        return value;
    }
    // The writes to the design since the journal was last cleared, of the
    // given natives only when any are named.
    std::size_t designWrites(const std::vector<const char*>& natives = {}) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < runtime.journalSize(); ++i) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::strcmp(e->function, "Fg_setParameterWithType") != 0) continue;
            bool counted = natives.empty();
            for (const char* native : natives) counted = counted || e->id == runtime.nativeId(native);
            count += counted ? 1 : 0;
        }
        return count;
    }

    sim::RuntimeControl runtime;
    std::string dir;
    std::unique_ptr<AppletLibrary> library;
    std::unique_ptr<AppletSession> session;
};

// A double key whose text reads as NaN or an infinity is as unreadable as a
// missing key: the load ends there with -5000, the key keeps its value, and
// nothing that is not a finite number is stored or saved later.
TEST_P(HostileFiles, ADoubleKeyThatIsNoFiniteNumberEndsTheLoad) {
    const HardeningCase& applet = GetParam();
    const std::string base = saved(), edited = path("edited.mcf");
    int doubleKeys = 0;
    for (const ConfigKeyRow& key : applet.description->configKeys) {
        if (key.form != ValueForm::Double || key.load == KeyLoad::NotRead) continue;
        ++doubleKeys;
        const double before = getDouble(key.id);
        for (const char* text : {"nan", "-nan", "NAN(1)", "inf", "-Infinity", "1e999"}) {
            SCOPED_TRACE(std::string(key.key) + "=" + text);
            writeFile(edited, withLine(base, key.key, std::string(key.key) + "=" + text + ";"));
            EXPECT_EQ(load(edited), FG_CONFIG_LOAD_FAILED);
            EXPECT_EQ(session->lastError(), FG_CONFIG_LOAD_FAILED);
            EXPECT_EQ(getDouble(key.id), before);
        }
    }
    EXPECT_GT(doubleKeys, 0) << "every applet saves a double key";
    EXPECT_EQ(saved(), base);
}

// A number key whose text holds no number (letters, "nan" for an integer,
// nothing, a sign alone), or an integer key holding a number beyond 32 bits
// signed (a save writes none), is as unreadable as a missing key: the load
// ends there with -5000 and the key keeps its value. A number that other
// text follows reads as the number.
TEST_P(HostileFiles, ANumberKeyThatHoldsNoNumberEndsTheLoad) {
    const HardeningCase& applet = GetParam();
    const std::string base = saved(), edited = path("edited.mcf");
    const std::vector<const char*> notInts = {"abc", "nan", "", "-", "99999999999999999999", "2147483648",
                                              "-2147483649"};
    const std::vector<const char*> notDoubles = {"abc", "", "+", "."};
    std::string followed = base, unended = base;
    int intKeys = 0;
    for (const ConfigKeyRow& key : applet.description->configKeys) {
        if (key.form == ValueForm::Text || key.load == KeyLoad::NotRead) continue;
        const bool integer = key.form == ValueForm::Int;
        intKeys += integer ? 1 : 0;
        const int32_t intBefore = integer ? getInt(key.id) : 0;
        const double doubleBefore = integer ? 0.0 : getDouble(key.id);
        for (const char* text : integer ? notInts : notDoubles) {
            SCOPED_TRACE(std::string(key.key) + "=" + text);
            writeFile(edited, withLine(base, key.key, std::string(key.key) + "=" + text + ";"));
            EXPECT_EQ(load(edited), FG_CONFIG_LOAD_FAILED);
            EXPECT_EQ(session->lastError(), FG_CONFIG_LOAD_FAILED);
            if (integer) {
                EXPECT_EQ(getInt(key.id), intBefore);
            } else {
                EXPECT_EQ(getDouble(key.id), doubleBefore);
            }
        }
        // The saved number, then other text; then without its ';'.
        const std::size_t line = base.find("\n" + std::string(key.key) + "=");
        ASSERT_NE(line, std::string::npos) << key.key;
        const std::size_t begin = line + 2 + std::strlen(key.key), end = base.find(';', begin);
        const std::string number = base.substr(begin, end - begin);
        followed = withLine(followed, key.key, std::string(key.key) + "=" + number + "abc;");
        unended = withLine(unended, key.key, std::string(key.key) + "=" + number);
    }
    EXPECT_GT(intKeys, 0) << "every applet saves an integer key";
    EXPECT_EQ(saved(), base);
    for (const std::string& text : {followed, unended}) {
        writeFile(edited, text);
        EXPECT_EQ(load(edited), 0);
        EXPECT_EQ(saved(), base);
    }
}

// A file far larger than any real configuration is refused unread, whatever
// it holds: -5000 and nothing changed. Within the bound the same kinds of
// text load as in a file of ordinary size, a long line read whole.
TEST_P(HostileFiles, AConfigurationLargerThanAnyRealOneIsRefusedUnread) {
    const std::string base = saved();
    const std::size_t bound = Fg_ConfigFileParser::kMaxFileBytes;
    const std::size_t portLines = base.find("[Port A]\n") + std::strlen("[Port A]\n");
    ASSERT_GT(portLines, std::strlen("[Port A]\n"));
    // The text inserted right after the port's section line, so that every
    // key is searched past it.
    auto withText = [&](const std::string& text) { return base.substr(0, portLines) + text + base.substr(portLines); };
    auto junkLines = [](std::size_t bytes) {
        std::string junk;
        while (junk.size() < bytes) junk += "junk " + std::to_string(junk.size()) + "\n";
        return junk;
    };
    const std::string file = path("large.mcf");
    const struct {
        const char* what;
        std::string text;
        int32_t result;
    } cases[] = {
        {"one long line past the bound", withText("FG_LONG=" + std::string(bound, 'x') + ";\n"), FG_CONFIG_LOAD_FAILED},
        {"junk lines past the bound", withText(junkLines(bound)), FG_CONFIG_LOAD_FAILED},
        {"one long line within the bound", withText("FG_LONG=" + std::string(bound / 2, 'x') + ";\n"), 0},
        {"junk lines within the bound", withText(junkLines(bound / 2)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(file, c.text);
        runtime.clearJournal();
        EXPECT_EQ(load(file), c.result);
        EXPECT_EQ(session->lastError(), c.result);
        if (c.result != 0) {
            EXPECT_EQ(designWrites(), 0u);
        }
        EXPECT_EQ(saved(), base);
    }
    // A sparse file of 1 GiB of zero bytes: one line that is never read.
    writeFile(file, "");
    std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
    runtime.clearJournal();
    EXPECT_EQ(load(file), FG_CONFIG_LOAD_FAILED);
    EXPECT_EQ(designWrites(), 0u);
    EXPECT_EQ(saved(), base);

    // The largest real file, every text key holding a path of 1023
    // characters, lies far below the bound and loads.
    std::string largest = base;
    for (const ConfigKeyRow& key : GetParam().description->configKeys) {
        if (key.form != ValueForm::Text) continue;
        const std::string longPath = dir + "/" + std::string(1022 - dir.size() - 4, 'p') + ".lut";
        largest = withLine(largest, key.key, std::string(key.key) + "='" + longPath + "';");
    }
    EXPECT_LT(largest.size() * 4, bound);
    writeFile(file, largest);
    EXPECT_EQ(load(file), 0);
}

// What an applet's look-up tables are: their parameters, the sections of a
// LUT data file they are read from and their natives.
struct LutTables {
    std::vector<int32_t> ids;
    std::vector<const char*> sections;
    std::vector<const char*> natives;
};

LutTables lutTablesOf(const HardeningCase& applet) {
    if (applet.catalogueRow(FG_LUT_VALUE_RED))
        return {{FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE},
                {"[red]", "[green]", "[blue]"},
                {"Device1_Process0_LookupTable_R_LUTcontent", "Device1_Process0_LookupTable_G_LUTcontent",
                 "Device1_Process0_LookupTable_B_LUTcontent"}};
    if (applet.catalogueRow(FG_LUT_VALUE))
        return {{FG_LUT_VALUE}, {"[gray]"}, {"Device1_Process0_LookupTable_LookupTable_LUTcontent"}};
    return {};
}

// A LUT data file of the given sections, each of four entries 200 - i.
std::string lutFile(const std::vector<const char*>& sections) {
    std::ostringstream out;
    out << "# Lut data file v1.1\n";
    for (const char* section : sections) {
        out << "\n" << section << "\n\nid=0;\nnrOfElements=4;\nformat=0;\nnumber=0;\n";
        for (int i = 0; i < 4; ++i) out << i << "," << 200 - i << ";\n";
    }
    return out.str();
}

class HostileLutFiles : public HostileFiles {
protected:
    void SetUp() override {
        HostileFiles::SetUp();
        tables = lutTablesOf(GetParam());
        if (tables.ids.empty()) GTEST_SKIP() << "no look-up table";
    }
    std::vector<std::vector<uint32_t>> tableValues() {
        std::vector<std::vector<uint32_t>> all;
        for (int32_t id : tables.ids) {
            std::vector<uint32_t> values(256, 0xDEAD);
            ArrayBlock block{FG_VALUE_TYPE_UINT32, 0, 256, 0, values.data()};
            EXPECT_EQ((*session)->Fg_getParameterWithType(session->handle(), id, &block, 0, FG_VALUE_TYPE_BLOCK), 0);
            all.push_back(values);
        }
        return all;
    }
    // Every way a custom file is loaded refuses `file` and changes nothing:
    // the file parameter in custom mode (-5001, old name and type kept), the
    // LUT type switched to custom with the name stored (-5001, old type
    // kept), and a configuration load naming it (the type setter's refusal
    // is ignored there, as every setter's, and the type stays as read). No
    // table and no native changes.
    void expectRefusedEverywhere(const std::string& file, int32_t code) {
        const auto before = tableValues();
        ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, ""), 0);
        ASSERT_EQ(session->setInt(FG_LUT_TYPE, kCustom), 0);
        runtime.clearJournal();
        EXPECT_EQ(setText(FG_LUT_CUSTOM_FILE, file), code) << "the file parameter in custom mode";
        EXPECT_EQ(getText(FG_LUT_CUSTOM_FILE), "");
        EXPECT_EQ(getInt(FG_LUT_TYPE), kCustom);
        EXPECT_EQ(designWrites(), 0u);

        ASSERT_EQ(session->setInt(FG_LUT_TYPE, kProcessing), 0);
        ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, file), 0) << "processing mode stores the name unchecked";
        runtime.clearJournal();
        EXPECT_EQ(session->setInt(FG_LUT_TYPE, kCustom), code) << "the type switched to custom";
        EXPECT_EQ(getInt(FG_LUT_TYPE), kProcessing);
        EXPECT_EQ(getText(FG_LUT_CUSTOM_FILE), file);
        EXPECT_EQ(designWrites(), 0u);

        const std::string configuration = path("lut.mcf");
        writeFile(configuration, withLine(saved(), "FG_LUT_TYPE", "FG_LUT_TYPE=0;"));
        runtime.clearJournal();
        EXPECT_EQ(load(configuration), 0) << "a configuration load";
        EXPECT_EQ(designWrites(tables.natives), 0u);
        EXPECT_EQ(tableValues(), before);
        ASSERT_EQ(session->setInt(FG_LUT_TYPE, kProcessing), 0);
    }

    static constexpr int32_t kCustom = 0;
    static constexpr int32_t kProcessing = 3;
    LutTables tables;
};

// A file without the section of one of the applet's tables would load that
// table as zeros: it is refused as a file that cannot be parsed.
TEST_P(HostileLutFiles, AFileWithoutTheSectionOfATableIsRefused) {
    for (std::size_t missing = 0; missing < tables.sections.size(); ++missing) {
        SCOPED_TRACE(std::string("without ") + tables.sections[missing]);
        std::vector<const char*> others;
        for (std::size_t s = 0; s < tables.sections.size(); ++s)
            if (s != missing) others.push_back(tables.sections[s]);
        if (others.empty()) others = {"[red]", "[green]", "[blue]"};  // a gray table given a colour file
        const std::string file = path("without.lut");
        writeFile(file, lutFile(others));
        expectRefusedEverywhere(file, FG_FILE_NOT_WRITTEN);
    }
    // The same file with every section loads.
    const std::string complete = path("complete.lut");
    writeFile(complete, lutFile(tables.sections));
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, complete), 0);
    ASSERT_EQ(session->setInt(FG_LUT_TYPE, kCustom), 0);
    for (const auto& values : tableValues()) {
        EXPECT_EQ(values[3], 197u);
        EXPECT_EQ(values[4], 4u);
    }
}

// A LUT file far larger than any real one is refused unread, also when it
// begins with every section the applet needs (zero bytes follow, a file
// system's holes that cost no disk); at the bound the same file loads.
TEST_P(HostileLutFiles, AFileLargerThanAnyRealOneIsRefusedUnread) {
    const std::string file = path("large.lut");
    writeFile(file, lutFile(tables.sections));
    for (std::uintmax_t size : {std::uintmax_t{LutFile::kMaxFileBytes} + 1, std::uintmax_t{1} << 30}) {
        SCOPED_TRACE(size);
        std::filesystem::resize_file(file, size);
        expectRefusedEverywhere(file, FG_FILE_NOT_WRITTEN);
    }
    std::filesystem::resize_file(file, LutFile::kMaxFileBytes);
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, file), 0);
    ASSERT_EQ(session->setInt(FG_LUT_TYPE, kCustom), 0);
    for (const auto& values : tableValues()) EXPECT_EQ(values[3], 197u);
}

// A hand-edited file whose first section lacks the value line of entry 5
// and its last four lines loads: those entries read 0, every other entry
// its own line, none the value of a line of another index ("15,") or of
// the next section. The tables and the design hold the same.
TEST_P(HostileLutFiles, AMissingValueLineGivesNoEntryAnotherEntrysValue) {
    constexpr uint32_t kCount = 20, kMissing = 5, kFirstCut = 16;
    auto inFile = [](std::size_t s, uint32_t i) { return s != 0 || (i != kMissing && i < kFirstCut); };
    auto value = [](std::size_t s, uint32_t i) { return static_cast<uint32_t>(200 - 50 * s - i); };
    std::ostringstream text;
    text << "# Lut data file v1.1\n";
    for (std::size_t s = 0; s < tables.sections.size(); ++s) {
        text << "\n" << tables.sections[s] << "\n\nid=0;\nnrOfElements=" << kCount << ";\nformat=0;\nnumber=0;\n";
        for (uint32_t i = 0; i < kCount; ++i)
            if (inFile(s, i)) text << i << "," << value(s, i) << ";\n";
    }
    const std::string file = path("gaps.lut");
    writeFile(file, text.str());

    const auto before = tableValues();
    ASSERT_EQ(session->setInt(FG_LUT_TYPE, kCustom), 0);
    ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, file), 0);
    const auto after = tableValues();
    for (std::size_t s = 0; s < tables.sections.size(); ++s) {
        SCOPED_TRACE(tables.sections[s]);
        std::vector<uint32_t> expected = before[s], design(256);
        for (uint32_t i = 0; i < kCount; ++i) expected[i] = inFile(s, i) ? value(s, i) : 0;
        for (uint32_t i = 0; i < 256; ++i) {
            ArrayElement32 e{0xDEAD, i};
            ASSERT_EQ(runtime.getNativeValue(tables.natives[s], &e, FG_VALUE_TYPE_ELEMENT), 0);
            design[i] = e.value;
        }
        EXPECT_EQ(after[s], expected);
        EXPECT_EQ(design, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, HostileFiles, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());
INSTANTIATE_TEST_SUITE_P(Applets, HostileLutFiles, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
