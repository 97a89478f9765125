/*
 * Holds what a wrapper needs from its host: the loaded library, the table of its functions, the
 * parameter tree and the HAP image, all given up together when the context is destroyed. Beside it
 * stand two process-wide handle cells, and helpers that copy single elements or whole blocks
 * between a caller's structures and plain tables.
 */
#include "qoro/framework/host_context.h"

#include <atomic>
#include <cstring>

#include "designrt.h"
#include "qoro/framework/parameter_info_tree.h"

namespace qoro {

// The macro turns each listed name into both a table field and the text looked up in the library,
// so the two cannot drift apart.
void bindHostFunctions(HostFunctionTable& table, platform::LibraryHandle module) {
#define QORO_BIND_HOST_FUNCTION(type, name) \
    table.name = reinterpret_cast<type>(platform::getProcAddress(module, #name));
    QORO_HOST_FUNCTIONS(QORO_BIND_HOST_FUNCTION)
#undef QORO_BIND_HOST_FUNCTION
}

HostContext::HostContext()
    : functions(new HostFunctionTable()), parameterInfo(new ParameterInfoTree()) {}

// The bound function pointers lead into the library and are dead once it is unloaded.
HostContext::~HostContext() {
    if (hostModule) platform::freeLibrary(hostModule);
    if (hapHandle) hapRelease(hapHandle);
    delete functions;
    delete parameterInfo;
}

namespace {
std::atomic<void*> boardCell{nullptr};
std::atomic<HapImage*> hapCell{nullptr};
} // namespace

// A null handle only reads the cell, so a stored handle can be replaced but not cleared through
// this call.
void* currentBoardHandle(void* handle) {
    if (handle) boardCell.store(handle);
    return boardCell.load();
}

HapImage* currentHapHandle(HapImage* handle) {
    if (handle) hapCell.store(handle);
    return hapCell.load();
}

void putArrayElement32(uint32_t* table, const ArrayElement32* element) {
    if (element) table[element->index] = element->value;
}

void getArrayElement32(const uint32_t* table, ArrayElement32* element) {
    if (element) element->value = table[element->index];
}

void putArrayElement64(uint64_t* table, const ArrayElement64* element) {
    if (element) table[element->index] = element->value;
}

void getArrayElement64(const uint64_t* table, ArrayElement64* element) {
    if (element) element->value = table[element->index];
}

namespace {
// Bytes per element. Width 0 marks a type without a block form, and both block copies then do
// nothing.
std::size_t elementWidth(int32_t valueType) {
    switch (valueType) {
    case 1:
    case 2:
        return 4;
    case 3:
    case 4:
    case 5:
        return 8;
    default:
        return 0;
    }
}
} // namespace

void putArrayBlock(void* table, const ArrayBlock* block) {
    if (!block) return;
    const std::size_t width = elementWidth(block->valueType);
    if (width == 0 || block->count == 0) return;
    // Offsets are in bytes: value type 3 with firstIndex 10 and count 4 copies 32 bytes to offset
    // 80.
    std::memcpy(static_cast<char*>(table) + width * block->firstIndex, block->values,
                width * block->count);
}

void getArrayBlock(const void* table, ArrayBlock* block) {
    if (!block) return;
    const std::size_t width = elementWidth(block->valueType);
    if (width == 0 || block->count == 0) return;
    std::memcpy(block->values, static_cast<const char*>(table) + width * block->firstIndex,
                width * block->count);
}

} // namespace qoro
