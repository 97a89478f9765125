// The constant tables an applet is made of. Each applet keeps its own
// tables (plain constexpr arrays of these records) in its folder; the
// framework's mechanisms walk them: the registry, the native-id
// resolution, the description tree, Info, the start-up defaults and the
// configuration keys.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qoro/framework/native_names.h"
#include "qoro/framework/table.h"
#include "qoro/parameter_info_node.h"

namespace qoro {

// Access values of description nodes: bit 0 readable, bit 1 writable,
// bit 2 stored and handed on unchanged.
inline constexpr int32_t kAccessRead = PARAMETER_ACCESS_READ;                                 // 1
inline constexpr int32_t kAccessReadWrite = PARAMETER_ACCESS_READ | PARAMETER_ACCESS_WRITE;  // 3
inline constexpr int32_t kAccessReadWriteFlag2 = kAccessReadWrite | PARAMETER_ACCESS_FLAG2;  // 7

// Attribute values of description nodes: carried unchanged, interpreted by
// no operation of the applet; the design tool gives each parameter one.
inline constexpr int32_t kAttribute1 = 1;
inline constexpr int32_t kAttribute2 = 2;

// One allowed value of an enumerated parameter.
struct EnumTableRow {
    const char* text;  // display text, "Green Followed By Red"
    int32_t value;     // 3
    const char* name;  // symbolic name, "GreenFollowedByRed"
};
using EnumTable = Table<EnumTableRow>;

// The value of an enumeration symbol, found in its table at compile time;
// a symbol the table lacks stops the compilation.
constexpr int32_t enumValue(EnumTable table, const char* symbol) {
    for (const EnumTableRow& row : table)
        if (row.name && sameText(row.name, symbol)) return row.value;
    throw "symbol not in its enumeration table";
}

// One standard parameter of the registry, in index order.
struct StandardParameter {
    const char* name;         // "FG_WIDTH"
    int32_t id;               // 100
    const char* description;  // handed out by the description query
};

// A design event that the applet also publishes under a name of its own.
struct EventAlias {
    const char* designName;  // "Device1_Process0_Overflow_Overflow"
    const char* alias;       // "FG_OVERFLOW_CAM0"
};

// One symbol of Info's symbol query.
struct InfoSymbol {
    const char* symbol;
    int32_t value;
};

// Separator of the display texts in a catalogue row's parent path.
inline constexpr const char* kCataloguePathSeparator = " > ";

// One node of an applet's description tree, in creation order.
struct CatalogueRow {
    // Display texts of the parent category from its root, joined by
    // " > " ("Trigger > Trigger Input > External"); null for a root.
    const char* parent;
    const char* text;
    int32_t type;  // PARAMETER_INFO_CATEGORY, _UINT32, _ENUMERATION, ...
    const char* name;
    int32_t id;
    int32_t access;
    int32_t attribute;
    const char* unit;  // "" for an empty unit text
    // Limits of integer nodes (uint32 and uint64).
    uint64_t minimum;
    uint64_t maximum;
    uint64_t increment;
    // Limits of double nodes.
    double minimumDouble;
    double maximumDouble;
    double incrementDouble;
    EnumTable entries;    // enumeration nodes
    const char* value;    // string nodes: the value text
    int32_t elements;     // int-array nodes: the element count
};

// A category of the description tree; the nodes of parameters are the
// projections of their records (catalogueRowOf, parameter_record.h).
constexpr CatalogueRow categoryRow(const char* parent, const char* text) {
    return CatalogueRow{parent, text, PARAMETER_INFO_CATEGORY, nullptr, 0, 0, 0, nullptr,
                        0, 0, 0, 0.0, 0.0, 0.0, EnumTable{}, nullptr, 0};
}

// The symbols of Info's query 0x1100 where they are the union of the
// catalogue's enumerations: every named entry of every enumeration row,
// each symbol once (tables shared by several rows count once), in
// catalogue order. Made at compile time:
//   inline constexpr auto kInfoSymbols =
//       enumerationSymbols<enumerationSymbolCount(kCatalogue)>(kCatalogue);
// Two entries of one symbol with different values stop the compilation.
constexpr bool symbolListed(Table<CatalogueRow> catalogue, std::size_t rowIndex,
                            std::size_t entryIndex) {
    const EnumTableRow& entry = catalogue[rowIndex].entries[entryIndex];
    for (std::size_t r = 0; r <= rowIndex; ++r) {
        const EnumTable& entries = catalogue[r].entries;
        const std::size_t end = r == rowIndex ? entryIndex : entries.size();
        for (std::size_t e = 0; e < end; ++e) {
            if (!entries[e].name || !sameText(entries[e].name, entry.name)) continue;
            if (entries[e].value != entry.value) throw "one symbol with two values";
            return true;
        }
    }
    return false;
}

constexpr std::size_t enumerationSymbolCount(Table<CatalogueRow> catalogue) {
    std::size_t count = 0;
    for (std::size_t r = 0; r < catalogue.size(); ++r)
        for (std::size_t e = 0; e < catalogue[r].entries.size(); ++e)
            if (catalogue[r].entries[e].name && !symbolListed(catalogue, r, e)) ++count;
    return count;
}

template <std::size_t Count>
struct InfoSymbolList {
    InfoSymbol symbols[Count > 0 ? Count : 1];
    constexpr const InfoSymbol* begin() const { return symbols; }
    constexpr const InfoSymbol* end() const { return symbols + Count; }
    constexpr std::size_t size() const { return Count; }
    constexpr const InfoSymbol& operator[](std::size_t i) const { return symbols[i]; }
    constexpr operator Table<InfoSymbol>() const { return Table<InfoSymbol>(symbols, Count); }
};

template <std::size_t Count>
constexpr InfoSymbolList<Count> enumerationSymbols(Table<CatalogueRow> catalogue) {
    InfoSymbolList<Count> list{};
    std::size_t n = 0;
    for (std::size_t r = 0; r < catalogue.size(); ++r)
        for (std::size_t e = 0; e < catalogue[r].entries.size(); ++e) {
            const EnumTableRow& entry = catalogue[r].entries[e];
            if (entry.name && !symbolListed(catalogue, r, e)) list.symbols[n++] = {entry.name, entry.value};
        }
    return list;
}

// What Info answers for one applet.
struct InfoConstants {
    const char* description;
    const char* category;
    const char* classString;
    const char* name;
    const char* version;
    const char* build;
    const char* firstGuid;
    const char* secondGuid;
    int32_t answer0x415;   // fixed numbers that differ between applets
    int32_t answer0xB00;
    int32_t answer0xD00;
    Table<int32_t> numbers;    // query 0x1260 answers entry 0
    Table<InfoSymbol> symbols; // query 0x1100
};

// The form of a value in the defaults and the configuration keys: how a
// configuration file writes it and which of a setter's value types it is.
enum class ValueForm : uint8_t {
    Int,     // a 32-bit integer (also enumerations), "%d"
    Double,  // a double, 12 significant digits
    Text,    // a text (file names), in single quotes
};

// One value the start-up defaults set, through the parameter's setter with
// throwOnError clear, in table order.
struct DefaultRow {
    int32_t id;
    ValueForm form;
    int32_t intValue;
    double doubleValue;
};

// What a configuration load does with a key.
enum class KeyLoad : uint8_t {
    StoredThenSet,  // pass 1 stores the value unvalidated, pass 2 gives it to the setter
    Stored,         // pass 1 only
    Set,            // pass 2 only
    NotRead,        // saved, never loaded
    None,           // the parameter has no key
};

constexpr bool isStoredInPass1(KeyLoad load) {
    return load == KeyLoad::StoredThenSet || load == KeyLoad::Stored;
}
constexpr bool isSetInPass2(KeyLoad load) {
    return load == KeyLoad::StoredThenSet || load == KeyLoad::Set;
}

// One key of the applet's port section, in file order.
struct ConfigKeyRow {
    const char* key;  // the parameter's FG_ name
    int32_t id;
    ValueForm form;
    KeyLoad load;
};

// The design natives behind the identity and monitor values every applet
// answers (FgWevWrapperCommon, identity_values.cpp), by role.
enum class IdentityNative {
    AppletUid,
    BuildTime,
    FpgaTemperature,
    FpgaVccInt,
    FpgaVccAux,
    BoardPower,
    FpgaDna,
    Count
};

inline constexpr NativeRoleNames<IdentityNative> kIdentityNativeNames = {{
    "Device1_Process0_AppletProperties_AppletUid",
    "Device1_Process0_AppletProperties_BuildTime",
    "Device1_Process0_BoardStatus_FpgaTemperature",
    "Device1_Process0_BoardStatus_FpgaVccInt",
    "Device1_Process0_BoardStatus_FpgaVccAux",
    "Device1_Process0_BoardStatus_BoardPower",
    "Device1_Process0_BoardStatus_FpgaDNA",
}};

// Everything the framework needs to know of an applet besides its class.
struct AppletDescription {
    const char* appletName;     // fixed name: HAP file stem, "Typ", XML model name
    const char* hapFileName;    // appletName + ".hap"
    const char* versionString;  // "1.3"
    int32_t loadAppletId;
    Table<StandardParameter> parameters;
    Table<const char*> nativeNames;  // resolution order
    Table<CatalogueRow> catalogue;
    Table<EventAlias> eventAliases;
    Table<DefaultRow> defaults{};     // start-up values, in setting order
    Table<ConfigKeyRow> configKeys{}; // the port section, in file order
    Table<DefaultRow> afterLoad{};    // set once a configuration load has read every key
    // The entries of nativeNames behind the identity values, matched at
    // compile time (the description is constexpr); an applet that lacks
    // one states it: nativeRolesIn(kNativeNames, kIdentityNativeNames,
    // absentRoles(IdentityNative::...)).
    NativeRoles<IdentityNative> identityNatives = nativeRolesIn(nativeNames, kIdentityNativeNames);
};

} // namespace qoro
