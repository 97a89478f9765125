// One constant record per standard parameter: every fact of the parameter
// (name and id, description, tree node, configuration key, start value,
// handler) stands in one place, and each mechanism reads its projection:
// the registry (StandardParameter), the description tree (CatalogueRow),
// the dispatch (DispatchRow<A>), the configuration keys (ConfigKeyRow) and
// the start-up defaults (DefaultRow).
//
// The header holds the record and its fields (ParameterFacts, NodeFacts,
// StartValue), the handler forms a record names (handler, getter,
// elementOrBlock, kHostAnswered, kDescriptionQuery) with the member its
// setter keeps (keeps), the override of a shared record (Record::with,
// withHandler), the record sets by layer and an applet's search order over
// them (recordSet, RecordSets, Takes), the projections an applet's tables
// are made of (registryOf, catalogueOf, defaultsOf, configKeysOf,
// startValuesOf, dispatchRowsOf), where an applet class keeps its
// features (Homes) and the start values of the kept members
// (fillKeptMembers).
//
// Every check is made at compile time: a limit whose number form does not
// fit the node type, a setter or kept member whose type does not fit the
// value kind, an id no set has, an id two sets define and the applet does
// not take, a handler without a home, an id the front ends route to the
// registers or the host runtime, a record of the applet's own set or a
// parameter of its tree order that its registry order lacks.
//
// The steps to add a parameter: docs/adding-a-parameter.md.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/parameter_info_node.h"

// The name and the id of a record from one standard id
// (qoro/framework/standard_ids.h).
#define QORO_PARAMETER(token) QORO_PARAMETER_IN(::qoro, token)
// The name and the id of a record from an id declared in the given
// namespace: an applet's own id, as QORO_PARAMETER_IN(::qoro::nortak, FG_GPO).
#define QORO_PARAMETER_IN(scope, token) .name = #token, .id = scope::token

namespace qoro {

// The type of a description node; the values are the node type codes.
enum class NodeType : int32_t {
    None = -1,  // the parameter has no node
    Uint32 = PARAMETER_INFO_UINT32,
    Enumeration = PARAMETER_INFO_ENUMERATION,
    String = PARAMETER_INFO_STRING,
    Double = PARAMETER_INFO_DOUBLE,
    IntArray = PARAMETER_INFO_INT_ARRAY,
    Uint64 = PARAMETER_INFO_UINT64,
};

// A number of a record: an integer or a double, in the form of the
// constant it was written with (0u, 65535, 3.9990234375, a feature's
// constant), so that a limit or start value of the wrong form for its node
// fails the build.
struct Number {
    enum class Form : uint8_t { None, Integer, Double };
    Form form = Form::None;
    int64_t integer = 0;  // unsigned limits up to 2^63 - 1; the FPGA DNA takes 57 bits
    double real = 0.0;

    constexpr Number() = default;
    template <class T>
        requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
    constexpr Number(T value) : form(Form::Integer), integer(static_cast<int64_t>(value)) {}
    constexpr Number(double value) : form(Form::Double), real(value) {}

