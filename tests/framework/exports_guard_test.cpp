// Every export that calls into the applet object catches what an override
// throws: the host sees a result code or an empty answer, never an
// exception, and the last error names the failure.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "qoro/applet_api.h"
#include "test_applet.h"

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
    EXPECT_EQ(Fg_getLastErrorNumber(h), -2020) << "exhausted memory";
    EXPECT_EQ(Fg_getParameterId(h, 0), -2070);
    EXPECT_EQ(Fg_getLastErrorNumber(h), -2070);
    EXPECT_EQ(Fg_getParameterIdByName(h, "FG_WIDTH"), -4002);
    EXPECT_EQ(Fg_getEventMask(h, "X"), 0u);
    EXPECT_EQ(Fg_getLastErrorNumber(h), -4003);
    EXPECT_EQ(Fg_getEventName(h, 1), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(h), -2070);

    delete applet;
}
