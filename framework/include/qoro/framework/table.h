// A view of a constant array, and the text comparison that the look-ups
// made at compile time use.
#pragma once

#include <cstddef>

namespace qoro {

// A view of a constant array.
template <class T>
struct Table {
    const T* rows = nullptr;
    std::size_t count = 0;

    constexpr Table() = default;
    constexpr Table(const T* r, std::size_t n) : rows(r), count(n) {}
    template <std::size_t N>
    constexpr Table(const T (&array)[N]) : rows(array), count(N) {}

    constexpr const T* begin() const { return rows; }
    constexpr const T* end() const { return rows + count; }
    constexpr const T& operator[](std::size_t i) const { return rows[i]; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
};

constexpr bool sameText(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

} // namespace qoro