    constexpr bool isInteger() const { return form == Form::Integer; }
    constexpr bool isDouble() const { return form == Form::Double; }
    constexpr bool isSet() const { return form != Form::None; }
};

// The node of a parameter in the description tree.
struct NodeFacts {
    const char* parent = nullptr;  // display texts from the root, joined by " > "
    const char* text = nullptr;
    NodeType type = NodeType::None;
    int32_t access = 0;     // kAccessRead, kAccessReadWrite, kAccessReadWriteFlag2
    int32_t attribute = 0;  // kAttribute1, kAttribute2
    const char* unit = "";
    Number minimum{};  // integer nodes: integers; double nodes: doubles
    Number maximum{};
    Number increment{};
    EnumTable entries{};        // enumeration nodes
    const char* value = nullptr;  // string nodes: the value text
    int32_t elements = 0;       // int-array nodes: the element count
};

// The value a parameter starts with: the value the framework gives the
// member its setter keeps, and, when written, the value the start-up
// defaults set through the setter.
struct StartValue {
    Number value{};
    bool written = false;
};

// The value kind a record's node type gives; records without a node state
// theirs.
enum class RecordKind : uint8_t { FromNode, Int, Double, Uint64, Text, CallerType, Lut };

// Facts of one standard parameter. Fields left out take their defaults.
struct ParameterFacts {
    const char* name = nullptr;
    int32_t id = 0;
    const char* description = nullptr;  // null: the parameter has no registry row
    NodeFacts node{};
    KeyLoad key = KeyLoad::None;
    StartValue start{};
    RecordKind kind = RecordKind::FromNode;  // for records without a node
};

// The value kind of a record, from its node type or as stated.
constexpr ValueKind valueKindOf(const ParameterFacts& f) {
    switch (f.kind) {
    case RecordKind::Int: return ValueKind::Int;
    case RecordKind::Double: return ValueKind::Double;
    case RecordKind::Uint64: return ValueKind::Uint64;
    case RecordKind::Text: return ValueKind::Text;
    case RecordKind::CallerType: return ValueKind::CallerType;
    case RecordKind::Lut: return ValueKind::Lut;
    case RecordKind::FromNode: break;
    }
    switch (f.node.type) {
    case NodeType::Uint32:
    case NodeType::Enumeration: return ValueKind::Int;
    case NodeType::Double: return ValueKind::Double;
    case NodeType::Uint64: return ValueKind::Uint64;
    case NodeType::String: return ValueKind::Text;
    case NodeType::IntArray: return ValueKind::Lut;
    case NodeType::None: break;
    }
    throw "a record without a node states its value kind";
}

namespace record_detail {

constexpr bool isIntegerNode(NodeType t) { return t == NodeType::Uint32 || t == NodeType::Uint64; }

// The checks a record passes when it is made (a throw in a constant
// expression fails the build).
constexpr void check(const ParameterFacts& f) {
    if (!f.name) throw "a record needs QORO_PARAMETER(name)";
    // The front ends give ids above kRegisterIdBase to the design's
    // registers (with QORO_ENABLE_DRA on) and above kNativeIdBase to the
    // host runtime (parameter_front_ends.h): no record would see them.
    if (f.id <= 0 || f.id > kRegisterIdBase)
        throw "a parameter's id is above 0 and at most 1000000 (kRegisterIdBase)";
    const NodeFacts& n = f.node;
    for (const Number* limit : {&n.minimum, &n.maximum, &n.increment}) {
        if (!limit->isSet()) continue;
        if (isIntegerNode(n.type) && !limit->isInteger()) throw "an integer node takes integer limits";
        if (n.type == NodeType::Double && !limit->isDouble()) throw "a double node takes double limits";
        if (!isIntegerNode(n.type) && n.type != NodeType::Double) throw "only number nodes take limits";
        if (limit->isInteger() && limit->integer < 0) throw "integer limits are not negative";
    }
    if (n.type != NodeType::Enumeration && n.entries.size() != 0) throw "only enumeration nodes take entries";
    if (f.node.type != NodeType::None && f.kind != RecordKind::FromNode)
        throw "the value kind of a record with a node is the node type's";
    const ValueKind kind = valueKindOf(f);
    if (f.start.value.isSet()) {
        if (kind == ValueKind::Double && !f.start.value.isDouble()) throw "a double parameter starts at a double";
        if (kind == ValueKind::Int && !f.start.value.isInteger()) throw "an integer parameter starts at an integer";
        if (kind != ValueKind::Double && kind != ValueKind::Int) throw "only number parameters take a start value";
    }
    if (f.start.written && !f.start.value.isSet()) throw "a written start value needs its value";
    if (f.key != KeyLoad::None && kind != ValueKind::Int && kind != ValueKind::Double && kind != ValueKind::Text)
        throw "a configuration key holds an integer, a double or a text";
}

} // namespace record_detail

// ----- handlers: named by the feature's own members ----------------------

// A setter and a getter, with the setter's rules where a configuration
// load judges its value before any setter runs (DispatchRow's range, rule
// and limits): Range the parameter's own rule, Rule its whole rule (its
// range and the rules between it and its partners), Limits a double's
// limits in the state the partners give.
template <auto Set, auto Get, auto Range = nullptr, auto Rule = Range, auto Limits = nullptr>
struct SetGetHandler {};
template <auto Get>
struct GetterHandler {};
template <auto SetElement, auto SetBlock, auto GetElement, auto GetBlock>
struct ElementOrBlockHandler {};
struct HostAnsweredHandler {};
struct DescriptionQueryHandler {};
struct NoHandler {};  // shared data a family binds with withHandler

template <auto Set, auto Get, auto Range = nullptr, auto Rule = Range, auto Limits = nullptr>
inline constexpr SetGetHandler<Set, Get, Range, Rule, Limits> handler{};
template <auto Get>
inline constexpr GetterHandler<Get> getter{};
template <auto SetElement, auto SetBlock, auto GetElement, auto GetBlock>
inline constexpr ElementOrBlockHandler<SetElement, SetBlock, GetElement, GetBlock> elementOrBlock{};
inline constexpr HostAnsweredHandler kHostAnswered{};
inline constexpr DescriptionQueryHandler kDescriptionQuery{};

// The member a setter keeps, as a path from the shadow group that holds it.
template <auto... Path>
struct Keeps {};
template <auto... Path>
inline constexpr Keeps<Path...> keeps{};

// ----- the record and its one override form ------------------------------

// A patch of named fields: only the fields given change.
struct NodePatch {
    std::optional<const char*> parent{};
    std::optional<const char*> text{};
    std::optional<int32_t> access{};
    std::optional<int32_t> attribute{};
    std::optional<const char*> unit{};
    std::optional<Number> minimum{};
    std::optional<Number> maximum{};
    std::optional<Number> increment{};
    std::optional<EnumTable> entries{};
    std::optional<const char*> value{};
    std::optional<int32_t> elements{};
};
struct StartPatch {
    std::optional<Number> value{};
    std::optional<bool> written{};
};
struct FactsPatch {
    std::optional<const char*> description{};
    NodePatch node{};
    std::optional<KeyLoad> key{};
    StartPatch start{};
};

namespace record_detail {
template <class T>
constexpr void patch(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}
} // namespace record_detail

template <class Handler, class Kept = Keeps<>>
struct Record {
    using HandlerType = Handler;
    using KeptType = Kept;
    ParameterFacts facts;

