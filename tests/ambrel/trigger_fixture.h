// Ambrel started through its exports on the simulated board, with helpers
// to read what reached the trigger natives from the runtime's journal,
// preset what the design reports and look at description nodes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ambrel/native_parameters.h"
#include "applet_library.h"
#include "qoro/parameter_info_node.h"
#include "sim/hostrt5_control.h"

namespace trigger_test {

// Runs the Ambrel applet library on the simulated runtime and gives each test a freshly started
// session. A test sets or reads parameters by id through that session, then checks the other side
// by native name, either as journalled writes or as the value a native holds. start() joins the
// two sides: it refills the id-to-name map that writes() depends on and clears the journal last,
// so the applet's own start-up calls stay out of what a test expects.
inline constexpr const char* kPrefix = "Device1_Process1_Trigger_";

// A trigger native by its name without the common prefix.
inline std::string full(const std::string& name) { return kPrefix + name; }

// One native write seen in the journal; the name without the prefix.
// kAnyValue matches any value.
inline constexpr int64_t kAnyValue = INT64_MIN;
struct Write {
    std::string name;
    int64_t value;
    // The wildcard makes this equality non-transitive: {a, 1} and {a, 2} both equal {a, kAnyValue}
    // but not each other. That suits comparing lists element by element, not sorting or removing
    // duplicates.
    bool operator==(const Write& o) const {
        return name == o.name && (value == o.value || value == kAnyValue || o.value == kAnyValue);
    }
};
// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints name=value
// instead of raw bytes.
inline std::ostream& operator<<(std::ostream& os, const Write& w) {
    os << w.name << '=';
    if (w.value == kAnyValue) return os << '*';
    return os << w.value;
}

inline const qoro::test::AppletLibrary& ambrel() {
    // Constructed on the first call and shared by every test in the process; only sessions are
    // made anew.
    static qoro::test::AppletLibrary library(QORO_AMBREL_APPLET);
    return library;
}

// Searches depth first with its own stack, the given root before the older ones it links to, so a
// match in a nearer root wins. A category is never returned, even if its id matches. A null root
// or an unknown id gives nullptr.
inline const ParameterInfoNode* findNode(const ParameterInfoNode* root, int32_t id) {
    for (const ParameterInfoNode* r = root; r; r = r->olderRoot) {
        std::vector<const ParameterInfoNode*> stack{r};
        while (!stack.empty()) {
            const ParameterInfoNode* n = stack.back();
            stack.pop_back();
            // The type is checked first because u.category is read for category nodes only.
            if (n->type != PARAMETER_INFO_CATEGORY) {
                if (n->id == id) return n;
                continue;
            }
            for (int32_t i = 0; i < n->u.category.childCount; ++i) stack.push_back(n->u.category.children[i]);
        }
    }
    return nullptr;
}

class AmbrelTrigger : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override {
        // The session goes before the runtime is reset, as in start(), so no applet object
        // outlives the state it was started on.
        session.reset();
        runtime.reset();
    }

    // Starts a fresh applet object; failures injected before stay in force.
    void start(bool resetRuntime = true) {
        session.reset();
        if (resetRuntime) runtime.reset();
        session = std::make_unique<qoro::test::AppletSession>(ambrel());
        // ASSERT_TRUE leaves only start(). After a failure in SetUp GoogleTest skips the test
        // body, but a test that calls start() itself runs on with a session that did not start.
        ASSERT_TRUE(session->started());
        names.clear();
        for (const char* name : qoro::ambrel::kNativeNames) names[runtime.nativeId(name)] = name;
        runtime.clearJournal();
    }

