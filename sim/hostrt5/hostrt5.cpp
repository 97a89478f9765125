// The simulated host runtime. Initialisation learns the design from the
// HAP runtime and gives the new host handle a typed value per native
// parameter and a description tree of the design; parameter calls read and
// write those values; every Fg_ call is journaled so that a test sees what
// reached the design. The controls of hostrt5_control.h steer it. One
// mutex guards all state.
//
// The same source builds the variants that lack functions (compile
// definitions QORO_SIM_NO_*), for the applets' start-up tests.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#pragma GCC visibility push(default)
#include "sim/hostrt5_control.h"
#pragma GCC visibility pop

#include "coefficients.h"
#include "designrt_sim.h"
#include "qoro/hostrt5_types.h"

// Keeps the whole simulated runtime in one Runtime object, which the Fg_ functions use on behalf
// of the applet and the simrt_ controls on behalf of the test. Initialisation copies the design
// into an FgHostHandle and derives the typed values, the name lookup and the Tree from that copy.
// A written number goes from the caller's bytes through Integer and toCell into a cell, and a read
// comes back through fromCell. Both sides use setNative and getNative, so a test meets the same
// conversions as the applet. Helpers such as find, record and reset take no lock and expect the
// caller to hold it.
#define SIMRT_EXPORT extern "C" __attribute__((visibility("default")))

#if defined(QORO_SIM_NO_INIT) && !defined(QORO_SIM_NO_SLAVE_AWARE)
#define QORO_SIM_NO_SLAVE_AWARE
#endif

// The records of value types 4098 and 4096, laid out as the applet
// interface defines ArrayElement32 and ArrayBlock.
struct ArrayElement32 {
    // Plain 32 bits without a sign of their own; a negative element travels as its two's
    // complement bits.
    uint32_t value;
    // Input on a get as well: the caller fills it in to say which element it wants.
    uint32_t index;
};
struct ArrayBlock {
    // One of the numeric type codes. It describes the caller's buffer and may differ in width and
    // signedness from the parameter's own type.
    int32_t valueType;
    uint32_t firstIndex;
    uint32_t count;
    uint32_t padding;
    // Points at the element that belongs to firstIndex, not at element 0 of the whole array.
    void* values;
};
// Both records are copied bytewise from and to memory the caller laid out, so a shifted field
// would be read as another one without any error.
static_assert(sizeof(ArrayElement32) == 8 && offsetof(ArrayElement32, index) == 4, "ArrayElement32");
static_assert(sizeof(ArrayBlock) == 24 && offsetof(ArrayBlock, firstIndex) == 4 &&
                  offsetof(ArrayBlock, count) == 8 && offsetof(ArrayBlock, values) == 16,
              "ArrayBlock");

static_assert(SIMRT_MAX_STRING_LENGTH == qoro::sim::kMaxStringLength, "string values share one bound");

namespace {

using qoro::sim::Design;
using qoro::sim::Parameter;
using qoro::sim::ParameterType;

// The integer codes must stay consecutive from kInt32 to kUInt64, because the set and get paths
// test for them as a range.
enum TypeCode : int32_t {
    kInt32 = 1,
    kUInt32 = 2,
    kInt64 = 3,
    kUInt64 = 4,
    kDouble = 5,
    kString = 6,
    kBlock = 4096,
    kElement = 4098
};

// ---- values ----

enum class Kind { U32, I32, U64, I64, Double, String };

// An enumeration is stored as its signed 32-bit number; its entries matter only to the description
// tree.
Kind kindOf(ParameterType type) {
    switch (type) {
    case ParameterType::UInt32: return Kind::U32;
    case ParameterType::Int32:
    case ParameterType::Enum: return Kind::I32;
    case ParameterType::UInt64: return Kind::U64;
    case ParameterType::Int64: return Kind::I64;
    case ParameterType::Double: return Kind::Double;
    case ParameterType::String: return Kind::String;
    }
    // Reached only by a value outside the enumerators; the switch names them one by one so that
    // the compiler can warn about a new one.
    return Kind::String;
}

bool isInteger(Kind k) { return k == Kind::U32 || k == Kind::I32 || k == Kind::U64 || k == Kind::I64; }
bool is32Bit(Kind k) { return k == Kind::U32 || k == Kind::I32; }
bool isSignedKind(Kind k) { return k == Kind::I32 || k == Kind::I64; }

// An integer as the caller holds it: its bits, whether they are signed, and
// whether they are 32 or 64 bits wide.
struct Integer {
    uint64_t bits = 0;
    bool isSigned = false;
    bool wide = false;

    // Bits 0xFFFFFFFF give -1 when signed and 4294967295 when unsigned. A wide unsigned number
    // above the int64 maximum comes out negative, its bits unchanged.
    int64_t asInt64() const {
        if (wide) return static_cast<int64_t>(bits);
        return isSigned ? static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(bits)))
                        : static_cast<int64_t>(static_cast<uint32_t>(bits));
    }
};

// The type must be one of the four integer codes; callers check that first, since any other code
// would be read as an unsigned 32-bit number. Copying with memcpy puts no demand on the alignment
// of the caller's pointer.
Integer readInteger(const void* value, int32_t type) {
    Integer v;
    v.isSigned = type == kInt32 || type == kInt64;
    v.wide = type == kInt64 || type == kUInt64;
    if (v.wide) {
        std::memcpy(&v.bits, value, 8);
    } else {
        uint32_t b;
        std::memcpy(&b, value, 4);
        v.bits = b;
    }
    return v;
}

// A cell holds an integer parameter's value in 64 bits, extended by the
// parameter's own signedness when the parameter is 32 bits wide.
uint64_t extend32(Kind kind, uint32_t low) {
    // For low = 0xFFFFFFFE an I32 cell becomes 0xFFFFFFFFFFFFFFFE, which is -2 in 64 bits too,
    // while a U32 cell becomes 0x00000000FFFFFFFE.
    return kind == Kind::I32 ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(low)))
                             : static_cast<uint64_t>(low);
}

