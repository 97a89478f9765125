// Compiled by the tests, once as it stands (it must compile) and once for
// each mistake below (the compilation must fail, naming what is wrong): a
// record of the applet's own set that its registry order leaves out, and
// a parameter of its tree order that its registry order leaves out (either
// would build into a parameter no host finds by name, sets or saves), and
// a record whose id the front ends route to the registers.
#include "qoro/framework/parameter_record.h"

namespace qoro {
namespace {

// clang-format off
inline constexpr auto kWidth = record({
        QORO_PARAMETER(FG_WIDTH),
        .description = "Image width.",
        .node = {.parent = "ROI", .text = "Width", .type = NodeType::Uint32, .access = kAccessReadWrite,
                 .attribute = kAttribute1, .minimum = 32u, .maximum = 4096u, .increment = 16u},
    });
inline constexpr auto kHeight = record({
        QORO_PARAMETER(FG_HEIGHT),
        .description = "Image height.",
        .node = {.parent = "ROI", .text = "Height", .type = NodeType::Uint32, .access = kAccessReadWrite,
                 .attribute = kAttribute1, .minimum = 1u, .maximum = 4096u, .increment = 1u},
    });
inline constexpr auto kTimeout =
    record({QORO_PARAMETER(FG_TIMEOUT), .description = "Timeout.", .kind = RecordKind::Int});
#ifdef ID_BEYOND_THE_STANDARD_RANGE
// With QORO_ENABLE_DRA on, the front ends give this id to a register.
enum OwnId : int32_t { FG_BEYOND = 1000001 };
inline constexpr auto kBeyond =
    record({QORO_PARAMETER_IN(::qoro, FG_BEYOND), .description = "", .kind = RecordKind::Int});
#endif
// clang-format on

inline constexpr auto kOwnRecords = recordSet(kWidth, kTimeout);
inline constexpr auto kLayerRecords = recordSet(kHeight);
using Records = RecordSets<Takes<>, kOwnRecords, kLayerRecords>;

#ifdef OWN_RECORD_NOT_IN_REGISTRY
inline constexpr int32_t kRegistryOrder[] = {FG_WIDTH, FG_HEIGHT};
#elif defined(TREE_PARAMETER_NOT_IN_REGISTRY)
inline constexpr int32_t kRegistryOrder[] = {FG_WIDTH, FG_TIMEOUT};
#else
// A layer's record the applet does not offer needs no place.
inline constexpr int32_t kRegistryOrder[] = {FG_WIDTH, FG_HEIGHT, FG_TIMEOUT};
#endif
inline constexpr TreeEntry kTreeOrder[] = {category(nullptr, "ROI"), FG_WIDTH, FG_HEIGHT};

inline constexpr auto kParameters = registryOf<Records, kRegistryOrder>();
inline constexpr auto kCatalogue = catalogueOf<Records, kTreeOrder, kRegistryOrder>();
static_assert(kParameters.size() == std::size(kRegistryOrder) && kCatalogue.size() == 3);

} // namespace
} // namespace qoro
