// Every value a set accepts comes back from a file. For every applet and
// every parameter its file carries, each value of a table drawn from the
// parameter's live description node at start-up (the minimum, the maximum,
// a step inside each, the middle aligned to the increment, each entry of
// an enumeration, a plain text) is set in an object in the start-up
// state; where the set takes it, a save writes it and a load into a fresh
// object answers 0, after which the parameter's get answers what it
// answered in the saving object (doubles to the 12 significant digits a
// file keeps) and the design holds what it held there (its doubles to the
// same digits). A value the set refuses from the start-up state is
// skipped and counted, not failed. A simulator speed or gap that the
// select mode of the start-up marks read-only (kDerivedWhereReadOnly) is
// tried in the first select mode that makes it writable, set before it.
#include "configuration_properties.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>

namespace qoro::test {
namespace {

// The simulator's speeds and gaps: in a select mode that marks one
// read-only, its get, and so its line in a file, answers what the design
// derives (the maximum frequency, the rate of the mode's own speed, a gap
// of 0), not the value a set gave it, so a file carries its value only in
// a select mode that marks it writable.
const int32_t kDerivedWhereReadOnly[] = {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, FG_CAMERASIMULATOR_LINERATE,
                                         FG_CAMERASIMULATOR_FRAMERATE, FG_CAMERASIMULATOR_LINE_GAP,
                                         FG_CAMERASIMULATOR_FRAME_GAP};

class SavedValues : public ConfigurationProperties {
protected:
    // The key's line in a file, or a note that the file lacks it.
    static std::string savedLine(const std::string& file, const char* key) {
        const std::string text = readWhole(file), start = "\n" + std::string(key) + "=";
        const std::size_t at = text.find(start);
        if (at == std::string::npos) return "(no line)";
        return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }
};

TEST_P(SavedValues, EveryValueASetTakesComesBackFromAFileWithTheDesignItMade) {
    const HardeningCase& a = applet();
    const std::string file = path("saved.mcf");
    int tried = 0, skipped = 0;
    std::string skips, inOtherModes;
    for (const ConfigKeyRow& key : a.description->configKeys) {
        if (!carried(a, key)) continue;
        const DispatchFacts* r = row(key.id);
        ASSERT_TRUE(r && r->get) << key.key;
        ASSERT_TRUE(restart());
        // The select mode a derived speed or gap is tried in: none while
        // its node is writable.
        std::optional<ParameterValue> selectMode;
        const bool derived = std::find(std::begin(kDerivedWhereReadOnly), std::end(kDerivedWhereReadOnly),
                                       key.id) != std::end(kDerivedWhereReadOnly);
        if (derived && !(node(key.id)->access & PARAMETER_ACCESS_WRITE)) {
            for (const auto& [what, mode] : nodeValues(node(FG_CAMERASIMULATOR_SELECT_MODE), ValueKind::Int, dir)) {
                ASSERT_TRUE(restart());
                if (set(FG_CAMERASIMULATOR_SELECT_MODE, mode) == FG_OK &&
                    (node(key.id)->access & PARAMETER_ACCESS_WRITE)) {
                    selectMode = mode;
                    break;
                }
            }
            ASSERT_TRUE(selectMode) << key.key << ": no select mode makes it writable";
            inOtherModes += std::string(" ") + key.key + " (select mode " + toText(*selectMode) + ")";
        }
        const std::vector<std::pair<std::string, ParameterValue>> values = nodeValues(node(key.id), r->kind, dir);
        EXPECT_FALSE(values.empty()) << key.key << ": no value to try";
        for (const auto& [what, value] : values) {
            const std::string name = std::string(key.key) + " = " + toText(value) + " (" + what + ")";
            ASSERT_TRUE(restart());
            if (selectMode) {
                ASSERT_EQ(set(FG_CAMERASIMULATOR_SELECT_MODE, *selectMode), FG_OK);
            }
            const int32_t setResult = set(key.id, value);
            if (setResult != FG_OK) {
                ++skipped;
                skips += "  " + name + ": the set answers " + std::to_string(setResult) + "\n";
                continue;
            }
            ++tried;
            const std::optional<ParameterValue> expected = get(key.id, r->kind);
            const DesignSnapshot savedDesign = withoutHistory(design(), key.id);
            std::remove(file.c_str());
            const int32_t saveResult = save(file);
            if (saveResult != FG_OK) {
                ADD_FAILURE() << name << ": the save answers " << saveResult;
                continue;
            }
            ASSERT_TRUE(restart());
            const int32_t loadResult = load(file);
            if (loadResult != FG_OK) {
                ADD_FAILURE() << name << ": saved as " << savedLine(file, key.key) << ", the load answers "
                              << loadResult;
                continue;
            }
            std::string lines;
            const std::optional<ParameterValue> back = get(key.id, r->kind);
            if (!expected || !back || !back->same(*expected, 12))
                lines += "  the get answers " + (back ? toText(*back) : std::string("nothing")) +
                         ", the saving object's " + (expected ? toText(*expected) : std::string("nothing")) +
                         " (saved as " + savedLine(file, key.key) + ")\n";
            const std::string differences = designDifferences(savedDesign, withoutHistory(design(), key.id), 12);
            if (!differences.empty()) lines += "  the design differs from the saving object's:\n" + differences;
            if (!lines.empty()) ADD_FAILURE() << name << ":\n" << lines;
        }
    }
    EXPECT_GT(tried, 0);
    std::cout << a.description->appletName << ": " << tried << " values saved and loaded, " << skipped
              << " refused by their set from the start-up state and skipped\n"
              << skips << "tried in another select mode:" << (inOtherModes.empty() ? " none" : inOtherModes) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Hardened, SavedValues, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
