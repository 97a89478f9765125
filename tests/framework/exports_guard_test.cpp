// Every export that calls into the applet object catches what an override
// throws: the host sees a result code or an empty answer, never an
// exception, and the last error names the failure. The shading exports
// hold the applet lock around the call.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

#include "qoro/applet_api.h"
#include "qoro/framework/error_codes.h"
#include "test_applet.h"

using qoro::FG_INVALID_ARGUMENT;
using qoro::FG_NO_SHADING_OBJECT;
using qoro::FG_SHADING_ALLOCATION;

namespace {

// An applet whose lookups all throw, one kind of exception each.
class ThrowingApplet : public services_test::TestApplet {
public:
    int32_t getNrOfParameter() override { throw -4001; }
    const char* getParameterName(int32_t) override { throw std::bad_alloc(); }
    int32_t getParameterId(int32_t) override { throw std::runtime_error("id"); }
    int32_t getParameterIdByName(const char*) override { throw -4002; }
    uint64_t getEventMask(const char*) override { throw -4003; }
    const char* getEventName(uint64_t) override { throw std::logic_error("name"); }
};

} // namespace

TEST(ExportsGuard, ThrowingLookupsBecomeCodesOrEmptyAnswers) {
    auto* applet = new ThrowingApplet();
    FgApplet* object = reinterpret_cast<FgApplet*>(static_cast<qoro::FgWevWrapper*>(applet));
    FgApplet** h = &object;

    EXPECT_EQ(Fg_getNrOfParameter(h), -4001);
    EXPECT_EQ(Fg_getLastErrorNumber(h), -4001);
    EXPECT_EQ(Fg_getParameterName(h, 0), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(h), FG_SHADING_ALLOCATION) << "exhausted memory";
    EXPECT_EQ(Fg_getParameterId(h, 0), FG_INVALID_ARGUMENT);
    EXPECT_EQ(Fg_getLastErrorNumber(h), FG_INVALID_ARGUMENT);
    EXPECT_EQ(Fg_getParameterIdByName(h, "FG_WIDTH"), -4002);
    EXPECT_EQ(Fg_getEventMask(h, "X"), 0u);
    EXPECT_EQ(Fg_getLastErrorNumber(h), -4003);
    EXPECT_EQ(Fg_getEventName(h, 1), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(h), FG_INVALID_ARGUMENT);

    delete applet;
}

namespace {

// An applet whose shading operations note whether the applet lock is held
// while they run; the line write throws.
class LockNotingApplet : public services_test::TestApplet {
public:
    std::vector<bool> held;

    ShadingHandle* allocShading(int32_t, int32_t) override {
        note();
        return nullptr;
    }
    int32_t freeShading(ShadingHandle*) override { return note(); }
    int32_t shadSetSubValueLine(ShadingHandle*, int32_t, int32_t, float) override { return note(); }
    int32_t shadSetMultValueLine(ShadingHandle*, int32_t, int32_t, float) override { return note(); }
    int32_t shadSetFixedPatternNoiseLine(ShadingHandle*, int32_t, int32_t, int32_t) override { return note(); }
    int32_t shadGetMaxLine(ShadingHandle*) override { return note(); }
    int32_t shadGetAccess(ShadingHandle*) override { return note(); }
    int32_t shadFreeAccess(ShadingHandle*) override { return note(); }
    int32_t shadWriteActLine(ShadingHandle*, int32_t) override {
        note();
        throw -4004;
    }

private:
    int32_t note() {
        held.push_back(appletLock().isMarkedLocked());
        return 0;
    }
};

} // namespace

// The shading exports hold the applet lock around the applet's operation,
// whichever class overrides it, and give it back after the call, also when
// the operation throws.
TEST(ExportsGuard, ShadingExportsHoldTheAppletLockForTheirCall) {
    auto* applet = new LockNotingApplet();
    FgApplet* object = reinterpret_cast<FgApplet*>(static_cast<qoro::FgWevWrapper*>(applet));
    FgApplet** h = &object;

    EXPECT_EQ(Fg_AllocShading(h, 0, 0), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(h), FG_NO_SHADING_OBJECT);
    EXPECT_EQ(Shad_GetAccess(h, nullptr), 0);
    EXPECT_EQ(Shad_GetMaxLine(h, nullptr), 0);
    EXPECT_EQ(Shad_SetSubValueLine(h, nullptr, 0, 0, 1.0f), 0);
    EXPECT_EQ(Shad_SetMultValueLine(h, nullptr, 0, 0, 1.0f), 0);
    EXPECT_EQ(Shad_SetFixedPatternNoiseLine(h, nullptr, 0, 0, 1), 0);
    EXPECT_EQ(Shad_WriteActLine(h, nullptr, 0), -4004);
    EXPECT_EQ(Fg_getLastErrorNumber(h), -4004);
    EXPECT_EQ(Shad_FreeAccess(h, nullptr), 0);
    EXPECT_EQ(Fg_FreeShading(h, nullptr), 0);
    EXPECT_EQ(applet->held, std::vector<bool>(9, true));
    EXPECT_FALSE(applet->appletLock().isMarkedLocked()) << "given back after each call";

    delete applet;
}