    constexpr Record with(const FactsPatch& p) const {
        using record_detail::patch;
        Record r = *this;
        patch(r.facts.description, p.description);
        patch(r.facts.node.parent, p.node.parent);
        patch(r.facts.node.text, p.node.text);
        patch(r.facts.node.access, p.node.access);
        patch(r.facts.node.attribute, p.node.attribute);
        patch(r.facts.node.unit, p.node.unit);
        patch(r.facts.node.minimum, p.node.minimum);
        patch(r.facts.node.maximum, p.node.maximum);
        patch(r.facts.node.increment, p.node.increment);
        patch(r.facts.node.entries, p.node.entries);
        patch(r.facts.node.value, p.node.value);
        patch(r.facts.node.elements, p.node.elements);
        patch(r.facts.key, p.key);
        patch(r.facts.start.value, p.start.value);
        patch(r.facts.start.written, p.start.written);
        record_detail::check(r.facts);
        return r;
    }

    template <class OtherHandler, class OtherKept = Keeps<>>
    constexpr Record<OtherHandler, OtherKept> withHandler(OtherHandler, OtherKept = {}) const {
        return Record<OtherHandler, OtherKept>{facts};
    }
};

template <class Handler = NoHandler, class Kept = Keeps<>>
constexpr Record<Handler, Kept> record(const ParameterFacts& facts, Handler = {}, Kept = {}) {
    record_detail::check(facts);
    return Record<Handler, Kept>{facts};
}

// ----- record sets, by layer ---------------------------------------------

namespace record_detail {
// The type at an index of a pack, found by overload resolution: one
// instantiation per pack, not one per step.
template <std::size_t I, class T>
struct Indexed {
    using type = T;
};
template <class Indices, class... Ts>
struct IndexedPack;
template <std::size_t... I, class... Ts>
struct IndexedPack<std::index_sequence<I...>, Ts...> : Indexed<I, Ts>... {};
template <std::size_t I, class T>
Indexed<I, T> indexed(const Indexed<I, T>&);
template <std::size_t I, class... Ts>
using TypeAt = typename decltype(indexed<I>(IndexedPack<std::index_sequence_for<Ts...>, Ts...>{}))::type;
} // namespace record_detail

// A layer's records. A record's handler and kept member are its type and
// its facts its only value, so the set holds the facts in an array and the
// types as its parameters.
template <class... Records>
struct RecordSet {
    std::array<ParameterFacts, sizeof...(Records)> facts;
    std::array<int32_t, sizeof...(Records)> ids;