// The caller's integer into a cell of kind. Same width: the bits as they
// are. 32 into 64 bits: extended by the caller's signedness. 64 into 32
// bits: only a value that fits 32 bits (signed or unsigned) is taken.
bool toCell(Kind kind, const Integer& v, uint64_t& cell) {
    // The parameter's own sign does not matter here: an int32 of -1 fills a U64 cell with 64 one
    // bits, and a uint32 of 4294967295 puts that number into an I64 cell.
    if (!is32Bit(kind)) {
        cell = v.wide ? v.bits : static_cast<uint64_t>(v.asInt64());
        return true;
    }
    if (v.wide) {
        // The signed range runs from -2147483648 to 4294967295, so that either reading of 32 bits
        // gets through; 4294967296 and -2147483649 are refused.
        const bool fits = v.isSigned ? (static_cast<int64_t>(v.bits) >= std::numeric_limits<int32_t>::min() &&
                                        static_cast<int64_t>(v.bits) <= std::numeric_limits<uint32_t>::max())
                                     : v.bits <= std::numeric_limits<uint32_t>::max();
        if (!fits) return false;
    }
    // The low half takes on the sign of the parameter, so 4294967295 written to an I32 parameter
    // is stored as -1.
    cell = extend32(kind, static_cast<uint32_t>(v.bits));
    return true;
}

// A cell of kind for a caller who asked for 32 or 64 bits. 64-bit codes get
// the cell; 32-bit codes get the low half of a value that fits 32 bits.
bool fromCell(Kind kind, uint64_t cell, bool wide, uint64_t& bits) {
    // A 32-bit kind cannot fail here. An I32 cell of -1 gives 64 one bits to a wide caller and
    // 0xFFFFFFFF to a narrow one.
    if (wide || is32Bit(kind)) {
        bits = wide ? cell : (cell & 0xFFFFFFFFu);
        return true;
    }
    // Mirrors the test in toCell: an I64 cell of -1 leaves as 0xFFFFFFFF, whereas 5000000000
    // cannot be given to a 32-bit caller.
    const bool fits = isSignedKind(kind) ? (static_cast<int64_t>(cell) >= std::numeric_limits<int32_t>::min() &&
                                            static_cast<int64_t>(cell) <= std::numeric_limits<uint32_t>::max())
                                         : cell <= std::numeric_limits<uint32_t>::max();
    if (!fits) return false;
    bits = cell & 0xFFFFFFFFu;
    return true;
}

void writeBits(void* value, uint64_t bits, bool wide) {
    if (wide) {
        std::memcpy(value, &bits, 8);
    } else {
        // Narrowing by value first selects the low half on any byte order; copying four bytes
        // straight from bits would depend on it.
        const auto b = static_cast<uint32_t>(bits);
        std::memcpy(value, &b, 4);
    }
}

struct NativeValue {
    // Points into the design copy of the owning handle, so that copy must neither move nor change
    // its parameter list while the value lives.
    const Parameter* parameter = nullptr;
    int32_t id = 0;
    // Decides which one of the three stores below holds the value; the other two stay empty.
    Kind kind = Kind::U32;
    std::vector<uint64_t> cells;  // integer kinds, one per element
    std::vector<double> doubles;  // Double
    std::string text;             // String
};

// ---- the design's description tree ----

class Tree {
public:
    // Meant to run once for each tree. It gives the collected children away at the end, so a
    // second run would point a category at its new children alone.
    void build(const std::vector<NativeValue>& values);
    // Null when the design has no parameters. From here the other roots are reached through
    // olderRoot.
    ParameterInfoNode* newestRoot() const { return newestRoot_; }

private:
    ParameterInfoNode* newNode(int32_t type) {
        // Appending to a deque leaves its elements where they are, so the raw pointers between
        // nodes hold while the tree grows. A vector would break them when it reallocates.
        nodes_.emplace_back();
        ParameterInfoNode* n = &nodes_.back();
        // Zeroing also clears the union, and the later code relies on that: child counters start
        // at 0 and pointers that are not set read as null.
        std::memset(n, 0, sizeof *n);
        n->type = type;
        n->listed = 1;
        return n;
    }
    char* copy(const std::string& text) {
        // The node needs a writable char pointer that lasts as long as the tree. Strings in the
        // deque do not move, so even a short text kept inside the string object stays at its
        // address.
        texts_.push_back(text);
        return texts_.back().data();
    }
    void addChild(ParameterInfoNode* parent, ParameterInfoNode* child) {
        // The first child gets index 0 and raises the counter to 1, so the index equals the
        // child's place in the list pushed below.
        child->index = parent->u.category.nextChildIndex++;
        parent->u.category.childCount++;
        children_[parent].push_back(child);
    }
    ParameterInfoNode* category(const std::vector<std::string>& path);
    void describe(ParameterInfoNode* node, const Parameter& p);

    std::deque<ParameterInfoNode> nodes_;
    std::deque<std::string> texts_;
    // Own the memory behind the pointers in the nodes; together with the two deques below they
    // must live as long as the nodes do.
    std::deque<std::vector<ParameterInfoNode*>> childArrays_;
    std::deque<std::vector<char*>> textArrays_;
    std::deque<std::vector<int32_t>> valueArrays_;
    // Working lists during build, empty afterwards.
    std::map<ParameterInfoNode*, std::vector<ParameterInfoNode*>> children_;
    std::map<std::string, ParameterInfoNode*> categories_; // by joined path
    ParameterInfoNode* newestRoot_ = nullptr;
};

// Walks the path from the root and creates what is missing. The path {"A", "B"} uses the keys "/A"
// and "/A/B", so a "B" under another parent is a node of its own. An empty path returns null, and
// build uses the result unchecked, so each parameter needs at least one part.
ParameterInfoNode* Tree::category(const std::vector<std::string>& path) {
    ParameterInfoNode* parent = nullptr;
    std::string key;
    for (const std::string& part : path) {
        key += '/';
        key += part;
        auto it = categories_.find(key);
        if (it != categories_.end()) {
            // The known node becomes the parent for the next part, which is how parameters with a
            // common beginning share their categories.
            parent = it->second;
            continue;
        }
        ParameterInfoNode* node = newNode(PARAMETER_INFO_CATEGORY);
        node->text = copy(part);
        node->name = copy(part);
        node->access = PARAMETER_ACCESS_READ;
        if (parent) {
            node->depth = parent->depth + 1;
            node->parentText = copy(parent->text);
            addChild(parent, node);
        } else {
            // Roots have no parent to list them, so they are chained: the new one points back to
            // the former newest, which points forward to it. Depth stays 0 and parentText null.
            node->olderRoot = newestRoot_;
            if (newestRoot_) newestRoot_->newerRoot = node;
            newestRoot_ = node;
        }
        categories_.emplace(key, node);
        parent = node;
    }
    return parent;
}

