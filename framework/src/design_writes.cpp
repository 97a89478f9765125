/*
 * Undoes design writes by taking log entries off the end, newest first, back to the scope's mark,
 * and setting each old value again through the host.
 */
#include "qoro/framework/design_writes.h"

#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/value_records.h"

namespace qoro {

// Holds the element's value only; putBack takes its index from the entry's key.
DesignWrites::Value DesignWrites::elementValue(uint32_t value) {
    Value v;
    v.type = FG_VALUE_TYPE_ELEMENT;
    std::memcpy(v.bytes, &value, sizeof value);
    return v;
}

DesignWrites::DesignWrites() = default;

int32_t DesignWrites::SetScope::putBack(int32_t code) {
    DesignWrites& w = writes_;
    // An overflowed log cannot count as fully restored, even if each remaining entry succeeds.
    bool restored = !w.overflowed_;
    while (w.count_ > mark_) {
        const Entry e = w.log_[--w.count_];
        if (!e.restorable) {
            restored = false;
            // A failed entry does not stop the loop; older ones are still put back.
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
