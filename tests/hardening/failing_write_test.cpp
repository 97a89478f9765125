// A failing native write for every writable standard parameter of every
// applet, derived from its dispatch rows and description catalogue: the
// runtime fails the first native write a set makes, and the set answers
// that code, leaves the value it had and the description node as they
// were, and succeeds once the failure is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "applet_library.h"
#include "hardening_applets.h"
#include "qoro/framework/standard_ids.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {
namespace {

constexpr int32_t kDistinctiveCode = -77123;

// The exceptions the area-scan applets share.
const std::map<int32_t, const char*>& areaScanExceptions() {
    static const std::map<int32_t, const char*> list{
        {FG_FORMAT, "its enumeration holds one value: no other value exists, and setting the present one again "
                    "is stored only"},
        {FG_BITALIGNMENT, "stored only: the set keeps the value for the configuration and writes no native"},
        {FG_SENDSOFTWARETRIGGER, "pulses only in software trigger mode with the trigger started; in the "
                                 "start-up mode it is refused before any write"},
        {FG_TRIGGERQUEUE_MODE, "in the start-up trigger mode (generator) it writes no native, only the maximum "
                               "of FG_SENDSOFTWARETRIGGER's node"},
        {FG_LUT_CUSTOM_FILE, "in processing mode the path is stored and nothing is loaded or written; in custom "
                             "mode a failed write keeps the values copied into the tables before it (documented "
                             "partial effect)"},
        {FG_LUT_SAVE_FILE, "writes a LUT file, no native"},
        {FG_SHADING_GRAY_FILENAME, "stored only: the file is read when the settings are applied"},
        {FG_SHADING_BLACK_FILENAME, "stored only: the file is read when the settings are applied"},
        {FG_SHADING_GAIN_CORRECTION_MODE, "stores the mode and changes the normalisation value's node; no native"},
        {FG_SHADING_GAIN_NORMALIZATION_VALUE, "stored only: used when the settings are applied"},
        {FG_SHADING_APPLY_SETTINGS, "with no reference image named it does nothing; with images it computes and "
                                    "writes coefficient files before its native writes"},
    };
    return list;
}

// Writable parameters whose set makes no native write, or whose effect on
// failure is documented as partial, by applet name, each with the reason.
const std::map<std::string, std::map<int32_t, const char*>>& exceptions() {
    static const std::map<std::string, std::map<int32_t, const char*>> list = [] {
        std::map<std::string, std::map<int32_t, const char*>> l;
        l["Ambrel"] = areaScanExceptions();
        l["Sorvik"] = areaScanExceptions();
        l["Sorvik"][FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD] = "stored only: used when the settings are applied";
        // The line-scan applets.
        for (const char* name : {"Teslin", "Wendap"}) {
            auto& e = l[name];
            for (int32_t id : {FG_FORMAT, FG_BITALIGNMENT, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE})
                e[id] = areaScanExceptions().at(id);
            e[FG_SHAFTENCODERMODE] = "stored only while the shaft encoder is off: its native carries the mode "
                                     "only when the encoder is on";
            e[FG_IMGTRIGGER_ASYNC_HEIGHT] = "stored; written only in the image trigger mode "
                                            "ASYNC_TRIGGER_MULTIFRAME";
        }
        // The simulator's speeds outside their select mode, and its line
        // gap outside pixel-frequency mode, are kept for the mode that
        // applies them (the start-up select mode is frame rate in the
        // area-scan applets, line rate in the line-scan ones).
        const char* const kept = "outside its select mode the value is kept for that mode and no native is written";
        for (const char* name : {"Ambrel", "Sorvik", "Teslin", "Wendap"})
            for (int32_t id : {FG_CAMERASIMULATOR_LINE_GAP, FG_CAMERASIMULATOR_PIXEL_FREQUENCY}) l[name][id] = kept;
        for (const char* name : {"Ambrel", "Sorvik"}) l[name][FG_CAMERASIMULATOR_LINERATE] = kept;
        for (const char* name : {"Teslin", "Wendap"}) l[name][FG_CAMERASIMULATOR_FRAMERATE] = kept;
        // Outside pixel-frequency mode the frame gap takes its answer, which
        // changes nothing, or 0 where another gap is applied.
        for (const char* name : {"Ambrel", "Sorvik", "Teslin", "Wendap"})
            l[name][FG_CAMERASIMULATOR_FRAME_GAP] =
                "outside pixel-frequency mode it takes its answer, which changes nothing, and 0 only";
        l["Nortak"][FG_FORMAT] = "accepts its one value and stores it; no native write";
        return l;
    }();
    return list;
}

int32_t typeOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::Double: return FG_VALUE_TYPE_DOUBLE;
    case ValueKind::Uint64: return FG_VALUE_TYPE_UINT64;
    case ValueKind::Text: return FG_VALUE_TYPE_STRING;
    case ValueKind::Lut: return FG_VALUE_TYPE_ELEMENT;
    default: return FG_VALUE_TYPE_INT32;
    }
}

