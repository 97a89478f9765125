// Ambrel's applet object built directly (not through its library): the
// values its constructor leaves, and the native helpers and cached-value
// getters over its native ids.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "ambrel/ambrel_applet.h"
#include "ambrel/dispatch_table.h"
#include "ambrel/applet_description.h"
#include "qoro/area/camera_simulator.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/startup.h"
#include "sim/hostrt5_control.h"

using qoro::ambrel::FgWevWrapperImpl;
using qoro::ambrel::Native;
using qoro::FG_INVALID_ARGUMENT;
using qoro::FG_OUT_OF_RANGE;

namespace {

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An Ambrel object started on the simulated board with the given design.
class Started {
public:
    explicit Started(const char* designPath) : image_(fileText(designPath)) {
        static char board;
        FgApplet* object = qoro::startApplet<FgWevWrapperImpl>(&board, &error, 0, image_.data(), image_.size());
        applet = static_cast<FgWevWrapperImpl*>(reinterpret_cast<qoro::FgWevWrapper*>(object));
    }
    ~Started() {
        if (!applet) return;
        if (applet->getHostFunctionTable()->Fg_FreeGrabber)
            applet->getHostFunctionTable()->Fg_FreeGrabber(applet->getFgHandle());
        delete applet;
    }
    FgWevWrapperImpl* applet = nullptr;
    int32_t error = 1;

private:
    std::string image_;
};

int thrownBy(void (*f)(FgWevWrapperImpl&), FgWevWrapperImpl& applet) {
    try {
        f(applet);
    } catch (int code) {
        return code;
    }
    return 0;
}

} // namespace

TEST(AmbrelObject, ConstructorLeavesTheStartingValues) {
    FgWevWrapperImpl applet;
    const auto& s = applet.shadows();
    EXPECT_EQ(s.timeout.answer(), 1000000);
    EXPECT_EQ(s.cameraLinkCamType.answer(), 308);
    EXPECT_EQ(s.format.answer(), 2);
    EXPECT_EQ(s.simulatorSelectMode.answer(), 2);
    EXPECT_EQ(s.simulatorLineRate.answer(), 10240.0);
    EXPECT_EQ(s.triggerOutSelect[1].answer(), 7);
    EXPECT_EQ(s.triggerOutSelect[7].answer(), 5);
    EXPECT_EQ(s.triggerCcSelect[0].answer(), 6);
    EXPECT_EQ(s.pulseFormGenerators[0].width.answer(), 4000.0);
    EXPECT_EQ(s.pulseFormGenerators[1].width.answer(), 4.0);
    EXPECT_EQ(s.shadingGainNormalizationValue.answer(), 255.0);
    // Every start value is in effect too.
    EXPECT_EQ(s.simulatorLineRate.inEffect(), 10240.0);
    EXPECT_EQ(s.triggerOutSelect[1].inEffect(), 7);
    EXPECT_FALSE(applet.shadingTablesAllocated());
    for (std::size_t i = 0; i < qoro::ambrel::kNativeCount; ++i) EXPECT_EQ(applet.nativeId(i), 0);
    // The library name comes from the file the code was loaded from: here
    // the test program, whose name has no dot.
    EXPECT_EQ(applet.libraryName(), "ambrel_object_test");
    EXPECT_STREQ(applet.getAppletName(), "Ambrel");
    EXPECT_STREQ(applet.getVersionString(), "1.3");
    EXPECT_EQ(applet.getLoadAppletId(), 0);
}

TEST(AmbrelObject, NativeHelpersWriteAndReadByIdAndRefuseANullBuffer) {
    qoro::sim::RuntimeControl runtime;
    runtime.reset();
    Started started(AMBREL_DESIGN);
    ASSERT_NE(started.applet, nullptr);
    FgWevWrapperImpl& applet = *started.applet;
    const int32_t fullMode = applet.nativeIdOf(Native::CameraFullMode);
    ASSERT_EQ(fullMode, runtime.nativeId("Device1_Process0_Camera_FullMode"));

    // A successful write reaches the design under the id.
    qoro::writeUint32(applet, fullMode, 1);
    uint32_t full = 0;
    EXPECT_EQ(runtime.getNativeValue("Device1_Process0_Camera_FullMode", &full, FG_VALUE_TYPE_UINT32), 0);
    EXPECT_EQ(full, 1u);
    EXPECT_GT(qoro::readDouble(applet, applet.nativeIdOf(Native::BoardStatusFpgaTemperature)), 0.0);
    runtime.clearJournal();

    // A null buffer: refused before the runtime is asked.
    EXPECT_EQ(thrownBy([](FgWevWrapperImpl& a) {
                  qoro::writeNativeId(a, a.nativeIdOf(Native::CameraFullMode), nullptr, FG_VALUE_TYPE_UINT32);
              }, applet),
              FG_INVALID_ARGUMENT);
    EXPECT_EQ(thrownBy([](FgWevWrapperImpl& a) {
                  qoro::readNativeId(a, a.nativeIdOf(Native::CameraFullMode), nullptr, FG_VALUE_TYPE_UINT32);
              }, applet),
              FG_INVALID_ARGUMENT);
    EXPECT_EQ(runtime.journalSize(), 0u);

    // A runtime failure is thrown as its code, reads and writes alike.
    runtime.failNativeWrite("Device1_Process0_Camera_FullMode", -99);
    EXPECT_EQ(thrownBy([](FgWevWrapperImpl& a) {
                  qoro::writeUint32(a, a.nativeIdOf(Native::CameraFullMode), 0);
              }, applet),
              -99);
    runtime.failNativeRead("Device1_Process0_Camera_DvalMode", -98);
    EXPECT_EQ(thrownBy([](FgWevWrapperImpl& a) {
                  qoro::readUint32(a, a.nativeIdOf(Native::CameraDvalMode));
              }, applet),
              -98);
    EXPECT_EQ(runtime.journalSize(), 2u);
}

