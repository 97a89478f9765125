// Reader and writer of ".mcf" configuration files.
//
// A file holds the header section "[Kamerasektion]" with the applet's
// identity and one port section ("[Port A]" for DMA port 0) with a line per
// parameter: numbers as KEY=value; and texts as KEY='text';.
//
// Writing goes through a ReplacementFile: the target gets the new content
// only when finishSave() succeeds, so a failed save leaves an existing file
// as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qoro/framework/temp_file.h"

namespace qoro {

class Fg_ConfigFileParser {
public:
    // The largest file read. A real configuration holds the header (under
    // 200 bytes) and one line per key of the applet: the applet with the
    // most keys has 81 (87 lines with the header's), fewer than 128, and a
    // line holds at most a 64-character key, a 1023-character path (the
    // longest a host passes), the quotes, '=', ';' and CR LF, under 1100
    // bytes: 140 KB at the very most. The bound is seven times that; a
    // larger file is no configuration and is not read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
    // Significant digits of a double a save writes.
    static constexpr int kDoubleDigits = 12;

    // Reads fileName whole, once, for the readers below ("r", or "r+"
    // without readOnly: the file must be writable then) when a name is
    // given, holds ".mcf" and names an existing file of at most
    // kMaxFileBytes; otherwise nothing is open for reading. The log is kept
    // but never written to.
    Fg_ConfigFileParser(Log* log, const char* fileName, bool readOnly);
    // A save not finished with finishSave() is discarded.
    ~Fg_ConfigFileParser();
    Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;

    // True when ".mcf" occurs anywhere in the name (case-sensitive).
    static bool checkFileType(const char* fileName);
    // True when the file can be opened for reading.
    static bool checkFileExist(const char* fileName);

    // A file was read for the readers.
    bool isOpenForReading() const { return readable_; }

    // ---- writing ----
    // Every writer returns false when nothing is open for saving or the
    // write fails; a failed write also makes finishSave() fail.

    // Starts a save to fileName: false when the name lacks ".mcf" or the
    // file cannot be written.
    bool setSaveFile(const char* fileName);
    // "[Kamerasektion]", an empty line, "ConfigFileVersion=2.0;".
    bool writeConfigFileHeader();
    // key='text'; (the text unchanged, unescaped)
    bool writeConfigFile(const char* key, const char* text);
    // key=text;
    bool writeConfigFileValue(const char* key, const char* text);
    bool writeConfigFileIntKey(const char* key, int32_t value);
    bool writeConfigFileUInt64Key(const char* key, uint64_t value);
    // 12 significant digits ("%.12g").
    bool wrtiteConfigFileDoubleKey(const char* key, double value);
    // An empty line and the port's section line.
    bool writePortSection(int32_t port);
    // "[Port " + ('A' + port) + "]"
    static std::string portSectionName(int32_t port);

    // Completes the save: the target gets the new content. False (target
    // as it was) when any write failed or the file could not be completed.
    bool finishSave();
    // A write has failed since setSaveFile.
    bool writeFailed() const { return save_.failed(); }
    // Test seam: sees every write of the save before it happens.
    void setWriteHook(WriteHook hook) { save_.setWriteHook(std::move(hook)); }

    // ---- reading ----
    // The readers search the text read by the constructor; a file that was
    // not read gives every reader its answer for a missing key.

    // Header reader: the value of the first line that contains key anywhere,
    // taken as the second piece when the line is cut at '=' and '\''. 0, or
    // FG_CONFIG_TEXT_KEY_MISSING (-8000) with value "Error" when no line
    // holds the key or the line holds nothing after it.
    int32_t parseKeyFromLine(const char* key, std::string& value);
    // Section reader: after the first line that contains section, the first
    // line that begins with key immediately followed by '='; the value runs
    // to the next '=', ';' or '\'' (leading ones skipped). 0, or
    // FG_CONFIG_TEXT_KEY_MISSING (-8000) with value "Error".
    int32_t parseKey(const char* section, const char* key, std::string& value);
    // Number readers: 0, or FG_CONFIG_KEY_UNREADABLE (-1; value unchanged)
    // when the key is missing, its text holds "Error", or the text holds no
    // number the type takes (the get...Value conversions below).
    int32_t parseIntKey(const char* section, const char* key, int32_t& value);
    int32_t parseIntKey(const char* section, const char* key, uint64_t& value);
    int32_t parseDoubleKey(const char* section, const char* key, double& value);
    int32_t parseIntKeyFromHeader(const char* key, int32_t& value);
    int32_t parsePortIntKey(int32_t port, const char* key, int32_t& value);
    int32_t parsePortUInt64Key(int32_t port, const char* key, uint64_t& value);
    int32_t parsePortDoubleKey(int32_t port, const char* key, double& value);
    // Text reader: the key's line found as parseKey finds it. A value that
    // opens with '\'' on a line holding a later '\'' is everything between
    // that quote and the line's last '\'', so every text a save writes
    // (KEY='text';) reads back whole, quotes, ';' and '=' included; any
    // other value is read as parseKey reads it. 0, FG_CONFIG_TEXT_KEY_MISSING
    // (key missing; value "Error") or FG_CONFIG_KEY_UNREADABLE (no key name).
    int32_t parsePortStringKey(int32_t port, const char* key, std::string& value);
    // The same into a caller's buffer: FG_CONFIG_KEY_UNREADABLE also for no
    // buffer, or a value that does not fit with its terminating zero
    // (buffer then unchanged).
    int32_t parsePortStringKey(int32_t port, const char* key, char* value, std::size_t size);

    // The C library's decimal conversions of the number that opens a text
    // (leading white space and a sign allowed; what follows the number is
    // ignored, so "1024;", "1024" with its line end and "0.5abc" read as
    // 1024, 1024 and 0.5). False, value unchanged, for a text that opens
    // with no number ("abc", "", "-"; "nan" for the integers) and for one
    // its type cannot hold: an int beyond 32 bits signed, an unsigned value
    // beyond 64 bits or below zero, a double that is NaN or an infinity
    // ("nan", "inf", "1e999"), which no setter takes and no member may keep.
    static bool getIntValue(const char* text, int32_t& value);
    static bool getUInt64Value(const char* text, uint64_t& value);
    static bool getDoubleValue(const char* text, double& value);

private:
    // The lines after the first line that contains a section text: for each
    // text before a line's first '=', the first such line (the one a key
    // without '=' matches). Built on a section's first look-up.
    struct SectionIndex {
        std::string section;
        bool found = false;
        std::size_t linesFrom = 0;  // where the line after the section line begins
        std::unordered_map<std::string_view, std::string_view> firstLine;
    };

    bool writeText(const std::string& text);
    const SectionIndex& indexOf(const char* section);
    // The rest of the key's line after "KEY=" (parseKey's line); false when
    // nothing is read, no section or key is named, or no line matches.
    bool findKeyValue(const char* section, const char* key, std::string_view& rest);
    // parsePortStringKey's reading in any section.
    int32_t parseTextKey(const char* section, const char* key, std::string& value);
    // The first line after the section line that begins with key and '=';
    // false when there is none.
    bool findKeyLine(const SectionIndex& index, const char* key, std::string_view& line) const;

    [[maybe_unused]] Log* log_;  // kept for the callers that hand one over
    bool readable_ = false;
    std::string text_;  // the file read, CR LF as LF
    std::vector<SectionIndex> sections_;
    ReplacementFile save_;
};

} // namespace qoro
