// Shared pieces of an applet's shading tests: one applet object for a
// whole suite (its coefficient tables take 256 MiB), a temporary directory
// of the suite's own that TMPDIR points at, reference images made at run
// time through the image-file layer, and the coefficients as the simulated
// runtime decoded them. Library names the applet's library.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "applet_library.h"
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
