/*
 * Times three framework services without a started frame grabber applet: rendering a parameter
 * tree to XML, saving a configuration file and loading one. Each benchmark builds its tree or test
 * applet before its timed loop, so that set-up stays out of the measured time. The XML case
 * constructs a new builder in each iteration over the same tree. The load case first saves the
 * file it will read, from the same applet object.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "qoro/framework/parameter_info_tree.h"
#include "qoro/framework/xml_builder.h"
#include "services_support.h"
#include "test_applet.h"

namespace {

// 120 parameter nodes of the kinds an applet publishes, in 12 categories
// of 10, some of them nested.
void fillTree(qoro::ParameterInfoTree& tree) {
    ParameterInfoNode* parent = nullptr;
    int id = 100;
    for (int c = 0; c < 12; ++c) {
        const std::string text = "Category " + std::to_string(c);
        // At this point parent still holds the previous category, so categories 2, 5, 8 and 11
        // nest under 1, 4, 7 and 10; the other eight pass a null parent.
        parent = (c % 3 == 2) ? tree.addCategory(0, parent, text.c_str())
                              : tree.addCategory(0, nullptr, text.c_str());
        // The id runs on across categories, from 100 to 219, which keeps names and ids unique.
        for (int p = 0; p < 10; ++p, ++id) {
            const std::string name = "FG_PARAMETER_" + std::to_string(id);
            switch (p % 4) {
            case 0:
                tree.addUInt32(parent, "Width & height", name.c_str(), 0, 65535, 4, 7, 1, 1, "pixel", id, 0);
                break;
            case 1:
                tree.addDouble(parent, "Exposure", name.c_str(), 0.048, 1e6, 0, 7, 1, 1, "us", id, 0);
                break;
            case 2: {
                ParameterInfoNode* e = tree.addEnumeration(parent, "Mode", name.c_str(), 6, 7, 1, 1, nullptr, id, 0);
                for (int i = 0; i < 6; ++i) {
                    const std::string entry = "MODE_" + std::to_string(i);
                    // The fourth argument runs against the index: entry 0 gets 5, entry 5 gets 0.
                    tree.setEnumEntry(e, i, entry.c_str(), 5 - i, entry.c_str());
                }
                break;
            }
            default:
                tree.addString(parent, "File", name.c_str(), "*.lut", 7, 1, 1, nullptr, id, 0);
                break;
            }
        }
    }
}

void BM_RenderXml120Nodes(benchmark::State& state) {
    qoro::ParameterInfoTree tree;
    fillTree(tree);
    // Outlives the loop because the bytes counter reads its size afterwards.
    std::string text;
    for (auto _ : state) {
        qoro::ParameterInfoBuilderXML(&tree, "BenchApplet", 0).build(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RenderXml120Nodes);

// The test applet's six keys plus 74 integer keys: 80 in all.
void addKeys(services_test::TestApplet& applet) {
    for (int i = 0; i < 74; ++i) applet.extraKeys.emplace_back("FG_EXTRA_KEY_" + std::to_string(i), i * 7);
}

void BM_SaveConfig80Keys(benchmark::State& state) {
    services_test::ScratchDir dir;
    const std::string path = dir.file("bench.mcf");
    services_test::TestApplet applet;
    addKeys(applet);
    for (auto _ : state) {
        if (applet.saveConfig(nullptr, path.c_str()) != 0) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveConfig80Keys);

void BM_LoadConfig80Keys(benchmark::State& state) {
    services_test::ScratchDir dir;
    const std::string path = dir.file("bench.mcf");
    services_test::TestApplet applet;
    addKeys(applet);
    if (applet.saveConfig(nullptr, path.c_str()) != 0) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        if (applet.loadConfig(nullptr, path.c_str()) != 0) {
            state.SkipWithError("load failed");
            break;
        }
    }
}
BENCHMARK(BM_LoadConfig80Keys);

} // namespace
