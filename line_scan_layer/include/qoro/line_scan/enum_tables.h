// The enumeration tables of the line-scan parameters, which the line-scan
// applets share: the allowed values (display text, value, symbolic name)
// of the line trigger, shaft encoder, image trigger, flash, software
// trigger, mirroring and CC parameters. The tables these parameters take
// from the area layer are named here as well. The description tree copies
// them into its enumeration nodes, the setters that accept a value by
// membership check against the same rows, and Info's symbol query knows
// exactly their symbols.
#pragma once

#include <array>
#include <cstddef>

#include "qoro/area/enum_tables.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::line_scan {

// False/True: FG_REVERSE_X
inline constexpr EnumTableRow kFalseTrueTable[] = {
    {"False", 0, "FG_FALSE"},
    {"True", 1, "FG_TRUE"},
};

// Camera control signal source: FG_CCSEL0, FG_CCSEL1, FG_CCSEL2, FG_CCSEL3
inline constexpr EnumTableRow kCcSignalTable[] = {
    {"Exsync", 0, "CC_EXSYNC"},
    {"!Exsync", 6, "CC_NOT_EXSYNC"},
    {"Exsync2", 1, "CC_EXSYNC2"},
    {"!Exsync2", 7, "CC_NOT_EXSYNC2"},
    {"Flash", 2, "CC_STROBEPULSE"},
    {"!Flash", 8, "CC_NOT_STROBEPULSE"},
    {"Gnd", 4, "CC_GND"},
    {"Vcc", 5, "CC_VCC"},
};

// Line trigger mode: FG_LINETRIGGERMODE
inline constexpr EnumTableRow kLineTriggerModeTable[] = {
    {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Gated, Grabber controlled", 6, "GRABBER_CONTROLLED_GATED"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
};

// On/Off: FG_EXSYNCON, FG_SHAFTENCODERON, FG_SHAFTENCODER_COMPENSATION_ENABLE,
// FG_IMGTRIGGERON, FG_FLASHON
using area::kOnOffTable;

// Trigger input source: FG_LINETRIGGERINSRC, FG_SHAFTENCODERINSRC
using area::kTriggerInputSourceTable;

// Trigger input polarity: FG_LINETRIGGERINPOLARITY, FG_IMGTRIGGERINPOLARITY
inline constexpr EnumTableRow kInputPolarityTable[] = {
    {"Low Active", 1, "HIGH_ON_ZERO_LOW"},
    {"High Active", 0, "HIGH_ON_ZERO_HIGH"},
};

// Shaft encoder filter mode: FG_SHAFTENCODERMODE
inline constexpr EnumTableRow kShaftEncoderModeTable[] = {
    {"Filter x1", 1, "FILTER_X1"},
    {"Filter x2", 2, "FILTER_X2"},
    {"Filter x4", 3, "FILTER_X4"},
};

// Shaft encoder leading signal: FG_SHAFTENCODERLEADING
inline constexpr EnumTableRow kShaftEncoderLeadingTable[] = {
    {"Source A", 0, "SOURCE_A"},
    {"Source B", 1, "SOURCE_B"},
};

// Low/High active: FG_EXSYNCPOLARITY, FG_FLASH_POLARITY, FG_SETSOFTWARETRIGGER
inline constexpr EnumTableRow kLowHighTable[] = {
    {"Low Active", 0, "FG_LOW"},
    {"High Active", 1, "FG_HIGH"},
};

// Image trigger mode: FG_IMGTRIGGERMODE
inline constexpr EnumTableRow kImageTriggerModeTable[] = {
    {"Free Run", 0, "FREE_RUN"},
    {"Async External Trigger", 2, "ASYNC_TRIGGER"},
    {"Async Multi Buffer External Trigger", 8, "ASYNC_TRIGGER_MULTIFRAME"},
    {"Gated, External Triggered", 5, "ASYNC_GATED"},
    {"Gated Multi Buffer, External Triggered", 6, "ASYNC_GATED_MULTIFRAME"},
};

// Busy flag: FG_IMGTRIGGER_IS_BUSY
using area::kBusyFlagTable;

// Image trigger source: the trigger inputs (the area layer's rows) and the
// software trigger: FG_IMGTRIGGERINSRC
inline constexpr EnumTableRow kSoftwareTriggerSource = {"Software Trigger", -1, "TRGINSOFTWARE"};

template <std::size_t N>
constexpr std::array<EnumTableRow, N + 1> withSoftwareTrigger(const EnumTableRow (&inputs)[N]) {
    std::array<EnumTableRow, N + 1> rows{};
    for (std::size_t i = 0; i < N; ++i) rows[i] = inputs[i];
    rows[N] = kSoftwareTriggerSource;
    return rows;
}

inline constexpr auto kImageTriggerSourceRows = withSoftwareTrigger(area::kTriggerInputSourceTable);
inline constexpr EnumTable kImageTriggerSourceTable{kImageTriggerSourceRows.data(), kImageTriggerSourceRows.size()};

// Apply: FG_SENDSOFTWARETRIGGER
using area::kApplyTable;

} // namespace qoro::line_scan
