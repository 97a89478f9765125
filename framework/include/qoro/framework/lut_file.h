// LUT data files ("# Lut data file v1.1"): one section per colour ("[red]",
// "[green]", "[blue]") or a single "[gray]" section, each with the keys id,
// nrOfElements, format and number and one "index,value;" line per entry.
#pragma once

#include <cstdint>
#include <cstdio>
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

// Reads or writes one LUT file; an object serves one operation.
class LutFile {
public:
    // The largest table a file may describe.
    static constexpr uint32_t kMaxElements = 65536;

    LutFile() = default;
    ~LutFile();
    LutFile(const LutFile&) = delete;
    LutFile& operator=(const LutFile&) = delete;

    // Writes a colour file (three sections) or a gray file (one section).
    // 0, or -1 when a section has fewer values than nrOfElements or more
    // than kMaxElements, or the file cannot be written; an existing file is
    // then left as it was.
    int32_t writeRgbLut(const char* fileName, const LutSection& red, const LutSection& green,
                        const LutSection& blue);
    int32_t writeGrayLut(const char* fileName, const LutSection& gray);

    // Reads one section. The keys come from the first lines in the whole
    // file that hold them (so every section of a colour file takes the first
    // section's keys); a missing key reads as 0. The values are taken after
    // the first line containing sectionLine: for each index i the next line
    // that holds "i," gives entry i; entries not found stay 0. 0, or -1 when
    // the file cannot be opened or nrOfElements is negative or above
    // kMaxElements; after a failure the section has no values and a count
    // of 0.
    int32_t readLutSection(const char* fileName, LutSection& section, const char* sectionLine);
    // "[red]", "[green]", "[blue]" in this order; the first failure ends it.
    int32_t readRgbLut(const char* fileName, LutSection& red, LutSection& green, LutSection& blue);

    // True when the file can be opened for reading.
    static bool checkFileExist(const char* fileName);
    // True when a line of the file contains sectionLine.
    static bool hasSectionLine(const char* fileName, const char* sectionLine);

    // Test seam: sees every write before it happens.
    void setWriteHook(WriteHook hook) { out_.setWriteHook(std::move(hook)); }

private:
    bool openForWrite(const char* fileName);
    bool openForRead(const char* fileName, bool readOnly);
    void closeRead();

    int32_t parseKeyFromLine(const char* key, std::string& value, const char* delimiters);
    int32_t parseIntKey(const char* key, int64_t& value, const char* delimiters);
    void readIntValues(int32_t* values, uint32_t count, char delimiter, const char* sectionLine);

    bool writeKeyValueLine(const char* key, const char* value, char delimiter);
    bool writeIntKey(const char* key, int64_t value, char delimiter);
    bool writeIndexedInt(uint32_t index, int32_t value, char delimiter);
    bool writeText(const char* text);
    bool writeSection(const char* sectionLine, const LutSection& section);

    std::FILE* in_ = nullptr;
    ReplacementFile out_;
};

} // namespace qoro