    static constexpr std::size_t size() { return sizeof...(Records); }
    // The index of an id's record, or size().
    constexpr std::size_t indexOf(int32_t id) const {
        for (std::size_t i = 0; i < size(); ++i)
            if (ids[i] == id) return i;
        return size();
    }
    constexpr bool has(int32_t id) const { return indexOf(id) < size(); }
    // The facts of the record at an index.
    constexpr ParameterFacts factsAt(std::size_t index) const { return facts[index]; }
    // The typed record at an index.
    template <std::size_t I>
    constexpr auto recordAt() const {
        return record_detail::TypeAt<I, Records...>{facts[I]};
    }
    // Calls f with each typed record, in the set's order.
    template <class F>
    constexpr void forEachRecord(F&& f) const {
        [&]<std::size_t... I>(std::index_sequence<I...>) { (f(Records{facts[I]}), ...); }(
            std::index_sequence_for<Records...>{});
    }
};

template <class... Records>
constexpr RecordSet<Records...> recordSet(const Records&... records) {
    RecordSet<Records...> set{{records.facts...}, {records.facts.id...}};
    for (std::size_t i = 0; i < set.size(); ++i)
        for (std::size_t j = i + 1; j < set.size(); ++j)
            if (set.ids[i] == set.ids[j]) throw "one set defines an id twice";
    return set;
}

// The ids an applet takes from the first of its sets that defines them,
// where more than one does.
template <int32_t... Ids>
struct Takes {
    static constexpr bool has(int32_t id) { return ((Ids == id) || ...); }
};

// The record sets of an applet, in the order they are searched: its own,
// then its layers'.
template <class Taken, const auto&... Sets>
struct RecordSets {
    // The set an id is found in (the first that has it), or -1.
    static constexpr int setOf(int32_t id) {
        int found = -1, count = 0, i = 0;
        ((Sets.has(id) ? (found = found < 0 ? i : found, ++count) : 0, ++i), ...);
        if (count > 1 && !Taken::has(id)) throw "two of the applet's record sets define this id: name the one it takes";
        return found;
    }
    static constexpr bool has(int32_t id) { return setOf(id) >= 0; }

    static constexpr ParameterFacts facts(int32_t id) {
        const int set = setOf(id);
        if (set < 0) throw "no record set of the applet has this id";
        ParameterFacts out{};
        int i = 0;
        ((i++ == set ? (out = Sets.factsAt(Sets.indexOf(id)), 0) : 0), ...);
        return out;
    }

    // The typed record of an id, for the bindings.
    template <int32_t Id>
    static constexpr auto recordOf() {
        return recordIn<Id, 0, Sets...>();
    }

