// The trigger tests' fixture: Ambrel started through its exports on the
// simulated board, with the trigger natives' writes read from the runtime's
// journal, presets of what the design reports and the description nodes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "node_lookup.h"
#include "ambrel/native_parameters.h"
#include "ambrel_fixture.h"
#include "applet_library.h"
#include "qoro/parameter_info_node.h"
#include "sim/hostrt5_control.h"

namespace trigger_test {

inline constexpr const char* kPrefix = "Device1_Process1_Trigger_";

// A trigger native by its name without the common prefix.
inline std::string full(const std::string& name) { return kPrefix + name; }

// One native write seen in the journal; the name without the prefix.
// kAnyValue matches any value.
inline constexpr int64_t kAnyValue = INT64_MIN;
struct Write {
    std::string name;
    int64_t value;
    bool operator==(const Write& o) const {
        return name == o.name && (value == o.value || value == kAnyValue || o.value == kAnyValue);
    }
};
inline std::ostream& operator<<(std::ostream& os, const Write& w) {
    os << w.name << '=';
    if (w.value == kAnyValue) return os << '*';
    return os << w.value;
}

// The parameter fixture, with the trigger natives named without their
// common prefix and the journal read as a list of writes.
class AmbrelTrigger : public qoro::test::AmbrelParameters {
protected:
    void SetUp() override {
        AmbrelParameters::SetUp();
        mapNames();
    }

    // Starts a fresh applet object on a reset runtime; the journal cleared.
    void start() {
        session.reset();
        runtime.reset();
        startKeepingJournal();
        runtime.clearJournal();
    }
    // Starts a fresh applet object with the runtime as it is (injected
    // failures stay); the journal holds the start-up.
    void startKeepingJournal() {
        session.reset();
        runtime.clearJournal();
        session = std::make_unique<qoro::test::AppletSession>(qoro::test::ambrelLibrary());
        ASSERT_TRUE(session->started());
        mapNames();
    }

    // Native writes in the journal since it was last cleared (failed ones
    // included), trigger natives without their prefix.
    std::vector<Write> triggerWrites() const {
        std::vector<Write> out;
        for (std::size_t i = 0; i < runtime.journalSize(); ++i) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::string(e->function) != "Fg_setParameterWithType" || e->id < SIMRT_FIRST_NATIVE_ID) continue;
            auto it = names.find(e->id);
            std::string name = it == names.end() ? "?" : it->second;
            if (name.rfind(kPrefix, 0) == 0) name = name.substr(std::string(kPrefix).size());
            out.push_back({name, e->intValue});
        }
        return out;
    }

    // What the design reports / what reached it, by name without the prefix.
    void preset(const std::string& name, uint32_t value) {
        ASSERT_EQ(runtime.setNativeValue(full(name).c_str(), &value, FG_VALUE_TYPE_UINT32), 0) << name;
    }
    int64_t triggerNative(const std::string& name) { return native(full(name).c_str()); }
    void failWrite(const std::string& name, int32_t code) { runtime.failNativeWrite(full(name).c_str(), code); }

    const ParameterInfoNode* node(int32_t id) {
        return qoro::test::findParameterNode((*session)->Fg_getParameterInfo(session->handle(), 0), id);
    }

private:
    void mapNames() {
        names.clear();
        for (const char* name : qoro::ambrel::kNativeNames) names[runtime.nativeId(name)] = name;
    }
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

inline int32_t genDownscale(int n) { return kGen0Downscale + 4 * n; }
inline int32_t genPhase(int n) { return kGen0Downscale + 4 * n + 1; }
inline int32_t genDelay(int n) { return kGen0Downscale + 4 * n + 2; }
inline int32_t genWidth(int n) { return kGen0Downscale + 4 * n + 3; }
inline std::string genNative(int n, const char* what) {
    return "TriggerCam0_PulseFormGenerators_PulseFormGenerator" + std::to_string(n) + "_" + what;
}

enum : int32_t { kGenerator = 1, kExternal = 2, kSoftware = 4 };
enum : int32_t { kActive = 0, kAsyncStop = 1, kSyncStop = 2 };

} // namespace trigger_test
