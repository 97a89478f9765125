/*
 * Loads the two shading coefficient images and keeps what the test controls may look at
 * afterwards. loadCoefficients reads both files into local tables and replaces the kept ones only
 * once both have been accepted. The C controls choose beforehand what a load retains, either full
 * copies or single watched entries, and read it back later. They share one state object under its
 * own mutex, so a position has to be watched, or full copying switched on, before the load whose
 * entries are wanted.
 */
#include "coefficients.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "imagert.h"

#pragma GCC visibility push(default)
#include "sim/hostrt5_control.h"
#pragma GCC visibility pop

namespace qoro::sim {

namespace {

constexpr std::size_t kSide = 8192;
// An entry takes two neighbouring 8-bit pixels, so a row of 8192 entries is 16384 pixels wide.
constexpr int kFileWidth = 2 * static_cast<int>(kSide);
constexpr int kFileHeight = static_cast<int>(kSide);

using Position = std::pair<uint32_t, uint32_t>;  // row, column

// In the paired members index 0 belongs to the offset file and index 1 to the gain file. The
// watched positions are requests that survive a load, while full and kept are its results and
// change together.
struct Coefficients {
    std::mutex mutex;  // the controls run outside the runtime's lock
    bool keepAll = false;
    std::set<Position> watched[2];
    // Full copies (keepAll) or the watched entries of the last load.
    std::vector<uint16_t> full[2];
    std::vector<std::pair<Position, uint16_t>> kept[2];
    int32_t loads = 0;
};

Coefficients& state() {
    static Coefficients c;
    return c;
}

// Frees the image on every way out of the loop body, the early error returns included. imageFree
// gets a null pointer if the read fails without setting data.
struct Pixels {
    void* data = nullptr;
    ~Pixels() { imageFree(data); }
};

// Joins the low byte and the high byte that follows it. Row 1, column 2 starts at byte (8192 + 2)
// * 2 = 16388; bytes 0x34 0x12 there give 0x1234.
uint16_t entryAt(const unsigned char* bytes, std::size_t row, std::size_t column) {
    const std::size_t at = (row * kSide + column) * 2;
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

} // namespace

int32_t loadCoefficients(const std::string& offsetFile, const std::string& gainFile) {
    Coefficients& c = state();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Filled aside so that a bad gain file cannot leave new offsets beside old gains.
    std::vector<uint16_t> full[2];
    std::vector<std::pair<Position, uint16_t>> kept[2];
    const std::string* files[2] = {&offsetFile, &gainFile};
    for (int t = 0; t < 2; ++t) {
        Pixels pixels;
        int width = 0, height = 0, bits = 0, samples = 0;
        if (!imageReadFile(files[t]->c_str(), &pixels.data, &width, &height, &bits, &samples))
            return SIMRT_ERR_COEFFICIENT_FILE;
        if (width != kFileWidth || height != kFileHeight || bits != 8 || samples != 1)
            return SIMRT_ERR_COEFFICIENT_FILE;
        const auto* bytes = static_cast<const unsigned char*>(pixels.data);
        // A full copy takes 8192 * 8192 * 2 bytes, 128 MiB for each table.
        if (c.keepAll) {
            static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "entries copied as they lie");
            full[t].resize(kSide * kSide);
            std::memcpy(full[t].data(), bytes, kSide * kSide * sizeof(uint16_t));
        }
        for (const Position& p : c.watched[t]) kept[t].emplace_back(p, entryAt(bytes, p.first, p.second));
    }
    for (int t = 0; t < 2; ++t) {
        c.full[t] = std::move(full[t]);
        c.kept[t] = std::move(kept[t]);
    }
    ++c.loads;
    return 0;
}

void resetCoefficients() {
    Coefficients& c = state();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.keepAll = false;
    for (int t = 0; t < 2; ++t) {
        c.watched[t].clear();
        c.full[t] = {};
        c.kept[t].clear();
    }
    c.loads = 0;
}

} // namespace qoro::sim

extern "C" {

// Switching on affects later loads only. Switching off drops the copies at once, and lookups then
// find just the entries that were watched at the last load.
void simrt_keepAllCoefficients(int32_t on) {
    auto& c = qoro::sim::state();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.keepAll = on != 0;
    if (!c.keepAll)
        for (auto& table : c.full) table = {};
}

int32_t simrt_watchCoefficient(int32_t table, uint32_t row, uint32_t column) {
    if (table < 0 || table > 1 || row >= qoro::sim::kSide || column >= qoro::sim::kSide)
        return SIMRT_ERR_OUT_OF_RANGE;
    auto& c = qoro::sim::state();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.watched[table].emplace(row, column);
    return 0;
}

int32_t simrt_coefficient(int32_t table, uint32_t row, uint32_t column, uint16_t* value) {
    if (table < 0 || table > 1 || row >= qoro::sim::kSide || column >= qoro::sim::kSide || !value)
        return SIMRT_ERR_OUT_OF_RANGE;
    auto& c = qoro::sim::state();
    std::lock_guard<std::mutex> lock(c.mutex);
    // A full copy answers for any position, so the watched entries are searched only without one.
    if (!c.full[table].empty()) {
        *value = c.full[table][row * qoro::sim::kSide + column];
        return 0;
    }
    for (const auto& [position, entry] : c.kept[table]) {
        if (position.first == row && position.second == column) {
            *value = entry;
            return 0;
        }
    }
    return SIMRT_ERR_INVALID_PARAMETER;
}

int32_t simrt_coefficientLoads(void) {
    auto& c = qoro::sim::state();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.loads;
}

} // extern "C"