    // The applet's own set: the first searched.
    static constexpr const auto& own() { return firstOf<Sets...>(); }

private:
    template <const auto& First, const auto&...>
    static constexpr const auto& firstOf() {
        return First;
    }
    template <int32_t Id, int I, const auto& First, const auto&... Rest>
    static constexpr auto recordIn() {
        if constexpr (I == setOf(Id)) return First.template recordAt<First.indexOf(Id)>();
        else return recordIn<Id, I + 1, Rest...>();
    }
};

// ----- projections into the framework's rows -----------------------------

constexpr StandardParameter registryRowOf(const ParameterFacts& f) {
    if (!f.description) throw "the record has no registry row";
    return StandardParameter{f.name, f.id, f.description};
}

constexpr CatalogueRow catalogueRowOf(const ParameterFacts& f) {
    const NodeFacts& n = f.node;
    if (n.type == NodeType::None) throw "the record has no node";
    CatalogueRow row{n.parent, n.text, static_cast<int32_t>(n.type), f.name, f.id, n.access, n.attribute,
                     n.unit, 0, 0, 0, 0.0, 0.0, 0.0, n.entries, n.value, n.elements};
    if (n.type == NodeType::Double) {
        row.minimumDouble = n.minimum.real;
        row.maximumDouble = n.maximum.real;
        row.incrementDouble = n.increment.real;
    } else if (n.type == NodeType::IntArray) {
        // int arrays show 0..255 by 1 (the node drops them)
        row.minimum = 0;
        row.maximum = 255;
        row.increment = 1;
    } else {
        row.minimum = static_cast<uint64_t>(n.minimum.integer);
        row.maximum = static_cast<uint64_t>(n.maximum.integer);
        row.increment = static_cast<uint64_t>(n.increment.integer);
    }
    return row;
}

constexpr ValueForm valueFormOf(const ParameterFacts& f) {
    switch (valueKindOf(f)) {
    case ValueKind::Int: return ValueForm::Int;
    case ValueKind::Double: return ValueForm::Double;
    case ValueKind::Text: return ValueForm::Text;
    default: throw "a configuration key or default holds an integer, a double or a text";
    }
}

constexpr DefaultRow defaultRowOf(const ParameterFacts& f) {
    if (!f.start.value.isSet()) throw "the record has no start value";
    if (f.start.value.isDouble()) return DefaultRow{f.id, ValueForm::Double, 0, f.start.value.real};
    return DefaultRow{f.id, ValueForm::Int, static_cast<int32_t>(f.start.value.integer), 0.0};
}

constexpr ConfigKeyRow configKeyRowOf(const ParameterFacts& f) {
    if (f.key == KeyLoad::None) throw "the record has no configuration key";
    return ConfigKeyRow{f.name, f.id, valueFormOf(f), f.key};
}

// A list made at compile time, usable where a Table is.
template <class Row, std::size_t Count>
struct RowList {
    Row rows[Count > 0 ? Count : 1];
    constexpr const Row* begin() const { return rows; }
    constexpr const Row* end() const { return rows + Count; }
    static constexpr std::size_t size() { return Count; }
    constexpr const Row& operator[](std::size_t i) const { return rows[i]; }
    constexpr operator Table<Row>() const { return Table<Row>(rows, Count); }
};

// A parameter's name as a template argument: a check of the orders that
// fails names the parameter in the type its error reports, as
// OwnRecordMissingFromRegistryOrder<ParameterName{"FG_X"}, 400011, true>.
// A name longer than kMaximumLength is cut there.
struct ParameterName {
    static constexpr std::size_t kMaximumLength = 95;
    char text[kMaximumLength + 1]{};
    constexpr ParameterName(const char* name) {
        for (std::size_t i = 0; name && i < kMaximumLength && name[i]; ++i) text[i] = name[i];
    }
};

namespace record_detail {

template <std::size_t N>
constexpr bool inOrder(int32_t id, const int32_t (&order)[N]) {
    for (int32_t listed : order)
        if (listed == id) return true;
    return false;
}

// The checks of the orders. Each is a type whose arguments are the
// parameter's name and id and whether it is missing: the compiler reports
// a failure "In instantiation of ...<ParameterName{"FG_X"}, <id>, true>"
// above the assertion's text. A parameter found takes an empty name, so
// that the found ones share their instantiations.
template <ParameterName Name, int32_t Id, bool Missing>
struct OwnRecordMissingFromRegistryOrder {
    static_assert(!Missing,
                  "a record of the applet's own set is missing from its registry order "
                  "(OwnRecordMissingFromRegistryOrder above names it: ParameterName{name}, id)");
    static constexpr bool checked = true;
};

template <ParameterName Name, int32_t Id, bool Missing>
struct TreeParameterMissingFromRegistryOrder {
    static_assert(!Missing,
                  "a parameter of the tree order is missing from the registry order "
                  "(TreeParameterMissingFromRegistryOrder above names it: ParameterName{name}, id)");
    static constexpr bool checked = true;
};

template <class Sets, auto& Order>
constexpr bool ownRecordsInRegistryOrder() {
    using Own = std::remove_cvref_t<decltype(Sets::own())>;
    return []<std::size_t... I>(std::index_sequence<I...>) {
        constexpr const auto& own = Sets::own();
        return (OwnRecordMissingFromRegistryOrder<
                    ParameterName(inOrder(own.ids[I], Order) ? "" : own.facts[I].name),
                    own.ids[I], !inOrder(own.ids[I], Order)>::checked &&
                ... && true);
    }(std::make_index_sequence<Own::size()>{});
}

} // namespace record_detail

// The registry rows in the applet's index order. The order is what makes a
// parameter the applet's: the look-ups, the dispatch, the defaults and the
// configuration keys all follow it. So every record of the applet's own set
// stands in it (a record left out would build, but no host could find it
// by name, set it or save it); the build stops naming the one left out.
template <class Sets, auto& Order>
constexpr auto registryOf() {
    constexpr std::size_t N = std::size(Order);
    static_assert(record_detail::ownRecordsInRegistryOrder<Sets, Order>());
    RowList<StandardParameter, N> list{};
    for (std::size_t i = 0; i < N; ++i) list.rows[i] = registryRowOf(Sets::facts(Order[i]));
    return list;
}

// One entry of the tree order: a category or a parameter's node.
struct TreeEntry {
    const char* parent = nullptr;  // categories: the parent path
    const char* text = nullptr;    // categories: the display text
    int32_t id = 0;                // parameters: the id (text null)
    constexpr TreeEntry(int32_t parameterId) : id(parameterId) {}
    constexpr TreeEntry(const char* categoryParent, const char* categoryText)
        : parent(categoryParent), text(categoryText) {}
};
constexpr TreeEntry category(const char* parent, const char* text) { return TreeEntry(parent, text); }

namespace record_detail {
// A category's entry has id 0.
template <class Sets, int32_t Id, auto& RegistryOrder>
constexpr bool treeParameterInRegistryOrder() {
    constexpr bool missing = Id != 0 && !inOrder(Id, RegistryOrder);
    return TreeParameterMissingFromRegistryOrder<ParameterName(missing && Sets::has(Id) ? Sets::facts(Id).name : ""),
                                                 Id, missing>::checked;
}
} // namespace record_detail

// The description tree's rows in its creation order. Each parameter of the
// tree stands in the registry order too: a node without a registry row
// would show a parameter that no get or set reaches and no save writes.
template <class Sets, auto& TreeOrder, auto& RegistryOrder>
constexpr auto catalogueOf() {
    constexpr std::size_t N = std::size(TreeOrder);
    static_assert([]<std::size_t... I>(std::index_sequence<I...>) {
        return (record_detail::treeParameterInRegistryOrder<Sets, TreeOrder[I].id, RegistryOrder>() && ... && true);
    }(std::make_index_sequence<N>{}));
    RowList<CatalogueRow, N> list{};
    for (std::size_t i = 0; i < N; ++i)
        list.rows[i] = TreeOrder[i].text ? categoryRow(TreeOrder[i].parent, TreeOrder[i].text)
                                         : catalogueRowOf(Sets::facts(TreeOrder[i].id));
    return list;
}

// The rows Project makes of the records of an order that Keep accepts,
// in the order's order.
template <class Sets, auto& Order, auto Keep, auto Project>
constexpr auto filteredRowsOf() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (int32_t id : Order) n += Keep(Sets::facts(id)) ? 1 : 0;
        return n;
    }();
    RowList<decltype(Project(ParameterFacts{})), count> list{};
    std::size_t n = 0;
    for (int32_t id : Order)
        if (const ParameterFacts f = Sets::facts(id); Keep(f)) list.rows[n++] = Project(f);
    return list;
}

