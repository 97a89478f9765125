// The sources an output line of the trigger system can carry, and the
// enumeration rows the applets describe the selections with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "qoro/framework/applet_tables.h"

namespace qoro::area {

// What an output line can carry: a selection value of FG_TRIGGERCC_SELECTn
// or FG_TRIGGEROUT_SELECTn, and the design's select value and polarity for
// it (select 0 to 3 a pulse-form generator, 4 the input bypass, 5 the
// constant level; the polarity inverts).
struct SignalSource {
    int32_t value;
    const char* text;
    const char* symbol;               // trigger outputs
    const char* cameraControlSymbol;  // camera-control lines
    uint32_t select;
    bool inverted;
};

inline constexpr uint32_t kConstantLevelSelect = 5;

inline constexpr SignalSource kSignalSources[] = {
    {0, "Pulse Generator 0", "PULSEGEN0", "CC_PULSEGEN0", 0, false},
    {1, "Pulse Generator 1", "PULSEGEN1", "CC_PULSEGEN1", 1, false},
    {2, "Pulse Generator 2", "PULSEGEN2", "CC_PULSEGEN2", 2, false},
    {3, "Pulse Generator 3", "PULSEGEN3", "CC_PULSEGEN3", 3, false},
    {4, "Gnd", "GND", "CC_GND", kConstantLevelSelect, false},
    {5, "Vcc", "VCC", "CC_VCC", kConstantLevelSelect, true},
    {6, "Not Pulse Generator 0", "NOT_PULSEGEN0", "CC_NOT_PULSEGEN0", 0, true},
    {7, "Not Pulse Generator 1", "NOT_PULSEGEN1", "CC_NOT_PULSEGEN1", 1, true},
    {8, "Not Pulse Generator 2", "NOT_PULSEGEN2", "CC_NOT_PULSEGEN2", 2, true},
    {9, "Not Pulse Generator 3", "NOT_PULSEGEN3", "CC_NOT_PULSEGEN3", 3, true},
    {10, "Input Bypass", "INPUT_BYPASS", "CC_INPUT_BYPASS", 4, false},
    {11, "Not Input Bypass", "NOT_INPUT_BYPASS", "CC_NOT_INPUT_BYPASS", 4, true},
};

// The row of a selection value, or null.
constexpr const SignalSource* findSignalSource(int32_t value) {
    for (const SignalSource& s : kSignalSources)
        if (s.value == value) return &s;
    return nullptr;
}

// The design's select value for a selection (0 for an unknown value).
constexpr uint32_t cameraControlSourceToSelect(int32_t value) {
    const SignalSource* s = findSignalSource(value);
    return s ? s->select : 0;
}

constexpr bool isCameraControlSourceInverted(int32_t value) {
    const SignalSource* s = findSignalSource(value);
    return s && s->inverted;
}

// The enumeration rows of the selections: the trigger-output symbols, or
// those of the camera-control lines.
template <std::size_t N>
constexpr std::array<EnumTableRow, N> signalSourceRows(const SignalSource (&sources)[N], bool cameraControl) {
    std::array<EnumTableRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = EnumTableRow{sources[i].text, sources[i].value,
                               cameraControl ? sources[i].cameraControlSymbol : sources[i].symbol};
    return rows;
}

} // namespace qoro::area
