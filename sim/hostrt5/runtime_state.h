// The state of the simulated host runtime: the live host handles, each
// with its design, its native values and its description tree, and what
// the test controls set (faults, results, the journal of calls). One mutex
// guards all of it.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "coefficients.h"
#include "design_tree.h"
#include "qoro/hostrt5_types.h"
#include "sim/hostrt5_control.h"
#include "values.h"

// The host handle: the design the board was initialised with, its values
// and its description.
struct FgHostHandle {
    qoro::sim::Design design;
    std::vector<qoro::sim::rt::NativeValue> values; // by native id - SIMRT_FIRST_NATIVE_ID
    std::map<std::string, int32_t, std::less<>> ids;  // found by a plain name, with no copy
    qoro::sim::rt::Tree tree;
    int32_t lastError = 0;
};

namespace qoro::sim::rt {

const std::map<int32_t, int64_t>& defaultStandardValues();

// The one standard id a host may set: the acquisition timeout.
inline constexpr int32_t kSettableStandardId = 600;

struct Runtime {
    std::mutex mutex;
    std::map<FgHostHandle*, std::unique_ptr<FgHostHandle>> handles;
    std::vector<FgHostHandle*> initOrder; // live handles, most recent last
    bool initFails = false;
    int32_t initFailNumber = 0;
    int32_t initError = 0;
    std::map<std::string, int32_t> nativeWriteFaults, nativeReadFaults;
    std::map<int32_t, int32_t> idWriteFaults, idReadFaults;
    // Fails one later parameter write (any id) once: the writesToFault-th
    // from when it was set that no fault by name or id failed; 0 for none.
    uint32_t writesToFault = 0;
    int32_t writeFaultCode = 0;
    std::map<int32_t, int64_t> standardValues = defaultStandardValues();
    std::map<std::string, int64_t> results;
    std::optional<int32_t> handleErrorNumber;
    std::deque<SimJournalEntry> journal;
    std::deque<std::string> journalTexts;
    bool journaling = true;
    SimJournalEntry scratch{};  // takes the fields of calls while journaling is off

    FgHostHandle* find(FgHostHandle* fg) {
        auto it = handles.find(fg);
        return it == handles.end() ? nullptr : it->second.get();
    }
    FgHostHandle* newest() { return initOrder.empty() ? nullptr : initOrder.back(); }
    const char* keep(const char* text) {
        if (!text || !journaling) return nullptr;
        journalTexts.emplace_back(text);
        return journalTexts.back().c_str();
    }
    SimJournalEntry& record(const char* function, FgHostHandle* fg) {
        if (!journaling) return scratch;
        journal.emplace_back();
        SimJournalEntry& e = journal.back();
        std::memset(&e, 0, sizeof e);
        e.function = function;
        e.fgHandle = fg;
        return e;
    }
    int64_t result(const char* function) const {
        auto it = results.find(function);
        return it == results.end() ? 0 : it->second;
    }
    void reset() {
        handles.clear();
        initOrder.clear();
        initFails = false;
        initFailNumber = 0;
        initError = 0;
        nativeWriteFaults.clear();
        nativeReadFaults.clear();
        idWriteFaults.clear();
        writesToFault = 0;
        writeFaultCode = 0;
        idReadFaults.clear();
        standardValues = defaultStandardValues();
        results.clear();
        handleErrorNumber.reset();
        journal.clear();
        journalTexts.clear();
        journaling = true;
        qoro::sim::resetCoefficients();
    }
};

// The one runtime of the process.
Runtime& runtime();

int32_t saturate32(int64_t v);
// A new handle for a design: every native value at its initial value.
std::unique_ptr<FgHostHandle> makeHandle(const Design& design);
// The value of a native id or name, or null.
NativeValue* nativeById(FgHostHandle* fg, int32_t id);
NativeValue* nativeByName(FgHostHandle* fg, const char* name);

} // namespace qoro::sim::rt
