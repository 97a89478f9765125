// What an applet object knows of the design's native values, and the
// put-back of a set's writes when the runtime refuses one of them.
//
// Every native value of a plain type (the integers and the double) that
// the applet writes or reads through the runtime is noted here, by its id,
// as the value the design holds. A set runs in a scope (SetScope): each
// plain write it makes is logged with the value the design held before it,
// read from the runtime first where the applet has never written or read
// that native; so is each element of a 32-bit array it writes one at a
// time (ArrayElement32), whose value is always read first, since the
// table keeps whole natives only. When the set fails, whatever failed, the
// scope writes the logged values back in reverse order, so that the design
// holds what it held before the set; a write-back the runtime refuses too
// turns the set's answer into FG_DESIGN_NOT_RESTORED.
//
// Texts and blocks of an array are not logged: the feature that writes them
// (the shading's coefficient files, the look-up tables) keeps their old
// contents and puts them back itself, writing the plain natives that only
// make sense together with them inside an Unlogged scope. A look-up table's
// element set writes there too: its one write needs no log, since the
// table keeps the element's old value.
//
// The table and the log have fixed sizes, reserved with the object, so
// that a set allocates nothing. A native past the table's room is written
// as if unknown (read first within a set); a set with more logged writes
// than the log holds cannot be put back past that point, which its answer
// then says (FG_DESIGN_NOT_RESTORED).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "qoro/value_records.h"

namespace qoro {

class FgWevWrapper;

class DesignWrites {
public:
    static constexpr std::size_t kTableSlots = 2048;  // a power of two
    static constexpr std::size_t kLogEntries = 512;
    // The index of a logged write of a whole native.
    static constexpr uint32_t kWhole = 0xFFFFFFFFu;

    // What a logged write changed: a native, or one element of an array
    // native.
    struct Key {
        int32_t id = 0;
        uint32_t index = kWhole;
    };

    // A plain value, or a 32-bit element's value (type
    // FG_VALUE_TYPE_ELEMENT), as the runtime takes it.
    struct Value {
        int32_t type = 0;
        unsigned char bytes[8] = {};
        bool operator==(const Value& o) const {
            return type == o.type && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
        }
        bool operator!=(const Value& o) const { return !(*this == o); }
    };

    // Whether a value of this type code is one the table keeps whole.
    static bool isPlain(int32_t type) { return type >= FG_VALUE_TYPE_INT32 && type <= FG_VALUE_TYPE_DOUBLE; }
    // The value at `value` in the form of `type`; only for plain types.
    static Value valueOf(const void* value, int32_t type) {
        // Gathered in one 8-byte word: the bytes then go in one store.
        uint64_t word = 0;
        if (type == FG_VALUE_TYPE_INT32 || type == FG_VALUE_TYPE_UINT32) {
            uint32_t half;
            std::memcpy(&half, value, sizeof half);
            word = half;
        } else {
            std::memcpy(&word, value, sizeof word);
        }
        Value v;
        v.type = type;
        std::memcpy(v.bytes, &word, sizeof word);
        return v;
    }
    // An element's value.
    static Value elementValue(uint32_t value);

    DesignWrites();

    // ---- the design's plain values, as the applet last wrote or read them ----
    // A native's place in the table (null for id 0, or past the table's
    // room): its value, where known.
    struct Slot {
        int32_t id = 0;  // 0: empty
        bool known = false;
        Value value;
    };
    Slot* slot(int32_t id) {
        if (id == 0) return nullptr;
        for (std::size_t i = slotOf(id), probes = 0; probes < kTableSlots; i = (i + 1) % kTableSlots, ++probes) {
            if (table_[i].id == id) return &table_[i];
            if (table_[i].id == 0) {
                table_[i].id = id;
                return &table_[i];
            }
        }
        return nullptr;
    }
    void note(int32_t id, const Value& value) {
        if (Slot* s = slot(id)) {
            s->known = true;
            s->value = value;
        }
    }
    // The value the design holds, where the applet knows it.
    const Value* known(int32_t id) const {
        if (id == 0) return nullptr;
        for (std::size_t i = slotOf(id), probes = 0; probes < kTableSlots; i = (i + 1) % kTableSlots, ++probes) {
            if (table_[i].id == id) return table_[i].known ? &table_[i].value : nullptr;
            if (table_[i].id == 0) return nullptr;
        }
        return nullptr;
    }

