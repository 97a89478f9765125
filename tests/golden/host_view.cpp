/*
 * Turns the answers of an applet's exports, and the calls the simulated runtime recorded, into
 * text that can be compared byte for byte. What may change from run to run, such as addresses and
 * unique file names, becomes a label, a number or a fixed pattern, and large blocks become hashes.
 * The describing functions also ask for things that do not exist, so the answers to bad arguments
 * are part of the text. The journal view gathers names and handles from the entries it passes, so
 * a lookup has to be learned before the calls that use its id are rendered.
 */
#include "host_view.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <unordered_map>

#include "qoro/framework/parameter_info_walk.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test::golden {
namespace {

// Big enough for any text a get hands out.
constexpr std::size_t kTextBuffer = 1 << 16;
// The Info query codes asked; the interface's codes lie well inside.
constexpr int32_t kInfoQueries = 0x2000;
// The tree is asked for ports -1 to 4, one step beyond this range on either side.
constexpr int32_t kPorts = 4;
// A run of one character at least this long is written as <c x count>.
constexpr std::size_t kShortestRun = 32;

// The width is a minimum, so 0x1f with four digits gives 0x001f. The longest result, 16 digits
// with the prefix and the end, takes 19 bytes of the buffer.
std::string hex(uint64_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

// Names a board by its number among the first 16 simulated ones, so that no address reaches the
// text.
std::string boardName(const void* board) {
    if (!board) return "null";
    for (int n = 0; n < 16; ++n)
        if (board == fakeBoard(n)) return "board" + std::to_string(n);
    return "other";
}

// The raw bytes of reserved fields that are not zero, each as
// " reserved@offset=bytes".
void reservedBytes(std::ostringstream& out, const ParameterInfoNode& node, const void* field, std::size_t size) {
    // The field must lie inside the node, since the offset counts from the node's first byte. Two
    // bytes 01 00 at offset 24 give " reserved@24=0100", while a field of zeros writes nothing.
    const auto* bytes = static_cast<const unsigned char*>(field);
    if (std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; })) return;
    out << " reserved@" << (bytes - reinterpret_cast<const unsigned char*>(&node)) << '=';
    for (std::size_t i = 0; i < size; ++i) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        out << two;
    }
}

// A null result makes the caller print the bare type number instead.
const char* typeName(int32_t type) {
    switch (type) {
    case PARAMETER_INFO_CATEGORY: return "category";
    case PARAMETER_INFO_UINT32: return "uint32";
    case PARAMETER_INFO_ENUMERATION: return "enumeration";
    case PARAMETER_INFO_STRING: return "string";
    case PARAMETER_INFO_DOUBLE: return "double";
    case PARAMETER_INFO_INT_ARRAY: return "int_array";
    case PARAMETER_INFO_DOUBLE_ARRAY: return "double_array";
    case PARAMETER_INFO_UINT64: return "uint64";
    case PARAMETER_INFO_INT32: return "int32";
    case PARAMETER_INFO_INT64: return "int64";
    case PARAMETER_INFO_TYPE13_ARRAY: return "type13_array";
    default: return nullptr;
    }
}

