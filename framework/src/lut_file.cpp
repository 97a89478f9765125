#include "qoro/framework/lut_file.h"

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "qoro/framework/error_codes.h"
#include "qoro/platform/platform.h"
#include "text_lines.h"

namespace qoro {

namespace {

constexpr int32_t kLutOk = 0;
constexpr int32_t kLutFailed = FG_LUT_FILE_FAILED;

const char kFirstLine[] = "# Lut data file v1.1\n";
const char kKeyDelimiters[] = "='";

int32_t toInt32(const char* text) {
    const long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

bool writable(const LutSection& section) {
    return section.nrOfElements <= LutFile::kMaxElements &&
           section.values.size() >= section.nrOfElements;
}

void emptySection(LutSection& section) {
    section.values.clear();
    section.values.shrink_to_fit();
    section.nrOfElements = 0;
}

// A line that contains one of these begins a section, and ends the one
// before it.
const char* const kSectionLines[] = {"[red]", "[green]", "[blue]", "[gray]"};

bool isSectionLine(std::string_view line) {
    for (const char* sectionLine : kSectionLines)
        if (line.find(sectionLine) != std::string_view::npos) return true;
    return false;
}

// The index field of a value line: the text before its first comma, with
// spaces and tabs around it, must be a decimal number of digits only
// ("5", " 5 ", "05"); false otherwise ("x5", "-5", "5 5", no comma). An
// index beyond any table reads as a number above kMaxElements.
bool indexOfValueLine(std::string_view line, uint32_t& index) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return false;
    std::string_view field = line.substr(0, comma);
    const std::size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    field = field.substr(first, field.find_last_not_of(" \t") + 1 - first);
    uint32_t value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return false;
        if (value <= LutFile::kMaxElements) value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    index = value;
    return true;
}

} // namespace

bool LutFile::checkFileExist(const char* fileName) {
    if (!fileName) return false;
    std::FILE* file = qoro::platform::openRegularFile(fileName, "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool LutFile::hasSectionLine(const char* fileName, const char* sectionLine) {
    LutFile file;
    return file.readFile(fileName) == kLutOk && file.hasSection(sectionLine);
}

bool LutFile::openForWrite(const char* fileName) { return fileName && out_.open(fileName); }

// ---- writing ----

bool LutFile::writeText(const char* text) { return out_.write(text, std::strlen(text)); }

bool LutFile::writeKeyValueLine(const char* key, const char* value, char delimiter) {
    std::string line(key);
    line += delimiter;
    line += value;
    line += ";\n";
    return out_.write(line);
}

bool LutFile::writeIntKey(const char* key, int64_t value, char delimiter) {
    char text[32];
    std::snprintf(text, sizeof(text), "%" PRId64, value);
    return writeKeyValueLine(key, text, delimiter);
}

bool LutFile::writeIndexedInt(uint32_t index, int32_t value, char delimiter) {
    char line[48];
    const int n = std::snprintf(line, sizeof(line), "%" PRIu32 "%c%" PRId32 ";\n", index, delimiter,
                                value);
    return out_.write(line, static_cast<std::size_t>(n));
}

bool LutFile::writeSection(const char* sectionLine, const LutSection& section) {
    bool ok = writeText(sectionLine) && writeText("\n\n") && writeIntKey("id", section.id, '=') &&
              writeIntKey("nrOfElements", section.nrOfElements, '=') &&
              writeIntKey("format", section.format, '=') &&
              writeIntKey("number", section.number, '=');
    for (uint32_t i = 0; ok && i < section.nrOfElements; ++i) {
        ok = writeIndexedInt(i, section.values[i], ',');
    }
    return ok;
}

int32_t LutFile::writeRgbLut(const char* fileName, const LutSection& red, const LutSection& green,
                             const LutSection& blue) {
    if (!writable(red) || !writable(green) || !writable(blue)) return kLutFailed;
    if (!openForWrite(fileName)) return kLutFailed;
    const bool ok = writeText(kFirstLine) && writeText("\n") && writeSection("[red]", red) &&
                    writeText("\n\n") && writeSection("[green]", green) && writeText("\n\n") &&
                    writeSection("[blue]", blue);
    if (!ok) {
        out_.discard();
        return kLutFailed;
    }
    return out_.commit() ? kLutOk : kLutFailed;
}

int32_t LutFile::writeGrayLut(const char* fileName, const LutSection& gray) {
    if (!writable(gray)) return kLutFailed;
    if (!openForWrite(fileName)) return kLutFailed;
    const bool ok = writeText(kFirstLine) && writeText("\n\n\n") && writeSection("[gray]", gray);
    if (!ok) {
        out_.discard();
        return kLutFailed;
    }
    return out_.commit() ? kLutOk : kLutFailed;
}

// ---- reading ----

int32_t LutFile::readFile(const char* fileName) {
    read_ = fileName &&
            detail::readTextFile(fileName, "r", kMaxFileBytes, text_) == detail::TextFileRead::Read;
    keys_ = Keys{};
    if (!read_) return kLutFailed;
    // Each key from the first line that contains it anywhere, as the second
    // piece of the line cut at '=' and '\''; a key line with nothing after
    // its delimiter, like a missing key, reads as 0.
    struct Key {
        const char* text;
        int64_t* value;
        bool found;
    } keys[] = {{"id", &keys_.id, false},
                {"nrOfElements", &keys_.nrOfElements, false},
                {"format", &keys_.format, false},
                {"number", &keys_.number, false}};
    std::size_t left = std::size(keys);
    detail::TextLines lines(text_);
    std::string_view line;
    while (left > 0 && lines.next(line)) {
        for (Key& key : keys) {
            if (key.found || line.find(key.text) == std::string_view::npos) continue;
            key.found = true;
            --left;
            std::string_view piece;
            if (detail::nthPiece(line, kKeyDelimiters, 1, piece))
                *key.value = std::strtoll(std::string(piece).c_str(), nullptr, 10);
        }
    }
    return kLutOk;
}

bool LutFile::hasSection(const char* sectionLine) const {
    if (!read_ || !sectionLine) return false;
    detail::TextLines lines(text_);
    std::string_view line;
    while (lines.next(line))
        if (line.find(sectionLine) != std::string_view::npos) return true;
    return false;
}

int32_t LutFile::readSection(LutSection& section, const char* sectionLine) const {
    emptySection(section);
    if (!read_ || !sectionLine) return kLutFailed;
    if (keys_.nrOfElements < 0 || keys_.nrOfElements > static_cast<int64_t>(kMaxElements))
        return kLutFailed;

    auto clamp = [](int64_t v) {
        return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
    };
    section.id = clamp(keys_.id);
    section.format = clamp(keys_.format);
    section.number = clamp(keys_.number);
    section.nrOfElements = static_cast<uint32_t>(keys_.nrOfElements);
    section.values.assign(section.nrOfElements, 0);
    if (section.nrOfElements == 0) return kLutOk;

    // The section's lines run from the first line that contains the
    // section line to the next line that contains any section line the
    // reader knows, or to the end of the text. Entry i is read from the
    // first of them after the line of the last entry found before it (after
    // the section line for the first) whose index field is i; its value is
    // the second piece of the line cut at ','. An entry without such a line
    // stays 0, and the search for the next entry starts where its own did.
    // Two walks over the section: the first notes for each entry the last
    // line holding its index, so that the second knows an entry to be
    // missing as soon as no line ahead holds it.
    detail::TextLines lines(text_);
    std::string_view line;
    bool inSection = false;
    while (!inSection && lines.next(line)) inSection = line.find(sectionLine) != std::string_view::npos;
    if (!inSection) return kLutOk;
    const std::size_t begin = lines.position();

    const uint32_t count = section.nrOfElements;
    std::vector<uint32_t> lastLine(count, 0);  // line numbers from 1; 0: no line
    uint32_t sectionLines = 0;
    uint32_t index = 0;
    for (detail::TextLines walk(text_, begin); walk.next(line) && !isSectionLine(line);) {
        ++sectionLines;
        if (indexOfValueLine(line, index) && index < count) lastLine[index] = sectionLines;
    }

    uint32_t next = 0;  // the entry searched for
    std::string_view piece;
    detail::TextLines walk(text_, begin);
    for (uint32_t n = 1; n <= sectionLines && next < count && walk.next(line); ++n) {
        if (!indexOfValueLine(line, index) || index >= count) continue;
        // Entries that no line from here on holds have none: they stay 0.
        while (next < count && lastLine[next] < n) ++next;
        if (index != next) continue;
        section.values[next++] =
            detail::nthPiece(line, ",", 1, piece) ? toInt32(std::string(piece).c_str()) : 0;
    }
    return kLutOk;
}

int32_t LutFile::readLutSection(const char* fileName, LutSection& section, const char* sectionLine) {
    emptySection(section);
    if (!sectionLine || readFile(fileName) != kLutOk) return kLutFailed;
    return readSection(section, sectionLine);
}

int32_t LutFile::readRgbLut(const char* fileName, LutSection& red, LutSection& green,
                            LutSection& blue) {
    emptySection(red);
    if (readFile(fileName) != kLutOk) return kLutFailed;
    int32_t result = readSection(red, "[red]");
    if (result != kLutOk) return result;
    result = readSection(green, "[green]");
    if (result != kLutOk) return result;
    return readSection(blue, "[blue]");
}

} // namespace qoro
