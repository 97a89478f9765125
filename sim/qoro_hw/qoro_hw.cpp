// The board's register store: 64-bit cells per (board handle, register id),
// created on first write. Any non-null pointer names a board; failures can
// be injected per register for reads and writes. One mutex guards it all.
#include <map>
#include <mutex>
#include <utility>

#pragma GCC visibility push(default)
#include "qoro_hw.h"
#include "sim/board_control.h"
#pragma GCC visibility pop

namespace {

using Key = std::pair<void*, int32_t>;

// Faults sit in their own maps, apart from the values, so injecting one never alters a cell and
// lifting it brings the old value back into view.
struct Store {
    std::mutex mutex;
    std::map<Key, uint64_t> registers;
    std::map<Key, int32_t> readFaults;
    std::map<Key, int32_t> writeFaults;
    int32_t writes = 0;
};

// The static is built on the first call, which C++ makes thread-safe, so the mutex exists before a
// caller can lock it.
Store& store() {
    static Store s;
    return s;
}

// The caller must hold the mutex. Code 0 erases the entry, so an entry's presence alone means
// "fail" and lookups need no test for zero.
void setFault(std::map<Key, int32_t>& faults, void* board, int32_t id, int32_t code) {
    if (code == 0)
        faults.erase({board, id});
    else
        faults[{board, id}] = code;
}

} // namespace

extern "C" {

int32_t boardWriteRegister(void* boardHandle, int32_t registerId, uint64_t value) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Counted before the checks: a null-board write, a faulted write and a successful one add 3.
    ++s.writes;
    if (!boardHandle) return QOROHW_SIM_ERR_NO_BOARD;
    auto fault = s.writeFaults.find({boardHandle, registerId});
    // Returning before the store keeps the cell's previous value.
    if (fault != s.writeFaults.end()) return fault->second;
    s.registers[{boardHandle, registerId}] = value;
    return 0;
}

int32_t boardReadRegister(void* boardHandle, int32_t registerId, uint64_t* value) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!boardHandle) return QOROHW_SIM_ERR_NO_BOARD;
    if (!value) return QOROHW_SIM_ERR_INVALID_ARGUMENT;
    auto fault = s.readFaults.find({boardHandle, registerId});
    // On this and the earlier error returns *value is left untouched.
    if (fault != s.readFaults.end()) return fault->second;
    // find rather than operator[]: an unwritten register reads as 0 with success, yet no cell
    // appears, so qorohw_sim_peek still reports it absent.
    auto it = s.registers.find({boardHandle, registerId});
    *value = it == s.registers.end() ? 0 : it->second;
    return 0;
}

void qorohw_sim_reset(void) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.registers.clear();
    s.readFaults.clear();
    s.writeFaults.clear();
    s.writes = 0;
}

void qorohw_sim_failRead(void* boardHandle, int32_t registerId, int32_t code) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    setFault(s.readFaults, boardHandle, registerId, code);
}

void qorohw_sim_failWrite(void* boardHandle, int32_t registerId, int32_t code) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    setFault(s.writeFaults, boardHandle, registerId, code);
}

// Returns 1 or 0 for presence, not an error code, and ignores read faults. A null value just asks
// whether the cell exists.
int32_t qorohw_sim_peek(void* boardHandle, int32_t registerId, uint64_t* value) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.registers.find({boardHandle, registerId});
    if (it == s.registers.end()) return 0;
    if (value) *value = it->second;
    return 1;
}

// Bypasses write faults and leaves the write count unchanged.
void qorohw_sim_poke(void* boardHandle, int32_t registerId, uint64_t value) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.registers[{boardHandle, registerId}] = value;
}

int32_t qorohw_sim_writeCount(void) {
    Store& s = store();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.writes;
}

} // extern "C"
