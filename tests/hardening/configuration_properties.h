// What the configuration property suites share: an applet's library, its
// objects started on the simulated board one after another, a parameter's
// value and its set through the exports by the kind its dispatch row reads,
// the live description nodes of its writable parameters, saves and loads
// in a scratch folder, what the design holds (design_snapshot.h), and the
// named lists of what a file does not carry and what a set leaves to
// history.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "applet_library.h"
#include "design_snapshot.h"
#include "hardening_applets.h"
#include "nortak/parameter_ids.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/parameter_info_walk.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {

inline std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeWhole(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A value of a parameter as its dispatch row reads and writes it: a 32-bit
// integer (also enumerations, and unsigned nodes by their bits), a 64-bit
// unsigned integer, a double or a text.
struct ParameterValue {
    ValueKind kind = ValueKind::Int;
    int64_t integer = 0;  // Int: the 32 bits as the node's signedness reads them; Uint64: the bits
    double real = 0.0;
    std::string text;

    static ParameterValue ofInt(int64_t v) { return {ValueKind::Int, v, 0.0, {}}; }
    static ParameterValue ofUint64(uint64_t v) { return {ValueKind::Uint64, static_cast<int64_t>(v), 0.0, {}}; }
    static ParameterValue ofDouble(double v) { return {ValueKind::Double, 0, v, {}}; }
    static ParameterValue ofText(std::string v) { return {ValueKind::Text, 0, 0.0, std::move(v)}; }

    // Alike, doubles to `digits` significant digits (0: exactly).
    bool same(const ParameterValue& other, int digits = 0) const {
        if (kind != other.kind) return false;
        switch (kind) {
        case ValueKind::Double: return sameDouble(real, other.real, digits);
        case ValueKind::Text: return text == other.text;
        case ValueKind::Uint64: return integer == other.integer;
        default: return static_cast<uint32_t>(integer) == static_cast<uint32_t>(other.integer);
        }
    }
};

inline std::string toText(const ParameterValue& v) {
    switch (v.kind) {
    case ValueKind::Double: {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v.real);
        return text;
    }
    case ValueKind::Text: return "'" + v.text + "'";
    case ValueKind::Uint64: return std::to_string(static_cast<uint64_t>(v.integer));
    default: return std::to_string(v.integer);
    }
}

inline bool isNumberNode(int32_t type) {
    return type == PARAMETER_INFO_UINT32 || type == PARAMETER_INFO_INT32 || type == PARAMETER_INFO_UINT64 ||
           type == PARAMETER_INFO_INT64 || type == PARAMETER_INFO_DOUBLE;
}

// The limits a live description node shows, as numbers: integer nodes in
// 64 bits by their signedness, double nodes as doubles.
struct NodeLimits {
    int32_t type = PARAMETER_INFO_UINT32;
    bool isDouble = false;
    int64_t minimum = 0, maximum = 0, increment = 0;  // integer nodes (a uint64 node's limits as bits)
    double minimumDouble = 0.0, maximumDouble = 0.0, incrementDouble = 0.0;
};

inline NodeLimits limitsOf(const ParameterInfoNode& n) {
    NodeLimits l;
    l.type = n.type;
    switch (n.type) {
    case PARAMETER_INFO_UINT32:
        l.minimum = n.u.u32.minimum, l.maximum = n.u.u32.maximum, l.increment = n.u.u32.increment;
        break;
    case PARAMETER_INFO_INT32:
        l.minimum = n.u.i32.minimum, l.maximum = n.u.i32.maximum, l.increment = n.u.i32.increment;
        break;
    case PARAMETER_INFO_UINT64:
        l.minimum = static_cast<int64_t>(n.u.u64.minimum), l.maximum = static_cast<int64_t>(n.u.u64.maximum);
        l.increment = static_cast<int64_t>(n.u.u64.increment);
        break;
    case PARAMETER_INFO_INT64:
        l.minimum = n.u.i64.minimum, l.maximum = n.u.i64.maximum, l.increment = n.u.i64.increment;
        break;
    case PARAMETER_INFO_DOUBLE:
        l.isDouble = true;
        l.minimumDouble = n.u.dbl.minimum, l.maximumDouble = n.u.dbl.maximum, l.incrementDouble = n.u.dbl.increment;
        break;
    default: break;
    }
    return l;
}