// The limits of T must themselves fit into int64_t for the comparisons to hold, as those of
// int32_t do: 5000000000 becomes 2147483647.
template <class T>
T clampTo(int64_t v) {
    if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

// Integer limits of a parameter as signed 64-bit numbers (for the int32
// fields of integer arrays).
int64_t limitAsInt64(const Parameter& p, const std::optional<qoro::sim::Scalar>& s, int64_t fallback) {
    // A missing limit becomes the fallback, and an unsigned one above the int64 maximum is held at
    // that maximum instead of turning negative.
    if (!s) return fallback;
    if (p.type == ParameterType::UInt32 || p.type == ParameterType::UInt64)
        return s->u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                                  : static_cast<int64_t>(s->u);
    return s->i;
}

// Replaces the provisional type that build gave the node and fills the matching member of the
// union. A limit the design leaves out is described by the full range of the type.
void Tree::describe(ParameterInfoNode* n, const Parameter& p) {
    const auto& mn = p.minimum;
    const auto& mx = p.maximum;
    const auto& inc = p.increment;
    // Arrays are settled before the switch, because they use two records of their own whatever the
    // width of the element. An enumeration array is thus described as an integer array, without
    // its entries.
    if (p.isArray()) {
        if (p.type == ParameterType::Double) {
            n->type = PARAMETER_INFO_DOUBLE_ARRAY;
            n->u.doubleArray.minimum = mn ? mn->d : std::numeric_limits<double>::lowest();
            n->u.doubleArray.maximum = mx ? mx->d : std::numeric_limits<double>::max();
            n->u.doubleArray.elementCount = static_cast<int32_t>(p.count);
            n->u.doubleArray.minimumCopy = n->u.doubleArray.minimum;
        } else {
            const bool isUnsigned = p.type == ParameterType::UInt32 || p.type == ParameterType::UInt64;
            n->type = PARAMETER_INFO_INT_ARRAY;
            // The record has only int32 fields, so limits are clamped: a uint32 array without
            // limits shows 0 to 2147483647 here, although its elements may hold more.
            n->u.intArray.minimum = clampTo<int32_t>(limitAsInt64(p, mn, isUnsigned ? 0 : std::numeric_limits<int64_t>::min()));
            n->u.intArray.maximum = clampTo<int32_t>(limitAsInt64(p, mx, std::numeric_limits<int64_t>::max()));
            n->u.intArray.elementCount = static_cast<int32_t>(p.count);
            n->u.intArray.minimumCopy = n->u.intArray.minimum;
        }
        return;
    }
    switch (p.type) {
    case ParameterType::UInt32:
        n->type = PARAMETER_INFO_UINT32;
        n->u.u32.minimum = mn ? static_cast<uint32_t>(mn->u) : 0;
        n->u.u32.maximum = mx ? static_cast<uint32_t>(mx->u) : std::numeric_limits<uint32_t>::max();
        n->u.u32.increment = inc ? static_cast<uint32_t>(inc->u) : 1;
        break;
    case ParameterType::Int32:
        n->type = PARAMETER_INFO_INT32;
        n->u.i32.minimum = mn ? static_cast<int32_t>(mn->i) : std::numeric_limits<int32_t>::min();
        n->u.i32.maximum = mx ? static_cast<int32_t>(mx->i) : std::numeric_limits<int32_t>::max();
        n->u.i32.increment = inc ? static_cast<int32_t>(inc->i) : 1;
        break;
    case ParameterType::UInt64:
        n->type = PARAMETER_INFO_UINT64;
        n->u.u64.minimum = mn ? mn->u : 0;
        n->u.u64.maximum = mx ? mx->u : std::numeric_limits<uint64_t>::max();
        n->u.u64.increment = inc ? inc->u : 1;
        break;
    case ParameterType::Int64:
        n->type = PARAMETER_INFO_INT64;
        n->u.i64.minimum = mn ? mn->i : std::numeric_limits<int64_t>::min();
        n->u.i64.maximum = mx ? mx->i : std::numeric_limits<int64_t>::max();
        n->u.i64.increment = inc ? inc->i : 1;
        break;
    case ParameterType::Double:
        n->type = PARAMETER_INFO_DOUBLE;
        n->u.dbl.minimum = mn ? mn->d : std::numeric_limits<double>::lowest();
        n->u.dbl.maximum = mx ? mx->d : std::numeric_limits<double>::max();
        // A missing increment is 0.0 for doubles, while the integer types use 1.
        n->u.dbl.increment = inc ? inc->d : 0.0;
        break;
    case ParameterType::String:
        n->type = PARAMETER_INFO_STRING;
        // A copy of the initial text; later writes to the parameter do not show up in the tree.
        n->u.string.value = copy(p.initialText);
        break;
    case ParameterType::Enum: {
        n->type = PARAMETER_INFO_ENUMERATION;
        const std::size_t count = p.entries.size();
        n->u.enumeration.entryCount = static_cast<int32_t>(count);
        // Without entries the three array pointers keep the null from newNode.
        if (count == 0) break;
        // Texts and names take one array each from the same deque. The reference to the first
        // stays valid when the second is added, since the deque does not move its elements.
        textArrays_.emplace_back(count, nullptr);
        std::vector<char*>& entryTexts = textArrays_.back();
        textArrays_.emplace_back(count, nullptr);
        std::vector<char*>& entryNames = textArrays_.back();
        valueArrays_.emplace_back(count, 0);
        std::vector<int32_t>& entryValues = valueArrays_.back();
        for (std::size_t i = 0; i < count; ++i) {
            entryTexts[i] = copy(p.entries[i].text);
            entryValues[i] = p.entries[i].value;
            // An entry without a symbol keeps a null name, so a reader of entryNames must check
            // each one.
            if (p.entries[i].symbol) entryNames[i] = copy(*p.entries[i].symbol);
        }
        n->u.enumeration.entryTexts = entryTexts.data();
        n->u.enumeration.entryValues = entryValues.data();
        n->u.enumeration.entryNames = entryNames.data();
        break;
    }
    }
}

// Goes through the values in id order, so the children of a category appear in the order in which
// the design lists them. The lists are attached to the nodes only after the loop.
void Tree::build(const std::vector<NativeValue>& values) {
    for (const NativeValue& v : values) {
        const Parameter& p = *v.parameter;
        ParameterInfoNode* parent = category(p.category);
        // The type is a placeholder until describe sets the real one.
        ParameterInfoNode* n = newNode(PARAMETER_INFO_UINT32);
        n->text = copy(p.text);
        n->name = copy(p.name);
        n->access = p.access;
        n->attribute = 1;
        n->id = v.id;
        n->depth = parent->depth + 1;
        if (p.unit) n->unit = copy(*p.unit);
        describe(n, p);
        addChild(parent, n);
    }
    // Done last because a list may reallocate while children are still being added; only a
    // finished one has a lasting data pointer. Categories without an entry do not occur, as each
    // was created to hold something.
    for (auto& [parent, list] : children_) {
        childArrays_.push_back(std::move(list));
        parent->u.category.children = childArrays_.back().data();
    }
    children_.clear();
}

} // namespace

