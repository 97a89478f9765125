#include "qoro/framework/lut_file.h"

#include <cinttypes>
#include <cstdlib>
#include <cstring>

#include "qoro/platform/platform.h"
#include "text_lines.h"

namespace qoro {

namespace {

constexpr int32_t kLutOk = 0;
constexpr int32_t kLutFailed = -1;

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

} // namespace

LutFile::~LutFile() { closeRead(); }

bool LutFile::checkFileExist(const char* fileName) {
    if (!fileName) return false;
    std::FILE* file = qoro::platform::openRegularFile(fileName, "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool LutFile::hasSectionLine(const char* fileName, const char* sectionLine) {
    if (!fileName || !sectionLine) return false;
    std::FILE* file = qoro::platform::openRegularFile(fileName, "r");
    if (!file) return false;
    std::string line;
    bool found = false;
    while (!found && detail::readTextLine(file, line)) found = line.find(sectionLine) != std::string::npos;
    std::fclose(file);
    return found;
}

bool LutFile::openForWrite(const char* fileName) { return fileName && out_.open(fileName); }

bool LutFile::openForRead(const char* fileName, bool readOnly) {
    closeRead();
    if (!fileName) return false;
    in_ = qoro::platform::openRegularFile(fileName, readOnly ? "r" : "r+");
    return in_ != nullptr;
}

void LutFile::closeRead() {
    if (in_) {
        std::fclose(in_);
        in_ = nullptr;
    }
}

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

int32_t LutFile::parseKeyFromLine(const char* key, std::string& value, const char* delimiters) {
    value.clear();
    if (!in_) return kLutFailed;
    std::rewind(in_);
    std::string line;
    while (detail::readTextLine(in_, line)) {
        if (line.find(key) == std::string::npos) continue;
        // A key line with nothing after its delimiter reads as empty.
        detail::nthPiece(line, delimiters, 1, value);
        return kLutOk;
    }
    return kLutFailed;
}

int32_t LutFile::parseIntKey(const char* key, int64_t& value, const char* delimiters) {
    std::string text;
    value = 0;
    const int32_t result = parseKeyFromLine(key, text, delimiters);
    if (result == kLutOk) value = std::strtoll(text.c_str(), nullptr, 10);
    return result;
}

void LutFile::readIntValues(int32_t* values, uint32_t count, char delimiter,
                            const char* sectionLine) {
    if (!in_ || count == 0) return;
    std::rewind(in_);
    std::string line;
    bool inSection = false;
    while (!inSection && detail::readTextLine(in_, line)) {
        inSection = line.find(sectionLine) != std::string::npos;
    }
    if (!inSection) return;

    const char delimiters[2] = {delimiter, '\0'};
    uint32_t index = 0;
    std::string pattern = std::to_string(index) + delimiter;
    std::string piece;
    while (index < count && detail::readTextLine(in_, line)) {
        if (line.find(pattern) == std::string::npos) continue;
        values[index] = detail::nthPiece(line, delimiters, 1, piece) ? toInt32(piece.c_str()) : 0;
        ++index;
        pattern = std::to_string(index) + delimiter;
    }
}

int32_t LutFile::readLutSection(const char* fileName, LutSection& section, const char* sectionLine) {
    emptySection(section);
    if (!sectionLine || !openForRead(fileName, true)) return kLutFailed;

    int64_t id = 0;
    int64_t count = 0;
    int64_t format = 0;
    int64_t number = 0;
    parseIntKey("id", id, kKeyDelimiters);
    parseIntKey("nrOfElements", count, kKeyDelimiters);
    parseIntKey("format", format, kKeyDelimiters);
    parseIntKey("number", number, kKeyDelimiters);
    if (count < 0 || count > static_cast<int64_t>(kMaxElements)) {
        closeRead();
        return kLutFailed;
    }

    auto clamp = [](int64_t v) {
        return static_cast<int32_t>(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
    };
    section.id = clamp(id);
    section.format = clamp(format);
    section.number = clamp(number);
    section.nrOfElements = static_cast<uint32_t>(count);
    section.values.assign(section.nrOfElements, 0);
    readIntValues(section.values.data(), section.nrOfElements, ',', sectionLine);
    closeRead();
    return kLutOk;
}

int32_t LutFile::readRgbLut(const char* fileName, LutSection& red, LutSection& green,
                            LutSection& blue) {
    int32_t result = readLutSection(fileName, red, "[red]");
    if (result != kLutOk) return result;
    result = readLutSection(fileName, green, "[green]");
    if (result != kLutOk) return result;
    return readLutSection(fileName, blue, "[blue]");
}

} // namespace qoro
