/*
 * Builds a handle from a design and finds its natives again by id or name. Ids are handed out in
 * parameter order from SIMRT_FIRST_NATIVE_ID, so an id is also a position in the values, and that
 * order must not change afterwards. The one shared runtime object is created on first use.
 */
#include "runtime_state.h"

namespace qoro::sim::rt {

const std::map<int32_t, int64_t>& defaultStandardValues() {
    static const std::map<int32_t, int64_t> values = {{24092, 0}, {601, 0},  {3050, 1}, {3060, 1},
                                                      {3070, 1},  {3080, 0}, {3090, 0}, {5210, 0},
                                                      {2050, 0}};
    return values;
}

Runtime& runtime() {
    static Runtime r;
    return r;
}

int32_t saturate32(int64_t v) { return clampTo<int32_t>(v); }

std::unique_ptr<FgHostHandle> makeHandle(const Design& design) {
    auto fg = std::make_unique<FgHostHandle>();
    fg->design = design;
    fg->values.reserve(fg->design.parameters.size());
    int32_t id = SIMRT_FIRST_NATIVE_ID;
    for (const Parameter& p : fg->design.parameters) {
        NativeValue v;
        // The pointer goes into the handle's own copy of the design, not the argument, so that
        // parameter list must not be resized or replaced while the values live.
        v.parameter = &p;
        v.id = id;
        v.kind = kindOf(p.type);
        if (v.kind == Kind::Double) {
            v.doubles.assign(p.count, p.initial.d);
        } else if (v.kind == Kind::String) {
            v.text = p.initialText; // the format bounds it
        } else {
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
    // Rejecting low ids first keeps the subtraction from going negative and turning into a huge
    // index.
    if (id < SIMRT_FIRST_NATIVE_ID) return nullptr;
    const auto index = static_cast<std::size_t>(id - SIMRT_FIRST_NATIVE_ID);
    return index < fg->values.size() ? &fg->values[index] : nullptr;
}

NativeValue* nativeByName(FgHostHandle* fg, const char* name) {
    if (!name) return nullptr;
    auto it = fg->ids.find(name);
    return it == fg->ids.end() ? nullptr : nativeById(fg, it->second);
}

} // namespace qoro::sim::rt
