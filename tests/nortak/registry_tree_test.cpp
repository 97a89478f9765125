// Nortak's description tree, read through its exports (its registry, events
// and GenICam description are the registry suite's rows,
// tests/support/registry_suite.cpp).

#include "compiled_tables.h"
#include "nortak/parameter_ids.h"
#include "nortak_fixture.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {
namespace {

using namespace qoro::nortak;

// The fixture is taken over unchanged; the class only gives these tests a suite name of their own.
class NortakRegistry : public NortakParameters {};

// The parameter nodes of Nortak's catalogue in creation order: id and
// attribute.
std::vector<std::pair<int32_t, int32_t>> catalogueNodes() {
    std::vector<std::pair<int32_t, int32_t>> nodes;
    // Category rows are left out because they become the roots, which the test compares separately
    // by text.
    for (const CatalogueRow& row : nortakTables().description->catalogue)
        if (row.type != PARAMETER_INFO_CATEGORY) nodes.emplace_back(row.id, row.attribute);
    return nodes;
}

TEST_F(NortakRegistry, TreeHoldsItsRootsAndNodesAsBuilt) {
    // The roots oldest first, as made; every parameter sits directly under
    // its root.
    std::vector<const ParameterInfoNode*> made;
    // The walk starts at the newest root and follows the links to older ones. Inserting each at
    // the front turns the list round into the order of creation.
    for (const ParameterInfoNode* r = (*session)->Fg_getParameterInfo(handle(), 0); r; r = r->olderRoot)
        made.insert(made.begin(), r);
    std::vector<std::string> roots;
    std::vector<std::pair<int32_t, int32_t>> nodes;
    for (const ParameterInfoNode* r : made) {
        roots.push_back(r->text);
        for (int32_t i = 0; i < r->u.category.childCount; ++i) {
            const ParameterInfoNode* n = r->u.category.children[i];
            // A category below a root would mean a deeper tree, whose parameters this two-level
            // walk would miss.
            EXPECT_NE(n->type, PARAMETER_INFO_CATEGORY) << n->text;
            nodes.emplace_back(n->id, n->attribute);
        }
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"Test Mode", "Image Dimension", "DMA Performance", "Camera",
                                               "Buffer", "Output Format", "RAM Test", "GPIO", "User LED",
                                               "Events", "Miscellaneous"}));
    // Both lists are ordered, so a parameter that is missing, doubled or out of sequence fails, as
    // does one with a different attribute.
    EXPECT_EQ(nodes, catalogueNodes());

    const ParameterInfoNode* rate = node(FG_DMA_PERFORMANCE_FRAMERATE);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->type, PARAMETER_INFO_DOUBLE);
    EXPECT_EQ(rate->u.dbl.minimum, 0.931323);
    EXPECT_EQ(rate->u.dbl.maximum, 125000000.0);
    // The increment is one over the maximum: 1 / 125000000 is 8e-09.
    EXPECT_EQ(rate->u.dbl.increment, 8e-09);
    EXPECT_STREQ(rate->unit, "fps");
    EXPECT_EQ(rate->access, 7);
    const ParameterInfoNode* format = node(qoro::FG_FORMAT);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->access, 7);
    ASSERT_EQ(format->u.enumeration.entryCount, 1);
    EXPECT_STREQ(format->u.enumeration.entryTexts[0], "Gray 8bit");
    const ParameterInfoNode* select = node(FG_OUTPUT_SELECT);
    ASSERT_NE(select, nullptr);
    std::vector<int32_t> values(select->u.enumeration.entryValues,
                                select->u.enumeration.entryValues + select->u.enumeration.entryCount);
    // The values are listed in the order of the entries, not sorted. After 257 and 258 come pairs
    // for RAM 0 to 3, 16 times the RAM's number and the same plus 256, so the last one is 3 * 16 +
    // 256 = 304.
    EXPECT_EQ(values, (std::vector<int32_t>{257, 258, 0, 256, 16, 272, 32, 288, 48, 304}));
    const ParameterInfoNode* width = node(qoro::FG_WIDTH);
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->u.u32.increment, 32u);
    EXPECT_EQ(width->access, 3);
    // The misspelt texts here and below are the ones the applet shows. Correcting them in the test
    // alone would make it fail.
    EXPECT_STREQ(node(FG_ERROR_OCCURRED)->text, "Erorr Occured");
    EXPECT_STREQ(node(FG_ERROR_COUNT_RAM1)->text, "Errors Count RAM 1");
    EXPECT_STREQ(node(qoro::FG_SYSTEMMONITOR_FPGA_VCC_INT)->text, "FGPA Vcc Int");
    // The maximum is the largest value of 57 bits, 2^57 - 1.
    EXPECT_EQ(node(qoro::FG_SYSTEMMONITOR_FPGA_DNA)->u.u64.maximum, (uint64_t{1} << 57) - 1);
    // The parameter can be read, yet it has no node in the tree.
    EXPECT_EQ(node(qoro::FG_NR_OF_DMAS), nullptr);

    // Sets leave the nodes as they are.
    ASSERT_EQ(setInt(qoro::FG_WIDTH, 4096), 0);
    ASSERT_EQ(setInt(FG_OUTPUT_SELECT, 258), 0);
    // The nodes describe the accepted range and not the current value, so a width of 4096 leaves
    // the maximum at 16384.
    EXPECT_EQ(node(qoro::FG_WIDTH)->u.u32.maximum, 16384u);
    EXPECT_EQ(node(qoro::FG_HEIGHT)->u.u32.maximum, 65536u);
    EXPECT_EQ(node(qoro::FG_WIDTH)->access, 3);
}

} // namespace
} // namespace qoro::test
