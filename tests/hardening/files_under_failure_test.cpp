// Configuration and LUT files under failure, for every applet: names that
// are not regular files, a file system that fills up during a save, and
// configurations cut at every byte offset.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "applet_library.h"
#include "file_size_limit.h"
#include "hardening_applets.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {
namespace {

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, which is why the save tests first assert that the old file holds more than 64
// bytes.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The temporary stream is flushed and closed at the end of the statement, so the bytes are in the
// file before the caller loads it. An existing file is truncated first, so a shorter text leaves
// no tail behind.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives each test a directory of its own under /tmp and a reset runtime. The helpers build the
// irregular names there and put a time limit on calls that open them.
class FilesUnderFailure : public ::testing::TestWithParam<HardeningCase> {
protected:
    void SetUp() override {
        runtime.reset();
        // The switch is looked up by name, and a null symbol just skips the call.
        if (auto journaling = reinterpret_cast<void (*)(int32_t)>(runtime.symbol("simrt_setJournaling")))
            journaling(0);
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array. A fatal
        // failure here keeps the test body from running.
        char pattern[] = "/tmp/qoro_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        runtime.reset();
        // Directories and FIFOs may be left in here, hence the recursive removal. rm takes away
        // the link to /dev/zero itself, not what it points to.
        std::string command = "rm -rf '" + dir + "'";
        (void)std::system(command.c_str());
    }
    // Runs a call that takes a file name; if it has not answered after a
    // few seconds, a FIFO's blocked open is released by opening its other
    // end, and the call counts as hanging.
    static int32_t withinSeconds(const std::string& fifo, std::function<int32_t()> call, bool& hung) {
        // launch::async forces a second thread; a deferred call would not start until get() and
        // the timeout would measure nothing.
        auto result = std::async(std::launch::async, std::move(call));
        hung = result.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
        if (hung && !fifo.empty()) {
            // On Linux, opening a FIFO for reading and writing does not wait for a peer, and it
            // supplies the end that the blocked open lacks, whether that one reads or writes.
            // Closing it then gives a reader end of file.
            const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
        // The helper returns only after the call has finished, even when it counted as hung.
        // Callers can therefore capture locals by reference and read them afterwards.
        return result.get();
    }
    // Names of a directory, a FIFO and a link to /dev/zero, each with the
    // extension a file of the kind carries, and /dev/zero itself.
    std::vector<std::string> notRegularFiles(const std::string& extension) {
        // The entries are really created, so a second call with the same extension in one test
        // would fail with EEXIST.
        const std::string directory = dir + "/directory" + extension, fifo = dir + "/fifo" + extension,
                          zero = dir + "/zero" + extension;
        EXPECT_EQ(mkdir(directory.c_str(), 0700), 0);
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        EXPECT_EQ(symlink("/dev/zero", zero.c_str()), 0);
        return {directory, fifo, zero, "/dev/zero"};
    }
    // An empty result tells withinSeconds that there is no blocked open to release.
    static std::string fifoOf(const std::string& name) {
        return name.find("/fifo") != std::string::npos ? name : std::string();
    }

    sim::RuntimeControl runtime;
    std::string dir;
};

TEST_P(FilesUnderFailure, LoadOfANameThatIsNotARegularFileAnswersAtOnce) {
    AppletLibrary library(GetParam().library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    for (const std::string& name : notRegularFiles(".mcf")) {
        SCOPED_TRACE(name);
        bool hung = false;
        const int32_t rc = withinSeconds(fifoOf(name), [&] { return session->Fg_loadConfig(session.handle(), name.c_str()); }, hung);
        EXPECT_FALSE(hung) << "the load waited on " << name;
        // Any negative code will do here, since the kinds of name may be refused for different
        // reasons.
        EXPECT_LT(rc, 0);
    }
}

TEST_P(FilesUnderFailure, CustomLutOfANameThatIsNotARegularFileAnswersAtOnce) {
    const HardeningCase& applet = GetParam();
    if (!applet.catalogueRow(FG_LUT_CUSTOM_FILE)) GTEST_SKIP() << "no custom LUT file";
    AppletLibrary library(applet.library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    // In processing mode a set of the file name just stores the path and opens nothing, so the
    // custom mode has to come first for the load to be exercised.
    ASSERT_EQ(session.setInt(FG_LUT_TYPE, 0 /* user file */, 0, FG_VALUE_TYPE_INT32), 0);
    for (const std::string& name : notRegularFiles(".lut")) {
        SCOPED_TRACE(name);
        bool hung = false;
        const int32_t rc = withinSeconds(
            fifoOf(name),
            [&] { return session->Fg_setParameterWithType(session.handle(), FG_LUT_CUSTOM_FILE, name.c_str(), 0, FG_VALUE_TYPE_STRING); },
            hung);
        EXPECT_FALSE(hung) << "the LUT load waited on " << name;
        EXPECT_LT(rc, 0);
    }
}

TEST_P(FilesUnderFailure, ShadingReferenceImageOfANameThatIsNotARegularFileAnswersAtOnce) {
    const HardeningCase& applet = GetParam();
    if (!applet.catalogueRow(FG_SHADING_ENABLE)) GTEST_SKIP() << "no shading";
    AppletLibrary library(applet.library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    const std::string directory = dir + "/directory.tif", fifo = dir + "/fifo.tif";
    ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {directory, fifo}) {
        for (int32_t id : {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME}) {
            SCOPED_TRACE(name + (id == FG_SHADING_BLACK_FILENAME ? " as the black image" : " as the gray image"));
            // Both names are set anew in each round. Otherwise the second round, which tests the
            // gray image, would still have the bad black image of the first and could fail because
            // of that one.
            ASSERT_EQ(session->Fg_setParameterWithType(session.handle(), FG_SHADING_BLACK_FILENAME, "", 0, FG_VALUE_TYPE_STRING), 0);
            ASSERT_EQ(session->Fg_setParameterWithType(session.handle(), FG_SHADING_GRAY_FILENAME, "", 0, FG_VALUE_TYPE_STRING), 0);
            ASSERT_EQ(session->Fg_setParameterWithType(session.handle(), id, name.c_str(), 0, FG_VALUE_TYPE_STRING), 0);
            bool hung = false;
            // Setting the names opened nothing and answered 0; the images are read when shading is
            // enabled, so this is the call that is timed and has to report the failure.
            const int32_t rc = withinSeconds(fifoOf(name), [&] { return session.setInt(FG_SHADING_ENABLE, 1); }, hung);
            EXPECT_FALSE(hung) << "the shading read waited on " << name;
            EXPECT_EQ(rc, FG_FILE_UNREADABLE);
        }
    }
}

// The design read from <Applet>.hap in the working directory when
// __QORO_FORCE_EXTERNAL_HAP is set.
TEST_P(FilesUnderFailure, ExternalDesignOfANameThatIsNotARegularFileAnswersAtOnce) {
    const HardeningCase& applet = GetParam();
    AppletLibrary library(applet.library);
    const std::string previous = std::filesystem::current_path().string();
    ::setenv("__QORO_FORCE_EXTERNAL_HAP", "1", 1);
    for (const char* kind : {"directory", "fifo"}) {
        SCOPED_TRACE(kind);
        // The design's file name is fixed, so the directory and the FIFO cannot share a place and
        // each gets its own. The path is absolute and stays valid for releasing the FIFO after the
        // chdir.
        const std::string place = dir + "/" + kind, name = place + "/" + applet.description->hapFileName;
        ASSERT_EQ(mkdir(place.c_str(), 0700), 0);
        ASSERT_EQ(std::string(kind) == "fifo" ? mkfifo(name.c_str(), 0600) : mkdir(name.c_str(), 0700), 0);
        ASSERT_EQ(chdir(place.c_str()), 0);
        FgApplet* started = nullptr;
        int32_t error = 0;
        bool hung = false;
        withinSeconds(std::string(kind) == "fifo" ? name : std::string(),
                      [&] {
                          started = library->Std_entry(fakeBoard(), &error, 0);
                          return error;
                      },
                      hung);
        // The working directory belongs to the whole process, so it is put back before the results
        // are checked and before TearDown removes the place.
        ASSERT_EQ(chdir(previous.c_str()), 0);
        EXPECT_FALSE(hung) << "the start-up waited on its design";
        EXPECT_EQ(started, nullptr);
        EXPECT_EQ(error, FG_HAP_NOT_OPENED);
        // Frees the object if the start-up succeeded against expectation, so the next kind begins
        // without it.
        if (started) library->Fg_FreeGrabber(&started);
    }
    ::unsetenv("__QORO_FORCE_EXTERNAL_HAP");
}

TEST_P(FilesUnderFailure, SaveOverANameThatIsNotARegularFileAnswersAtOnce) {
    AppletLibrary library(GetParam().library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    for (const std::string& name : notRegularFiles(".mcf")) {
        if (name == "/dev/zero") continue;  // not ours to replace when run as root
        SCOPED_TRACE(name);
        bool hung = false;
        const int32_t rc = withinSeconds(fifoOf(name), [&] { return session->Fg_saveConfig(session.handle(), name.c_str()); }, hung);
        EXPECT_FALSE(hung) << "the save waited on " << name;
        EXPECT_EQ(rc, FG_FILE_NOT_WRITTEN);
        struct stat info {};
        // lstat looks at the link itself. With stat, the check would follow the link to /dev/zero
        // and miss a link that had been replaced by a regular file.
        EXPECT_EQ(lstat(name.c_str(), &info), 0);
        EXPECT_FALSE(S_ISREG(info.st_mode)) << "the save replaced " << name;
    }
}

TEST_P(FilesUnderFailure, SaveIntoAFullFileSystemKeepsTheOldFile) {
    AppletLibrary library(GetParam().library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    const std::string path = dir + "/old.mcf";
    ASSERT_EQ(session->Fg_saveConfig(session.handle(), path.c_str()), 0);
    const std::string before = readFile(path);
    ASSERT_GT(before.size(), 64u);
    // For a file of 1000 bytes the limits are 0, 16, 500 and 999: failure at the first byte,
    // early, midway and at the very last byte. The settings do not change between saves, so each
    // limit stays below the size needed.
    for (rlim_t limit : {rlim_t{0}, rlim_t{16}, rlim_t{before.size() / 2}, rlim_t{before.size() - 1}}) {
        SCOPED_TRACE(limit);
        const int32_t rc = withFileSizeLimit(limit, [&] { return session->Fg_saveConfig(session.handle(), path.c_str()); });
        EXPECT_EQ(rc, FG_FILE_NOT_WRITTEN);
        EXPECT_EQ(readFile(path), before);
    }
}

TEST_P(FilesUnderFailure, LutSaveIntoAFullFileSystemKeepsTheOldFile) {
    const HardeningCase& applet = GetParam();
    if (!applet.catalogueRow(FG_LUT_SAVE_FILE) && !applet.name(FG_LUT_SAVE_FILE)[0]) GTEST_SKIP();
    bool known = false;
    // A catalogue row or a name is not enough: the parameter also needs a dispatch row with a set,
    // because the set is what performs the save.
    for (const DispatchFacts& row : applet.rows) known = known || (row.id == FG_LUT_SAVE_FILE && row.set);
    if (!known) GTEST_SKIP() << "no LUT save";
    AppletLibrary library(applet.library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    const std::string path = dir + "/old.lut";
    ASSERT_EQ(session->Fg_setParameterWithType(session.handle(), FG_LUT_SAVE_FILE, path.c_str(), 0, FG_VALUE_TYPE_STRING), 0);
    const std::string before = readFile(path);
    ASSERT_GT(before.size(), 64u);
    for (rlim_t limit : {rlim_t{0}, rlim_t{before.size() / 2}, rlim_t{before.size() - 1}}) {
        SCOPED_TRACE(limit);
        const int32_t rc = withFileSizeLimit(limit, [&] {
            return session->Fg_setParameterWithType(session.handle(), FG_LUT_SAVE_FILE, path.c_str(), 0, FG_VALUE_TYPE_STRING);
        });
        EXPECT_EQ(rc, FG_FILE_NOT_WRITTEN);
        EXPECT_EQ(readFile(path), before);
    }
}

// A configuration cut at every byte offset loads without a crash, and each
// key afterwards holds either its value before the load or the value the
// whole file holds.
TEST_P(FilesUnderFailure, ConfigurationCutAtEveryOffset) {
    // Two configurations are saved, base and full, and the int values that go with each are read
    // back. Then every prefix of full is loaded on top of base, and each key is compared with both
    // sets of values.
    const HardeningCase& applet = GetParam();
    AppletLibrary library(applet.library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());

    const std::string base = dir + "/base.mcf", full = dir + "/full.mcf", cut = dir + "/cut.mcf";
    ASSERT_EQ(session->Fg_saveConfig(session.handle(), base.c_str()), 0);
    // The full file differs from the base in the integer keys a fresh
    // object takes another value of.
    for (const ConfigKeyRow& key : applet.description->configKeys) {
        if (key.form != ValueForm::Int || !isSetInPass2(key.load)) continue;
        const CatalogueRow* node = applet.catalogueRow(key.id);
        if (!node || node->type != PARAMETER_INFO_ENUMERATION || node->entries.size() < 2) continue;
        int32_t now = 0;
        if (session.getInt(key.id, now, 0, FG_VALUE_TYPE_INT32) != 0) continue;
        // Takes the first other entry that the parameter accepts; refused entries are passed over,
        // and a key that accepts none keeps its value.
        for (const EnumTableRow& e : node->entries)
            if (e.value != now && session.setInt(key.id, e.value, 0, FG_VALUE_TYPE_INT32) == 0) break;
    }
    ASSERT_EQ(session->Fg_saveConfig(session.handle(), full.c_str()), 0);
    const std::string bytes = readFile(full);

    // Keys that a load does not read are left out, as are keys whose get fails.
    auto intValues = [&](AppletSession& s) {
        std::map<int32_t, int32_t> values;
        for (const ConfigKeyRow& key : applet.description->configKeys) {
            int32_t v = 0;
            if (key.form == ValueForm::Int && key.load != KeyLoad::NotRead &&
                s.getInt(key.id, v, 0, FG_VALUE_TYPE_INT32) == 0)
                values[key.id] = v;
        }
        return values;
    };
    // Read back after all the sets, not noted during them, because a later set may alter an
    // earlier key. The base values are likewise read after loading the base file.
    const std::map<int32_t, int32_t> fullValues = intValues(session);
    ASSERT_EQ(session->Fg_loadConfig(session.handle(), base.c_str()), 0);
    const std::map<int32_t, int32_t> baseValues = intValues(session);

    // The range includes both ends: length 0 is an empty file and the last length is the whole
    // file, which must load with 0.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        writeFile(cut, bytes.substr(0, length));
        // Without this reload, values from the previous, shorter cut would remain and hide what
        // the present one does.
        ASSERT_EQ(session->Fg_loadConfig(session.handle(), base.c_str()), 0) << "at " << length;
        const int32_t rc = session->Fg_loadConfig(session.handle(), cut.c_str());
        if (length == bytes.size()) {
            EXPECT_EQ(rc, 0);
        }
        const std::map<int32_t, int32_t> now = intValues(session);
        // The key on the last, cut line may be read with a shortened value.
        const std::string lastLine = bytes.substr(0, length).substr(bytes.rfind('\n', length ? length - 1 : 0) + 1);
        // A value of 1024 cut after two digits may be read as 10, so the key on the cut line is
        // excused. A cut inside the key's name excuses nothing, as the line must begin with the
        // name and "=". A cut just after a newline leaves an empty last line, so every key must
        // match.
        for (const auto& [id, v] : now) {
            if (v == baseValues.at(id) || v == fullValues.at(id)) continue;
            const std::string key = std::string(applet.name(id)) + "=";
            if (lastLine.compare(0, key.size(), key) == 0 && length < bytes.size()) continue;
            ADD_FAILURE() << "cut at " << length << " (answer " << rc << "): " << applet.name(id) << " holds " << v
                          << ", neither " << baseValues.at(id) << " nor " << fullValues.at(id);
        }
    }
    // The last round loaded the uncut file, so here each key must hold its full value, not merely
    // one of the two.
    EXPECT_EQ(intValues(session), fullValues);
}

INSTANTIATE_TEST_SUITE_P(Applets, FilesUnderFailure, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
