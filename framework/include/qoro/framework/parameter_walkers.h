// The walks over an applet's defaults and configuration keys, beside the
// dispatch they use. Each finds a parameter's dispatch row by id and calls
// the row's bindings directly: no DMA-port check, setters with
// throwOnError clear. The framework's applyDefaults, saveParameters and
// loadParameters of an applet (TabledApplet, tabled_applet.h) are one call
// each, on its dispatch table and its description's tables.
//
// - applyDefaultValues: each default through its setter, in table order,
//   always to the end of the table; failures leave the setter's old value.
// - saveConfigKeys: the section line of port 0, then every key as its get
//   obtains it (a text from the member the setter keeps, written whole).
//   False when any value cannot be obtained or written, so a save writes
//   every line or the framework keeps the previous file.
// - loadConfigKeys: pass 1 stores the stored keys' values as read into the
//   members their setters keep (unvalidated, no design write, not in
//   effect: kept_value.h); pass 2 gives the set keys' values to their
//   setters, ignoring rejections; then the applet's own load step runs and
//   the afterLoad values are set. A key missing from the file ends the
//   load with false, keeping what was stored or set before it. However the
//   load ends, no stored value stays pending: a value its setter did not
//   take stays stored (its get answers it, a save writes it) and the value
//   in effect stays in effect.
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

#include "qoro/applet_api.h"
#include "qoro/framework/applet_tables.h"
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

// A double read from a file, which holds it to kDoubleDigits significant
// digits: a value within that rounding of a limit the parameter's
// description node shows reads as that limit, so that a limit saved is
// read back as the limit, not as a number just past it.
inline double asSavedLimit(const ParameterInfoNode* node, double value) {
    if (!node || node->type != PARAMETER_INFO_DOUBLE) return value;
    for (const double limit : {node->u.dbl.minimum, node->u.dbl.maximum}) {
        if (!(limit != 0.0) || !std::isfinite(limit)) continue;
        const double lastDigit =
            std::pow(10.0, std::floor(std::log10(std::fabs(limit))) - (Fg_ConfigFileParser::kDoubleDigits - 1));
        if (std::fabs(value - limit) <= 0.5 * lastDigit) return limit;
    }
    return value;
}

// The key's value from port 0's section, a double as asSavedLimit reads
// it; false when the key is missing.
template <class Applet>
bool readKeyOf(Applet& applet, Fg_ConfigFileParser& parser, const ConfigKeyRow& key, FormValue& value) {
    if (!readKey(parser, key, value)) return false;
    if (key.form == ValueForm::Double)
        value.doubleValue = asSavedLimit(applet.findParameterInfoNode(key.id), value.doubleValue);
    return true;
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

// Ends the pending state of every stored key, whatever way the load ends.
template <class Applet, std::size_t N>
class SettleKeys {
public:
    SettleKeys(Applet& applet, const DispatchTable<Applet, N>& table, Table<ConfigKeyRow> keys)
        : applet_(applet), table_(table), keys_(keys) {}
    ~SettleKeys() {
        for (const ConfigKeyRow& key : keys_)
            if (const DispatchRow<Applet>* row = table_.find(key.id); row && row->settle) row->settle(applet_);
    }
    SettleKeys(const SettleKeys&) = delete;
    SettleKeys& operator=(const SettleKeys&) = delete;

private:
    Applet& applet_;
    const DispatchTable<Applet, N>& table_;
    Table<ConfigKeyRow> keys_;
};

} // namespace walker_detail

template <class Applet, std::size_t N>
bool loadConfigKeys(Applet& applet, const DispatchTable<Applet, N>& table, Table<ConfigKeyRow> keys,
                    Table<DefaultRow> afterLoad, Fg_ConfigFileParser& parser) {
    walker_detail::FormValue value;
    const walker_detail::SettleKeys<Applet, N> settle(applet, table, keys);
    try {
        for (const ConfigKeyRow& key : keys) {
            if (!isStoredInPass1(key.load)) continue;
            if (!walker_detail::readKeyOf(applet, parser, key, value)) return false;
            const DispatchRow<Applet>* row = table.find(key.id);
            if (!row || !row->store || row->kind != walker_detail::kindOf(key.form)) return false;
            row->store(applet, value.of(key.form));
        }
        for (const ConfigKeyRow& key : keys) {
            if (!isSetInPass2(key.load)) continue;
            if (!walker_detail::readKeyOf(applet, parser, key, value)) return false;
            if (!walker_detail::setQuietly(applet, table, key.id, key.form, value)) return false;
        }
        applet.applyLoadedValues();
        for (const DefaultRow& row : afterLoad)
            walker_detail::setQuietly(applet, table, row.id, row.form, walker_detail::valueOf(row));
    } catch (int) {
        return false;
    }
    return true;
}

} // namespace qoro