// The host handle: the design the board was initialised with, its values
// and its description.
struct FgHostHandle {
    // A copy of its own, so the handle does not depend on how long the HAP image keeps its design.
    Design design;
    std::vector<NativeValue> values; // by native id - SIMRT_FIRST_NATIVE_ID
    // Built with emplace, so of two parameters with one name the first keeps the name; the second
    // is still reached by its id.
    std::map<std::string, int32_t> ids;
    // Destroyed with the handle, so nodes fetched through Fg_getParameterInfo must not be used
    // after that.
    Tree tree;
    // Holds the latest nonzero code; a later success does not clear it.
    int32_t lastError = 0;
};

namespace {

// The one standard id a host may set: the acquisition timeout.
constexpr int32_t kSettableStandardId = 600;

// The set that reset goes back to. The acquisition timeout is missing from it, so a read finds
// that id among the standard values only after something has set it.
const std::map<int32_t, int64_t>& defaultStandardValues() {
    static const std::map<int32_t, int64_t> values = {{24092, 0}, {601, 0},  {3050, 1}, {3060, 1},
                                                      {3070, 1},  {3080, 0}, {3090, 0}, {5210, 0},
                                                      {2050, 0}};
    return values;
}

struct Runtime {
    std::mutex mutex;
    // Keyed by the raw pointer, so a pointer from the host can be looked up by its value without
    // being dereferenced.
    std::map<FgHostHandle*, std::unique_ptr<FgHostHandle>> handles;
    std::vector<FgHostHandle*> initOrder; // live handles, most recent last
    bool initFails = false;
    int32_t initFailNumber = 0;
    // Written by each initialisation, with 0 on success, so it tells about the latest attempt
    // only.
    int32_t initError = 0;
    // By parameter name, and below by id. A stored code is nonzero, because setFault removes the
    // entry when given 0.
    std::map<std::string, int32_t> nativeWriteFaults, nativeReadFaults;
    std::map<int32_t, int32_t> idWriteFaults, idReadFaults;
    // Shared by all live handles: a timeout set through one is read back through another.
    std::map<int32_t, int64_t> standardValues = defaultStandardValues();
    std::map<std::string, int64_t> results;
    // While it holds a value, that value answers for each live handle in place of the handle's own
    // last error.
    std::optional<int32_t> handleErrorNumber;
    // A deque, so that entries already handed out by simrt_journalEntry stay in place as new ones
    // are added.
    std::deque<SimJournalEntry> journal;
    std::deque<std::string> journalTexts;
    bool journaling = true;
    SimJournalEntry scratch{};  // takes the fields of calls while journaling is off

