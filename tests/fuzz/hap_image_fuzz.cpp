// The HAP text-format reader and the HAP runtime's open from memory: the
// input is a design image. The parser and the runtime must agree on whether
// it is a design; an image the runtime opens answers every register and
// event query from it and is released again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "design.h"
#include "designrt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    qoro::sim::Design design;
    std::string error;
    std::size_t consumed = 0;
    const bool parsed = qoro::sim::parseDesign(data, size, design, error, &consumed);
    if (parsed && (consumed == 0 || consumed > size)) std::abort();
    if (!parsed && error.empty()) std::abort();

    HapImage* hap = hapLoadImage(data, size, 0);
    if ((hap != nullptr) != parsed) std::abort();
    if (!hap) return 0;

    const int32_t registers = hapRegisterCount(hap);
    if (registers != static_cast<int32_t>(design.registers.size())) std::abort();
    for (int32_t i = 1; i <= registers; ++i) {
        const char* name = hapRegisterName(hap, i);
        if (!name) std::abort();
        const int32_t id = hapRegisterId(hap, name);
        if (id != design.registers[static_cast<std::size_t>(i - 1)].id) std::abort();
        if (hapRegisterWidth(hap, id) < 1 || hapRegisterWidth(hap, id) > 64) std::abort();
        hapRegisterWritable(hap, id);
    }
    if (hapRegisterName(hap, registers + 1)) std::abort();
    int32_t events = 0;
    for (const HapEventDescriptor* e; (e = hapEventDescriptor(hap, events)); ++events) {
        if (!e->name || e->index != events) std::abort();
    }
    if (events != static_cast<int32_t>(design.events.size())) std::abort();
    hapRelease(hap);
    return 0;
}
