/*
 * Cross-checks an applet's dispatch rows against its parameters, configuration keys, after-load
 * rows and defaults. The tables are joined by id: a test walks one of them and looks up the
 * matching row's facts, then compares bindings and value kind. The last test alone needs an applet
 * object, whose members it reads through the case's constructorValue.
 */
#include "applet_dispatch_suite.h"

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace qoro::test {
namespace {

ValueKind kindOf(ValueForm form) {
    switch (form) {
    case ValueForm::Int:
        return ValueKind::Int;
    case ValueForm::Double:
        return ValueKind::Double;
    case ValueForm::Text:
        break;
    }
    // Text leaves the switch to return here, so a value outside the enumerators also yields Text.
    return ValueKind::Text;
}

TEST_P(AppletDispatch, RowsAreTheRegistryIdsAndTheDescriptionQuery) {
    std::set<int32_t> expected{kDescriptionQueryId};
    for (const StandardParameter& p : description().parameters) expected.insert(p.id);
    std::set<int32_t> ids;
    for (const DispatchFacts& r : GetParam().rows) {
        // A set alone would hide a repeated id; insert's second is false on a duplicate.
        EXPECT_TRUE(ids.insert(r.id).second) << r.id;
        const bool handler = r.route == DispatchRoute::Handler;
        EXPECT_EQ(r.set, handler) << r.id << ": a setter exactly on handler rows";
        EXPECT_EQ(r.get, handler || r.route == DispatchRoute::ReadOnly) << r.id;
        EXPECT_EQ(r.store, r.stored) << r.id;
    }
    // Comparing whole sets catches a missing row as well as a surplus one.
    EXPECT_EQ(ids, expected);
}

TEST_P(AppletDispatch, EveryKeyNamesARowWithTheBindingsItsLoadModeNeeds) {
    std::map<int32_t, std::string> names;
    for (const StandardParameter& p : description().parameters) names.emplace(p.id, p.name);
    std::set<std::string> keys;
    for (const ConfigKeyRow& key : description().configKeys) {
        EXPECT_TRUE(keys.insert(key.key).second) << key.key;
        // An id absent from the parameters gives an empty string here, so it fails against the
        // key's name.
        EXPECT_EQ(names[key.id], key.key) << "a key is its parameter's name";
        const DispatchFacts* r = row(key.id);
        // Ends the test at a missing row, because the following checks dereference it.
        ASSERT_NE(r, nullptr) << key.key;
        EXPECT_EQ(r->kind, kindOf(key.form)) << key.key;
        EXPECT_TRUE(r->get) << key.key << ": a save obtains it as its get does";
        if (key.form == ValueForm::Text) {
            EXPECT_TRUE(r->stored) << key.key << ": texts are saved from the member";
        }
        if (isStoredInPass1(key.load)) {
            EXPECT_TRUE(r->store) << key.key;
        }
        if (isSetInPass2(key.load)) {
            EXPECT_TRUE(r->set) << key.key;
        }
    }
    for (const DefaultRow& after : description().afterLoad) {
        const DispatchFacts* r = row(after.id);
        ASSERT_NE(r, nullptr) << after.id;
        EXPECT_TRUE(r->set && r->kind == kindOf(after.form)) << after.id;
    }
}

TEST_P(AppletDispatch, EveryDefaultNamesASetterOfItsFormOnce) {
    std::set<int32_t> ids;
    for (const DefaultRow& d : description().defaults) {
        EXPECT_TRUE(ids.insert(d.id).second) << d.id;
        const DispatchFacts* r = row(d.id);
        ASSERT_NE(r, nullptr) << d.id;
        EXPECT_TRUE(r->set) << d.id;
        EXPECT_EQ(r->kind, kindOf(d.form)) << d.id;
        // The constructor comparison below covers Int and Double alone, so a text default would
        // pass there unchecked.
        EXPECT_NE(d.form, ValueForm::Text) << d.id;
    }
}

// The defaults carry the constructor's state to the board: each value is
// what the member its setter keeps holds before start-up.
TEST_P(AppletDispatch, EachDefaultIsTheConstructorsValue) {
    for (const DefaultRow& d : description().defaults) {
        if (d.form == ValueForm::Int) {
            // Stays -1 if constructorValue finds no stored member: its assertion leaves only the
            // callback, and the loop goes on.
            int32_t value = -1;
            GetParam().constructorValue(d.id, &value);
            EXPECT_EQ(value, d.intValue) << d.id;
        } else if (d.form == ValueForm::Double) {
            double value = -1;
            GetParam().constructorValue(d.id, &value);
            EXPECT_EQ(value, d.doubleValue) << d.id;
        }
    }
}

} // namespace
} // namespace qoro::test
