// LUT data files ("# Lut data file v1.1"): one section per colour ("[red]",
// "[green]", "[blue]") or a single "[gray]" section, each with the keys id,
// nrOfElements, format and number and one "index,value;" line per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "qoro/framework/temp_file.h"

namespace qoro {

// One table in memory. The file attaches no meaning to id, format and
// number; the callers set and read them.
struct LutSection {
    std::vector<int32_t> values;  // at least nrOfElements entries when written
    int32_t id = 0;
    uint32_t nrOfElements = 0;
    int32_t format = 0;
    int32_t number = 0;
};

// Reads or writes one LUT file; an object serves one operation. A read
// reads the file whole, once, and then takes its sections from the text.
class LutFile {
public:
    // The largest table a file may describe.
    static constexpr uint32_t kMaxElements = 65536;
    // The largest file read. The largest real file has three sections of
    // kMaxElements entries: a value line holds at most a 5-digit index,
    // ',', an 11-character value, ';' and CR LF (20 bytes), so the values
    // take 3 x 65536 x 20 bytes, 3.75 MiB, and the first line, the section
    // and key lines and the empty lines less than 1 KiB more. The
    // bound is four times that; a larger file is no LUT file and is not
    // read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    LutFile() = default;
    ~LutFile() = default;
    LutFile(const LutFile&) = delete;
    LutFile& operator=(const LutFile&) = delete;

    // Writes a colour file (three sections) or a gray file (one section).
    // 0, or FG_LUT_FILE_FAILED (-1) when a section has fewer values than
    // nrOfElements or more than kMaxElements, or the file cannot be
    // written; an existing file is then left as it was.
    int32_t writeRgbLut(const char* fileName, const LutSection& red, const LutSection& green,
                        const LutSection& blue);
    int32_t writeGrayLut(const char* fileName, const LutSection& gray);

    // Reads the file for hasSection and readSection: 0, or
    // FG_LUT_FILE_FAILED when it cannot be opened or is larger than
    // kMaxFileBytes (nothing read then).
    int32_t readFile(const char* fileName);
    // True when a line of the file read contains sectionLine.
    bool hasSection(const char* sectionLine) const;
    // One section of the file read. The keys come from the first lines in
    // the whole file that hold them (so every section of a colour file
    // takes the first section's keys); a missing key reads as 0. The values
    // come from the lines after the first line containing sectionLine, up to
    // the next line containing "[red]", "[green]", "[blue]" or "[gray]":
    // entry i from the first line after the line of the last entry found
    // before it whose index field (the text before its comma, spaces aside)
    // is the decimal number i. Entries not found stay 0; the read ends with
    // nrOfElements entries. 0, or FG_LUT_FILE_FAILED when no file was read
    // or nrOfElements is negative or above kMaxElements; after a failure
    // the section has no values and a count of 0.
    int32_t readSection(LutSection& section, const char* sectionLine) const;

    // readFile, then readSection; a file that cannot be read leaves the
    // section without values and a count of 0.
    int32_t readLutSection(const char* fileName, LutSection& section, const char* sectionLine);
    // readFile, then "[red]", "[green]", "[blue]" in this order; the first
    // failure ends it (a file that cannot be read empties only red).
    int32_t readRgbLut(const char* fileName, LutSection& red, LutSection& green, LutSection& blue);

    // True when the file can be opened for reading.
    static bool checkFileExist(const char* fileName);
    // True when the file can be read and a line of it contains sectionLine.
    static bool hasSectionLine(const char* fileName, const char* sectionLine);

    // Test seam: sees every write before it happens.
    void setWriteHook(WriteHook hook) { out_.setWriteHook(std::move(hook)); }

private:
    bool openForWrite(const char* fileName);

    bool writeKeyValueLine(const char* key, const char* value, char delimiter);
    bool writeIntKey(const char* key, int64_t value, char delimiter);
    bool writeIndexedInt(uint32_t index, int32_t value, char delimiter);
    bool writeText(const char* text);
    bool writeSection(const char* sectionLine, const LutSection& section);

    // The four keys of the file read, each from the first line holding it.
    struct Keys {
        int64_t id = 0;
        int64_t nrOfElements = 0;
        int64_t format = 0;
        int64_t number = 0;
    };

    bool read_ = false;
    std::string text_;  // the file read, CR LF as LF
    Keys keys_;
    ReplacementFile out_;
};

} // namespace qoro
