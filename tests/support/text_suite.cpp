// AppletTexts: every text parameter of an applet, found in its tables (the
// dispatch rows of text setters, the configuration keys of texts). A text
// reaches a parameter whole or not at all: a value holding a carriage
// return or a line feed (which a saved file would read back as other keys)
// or longer than the text register the description states (which a get
// would copy past a caller's buffer of that size) is refused, with -6000
// and nothing changed by a set, as unreadable (-5000) by a load.
#include <cstdint>
#include <cstdlib>
#include <string>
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
            EXPECT_EQ(setText(id, bad.text), -6000) << bad.what;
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
        EXPECT_NE(result, -6000);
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
            EXPECT_EQ(load(withLine(base, key.key, l.line)), -5000) << l.what;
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

} // namespace
} // namespace qoro::test