inline std::string limitsText(const NodeLimits& l) {
    if (l.isDouble) {
        char text[120];
        std::snprintf(text, sizeof text, "%.17g..%.17g (increment %.17g)", l.minimumDouble, l.maximumDouble,
                      l.incrementDouble);
        return text;
    }
    if (l.type == PARAMETER_INFO_UINT64)
        return std::to_string(static_cast<uint64_t>(l.minimum)) + ".." +
               std::to_string(static_cast<uint64_t>(l.maximum));
    return std::to_string(l.minimum) + ".." + std::to_string(l.maximum) + " (increment " + std::to_string(l.increment) +
           ")";
}

// One step outside or inside a node's limits.
//  - Integer nodes: the node's increment, at least 1.
//  - Double nodes: the node's increment where it is at least the rounding
//    of the 12 significant digits a file keeps (1e-11 of the limit's
//    magnitude) and at least 1e-9; else a billionth of the limit's
//    magnitude (at least 1e-9): clearly past what a file's rounding
//    blurs, and yet close to the limit. (Many double nodes give the
//    machine epsilon as their increment, which moves no limit.)
inline int64_t integerStep(const NodeLimits& l) { return l.increment > 0 ? l.increment : 1; }
inline double doubleStep(const NodeLimits& l, double limit) {
    const double relative = std::max(std::fabs(limit) * 1e-9, 1e-9);
    if (l.incrementDouble >= std::max(std::fabs(limit) * 1e-11, 1e-9)) return l.incrementDouble;
    return relative;
}

// Whether an integer fits the node's own type (and so the 32 or 64 bits
// the set hands over).
inline bool fitsNode(int32_t type, __int128 v) {
    switch (type) {
    case PARAMETER_INFO_UINT32: return v >= 0 && v <= std::numeric_limits<uint32_t>::max();
    case PARAMETER_INFO_INT32:
        return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
    case PARAMETER_INFO_UINT64: return v >= 0 && v <= static_cast<__int128>(std::numeric_limits<uint64_t>::max());
    case PARAMETER_INFO_INT64:
        return v >= std::numeric_limits<int64_t>::min() && v <= std::numeric_limits<int64_t>::max();
    default: return false;
    }
}

// A limit as a signed 128-bit number (a uint64 node's bits as unsigned).
inline __int128 wideLimit(const NodeLimits& l, int64_t v) {
    return l.type == PARAMETER_INFO_UINT64 ? static_cast<__int128>(static_cast<uint64_t>(v)) : v;
}

// An integer of a node, as the row of `kind` hands it over.
inline ParameterValue integerValue(ValueKind kind, __int128 v) {
    return kind == ValueKind::Uint64 ? ParameterValue::ofUint64(static_cast<uint64_t>(v))
                                     : ParameterValue::ofInt(static_cast<int64_t>(v));
}

// The values one step past a number node's limits, above then below, each
// where the node's own type holds it (an integer node's value as the row
// of `kind` hands it over), with the node's limits as text.
struct PastLimit {
    bool above;
    ParameterValue value;
    std::string limits;  // "the node's 0..15360 (increment 16)"
};
inline std::vector<PastLimit> pastLimits(const NodeLimits& l, ValueKind kind) {
    std::vector<PastLimit> values;
    const std::string limits = "the node's " + limitsText(l);
    if (l.isDouble) {
        const double above = l.maximumDouble + doubleStep(l, l.maximumDouble);
        const double below = l.minimumDouble - doubleStep(l, l.minimumDouble);
        if (std::isfinite(above)) values.push_back({true, ParameterValue::ofDouble(above), limits});
        if (std::isfinite(below)) values.push_back({false, ParameterValue::ofDouble(below), limits});
        return values;
    }
    const __int128 above = wideLimit(l, l.maximum) + integerStep(l);
    const __int128 below = wideLimit(l, l.minimum) - integerStep(l);
    if (fitsNode(l.type, above)) values.push_back({true, integerValue(kind, above), limits});
    if (fitsNode(l.type, below)) values.push_back({false, integerValue(kind, below), limits});
    return values;
}