// The fields of a node's type; entries of an enumeration on lines of their
// own after indent.
void typeFields(std::ostringstream& out, const ParameterInfoNode& n, const std::string& indent) {
    const auto& u = n.u;
    switch (n.type) {
    case PARAMETER_INFO_CATEGORY:
        out << " children=" << u.category.childCount << " next=" << u.category.nextChildIndex;
        reservedBytes(out, n, &u.category.reserved0, sizeof u.category.reserved0);
        // Both fields are read as one run of bytes, which relies on reserved2 following reserved1
        // directly in the structure.
        reservedBytes(out, n, &u.category.reserved1, sizeof u.category.reserved1 + sizeof u.category.reserved2);
        // A missing child array is reported only when the count promises children; with an array
        // present, each empty slot is reported by its index.
        if (u.category.childCount > 0 && !u.category.children) out << " children=null";
        for (int32_t i = 0; u.category.children && i < u.category.childCount; ++i)
            if (!u.category.children[i]) out << " child" << i << "=null";
        return;
    case PARAMETER_INFO_UINT32:
        out << " min=" << u.u32.minimum << " max=" << u.u32.maximum << " inc=" << u.u32.increment;
        reservedBytes(out, n, u.u32.reserved, sizeof u.u32.reserved);
        return;
    case PARAMETER_INFO_INT32:
        out << " min=" << u.i32.minimum << " max=" << u.i32.maximum << " inc=" << u.i32.increment;
        reservedBytes(out, n, u.i32.reserved, sizeof u.i32.reserved);
        return;
    case PARAMETER_INFO_UINT64:
        out << " min=" << u.u64.minimum << " max=" << u.u64.maximum << " inc=" << u.u64.increment;
        reservedBytes(out, n, u.u64.reserved, sizeof u.u64.reserved);
        return;
    case PARAMETER_INFO_INT64:
        out << " min=" << u.i64.minimum << " max=" << u.i64.maximum << " inc=" << u.i64.increment;
        reservedBytes(out, n, u.i64.reserved, sizeof u.i64.reserved);
        return;
    case PARAMETER_INFO_DOUBLE:
        out << " min=" << formatDouble(u.dbl.minimum) << " max=" << formatDouble(u.dbl.maximum)
            << " inc=" << formatDouble(u.dbl.increment);
        reservedBytes(out, n, u.dbl.reserved, sizeof u.dbl.reserved);
        return;
    case PARAMETER_INFO_STRING:
        out << " value=" << quoted(u.string.value);
        reservedBytes(out, n, &u.string.reserved0, sizeof u.string.reserved0);
        reservedBytes(out, n, u.string.reserved1, sizeof u.string.reserved1);
        return;
    case PARAMETER_INFO_INT_ARRAY:
        out << " min=" << u.intArray.minimum << " max=" << u.intArray.maximum
            << " elements=" << u.intArray.elementCount << " spare=" << u.intArray.spare
            << " minCopy=" << u.intArray.minimumCopy;
        reservedBytes(out, n, u.intArray.reserved, sizeof u.intArray.reserved);
        return;
    case PARAMETER_INFO_DOUBLE_ARRAY:
        out << " min=" << formatDouble(u.doubleArray.minimum) << " max=" << formatDouble(u.doubleArray.maximum)
            << " elements=" << u.doubleArray.elementCount << " spare=" << u.doubleArray.spare
            << " minCopy=" << formatDouble(u.doubleArray.minimumCopy);
        reservedBytes(out, n, &u.doubleArray.reserved, sizeof u.doubleArray.reserved);
        return;
    case PARAMETER_INFO_ENUMERATION:
        out << " entries=" << u.enumeration.entryCount;
        reservedBytes(out, n, &u.enumeration.reserved0, sizeof u.enumeration.reserved0);
        reservedBytes(out, n, &u.enumeration.reserved1, sizeof u.enumeration.reserved1);
        // Each of the three arrays may be missing on its own, and a missing array reads "null"
        // just like a null text in it. An array that is present must hold entryCount elements.
        for (int32_t i = 0; i < u.enumeration.entryCount; ++i) {
            out << '\n' << indent << "  entry " << i;
            out << " value=" << (u.enumeration.entryValues ? std::to_string(u.enumeration.entryValues[i]) : "null");
            out << " text=" << (u.enumeration.entryTexts ? quoted(u.enumeration.entryTexts[i]) : "null");
            out << " name=" << (u.enumeration.entryNames ? quoted(u.enumeration.entryNames[i]) : "null");
        }
        return;
    default:
        // The layout of an unknown type is not known, so the whole union is shown as raw bytes, or
        // not at all when it is zero.
        reservedBytes(out, n, &u, sizeof u);
        return;
    }
}

