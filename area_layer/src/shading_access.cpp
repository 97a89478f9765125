/*
 * Turns caller-supplied shading corrections into 16-bit table entries, one image line at a time,
 * through handles this class owns. A caller allocates a handle, takes access, fills the line
 * buffer with values by pixel and component, and commits the buffer to a numbered line, repeating
 * this as needed; giving up access then loads the coefficients. Handles share one pair of offset
 * and gain tables, held by the shading object. A handle passed in is first looked up in the list
 * of live ones, so a pointer that is not in it is refused without being dereferenced.
 */
#include "qoro/area/shading_access.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "qoro/framework/error_codes.h"

namespace qoro::area {

namespace {

// Values of the fields no operation reads.
constexpr int32_t kReservedFields[3] = {16, 8, 16};

// x truncated into 0..65535 (x is not a number here).
uint16_t clampEntry(double x) {
    if (x >= 65536.0) return kMaxCoefficient;
    if (x < 0.0) return 0;
    // The two checks above leave 0 up to just below 65536, so both conversions are defined and
    // lose nothing but the fraction: 65535.9 gives 65535.
    return static_cast<uint16_t>(static_cast<int32_t>(x));
}

// Bounds the two fields that later size the line buffer indexing. They are checked at each use as
// well as set at allocation, because the caller holds a pointer to the handle and can change them.
bool sizesValid(const ShadingHandle& h) {
    return h.maxWidth >= 1 && h.maxWidth <= static_cast<int32_t>(kShadingSide) &&
           (h.components == kShadingComponentsGray || h.components == kShadingComponentsColor);
}

void freeHandle(ShadingHandle* handle) {
    delete[] handle->lineBuffer;
    delete handle;
}

} // namespace

uint16_t shadingOffsetFromSub(float sub) {
    const double x = static_cast<double>(sub * 256.0f) + 0.5;
    return std::isnan(x) ? 0 : clampEntry(x);
}

// The entry counts 1/4096 steps, so 1.0 is stored as 4096 and 16.0 saturates. NaN must be caught
// before clampEntry, since it fails both comparisons there and would reach the integer conversion.
uint16_t shadingGainFromMult(float mult) {
    const double x = static_cast<double>(mult * 4096.0f) + 0.5;
    return std::isnan(x) ? kMaxCoefficient : clampEntry(x);
}

ShadingAccess::~ShadingAccess() {
    for (ShadingHandle* handle : handles_) freeHandle(handle);
}

bool ShadingAccess::known(const ShadingHandle* handle) const {
    return handle && std::find(handles_.begin(), handles_.end(), handle) != handles_.end();
}

ShadingHandle* ShadingAccess::allocShading(int32_t, int32_t dmaPort) {
    if (dmaPort != 0) return nullptr;
    try {
        // Both resets come before the allocations, so a failure here has nothing to release. They
        // act on the tables that other live handles commit to as well.
        shading.resetShadingOffsetBuffer();
        shading.resetShadingGainBuffer();
    } catch (int) {
        return nullptr;
    }
    auto* handle = new (std::nothrow) ShadingHandle{};
    if (!handle) return nullptr;
    handle->lineBuffer = new (std::nothrow) ShadingLineEntry[kShadingLineEntries]{};
    if (!handle->lineBuffer) {
        delete handle;
        return nullptr;
    }
    // Growing the list can throw, and until the handle is in it nothing else would free it.
    try {
        handles_.push_back(handle);
    } catch (...) {
        freeHandle(handle);
        return nullptr;
    }
    handle->maxWidth = static_cast<int32_t>(kShadingSide);
    handle->maxLines = static_cast<int32_t>(kShadingSide);
    handle->components = kShadingComponentsGray;
    std::copy(std::begin(kReservedFields), std::end(kReservedFields), handle->reserved);
    handle->entrySize = sizeof(ShadingLineEntry);
    handle->offsetTable = shading.offsetTable();
    handle->gainTable = shading.gainTable();
    // The write-back, for the layout only: giving up access calls the
    // hand-over directly, never through caller memory.
    void (Shading::*writeBack)() = &Shading::loadShadingCoefficients;
    static_assert(sizeof writeBack == sizeof handle->writeBack, "member pointer of two words");
    // A member pointer cannot be cast to plain words, so its bytes are copied; the assertion above
    // keeps the copy inside the field.
    std::memcpy(handle->writeBack, &writeBack, sizeof writeBack);
    handle->accessTaken = false;
    return handle;
}

int32_t ShadingAccess::freeShading(ShadingHandle* handle) {
    auto it = std::find(handles_.begin(), handles_.end(), handle);
    if (!handle || it == handles_.end()) return FG_INVALID_ARGUMENT;
    // The handle leaves the list before it is deleted, so the destructor does not free it a second
    // time. Freeing does not load the coefficients; freeAccess does that.
    handles_.erase(it);
    freeHandle(handle);
    return FG_OK;
}

int32_t ShadingAccess::getAccess(ShadingHandle* handle) {
    // Access is held per handle: a second call without freeAccess in between is refused, while
    // another handle can still take its own.
    if (!known(handle) || handle->accessTaken) return FG_INVALID_ARGUMENT;
    handle->accessTaken = true;
    return FG_OK;
}

ShadingLineEntry* ShadingAccess::entryOf(ShadingHandle* handle, int32_t x, int32_t component) {
    if (!known(handle) || !handle->accessTaken || !sizesValid(*handle)) return nullptr;
    if (x < 0 || x >= handle->maxWidth || component < 0 || component >= handle->components) return nullptr;
    // Components of a pixel lie side by side in descending order. With three components, x = 1 and
    // component 0 give 3 * 2 - 0 - 1 = 5, and component 2 gives 3; with one component the index is
    // x.
    const auto index = static_cast<std::size_t>(handle->components) * static_cast<std::size_t>(x + 1) -
                       static_cast<std::size_t>(component) - 1;
    return &handle->lineBuffer[index];
}

int32_t ShadingAccess::setSubValueLine(ShadingHandle* handle, int32_t x, int32_t component, float value) {
    ShadingLineEntry* entry = entryOf(handle, x, component);
    if (!entry) return FG_INVALID_ARGUMENT;
    entry->sub = value;
    // The flag lets writeActLine tell an explicit 0 from a value that was not given.
    entry->subSet = true;
    return FG_OK;
}

int32_t ShadingAccess::setMultValueLine(ShadingHandle* handle, int32_t x, int32_t component, float value) {
    ShadingLineEntry* entry = entryOf(handle, x, component);
    if (!entry) return FG_INVALID_ARGUMENT;
    entry->mult = value;
    entry->multSet = true;
    return FG_OK;
}

int32_t ShadingAccess::setFixedPatternNoiseLine(ShadingHandle* handle, int32_t x, int32_t component,
                                                int32_t on) {
    ShadingLineEntry* entry = entryOf(handle, x, component);
    if (!entry) return FG_INVALID_ARGUMENT;
    entry->fixedPatternNoise = on != 0;
    entry->fpnSet = true;
    return FG_OK;
}

int32_t ShadingAccess::getMaxLine(ShadingHandle* handle) {
    if (!known(handle) || !handle->accessTaken) return FG_INVALID_ARGUMENT;
    return handle->maxLines;
}

int32_t ShadingAccess::writeActLine(ShadingHandle* handle, int32_t line) {
    if (!known(handle) || !handle->accessTaken) return FG_INVALID_ARGUMENT;
    if (line < 0 || line >= static_cast<int32_t>(kShadingSide) || !sizesValid(*handle)) return FG_OUT_OF_RANGE;
    uint16_t* offsets = shading.offsetTable();
    uint16_t* gains = shading.gainTable();
    if (!offsets || !gains) return FG_OUT_OF_RANGE;  // not reachable: allocation made both

    const auto row = static_cast<std::size_t>(line) * kShadingSide;
    const bool color = handle->components == kShadingComponentsColor;
    const int32_t pattern = shading.bayerPattern ? shading.bayerPattern->partner() : -1;
    const auto width = static_cast<std::size_t>(handle->maxWidth);
    for (std::size_t i = 0; i < width; ++i) {
        // Components lie in reverse order: red (2) first.
        const std::size_t index =
            color ? 3 * i + 2 - static_cast<std::size_t>(BayerWhiteBalance::bayerColorIndex(static_cast<uint32_t>(i),
                                                                        static_cast<uint32_t>(line), pattern))
                  : i;
        const ShadingLineEntry& entry = handle->lineBuffer[index];
        // An entry without its flag leaves the table value as it was, so offsets and gains of one
        // line can be committed in separate passes.
        if (entry.subSet) offsets[row + i] = shadingOffsetFromSub(entry.sub);
        if (entry.multSet) gains[row + i] = shadingGainFromMult(entry.mult);
    }
    // Clears the flags along with the values, so nothing from this line is carried into the next
    // one committed.
    std::fill(handle->lineBuffer, handle->lineBuffer + width * static_cast<std::size_t>(handle->components),
              ShadingLineEntry{});
    return FG_OK;
}

int32_t ShadingAccess::freeAccess(ShadingHandle* handle) {
    if (!known(handle) || !handle->accessTaken) return FG_INVALID_ARGUMENT;
    // Access ends before the load is tried. If the load fails, its code is returned and the caller
    // must take access again before another attempt.
    handle->accessTaken = false;
    try {
        shading.loadShadingCoefficients();
    } catch (int code) {
        return code;
    }
    return FG_OK;
}

} // namespace qoro::area
