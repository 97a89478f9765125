// The HAP runtime: each open parses a design into a handle of its own; the
// queries answer from that design. Handles live in one table guarded by a
// mutex, so a stale or foreign pointer is recognised instead of followed.
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#pragma GCC visibility push(default)
#include "designrt.h"
#include "sim/board_control.h"
#pragma GCC visibility pop

#include "designrt_sim.h"

// One opened design behind its handle. The descriptors in events borrow character pointers from
// design.events, so design must not change once adopt has filled them in.
struct HapImage {
    qoro::sim::Design design;
    std::vector<HapEventDescriptor> events; // by index; names point into design
};

namespace {

struct State {
    std::mutex mutex;
    // The key is the address of the object its own value owns, so a lookup compares addresses and
    // never reads through the caller's pointer.
    std::map<HapImage*, std::unique_ptr<HapImage>> handles;
    // Counts successful loads only, because adopt is the one place that raises it.
    int32_t opens = 0;
    int32_t releases = 0;
    int32_t badReleases = 0;
    // The last* fields record the latest attempt, failed ones included. The address is kept for
    // reporting and is never dereferenced.
    const void* lastImageAddress = nullptr;
    uint64_t lastImageSize = 0;
    std::string lastFileName;
};

// A plain static: it is destroyed when the library is unloaded, so nothing
// is left behind by a process that loads and unloads the stack.
State& state() {
    static State s;
    return s;
}

// The caller must already hold s.mutex. A null handle is simply not found, as the table holds no
// null key.
HapImage* lookup(State& s, HapImage* hap) {
    auto it = s.handles.find(hap);
    return it == s.handles.end() ? nullptr : it->second.get();
}

// Takes over a parsed design and enters it in the table; the caller must hold s.mutex. The
// descriptors are built after the move, from image->design, so their names point at strings the
// handle owns.
HapImage* adopt(State& s, qoro::sim::Design&& design) {
    auto image = std::make_unique<HapImage>();
    image->design = std::move(design);
    for (const qoro::sim::Event& e : image->design.events) {
        HapEventDescriptor d{};
        d.name = e.name.c_str();
        d.index = e.index;
        d.kind = e.kind;
        image->events.push_back(d);
    }
    // The raw pointer is taken before the move, since image is null afterwards.
    HapImage* handle = image.get();
    s.handles.emplace(handle, std::move(image));
    ++s.opens;
    return handle;
}

const qoro::sim::Register* registerById(const HapImage* image, int32_t id) {
    for (const qoro::sim::Register& r : image->design.registers)
        if (r.id == id) return &r;
    return nullptr;
}

} // namespace

extern "C" {

// Locks twice, so that reading and parsing the file does not hold up queries on other handles. The
// parser's error text is dropped; the caller sees only null.
HapImage* hapLoadFile(const char* fileName, int32_t /*mode*/, int32_t /*flags*/) {
    State& s = state();
    {
        // Noted before any check, so refused names show up too; a null name is recorded as an
        // empty string.
        std::lock_guard<std::mutex> lock(s.mutex);
        s.lastFileName = fileName ? fileName : "";
    }
    if (!fileName || !*fileName) return nullptr;
    qoro::sim::Design design;
    std::string error;
    if (!qoro::sim::loadDesignFile(fileName, design, error)) return nullptr;
    std::lock_guard<std::mutex> lock(s.mutex);
    return adopt(s, std::move(design));
}

HapImage* hapLoadImage(const void* image, uint64_t size, int32_t /*flags*/) {
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.lastImageAddress = image;
        s.lastImageSize = size;
    }
    if (!image || size == 0) return nullptr;
    qoro::sim::Design design;
    std::string error;
    if (!qoro::sim::parseDesign(image, static_cast<std::size_t>(size), design, error)) return nullptr;
    std::lock_guard<std::mutex> lock(s.mutex);
    return adopt(s, std::move(design));
}

// Destroys the design, and with it every name, descriptor and design pointer handed out for this
// handle. Open, release, release again gives releases 1 and badReleases 1.
void hapRelease(HapImage* hap) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.handles.find(hap);
    if (it == s.handles.end()) {
        ++s.badReleases;
        return;
    }
    s.handles.erase(it);
    ++s.releases;
}

int32_t hapRegisterCount(HapImage* hap) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const HapImage* image = lookup(s, hap);
    return image ? static_cast<int32_t>(image->design.registers.size()) : 0;
}

// Registers count from 1 here: with three registers, 1 to 3 are valid and 0 and 4 give null. The
// name lives until the handle is released.
const char* hapRegisterName(HapImage* hap, int32_t index) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const HapImage* image = lookup(s, hap);
    if (!image || index < 1 || static_cast<std::size_t>(index) > image->design.registers.size())
        return nullptr;
    return image->design.registers[static_cast<std::size_t>(index) - 1].name.c_str();
}

// The parser refuses negative ids, so -1 cannot be mistaken for a register.
int32_t hapRegisterId(HapImage* hap, const char* name) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const HapImage* image = lookup(s, hap);
    if (!image || !name) return -1;
    for (const qoro::sim::Register& r : image->design.registers)
        if (r.name == name) return r.id;
    return -1;
}

// Parsed widths run from 1 to 64, so 0 means an unknown handle or id.
int32_t hapRegisterWidth(HapImage* hap, int32_t id) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const HapImage* image = lookup(s, hap);
    const qoro::sim::Register* r = image ? registerById(image, id) : nullptr;
    return r ? r->width : 0;
}

// An unknown register also gives 0; hapRegisterWidth tells it apart from a read-only one.
int32_t hapRegisterWritable(HapImage* hap, int32_t id) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const HapImage* image = lookup(s, hap);
    const qoro::sim::Register* r = image ? registerById(image, id) : nullptr;
    return r && r->writable ? 1 : 0;
}

// Unlike register names, events count from 0. The parser guarantees that an event's position
// equals its declared index, so plain indexing finds the right one.
const HapEventDescriptor* hapEventDescriptor(HapImage* hap, int32_t index) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const HapImage* image = lookup(s, hap);
    if (!image || index < 0 || static_cast<std::size_t>(index) >= image->events.size()) return nullptr;
    return &image->events[static_cast<std::size_t>(index)];
}

const qoro::sim::Design* designrt_sim_design(HapImage* hap) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const HapImage* image = lookup(s, hap);
    return image ? &image->design : nullptr;
}

// Taken from the table itself, so it stays right after designrt_sim_resetCounters.
int32_t designrt_sim_liveHandles(void) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int32_t>(s.handles.size());
}

int32_t designrt_sim_openCount(void) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.opens;
}

int32_t designrt_sim_releaseCount(void) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.releases;
}

int32_t designrt_sim_badReleaseCount(void) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.badReleases;
}

const void* designrt_sim_lastImageAddress(void) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lastImageAddress;
}

uint64_t designrt_sim_lastImageSize(void) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lastImageSize;
}

// The pointer leads into the shared string, so copy the text before the next hapLoadFile or reset
// changes it.
const char* designrt_sim_lastFileName(void) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lastFileName.c_str();
}

// Open handles stay open. Two opens, a reset and two releases therefore leave opens at 0 and
// releases at 2.
void designrt_sim_resetCounters(void) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.opens = 0;
    s.releases = 0;
    s.badReleases = 0;
    s.lastImageAddress = nullptr;
    s.lastImageSize = 0;
    s.lastFileName.clear();
}

} // extern "C"
