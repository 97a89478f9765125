/*
 * Works through the parameters of a started applet: sets values at, inside and just outside their
 * limits, reads them back, and writes result codes, last errors and journal lines as text.
 * sweepParameters first plans from the untouched tree, then sweeps in index order, then saves the
 * configuration and returns the text with the saved bytes. A Probe carries a value through these
 * steps, in the memory form its type code calls for. The calls act on one live session, so an
 * earlier set can change what a later parameter answers, and the order of the steps is part of the
 * result.
 */
#include "sweep.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <vector>

#include "node_lookup.h"

namespace qoro::test::golden {
namespace {

constexpr std::size_t kTextBuffer = 1 << 16;
constexpr std::size_t kLongText = 1100;  // past the runtime's longest text and any file name

// One value a set hands over, in the form its type code asks for.
struct Probe {
    std::string shown;
    int32_t type = 0;
    // Raw bytes of a number, aligned so that the address can be handed over as that of a 64-bit
    // integer or a double.
    alignas(8) unsigned char scalar[8] = {};
    std::string text;
    ArrayElement32 element{};
    // Owns the values of a block probe; block.values stays null until data() points it here.
    std::vector<uint32_t> elements;
    ArrayBlock block{};

    // The address to hand over with type. It points into this probe, so it holds only while the
    // probe is neither moved nor destroyed. The block's pointer is set anew on each call because a
    // probe copied from another, or moved within a vector, would otherwise still refer to the old
    // storage.
    void* data() {
        switch (type) {
        case FG_VALUE_TYPE_STRING: return text.data();
        case FG_VALUE_TYPE_ELEMENT: return &element;
        case FG_VALUE_TYPE_BLOCK: block.values = elements.data(); return &block;
        default: return scalar;
        }
    }
};

// T has to be a plain number of at most 8 bytes, the size of scalar, and has to match the type
// code, since only its bytes are kept.
template <class T>
Probe scalarProbe(int32_t type, T value, std::string shown) {
    Probe p;
    p.type = type;
    p.shown = std::move(shown);
    std::memcpy(p.scalar, &value, sizeof value);
    return p;
}

Probe textProbe(std::string text) {
    Probe p;
    p.type = FG_VALUE_TYPE_STRING;
    // Quoted before the move on the next line empties text.
    p.shown = quoted(text.c_str());
    p.text = std::move(text);
    return p;
}

Probe elementProbe(uint32_t index, uint32_t value) {
    Probe p;
    p.type = FG_VALUE_TYPE_ELEMENT;
    // The value comes first in the element and the index second, the reverse of this function's
    // arguments.
    p.element = ArrayElement32{value, index};
    p.shown = "element[" + std::to_string(index) + "]=" + std::to_string(value);
    return p;
}

Probe blockProbe(uint32_t first, std::vector<uint32_t> values, std::string shown) {
    Probe p;
    p.type = FG_VALUE_TYPE_BLOCK;
    // The count is taken here because the next line moves the values away.
    p.block = ArrayBlock{FG_VALUE_TYPE_UINT32, first, static_cast<uint32_t>(values.size()), 0, nullptr};
    p.elements = std::move(values);
    p.shown = "block[" + std::to_string(first) + ", " + std::to_string(p.elements.size()) + " elements] " +
              std::move(shown);
    return p;
}

std::string blockShown(const std::vector<uint32_t>& values) {
    // An empty vector has no front or back to show.
    if (values.empty()) return "empty";
    return std::to_string(values.front()) + ".." + std::to_string(values.back()) + " fnv1a64 " +
           hashOf(values.data(), values.size() * sizeof(uint32_t));
}

// The limits, one step outside each, and a value off the step grid.
template <class T>
void limitProbes(std::vector<Probe>& out, int32_t type, T min, T max, T inc) {
    std::vector<T> values{min, max};
    // The comparison with the type's lowest value keeps min - 1 from wrapping: a uint32 minimum of
    // 0 gets no probe below it. The next line does the same at the top.
    if (min > std::numeric_limits<T>::lowest()) values.push_back(min - 1);
    if (max < std::numeric_limits<T>::max()) values.push_back(max + 1);
    // For min 0, max 10, inc 2 this adds 1, so a uint32 gets 0, 10, 11, 1. With inc 1 no integer
    // lies off the grid, and testing min < max first keeps min + 1 from overflowing.
    if (inc > 1 && min < max && min + 1 < max) values.push_back(min + 1);
    // Drops repeats but keeps the order of first appearance: min = max = 5 gives 5, 4, 6.
    std::vector<T> unique;
    for (T v : values)
        if (std::find(unique.begin(), unique.end(), v) == unique.end()) unique.push_back(v);
    for (T v : unique) out.push_back(scalarProbe(type, v, std::to_string(v)));
}

// The values to set for one node, in a fixed order. An empty result, from an enumeration without
// entries, an array without elements or another node type, makes Sweep::parameter report the
// parameter as not swept.
std::vector<Probe> probesOf(const ParameterInfoNode& n, const std::string& scratch) {
    std::vector<Probe> out;
    const auto& u = n.u;
    switch (n.type) {
    case PARAMETER_INFO_UINT32:
        limitProbes<uint32_t>(out, FG_VALUE_TYPE_UINT32, u.u32.minimum, u.u32.maximum, u.u32.increment);
        break;
    case PARAMETER_INFO_INT32:
        limitProbes<int32_t>(out, FG_VALUE_TYPE_INT32, u.i32.minimum, u.i32.maximum, u.i32.increment);
        break;
    case PARAMETER_INFO_UINT64:
        limitProbes<uint64_t>(out, FG_VALUE_TYPE_UINT64, u.u64.minimum, u.u64.maximum, u.u64.increment);
        break;
    case PARAMETER_INFO_INT64:
        limitProbes<int64_t>(out, FG_VALUE_TYPE_INT64, u.i64.minimum, u.i64.maximum, u.i64.increment);
        break;
    case PARAMETER_INFO_DOUBLE: {
        const double inf = std::numeric_limits<double>::infinity();
        // nextafter gives the closest double beyond each limit, the smallest possible step
        // outside: above 1.0 that is about 1.0000000000000002.
        for (double v : {u.dbl.minimum, u.dbl.maximum, std::nextafter(u.dbl.minimum, -inf),
                         std::nextafter(u.dbl.maximum, inf)})
            out.push_back(scalarProbe(FG_VALUE_TYPE_DOUBLE, v, formatDouble(v)));
        break;
    }
    case PARAMETER_INFO_ENUMERATION: {
        const int32_t count = u.enumeration.entryCount;
        if (count <= 0 || !u.enumeration.entryValues) break;
        const int32_t* values = u.enumeration.entryValues;
        for (int32_t i = 0; i < count; ++i)
            out.push_back(scalarProbe(FG_VALUE_TYPE_INT32, values[i], std::to_string(values[i])));
        // The entries need not be sorted, so the extremes are searched for. Entries 3, 0, 1 give
        // the probes 3, 0, 1, then 4 and -1; the gap at 2 is not tried.
        const int32_t low = *std::min_element(values, values + count);
        const int32_t high = *std::max_element(values, values + count);
        const auto isEntry = [&](int64_t v) { return std::find(values, values + count, v) != values + count; };
        if (high < std::numeric_limits<int32_t>::max() && !isEntry(int64_t{high} + 1))
            out.push_back(scalarProbe(FG_VALUE_TYPE_INT32, high + 1, std::to_string(high + 1)));
        if (low > std::numeric_limits<int32_t>::min() && !isEntry(int64_t{low} - 1))
            out.push_back(scalarProbe(FG_VALUE_TYPE_INT32, low - 1, std::to_string(low - 1)));
        break;
    }
    case PARAMETER_INFO_STRING:
        out.push_back(textProbe(""));
        out.push_back(textProbe(scratch + "/absent/value.txt"));
        out.push_back(textProbe(scratch + "/value.txt"));
        out.push_back(textProbe(std::string(kLongText, 'x')));
        break;
    case PARAMETER_INFO_INT_ARRAY: {
        const int32_t count = u.intArray.elementCount;
        // Without elements there is no last index, and count - 1 would wrap when made unsigned.
        if (count <= 0) break;
        const auto last = static_cast<uint32_t>(count - 1);
        const auto min = static_cast<uint32_t>(u.intArray.minimum);
        const auto max = static_cast<uint32_t>(u.intArray.maximum);
        out.push_back(elementProbe(0, min));
        out.push_back(elementProbe(0, max));
        out.push_back(elementProbe(last, max));
        // A value outside the limits at a valid index; the push after these two does the opposite,
        // a valid value one index past the end, so that each refusal has a single cause.
        if (max < UINT32_MAX) out.push_back(elementProbe(0, max + 1));
        if (min > 0) out.push_back(elementProbe(0, min - 1));
        out.push_back(elementProbe(last + 1, min));
        std::vector<uint32_t> ramp(static_cast<std::size_t>(count));
        // An even climb from min to max, rounded down: min 0, max 1000 and 5 elements give 0, 250,
        // 500, 750, 1000. The product is formed in 64 bits so that a wide range times a high index
        // does not overflow, and a single element takes min to avoid dividing by 0.
        for (uint32_t i = 0; i <= last; ++i)
            ramp[i] = last == 0 ? min : static_cast<uint32_t>(min + (uint64_t{max - min} * i) / last);
        const std::string shown = blockShown(ramp);
        out.push_back(blockProbe(0, ramp, shown));
        // The same number of values from index 1, so the block runs one past the end: 5 elements
        // cover 1 to 5 where 4 is the last index.
        out.push_back(blockProbe(1, std::move(ramp), shown));
        break;
    }
    default:
        break;
    }
    return out;
}

// The probe whose form a read of the whole parameter takes.
Probe wholeValueForm(const ParameterInfoNode& n) {
    switch (n.type) {
    case PARAMETER_INFO_UINT32: return scalarProbe<uint32_t>(FG_VALUE_TYPE_UINT32, 0, "");
    case PARAMETER_INFO_INT32:
    case PARAMETER_INFO_ENUMERATION: return scalarProbe<int32_t>(FG_VALUE_TYPE_INT32, 0, "");
    case PARAMETER_INFO_UINT64: return scalarProbe<uint64_t>(FG_VALUE_TYPE_UINT64, 0, "");
    case PARAMETER_INFO_INT64: return scalarProbe<int64_t>(FG_VALUE_TYPE_INT64, 0, "");
    case PARAMETER_INFO_DOUBLE: return scalarProbe<double>(FG_VALUE_TYPE_DOUBLE, 0, "");
    case PARAMETER_INFO_STRING: return textProbe("");
    default:
        // A negative element count is taken as 0, since converting it to size_t would ask for a
        // huge vector.
        return blockProbe(0, std::vector<uint32_t>(static_cast<std::size_t>(std::max(n.u.intArray.elementCount, 0))),
                          "");
    }
}

// What the sweep takes of a parameter from the start-up tree.
struct Planned {
    int32_t index;
    int32_t id;
    std::string name;
    int32_t type;
    // Kept as text so that it can be compared with the header of the same node later in the sweep.
    std::string header;
    std::vector<Probe> probes;
    Probe whole;
};

// Serves both as the written description and as the test for a changed node, so a change shows
// only if it alters something printed here. An enumeration prints just its entry count: swapping
// one entry value for another leaves the header the same.
std::string header(const ParameterInfoNode& n) {
    std::ostringstream out;
    const auto& u = n.u;
    switch (n.type) {
    case PARAMETER_INFO_UINT32:
        out << "uint32 min=" << u.u32.minimum << " max=" << u.u32.maximum << " inc=" << u.u32.increment;
        break;
    case PARAMETER_INFO_INT32:
        out << "int32 min=" << u.i32.minimum << " max=" << u.i32.maximum << " inc=" << u.i32.increment;
        break;
    case PARAMETER_INFO_UINT64:
        out << "uint64 min=" << u.u64.minimum << " max=" << u.u64.maximum << " inc=" << u.u64.increment;
        break;
    case PARAMETER_INFO_INT64:
        out << "int64 min=" << u.i64.minimum << " max=" << u.i64.maximum << " inc=" << u.i64.increment;
        break;
    case PARAMETER_INFO_DOUBLE:
        out << "double min=" << formatDouble(u.dbl.minimum) << " max=" << formatDouble(u.dbl.maximum)
            << " inc=" << formatDouble(u.dbl.increment);
        break;
    case PARAMETER_INFO_ENUMERATION: out << "enumeration of " << u.enumeration.entryCount; break;
    case PARAMETER_INFO_STRING: out << "string"; break;
    case PARAMETER_INFO_INT_ARRAY:
        out << "int_array min=" << u.intArray.minimum << " max=" << u.intArray.maximum
            << " elements=" << u.intArray.elementCount;
        break;
    default: out << "type" << n.type; break;
    }
    out << " access=" << n.access;
    return out.str();
}

// Every parameter of the tree as it is now, in index order, with its
// values to set: those the tree shows read-only too (whose access may
// depend on a mode), so that what their sets answer and write is held as
// well.
std::vector<Planned> plan(AppletSession& s, const std::string& scratch) {
    std::vector<Planned> planned;
    const ParameterInfoNode* root = s->Fg_getParameterInfo(s.handle(), 0);
    const int32_t count = s->Fg_getNrOfParameter(s.handle());
    for (int32_t i = 0; i < count; ++i) {
        const char* name = s->Fg_getParameterName(s.handle(), i);
        const int32_t id = s->Fg_getParameterId(s.handle(), i);
        const ParameterInfoNode* node = findParameterNode(root, id);
        // A parameter without a node in port 0's tree is left out of the sweep and gets no line in
        // its text.
        if (!node) continue;
        // Header, probes and form are built as values and no node pointer is kept, so the plan
        // does not depend on the tree staying as it is.
        planned.push_back(
            {i, id, name ? name : "(null)", node->type, header(*node), probesOf(*node, scratch), wholeValueForm(*node)});
    }
    return planned;
}

// Gathers the text of the whole sweep in one stream. It holds references, so the session and the
// journal view must outlive it.
class Sweep {
public:
    Sweep(AppletSession& session, JournalView& journal) : s_(session), journal_(journal) {}