    FgHostHandle* find(FgHostHandle* fg) {
        auto it = handles.find(fg);
        return it == handles.end() ? nullptr : it->second.get();
    }
    // The handle the simrt_ controls for native values act on; after it is freed, the one
    // initialised before it takes over.
    FgHostHandle* newest() { return initOrder.empty() ? nullptr : initOrder.back(); }
    // Copies the text, since the caller's buffer may be gone when the test reads the journal. With
    // journaling off nothing is stored, so texts do not pile up.
    const char* keep(const char* text) {
        if (!text || !journaling) return nullptr;
        journalTexts.emplace_back(text);
        return journalTexts.back().c_str();
    }
    // Callers can fill in the entry without asking whether journaling is on. The reference is
    // meant for use under the lock, as the scratch entry is shared by all unjournaled calls.
    SimJournalEntry& record(const char* function, FgHostHandle* fg) {
        if (!journaling) return scratch;
        journal.emplace_back();
        SimJournalEntry& e = journal.back();
        std::memset(&e, 0, sizeof e);
        e.function = function;
        e.fgHandle = fg;
        return e;
    }
    int64_t result(const char* function) const {
        auto it = results.find(function);
        return it == results.end() ? 0 : it->second;
    }
    // Destroys the live handles and empties the journal, which ends the pointers a test or applet
    // still holds to either.
    void reset() {
        handles.clear();
        initOrder.clear();
        initFails = false;
        initFailNumber = 0;
        initError = 0;
        nativeWriteFaults.clear();
        nativeReadFaults.clear();
        idWriteFaults.clear();
        idReadFaults.clear();
        standardValues = defaultStandardValues();
        results.clear();
        handleErrorNumber.reset();
        journal.clear();
        journalTexts.clear();
        journaling = true;
        // The coefficients are kept outside this object, so they need a reset of their own to
        // start the next test afresh.
        qoro::sim::resetCoefficients();
    }
};

Runtime& runtime() {
    // Built on first use; the language guarantees that concurrent first calls construct it once.
    static Runtime r;
    return r;
}

int32_t saturate32(int64_t v) { return clampTo<int32_t>(v); }

// Copies the design first and takes the pointers to its parameters from that copy, which stays put
// because the handle itself lives on the heap. Ids are handed out in list order from
// SIMRT_FIRST_NATIVE_ID.
std::unique_ptr<FgHostHandle> makeHandle(const Design& design) {
    auto fg = std::make_unique<FgHostHandle>();
    fg->design = design;
    fg->values.reserve(fg->design.parameters.size());
    int32_t id = SIMRT_FIRST_NATIVE_ID;
    for (const Parameter& p : fg->design.parameters) {
        NativeValue v;
        v.parameter = &p;
        v.id = id;
        v.kind = kindOf(p.type);
        if (v.kind == Kind::Double) {
            // The one initial value goes to each element. A scalar needs a count of at least 1,
            // since the scalar paths use element 0 without a check.
            v.doubles.assign(p.count, p.initial.d);
        } else if (v.kind == Kind::String) {
            v.text = p.initialText; // the format bounds it
        } else {
            // Signed kinds start from the signed member of the initial value, so a negative 32-bit
            // start is already extended to 64 bits as a cell requires.
            const uint64_t cell = isSignedKind(v.kind) ? static_cast<uint64_t>(p.initial.i) : p.initial.u;
            v.cells.assign(p.count, cell);
        }
        fg->ids.emplace(p.name, id);
        fg->values.push_back(std::move(v));
        ++id;
    }
    fg->tree.build(fg->values);
    return fg;
}

NativeValue* nativeById(FgHostHandle* fg, int32_t id) {
    // Tested before the subtraction, so a lower id cannot turn into a huge unsigned index.
    // SIMRT_FIRST_NATIVE_ID + 2 gives element 2.
    if (id < SIMRT_FIRST_NATIVE_ID) return nullptr;
    const auto index = static_cast<std::size_t>(id - SIMRT_FIRST_NATIVE_ID);
    return index < fg->values.size() ? &fg->values[index] : nullptr;
}

NativeValue* nativeByName(FgHostHandle* fg, const char* name) {
    if (!name) return nullptr;
    auto it = fg->ids.find(name);
    return it == fg->ids.end() ? nullptr : nativeById(fg, it->second);
}

// The bytes per element in the caller's buffer; 0 marks a code that a block cannot carry, such as
// kString.
std::size_t blockElementWidth(int32_t valueType) {
    switch (valueType) {
    case kInt32:
    case kUInt32: return 4;
    case kInt64:
    case kUInt64:
    case kDouble: return 8;
    default: return 0;
    }
}

// Checks a block against an array of count elements of kind.
int32_t checkBlock(const NativeValue& v, const ArrayBlock& block) {
    const std::size_t width = blockElementWidth(block.valueType);
    if (width == 0) return SIMRT_ERR_INVALID_TYPE;
    // Doubles and integers are not converted into each other, so either both sides are double or
    // neither is.
    if ((block.valueType == kDouble) != (v.kind == Kind::Double)) return SIMRT_ERR_INVALID_TYPE;
    // Added in 64 bits: firstIndex 4294967295 with count 2 makes 4294967297, where a 32-bit sum
    // would wrap to 1 and pass. An empty block just behind the last element is accepted.
    if (static_cast<uint64_t>(block.firstIndex) + block.count > v.parameter->count) return SIMRT_ERR_OUT_OF_RANGE;
    if (block.count > 0 && !block.values) return SIMRT_ERR_INVALID_PARAMETER;
    return 0;
}

// Writes the caller's value into a native parameter; nothing changes on
// failure.
int32_t setNative(NativeValue& v, const void* value, int32_t type) {
    // Arrays accept only the element and block records, scalars only a plain value. The value
    // pointer must not be null; the callers check that.
    if (v.parameter->isArray()) {
        if (type == kElement) {
            if (!isInteger(v.kind)) return SIMRT_ERR_INVALID_TYPE;
            ArrayElement32 element;
            std::memcpy(&element, value, sizeof element);
            if (element.index >= v.cells.size()) return SIMRT_ERR_OUT_OF_RANGE;
            uint64_t cell = 0;
            // The element counts as unsigned: 0xFFFFFFFF becomes -1 in an I32 array but 4294967295
            // in an I64 array.
            if (!toCell(v.kind, Integer{element.value, false, false}, cell)) return SIMRT_ERR_OUT_OF_RANGE;
            v.cells[element.index] = cell;
            return 0;
        }
        if (type != kBlock) return SIMRT_ERR_INVALID_TYPE;
        ArrayBlock block;
        std::memcpy(&block, value, sizeof block);
        if (const int32_t rc = checkBlock(v, block)) return rc;
        if (v.kind == Kind::Double) {
            std::memcpy(v.doubles.data() + block.firstIndex, block.values, block.count * sizeof(double));
            return 0;
        }
        const std::size_t width = blockElementWidth(block.valueType);
        // Converted into a buffer first, so an element that does not fit, even the last one,
        // leaves the array as it was.
        std::vector<uint64_t> cells(block.count);
        for (uint32_t i = 0; i < block.count; ++i) {
            const Integer element = readInteger(static_cast<const char*>(block.values) + i * width, block.valueType);
            if (!toCell(v.kind, element, cells[i])) return SIMRT_ERR_OUT_OF_RANGE;
        }
        std::copy(cells.begin(), cells.end(), v.cells.begin() + block.firstIndex);
        return 0;
    }
    switch (v.kind) {
    case Kind::Double:
        if (type != kDouble) return SIMRT_ERR_INVALID_TYPE;
        std::memcpy(v.doubles.data(), value, sizeof(double));
        return 0;
    case Kind::String: {
        if (type != kString) return SIMRT_ERR_INVALID_TYPE;
        const char* text = static_cast<const char*>(value);
        // Looks one byte beyond the bound at most: a text of exactly the allowed length passes,
        // and a longer one is noticed without searching for its end.
        const std::size_t length = strnlen(text, SIMRT_MAX_STRING_LENGTH + 1);
        if (length > SIMRT_MAX_STRING_LENGTH) return SIMRT_ERR_OUT_OF_RANGE;
        v.text.assign(text, length);
        return 0;
    }
    default: {
        if (type < kInt32 || type > kUInt64) return SIMRT_ERR_INVALID_TYPE;
        uint64_t cell = 0;
        if (!toCell(v.kind, readInteger(value, type), cell)) return SIMRT_ERR_OUT_OF_RANGE;
        v.cells[0] = cell;
        return 0;
    }
    }
}

// Reads a native parameter into the caller's buffer; the buffer is written
// only on success. e, when given, records the value delivered.
int32_t getNative(const NativeValue& v, void* value, int32_t type, SimJournalEntry* e) {
    // For arrays the caller's buffer is also input: it holds the record that says which elements
    // are wanted and, for a block, where they go.
    if (v.parameter->isArray()) {
        if (type == kElement) {
            if (!isInteger(v.kind)) return SIMRT_ERR_INVALID_TYPE;
            ArrayElement32 element;
            std::memcpy(&element, value, sizeof element);
            if (element.index >= v.cells.size()) return SIMRT_ERR_OUT_OF_RANGE;
            uint64_t bits = 0;
            // Delivered as 32 bits whatever the kind, so an element of a 64-bit array outside the
            // 32-bit ranges is refused.
            if (!fromCell(v.kind, v.cells[element.index], false, bits)) return SIMRT_ERR_OUT_OF_RANGE;
            element.value = static_cast<uint32_t>(bits);
            std::memcpy(value, &element, sizeof element);
            if (e) {
                e->intValue = element.value;
                e->index = element.index;
            }
            return 0;
        }
        if (type != kBlock) return SIMRT_ERR_INVALID_TYPE;
        ArrayBlock block;
        std::memcpy(&block, value, sizeof block);
        if (const int32_t rc = checkBlock(v, block)) return rc;
        if (v.kind == Kind::Double) {
            std::memcpy(block.values, v.doubles.data() + block.firstIndex, block.count * sizeof(double));
            return 0;
        }
        const std::size_t width = blockElementWidth(block.valueType);
        const bool wide = width == 8;
        std::vector<uint64_t> out(block.count);
        // All elements are converted before the first is written, which is what keeps the
        // destination untouched when one of them does not fit.
        for (uint32_t i = 0; i < block.count; ++i)
            if (!fromCell(v.kind, v.cells[block.firstIndex + i], wide, out[i])) return SIMRT_ERR_OUT_OF_RANGE;
        for (uint32_t i = 0; i < block.count; ++i) writeBits(static_cast<char*>(block.values) + i * width, out[i], wide);
        return 0;
    }
    switch (v.kind) {
    case Kind::Double:
        if (type != kDouble) return SIMRT_ERR_INVALID_TYPE;
        std::memcpy(value, v.doubles.data(), sizeof(double));
        if (e) e->doubleValue = v.doubles[0];
        return 0;
    case Kind::String:
        if (type != kString) return SIMRT_ERR_INVALID_TYPE;
        // Copies the terminator too. No size is passed in, so the caller must provide room for the
        // text plus one byte, up to SIMRT_MAX_STRING_LENGTH + 1.
        std::memcpy(value, v.text.c_str(), v.text.size() + 1);
        return 0;
    default: {
        if (type < kInt32 || type > kUInt64) return SIMRT_ERR_INVALID_TYPE;
        const bool wide = type == kInt64 || type == kUInt64;
        uint64_t bits = 0;
        if (!fromCell(v.kind, v.cells[0], wide, bits)) return SIMRT_ERR_OUT_OF_RANGE;
        writeBits(value, bits, wide);
        if (e) e->intValue = Integer{bits, type == kInt32 || type == kInt64, wide}.asInt64();
        return 0;
    }
    }
}

// What a set or get call hands over, for the journal.
[[maybe_unused]] void recordValue(Runtime& r, SimJournalEntry& e, const void* value, int32_t type) {
    if (!value) return;
    switch (type) {
    case kInt32:
    case kUInt32:
    case kInt64:
    case kUInt64: e.intValue = readInteger(value, type).asInt64(); break;
    case kDouble: std::memcpy(&e.doubleValue, value, sizeof(double)); break;
    case kString: {
        const char* text = static_cast<const char*>(value);
        // Keeps at most one character more than the bound, enough for an overlong text to show as
        // such in the journal.
        e.text = r.keep(std::string(text, strnlen(text, SIMRT_MAX_STRING_LENGTH + 1)).c_str());
        break;
    }
    case kElement: {
        ArrayElement32 element;
        std::memcpy(&element, value, sizeof element);
        e.intValue = element.value;
        e.index = element.index;
        break;
    }
    // Only the range is recorded; the elements themselves are not copied.
    case kBlock: {
        ArrayBlock block;
        std::memcpy(&block, value, sizeof block);
        e.index = block.firstIndex;
        e.count = block.count;
        break;
    }
    default: break;
    }
}

[[maybe_unused]] int32_t injected(const std::map<int32_t, int32_t>& byId, const std::map<std::string, int32_t>& byName,
                 FgHostHandle* fg, int32_t id) {
    // A fault set for the id goes before one set for the name. An id outside the native range can
    // match only by id, and 0 means that no fault applies.
    auto it = byId.find(id);
    if (it != byId.end()) return it->second;
    if (const NativeValue* v = nativeById(fg, id)) {
        auto named = byName.find(v->parameter->name);
        if (named != byName.end()) return named->second;
    }
    return 0;
}

// Lets a caller store an error on the handle and return it in one expression; code 0 passes
// through without clearing the error already there.
[[maybe_unused]] int32_t failOn(FgHostHandle* fg, int32_t code) {
    if (code != 0) fg->lastError = code;
    return code;
}

// Journals the attempt first, so failed ones are seen too; with journaling on, their result stays
// 0 and their handle null.
[[maybe_unused]] FgHostHandle* initialise(const char* function, const char* hapFile, void* board, void* hap, uint32_t flags) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record(function, nullptr);
    e.text = r.keep(hapFile);
    e.boardHandle = board;
    e.hapHandle = hap;
    e.flags = flags;
    // A failure set by a test comes before the look at the arguments and lasts until simrt_reset.
    if (r.initFails) {
        r.initError = r.initFailNumber;
        return nullptr;
    }
    const Design* design = board ? designrt_sim_design(static_cast<HapImage*>(hap)) : nullptr;
    if (!design) {
        r.initError = SIMRT_ERR_INVALID_PARAMETER;
        return nullptr;
    }
    // The handle is complete before it is entered in the map, so no other call can find a
    // half-built one.
    std::unique_ptr<FgHostHandle> fg = makeHandle(*design);
    FgHostHandle* handle = fg.get();
    r.handles.emplace(handle, std::move(fg));
    r.initOrder.push_back(handle);
    r.initError = 0;
    e.result = 1;
    return handle;
}