namespace record_detail {
constexpr bool writesStart(const ParameterFacts& f) { return f.start.written; }
constexpr bool hasKey(const ParameterFacts& f) { return f.key != KeyLoad::None; }
constexpr bool statesStart(const ParameterFacts& f) { return f.start.value.isSet(); }
} // namespace record_detail

// The registry order filtered: the records whose start value the defaults
// write, and the records with a configuration key.
template <class Sets, auto& Order>
constexpr auto defaultsOf() {
    return filteredRowsOf<Sets, Order, record_detail::writesStart, defaultRowOf>();
}

template <class Sets, auto& Order>
constexpr auto configKeysOf() {
    return filteredRowsOf<Sets, Order, record_detail::hasKey, configKeyRowOf>();
}

// The values a configuration load sets once it has read every key: the
// records' start values.
template <class Sets, std::size_t N>
constexpr RowList<DefaultRow, N> startValuesOf(const int32_t (&ids)[N]) {
    RowList<DefaultRow, N> list{};
    for (std::size_t i = 0; i < N; ++i) list.rows[i] = defaultRowOf(Sets::facts(ids[i]));
    return list;
}

// The start values of the records of an order that state one, written or
// not (the values the members their setters keep start with).
template <class Sets, auto& Order>
constexpr auto startsOf() {
    return filteredRowsOf<Sets, Order, record_detail::statesStart, defaultRowOf>();
}

namespace record_detail {

// Whether the record of an id keeps a number member without stating the
// value it starts with.
template <class Sets, int32_t Id>
constexpr bool keepsWithoutStart() {
    using R = std::remove_cvref_t<decltype(Sets::template recordOf<Id>())>;
    constexpr ParameterFacts facts = Sets::facts(Id);
    constexpr ValueKind kind = valueKindOf(facts);
    constexpr bool number = kind == ValueKind::Int || kind == ValueKind::Double;
    return number && !std::is_same_v<typename R::KeptType, Keeps<>> && !facts.start.value.isSet();
}

// The failure names the id.
template <class Sets, int32_t Id>
constexpr bool startsIfKept() {
    static_assert(!keepsWithoutStart<Sets, Id>(),
                  "a record that keeps a number member states the value it starts with");
    return true;
}

template <class Sets, auto& Order>
constexpr bool everyKeptMemberStarts() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return (startsIfKept<Sets, Order[I]>() && ...);
    }(std::make_index_sequence<std::size(Order)>{});
}

} // namespace record_detail

