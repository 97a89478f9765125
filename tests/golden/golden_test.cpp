// Golden tests: every output a host sees of each applet, held byte for byte
// against the files in tests/golden/<applet>/ (regenerate them for a decided
// change of behaviour as tests/golden/README.md says). Each test starts its
// applet afresh on the simulated board, in a scratch directory of its own
// that is also the working and the temporary directory.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "applet_library.h"
#include "golden_applets.h"
#include "golden_file.h"
#include "host_view.h"
#include "sim/hostrt5_control.h"
#include "sweep.h"

namespace qoro::test::golden {
namespace {

// The full simulated runtime, loaded by path before anything loads it by
// name, so that the program runs without LD_LIBRARY_PATH.
struct RuntimeByPath {
    RuntimeByPath() {
        // The static handle loads the library once for the whole process and is not closed, so it
        // stays loaded between the tests.
        static void* const handle = dlopen(QORO_GOLDEN_HOSTRT, RTLD_NOW);
        if (!handle) ADD_FAILURE() << "cannot load " << QORO_GOLDEN_HOSTRT << ": " << dlerror();
    }
};

// The fixture of every golden test, run once per applet. It swaps the working directory and TMPDIR
// for a scratch folder and puts both back afterwards; a test calls start() for its session and
// hands each output to expectGolden().
class Golden : public ::testing::TestWithParam<GoldenApplet> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qoro_golden_XXXXXX";
        // mkdtemp writes the unique name over the X characters in place, so the pattern must be a
        // writable array and is copied only afterwards.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        scratch_ = pattern;
        std::filesystem::create_directory(scratch_ + "/tmp");
        // Copied into a string, because the setenv below may invalidate the pointer. An empty copy
        // stands for a variable that was not set.
        if (const char* tmp = std::getenv("TMPDIR")) previousTmp_ = tmp;
        ::setenv("TMPDIR", (scratch_ + "/tmp").c_str(), 1);
        previousDirectory_ = std::filesystem::current_path();
        std::filesystem::current_path(scratch_);
        // Done before any start, so that a test meets a reset runtime whatever the one before it
        // did.
        runtime_.reset();
    }
    void TearDown() override {
        // The session ends first, while its scratch folder is still there and before the runtime
        // is reset.
        session_.reset();
        runtime_.reset();
        ::unsetenv("QORO_ENABLE_DRA");
        ::unsetenv("QORO_ENABLE_DPXA");
        // The process leaves the scratch folder before the folder is removed.
        std::filesystem::current_path(previousDirectory_);
        if (previousTmp_.empty()) ::unsetenv("TMPDIR");
        else ::setenv("TMPDIR", previousTmp_.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }

    // The applet started afresh (a failed start fails the test).
    AppletSession& start() {
        // The old session must go before the new one is built: the assignment alone would destroy
        // it only after the new one had started, with two alive at once.
        session_.reset();
        session_ = std::make_unique<AppletSession>(library());
        // This check does not end the test, so callers assert started() again before they use the
        // session.
        EXPECT_TRUE(session_->started()) << GetParam().name << " did not start: " << session_->startError();
        return *session_;
    }

    // The scratch path differs in every run, so it is replaced by a fixed text before the
    // comparison.
    void expectGolden(const std::string& file, const std::string& output) {
        std::string folder = GetParam().name;
        for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        expectMatchesGolden(folder, file, normalised(output, scratch_));
    }

    // The port's XML and the parameters by index, with one environment
    // switch on.
    void expectSwitchedOutputs(const char* variable, const std::string& suffix) {
        ::setenv(variable, "1", 1);
        // The switch is set before the start so that the applet finds it while starting; TearDown
        // clears it, also after a failed assertion.
        AppletSession& s = start();
        ASSERT_TRUE(s.started());
        std::string xml;
        int32_t result = 0;
        ASSERT_TRUE(parameterInfoXml(s, 0, xml, result)) << result;
        expectGolden("genicam_" + suffix + ".xml", xml);
        expectGolden("parameters_" + suffix + ".txt", describeParameters(s));
    }

    const std::string& scratch() const { return scratch_; }
    sim::RuntimeControl& runtime() { return runtime_; }

private:
    // Each library is loaded once per process and shared by the tests of its applet; only the
    // session is new each time. The pointer in the map keeps the returned reference valid when
    // further libraries are added.
    const AppletLibrary& library() {
        static std::map<std::string, std::unique_ptr<AppletLibrary>> loaded;
        auto& library = loaded[GetParam().library];
        if (!library) library = std::make_unique<AppletLibrary>(GetParam().library);
        return *library;
    }

    // Members are built in this order, so the load by path has to stand before the runtime
    // control.
    RuntimeByPath runtimeLoaded_;
    sim::RuntimeControl runtime_;
    std::unique_ptr<AppletSession> session_;
    std::string scratch_;
    std::string previousTmp_;
    std::filesystem::path previousDirectory_;
};

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_P(Golden, GenicamXml) {
    AppletSession& s = start();
    ASSERT_TRUE(s.started());
    std::string ports;
    // Port 0 must give an XML text. A higher port gets a file of its own only if it answers, and a
    // refusal there is accepted.
    for (int32_t port = 0; port < 4; ++port) {
        std::string xml;
        int32_t result = 0;
        if (parameterInfoXml(s, port, xml, result))
            expectGolden(port == 0 ? "genicam.xml" : "genicam_port" + std::to_string(port) + ".xml", xml);
        else
            EXPECT_NE(port, 0) << "no XML for port 0: " << result;
    }
}

TEST_P(Golden, GenicamXmlWithDesignRegisters) { expectSwitchedOutputs("QORO_ENABLE_DRA", "dra"); }

TEST_P(Golden, GenicamXmlWithDesignNatives) { expectSwitchedOutputs("QORO_ENABLE_DPXA", "dpxa"); }

TEST_P(Golden, Parameters) {
    AppletSession& s = start();
    ASSERT_TRUE(s.started());
    expectGolden("parameters.txt", describeParameters(s));
}

TEST_P(Golden, DescriptionTree) {
    AppletSession& s = start();
    ASSERT_TRUE(s.started());
    expectGolden("tree.txt", describeTree(s));
}

TEST_P(Golden, Events) {
    AppletSession& s = start();
    ASSERT_TRUE(s.started());
    expectGolden("events.txt", describeEvents(s));
}

TEST_P(Golden, Info) {
    AppletSession& s = start();
    ASSERT_TRUE(s.started());
    JournalView journal(runtime());
    // The start-up entries hold the HAP handle, which describeInfo needs to write a label in place
    // of an address.
    journal.learn(0, journal.size());
    expectGolden("info.txt", describeInfo(*s, enumerationNames(s), fakeBoard(), journal.initHapHandle()));
}

TEST_P(Golden, SaveAfterStartUp) {
    AppletSession& s = start();
    ASSERT_TRUE(s.started());
    const std::string file = scratch() + "/startup.mcf";
    ASSERT_EQ(s->Fg_saveConfig(s.handle(), file.c_str()), 0);
    expectGolden("startup.mcf", fileText(file));
}

TEST_P(Golden, StartUpJournal) {
    JournalView journal(runtime());
    std::string text = "start-up\n";
    AppletSession& s = start();
    ASSERT_TRUE(s.started());
    text += journal.lines(0, journal.size(), "  ");
    // Marks the end of the start-up entries: what the journal gains after this index belongs to
    // the release.
    const std::size_t released = journal.size();
    text += "release\n";
    EXPECT_EQ(s->Fg_FreeGrabber(s.handle()), 0);
    text += journal.lines(released, journal.size(), "  ");
    expectGolden("startup_journal.txt", text);
}

TEST_P(Golden, Sweep) {
    AppletSession& s = start();
    ASSERT_TRUE(s.started());
    JournalView journal(runtime());
    // The names looked up during the start-up are learned first, so that the sweep's journal lines
    // can show them in place of ids.
    journal.learn(0, journal.size());
    const SweepOutput out = sweepParameters(s, journal, scratch());
    expectGolden("sweep.txt", out.lines);
    expectGolden("sweep.mcf", out.saved);
}

// Gives test names such as Applets/Golden.Sweep/Ambrel; gtest takes only letters, digits and
// underscores here, so an applet's name must keep to them.
std::string appletName(const ::testing::TestParamInfo<GoldenApplet>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Applets, Golden, ::testing::ValuesIn(goldenApplets()), appletName);

} // namespace
} // namespace qoro::test::golden