    void parameter(Planned& p) {
        // set() and read() take the parameter from id_, so it must be in place before either is
        // called.
        id_ = p.id;
        out_ << "== " << p.index << ' ' << p.name << " id=" << p.id << ' ' << p.header << '\n';
        // Limits that earlier sets moved (and did not move back) show.
        const ParameterInfoNode* now = findParameterNode(s_->Fg_getParameterInfo(s_.handle(), 0), p.id);
        const std::string current = now ? header(*now) : "no node";
        if (current != p.header) out_ << "  the tree now: " << current << '\n';
        if (p.probes.empty()) {
            out_ << "  not swept: no values for this node type\n";
            return;
        }
        // Read before the first probe is set, since this is the value to put back at the end.
        const Reading before = read(p.type, p.whole, "start");
        // The read back follows even a refused set, in the probe's own form, and so shows what the
        // parameter holds after the refusal.
        for (Probe& probe : p.probes) {
            set(probe, "set");
            read(p.type, probe, "get");
        }
        // After a failed first read, before.value holds no value of the parameter, so nothing is
        // put back.
        if (before.result != 0) return;
        // A copy, because before is const and data() may have to set the block's pointer.
        Probe restore = before.value;
        set(restore, "restore");
        read(p.type, restore, "get");
    }

    void save(const std::string& file, const std::string& scratch) {
        const std::size_t from = journal_.size();
        const int32_t rc = s_->Fg_saveConfig(s_.handle(), file.c_str());
        out_ << "== save " << file << " -> " << rc << " (last error " << s_.lastError() << ")\n";
        out_ << journal_.lines(from, journal_.size(), "    ");
        out_ << "== files in " << scratch << '\n';
        // The saved file itself is left out of the list. Paths are compared as spelled, so file
        // has to be built from the same scratch text that the iterator starts from.
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch))
            if (entry.is_regular_file() && entry.path() != file) files.push_back(entry.path());
        // Directory iteration has no specified order; sorting keeps the text the same from run to
        // run.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            // Binary mode keeps size and hash those of the stored bytes, without line-end
            // translation.
            std::ifstream in(path, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            out_ << "  " << path.string() << ' ' << bytes.size() << " bytes, fnv1a64 "
                 << hashOf(bytes.data(), bytes.size()) << '\n';
        }
    }