TEST(AmbrelObject, NativesTheDesignLacksAreStillPassedOnWithIdZero) {
    qoro::sim::RuntimeControl runtime;
    runtime.reset();
    Started started(PROBE_DESIGN);  // a design without any of Ambrel's natives
    ASSERT_NE(started.applet, nullptr);
    EXPECT_EQ(started.applet->nativeIdOf(Native::CameraFullMode), 0);
    runtime.clearJournal();
    EXPECT_EQ(thrownBy([](FgWevWrapperImpl& a) { qoro::writeUint32(a, a.nativeIdOf(Native::CameraFullMode), 1); },
                       *started.applet),
              FG_INVALID_ARGUMENT);
    ASSERT_EQ(runtime.journalSize(), 1u);
    EXPECT_EQ(runtime.journalEntry(0)->id, 0);
}

TEST(AmbrelObject, CachedGettersCopyTheShadowWidth) {
    const int32_t width = 1024;
    const double rate = 10.0;
    uint64_t out = ~uint64_t{0};
    qoro::getCached(width, &out);
    EXPECT_EQ(out, 0xFFFF'FFFF'0000'0400ull) << "an int parameter writes 32 bits";
    qoro::getCached(rate, &out);
    double back = 0;
    std::memcpy(&back, &out, sizeof back);
    EXPECT_EQ(back, 10.0);
    int32_t depth = 0;
    qoro::getConstant<8>(&depth);
    EXPECT_EQ(depth, 8);
    try {
        qoro::getCached(width, nullptr);
        FAIL();
    } catch (int code) {
        EXPECT_EQ(code, FG_INVALID_ARGUMENT);
    }
}

TEST(AmbrelObject, EveryDispatchRowIsARegistryIdOrTheDescriptionQuery) {
    for (const auto& row : qoro::ambrel::dispatch_rows::kRows) {
        bool listed = row.id == qoro::kDescriptionQueryId;
        for (const auto& p : qoro::ambrel::kStandardParameters) listed = listed || p.id == row.id;
        EXPECT_TRUE(listed) << row.id;
        EXPECT_EQ(qoro::ambrel::kDispatchTable.find(row.id), &row) << row.id;
    }
    EXPECT_EQ(qoro::ambrel::kDispatchTable.find(110016), nullptr);
}

// A requested line gap past the line, as a configuration file may hold
// it, is refused by its own range before any setter runs. Should the
// select mode still meet one, its round-up does not wrap to a small gap:
// the mode is refused, and the gap in effect and the applied geometry stay.
TEST(AmbrelObject, ARequestedGapPastTheLineIsRefusedWithoutWrapping) {
    qoro::sim::RuntimeControl runtime;
    runtime.reset();
    Started started(AMBREL_DESIGN);
    ASSERT_NE(started.applet, nullptr);
    qoro::area::SimulatorShadows shadows;
    qoro::area::SimulatorWorkingValues work;
    qoro::area::CameraSimulator simulator(*started.applet, shadows, work);
    static constexpr auto kRoles = qoro::nativeRolesIn(qoro::ambrel::kNativeNames, qoro::area::kSimulatorNativeNames);
    simulator.bind(kRoles);
    simulator.initRuntimeState();
    static constexpr qoro::EnumTableRow kModes[] = {{"pf", 0, "A"}, {"lr", 1, "B"}, {"fr", 2, "C"}};
    simulator.rules.selectModes = kModes;
    shadows.simulatorSelectMode.take(2);
    shadows.simulatorPixelFrequency.take(40.0);
    shadows.simulatorLineGap.take(16);
    shadows.simulatorLineGap.storeFromFile(-1);  // 4294967295 as a gap
    EXPECT_EQ(simulator.lineGapRange(4294967295u), FG_OUT_OF_RANGE);
    int code = 0;
    try {
        simulator.setSelectMode(0, true);
    } catch (int c) {
        code = c;
    }
    EXPECT_EQ(code, FG_OUT_OF_RANGE);
    EXPECT_EQ(shadows.simulatorSelectMode.inEffect(), 2);
    int32_t appliedGap = -1;
    simulator.getLineGap(&appliedGap);
    EXPECT_EQ(appliedGap, 0);
    EXPECT_EQ(shadows.simulatorLineGap.answer(), -1);
    EXPECT_EQ(shadows.simulatorLineGap.inEffect(), 16);
}