RawValue intValue(int64_t v) {
    RawValue r;
    const int32_t i = static_cast<int32_t>(v);
    std::memcpy(r.bytes, &i, sizeof i);
    return r;
}
RawValue uint64Value(uint64_t v) {
    RawValue r;
    std::memcpy(r.bytes, &v, sizeof v);
    return r;
}
RawValue doubleValue(double v) {
    RawValue r;
    std::memcpy(r.bytes, &v, sizeof v);
    return r;
}

// Values to try, in order, for a parameter whose value is now current:
// the catalogue's limits and steps around the current value, enumeration
// entries, or a few plain values where the catalogue has no node.
std::vector<RawValue> candidates(const DispatchFacts& row, const CatalogueRow* node, const RawValue& current) {
    std::vector<RawValue> out;
    switch (row.kind) {
    case ValueKind::Int: {
        int32_t cur;
        std::memcpy(&cur, current.bytes, sizeof cur);
        if (node && node->type == PARAMETER_INFO_ENUMERATION) {
            for (const EnumTableRow& e : node->entries) out.push_back(intValue(e.value));
        } else if (node && (node->type == PARAMETER_INFO_UINT32 || node->type == PARAMETER_INFO_UINT64)) {
            const int64_t inc = node->increment ? static_cast<int64_t>(node->increment) : 1;
            const int64_t lo = static_cast<int64_t>(node->minimum), hi = static_cast<int64_t>(node->maximum);
            for (int64_t v : {int64_t{cur} + inc, int64_t{cur} - inc, lo, lo + inc, hi, lo + (hi - lo) / 2 / inc * inc})
                if (v >= lo && v <= hi) out.push_back(intValue(v));
        } else {
            for (int64_t v : {int64_t{cur} + 1, int64_t{cur} - 1, int64_t{0}, int64_t{1}}) out.push_back(intValue(v));
        }
        break;
    }
    case ValueKind::Uint64: {
        uint64_t cur;
        std::memcpy(&cur, current.bytes, sizeof cur);
        const uint64_t inc = node && node->increment ? node->increment : 1;
        for (uint64_t v : {cur + inc, cur - inc, node ? node->minimum : 0, node ? node->maximum : 1})
            out.push_back(uint64Value(v));
        break;
    }
    case ValueKind::Double: {
        double cur;
        std::memcpy(&cur, current.bytes, sizeof cur);
        if (node && node->type == PARAMETER_INFO_DOUBLE) {
            const double lo = node->minimumDouble, hi = node->maximumDouble;
            const double inc = node->incrementDouble > 0 ? node->incrementDouble : 1.0;
            for (double v : {cur + inc, cur - inc, lo, hi, lo + (hi - lo) / 2, cur * 2, cur / 2})
                if (v >= lo && v <= hi) out.push_back(doubleValue(v));
        } else {
            for (double v : {cur + 1, cur - 1, 1.0, 0.5}) out.push_back(doubleValue(v));
        }
        break;
    }
    case ValueKind::Text:
        for (const char* text : {"", "hardening.lut", "/tmp/hardening.tif"}) {
            RawValue r;
            std::strcpy(reinterpret_cast<char*>(r.bytes), text);
            out.push_back(r);
        }
        break;
    case ValueKind::Lut: {
        ArrayElement32 e;
        std::memcpy(&e, current.bytes, sizeof e);
        for (uint32_t v : {e.value ^ 1u, e.value + 2u, 0u, 1u}) {
            RawValue r;
            const ArrayElement32 element{v, 0};
            std::memcpy(r.bytes, &element, sizeof element);
            out.push_back(r);
        }
        break;
    }
    default:
        break;
    }
    return out;
}

// What a description node says of a parameter apart from its value.
std::vector<unsigned char> nodeShape(const ParameterInfoNode* node) {
    std::vector<unsigned char> shape;
    if (!node) return shape;
    auto add = [&](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        shape.insert(shape.end(), b, b + n);
    };
    add(&node->type, sizeof node->type);
    add(&node->access, sizeof node->access);
    add(&node->attribute, sizeof node->attribute);
    switch (node->type) {
    case PARAMETER_INFO_ENUMERATION:
        add(&node->u.enumeration.entryCount, sizeof(int32_t));
        add(node->u.enumeration.entryValues, sizeof(int32_t) * node->u.enumeration.entryCount);
        break;
    case PARAMETER_INFO_STRING:
        break;
    default:
        add(&node->u, 24);  // minimum, maximum and increment (or element count)
    }
    return shape;
}

class FailingNativeWrite : public ::testing::TestWithParam<HardeningCase> {
protected:
    void SetUp() override {
        runtime.reset();
        if (auto journaling = reinterpret_cast<void (*)(int32_t)>(runtime.symbol("simrt_setJournaling")))
            journaling(0);
    }
    void TearDown() override {
        runtime.failNextWrite(0);
        runtime.reset();
    }
    static int32_t get(AppletSession& s, const DispatchFacts& row, RawValue& out) {
        out = RawValue{};
        if (row.kind == ValueKind::Lut) std::memset(out.bytes, 0, sizeof(ArrayElement32));  // element 0
        return s->Fg_getParameterWithType(s.handle(), row.id, out.bytes, 0, typeOf(row.kind));
    }
    static int32_t set(AppletSession& s, const DispatchFacts& row, const RawValue& value) {
        return s->Fg_setParameterWithType(s.handle(), row.id, value.bytes, 0, typeOf(row.kind));
    }

