// The key-value store reader (the "inspect.conf" next to an applet
// library): the input is the file. It is read as an applet reads it (with
// sections, case-sensitive, into a store that keeps and overwrites) and as
// a plain case-insensitive map; every key the store lists for a section
// named in the file must then be found under its full name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "qoro/framework/key_value_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static qoro::fuzz::InputFile input(".conf");
    const char* file = input.write(data, size);
    if (!file) std::abort();

    qoro::KeyValueStore sections(true, true);
    sections.set("Applet::Kept", "On");
    if (!sections.load(file, true, true)) std::abort();
    qoro::KeyValueStore plain(false, false);
    if (!plain.load(file, false, false)) std::abort();

    std::istringstream lines(qoro::fuzz::textOf(data, size));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t open = line.find('['), close = line.rfind(']');
        if (open == std::string::npos || close == std::string::npos || close <= open) continue;
        const std::string section = line.substr(open + 1, close - open - 1);
        for (const std::string& key : sections.keysOfSection(section)) {
            bool found = false;
            sections.get(section + "::" + key, &found);
            if (!found) std::abort();
        }
    }
    bool kept = false;
    sections.get("Applet::Kept", &kept);
    if (!kept) std::abort();
    return 0;
}