// The pass-through functions: the configured result, journaled.
[[maybe_unused]] int64_t passThrough(const char* function, FgHostHandle* fg, int32_t dmaIndex, int64_t argument, int32_t id,
                    uint32_t count) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record(function, fg);
    e.dmaPort = static_cast<uint32_t>(dmaIndex);
    e.intValue = argument;
    e.id = id;
    e.count = count;
    FgHostHandle* handle = r.find(fg);
    // A function without a configured result returns 0.
    const int64_t result = handle ? r.result(function) : int64_t{SIMRT_ERR_NO_HANDLE};
    if (handle && result < 0) handle->lastError = saturate32(result);
    e.result = saturate32(result);
    return result;
}

} // namespace

// ---- the runtime's functions ----

#ifndef QORO_SIM_NO_SLAVE_AWARE
SIMRT_EXPORT FgHostHandle* Fg_InitHandleSlaveAware(const char* hapFile, void* boardHandle, void* hapHandle,
                                                   uint32_t flags) {
    return initialise("Fg_InitHandleSlaveAware", hapFile, boardHandle, hapHandle, flags);
}
static_assert(std::is_same_v<decltype(&Fg_InitHandleSlaveAware), Fg_InitHandleSlaveAware_t>);
#endif

#ifndef QORO_SIM_NO_INIT
SIMRT_EXPORT FgHostHandle* Fg_InitHandle(const char* hapFile, void* boardHandle, void* hapHandle) {
    return initialise("Fg_InitHandle", hapFile, boardHandle, hapHandle, 0);
}
static_assert(std::is_same_v<decltype(&Fg_InitHandle), Fg_InitHandle_t>);
#endif

#ifndef QORO_SIM_NO_LAST_ERROR
SIMRT_EXPORT int32_t Fg_getLastErrorNumber(FgHostHandle* fg) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_getLastErrorNumber", fg);
    FgHostHandle* handle = r.find(fg);
    // Null is a question rather than a mistake here, because after a failed initialisation the
    // host has no handle to ask with.
    if (!fg)
        e.result = r.initError;
    else if (!handle)
        e.result = SIMRT_ERR_NO_HANDLE;
    else
        e.result = r.handleErrorNumber ? *r.handleErrorNumber : handle->lastError;
    return e.result;
}
static_assert(std::is_same_v<decltype(&Fg_getLastErrorNumber), Fg_getLastErrorNumber_t>);
#endif