std::string describeRoot(const ParameterInfoNode* root) {
    // The tree is walked once to number the nodes and printed afterwards, so a reference can name
    // a node that is printed later.
    std::unordered_map<const ParameterInfoNode*, int> number;
    std::unordered_map<const ParameterInfoNode*, int> level;
    std::vector<const ParameterInfoNode*> order;
    forEachNode(root, [&](const ParameterInfoNode* n, const ParameterInfoNode* parent) {
        // The insertion succeeds only on the first visit, so a node reached twice keeps its first
        // number and is printed once.
        if (number.emplace(n, static_cast<int>(order.size())).second) order.push_back(n);
        // Builds on the level stored for the parent, so the walk has to reach a parent before its
        // children.
        level[n] = parent ? level[parent] + 1 : 0;
    });
    // Writes a pointer as the number of its node; "outside" marks a node that this walk did not
    // reach.
    const auto reference = [&](const ParameterInfoNode* n) -> std::string {
        if (!n) return "null";
        const auto found = number.find(n);
        return found == number.end() ? "outside" : "#" + std::to_string(found->second);
    };
    std::ostringstream out;
    for (const ParameterInfoNode* n : order) {
        // The root is indented by 2 spaces and a node two levels below it by 6.
        const std::string indent(2 * static_cast<std::size_t>(level[n]) + 2, ' ');
        out << indent << '#' << number[n] << ' ';
        if (const char* name = typeName(n->type)) out << name;
        else out << "type" << n->type;
        out << " text=" << quoted(n->text);
        // The name is left out only for a category that has none; for any other type a null name
        // is shown.
        if (n->type != PARAMETER_INFO_CATEGORY || n->name) out << " name=" << quoted(n->name);
        out << " id=" << n->id << " index=" << n->index << " access=" << n->access << " attribute=" << n->attribute
            << " listed=" << n->listed << " depth=" << n->depth << " parent=" << quoted(n->parentText)
            << " unit=" << quoted(n->unit) << " tree=" << n->tree;
        if (n->olderRoot) out << " older=" << reference(n->olderRoot);
        if (n->newerRoot) out << " newer=" << reference(n->newerRoot);
        reservedBytes(out, *n, &n->reserved0, sizeof n->reserved0);
        reservedBytes(out, *n, &n->reserved1, sizeof n->reserved1);
        typeFields(out, *n, indent);
        out << '\n';
    }
    return out.str();
}

// What one Info call left behind. Only the first 8 bytes of the value are filled and rendered; the
// zeros behind them end the text for a query that reads the buffer as a string.
struct InfoAnswer {
    int32_t result = 0;
    unsigned char value[16] = {};
    void* data = nullptr;
};

// A value buffer that still holds this byte throughout counts as not written, so a query that
// writes nothing can be told from one that writes zero.
constexpr unsigned char kValueFill = 0xa5;

// One Info call: the value buffer filled with a pattern and ended by zeros
// (a query that reads a symbol there sees an unknown one), data null.
InfoAnswer askInfo(const AppletExports& x, int32_t query, int32_t arg1, int32_t arg2) {
    InfoAnswer a;
    std::memset(a.value, kValueFill, 8);
    a.result = x.Info(query, arg1, arg2, a.value, &a.data);
    return a;
}

std::string renderInfo(const InfoAnswer& a, const void* board, const void* hap) {
    std::ostringstream out;
    out << a.result;
    const bool valueWritten =
        std::any_of(a.value, a.value + 8, [](unsigned char b) { return b != kValueFill; });
    uint64_t value = 0;
    // All 8 bytes are taken, whatever the query wrote. If it wrote only a 32-bit 5, the fill stays
    // in the upper half and a little-endian machine shows 0xa5a5a5a500000005.
    std::memcpy(&value, a.value, sizeof value);
    // When a query sets both the data pointer and a value that fits 32 bits, the value is taken as
    // the size of the data in bytes. Data without such a value is read as zero-terminated text.
    const bool block = a.data && valueWritten && value <= UINT32_MAX;
    if (valueWritten && !block) {
        // The value may be one of the two handles the start-up used; these get a label, because
        // their addresses would not be the same in the next run.
        const void* pointer = reinterpret_cast<const void*>(static_cast<uintptr_t>(value));
        if (board && pointer == board) out << " value=<board handle of the start-up>";
        else if (hap && pointer == hap) out << " value=<HAP handle of the start-up>";
        else out << " value=" << hex(value, 16);
    }
    if (block)
        out << " data=" << value << " bytes, fnv1a64 " << hashOf(a.data, static_cast<std::size_t>(value));
    else if (a.data)
        out << " data=" << quoted(static_cast<const char*>(a.data));
    return out.str();
}

} // namespace

