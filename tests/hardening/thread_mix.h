// The work the thread test and its benchmark give eight threads on one
// applet object: sets and gets of standard parameters, id and name
// look-ups, the last error and description-tree reads; for the test's
// readers, the GenICam description beside them; and, for its shading
// threads, the shading access from allocation to release. The parameters and
// values come from the applet's tables: integer parameters with a handler,
// each with the values of its catalogue node that a fresh object takes
// and that change no other parameter of the mix.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "applet_library.h"
#include "description_xml.h"
#include "hardening_case.h"

namespace qoro::test {

struct MixParameter {
    int32_t id;
    const char* name;
    int32_t initial;
    std::vector<int32_t> values;  // each accepted on its own
};

inline std::vector<int32_t> tableValues(const CatalogueRow& node) {
    std::vector<int32_t> values;
    if (node.type == PARAMETER_INFO_ENUMERATION) {
        for (const EnumTableRow& e : node.entries) values.push_back(e.value);
    } else if (node.type == PARAMETER_INFO_UINT32) {
        const uint64_t inc = node.increment ? node.increment : 1;
        for (uint64_t v : {node.minimum, node.minimum + inc, node.maximum, node.minimum + (node.maximum - node.minimum) / 2 / inc * inc})
            if (v >= node.minimum && v <= node.maximum && v <= INT32_MAX) values.push_back(static_cast<int32_t>(v));
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// The mix of an applet, found on a freshly started object of the library.
inline std::vector<MixParameter> threadMix(const HardeningCase& applet, const AppletLibrary& library) {
    std::vector<MixParameter> mix;
    {
        AppletSession probe(library);
        if (!probe.started()) return mix;
        for (const DispatchFacts& row : applet.rows) {
            if (row.route != DispatchRoute::Handler || row.kind != ValueKind::Int || !row.set || !row.get) continue;
            const CatalogueRow* node = applet.catalogueRow(row.id);
            if (!node || !(node->access & PARAMETER_ACCESS_READ)) continue;
            // Trigger pulses and clear commands are actions, not values.
            const std::string name = applet.name(row.id);
            if (name.find("CLEAR") != std::string::npos || name.find("SOFTWARETRIGGER") != std::string::npos) continue;
            MixParameter p{row.id, applet.name(row.id), 0, {}};
            if (probe.getInt(row.id, p.initial, 0, FG_VALUE_TYPE_INT32) != 0) continue;
            mix.push_back(p);
        }
    }
    // Keep the values each parameter takes in a fresh object, and only the
    // parameters whose values leave the rest of the mix as it was.
    bool dropped = true;
    while (dropped) {
        dropped = false;
        for (std::size_t i = 0; i < mix.size() && !dropped; ++i) {
            AppletSession probe(library);
            const CatalogueRow* node = applet.catalogueRow(mix[i].id);
            std::vector<int32_t> accepted;
            for (int32_t v : tableValues(*node)) {
                if (probe.setInt(mix[i].id, v, 0, FG_VALUE_TYPE_INT32) != 0) continue;
                int32_t back = 0;
                if (probe.getInt(mix[i].id, back, 0, FG_VALUE_TYPE_INT32) != 0 || back != v) continue;
                bool othersKept = true;
                for (std::size_t j = 0; j < mix.size(); ++j) {
                    int32_t other = 0;
                    if (j == i) continue;
                    if (probe.getInt(mix[j].id, other, 0, FG_VALUE_TYPE_INT32) != 0 || other != mix[j].initial)
                        othersKept = false;
                }
                if (!othersKept) {
                    accepted.clear();
                    break;
                }
                accepted.push_back(v);
            }
            if (accepted.size() < 2) {
                mix.erase(mix.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            } else {
                mix[i].values = accepted;
            }
        }
    }
    return mix;
}

// One step of a thread's work; n counts the steps. Answers false when a
// look-up gave a wrong answer. Records each value read and written.
struct ThreadLog {
    std::vector<std::pair<int32_t, int32_t>> written, read;
    int errors = 0;
};

inline void mixStep(AppletSession& s, const std::vector<MixParameter>& mix, uint32_t n, ThreadLog* log) {
    const MixParameter& p = mix[(n * 7 + n / 13) % mix.size()];
    switch (n % 6) {
    case 0:
    case 1: {
        const int32_t v = p.values[(n / 6) % p.values.size()];
        if (s.setInt(p.id, v, 0, FG_VALUE_TYPE_INT32) == 0 && log) log->written.emplace_back(p.id, v);
        break;
    }
    case 2: {
        int32_t v = 0;
        if (s.getInt(p.id, v, 0, FG_VALUE_TYPE_INT32) == 0) {
            if (log) log->read.emplace_back(p.id, v);
        } else if (log) {
            ++log->errors;
        }
        break;
    }
    case 3:
        if (s->Fg_getParameterIdByName(s.handle(), p.name) != p.id && log) ++log->errors;
        break;
    case 4: {
        const int32_t count = s->Fg_getNrOfParameter(s.handle());
        const int32_t index = static_cast<int32_t>(n % static_cast<uint32_t>(count > 0 ? count : 1));
        const char* name = s->Fg_getParameterName(s.handle(), index);
        const int32_t id = s->Fg_getParameterId(s.handle(), index);
        if ((!name || s->Fg_getParameterIdByName(s.handle(), name) != id) && log) ++log->errors;
        (void)s->Fg_getLastErrorNumber(s.handle());
        break;
    }
    case 5: {
        const ParameterInfoNode* root = s->Fg_getParameterInfo(s.handle(), 0);
        const ParameterInfoNode* node = findParameterNode(root, p.id);
        if ((!node || node->id != p.id) && log) ++log->errors;
        break;
    }
    }
}

// A reader's step beside the sets: the GenICam description, which must be
// whole and describe every parameter of the mix, and the description
// tree, in which every parameter of the mix must be found.
inline void describeStep(AppletSession& s, const std::vector<MixParameter>& mix, ThreadLog* log) {
    const std::string xml = fetchDescriptionXml(s);
    const std::string end = "</RegisterDescription>\n";
    bool whole = xml.size() > end.size() && xml.compare(xml.size() - end.size(), end.size(), end) == 0;
    for (const MixParameter& p : mix)
        if (xml.find("<pFeature>" + std::string(p.name) + "</pFeature>") == std::string::npos) whole = false;
    if (!whole && log) ++log->errors;
    const ParameterInfoNode* root = s->Fg_getParameterInfo(s.handle(), 0);
    for (const MixParameter& p : mix)
        if (!findParameterNode(root, p.id) && log) ++log->errors;
}

// One round of the shading access on a handle of the calling thread's own:
// allocation, access, values for a few pixels of each component on a few
// lines and their line writes, the hand-over to the design and the
// release. components is 3 for an applet whose line write picks each
// pixel's Bayer colour, else 1. An applet without shading answers every
// call "not supported". Answers the number of calls that did not answer as
// they would alone.
inline int shadingRound(AppletSession& s, bool supported, int32_t components, uint32_t round) {
    FgApplet** h = s.handle();
    int errors = 0;
    const auto expect = [&errors](int32_t result, int32_t wanted) {
        if (result != wanted) ++errors;
    };
    ShadingHandle* shading = s->Fg_AllocShading(h, 0, 0);
    if (!supported) {
        if (shading) ++errors;
        expect(s->Shad_GetAccess(h, nullptr), FG_NOT_SUPPORTED);
        expect(s->Shad_SetSubValueLine(h, nullptr, 0, 0, 1.0f), FG_NOT_SUPPORTED);
        expect(s->Shad_WriteActLine(h, nullptr, 0), FG_NOT_SUPPORTED);
        expect(s->Shad_FreeAccess(h, nullptr), FG_NOT_SUPPORTED);
        expect(s->Fg_FreeShading(h, nullptr), FG_NOT_SUPPORTED);
        return errors;
    }
    if (!shading) return errors + 1;
    shading->components = components;  // the caller's memory, set before access
    expect(s->Shad_GetAccess(h, shading), 0);
    expect(s->Shad_GetMaxLine(h, shading), 8192);
    for (int32_t line : {static_cast<int32_t>(round % 8), 4095, 8191}) {
        for (int32_t x : {0, 1, 2, 3, 8191})
            for (int32_t c = 0; c < components; ++c) {
                expect(s->Shad_SetSubValueLine(h, shading, x, c, 1.0f + static_cast<float>(round)), 0);
                expect(s->Shad_SetMultValueLine(h, shading, x, c, 1.5f), 0);
                expect(s->Shad_SetFixedPatternNoiseLine(h, shading, x, c, x == 3), 0);
            }
        expect(s->Shad_WriteActLine(h, shading, line), 0);
    }
    expect(s->Shad_FreeAccess(h, shading), 0);
    expect(s->Fg_FreeShading(h, shading), 0);
    return errors;
}

} // namespace qoro::test