    // Moves the parameter to a valid value that differs from the one it
    // held (kept in original; the new one in changed). A value it takes
    // that reads back unchanged (an action, or the one value it has) is
    // kept in action.
    bool change(AppletSession& s, const HardeningCase& applet, const DispatchFacts& row, RawValue& original,
                RawValue& changed, std::optional<RawValue>& action) {
        if (get(s, row, original) != 0) return false;
        for (const RawValue& candidate : candidates(row, applet.catalogueRow(row.id), original)) {
            if (set(s, row, candidate) != 0) continue;
            if (get(s, row, changed) != 0) return false;
            if (!(changed == original)) return true;
            if (!action) action = candidate;
        }
        return false;
    }

    sim::RuntimeControl runtime;
};

enum class Found { Value, Action, Nothing };

TEST_P(FailingNativeWrite, EverySetAnswersTheCodeAndKeepsTheOldValue) {
    const HardeningCase& applet = GetParam();
    AppletLibrary library(applet.library);
    static const std::map<int32_t, const char*> none;
    const auto found = exceptions().find(applet.description->appletName);
    const auto& listed = found == exceptions().end() ? none : found->second;
    std::set<int32_t> tested;

    for (const DispatchFacts& row : applet.rows) {
        if (row.route != DispatchRoute::Handler || !row.set || !row.get) continue;
        const char* name = applet.name(row.id);
        SCOPED_TRACE(name);

        // A valid value that differs from the current one: the first
        // candidate the parameter takes in a fresh object, or else the
        // first after one other parameter took one of its values (limits
        // that follow another parameter). A parameter that takes values
        // and reads back the same is an action.
        auto session = std::make_unique<AppletSession>(library);
        ASSERT_TRUE(session->started());
        RawValue original, changed, now;
        std::optional<RawValue> action;
        Found found = change(*session, applet, row, original, changed, action) ? Found::Value : Found::Nothing;
        for (const DispatchFacts& other : applet.rows) {
            if (found != Found::Nothing || action) break;
            if (other.id == row.id || other.route != DispatchRoute::Handler || !other.set || !other.get) continue;
            if (other.kind != ValueKind::Int && other.kind != ValueKind::Double) continue;
            session = std::make_unique<AppletSession>(library);
            RawValue otherValue;
            if (get(*session, other, otherValue) != 0) continue;
            for (const RawValue& enabling : candidates(other, applet.catalogueRow(other.id), otherValue)) {
                if (enabling == otherValue || set(*session, other, enabling) != 0) continue;
                if (change(*session, applet, row, original, changed, action)) found = Found::Value;
                if (found != Found::Nothing || action) break;
            }
        }
        if (found == Found::Nothing && action) found = Found::Action;

        auto exception = listed.find(row.id);
        if (found == Found::Nothing) {
            if (exception == listed.end()) ADD_FAILURE() << name << ": no valid value besides the current one";
            continue;
        }

        const ParameterInfoNode* before = findParameterNode((*session)->Fg_getParameterInfo(session->handle(), 0), row.id);
        if (applet.catalogueRow(row.id)) {
            EXPECT_NE(before, nullptr) << name << ": no description node";
        }
        const std::vector<unsigned char> shape = nodeShape(before);
        // The value goes back to the original, or the action runs again.
        const RawValue& target = found == Found::Value ? original : *action;
        const RawValue& kept = found == Found::Value ? changed : original;

        runtime.failNextWrite(kDistinctiveCode);
        const int32_t rc = set(*session, row, target);
        const bool wrote = runtime.nextWriteFaultPending() == 0;
        runtime.failNextWrite(0);

        if (exception != listed.end()) {
            EXPECT_FALSE(wrote && rc == kDistinctiveCode)
                << name << " is listed as an exception (" << exception->second << ") but fails as a plain set";
            continue;
        }
        tested.insert(row.id);
        EXPECT_TRUE(wrote) << name << ": the set made no native write";
        EXPECT_EQ(rc, kDistinctiveCode) << name;
        EXPECT_EQ(session->lastError(), kDistinctiveCode) << name;
        ASSERT_EQ(get(*session, row, now), 0);
        EXPECT_TRUE(now == kept) << name << ": the failed set changed the value";
        const ParameterInfoNode* after = findParameterNode((*session)->Fg_getParameterInfo(session->handle(), 0), row.id);
        EXPECT_EQ(nodeShape(after), shape) << name << ": the failed set changed the description node";

        EXPECT_EQ(set(*session, row, target), 0) << name;
    }
    EXPECT_FALSE(tested.empty());
}

INSTANTIATE_TEST_SUITE_P(Applets, FailingNativeWrite, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