// 17 significant digits tell any two different doubles apart, at the price of texts such as
// 0.10000000000000001 for 0.1.
std::string formatDouble(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Null gives the bare word null and an empty text gives a pair of quotes, so the two stay distinct
// in the expected files.
std::string quoted(const char* text) {
    if (!text) return "null";
    std::string out = "\"";
    for (const char* c = text; *c; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        // The count stops at the terminator at the latest, as the character compared is never
        // zero.
        std::size_t run = 1;
        while (c[run] == *c) ++run;
        // 40 times the letter A becomes <A x 40>. Quotes, backslashes and bytes outside printable
        // ASCII are not shortened, however long the run, since each needs its escape.
        if (run >= kShortestRun && u >= 0x20 && u < 0x7f && u != '"' && u != '\\') {
            out += std::string("<") + *c + " x " + std::to_string(run) + ">";
            // Stops on the last character of the run; the step of the loop then moves past it.
            c += run - 1;
        } else if (u == '"' || u == '\\') {
            out += '\\';
            out += *c;
        } else if (u < 0x20 || u >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
            out += escaped;
        } else {
            out += *c;
        }
    }
    return out + '"';
}

std::string hashOf(const void* bytes, std::size_t size) {
    // FNV-1a with 64 bits: each byte is mixed in before the multiplication, so the order of the
    // bytes counts. No bytes at all give the start value, 0xcbf29ce484222325.
    uint64_t h = 0xcbf29ce484222325ull;
    const auto* b = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        h ^= b[i];
        h *= 0x100000001b3ull;
    }
    return hex(h, 16);
}