    // ---- a set's log ----
    bool logging() const { return depth_ > 0 && unlogged_ == 0; }
    // Before a logged write within a set: the value the design holds (null:
    // the runtime could not tell it). False where the log is full (the set
    // then cannot be put back whole).
    bool logBefore(Key key, const Value* before) {
        if (count_ == kLogEntries) {
            overflowed_ = true;
            return false;
        }
        Entry& e = log_[count_++];
        e.key = key;
        e.restorable = before != nullptr;
        if (before) e.before = *before;
        return true;
    }
    // The last logged write did not happen (the runtime refused it).
    void dropLast() {
        if (count_ > 0) --count_;
    }
    // A write of the set that runs, of any type, that the runtime refused.
    void noteRefusal(int32_t code) {
        if (depth_ > 0 && refusal_ == 0) refusal_ = code;
    }

    // The log of a set, or of a step within one: its writes are those
    // logged since it opened. On failure its owner calls putBack, which
    // writes them back and answers the code the step ends with. A scope
    // that ends without a put-back leaves its writes, and a refusal it did
    // not put back, to the scope around it.
    class SetScope {
    public:
        // `applet` is the FgWevWrapper whose writes the scope logs.
        template <class Applet>
        explicit SetScope(Applet& applet) : applet_(applet), writes_(applet.designWrites()) {
            // Outside every scope the log is empty and holds no refusal
            // (the outermost scope leaves it so).
            DesignWrites& w = writes_;
            mark_ = w.count_;
            outerRefusal_ = w.refusal_;
            w.refusal_ = 0;
            ++w.depth_;
        }
        ~SetScope() {
            DesignWrites& w = writes_;
            if (--w.depth_ == 0) {
                w.count_ = 0;
                w.overflowed_ = false;
                w.refusal_ = 0;
            } else if (outerRefusal_ != 0 || putBack_) {
                w.refusal_ = outerRefusal_;
            }
        }
        SetScope(const SetScope&) = delete;
        SetScope& operator=(const SetScope&) = delete;
        // The code of the first write within the scope the runtime
        // refused, or 0: a step that went on past such a write has failed
        // too.
        int32_t refusal() const { return writes_.refusal_; }
        // Writes back, in reverse order, what the scope's writes changed,
        // and answers `code`, or FG_DESIGN_NOT_RESTORED where a write-back
        // failed or the log could not hold every write.
        int32_t putBack(int32_t code);

    private:
        FgWevWrapper& applet_;
        DesignWrites& writes_;
        std::size_t mark_;
        int32_t outerRefusal_;
        bool putBack_ = false;
    };

    // Writes inside it are noted but not logged: the caller puts them back
    // itself, together with what the log does not hold.
    class Unlogged {
    public:
        explicit Unlogged(DesignWrites& writes) : writes_(writes) { ++writes_.unlogged_; }
        ~Unlogged() { --writes_.unlogged_; }
        Unlogged(const Unlogged&) = delete;
        Unlogged& operator=(const Unlogged&) = delete;

    private:
        DesignWrites& writes_;
    };

private:
    struct Entry {
        Key key;
        bool restorable;
        Value before;
    };

    static constexpr unsigned kSlotBits = 11;
    static_assert(kTableSlots == std::size_t{1} << kSlotBits, "slotOf gives kSlotBits bits");
    static std::size_t slotOf(int32_t id) { return (static_cast<uint32_t>(id) * 0x9E3779B1u) >> (32 - kSlotBits); }

    std::array<Slot, kTableSlots> table_;
    std::array<Entry, kLogEntries> log_;
    std::size_t count_ = 0;
    bool overflowed_ = false;
    int32_t refusal_ = 0;
    int depth_ = 0;
    int unlogged_ = 0;

    friend class SetScope;
};

} // namespace qoro