#ifndef QORO_SIM_NO_PARAMETER_ACCESS
SIMRT_EXPORT int32_t Fg_getParameterIdByName(FgHostHandle* fg, const char* name) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_getParameterIdByName", fg);
    e.text = r.keep(name);
    FgHostHandle* handle = r.find(fg);
    const NativeValue* v = handle ? nativeByName(handle, name) : nullptr;
    e.id = e.result = v ? v->id : 0;
    return e.result;
}
static_assert(std::is_same_v<decltype(&Fg_getParameterIdByName), Fg_getParameterIdByName_t>);

SIMRT_EXPORT int32_t Fg_setParameterWithType(FgHostHandle* fg, int32_t id, const void* value, uint32_t dmaPort,
                                             int32_t type) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_setParameterWithType", fg);
    e.id = id;
    e.dmaPort = dmaPort;
    e.type = type;
    // Comes before the handle is looked up, so the journal shows the value even when the call is
    // refused.
    recordValue(r, e, value, type);
    FgHostHandle* handle = r.find(fg);
    if (!handle) return e.result = SIMRT_ERR_NO_HANDLE;
    // Faults act before the value is touched, so a write that is made to fail changes nothing.
    if (const int32_t code = injected(r.idWriteFaults, r.nativeWriteFaults, handle, id))
        return e.result = failOn(handle, code);
    if (id == kSettableStandardId) {
        // The runtime's own acquisition timeout: an integer it keeps and
        // answers on get.
        if (!value) return e.result = failOn(handle, SIMRT_ERR_INVALID_PARAMETER);
        if (type < kInt32 || type > kUInt64) return e.result = failOn(handle, SIMRT_ERR_INVALID_TYPE);
        // Any of the four integer types will do; the number is widened to 64 bits, and a uint32
        // keeps its full range.
        r.standardValues[id] = readInteger(value, type).asInt64();
        return e.result = 0;
    }
    NativeValue* v = nativeById(handle, id);
    if (!value || !v) return e.result = failOn(handle, SIMRT_ERR_INVALID_PARAMETER);
    if (const int32_t rc = setNative(*v, value, type)) return e.result = failOn(handle, rc);
    // Writing this parameter is an action: the load uses the file names as they stand now, so a
    // host must set them first. A failed load is reported as the write's result, though the
    // written value stays stored.
    if (v->parameter->name == qoro::sim::kLoadCoefficientsName) {
        const NativeValue* offsets = nativeByName(handle, qoro::sim::kCoefficientFileNames[0]);
        const NativeValue* gains = nativeByName(handle, qoro::sim::kCoefficientFileNames[1]);
        return e.result = failOn(handle, qoro::sim::loadCoefficients(offsets ? offsets->text : std::string(),
                                                                     gains ? gains->text : std::string()));
    }
    return e.result = 0;
}
static_assert(std::is_same_v<decltype(&Fg_setParameterWithType), Fg_setParameterWithType_t>);

SIMRT_EXPORT int32_t Fg_getParameterWithType(FgHostHandle* fg, int32_t id, void* value, uint32_t dmaPort,
                                             int32_t type) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_getParameterWithType", fg);
    e.id = id;
    e.dmaPort = dmaPort;
    e.type = type;
    FgHostHandle* handle = r.find(fg);
    if (!handle) return e.result = SIMRT_ERR_NO_HANDLE;
    if (const int32_t code = injected(r.idReadFaults, r.nativeReadFaults, handle, id))
        return e.result = failOn(handle, code);
    if (!value) return e.result = failOn(handle, SIMRT_ERR_INVALID_PARAMETER);

    auto standard = r.standardValues.find(id);
    if (standard != r.standardValues.end()) {
        if (type < kInt32 || type > kUInt64) return e.result = failOn(handle, SIMRT_ERR_INVALID_TYPE);
        const bool wide = type == kInt64 || type == kUInt64;
        uint64_t bits = 0;
        // Standard values are kept signed in 64 bits, so reading one of 5000000000 with a 32-bit
        // code gives SIMRT_ERR_OUT_OF_RANGE.
        if (!fromCell(Kind::I64, static_cast<uint64_t>(standard->second), wide, bits))
            return e.result = failOn(handle, SIMRT_ERR_OUT_OF_RANGE);
        writeBits(value, bits, wide);
        e.intValue = Integer{bits, type == kInt32 || type == kInt64, wide}.asInt64();
        return e.result = 0;
    }
    NativeValue* v = nativeById(handle, id);
    if (!v) return e.result = failOn(handle, SIMRT_ERR_INVALID_PARAMETER);
    e.result = failOn(handle, getNative(*v, value, type, &e));
    // getNative puts numbers into the entry itself; strings and blocks are added here, once the
    // buffer holds them.
    if (e.result == 0 && (type == kString || type == kBlock)) recordValue(r, e, value, type);
    return e.result;
}
static_assert(std::is_same_v<decltype(&Fg_getParameterWithType), Fg_getParameterWithType_t>);
#endif

SIMRT_EXPORT ParameterInfoNode* Fg_getParameterInfo(FgHostHandle* fg, int32_t port) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_getParameterInfo", fg);
    e.dmaPort = static_cast<uint32_t>(port);
    FgHostHandle* handle = r.find(fg);
    ParameterInfoNode* root = handle && port == 0 ? handle->tree.newestRoot() : nullptr;
    e.result = root ? 1 : 0;
    return root;
}
static_assert(std::is_same_v<decltype(&Fg_getParameterInfo), Fg_getParameterInfo_t>);

#ifndef QORO_SIM_NO_PASSTHROUGH
SIMRT_EXPORT int32_t Fg_getAppletId(FgHostHandle* fg, const char* /*ignored*/) {
    return saturate32(passThrough("Fg_getAppletId", fg, 0, 0, 0, 0));
}
static_assert(std::is_same_v<decltype(&Fg_getAppletId), Fg_getAppletId_t>);

SIMRT_EXPORT int32_t Fg_AcquireEx(FgHostHandle* fg, int32_t dmaIndex, int64_t pictureCount, int32_t flag,
                                  void* /*memory*/) {
    return saturate32(passThrough("Fg_AcquireEx", fg, dmaIndex, pictureCount, flag, 0));
}
static_assert(std::is_same_v<decltype(&Fg_AcquireEx), Fg_AcquireEx_t>);