std::string normalised(std::string text, const std::string& scratch) {
    // An empty path would be found at every position and the loop would insert its label without
    // end.
    if (!scratch.empty()) {
        // The search goes on 9 characters further, the length of "<scratch>", so a label just
        // written is not searched again.
        for (std::size_t at = text.find(scratch); at != std::string::npos; at = text.find(scratch, at + 9))
            text.replace(at, scratch.size(), "<scratch>");
    }
    // Temporary files the applets make: a fixed stem, six characters of a
    // unique name, a fixed suffix.
    static const char* const kStems[] = {"coef-"};
    for (const char* stem : kStems) {
        const std::size_t length = std::strlen(stem);
        for (std::size_t at = text.find(stem); at != std::string::npos; at = text.find(stem, at + length)) {
            // Too few characters are left for a unique name here, and a later match would have
            // fewer still.
            if (text.size() - at - length < 6) break;
            // "coef-a1B2c3" becomes "coef-XXXXXX"; the length stays the same, so the search
            // position remains valid.
            if (std::all_of(text.begin() + at + length, text.begin() + at + length + 6,
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
                text.replace(at + length, 6, "XXXXXX");
        }
    }
    return text;
}

std::string describeParameters(AppletSession& s) {
    FgApplet** h = s.handle();
    std::ostringstream out;
    const int32_t count = s->Fg_getNrOfParameter(h);
    out << "parameters " << count << '\n';
    std::vector<char> buffer(kTextBuffer);
    // One buffer serves both ways: the name goes in and the description comes back over it. It is
    // cleared each time so that no rest of a longer answer remains, and the copy leaves room for
    // the terminator.
    const auto description = [&](const char* name) {
        std::fill(buffer.begin(), buffer.end(), 0);
        std::strncpy(buffer.data(), name, buffer.size() - 1);
        const int32_t rc = s->Fg_getParameterWithType(h, kDescriptionQueryId, buffer.data(), 0, FG_VALUE_TYPE_STRING);
        return rc == 0 ? quoted(buffer.data()) : "-> " + std::to_string(rc);
    };
    for (int32_t i = 0; i < count; ++i) {
        const char* name = s->Fg_getParameterName(h, i);
        const int32_t id = s->Fg_getParameterId(h, i);
        out << i << ' ' << quoted(name) << " id=" << id;
        if (name) {
            const int32_t byName = s->Fg_getParameterIdByName(h, name);
            // Shown only when the name does not lead back to its own id, so an ordinary line stays
            // short.
            if (byName != id) out << " byName=" << byName;
            out << " description=" << description(name);
        }
        out << '\n';
    }
    // The first index past the end and -1 hold down how the applet answers an index out of range.
    out << "name(" << count << ")=" << quoted(s->Fg_getParameterName(h, count)) << '\n';
    out << "name(-1)=" << quoted(s->Fg_getParameterName(h, -1)) << '\n';
    out << "id(" << count << ")=" << s->Fg_getParameterId(h, count) << '\n';
    out << "id(-1)=" << s->Fg_getParameterId(h, -1) << '\n';
    std::vector<std::string> unknown{"NO_SUCH_PARAMETER", ""};
    if (const char* first = count > 0 ? s->Fg_getParameterName(h, 0) : nullptr) {
        // The first parameter's name in lower case shows whether the lookup minds the case of
        // letters.
        std::string lower(first);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        unknown.push_back(lower);
    }
    for (const std::string& name : unknown)
        out << "byName(" << quoted(name.c_str()) << ")=" << s->Fg_getParameterIdByName(h, name.c_str())
            << " description=" << description(name.c_str()) << '\n';
    return out.str();
}

std::string describeTree(AppletSession& s) {
    std::ostringstream out;
    for (int32_t port = -1; port <= kPorts; ++port) {
        const ParameterInfoNode* root = s->Fg_getParameterInfo(s.handle(), port);
        out << "port " << port << ':';
        if (!root) {
            out << " none\n";
            continue;
        }
        out << '\n' << describeRoot(root);
    }
    return out.str();
}

std::vector<std::string> enumerationNames(AppletSession& s) {
    std::vector<std::string> names;
    // The set drops repeated names while the vector keeps the order in which the walk first met
    // them.
    std::set<std::string> seen;
    forEachNode(s->Fg_getParameterInfo(s.handle(), 0), [&](const ParameterInfoNode* n, const ParameterInfoNode*) {
        if (n->type != PARAMETER_INFO_ENUMERATION || !n->u.enumeration.entryNames) return;
        for (int32_t i = 0; i < n->u.enumeration.entryCount; ++i) {
            const char* name = n->u.enumeration.entryNames[i];
            if (name && seen.insert(name).second) names.emplace_back(name);
        }
    });
    return names;
}

bool parameterInfoXml(AppletSession& s, int32_t port, std::string& xml, int32_t& result) {
    uint64_t size = 0;
    // The first call has no buffer and only asks for the size; the second one fetches the text. On
    // a failure of either, result holds its code and xml is left as it was.
    result = s->Fg_getParameterInfoXML(s.handle(), port, nullptr, &size);
    if (result != 0) return false;
    // The extra zero byte ends the text even if the reported size does not count a terminator.
    std::vector<char> buffer(size + 1, 0);
    // The call gets the size by pointer and may change it, so it is given a copy.
    uint64_t given = size;
    result = s->Fg_getParameterInfoXML(s.handle(), port, buffer.data(), &given);
    if (result != 0) return false;
    xml.assign(buffer.data(), std::strlen(buffer.data()));
    return true;
}

std::string describeEvents(AppletSession& s) {
    FgApplet** h = s.handle();
    std::ostringstream out;
    // Each of the 64 bits is asked alone and bits without a name are skipped. The mask printed
    // comes from looking the name up again, so bit 5 should show 0x0000000000000020 beside it.
    for (int bit = 0; bit < 64; ++bit) {
        const uint64_t mask = uint64_t{1} << bit;
        const char* name = s->Fg_getEventName(h, mask);
        if (!name) continue;
        out << "bit " << bit << ' ' << quoted(name) << " mask=" << hex(s->Fg_getEventMask(h, name), 16) << '\n';
    }
    // Masks with no bit, with two bits and with all bits show the answers to a mask that does not
    // stand for a single bit.
    out << "name(0)=" << quoted(s->Fg_getEventName(h, 0)) << '\n';
    out << "name(0x3)=" << quoted(s->Fg_getEventName(h, 3)) << '\n';
    out << "name(all)=" << quoted(s->Fg_getEventName(h, ~uint64_t{0})) << '\n';
    for (const char* unknown : {"NO_SUCH_EVENT", ""})
        out << "mask(" << quoted(unknown) << ")=" << hex(s->Fg_getEventMask(h, unknown), 16) << '\n';
    return out.str();
}

std::string describeInfo(const AppletExports& x, const std::vector<std::string>& symbols, const void* board,
                         const void* hap) {
    // The answer most codes give is the one for a code not supported.
    std::vector<std::string> rendered(kInfoQueries);
    std::map<std::string, int> counts;
    // Asks all 8192 codes with zero arguments, keeps each rendered answer and counts how often it
    // occurs.
    for (int32_t q = 0; q < kInfoQueries; ++q) ++counts[rendered[q] = renderInfo(askInfo(x, q, 0, 0), board, hap)];
    // On a tie the first answer in the order of the map wins, so the choice does not depend on the
    // order of the queries.
    const std::string unsupported =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;

    std::ostringstream out;
    out << "every other query of " << hex(0, 4) << ".." << hex(kInfoQueries - 1, 4) << ": " << unsupported << '\n';
    for (int32_t q = 0; q < kInfoQueries; ++q) {
        // Codes with the most frequent answer are covered by the heading line, and other arguments
        // are not tried on them.
        if (rendered[q] == unsupported) continue;
        out << hex(static_cast<uint64_t>(q), 4) << ": " << rendered[q] << '\n';
        struct Arguments {
            int32_t arg1, arg2;
        };
        // Each remaining code is asked with three more pairs of arguments, and a line appears only
        // where the answer differs from the one for zeros.
        for (const Arguments a : {Arguments{1, 0}, Arguments{0, 1}, Arguments{-1, -1}}) {
            const std::string other = renderInfo(askInfo(x, q, a.arg1, a.arg2), board, hap);
            if (other != rendered[q])
                out << "  arg1=" << a.arg1 << " arg2=" << a.arg2 << ": " << other << '\n';
        }
        // Asks once more without any place for an answer and reports the result code only if that
        // changes it.
        const int32_t bare = x.Info(q, 0, 0, nullptr, nullptr);
        if (bare != askInfo(x, q, 0, 0).result) out << "  no value and data pointers: " << bare << '\n';
    }
    std::vector<std::string> asked(symbols);
    asked.emplace_back("NO_SUCH_SYMBOL");
    for (const std::string& symbol : asked) {
        // This query takes the symbol's text through the value pointer, which is not const, so it
        // gets a writable copy with its own terminator.
        std::vector<char> text(symbol.begin(), symbol.end());
        text.push_back('\0');
        out << "symbol " << symbol << ": " << x.Info(0x1100, 0, 0, text.data(), nullptr) << '\n';
    }
    return out.str();
}

// Takes the entries from the first index up to, but not including, the second. An id of 0 is
// passed over, and a later lookup with the same id replaces the name.
void JournalView::learn(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        const SimJournalEntry* e = runtime_.journalEntry(i);
        if (std::strcmp(e->function, "Fg_getParameterIdByName") == 0 && e->id != 0 && e->text)
            names_[e->id] = e->text;
        // Comparing 13 characters matches both Fg_InitHandle and Fg_InitHandleSlaveAware; the
        // handle of the last such entry is kept.
        if (std::strncmp(e->function, "Fg_InitHandle", 13) == 0) hap_ = e->hapHandle;
    }
}

std::string JournalView::lines(std::size_t from, std::size_t to, const std::string& indent) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        // Learning entry by entry makes a name available from its own lookup onwards, but not to
        // lines before it.
        learn(i, i + 1);
        out += indent + line(*runtime_.journalEntry(i)) + '\n';
    }
    return out;
}