// A plain text a file carries: a file name of letters, digits, '/', '_'
// and '.', as a user names one.
inline std::string sampleText(const std::string& dir) { return dir + "/sample_01.tif"; }

// The values of a parameter its node shows, each once, with what each is:
// the minimum, a step above it, the middle (aligned to the increment), a
// step below the maximum and the maximum of a number node; each entry of
// an enumeration; a plain text for a text parameter (by its row's kind).
inline std::vector<std::pair<std::string, ParameterValue>> nodeValues(const ParameterInfoNode* node, ValueKind kind,
                                                             const std::string& dir) {
    std::vector<std::pair<std::string, ParameterValue>> values;
    if (kind == ValueKind::Text) {
        values.emplace_back("a plain text", ParameterValue::ofText(sampleText(dir)));
        return values;
    }
    if (!node) return values;
    if (node->type == PARAMETER_INFO_ENUMERATION) {
        for (int32_t i = 0; i < node->u.enumeration.entryCount; ++i)
            values.emplace_back("an entry", integerValue(kind, node->u.enumeration.entryValues[i]));
        return values;
    }
    if (!isNumberNode(node->type)) return values;
    const NodeLimits l = limitsOf(*node);
    if (l.isDouble) {
        const double lo = l.minimumDouble, hi = l.maximumDouble;
        // An increment below 1e-9 (the machine epsilon many nodes give)
        // aligns nothing.
        const double inc = l.incrementDouble >= 1e-9 ? l.incrementDouble : 0.0;
        const double middle = inc > 0 ? lo + std::floor((hi - lo) / 2 / inc) * inc : lo + (hi - lo) / 2;
        for (const auto& [what, v] : std::initializer_list<std::pair<const char*, double>>{
                 {"the minimum", lo}, {"a step above the minimum", lo + doubleStep(l, lo)}, {"the middle", middle},
                 {"a step below the maximum", hi - doubleStep(l, hi)}, {"the maximum", hi}})
            if (v >= lo && v <= hi) values.emplace_back(what, ParameterValue::ofDouble(v));
    } else {
        const __int128 lo = wideLimit(l, l.minimum), hi = wideLimit(l, l.maximum), step = integerStep(l);
        for (const auto& [what, v] : std::initializer_list<std::pair<const char*, __int128>>{
                 {"the minimum", lo}, {"a step above the minimum", lo + step},
                 {"the middle", lo + (hi - lo) / 2 / step * step}, {"a step below the maximum", hi - step},
                 {"the maximum", hi}})
            if (v >= lo && v <= hi) values.emplace_back(what, integerValue(kind, v));
    }
    // Each value once, in the order above.
    std::vector<std::pair<std::string, ParameterValue>> distinct;
    for (const auto& v : values) {
        bool seen = false;
        for (const auto& d : distinct) seen = seen || d.second.same(v.second);
        if (!seen) distinct.push_back(v);
    }
    return distinct;
}

// Whether nodeValues gives a value for the node, without making them: a
// text parameter, an enumeration with an entry, a number node whose
// minimum is not above its maximum.
inline bool showsAValue(const ParameterInfoNode* node, ValueKind kind) {
    if (kind == ValueKind::Text) return true;
    if (!node) return false;
    if (node->type == PARAMETER_INFO_ENUMERATION) return node->u.enumeration.entryCount > 0;
    if (!isNumberNode(node->type)) return false;
    const NodeLimits l = limitsOf(*node);
    return l.isDouble ? l.minimumDouble <= l.maximumDouble : wideLimit(l, l.minimum) <= wideLimit(l, l.maximum);
}

