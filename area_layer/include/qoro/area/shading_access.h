// Shading access: an application writes the offset and gain of every pixel
// itself. It allocates a shading object, takes access, fills a line buffer
// per line and writes it into the coefficient tables; giving up access hands
// the tables to the design. Every operation runs under the applet lock,
// which the exports hold for each call (not from taking access to giving
// it up): no two operations on one object run at once, nor one beside a
// set (a shading computation, a Bayer pattern change), get, save or load.
// What a caller writes through a handle's table and line-buffer pointers
// is its own doing, outside the lock.
#pragma once

#include <cstdint>
#include <vector>

#include "qoro/applet_api.h"
#include "qoro/area/shading.h"

namespace qoro::area {

inline constexpr int32_t kShadingComponentsGray = 1;
inline constexpr int32_t kShadingComponentsColor = 3;
// The line buffer holds a full line of three components, whatever the
// handle says.
inline constexpr std::size_t kShadingLineEntries = kShadingSide * kShadingComponentsColor;

// Fixed-point conversions of a line entry into the tables: the product in
// single precision, the sum in double, results limited to 0..65535.
// Not a number: offset 0, gain 65535.
uint16_t shadingOffsetFromSub(float sub);
uint16_t shadingGainFromMult(float mult);

class ShadingAccess {
public:
    explicit ShadingAccess(Shading& shading) : shading(shading) {}
    // Frees the objects the caller did not free.
    ~ShadingAccess();
    ShadingAccess(const ShadingAccess&) = delete;
    ShadingAccess& operator=(const ShadingAccess&) = delete;

    // null when dmaPort is not 0, or the tables or the object cannot be
    // allocated. Resets both tables.
    ShadingHandle* allocShading(int32_t set, int32_t dmaPort);
    int32_t freeShading(ShadingHandle* handle);
    int32_t getAccess(ShadingHandle* handle);
    int32_t setSubValueLine(ShadingHandle* handle, int32_t x, int32_t component, float value);
    int32_t setMultValueLine(ShadingHandle* handle, int32_t x, int32_t component, float value);
    int32_t setFixedPatternNoiseLine(ShadingHandle* handle, int32_t x, int32_t component, int32_t on);
    int32_t getMaxLine(ShadingHandle* handle);
    // Writes the entries that were given into table row `line`: with three
    // components, each pixel's entry of its Bayer colour.
    int32_t writeActLine(ShadingHandle* handle, int32_t line);
    // Gives up access and hands the tables to the design.
    int32_t freeAccess(ShadingHandle* handle);

    // A handle this object handed out, with access taken.
    bool hasAccess(const ShadingHandle* handle) const { return known(handle) && handle->accessTaken; }

private:
    bool known(const ShadingHandle* handle) const;
    // A known handle with access taken and sizes the line buffer holds;
    // null otherwise.
    ShadingLineEntry* entryOf(ShadingHandle* handle, int32_t x, int32_t component);

    Shading& shading;
    std::vector<ShadingHandle*> handles_;  // handed out and not yet freed
};

} // namespace qoro::area
