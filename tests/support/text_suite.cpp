// AppletTexts: every text parameter of an applet, found in its tables (the
// dispatch rows of text setters, the configuration keys of texts). A text
// reaches a parameter whole or not at all: a value holding a carriage
// return or a line feed (which a saved file would read back as other keys)
// or longer than the text register the description states (which a get
// would copy past a caller's buffer of that size) is refused, with -6000
// and nothing changed by a set, as unreadable (-5000) by a load. Every
// other text a set takes comes back whole from a save and a load, quotes,
// ';' and '=' included.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "applet_suite.h"
#include "configuration_text.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/framework/text_values.h"

namespace qoro::test {
namespace {

// Texts no parameter takes.
struct BadText {
    const char* what;
    std::string text;
};
std::vector<BadText> badTexts(std::size_t registerSize) {
    return {
        {"a line feed", "black.tif\nFG_TRIGGERCC_SELECT0=4;"},
        {"a carriage return", "black.tif\rFG_TRIGGERIN_DOWNSCALE=99999;"},
        {"a line end at the end", "black.tif\r\n"},
        {"a line feed alone", "\n"},
        {"the register's size", std::string(registerSize, 'x')},
        {"a million characters", std::string(1000000, 'x')},
    };
}

// The text setters of the case's tables.
std::vector<int32_t> textSetters(const std::vector<DispatchFacts>& rows) {
    std::vector<int32_t> ids;
    for (const DispatchFacts& r : rows)
        if (r.kind == ValueKind::Text && r.route == DispatchRoute::Handler && r.set) ids.push_back(r.id);
    return ids;
}

const char* parameterName(const AppletDescription& description, int32_t id) {
    for (const StandardParameter& p : description.parameters)
        if (p.id == id) return p.name;
    return "?";
}

bool hasParameter(const AppletDescription& description, int32_t id) {
    for (const StandardParameter& p : description.parameters)
        if (p.id == id) return true;
    return false;
}

// The text keys a load reads.
std::vector<ConfigKeyRow> loadedTextKeys(const AppletDescription& description) {
    std::vector<ConfigKeyRow> keys;
    for (const ConfigKeyRow& key : description.configKeys)
        if (key.form == ValueForm::Text && key.load != KeyLoad::NotRead) keys.push_back(key);
    return keys;
}

// Texts a save writes between quotes that hold quotes, ';' and '=' of
// their own, at the start, inside and at the end.
const char* const kQuotedTexts[] = {
    "/data/o'brien/a.lut", "run;2", "gain=2", "'lead.lut", "trail.lut'", "'", "''", "';'",
    "/a'b;c=d/e.lut", "'/x';FG_WIDTH=5;'", "it's;a=b'",
};

TEST_P(AppletTexts, ASetRefusesLineBreaksAndTextsPastTheRegister) {
    // The register length the description states for each text parameter.
    uint64_t size = 0;
    ASSERT_EQ((*session)->Fg_getParameterInfoXML(session->handle(), 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ((*session)->Fg_getParameterInfoXML(session->handle(), 0, xml.data(), &size), 0);

    for (int32_t id : textSetters(rows())) {
        const std::string name = parameterName(description(), id);
        SCOPED_TRACE(name);
        const std::size_t reg = xml.find("<StringReg Name=\"" + name + "\">");
        ASSERT_NE(reg, std::string::npos);
        const std::size_t length = xml.find("<Length>", reg);
        ASSERT_NE(length, std::string::npos);
        const std::size_t registerSize = std::strtoull(xml.c_str() + length + 8, nullptr, 10);
        ASSERT_GT(registerSize, 1u);

        std::vector<char> before(registerSize, '\0');
        ASSERT_EQ(get(id, before.data(), FG_VALUE_TYPE_STRING), 0);
        const int32_t access = nodeAccess(id);
        for (const BadText& bad : badTexts(registerSize)) {
            runtime.clearJournal();
            EXPECT_EQ(setText(id, bad.text), FG_OUT_OF_RANGE) << bad.what;
            EXPECT_EQ(runtimeCalls(), 0u) << bad.what << ": the design is not touched";
            std::vector<char> after(registerSize, '\0');
            EXPECT_EQ(get(id, after.data(), FG_VALUE_TYPE_STRING), 0);
            EXPECT_EQ(std::string(after.data()), std::string(before.data())) << bad.what;
            EXPECT_EQ(nodeAccess(id), access) << bad.what;
        }
        // The longest text the register holds passes the text check (the
        // setter may still refuse the file it names with its own code).
        const std::string longest(registerSize - 1, 'x');
        const int32_t result = setText(id, longest);
        EXPECT_NE(result, FG_OUT_OF_RANGE);
        if (result == 0) {
            std::vector<char> text(registerSize, '\0');
            ASSERT_EQ(get(id, text.data(), FG_VALUE_TYPE_STRING), 0);
            EXPECT_EQ(std::string(text.data(), registerSize - 1), longest);
        }
    }
}

TEST_P(AppletTexts, ALoadReadsSuchATextAsUnreadable) {
    const std::string base = save();
    for (const ConfigKeyRow& key : description().configKeys) {
        if (key.form != ValueForm::Text || key.load == KeyLoad::NotRead) continue;
        SCOPED_TRACE(key.key);
        const std::string prefix = std::string(key.key) + "=";
        const struct {
            const char* what;
            std::string line;
        } lines[] = {
            {"a carriage return inside", prefix + "'black.tif\rFG_TRIGGERIN_DOWNSCALE=99999;';"},
            {"no closing quote, so the line feed is read", prefix + "black.tif"},
            {"past the register", prefix + "'" + std::string(kTextRegisterSize, 'x') + "';"},
        };
        for (const auto& l : lines) {
            restart();
            std::vector<char> before(kTextRegisterSize, '\0');
            ASSERT_EQ(get(key.id, before.data(), FG_VALUE_TYPE_STRING), 0);
            EXPECT_EQ(load(withLine(base, key.key, l.line)), FG_CONFIG_LOAD_FAILED) << l.what;
            EXPECT_EQ(writes(), std::vector<std::string>{}) << l.what << ": the load ends in its first pass";
            std::vector<char> after(kTextRegisterSize, '\0');
            ASSERT_EQ(get(key.id, after.data(), FG_VALUE_TYPE_STRING), 0);
            EXPECT_EQ(std::string(after.data()), std::string(before.data())) << l.what;
        }
        // The longest text loads whole.
        restart();
        const std::string longest(kMaximumTextLength, 'x');
        EXPECT_EQ(load(withLine(base, key.key, prefix + "'" + longest + "';")), 0);
        std::vector<char> text(kTextRegisterSize, '\0');
        ASSERT_EQ(get(key.id, text.data(), FG_VALUE_TYPE_STRING), 0);
        EXPECT_EQ(std::string(text.data()), longest);
    }
}

// Every text key set to such a text, saved, and loaded into a fresh
// object: each comes back as it was set, and the next save is the same file.
TEST_P(AppletTexts, ATextWithQuotesSemicolonsOrEqualsSignsLoadsBackWhole) {
    const std::vector<ConfigKeyRow> keys = loadedTextKeys(description());
    if (keys.empty()) GTEST_SKIP() << "no text keys";
    for (const char* text : kQuotedTexts) {
        SCOPED_TRACE(text);
        restart();
        for (const ConfigKeyRow& key : keys) ASSERT_EQ(setText(key.id, text), 0) << key.key;
        const std::string saved = save();
        restart();
        EXPECT_EQ(load(saved), 0);
        for (const ConfigKeyRow& key : keys) {
            std::vector<char> value(kTextRegisterSize, '\0');
            ASSERT_EQ(get(key.id, value.data(), FG_VALUE_TYPE_STRING), 0);
            EXPECT_EQ(std::string(value.data()), text) << key.key;
        }
        EXPECT_EQ(save(), saved);
    }
}

// The custom LUT file's setter reads the file it names: a file whose name
// holds quotes, ';' and '=' is read by the set, and again, under the name
// the load read back, when the load sets the custom LUT type.
TEST_P(AppletTexts, ACustomLutFileWithQuotesInItsNameLoadsBackFromThatFile) {
    if (!hasParameter(description(), FG_LUT_CUSTOM_FILE)) GTEST_SKIP() << "no custom LUT file";
    constexpr int32_t kLutTypeCustom = 0;  // LUT_TYPE_CUSTOM
    const bool colour = hasParameter(description(), FG_LUT_VALUE_RED);
    const std::vector<int32_t> tables =
        colour ? std::vector<int32_t>{FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE}
               : std::vector<int32_t>{FG_LUT_VALUE};
    const std::vector<const char*> sections =
        colour ? std::vector<const char*>{"[red]", "[green]", "[blue]"} : std::vector<const char*>{"[gray]"};
    // Table t, entry i: 255 - i - 16 t (mod 256), unlike the start-up tables.
    auto entry = [](std::size_t t, uint32_t i) { return (255u - i - 16u * static_cast<uint32_t>(t)) & 0xFFu; };
    std::ostringstream lut;
    lut << "# Lut data file v1.1\n";
    for (std::size_t t = 0; t < sections.size(); ++t) {
        lut << "\n" << sections[t] << "\n\nid=" << t << ";\nnrOfElements=256;\nformat=0;\nnumber=0;\n";
        for (uint32_t i = 0; i < 256; ++i) lut << i << "," << entry(t, i) << ";\n";
    }
    auto tableValues = [&] {
        std::vector<std::vector<uint32_t>> all;
        for (int32_t id : tables) {
            std::vector<uint32_t> values(256, 0xDEAD);
            ArrayBlock block{FG_VALUE_TYPE_UINT32, 0, 256, 0, values.data()};
            EXPECT_EQ(get(id, &block, FG_VALUE_TYPE_BLOCK), 0);
            all.push_back(values);
        }
        return all;
    };
    std::vector<std::vector<uint32_t>> fromFile(tables.size(), std::vector<uint32_t>(256));
    for (std::size_t t = 0; t < tables.size(); ++t)
        for (uint32_t i = 0; i < 256; ++i) fromFile[t][i] = entry(t, i);

    const std::filesystem::path dir = configPath() + ".luts";
    struct RemovedAtEnd {
        std::filesystem::path dir;
        ~RemovedAtEnd() {
            std::error_code ignored;
            std::filesystem::remove_all(dir, ignored);
        }
    } removed{dir};
    for (const char* name : {"o'brien/a.lut", "run;2/gain=2.lut", "'q';FG_LUT_TYPE=3;'/x'.lut"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = dir / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << lut.str();

        restart();
        ASSERT_EQ(setInt(FG_LUT_TYPE, kLutTypeCustom), 0);
        ASSERT_EQ(setText(FG_LUT_CUSTOM_FILE, file.string()), 0);
        ASSERT_EQ(tableValues(), fromFile) << "the set read the file";
        const std::string saved = save();
        restart();
        ASSERT_NE(tableValues(), fromFile);
        EXPECT_EQ(load(saved), 0);
        std::vector<char> value(kTextRegisterSize, '\0');
        ASSERT_EQ(get(FG_LUT_CUSTOM_FILE, value.data(), FG_VALUE_TYPE_STRING), 0);
        EXPECT_EQ(std::string(value.data()), file.string());
        EXPECT_EQ(tableValues(), fromFile) << "the load read the file";
    }
}

} // namespace
} // namespace qoro::test
