#include "qoro/framework/config_file_parser.h"

#include <cinttypes>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "qoro/framework/error_codes.h"
#include "text_lines.h"

namespace qoro {

namespace {

// The header's section text holds the line end, so only a line that ends
// right after the bracket opens the header.
const char kHeaderSection[] = "[Kamerasektion]\n";
const char kNotFound[] = "Error";
// The number readers' answer for a missing key (and for no key name).
constexpr int32_t kNumberKeyMissing = FG_NO_SHADING_OBJECT;
// Number texts are formatted into a buffer of this size.
constexpr std::size_t kNumberTextSize = 32;
constexpr int kDoublePrecision = 12;

} // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(Log* log, const char* fileName, bool readOnly)
    : log_(log) {
    if (fileName && checkFileType(fileName) && checkFileExist(fileName)) {
        file_ = std::fopen(fileName, readOnly ? "r" : "r+");
    }
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() {
    if (file_) std::fclose(file_);
}

bool Fg_ConfigFileParser::checkFileType(const char* fileName) {
    return fileName && std::strstr(fileName, ".mcf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* fileName) {
    if (!fileName) return false;
    std::FILE* file = std::fopen(fileName, "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

// ---- writing ----

bool Fg_ConfigFileParser::setSaveFile(const char* fileName) {
    if (!checkFileType(fileName)) return false;
    return save_.open(fileName);
}

bool Fg_ConfigFileParser::writeText(const std::string& text) { return save_.write(text); }

bool Fg_ConfigFileParser::writeConfigFileHeader() {
    return writeText(std::string(kHeaderSection) + "\nConfigFileVersion=2.0;\n");
}

bool Fg_ConfigFileParser::writeConfigFile(const char* key, const char* text) {
    if (!key) return false;
    return writeText(std::string(key) + "='" + (text ? text : "") + "';\n");
}

bool Fg_ConfigFileParser::writeConfigFileValue(const char* key, const char* text) {
    if (!key) return false;
    return writeText(std::string(key) + "=" + (text ? text : "") + ";\n");
}

bool Fg_ConfigFileParser::writeConfigFileIntKey(const char* key, int32_t value) {
    char text[kNumberTextSize];
    std::snprintf(text, sizeof(text), "%" PRId32, value);
    return writeConfigFileValue(key, text);
}

bool Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, uint64_t value) {
    char text[kNumberTextSize];
    std::snprintf(text, sizeof(text), "%" PRIu64, value);
    return writeConfigFileValue(key, text);
}

bool Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* key, double value) {
    char text[kNumberTextSize];
    std::snprintf(text, sizeof(text), "%.*g", kDoublePrecision, value);
    return writeConfigFileValue(key, text);
}

std::string Fg_ConfigFileParser::portSectionName(int32_t port) {
    const char letter = static_cast<char>(static_cast<unsigned char>('A' + port));
    return std::string("[Port ") + letter + "]";
}

bool Fg_ConfigFileParser::writePortSection(int32_t port) {
    return writeText("\n" + portSectionName(port) + "\n");
}

bool Fg_ConfigFileParser::finishSave() { return save_.commit(); }

// ---- reading ----

int32_t Fg_ConfigFileParser::parseKeyFromLine(const char* key, std::string& value) {
    if (file_ && key) {
        std::rewind(file_);
        std::string line;
        while (detail::readTextLine(file_, line)) {
            if (line.find(key) == std::string::npos) continue;
            if (detail::nthPiece(line, "='", 1, value)) return FG_OK;
            break;  // the key's line holds no value
        }
    }
    value = kNotFound;
    return FG_CONFIG_TEXT_KEY_MISSING;
}

int32_t Fg_ConfigFileParser::parseKey(const char* section, const char* key, std::string& value) {
    if (file_ && section && key) {
        std::rewind(file_);
        std::string line;
        bool inSection = false;
        const std::size_t keyLength = std::strlen(key);
        while (detail::readTextLine(file_, line)) {
            if (!inSection) {
                inSection = line.find(section) != std::string::npos;
                continue;
            }
            // The key must open the line and be followed by '=' at once, so a
            // key that begins a longer key does not match that key's line.
            if (line.size() <= keyLength || line.compare(0, keyLength, key) != 0 ||
                line[keyLength] != '=') {
                continue;
            }
            static const char kDelimiters[] = "=;'";
            std::size_t begin = line.find_first_not_of(kDelimiters, keyLength + 1);
            if (begin == std::string::npos || line[begin] == '\n') {
                value.clear();
            } else {
                std::size_t end = line.find_first_of(kDelimiters, begin);
                if (end == std::string::npos) end = line.size();
                value.assign(line, begin, end - begin);
            }
            return FG_OK;
        }
    }
    value = kNotFound;
    return FG_CONFIG_TEXT_KEY_MISSING;
}

int32_t Fg_ConfigFileParser::getIntValue(const char* text) {
    if (!text) return 0;
    const long long v = std::strtoll(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

uint64_t Fg_ConfigFileParser::getUInt64Value(const char* text) {
    return text ? std::strtoull(text, nullptr, 10) : 0;
}

double Fg_ConfigFileParser::getDoubleValue(const char* text) {
    return text ? std::strtod(text, nullptr) : 0.0;
}

int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, int32_t& value) {
    std::string text;
    if (parseKey(section, key, text) != FG_OK || text.find(kNotFound) != std::string::npos) {
        return kNumberKeyMissing;
    }
    value = getIntValue(text.c_str());
    return FG_OK;
}

int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, uint64_t& value) {
    std::string text;
    if (parseKey(section, key, text) != FG_OK || text.find(kNotFound) != std::string::npos) {
        return kNumberKeyMissing;
    }
    value = getUInt64Value(text.c_str());
    return FG_OK;
}

int32_t Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double& value) {
    std::string text;
    if (parseKey(section, key, text) != FG_OK || text.find(kNotFound) != std::string::npos) {
        return kNumberKeyMissing;
    }
    value = getDoubleValue(text.c_str());
    return FG_OK;
}

int32_t Fg_ConfigFileParser::parseIntKeyFromHeader(const char* key, int32_t& value) {
    return parseIntKey(kHeaderSection, key, value);
}

int32_t Fg_ConfigFileParser::parsePortIntKey(int32_t port, const char* key, int32_t& value) {
    if (!key) return kNumberKeyMissing;
    return parseIntKey(portSectionName(port).c_str(), key, value);
}

int32_t Fg_ConfigFileParser::parsePortUInt64Key(int32_t port, const char* key, uint64_t& value) {
    if (!key) return kNumberKeyMissing;
    return parseIntKey(portSectionName(port).c_str(), key, value);
}

int32_t Fg_ConfigFileParser::parsePortDoubleKey(int32_t port, const char* key, double& value) {
    if (!key) return kNumberKeyMissing;
    return parseDoubleKey(portSectionName(port).c_str(), key, value);
}

int32_t Fg_ConfigFileParser::parsePortStringKey(int32_t port, const char* key, std::string& value) {
    if (!key) return kNumberKeyMissing;
    return parseKey(portSectionName(port).c_str(), key, value);
}

int32_t Fg_ConfigFileParser::parsePortStringKey(int32_t port, const char* key, char* value,
                                                std::size_t size) {
    if (!key || !value || size == 0) return kNumberKeyMissing;
    std::string text;
    const int32_t result = parseKey(portSectionName(port).c_str(), key, text);
    if (text.size() >= size) return kNumberKeyMissing;
    std::memcpy(value, text.c_str(), text.size() + 1);
    return result;
}

} // namespace qoro