    std::string text() const { return out_.str(); }

private:
    // The code of a read and what it delivered, as a probe that can be handed straight to set().
    struct Reading {
        int32_t result = 0;
        Probe value;
    };

    void set(Probe& p, const char* what) {
        // The journal's size before the call marks where its own entries start.
        const std::size_t from = journal_.size();
        const int32_t rc = s_->Fg_setParameterWithType(s_.handle(), id_, p.data(), 0, p.type);
        out_ << "  " << what << ' ' << p.shown << " -> " << rc << " (last error " << s_.lastError() << ")\n";
        // Written at once, before another call can change the design: for a block write the
        // journal view hashes what the design holds at this moment.
        out_ << journal_.lines(from, journal_.size(), "      ");
    }

    // A read in the form of `like`: the same type code, element index or
    // block range.
    Reading read(int32_t nodeType, const Probe& like, const char* what) {
        Reading r;
        // The copy brings the type code along; the scalar case below replaces only the bytes and
        // the shown text.
        r.value = like;
        const std::size_t from = journal_.size();
        std::string shown;
        switch (like.type) {
        case FG_VALUE_TYPE_STRING: {
            // Zero-filled, so a call that writes nothing leaves an empty text rather than stray
            // bytes.
            std::vector<char> buffer(kTextBuffer, 0);
            r.result = s_->Fg_getParameterWithType(s_.handle(), id_, buffer.data(), 0, like.type);
            r.value = textProbe(buffer.data());
            shown = r.value.shown;
            break;
        }
        case FG_VALUE_TYPE_ELEMENT: {
            ArrayElement32 e{0, like.element.index};
            r.result = s_->Fg_getParameterWithType(s_.handle(), id_, &e, 0, like.type);
            r.value = elementProbe(e.index, e.value);
            shown = r.value.shown;
            break;
        }
        case FG_VALUE_TYPE_BLOCK: {
            std::vector<uint32_t> values(like.elements.size(), 0);
            // Reads into a local vector so that the probe's values stay as they were set. The
            // result gets its own copy below and keeps no pointer to this one.
            ArrayBlock block{FG_VALUE_TYPE_UINT32, like.block.firstIndex, like.block.count, 0, values.data()};
            r.result = s_->Fg_getParameterWithType(s_.handle(), id_, &block, 0, like.type);
            shown = blockShown(values);
            r.value = blockProbe(like.block.firstIndex, values, shown);
            shown = r.value.shown;
            break;
        }
        default: {
            // Starts at zero, so bytes the call does not write read as 0; the first 8 are kept in
            // the result.
            alignas(8) unsigned char buffer[16] = {};
            r.result = s_->Fg_getParameterWithType(s_.handle(), id_, buffer, 0, like.type);
            std::memcpy(r.value.scalar, buffer, sizeof r.value.scalar);
            shown = scalarShown(nodeType, buffer);
            r.value.shown = shown;
            break;
        }
        }
        out_ << "    " << what << " -> " << r.result;
        // The value is written only after a successful read; a failed one shows the last error
        // instead.
        if (r.result == 0) out_ << ' ' << shown;
        else out_ << " (last error " << s_.lastError() << ')';
        out_ << '\n' << journal_.lines(from, journal_.size(), "      ");
        return r;
    }