// The parameters a file does not carry, by applet ("" for every applet),
// each with the reason. Each is also left out of the configuration keys
// or loaded by no pass; the list keeps them out whatever the tables say.
struct NotCarried {
    const char* applet;
    int32_t id;
    const char* reason;
};
inline const NotCarried kNotCarried[] = {
    {"Nortak", FG_WIDTH, "fixed by the design, neither saved nor loaded"},
    {"Nortak", nortak::FG_CAMERA_PORT, "chosen by the host, neither saved nor loaded"},
    {"Nortak", FG_FORMAT, "one value only, neither saved nor loaded"},
    {"Nortak", nortak::FG_GENERATE_TEST_EVENT, "an action: each set fires one test event"},
    {"Nortak", nortak::FG_GPO, "saved, never read by a load"},
    {"Nortak", nortak::FG_FRONT_GPO, "saved, never read by a load"},
    {"Wendap", FG_SC, "the sensor-correction switch is neither saved nor loaded"},
    {"", FG_LUT_VALUE, "the table's values travel in LUT files, not in the configuration"},
    {"", FG_LUT_VALUE_RED, "the table's values travel in LUT files, not in the configuration"},
    {"", FG_LUT_VALUE_GREEN, "the table's values travel in LUT files, not in the configuration"},
    {"", FG_LUT_VALUE_BLUE, "the table's values travel in LUT files, not in the configuration"},
    {"", FG_LUT_SAVE_FILE, "a set writes a LUT file; the name is not kept"},
    // The actions: one-shot sets that send, clear or apply something and
    // keep no value of their own (the writable parameters that no default
    // and no key names).
    {"", FG_SENDSOFTWARETRIGGER, "an action: each set sends trigger pulses"},
    {"", FG_SHADING_APPLY_SETTINGS, "an action: a set computes the shading from the stored names"},
    {"", FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, "an action: clears a counter"},
    {"", FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, "an action: clears the frequency statistics"},
    {"", FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, "an action: clears a flag"},
    {"", FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, "an action: clears a counter"},
    {"", FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, "an action: clears a flag"},
};

// Natives a set leaves as they were where a load of the same values
// writes them, with the reason. The queue mode's natives follow the
// trigger mode only when the queue mode is set: a trigger mode set from
// the start-up state leaves the queue mode's writes of the generator mode
// (none), while a load, which sets the trigger mode before the queue mode,
// writes them for the loaded mode.
struct HistoryNatives {
    int32_t id;
    std::vector<std::string> natives;
};
inline const HistoryNatives kHistoryNatives[] = {
    {FG_AREATRIGGERMODE,
     {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number",
      "Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number",
      "Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select"}},
};

// The design with the named natives marked as history, compared as alike.
inline DesignSnapshot withoutNatives(DesignSnapshot snapshot, const std::vector<std::string>& natives) {
    for (DesignValue& v : snapshot.values)
        for (const std::string& native : natives)
            if (v.name == native) v = DesignValue{v.name, DesignValue::Text, {}, {}, "(history)"};
    return snapshot;
}

// The design without the natives a set of `id` leaves to history.
inline DesignSnapshot withoutHistory(DesignSnapshot snapshot, int32_t id) {
    for (const HistoryNatives& h : kHistoryNatives)
        if (h.id == id) snapshot = withoutNatives(std::move(snapshot), h.natives);
    return snapshot;
}

// Whether a file carries the key's value: a load reads it and the
// parameter is not in kNotCarried.
inline bool carried(const HardeningCase& applet, const ConfigKeyRow& key) {
    if (key.load == KeyLoad::NotRead || key.load == KeyLoad::None) return false;
    for (const NotCarried& n : kNotCarried)
        if (n.id == key.id && (!*n.applet || std::strcmp(n.applet, applet.description->appletName) == 0))
            return false;
    return true;
}