std::string JournalView::arrayContent(const SimJournalEntry& e) const {
    // The native value is read by name, so an id whose lookup was not learned cannot be read back.
    const auto found = names_.find(e.id);
    if (found == names_.end()) return "(not a named native)";
    // 32-bit elements, or doubles for an array of doubles.
    for (const int32_t type : {FG_VALUE_TYPE_UINT32, FG_VALUE_TYPE_DOUBLE}) {
        // The width sets the buffer: 16 elements take 64 bytes as 32-bit values and 128 as
        // doubles.
        const std::size_t width = type == FG_VALUE_TYPE_DOUBLE ? 8 : 4;
        std::vector<unsigned char> bytes(std::size_t{e.count} * width);
        ArrayBlock block{type, e.index, e.count, 0, bytes.data()};
        const int32_t rc = runtime_.getNativeValue(found->second.c_str(), &block, FG_VALUE_TYPE_BLOCK);
        if (rc == 0) return "fnv1a64 " + hashOf(bytes.data(), bytes.size());
        // Only a refusal of the type leads to the attempt with doubles; any other error is final
        // and is shown with its code.
        if (rc != SIMRT_ERR_INVALID_TYPE) return "(read -> " + std::to_string(rc) + ")";
    }
    return "(read -> " + std::to_string(SIMRT_ERR_INVALID_TYPE) + ")";
}