    static std::string scalarShown(int32_t nodeType, const unsigned char* bytes) {
        // The argument serves only to name the type, as in as(uint32_t{}); memcpy reads the bytes
        // without breaking aliasing rules.
        const auto as = [bytes](auto value) {
            std::memcpy(&value, bytes, sizeof value);
            return value;
        };
        switch (nodeType) {
        case PARAMETER_INFO_UINT32: return std::to_string(as(uint32_t{}));
        case PARAMETER_INFO_UINT64: return std::to_string(as(uint64_t{}));
        case PARAMETER_INFO_INT64: return std::to_string(as(int64_t{}));
        case PARAMETER_INFO_DOUBLE: return formatDouble(as(double{}));
        // Takes int32 and enumeration nodes, which are both read as a 32-bit signed integer.
        default: return std::to_string(as(int32_t{}));
        }
    }

    AppletSession& s_;
    JournalView& journal_;
    std::ostringstream out_;
    int32_t id_ = 0;  // the parameter swept
};

} // namespace

SweepOutput sweepParameters(AppletSession& session, JournalView& journal, const std::string& scratch) {
    // The plan is complete before the first set, so limits moved by one parameter's probes do not
    // alter the values tried on the next.
    std::vector<Planned> planned = plan(session, scratch);
    Sweep sweep(session, journal);
    for (Planned& p : planned) sweep.parameter(p);
    const std::string file = scratch + "/sweep.mcf";
    sweep.save(file, scratch);
    SweepOutput out;
    out.lines = sweep.text();
    // Read only after save() has run. If no file was written the stream fails to open and saved
    // stays empty; the code from Fg_saveConfig is in the text.
    std::ifstream in(file, std::ios::binary);
    out.saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return out;
}

} // namespace qoro::test::golden