// Gives every member a record's setter keeps its record's start value, in
// both its parts (kept_value.h): no check, no write to the design. An
// applet calls it once its members are constructed, so that
// the start values stand in the records alone (its shadow groups hold no
// copies); a record of the order that keeps a number member and states no
// start value fails the build. No allocation.
template <class Sets, auto& Order, class Applet, class Table>
void fillKeptMembers(Applet& applet, const Table& table) {
    static_assert(record_detail::everyKeptMemberStarts<Sets, Order>());
    static constexpr auto kStarts = startsOf<Sets, Order>();
    for (const DefaultRow& start : kStarts) {
        const auto* row = table.find(start.id);
        if (!row || !row->start) continue;
        if (start.form == ValueForm::Double) row->start(applet, DispatchValue{&start.doubleValue, 0});
        else row->start(applet, DispatchValue{&start.intValue, 0});
    }
}

// ----- homes and dispatch rows --------------------------------------------

// Where an applet class keeps its features and shadow groups: data members
// or accessors returning a reference.
template <auto... Members>
struct Homes {
    // The homes of a base class and those a derived class adds.
    template <auto... More>
    using with = Homes<Members..., More...>;
};
template <auto... Members>
using homes = Homes<Members...>;

namespace record_detail {

template <class>
struct MemberClass;
template <class C, class T>
struct MemberClass<T C::*> {
    using type = C;
};
template <class C, class R, class... Args>
struct MemberClass<R (C::*)(Args...)> {
    using type = C;
};
template <class C, class R, class... Args>
struct MemberClass<R (C::*)(Args...) const> {
    using type = C;
};
template <auto Member>
using ClassOf = typename MemberClass<decltype(Member)>::type;

// The type a home member leads to: a data member's, or the reference an
// accessor returns.
template <class M>
struct HomeTypeOf;
template <class C, class T>
struct HomeTypeOf<T C::*> {
    using type = T;
};
template <class C, class R>
struct HomeTypeOf<R (C::*)()> {
    using type = std::remove_reference_t<R>;
};
template <auto Member>
struct HomeType : HomeTypeOf<decltype(Member)> {};

// The home member of a class, or kAppletItself when the class is a base of
// the applet.
template <class Applet, class Wanted, class H>
struct HomeOf;
template <class Applet, class Wanted, auto... Members>
struct HomeOf<Applet, Wanted, Homes<Members...>> {
    template <auto First, auto... Rest>
    static constexpr auto find() {
        if constexpr (std::is_base_of_v<Wanted, typename HomeType<First>::type>) return First;
        else if constexpr (sizeof...(Rest) > 0) return find<Rest...>();
        else return kAppletItself;
    }
    static constexpr auto value = [] {
        if constexpr (sizeof...(Members) > 0) return find<Members...>();
        else return kAppletItself;
    }();
    static_assert(!std::is_null_pointer_v<decltype(value)> || std::is_base_of_v<Wanted, Applet>,
                  "the applet class states no home (Homes) for the class of a record's handler or kept member");
};

// An applet class without a Homes statement keeps every handler in itself.
template <class Applet>
struct HomesOf {
    using type = Homes<>;
};
template <class Applet>
    requires requires { typename Applet::Homes; }
struct HomesOf<Applet> {
    using type = typename Applet::Homes;
};

template <class Applet, class Wanted, class H = typename HomesOf<Applet>::type>
inline constexpr auto homeOf = HomeOf<Applet, Wanted, H>::value;

template <class Applet, class H>
constexpr DispatchRow<Applet> withKept(DispatchRow<Applet> row, Keeps<>) {
    return row;
}
template <class Applet, class H, auto First, auto... Rest>
constexpr DispatchRow<Applet> withKept(DispatchRow<Applet> row, Keeps<First, Rest...>) {
    constexpr auto home = homeOf<Applet, ClassOf<First>, H>;
    return storedIn<home, First, Rest...>(row);
}

} // namespace record_detail

// The dispatch row of a record for an applet class: the record's handler
// in the member the applet's Homes names for the handler's class, with the
// member the setter keeps. The value kind is the record's; a setter or
// kept member of another type fails the build.
//
// The homes are the applet class's Homes statement, or the H given.
template <class Applet, class H = typename record_detail::HomesOf<Applet>::type, class Kept, auto Set, auto Get,
          auto Range, auto Rule, auto Limits>
