#include "qoro/framework/config_file_parser.h"

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "qoro/framework/error_codes.h"
#include "qoro/platform/platform.h"
#include "text_lines.h"

namespace qoro {

namespace {

// The header's section text holds the line end, so only a line that ends
// right after the bracket opens the header.
const char kHeaderSection[] = "[Kamerasektion]\n";
const char kNotFound[] = "Error";
// The number readers' answer for a missing key (and for no key name).
constexpr int32_t kNumberKeyMissing = FG_CONFIG_KEY_UNREADABLE;
// Number texts are formatted into a buffer of this size.
constexpr std::size_t kNumberTextSize = 32;

// The value of a line's rest after "KEY=": leading '=', ';' and '\''
// skipped, up to the next of them or the end of the line (a line without
// ';' keeps its line end). Empty when nothing but those and the line end
// follow.
std::string_view plainValue(std::string_view rest) {
    static const char kDelimiters[] = "=;'";
    const std::size_t begin = rest.find_first_not_of(kDelimiters);
    if (begin == std::string_view::npos || rest[begin] == '\n') return {};
    std::size_t end = rest.find_first_of(kDelimiters, begin);
    if (end == std::string_view::npos) end = rest.size();
    return rest.substr(begin, end - begin);
}

// A text value: what stands between the quote that opens the value and
// the last quote of the line, so that a text saved as KEY='text'; comes
// back whole whatever quotes, ';' or '=' it holds. A value without such a
// pair of quotes (KEY=/a.lut; written by hand, or a line cut short) is the
// plain value.
std::string_view textValue(std::string_view rest) {
    if (rest.empty() || rest.front() != '\'') return plainValue(rest);
    const std::size_t close = rest.rfind('\'');
    if (close == 0) return plainValue(rest);
    return rest.substr(1, close - 1);
}

} // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(Log* log, const char* fileName, bool readOnly)
    : log_(log) {
    if (fileName && checkFileType(fileName) && checkFileExist(fileName)) {
        readable_ = detail::readTextFile(fileName, readOnly ? "r" : "r+", kMaxFileBytes, text_) ==
                    detail::TextFileRead::Read;
    }
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() = default;

bool Fg_ConfigFileParser::checkFileType(const char* fileName) {
    return fileName && std::strstr(fileName, ".mcf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* fileName) {
    if (!fileName) return false;
    std::FILE* file = qoro::platform::openRegularFile(fileName, "r");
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
    std::snprintf(text, sizeof(text), "%.*g", Fg_ConfigFileParser::kDoubleDigits, value);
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
    if (readable_ && key) {
        detail::TextLines lines(text_);
        std::string_view line;
        while (lines.next(line)) {
            if (line.find(key) == std::string_view::npos) continue;
            std::string_view piece;
            if (!detail::nthPiece(line, "='", 1, piece)) break;  // the key's line holds no value
            value.assign(piece);
            return FG_OK;
        }
    }
    value = kNotFound;
    return FG_CONFIG_TEXT_KEY_MISSING;
}

const Fg_ConfigFileParser::SectionIndex& Fg_ConfigFileParser::indexOf(const char* section) {
    for (const SectionIndex& index : sections_)
        if (index.section == section) return index;
    SectionIndex index;
    index.section = section;
    detail::TextLines lines(text_);
    std::string_view line;
    while (!index.found && lines.next(line)) index.found = line.find(section) != std::string_view::npos;
    index.linesFrom = lines.position();
    while (index.found && lines.next(line)) {
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) index.firstLine.emplace(line.substr(0, equals), line);
    }
    sections_.push_back(std::move(index));
    return sections_.back();
}

bool Fg_ConfigFileParser::findKeyLine(const SectionIndex& index, const char* key,
                                      std::string_view& line) const {
    if (!index.found) return false;
    const std::string_view wanted(key);
    if (wanted.find('=') == std::string_view::npos) {
        // The line begins with the key and '=' follows at once: the key is
        // all of the text before the line's first '='.
        const auto it = index.firstLine.find(wanted);
        if (it == index.firstLine.end()) return false;
        line = it->second;
        return true;
    }
    // A key that holds '=' itself: the lines are searched one by one.
    detail::TextLines lines(text_, index.linesFrom);
    while (lines.next(line))
        if (line.size() > wanted.size() && line.compare(0, wanted.size(), wanted) == 0 &&
            line[wanted.size()] == '=')
            return true;
    return false;
}

bool Fg_ConfigFileParser::findKeyValue(const char* section, const char* key, std::string_view& rest) {
    std::string_view line;
    if (!readable_ || !section || !key || !findKeyLine(indexOf(section), key, line)) return false;
    // The key opens the line and '=' follows at once, so a key that begins
    // a longer key does not match that key's line.
    rest = line.substr(std::strlen(key) + 1);
    return true;
}

int32_t Fg_ConfigFileParser::parseKey(const char* section, const char* key, std::string& value) {
    std::string_view rest;
    if (findKeyValue(section, key, rest)) {
        value.assign(plainValue(rest));
        return FG_OK;
    }
    value = kNotFound;
    return FG_CONFIG_TEXT_KEY_MISSING;
}

int32_t Fg_ConfigFileParser::parseTextKey(const char* section, const char* key, std::string& value) {
    std::string_view rest;
    if (findKeyValue(section, key, rest)) {
        value.assign(textValue(rest));
        return FG_OK;
    }
    value = kNotFound;
    return FG_CONFIG_TEXT_KEY_MISSING;
}

bool Fg_ConfigFileParser::getIntValue(const char* text, int32_t& value) {
    if (!text) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE || v > INT32_MAX || v < INT32_MIN) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool Fg_ConfigFileParser::getUInt64Value(const char* text, uint64_t& value) {
    if (!text) return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (end == text || errno == ERANGE) return false;
    // The conversion takes a minus sign and negates: a negative number is
    // out of the range, only "-0" is zero.
    const char* sign = text;
    while (std::isspace(static_cast<unsigned char>(*sign))) ++sign;
    if (*sign == '-' && v != 0) return false;
    value = v;
    return true;
}

bool Fg_ConfigFileParser::getDoubleValue(const char* text, double& value) {
    if (!text) return false;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || !std::isfinite(v)) return false;
    value = v;
    return true;
}

int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, int32_t& value) {
    std::string text;
    if (parseKey(section, key, text) != FG_OK || text.find(kNotFound) != std::string::npos ||
        !getIntValue(text.c_str(), value)) {
        return kNumberKeyMissing;
    }
    return FG_OK;
}

int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, uint64_t& value) {
    std::string text;
    if (parseKey(section, key, text) != FG_OK || text.find(kNotFound) != std::string::npos ||
        !getUInt64Value(text.c_str(), value)) {
        return kNumberKeyMissing;
    }
    return FG_OK;
}

int32_t Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double& value) {
    std::string text;
    if (parseKey(section, key, text) != FG_OK || text.find(kNotFound) != std::string::npos ||
        !getDoubleValue(text.c_str(), value)) {
        return kNumberKeyMissing;
    }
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
    return parseTextKey(portSectionName(port).c_str(), key, value);
}

int32_t Fg_ConfigFileParser::parsePortStringKey(int32_t port, const char* key, char* value,
                                                std::size_t size) {
    if (!key || !value || size == 0) return kNumberKeyMissing;
    std::string text;
    const int32_t result = parseTextKey(portSectionName(port).c_str(), key, text);
    if (text.size() >= size) return kNumberKeyMissing;
    std::memcpy(value, text.c_str(), text.size() + 1);
    return result;
}

} // namespace qoro
