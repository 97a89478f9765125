// The native get and set of the simulated runtime: a caller's value of a
// type code into a native value and out again, with the checks of array
// elements and blocks; the journal's record of a value and the faults the
// controls inject.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "runtime_state.h"

namespace qoro::sim::rt {

std::size_t blockElementWidth(int32_t valueType);
int32_t checkBlock(const NativeValue& v, const ArrayBlock& block);
// Whether a write holds a native to the minimum and maximum its design
// declares: a host's write does, the test control that sets what the design
// reports does not.
enum class Limits { Enforced, Ignored };

// 0, or the runtime's error code (nothing changed). With the limits
// enforced, a value (any element of an array write) below the design's
// minimum or above its maximum is SIMRT_ERR_OUTSIDE_LIMITS.
int32_t setNative(NativeValue& v, const void* value, int32_t type, Limits limits);
// 0, or the runtime's error code; e (when given) receives the value read.
int32_t getNative(const NativeValue& v, void* value, int32_t type, SimJournalEntry* e);

// What a set or get call hands over, for the journal.
void recordValue(Runtime& r, SimJournalEntry& e, const void* value, int32_t type);
// The fault injected for an id (by id, else by the native name), or 0.
int32_t injected(const std::map<int32_t, int32_t>& byId, const std::map<std::string, int32_t>& byName,
                 FgHostHandle* fg, int32_t id);
// Stores a non-zero code as the handle's last error; answers the code.
int32_t failOn(FgHostHandle* fg, int32_t code);

} // namespace qoro::sim::rt
