// Files a user may hand an applet that are not what they claim, for every
// applet: configurations whose numbers are no finite numbers. Each is
// refused with the operation's own error and changes nothing.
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

INSTANTIATE_TEST_SUITE_P(Applets, HostileFiles, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
