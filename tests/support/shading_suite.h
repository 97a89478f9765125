// Shared pieces of an applet's shading tests: one applet object for a
// whole suite (its coefficient tables take 256 MiB), a temporary directory
// of the suite's own that TMPDIR points at, reference images made at run
// time through the image-file layer, and the coefficients as the simulated
// runtime decoded them, and what a set of the shading step that fails
// must leave as it was. Library names the applet's library.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "applet_library.h"
#include "design_snapshot.h"
#include "imagert.h"
#include "qoro/framework/standard_ids.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {

enum CoefficientTable { kOffsets = 0, kGains = 1 };

inline constexpr const char* kLoadCoefficients = "Device1_Process0_Shading_ShadingBuffer_LoadCoefficients";
inline constexpr const char* kCoefficientFile0 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0";
inline constexpr const char* kCoefficientFile1 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1";
inline constexpr const char* kEnableSelect = "Device1_Process0_Shading_EnableShading_SelectSource";
inline constexpr const char* kVirtualTrash = "Device1_Process0_Shading_VirtualTrash_Enable_Value";

// A new directory for a shading test's files. Each hand-over writes two
// 128 MiB files: in memory when there is room for those of a few suites
// running at once, else under /tmp. Empty when it cannot be made.
inline std::string makeShadingScratchDirectory() {
    struct statvfs fs {};
    const bool roomInMemory = statvfs("/dev/shm", &fs) == 0 &&
                              static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize >= (uint64_t{2} << 30);
    std::string pattern = std::string(roomInMemory ? "/dev/shm" : "/tmp") + "/qoro_shading_XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

template <const AppletLibrary& (*Library)()>
class ShadingSuiteFor : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        dir() = makeShadingScratchDirectory();
        ASSERT_FALSE(dir().empty());
        ASSERT_EQ(mkdir(tmpDir().c_str(), 0700), 0);
        ASSERT_EQ(mkdir(refDir().c_str(), 0700), 0);
        setenv("TMPDIR", tmpDir().c_str(), 1);
        rt() = std::make_unique<sim::RuntimeControl>();
        rt()->reset();
        session() = std::make_unique<AppletSession>(Library());
        ASSERT_TRUE(session()->started());
    }
    static void TearDownTestSuite() {
        session().reset();
        if (rt()) rt()->reset();
        rt().reset();
        std::system(("rm -rf '" + dir() + "'").c_str());
    }

    static std::string& dir() {
        static std::string d;
        return d;
    }
    static std::string tmpDir() { return dir() + "/tmp"; }
    static std::string refDir() { return dir() + "/ref"; }
    static std::unique_ptr<sim::RuntimeControl>& rt() {
        static std::unique_ptr<sim::RuntimeControl> r;
        return r;
    }
    static std::unique_ptr<AppletSession>& session() {
        static std::unique_ptr<AppletSession> s;
        return s;
    }
    sim::RuntimeControl& runtime() { return *rt(); }

    int32_t set(int32_t id, const void* value, int32_t type) {
        return (*session())->Fg_setParameterWithType(session()->handle(), id, value, 0, type);
    }
    int32_t get(int32_t id, void* value, int32_t type) {
        return (*session())->Fg_getParameterWithType(session()->handle(), id, value, 0, type);
    }
    int32_t setInt(int32_t id, int32_t v) { return set(id, &v, FG_VALUE_TYPE_UINT32); }
    int32_t setDouble(int32_t id, double v) { return set(id, &v, FG_VALUE_TYPE_DOUBLE); }
    int32_t setText(int32_t id, const std::string& v) { return set(id, v.c_str(), FG_VALUE_TYPE_STRING); }
    int32_t getInt(int32_t id) {
        int32_t v = -1;
        EXPECT_EQ(get(id, &v, FG_VALUE_TYPE_UINT32), 0);
        return v;
    }
    double getDouble(int32_t id) {
        double v = -1;
        EXPECT_EQ(get(id, &v, FG_VALUE_TYPE_DOUBLE), 0);
        return v;
    }
    int64_t native(const char* name) {
        int64_t v = -1;
        EXPECT_EQ(runtime().getNativeValue(name, &v, FG_VALUE_TYPE_INT64), 0);
        return v;
    }

    // The shading parameters as a fresh object has them (mode custom so
    // that the normalisation value can be set).
    void resetShading() {
        ASSERT_EQ(setInt(FG_SHADING_ENABLE, 0), 0);
        ASSERT_EQ(setText(FG_SHADING_BLACK_FILENAME, ""), 0);
        ASSERT_EQ(setText(FG_SHADING_GRAY_FILENAME, ""), 0);
        ASSERT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, 3), 0);
        ASSERT_EQ(setDouble(FG_SHADING_GAIN_NORMALIZATION_VALUE, 255.0), 0);
        runtime().clearJournal();
    }

    // A reference image; sample(x, y, s) gives sample s (memory order:
    // blue, green, red) of pixel (x, y).
    static std::string image(const std::string& name, int width, int height, int bits, int samples,
                             const std::function<uint32_t(int, int, int)>& sample) {
        const std::string path = refDir() + "/" + name;
        const std::size_t count = static_cast<std::size_t>(width) * height * samples;
        std::vector<uint8_t> bytes(count * (bits / 8));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int s = 0; s < samples; ++s) {
                    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * samples + s;
                    const uint32_t v = sample(x, y, s);
                    if (bits == 8)
                        bytes[at] = static_cast<uint8_t>(v);
                    else
                        reinterpret_cast<uint16_t*>(bytes.data())[at] = static_cast<uint16_t>(v);
                }
        EXPECT_EQ(imageWriteFile(path.c_str(), bytes.data(), width, height, bits, samples), 0) << path;
        return path;
    }
    static std::string flat(const std::string& name, int width, int height, int bits, uint32_t level) {
        return image(name, width, height, bits, 1, [=](int, int, int) { return level; });
    }

    void watch(CoefficientTable table, uint32_t row, uint32_t column) {
        ASSERT_EQ(runtime().watchCoefficient(table, row, column), 0);
    }
    // The entry the last load gave the design, or -1.
    int32_t coefficient(CoefficientTable table, uint32_t row, uint32_t column) {
        uint16_t v = 0;
        return runtime().coefficient(table, row, column, &v) == 0 ? v : -1;
    }
    int32_t loads() { return runtime().coefficientLoads(); }

    // ---- what a failed set leaves ----

    // The shading's state as a host and the board see it: the answers of
    // the given parameters (names by FG_SHADING_BLACK_FILENAME and _GRAY_),
    // digests of the applet's tables as a shading object reads them, the
    // design's natives but the coefficient files' names (the names of
    // temporary files, gone after every hand-over), and the coefficients
    // the design loaded last at the given places of both tables.
    struct ShadingState {
        std::vector<std::string> answers;
        uint64_t offsets = 0;
        uint64_t gains = 0;
        DesignSnapshot design;
        std::vector<int32_t> coefficients;
    };
    struct Place {
        uint32_t row, column;
    };
    static uint64_t digest(const uint16_t* table) {
        uint64_t h = 14695981039346656037ull;
        for (std::size_t i = 0; i < std::size_t{8192} * 8192; i += 4) {
            uint64_t word = 0;
            std::memcpy(&word, table + i, sizeof word);
            h = (h ^ word) * 1099511628211ull;
        }
        return h;
    }
    ShadingState shadingState(const ShadingHandle& shading, const std::vector<int32_t>& ids,
                              const std::vector<Place>& places) {
        ShadingState state;
        for (int32_t id : ids) {
            std::string answer = std::to_string(id) + "=";
            if (id == FG_SHADING_BLACK_FILENAME || id == FG_SHADING_GRAY_FILENAME) {
                std::vector<char> text(4096, 0);
                EXPECT_EQ(get(id, text.data(), FG_VALUE_TYPE_STRING), 0) << id;
                answer += text.data();
            } else if (id == FG_SHADING_GAIN_NORMALIZATION_VALUE) {
                answer += doubleText(getDouble(id));
            } else {
                answer += std::to_string(getInt(id));
            }
            state.answers.push_back(answer);
        }
        state.offsets = digest(shading.offsetTable);
        state.gains = digest(shading.gainTable);
        state.design = designSnapshot(runtime());
        for (DesignValue& v : state.design.values)
            if (v.name == kCoefficientFile0 || v.name == kCoefficientFile1) v.text = "(a temporary file)";
        for (CoefficientTable table : {kOffsets, kGains})
            for (const Place& p : places) state.coefficients.push_back(coefficient(table, p.row, p.column));
        return state;
    }
    // Empty when both are alike, else what differs.
    static std::string stateDifferences(const ShadingState& expected, const ShadingState& actual) {
        std::string lines;
        for (std::size_t i = 0; i < expected.answers.size(); ++i)
            if (expected.answers[i] != actual.answers.at(i))
                lines += "  answer " + expected.answers[i] + " became " + actual.answers[i] + "\n";
        if (expected.offsets != actual.offsets) lines += "  the offset table changed\n";
        if (expected.gains != actual.gains) lines += "  the gain table changed\n";
        lines += designDifferences(expected.design, actual.design);
        if (expected.coefficients != actual.coefficients) lines += "  the design's coefficients changed\n";
        return lines;
    }

    // The name of the native a journal entry wrote.
    std::string nativeName(const SimJournalEntry& e) {
        const char* name = nullptr;
        int32_t type = 0;
        uint32_t count = 0;
        if (e.id < SIMRT_FIRST_NATIVE_ID) return "id " + std::to_string(e.id);
        if (runtime().nativeAt(static_cast<std::size_t>(e.id - SIMRT_FIRST_NATIVE_ID), &name, &type, &count) == 0)
            return name;
        return "id " + std::to_string(e.id);
    }
    // The natives of the writes the runtime answered with `code`, in the
    // journal's order.
    std::vector<std::string> refusedWrites(int32_t code) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < runtime().journalSize(); ++i) {
            const SimJournalEntry* e = runtime().journalEntry(i);
            if (std::string(e->function) == "Fg_setParameterWithType" && e->result == code)
                names.push_back(nativeName(*e));
        }
        return names;
    }

    // A shading object over the applet's tables, and the state a set of
    // the shading step starts from: the coefficients computed (with shading
    // on) from `black` and `firstGray` under the given gain correction
    // mode, shading then switched off where `enabled` is false, and
    // `secondGray` named, from which the next step computes other tables.
    ShadingHandle* computedBefore(const std::string& black, const std::string& firstGray,
                                  const std::string& secondGray, int32_t mode, bool enabled) {
        ShadingHandle* shading = (*session())->Fg_AllocShading(session()->handle(), 0, 0);
        EXPECT_NE(shading, nullptr);
        EXPECT_EQ(setInt(FG_SHADING_GAIN_CORRECTION_MODE, mode), 0);
        EXPECT_EQ(setText(FG_SHADING_BLACK_FILENAME, black), 0);
        EXPECT_EQ(setText(FG_SHADING_GRAY_FILENAME, firstGray), 0);
        EXPECT_EQ(setInt(FG_SHADING_ENABLE, 1), 0);
        if (!enabled) {
            EXPECT_EQ(setInt(FG_SHADING_ENABLE, 0), 0);
        }
        EXPECT_EQ(setText(FG_SHADING_GRAY_FILENAME, secondGray), 0);
        return shading;
    }
    // Frees the shading object after checking that a second one gets the
    // same tables: the applet's tables kept their addresses.
    void freeAfterAddressCheck(ShadingHandle* shading) {
        ShadingHandle* second = (*session())->Fg_AllocShading(session()->handle(), 0, 0);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->offsetTable, shading->offsetTable);
        EXPECT_EQ(second->gainTable, shading->gainTable);
        EXPECT_EQ((*session())->Fg_FreeShading(session()->handle(), second), 0);
        EXPECT_EQ((*session())->Fg_FreeShading(session()->handle(), shading), 0);
    }

    // Sets `id` to `value` with the runtime refusing its n-th write, for n
    // = 1, 2, ... until the set makes fewer writes than n (and succeeds,
    // which ends the run): each refused set answers the refusal and leaves
    // `before` as it was. Returns the natives refused, in turn.
    std::vector<std::string> refuseEachWrite(int32_t id, int32_t value, const ShadingState& before,
                                             const std::function<ShadingState()>& now) {
        constexpr int32_t kRefused = -77;
        std::vector<std::string> refused;
        for (uint32_t n = 1; n <= 16; ++n) {
            runtime().clearJournal();
            runtime().failWriteAt(n, kRefused);
            const int32_t result = setInt(id, value);
            if (runtime().nextWriteFaultPending()) {
                runtime().failWriteAt(0, 0);
                EXPECT_EQ(result, 0) << "the set without a refusal";
                break;
            }
            const std::vector<std::string> names = refusedWrites(kRefused);
            refused.push_back(names.empty() ? "?" : names.front());
            EXPECT_EQ(result, kRefused) << "write " << n << ", " << refused.back();
            EXPECT_EQ(stateDifferences(before, now()), "") << "write " << n << ", " << refused.back();
        }
        return refused;
    }

    // Files left in the temporary directory.
    static std::vector<std::string> leftovers() {
        std::vector<std::string> names;
        DIR* d = opendir(tmpDir().c_str());
        if (!d) return names;
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.emplace_back(e->d_name);
        closedir(d);
        return names;
    }
};

} // namespace qoro::test