std::string JournalView::nameOf(int32_t id) const {
    const auto found = names_.find(id);
    return found == names_.end() ? std::to_string(id) : found->second;
}

// Numbers the handles in the order in which they first appear. The first one adds nothing to a
// line and the second reads " fg#2", so a journal with a single handle stays uncluttered.
std::string JournalView::handleOf(const void* fg) {
    if (!fg) return " fg=null";
    auto found = std::find(handles_.begin(), handles_.end(), fg);
    if (found == handles_.end()) found = handles_.insert(handles_.end(), fg);
    const auto n = found - handles_.begin();
    return n == 0 ? "" : " fg#" + std::to_string(n + 1);
}

std::string JournalView::line(const SimJournalEntry& e) {
    std::ostringstream out;
    const std::string f = e.function;
    out << f;
    // The start calls return a handle, so the line tells only whether there was one, and it ends
    // before the handle numbering below.
    if (f == "Fg_InitHandleSlaveAware" || f == "Fg_InitHandle") {
        out << ' ' << quoted(e.text) << " board=" << boardName(e.boardHandle)
            << " hap=" << (e.hapHandle ? "set" : "null");
        if (f == "Fg_InitHandleSlaveAware") out << " flags=" << e.flags;
        out << " -> " << (e.result ? "handle" : "null");
        return out.str();
    }
    out << handleOf(e.fgHandle);
    if (f == "Fg_getParameterIdByName") {
        out << ' ' << quoted(e.text) << " -> " << e.result;
    } else if (f == "Fg_setParameterWithType" || f == "Fg_getParameterWithType") {
        out << ' ' << nameOf(e.id);
        // Port 0 is the unmarked case, so a set or get without "dma=" went to port 0.
        if (e.dmaPort != 0) out << " dma=" << e.dmaPort;
        out << " type=" << e.type;
        // A set shows the value it tried even when it was refused; a get shows one only when it
        // succeeded.
        if (f == "Fg_setParameterWithType" || e.result == 0) {
            switch (e.type) {
            case FG_VALUE_TYPE_INT32:
            case FG_VALUE_TYPE_UINT32:
            case FG_VALUE_TYPE_INT64:
            case FG_VALUE_TYPE_UINT64: out << " value=" << e.intValue; break;
            case FG_VALUE_TYPE_DOUBLE: out << " value=" << formatDouble(e.doubleValue); break;
            case FG_VALUE_TYPE_STRING: out << " value=" << quoted(e.text); break;
            case FG_VALUE_TYPE_ELEMENT: out << " element[" << e.index << "]=" << e.intValue; break;
            case FG_VALUE_TYPE_BLOCK:
                out << " block[" << e.index << ", " << e.count << " elements]";
                // The journal keeps no elements: what the design holds there
                // now stands for them.
                if (f == "Fg_setParameterWithType" && e.result == 0) out << " now " << arrayContent(e);
                break;
            default: break;
            }
        }
        out << " -> " << e.result;
    } else if (f == "Fg_getParameterInfo") {
        // The cast to a signed number lets a port of -1 appear as -1.
        out << " port=" << static_cast<int32_t>(e.dmaPort) << " -> " << e.result;
    } else if (f == "Fg_getLastErrorNumber" || f == "Fg_FreeGrabber") {
        out << " -> " << e.result;
    } else {
        // Any other function gets its plain numeric fields, so a call without a form of its own
        // still leaves a full line.
        out << " dma=" << static_cast<int32_t>(e.dmaPort) << " arg=" << e.intValue << " id=" << e.id
            << " count=" << e.count << " -> " << e.result;
    }
    return out.str();
}

} // namespace qoro::test::golden