// The fixture: one applet's library, a scratch folder, the runtime's
// controls and one live object at a time.
class ConfigurationProperties : public ::testing::TestWithParam<HardeningCase> {
protected:
    void SetUp() override {
        runtime.reset();
        // Nothing here reads the journal; it would only grow.
        if (auto journaling = reinterpret_cast<void (*)(int32_t)>(runtime.symbol("simrt_setJournaling")))
            journaling(0);
        // The files live in memory where the system offers it: every case
        // saves, and a save waits for its file to reach the disk.
        std::string pattern = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") +
                              "/qoro_properties_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        library = std::make_unique<AppletLibrary>(GetParam().library);
        started = std::chrono::steady_clock::now();
    }
    void TearDown() override {
        session.reset();
        library.reset();
        runtime.reset();
        std::system(("rm -rf '" + dir + "'").c_str());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        RecordProperty("seconds", std::to_string(seconds));
    }

    const HardeningCase& applet() const { return GetParam(); }
    std::string path(const std::string& name) const { return dir + "/" + name; }

    // A fresh object in the start-up state, in place of the one before.
    bool restart() {
        session.reset();
        session = std::make_unique<AppletSession>(*library);
        return session->started();
    }
    int32_t load(const std::string& file) { return (*session)->Fg_loadConfig(session->handle(), file.c_str()); }
    int32_t save(const std::string& file) { return (*session)->Fg_saveConfig(session->handle(), file.c_str()); }

    const DispatchFacts* row(int32_t id) const {
        for (const DispatchFacts& r : applet().rows)
            if (r.id == id) return &r;
        return nullptr;
    }
    const ParameterInfoNode* tree() { return (*session)->Fg_getParameterInfo(session->handle(), 0); }
    const ParameterInfoNode* node(int32_t id) { return findParameterNode(tree(), id); }

    int32_t set(int32_t id, const ParameterValue& v) {
        FgApplet** h = session->handle();
        switch (v.kind) {
        case ValueKind::Double: return (*session)->Fg_setParameterWithType(h, id, &v.real, 0, FG_VALUE_TYPE_DOUBLE);
        case ValueKind::Text:
            return (*session)->Fg_setParameterWithType(h, id, v.text.c_str(), 0, FG_VALUE_TYPE_STRING);
        case ValueKind::Uint64: {
            const uint64_t bits = static_cast<uint64_t>(v.integer);
            return (*session)->Fg_setParameterWithType(h, id, &bits, 0, FG_VALUE_TYPE_UINT64);
        }
        default: {
            const int32_t bits = static_cast<int32_t>(v.integer);
            return (*session)->Fg_setParameterWithType(h, id, &bits, 0, FG_VALUE_TYPE_INT32);
        }
        }
    }
    // The parameter's value as its get answers it (kind by its row), or
    // nothing when the get fails.
    std::optional<ParameterValue> get(int32_t id, ValueKind kind) {
        FgApplet** h = session->handle();
        ParameterValue v;
        v.kind = kind;
        int32_t rc = 0;
        switch (kind) {
        case ValueKind::Double:
            rc = (*session)->Fg_getParameterWithType(h, id, &v.real, 0, FG_VALUE_TYPE_DOUBLE);
            break;
        case ValueKind::Text: {
            // One buffer for every text get (a snapshot reads many).
            textBuffer.resize(8192);
            textBuffer.front() = textBuffer.back() = '\0';
            rc = (*session)->Fg_getParameterWithType(h, id, textBuffer.data(), 0, FG_VALUE_TYPE_STRING);
            v.text = textBuffer.data();
            break;
        }
        case ValueKind::Uint64: {
            uint64_t bits = 0;
            rc = (*session)->Fg_getParameterWithType(h, id, &bits, 0, FG_VALUE_TYPE_UINT64);
            v.integer = static_cast<int64_t>(bits);
            break;
        }
        default: {
            int32_t bits = 0;
            rc = (*session)->Fg_getParameterWithType(h, id, &bits, 0, FG_VALUE_TYPE_INT32);
            v.integer = bits;
            break;
        }
        }
        if (rc != 0) return std::nullopt;
        return v;
    }

    DesignSnapshot design() const { return designSnapshot(runtime); }

    sim::RuntimeControl runtime;
    std::string dir;
    std::unique_ptr<AppletLibrary> library;
    std::unique_ptr<AppletSession> session;
    std::chrono::steady_clock::time_point started;
    std::vector<char> textBuffer;
};

} // namespace qoro::test
