#include "qoro/framework/design_writes.h"

#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/value_records.h"

namespace qoro {

namespace {

std::size_t sizeOf(int32_t type) {
    switch (type) {
    case FG_VALUE_TYPE_INT32:
    case FG_VALUE_TYPE_UINT32:
        return 4;
    default:
        return 8;
    }
}

constexpr unsigned kSlotBits = 11;
static_assert(DesignWrites::kTableSlots == std::size_t{1} << kSlotBits, "slotOf gives kSlotBits bits");

std::size_t slotOf(int32_t id) {
    return (static_cast<uint32_t>(id) * 0x9E3779B1u) >> (32 - kSlotBits);
}

} // namespace

bool DesignWrites::isPlain(int32_t type) {
    return type >= FG_VALUE_TYPE_INT32 && type <= FG_VALUE_TYPE_DOUBLE;
}

DesignWrites::Value DesignWrites::valueOf(const void* value, int32_t type) {
    Value v;
    v.type = type;
    std::memcpy(v.bytes, value, sizeOf(type));
    return v;
}

DesignWrites::Value DesignWrites::elementValue(uint32_t value) {
    Value v;
    v.type = FG_VALUE_TYPE_ELEMENT;
    std::memcpy(v.bytes, &value, sizeof value);
    return v;
}

DesignWrites::DesignWrites() = default;

DesignWrites::Slot* DesignWrites::find(int32_t id) {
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

const DesignWrites::Slot* DesignWrites::find(int32_t id) const {
    if (id == 0) return nullptr;
    for (std::size_t i = slotOf(id), probes = 0; probes < kTableSlots; i = (i + 1) % kTableSlots, ++probes) {
        if (table_[i].id == id) return &table_[i];
        if (table_[i].id == 0) return nullptr;
    }
    return nullptr;
}

void DesignWrites::note(int32_t id, const Value& value) {
    if (Slot* slot = find(id)) {
        slot->known = true;
        slot->value = value;
    }
}

const DesignWrites::Value* DesignWrites::known(int32_t id) const {
    const Slot* slot = find(id);
    return slot && slot->known ? &slot->value : nullptr;
}

bool DesignWrites::logBefore(Key key, const Value* before) {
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

DesignWrites::SetScope::SetScope(FgWevWrapper& applet) : applet_(applet) {
    DesignWrites& w = applet_.designWrites();
    if (w.depth_ == 0) {
        w.count_ = 0;
        w.overflowed_ = false;
        w.refusal_ = 0;
    }
    mark_ = w.count_;
    outerRefusal_ = w.refusal_;
    w.refusal_ = 0;
    ++w.depth_;
}

DesignWrites::SetScope::~SetScope() {
    DesignWrites& w = applet_.designWrites();
    --w.depth_;
    const int32_t mine = putBack_ ? 0 : w.refusal_;
    w.refusal_ = outerRefusal_ != 0 ? outerRefusal_ : mine;
    if (w.depth_ == 0) {
        w.count_ = 0;
        w.refusal_ = 0;
    }
}

int32_t DesignWrites::SetScope::refusal() const { return applet_.designWrites().refusal_; }

int32_t DesignWrites::SetScope::putBack(int32_t code) {
    DesignWrites& w = applet_.designWrites();
    bool restored = !w.overflowed_;
    while (w.count_ > mark_) {
        const Entry e = w.log_[--w.count_];
        if (!e.restorable) {
            restored = false;
            continue;
        }
        int32_t result;
        if (e.before.type == FG_VALUE_TYPE_ELEMENT) {
            ArrayElement32 element{0, e.key.index};
            std::memcpy(&element.value, e.before.bytes, sizeof element.value);
            result = applet_.hostSetUnlogged(e.key.id, &element, FG_VALUE_TYPE_ELEMENT);
        } else {
            result = applet_.hostSetUnlogged(e.key.id, e.before.bytes, e.before.type);
        }
        if (result != 0) restored = false;
    }
    putBack_ = true;
    w.refusal_ = 0;
    return restored ? code : FG_DESIGN_NOT_RESTORED;
}

} // namespace qoro