    // Native writes in the journal since it was last cleared (failed ones
    // included), trigger natives without their prefix.
    std::vector<Write> writes() const {
        std::vector<Write> out;
        for (std::size_t i = 0; i < runtime.journalSize(); ++i) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::string(e->function) != "Fg_setParameterWithType" || e->id < SIMRT_FIRST_NATIVE_ID) continue;
            auto it = names.find(e->id);
            // An id missing from the map is kept as "?", so an unexpected write fails the
            // comparison instead of vanishing.
            std::string name = it == names.end() ? "?" : it->second;
            // rfind from position 0 is a starts-with test: natives outside the trigger process
            // keep their full name.
            if (name.rfind(kPrefix, 0) == 0) name = name.substr(std::string(kPrefix).size());
            out.push_back({name, e->intValue});
        }
        return out;
    }
    // Counts every journal entry, whereas writes() filters for native writes.
    std::size_t nativeCalls() const { return runtime.journalSize(); }

    int32_t set(int32_t id, int32_t value) { return session->setInt(id, value); }
    int32_t setDouble(int32_t id, double value) {
        return (*session)->Fg_setParameterWithType(session->handle(), id, &value, 0, FG_VALUE_TYPE_DOUBLE);
    }
    int32_t getInt(int32_t id) {
        // If a failed get leaves this untouched, the test goes on with -12345, which stands out in
        // later messages.
        int32_t value = -12345;
        EXPECT_EQ(session->getInt(id, value), 0) << "get of " << id;
        return value;
    }
    double getDouble(int32_t id) {
        double value = -12345.0;
        EXPECT_EQ((*session)->Fg_getParameterWithType(session->handle(), id, &value, 0, FG_VALUE_TYPE_DOUBLE), 0)
            << "get of " << id;
        return value;
    }

    // What the design reports / what reached it, by name without the prefix.
    void preset(const std::string& name, uint32_t value) {
        ASSERT_EQ(runtime.setNativeValue(full(name).c_str(), &value, FG_VALUE_TYPE_UINT32), 0) << name;
    }
    uint32_t native(const std::string& name) {
        uint32_t value = 0;
        EXPECT_EQ(runtime.getNativeValue(full(name).c_str(), &value, FG_VALUE_TYPE_UINT32), 0) << name;
        return value;
    }
    // The failure stays in force until the same name is given code 0.
    void failWrite(const std::string& name, int32_t code) { runtime.failNativeWrite(full(name).c_str(), code); }

    const ParameterInfoNode* node(int32_t id) {
        return findNode((*session)->Fg_getParameterInfo(session->handle(), 0), id);
    }

    qoro::sim::RuntimeControl runtime;
    std::unique_ptr<qoro::test::AppletSession> session;
    std::map<int32_t, std::string> names;
};

// Standard ids of the trigger parameters.
enum : int32_t {
    kFramesPerSecond = 90,
    kTriggerInSrc = 8110,
    kTriggerInPolarity = 8116,
    kSendSoftwareTrigger = 8800,
    kSoftwareTriggerFillLevel = 8802,
    kSoftwareTriggerIsBusy = 110075,
    kAreaTriggerMode = 300200,
    kTriggerState = 300201,
    kExceededPeriodLimits = 300202,
    kExceededPeriodLimitsClear = 300203,
    kTriggerInDebounce = 300204,
    kTriggerInDownscale = 300205,
    kTriggerInDownscalePhase = 300206,
    kInStatsPulseCount = 300207,
    kInStatsPulseCountClear = 300208,
    kInStatsFrequency = 300209,
    kInStatsMinFrequency = 300210,
    kInStatsMaxFrequency = 300211,
    kInStatsMinMaxClear = 300212,
    kMultiplyPulses = 300213,
    kQueueMode = 300214,
    kQueueFillLevel = 300215,
    kGen0Downscale = 300216,  // generator n: + 4n; phase +1, delay +2, width +3
    // The eight selects are not contiguous: kTriggerOutSelect0 + 4 is 300236, which is
    // kOutStatsSource.
    kTriggerOutSelect0 = 300232,  // 0 to 3; 4 to 7 at 300244
    kOutStatsSource = 300236,
    kOutStatsPulseCount = 300237,
    kOutStatsPulseCountClear = 300238,
    kTriggerInBypassSrc = 300243,
    kTriggerOutSelect4 = 300244,
    kMissingFrame = 300248,
    kMissingFrameClear = 300249,
    kTriggerCcSelect0 = 300250,
};

// Valid for n from 0 to 3: generator 3 ends with its width at 300216 + 12 + 3 = 300231, and n = 4
// would land on kTriggerOutSelect0.
inline int32_t genDownscale(int n) { return kGen0Downscale + 4 * n; }
inline int32_t genPhase(int n) { return kGen0Downscale + 4 * n + 1; }
inline int32_t genDelay(int n) { return kGen0Downscale + 4 * n + 2; }
inline int32_t genWidth(int n) { return kGen0Downscale + 4 * n + 3; }
// Returns the name without the common prefix, as preset(), native() and failWrite() expect it,
// since they add the prefix themselves.
inline std::string genNative(int n, const char* what) {
    return "TriggerCam0_PulseFormGenerators_PulseFormGenerator" + std::to_string(n) + "_" + what;
}

enum : int32_t { kGenerator = 1, kExternal = 2, kSoftware = 4 };
enum : int32_t { kActive = 0, kAsyncStop = 1, kSyncStop = 2 };

} // namespace trigger_test