SIMRT_EXPORT int32_t Fg_stopAcquireEx(FgHostHandle* fg, int32_t dmaIndex, void* /*memory*/, int32_t flag) {
    return saturate32(passThrough("Fg_stopAcquireEx", fg, dmaIndex, 0, flag, 0));
}
static_assert(std::is_same_v<decltype(&Fg_stopAcquireEx), Fg_stopAcquireEx_t>);

// The journal holds this result saturated to 32 bits, so a very large picture number is exact only
// in the return value.
SIMRT_EXPORT int64_t Fg_getLastPicNumberEx(FgHostHandle* fg, int32_t dmaIndex, void* /*memory*/) {
    return passThrough("Fg_getLastPicNumberEx", fg, dmaIndex, 0, 0, 0);
}
static_assert(std::is_same_v<decltype(&Fg_getLastPicNumberEx), Fg_getLastPicNumberEx_t>);

SIMRT_EXPORT int64_t Fg_getLastPicNumberBlockingEx(FgHostHandle* fg, int64_t pictureNumber, int32_t dmaIndex,
                                                   int32_t timeout, void* /*memory*/) {
    return passThrough("Fg_getLastPicNumberBlockingEx", fg, dmaIndex, pictureNumber, 0,
                       static_cast<uint32_t>(timeout));
}
static_assert(std::is_same_v<decltype(&Fg_getLastPicNumberBlockingEx), Fg_getLastPicNumberBlockingEx_t>);

SIMRT_EXPORT int64_t Fg_getStatusEx(FgHostHandle* fg, int32_t parameter, int64_t data, int32_t dmaIndex,
                                    void* /*memory*/) {
    return passThrough("Fg_getStatusEx", fg, dmaIndex, data, parameter, 0);
}
static_assert(std::is_same_v<decltype(&Fg_getStatusEx), Fg_getStatusEx_t>);
#endif

SIMRT_EXPORT int32_t Fg_FreeGrabber(FgHostHandle* fg) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    SimJournalEntry& e = r.record("Fg_FreeGrabber", fg);
    auto it = r.handles.find(fg);
    if (it == r.handles.end()) return e.result = SIMRT_ERR_NO_HANDLE;
    // Ends the life of the handle and its tree. The loop that follows only compares the pointer,
    // to keep newest from answering with a dead handle.
    r.handles.erase(it);
    for (auto order = r.initOrder.begin(); order != r.initOrder.end(); ++order) {
        if (*order == fg) {
            r.initOrder.erase(order);
            break;
        }
    }
    // Looked up after the release, so a test can make the call report an error, but the handle is
    // gone all the same.
    return e.result = saturate32(r.result("Fg_FreeGrabber"));
}
static_assert(std::is_same_v<decltype(&Fg_FreeGrabber), Fg_FreeGrabber_t>);

// ---- controls ----

namespace {
// Code 0 takes the fault back, which is why a lookup can treat a found entry as a real error.
template <class Key>
void setFault(std::map<Key, int32_t>& faults, const Key& key, int32_t code) {
    if (code == 0)
        faults.erase(key);
    else
        faults[key] = code;
}
} // namespace

extern "C" {

void simrt_reset(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.reset();
}

size_t simrt_journalSize(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.journal.size();
}

// The pointer leads into the journal itself and holds until simrt_clearJournal or simrt_reset.
const SimJournalEntry* simrt_journalEntry(size_t index) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    return index < r.journal.size() ? &r.journal[index] : nullptr;
}

void simrt_setJournaling(int32_t on) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Entries made so far stay; calls made while it is off leave no trace even after it is
    // switched on again.
    r.journaling = on != 0;
}

void simrt_clearJournal(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The kept texts stay until simrt_reset, so a text pointer copied from a cleared entry still
    // reads correctly.
    r.journal.clear();
}

void simrt_failInit(int32_t errorNumber) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.initFails = true;
    r.initFailNumber = errorNumber;
}

void simrt_failNativeWrite(const char* name, int32_t code) {
    if (!name) return;
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The name is not compared with any design, so a fault can be set before initialisation and
    // applies to whichever handle has a parameter of that name.
    setFault(r.nativeWriteFaults, std::string(name), code);
}

void simrt_failNativeRead(const char* name, int32_t code) {
    if (!name) return;
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    setFault(r.nativeReadFaults, std::string(name), code);
}

void simrt_failIdWrite(int32_t id, int32_t code) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    setFault(r.idWriteFaults, id, code);
}

void simrt_failIdRead(int32_t id, int32_t code) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    setFault(r.idReadFaults, id, code);
}

// Gives 0 when there is no live handle or the name is unknown, as Fg_getParameterIdByName does.
int32_t simrt_nativeId(const char* name) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    FgHostHandle* fg = r.newest();
    const NativeValue* v = fg ? nativeByName(fg, name) : nullptr;
    return v ? v->id : 0;
}

// Writes past the applet's path: no journal entry, no injected fault and no change to the last
// error. Setting the parameter that triggers the coefficient load only stores its value here.
int32_t simrt_setNativeValue(const char* name, const void* value, int32_t type) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    FgHostHandle* fg = r.newest();
    if (!fg) return SIMRT_ERR_NO_HANDLE;
    NativeValue* v = nativeByName(fg, name);
    if (!v || !value) return SIMRT_ERR_INVALID_PARAMETER;
    return setNative(*v, value, type);
}

int32_t simrt_getNativeValue(const char* name, void* value, int32_t type) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    FgHostHandle* fg = r.newest();
    if (!fg) return SIMRT_ERR_NO_HANDLE;
    const NativeValue* v = nativeByName(fg, name);
    if (!v || !value) return SIMRT_ERR_INVALID_PARAMETER;
    return getNative(*v, value, type, nullptr);
}

void simrt_setStandardValue(int32_t id, int64_t value) {
    // Native ids are turned away, because reads look at standard values first and an entry here
    // would hide the design's own parameter.
    if (id >= SIMRT_FIRST_NATIVE_ID) return;
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.standardValues[id] = value;
}

void simrt_setResult(const char* function, int64_t result) {
    if (!function) return;
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Kept under the function's name, so it must be spelled as the exported function is; other
    // names are stored without effect.
    r.results[function] = result;
}

void simrt_setHandleErrorNumber(int32_t code) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Even 0 counts as set and hides a handle's real error; only simrt_reset removes the override.
    r.handleErrorNumber = code;
}

int32_t simrt_liveHandles(void) {
    Runtime& r = runtime();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Lets a test check that each handle it initialised has been freed again.
    return static_cast<int32_t>(r.handles.size());
}

} // extern "C"
