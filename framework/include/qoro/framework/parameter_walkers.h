// The walks over an applet's defaults and configuration keys, beside the
// dispatch they use. Each finds a parameter's dispatch row by id and calls
// the row's bindings directly: no DMA-port check, and no setter's refusal
// ends a walk (the defaults pass throwOnError clear; the load passes it set
// to its setters of the file's values and notes a refusal). The
// framework's applyDefaults, saveParameters and
// loadParameters of an applet (TabledApplet, tabled_applet.h) are one call
// each, on its dispatch table and its description's tables.
//
// - applyDefaultValues: each default through its setter, in table order,
//   always to the end of the table; failures leave the setter's old value.
// - saveConfigKeys: the section line of port 0, then every key as its get
//   obtains it (a text from the member the setter keeps, written whole).
//   False when any value cannot be obtained or written, so a save writes
//   every line or the framework keeps the previous file.
// - loadConfigKeys: every key is read first and the stored keys' values
//   go into the members their setters keep (answered, pending:
//   kept_value.h); the values are judged together by their setters' rules
//   before any setter runs (judgeLoadedValues); the values that stand go
//   to their setters in key order; then the applet's own load step runs
//   and the afterLoad values are set. A key missing from the file ends the
//   load with false before any setter runs, keeping what was stored
//   (answered, refused). However the load ends, no value stays pending: a
//   value its setter did not take stays answered (its get answers it, a
//   save writes it) and refused, and the value in effect stays in effect.
// Save and load run under the applet lock, which the framework's saveConfig
// and loadConfig hold for their whole run, so that no set on another thread
// changes a value while it is read or written; the walkers call the
// bindings directly, never the front ends, and so never enter the lock
// twice. The defaults run at start-up, before any other thread can reach
// the object, without the lock.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "qoro/applet_api.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/at_limit.h"
#include "qoro/framework/config_file_parser.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/parameter_info_node.h"

namespace qoro {

namespace walker_detail {

// A value of one of the three forms, held for a setter or a store.
struct FormValue {
    int32_t intValue = 0;
    double doubleValue = 0.0;
    std::string text;