constexpr DispatchRow<Applet> dispatchRowOf(const Record<SetGetHandler<Set, Get, Range, Rule, Limits>, Kept>& r) {
    using namespace record_detail;
    constexpr auto home = homeOf<Applet, ClassOf<Set>, H>;
    DispatchRow<Applet> row = handlerRow<Applet, home, Set, Get>(r.facts.id);
    if (row.kind != valueKindOf(r.facts)) throw "the setter's value type is not the record's value kind";
    if constexpr (!std::is_null_pointer_v<decltype(Range)>)
        row = withRules<homeOf<Applet, ClassOf<Range>, H>, Range, Rule, Limits>(row);
    return withKept<Applet, H>(row, Kept{});
}

template <class Applet, class H = typename record_detail::HomesOf<Applet>::type, class Kept, auto Get>
constexpr DispatchRow<Applet> dispatchRowOf(const Record<GetterHandler<Get>, Kept>& r) {
    constexpr auto home = record_detail::homeOf<Applet, record_detail::ClassOf<Get>, H>;
    return readOnlyRow<Applet, home, Get>(r.facts.id, valueKindOf(r.facts));
}

template <class Applet, class H = typename record_detail::HomesOf<Applet>::type, class Kept, auto SetElement,
          auto SetBlock, auto GetElement, auto GetBlock>
constexpr DispatchRow<Applet> dispatchRowOf(
    const Record<ElementOrBlockHandler<SetElement, SetBlock, GetElement, GetBlock>, Kept>& r) {
    constexpr auto home = record_detail::homeOf<Applet, record_detail::ClassOf<SetElement>, H>;
    if (valueKindOf(r.facts) != ValueKind::Lut) throw "an element-or-block handler needs an int-array node";
    return elementOrBlockRow<Applet, home, SetElement, SetBlock, GetElement, GetBlock>(r.facts.id);
}

template <class Applet, class H = void, class Kept>
constexpr DispatchRow<Applet> dispatchRowOf(const Record<HostAnsweredHandler, Kept>& r) {
    return hostAnsweredRow<Applet>(r.facts.id);
}

template <class Applet, class H = void, class Kept>
constexpr DispatchRow<Applet> dispatchRowOf(const Record<DescriptionQueryHandler, Kept>& r) {
    return descriptionQueryRow<Applet>(r.facts.id);
}

// The description query: a record of the framework's, without a registry
// row or node.
inline constexpr auto kDescriptionQueryRecord =
    record({.name = "description query", .id = kDescriptionQueryId, .kind = RecordKind::Text}, kDescriptionQuery);

namespace record_detail {

template <std::size_t N>
constexpr std::array<int32_t, N + 1> dispatchIds(const int32_t (&order)[N]) {
    std::array<int32_t, N + 1> ids{};
    for (std::size_t i = 0; i < N; ++i) ids[i] = order[i];
    ids[N] = kDescriptionQueryId;
    for (std::size_t i = 1; i < ids.size(); ++i)
        for (std::size_t j = i; j > 0 && ids[j - 1] > ids[j]; --j) std::swap(ids[j - 1], ids[j]);
    return ids;
}

template <auto& Order>
struct DispatchIds {
    static constexpr auto ids = dispatchIds(Order);
};

// A handler form that needs its record's facts at compile time (a setter
// made from the record's node) binds itself, given the sets and the id:
//   template <class Applet, class Sets, int32_t Id>
//   static constexpr DispatchRow<Applet> dispatchRow();
template <class Handler, class Applet, class Sets, int32_t Id>
concept BindsById = requires { Handler::template dispatchRow<Applet, Sets, Id>(); };

template <class Applet, class Sets, int32_t Id>
constexpr DispatchRow<Applet> dispatchRowFor() {
    if constexpr (Id == kDescriptionQueryId && !Sets::has(Id)) {
        return dispatchRowOf<Applet>(kDescriptionQueryRecord);
    } else {
        using Handler = typename std::remove_cvref_t<decltype(Sets::template recordOf<Id>())>::HandlerType;
        if constexpr (BindsById<Handler, Applet, Sets, Id>) return Handler::template dispatchRow<Applet, Sets, Id>();
        else return dispatchRowOf<Applet>(Sets::template recordOf<Id>());
    }
}

} // namespace record_detail

// The dispatch rows of an applet: the ids of its registry order and the
// description query, sorted by id as the dispatch table needs.
template <class Applet, class Sets, auto& Order>
constexpr auto dispatchRowsOf() {
    using Ids = record_detail::DispatchIds<Order>;
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<DispatchRow<Applet>, sizeof...(I)>{
            record_detail::dispatchRowFor<Applet, Sets, Ids::ids[I]>()...};
    }(std::make_index_sequence<Ids::ids.size()>{});
}

} // namespace qoro
