// The LUT file reader: the input is a LUT file, read as the look-up table
// feature reads a user file (a "[gray]" file as one section, any other as
// "[red]", "[green]" and "[blue]"). What was read is written back and read
// again: a table must survive its own save and load unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "qoro/framework/lut_file.h"

namespace {

using qoro::LutFile;
using qoro::LutSection;

bool same(const LutSection& a, const LutSection& b) {
    return a.values == b.values && a.id == b.id && a.nrOfElements == b.nrOfElements &&
           a.format == b.format && a.number == b.number;
}

// The write-back writes a line per entry; past this many entries it costs
// more than the rest of the run, and the reading is what is fuzzed.
constexpr uint32_t kLargestWrittenBack = 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static qoro::fuzz::InputFile input(".lut");
    static qoro::fuzz::InputFile output(".lut");
    const char* file = input.write(data, size);
    if (!file || !LutFile::checkFileExist(file)) std::abort();

    if (LutFile::hasSectionLine(file, "[gray]")) {
        LutSection gray, again;
        if (LutFile().readLutSection(file, gray, "[gray]") != 0) return 0;
        if (gray.nrOfElements > kLargestWrittenBack) return 0;
        if (LutFile().writeGrayLut(output.name(), gray) != 0) std::abort();
        if (LutFile().readLutSection(output.name(), again, "[gray]") != 0 || !same(gray, again)) std::abort();
        return 0;
    }
    LutSection red, green, blue;
    if (LutFile().readRgbLut(file, red, green, blue) != 0) return 0;
    if (red.nrOfElements > kLargestWrittenBack) return 0;
    LutSection red2, green2, blue2;
    if (LutFile().writeRgbLut(output.name(), red, green, blue) != 0) std::abort();
    if (LutFile().readRgbLut(output.name(), red2, green2, blue2) != 0) std::abort();
    if (!same(red, red2) || !same(green, green2) || !same(blue, blue2)) std::abort();
    return 0;
}