    DispatchValue of(ValueForm form) const {
        switch (form) {
        case ValueForm::Int:
            return DispatchValue{&intValue, FG_VALUE_TYPE_INT32};
        case ValueForm::Double:
            return DispatchValue{&doubleValue, FG_VALUE_TYPE_DOUBLE};
        case ValueForm::Text:
            break;
        }
        return DispatchValue{text.c_str(), FG_VALUE_TYPE_STRING};
    }
};

// The key's value from port 0's section; false when the key is missing.
inline bool readKey(Fg_ConfigFileParser& parser, const ConfigKeyRow& key, FormValue& value) {
    switch (key.form) {
    case ValueForm::Int:
        return parser.parsePortIntKey(0, key.key, value.intValue) == FG_OK;
    case ValueForm::Double:
        return parser.parsePortDoubleKey(0, key.key, value.doubleValue) == FG_OK;
    case ValueForm::Text:
        break;
    }
    return parser.parsePortStringKey(0, key.key, value.text) == FG_OK;
}

constexpr ValueKind kindOf(ValueForm form) {
    switch (form) {
    case ValueForm::Int:
        return ValueKind::Int;
    case ValueForm::Double:
        return ValueKind::Double;
    case ValueForm::Text:
        break;
    }
    return ValueKind::Text;
}

// Sets one value through its row's setter with throwOnError clear; false
// when the row cannot take it (no row, no setter, another value kind).
template <class Applet, std::size_t N>
bool setQuietly(Applet& applet, const DispatchTable<Applet, N>& table, int32_t id, ValueForm form,
                const FormValue& value) {
    const DispatchRow<Applet>* row = table.find(id);
    if (!row || !row->set || row->kind != kindOf(form)) return false;
    row->set(applet, value.of(form), false);
    return true;
}

inline FormValue valueOf(const DefaultRow& row) {
    FormValue value;
    value.intValue = row.intValue;
    value.doubleValue = row.doubleValue;
    return value;
}

// The key's value as the parameter's get obtains it; throws the get's
// code, or -2070 for a key the table cannot serve.
template <class Applet, std::size_t N>
void obtain(Applet& applet, const DispatchTable<Applet, N>& table, const ConfigKeyRow& key,
            FormValue& value) {
    const DispatchRow<Applet>* row = table.find(key.id);
    if (!row || !row->get || row->kind != kindOf(key.form)) throw static_cast<int>(FG_INVALID_ARGUMENT);
    switch (key.form) {
    case ValueForm::Int:
        // A get that writes nothing (the simulator's active and passive
        // parts outside select mode 0) saves 0.
        value.intValue = 0;
        row->get(applet, &value.intValue, FG_VALUE_TYPE_INT32);
        return;
    case ValueForm::Double:
        value.doubleValue = 0.0;
        row->get(applet, &value.doubleValue, FG_VALUE_TYPE_DOUBLE);
        return;
    case ValueForm::Text:
        break;
    }
    // Texts are stored values: taken from the member, whatever its length.
    if (!row->stored) throw static_cast<int>(FG_INVALID_ARGUMENT);
    const char* text = nullptr;
    row->stored(applet, &text);
    value.text = text ? text : "";
}

static_assert(Fg_ConfigFileParser::kDoubleDigits == kLimitDigits, "a file keeps the digits a limit counts by");

// A double read from a file: a value that counts as a limit reads as that
// limit (countsAsLimit), so that a limit saved is read back as the limit,
// not as a number just past it.
inline double asSavedLimit(double value, double minimum, double maximum) {
    return asLimit(value, minimum, maximum);
}

inline bool writeKey(Fg_ConfigFileParser& parser, const ConfigKeyRow& key, const FormValue& value) {
    switch (key.form) {
    case ValueForm::Int:
        return parser.writeConfigFileIntKey(key.key, value.intValue);
    case ValueForm::Double:
        return parser.wrtiteConfigFileDoubleKey(key.key, value.doubleValue);
    case ValueForm::Text:
        break;
    }
    return parser.writeConfigFile(key.key, value.text.c_str());
}

} // namespace walker_detail

template <class Applet, std::size_t N>
void applyDefaultValues(Applet& applet, const DispatchTable<Applet, N>& table,
                        Table<DefaultRow> defaults) {
    for (const DefaultRow& row : defaults) {
        try {
            walker_detail::setQuietly(applet, table, row.id, row.form, walker_detail::valueOf(row));
        } catch (...) {
            // The list always runs to its end.
        }
    }
}

template <class Applet, std::size_t N>
bool saveConfigKeys(Applet& applet, const DispatchTable<Applet, N>& table, Table<ConfigKeyRow> keys,
                    Fg_ConfigFileParser& parser) {
    if (!parser.writePortSection(0)) return false;
    walker_detail::FormValue value;
    for (const ConfigKeyRow& key : keys) {
        try {
            walker_detail::obtain(applet, table, key, value);
        } catch (int) {
            return false;
        }
        if (!walker_detail::writeKey(parser, key, value)) return false;
    }
    return true;
}

namespace walker_detail {

// One key of a file being loaded: its value as read, the value the load
// takes (a double read as a limit of the state the file's values give),
// and whether the value still stands in the load's judgement.
struct LoadedKey {
    const ConfigKeyRow* key = nullptr;
    FormValue read;
    FormValue value;
    bool present = false;
    bool standing = false;
    // The judgement let the value stand and its setter, or the step that
    // applies it, refused it.
    bool refusedAfterJudgement = false;
};

// At every end of a load, whatever way it ends, a value still pending
// (never judged, or judged and never applied) is refused: it stays
// answered and is used for nothing else.
template <class Applet, std::size_t N>
class RefusePendingAtEnd {
public:
    RefusePendingAtEnd(Applet& applet, const DispatchTable<Applet, N>& table, Table<ConfigKeyRow> keys)
        : applet_(applet), table_(table), keys_(keys) {}
    ~RefusePendingAtEnd() {
        for (const ConfigKeyRow& key : keys_)
            if (const DispatchRow<Applet>* row = table_.find(key.id); row && row->refuse) row->refuse(applet_);
    }
    RefusePendingAtEnd(const RefusePendingAtEnd&) = delete;
    RefusePendingAtEnd& operator=(const RefusePendingAtEnd&) = delete;

private:
    Applet& applet_;
    const DispatchTable<Applet, N>& table_;
    Table<ConfigKeyRow> keys_;
};

template <class Applet>
void refuseLoaded(Applet& applet, const DispatchRow<Applet>& row, LoadedKey& loaded) {
    loaded.standing = false;
    if (row.refuse) row.refuse(applet);
}

// A double as the state the standing values give reads it: within the
// rounding of a file's digits of a limit its rule compares it with, the
// limit. The member a stored key keeps answers what the load takes.
template <class Applet>
void readAsLimit(Applet& applet, const DispatchRow<Applet>& row, LoadedKey& loaded) {
    if (loaded.key->form != ValueForm::Double) return;
    double minimum = 0.0, maximum = 0.0;
    bool known = row.limits && row.limits(applet, minimum, maximum);
    if (!known) {
        const ParameterInfoNode* node = applet.findParameterInfoNode(loaded.key->id);
        known = node && node->type == PARAMETER_INFO_DOUBLE;
        if (known) minimum = node->u.dbl.minimum, maximum = node->u.dbl.maximum;
    }
    const double value = known ? asSavedLimit(loaded.read.doubleValue, minimum, maximum) : loaded.read.doubleValue;
    if (value == loaded.value.doubleValue || (value != value && loaded.value.doubleValue != loaded.value.doubleValue))
        return;
    loaded.value.doubleValue = value;
    if (row.store && isStoredInPass1(loaded.key->load)) row.store(applet, loaded.value.of(ValueForm::Double));
}

// The judgement of a file's values before any setter runs. Each value
// stands where its own rule (the row's range) takes it. Then, in rounds,
// each standing value is judged by its setter's whole rule, which reads
// every partner as it stands (the file's value while it stands, else the
// value in effect); the values a round finds wanting are refused together
// at its end, and a refusal is final. A value that stood against a partner
// the round refused is so judged again against the partner's value in
// effect, and the rounds end when one refuses nothing; the order of the
// keys plays no part. A refused value stays answered (its member is
// refused); a standing one waits, pending, for its setter.
template <class Applet, std::size_t N>
void judgeLoadedValues(Applet& applet, const DispatchTable<Applet, N>& table, std::vector<LoadedKey>& loaded) {
    const auto rowOf = [&](const LoadedKey& k) -> const DispatchRow<Applet>* { return table.find(k.key->id); };
    for (LoadedKey& k : loaded)
        if (k.present) readAsLimit(applet, *rowOf(k), k);
    for (LoadedKey& k : loaded) {
        if (!k.present) continue;
        const DispatchRow<Applet>& row = *rowOf(k);
        k.standing = !row.range || row.range(applet, k.value.of(k.key->form)) == 0;
        if (!k.standing) refuseLoaded(applet, row, k);
    }
    std::vector<LoadedKey*> wanting;
    for (;;) {
        for (LoadedKey& k : loaded)
            if (k.standing) readAsLimit(applet, *rowOf(k), k);
        wanting.clear();
        for (LoadedKey& k : loaded) {
            if (!k.standing) continue;
            const DispatchRow<Applet>& row = *rowOf(k);
            if (row.rule && row.rule(applet, k.value.of(k.key->form)) != 0) wanting.push_back(&k);
        }
        if (wanting.empty()) return;
        for (LoadedKey* k : wanting) refuseLoaded(applet, *rowOf(*k), *k);
    }
}

// Gives a standing value to its setter, with throwOnError set: a refusal
// is caught and noted (the judgement was to be the setter's whole rule),
// and the load goes on.
template <class Applet, std::size_t N>
void applyStanding(Applet& applet, const DispatchTable<Applet, N>& table, LoadedKey& loaded) {
    const DispatchRow<Applet>* row = table.find(loaded.key->id);
    if (!row || !row->set || row->kind != kindOf(loaded.key->form)) return;
    DesignWrites::SetScope scope(applet);
    try {
        row->set(applet, loaded.value.of(loaded.key->form), true);
    } catch (int code) {
        scope.putBack(code);
        loaded.refusedAfterJudgement = true;
        return;
    }
    if (const int32_t refused = scope.refusal()) {
        scope.putBack(refused);
        loaded.refusedAfterJudgement = true;
    }
}

// What the load did with the file's values (LoadTally): the values the
// judgement refused, and those it let stand that were refused afterwards,
// by their setter or by the step that applies them (their member says so).
template <class Applet, std::size_t N>
LoadTally tallyOf(Applet& applet, const DispatchTable<Applet, N>& table, const std::vector<LoadedKey>& loaded) {
    LoadTally tally;
    for (const LoadedKey& k : loaded) {
        if (!k.present) continue;
        if (!k.standing) {
            tally.refusedByJudgement.push_back(k.key->id);
            continue;
        }
        const DispatchRow<Applet>& row = *table.find(k.key->id);
        if (k.refusedAfterJudgement || (row.state && row.state(applet) == KeptState::Refused))
            tally.refusedAfterJudgement.push_back(k.key->id);
    }
    return tally;
}

// The values the load only stores that neither a setter of the load nor
// the applet's own step took or refused wait for the setter that applies
// them, where their own rule takes them.
template <class Applet, std::size_t N>
void waitForTheirSetters(Applet& applet, const DispatchTable<Applet, N>& table, std::vector<LoadedKey>& loaded) {
    for (LoadedKey& k : loaded) {
        if (!k.present || k.key->load != KeyLoad::Stored) continue;
        const DispatchRow<Applet>& row = *table.find(k.key->id);
        if (k.standing && row.wait) row.wait(applet);
        else if (row.refuse) row.refuse(applet);
    }
}

} // namespace walker_detail

// The load: read every key, judge, apply.
//  1. Every key's value is read first, in key order; the stored keys'
//     values go into the members their setters keep as read (answered,
//     pending: kept_value.h). A key missing from the file ends the load
//     with false before any setter runs; what was stored stays answered
//     and refused.
//  2. The values are judged together (judgeLoadedValues).
//  3. The set keys whose values stand go to their setters in key order
//     (applyStanding); each setter's check and writes read its partners as
//     they stand, so each writes with the partner values it was judged
//     against. A refused value's setter is not called.
//  4. The applet's own step (applyLoadedValues): the values the load only
//     stores that no setter of step 3 applied take effect by the rules of
//     the setters that apply them, or are refused; those still pending
//     then wait for the setter that applies them (waitForTheirSetters).
//  5. The after-load values are set.
// A value still pending at the end is refused. A load that read every key
// leaves its tally (tallyOf) in the applet object.
template <class Applet, std::size_t N>
bool loadConfigKeys(Applet& applet, const DispatchTable<Applet, N>& table, Table<ConfigKeyRow> keys,
                    Table<DefaultRow> afterLoad, Fg_ConfigFileParser& parser) {
    const walker_detail::RefusePendingAtEnd<Applet, N> refuseAtEnd(applet, table, keys);
    std::vector<walker_detail::LoadedKey> loaded(keys.size());
    try {
        const auto readInto = [&](std::size_t i) {
            walker_detail::LoadedKey& k = loaded[i];
            k.key = &keys[i];
            const DispatchRow<Applet>* row = table.find(k.key->id);
            if (!row || !row->set || row->kind != walker_detail::kindOf(k.key->form)) return false;
            if (!walker_detail::readKey(parser, *k.key, k.read)) return false;
            k.value = k.read;
            k.present = true;
            if (isStoredInPass1(k.key->load)) {
                if (!row->store) return false;
                row->store(applet, k.value.of(k.key->form));
            }
            return true;
        };
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (isStoredInPass1(keys[i].load) && !readInto(i)) return false;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i].load == KeyLoad::Set && !readInto(i)) return false;
        walker_detail::judgeLoadedValues(applet, table, loaded);
        for (walker_detail::LoadedKey& k : loaded)
            if (k.present && k.standing && isSetInPass2(k.key->load)) walker_detail::applyStanding(applet, table, k);
        {
            // The applet's own step puts back what it wrote where it fails.
            DesignWrites::SetScope scope(applet);
            try {
                applet.applyLoadedValues();
            } catch (int code) {
                throw static_cast<int>(scope.putBack(code));
            }
        }
        walker_detail::waitForTheirSetters(applet, table, loaded);
        for (const DefaultRow& row : afterLoad)
            walker_detail::setQuietly(applet, table, row.id, row.form, walker_detail::valueOf(row));
        applet.recordLoadTally(walker_detail::tallyOf(applet, table, loaded));
    } catch (int) {
        return false;
    }
    return true;
}

} // namespace qoro
