// Parser of the HAP text format: one pass over the lines up to `end`, each
// line checked completely before it enters the model, then the checks that
// need the whole design (header lines present, events without gaps).
#include "design.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <string_view>

#include "qoro/platform/platform.h"

namespace qoro::sim {

namespace {

// Must be the first line that is neither blank nor a comment, and must match in full.
constexpr std::string_view kMagic = "QHAP|1";

// Gives one part more than there are separators and keeps empty ones: "a||b" becomes "a", "", "b",
// and an empty text becomes one empty part. Callers may therefore read part 0 without a check. The
// parts are views into text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// An empty line counts as blank. Parser::run depends on that, because it calls line.front() right
// after this test has failed.
bool isBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// The whole text must be the number. from_chars skips no leading spaces and stops at the first
// foreign character, so "12x" fails on the end pointer; a value too large for T fails on the error
// code. With an unsigned T a minus sign is refused as well.
template <class T>
bool parseInteger(std::string_view text, T& value) {
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// from_chars also reads "inf" and "nan", which isfinite turns away. A NaN would slip through the
// limit checks, since every less-than comparison with it is false.
bool parseDouble(std::string_view text, double& value) {
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// True for an empty text, so isGuid compares the length first. The cast is needed because isxdigit
// is undefined for negative char values.
bool isHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Accepts the bare 8-4-4-4-12 form, in upper or lower case and without braces. The group count is
// checked before the loop indexes the groups.
bool isGuid(std::string_view text) {
    const std::vector<std::string_view> groups = split(text, '-');
    static const std::size_t lengths[] = {8, 4, 4, 4, 12};
    if (groups.size() != 5) return false;
    for (std::size_t i = 0; i < 5; ++i)
        if (groups[i].size() != lengths[i] || !isHex(groups[i])) return false;
    return true;
}

// The match is exact and case-sensitive. Keep the spellings in step with parameterTypeName, which
// error messages use.
bool parseType(std::string_view text, ParameterType& type) {
    static const std::pair<std::string_view, ParameterType> names[] = {
        {"uint32", ParameterType::UInt32}, {"int32", ParameterType::Int32},
        {"uint64", ParameterType::UInt64}, {"int64", ParameterType::Int64},
        {"double", ParameterType::Double}, {"string", ParameterType::String},
        {"enum", ParameterType::Enum}};
    for (const auto& [name, value] : names) {
        if (text == name) {
            type = value;
            return true;
        }
    }
    return false;
}

bool isUnsigned(ParameterType type) {
    return type == ParameterType::UInt32 || type == ParameterType::UInt64;
}

// Enum belongs here because parseScalar stores its value in the signed member.
bool isSigned(ParameterType type) {
    return type == ParameterType::Int32 || type == ParameterType::Int64 || type == ParameterType::Enum;
}

// A number of the parameter's own type, range-checked for that type.
bool parseScalar(ParameterType type, std::string_view text, Scalar& value) {
    // The type picks the member of Scalar that is filled: u for unsigned, i for signed and enum, d
    // for double. less and negative must read the same member, so a new type has to be added to
    // all of them.
    switch (type) {
    case ParameterType::UInt32:
        // Parsed at the member's full width and then narrowed by comparison: 4294967295 passes,
        // while 4294967296 parses but is refused here.
        return parseInteger(text, value.u) && value.u <= std::numeric_limits<uint32_t>::max();
    case ParameterType::UInt64:
        return parseInteger(text, value.u);
    case ParameterType::Int32:
    case ParameterType::Enum:
        return parseInteger(text, value.i) && value.i >= std::numeric_limits<int32_t>::min() &&
               value.i <= std::numeric_limits<int32_t>::max();
    case ParameterType::Int64:
        return parseInteger(text, value.i);
    case ParameterType::Double:
        return parseDouble(text, value.d);
    case ParameterType::String:
        // Strings have no scalar form; parseParameter keeps them in initialText and does not call
        // this for them.
        return false;
    }
    return false;
}

// a < b in the parameter's type
bool less(ParameterType type, const Scalar& a, const Scalar& b) {
    if (isUnsigned(type)) return a.u < b.u;
    if (isSigned(type)) return a.i < b.i;
    return a.d < b.d;
}

bool negative(ParameterType type, const Scalar& a) {
    if (isSigned(type)) return a.i < 0;
    if (type == ParameterType::Double) return a.d < 0;
    return false;
}

// Holds the state of one parse and serves for a single run, which moves the finished design out.
// The line parsers report through bad, and run adds the line number through fail.
class Parser {
public:
    Parser(const char* data, std::size_t size) : data_(data), size_(size) {}

    // Stops at the end line and ignores whatever follows it. The caller's design is assigned only
    // after every check has passed, so a failed parse leaves it as it was.
    bool run(Design& design, std::string& error, std::size_t* consumed) {
        std::size_t pos = 0;
        bool sawEnd = false;
        while (pos < size_ && !sawEnd) {
            std::size_t end = pos;
            while (end < size_ && data_[end] != '\n' && data_[end] != '\0') ++end;
            // A zero byte ends a line just as a newline does, but only the end line may be closed
            // that way. This lets an image be a zero-terminated string.
            const bool zeroEnded = end < size_ && data_[end] == '\0';
            std::string_view line(data_ + pos, end - pos);
            // A last line without a terminator ends at size_, so the position never steps past the
            // data.
            const std::size_t next = end < size_ ? end + 1 : size_;
            ++lineNumber_;
            // Removes one carriage return, so files with CRLF line ends compare equal to the same
            // keywords.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

            // Before the magic line "end" has no special meaning and fails the magic comparison
            // instead.
            const bool isEnd = sawMagic_ && line == "end";
            if (zeroEnded && !isEnd) return fail(error, "zero byte before the end line");
            if (isEnd) {
                sawEnd = true;
                // The count includes a closing newline but not a closing zero byte. In
                // "QHAP|1\nend" the end line stops at offset 10, so consumed is 10 before a zero
                // byte and 11 after a newline. It is set before the whole-design checks, so it can
                // be filled in even when run returns false.
                if (consumed) *consumed = zeroEnded ? end : next;
            } else if (isBlank(line) || line.front() == '#') {
                // comment or blank line
            } else if (!sawMagic_) {
                if (line != kMagic) return fail(error, "the image does not start with \"QHAP|1\"");
                sawMagic_ = true;
            } else if (!parseLine(line)) {
                return fail(error, message_);
            }
            pos = next;
        }
        // Reached when the image is empty or holds nothing but blank and comment lines. Line
        // number 0 makes fail leave out the "line N:" prefix, as no single line is to blame.
        if (!sawMagic_) {
            lineNumber_ = 0;
            return fail(error, size_ == 0 ? "the image is empty" : "the image does not start with \"QHAP|1\"");
        }
        if (!sawEnd) {
            lineNumber_ = 0;
            return fail(error, "the image has no end line");
        }
        lineNumber_ = 0;
        if (!sawDesign_) return fail(error, "the image has no design line");
        if (guids_ != 2) return fail(error, "the image needs two guid lines");
        // Events may be written in any order. Sorting puts each one at its own index, which the
        // check below then confirms.
        std::sort(design_.events.begin(), design_.events.end(),
                  [](const Event& a, const Event& b) { return a.index < b.index; });
        for (std::size_t i = 0; i < design_.events.size(); ++i) {
            // Indices are already known to be unique and not negative, so a mismatch can only be a
            // gap. With events 0 and 2, position 1 holds index 2 and event 1 is reported missing.
            if (design_.events[i].index != static_cast<int32_t>(i))
                return fail(error, "event " + std::to_string(i) + " is missing (events count from 0 without gaps)");
        }
        design = std::move(design_);
        return true;
    }

private:
    bool fail(std::string& error, const std::string& message) {
        error = lineNumber_ > 0 ? "line " + std::to_string(lineNumber_) + ": " + message : message;
        return false;
    }
    // Keeps the message for run and returns false, so a line parser can refuse with a single
    // return statement.
    bool bad(const std::string& message) {
        message_ = message;
        return false;
    }

    // The fields are views into the image, so a line parser must copy what it keeps. The kind must
    // match exactly, without leading spaces; a second magic line ends up here as unknown kind
    // "QHAP".
    bool parseLine(std::string_view line) {
        const std::vector<std::string_view> fields = split(line, '|');
        const std::string_view kind = fields[0];
        if (kind == "design") return parseDesignLine(fields);
        if (kind == "guid") return parseGuid(fields);
        if (kind == "param") return parseParameter(fields);
        if (kind == "register") return parseRegister(fields);
        if (kind == "event") return parseEvent(fields);
        return bad("unknown line kind \"" + std::string(kind) + "\"");
    }

    // The separator cannot be escaped, so a name containing '|' splits into more fields and is
    // refused by the count.
    bool parseDesignLine(const std::vector<std::string_view>& fields) {
        if (fields.size() != 2) return bad("design takes one field: design|<name>");
        if (sawDesign_) return bad("a second design line");
        if (fields[1].empty()) return bad("the design name is empty");
        design_.name = std::string(fields[1]);
        sawDesign_ = true;
        return true;
    }

    bool parseGuid(const std::vector<std::string_view>& fields) {
        if (fields.size() != 2) return bad("guid takes one field: guid|<guid>");
        // Checked before the store below, which uses guids_ as its index, so only slots 0 and 1
        // are written. The order of the lines in the image decides which GUID goes where.
        if (guids_ == 2) return bad("a third guid line");
        if (!isGuid(fields[1])) return bad("\"" + std::string(fields[1]) + "\" is not a GUID");
        design_.guids[guids_++] = std::string(fields[1]);
        return true;
    }

    // The five fixed fields come first and key=value options follow from field 6. The type is
    // therefore known before the initial value and the options that depend on it are parsed.
    // Checks that involve several options wait until all are read.
    bool parseParameter(const std::vector<std::string_view>& fields) {
        if (fields.size() < 6)
            return bad("param needs <name>|<type>|<count>|<category path>|<initial value>");
        Parameter p;
        if (fields[1].empty()) return bad("the parameter name is empty");
        p.name = std::string(fields[1]);
        if (parameterNames_.count(p.name)) return bad("parameter \"" + p.name + "\" is declared twice");
        if (!parseType(fields[2], p.type)) return bad("unknown parameter type \"" + std::string(fields[2]) + "\"");
        // A count too large for its type already fails in parseInteger, before the range is
        // compared.
        if (!parseInteger(fields[3], p.count) || p.count < 1 || p.count > kMaxArrayCount)
            return bad("bad element count \"" + std::string(fields[3]) + "\"");
        if (p.count > 1 && (p.type == ParameterType::String || p.type == ParameterType::Enum))
            return bad("a " + std::string(parameterTypeName(p.type)) + " parameter cannot be an array");
        if (fields[4].empty()) return bad("parameter \"" + p.name + "\" has no category");
        // "A/B" gives two categories; "/A", "A/" and "A//B" each contain an empty part and are
        // refused.
        for (std::string_view part : split(fields[4], '/')) {
            if (part.empty()) return bad("empty category in path \"" + std::string(fields[4]) + "\"");
            p.category.emplace_back(part);
        }
        // The text is kept for every type, but an empty one is accepted only for strings, because
        // parseScalar refuses it.
        p.initialText = std::string(fields[5]);
        if (p.type == ParameterType::String && p.initialText.size() > kMaxStringLength)
            return bad("string value longer than " + std::to_string(kMaxStringLength) + " characters");
        if (p.type != ParameterType::String && !parseScalar(p.type, fields[5], p.initial))
            return bad("bad initial value \"" + p.initialText + "\" for a " + parameterTypeName(p.type));
        // The name serves as display text unless a text option replaces it.
        p.text = p.name;

        std::set<std::string_view> keys;
        for (std::size_t i = 6; i < fields.size(); ++i) {
            // Only the first '=' separates, so "text=a=b" has the key "text" and the value "a=b".
            const std::size_t eq = fields[i].find('=');
            if (eq == std::string_view::npos) return bad("\"" + std::string(fields[i]) + "\" is not key=value");
            const std::string_view key = fields[i].substr(0, eq);
            const std::string_view value = fields[i].substr(eq + 1);
            // Without this a repeated key would overwrite the earlier value, and repeated entries
            // would be appended to the first list.
            if (!keys.insert(key).second) return bad("key \"" + std::string(key) + "\" given twice");
            if (!parseKey(p, key, value)) return false;
        }
        // Done after the loop because min and max may come in either order. Equal limits are
        // allowed: min=5 with max=5 passes, min=5 with max=3 does not.
        if (p.minimum && p.maximum && less(p.type, *p.maximum, *p.minimum))
            return bad("minimum above maximum");
        if (p.type != ParameterType::String) {
            // Both limits are inclusive. With max=10 an initial value of 10 passes, and 11 is
            // refused because 10 is less than 11. Either limit may be absent.
            if ((p.minimum && less(p.type, p.initial, *p.minimum)) ||
                (p.maximum && less(p.type, *p.maximum, p.initial)))
                return bad("initial value outside the limits");
        }
        // An enum without an entries option may start at any int32 value; with one, the initial
        // value must be among the listed values.
        if (p.type == ParameterType::Enum && !p.entries.empty() &&
            std::none_of(p.entries.begin(), p.entries.end(),
                         [&](const EnumEntry& e) { return e.value == p.initial.i; }))
            return bad("initial value is not one of the entries");
        parameterNames_.insert(p.name);
        design_.parameters.push_back(std::move(p));
        return true;
    }

    // Applies one option to p, whose type must already be set. An unknown key is an error, so a
    // misspelt option does not go unnoticed.
    bool parseKey(Parameter& p, std::string_view key, std::string_view value) {
        // An enum is stored as an integer but does not count as numeric here, so it takes no min,
        // max or inc.
        const bool numeric = p.type != ParameterType::String && p.type != ParameterType::Enum;
        if (key == "text") {
            if (value.empty()) return bad("empty display text");
            p.text = std::string(value);
        } else if (key == "unit") {
            p.unit = std::string(value);
        } else if (key == "access") {
            int32_t access = 0;
            if (!parseInteger(value, access) || access < 0 || access > 7)
                return bad("bad access bits \"" + std::string(value) + "\" (0 to 7)");
            p.access = access;
        } else if (key == "min" || key == "max" || key == "inc") {
            if (!numeric) return bad("a " + std::string(parameterTypeName(p.type)) + " parameter takes no " + std::string(key));
            Scalar number;
            if (!parseScalar(p.type, value, number))
                return bad("bad " + std::string(key) + " \"" + std::string(value) + "\" for a " + parameterTypeName(p.type));
            // A zero increment passes; for unsigned types the minus sign has already failed in
            // parseScalar.
            if (key == "inc" && negative(p.type, number)) return bad("negative increment");
            (key == "min" ? p.minimum : key == "max" ? p.maximum : p.increment) = number;
        } else if (key == "entries") {
            if (p.type != ParameterType::Enum) return bad("only an enum parameter takes entries");
            return parseEntries(p, value);
        } else {
            return bad("unknown key \"" + std::string(key) + "\"");
        }
        return true;
    }

    // Reads a list such as "Off:0;On:1:ON", which gives Off with value 0 and no symbol, and On
    // with value 1 and symbol ON. Entries keep their written order. An empty list or a trailing
    // ';' yields an empty item, which has only one part and is refused.
    bool parseEntries(Parameter& p, std::string_view value) {
        std::set<int32_t> values;
        for (std::string_view item : split(value, ';')) {
            const std::vector<std::string_view> parts = split(item, ':');
            if (parts.size() < 2 || parts.size() > 3)
                return bad("entry \"" + std::string(item) + "\" is not Text:Value[:Symbol]");
            EnumEntry entry;
            if (parts[0].empty()) return bad("entry with an empty text");
            entry.text = std::string(parts[0]);
            if (!parseInteger(parts[1], entry.value))
                return bad("bad entry value \"" + std::string(parts[1]) + "\"");
            // Compared as numbers, not as text, so "1" and "01" count as the same value.
            if (!values.insert(entry.value).second)
                return bad("entry value " + std::string(parts[1]) + " given twice");
            if (parts.size() == 3) {
                if (parts[2].empty()) return bad("entry with an empty symbol");
                entry.symbol = std::string(parts[2]);
            }
            p.entries.push_back(std::move(entry));
        }
        return true;
    }

    // Names and ids must each be unique, since the runtime looks registers up by either and
    // returns the first match. Registers keep the order of their lines, which is the order
    // hapRegisterName counts in.
    bool parseRegister(const std::vector<std::string_view>& fields) {
        if (fields.size() != 5) return bad("register needs <name>|<id>|<width>|<writable>");
        Register r;
        if (fields[1].empty()) return bad("the register name is empty");
        r.name = std::string(fields[1]);
        // Negative ids are refused because hapRegisterId returns -1 for a register it cannot find.
        if (!parseInteger(fields[2], r.id) || r.id < 0) return bad("bad register id \"" + std::string(fields[2]) + "\"");
        if (!parseInteger(fields[3], r.width) || r.width < 1 || r.width > 64)
            return bad("bad register width \"" + std::string(fields[3]) + "\" (1 to 64)");
        if (fields[4] != "0" && fields[4] != "1") return bad("writable must be 0 or 1");
        r.writable = fields[4] == "1";
        if (!registerNames_.insert(r.name).second) return bad("register \"" + r.name + "\" is declared twice");
        if (!registerIds_.insert(r.id).second) return bad("register id " + std::to_string(r.id) + " is used twice");
        design_.registers.push_back(std::move(r));
        return true;
    }

    // Only the index has to be unique; names may repeat and the kind may be any integer its type
    // holds. Gaps cannot be judged from one line, so run looks for them at the end.
    bool parseEvent(const std::vector<std::string_view>& fields) {
        if (fields.size() != 4) return bad("event needs <index>|<name>|<kind>");
        Event e;
        if (!parseInteger(fields[1], e.index) || e.index < 0)
            return bad("bad event index \"" + std::string(fields[1]) + "\"");
        if (fields[2].empty()) return bad("the event name is empty");
        e.name = std::string(fields[2]);
        if (!parseInteger(fields[3], e.kind)) return bad("bad event kind \"" + std::string(fields[3]) + "\"");
        if (!eventIndices_.insert(e.index).second)
            return bad("event index " + std::to_string(e.index) + " is used twice");
        design_.events.push_back(std::move(e));
        return true;
    }

    const char* data_;
    std::size_t size_;
    std::size_t lineNumber_ = 0;
    std::string message_;
    Design design_;
    bool sawMagic_ = false;
    bool sawDesign_ = false;
    std::size_t guids_ = 0;
    std::set<std::string> parameterNames_, registerNames_;
    std::set<int32_t> registerIds_, eventIndices_;
};

} // namespace

// A null pointer with a size is refused here, while a null pointer of size 0 goes on to the parser
// and is reported as an empty image. The data is needed only during the call.
bool parseDesign(const void* data, std::size_t size, Design& design, std::string& error,
                 std::size_t* consumed) {
    if (!data && size > 0) {
        error = "no image";
        return false;
    }
    Parser parser(static_cast<const char*>(data), data ? size : 0);
    return parser.run(design, error, consumed);
}

bool loadDesignFile(const std::string& path, Design& design, std::string& error,
                    std::string* content, std::size_t* consumed) {
    // Only a regular file, refused at once otherwise: a FIFO would be waited
    // on, a device read without end.
    std::FILE* in = platform::openRegularFile(path.c_str(), "rb");
    if (!in) {
        // errno has to be read before any other call can change it. EINVAL is reported as the file
        // not being a regular one.
        error = errno == EINVAL ? path + " is not a regular file"
                                : "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string text;
    // Read in pieces until fread returns 0, so the file's size need not be known beforehand.
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
    // fread returns 0 both at the end of the file and on an error, so ferror tells them apart. It
    // must be asked before fclose, after which the stream may no longer be used.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        error = "cannot read " + path;
        return false;
    }
    if (!parseDesign(text.data(), text.size(), design, error, consumed)) {
        error = path + ": " + error;
        return false;
    }
    // The text can be moved away only now that parsing has finished with it. On failure content
    // stays untouched; on success consumed is an offset into it.
    if (content) *content = std::move(text);
    return true;
}

// The inverse of the table in parseType, used to name types in error messages. Leaving out a
// default label lets the compiler warn when a new enumerator is missing; the final return covers
// values outside the enumeration.
const char* parameterTypeName(ParameterType type) {
    switch (type) {
    case ParameterType::UInt32: return "uint32";
    case ParameterType::Int32: return "int32";
    case ParameterType::UInt64: return "uint64";
    case ParameterType::Int64: return "int64";
    case ParameterType::Double: return "double";
    case ParameterType::String: return "string";
    case ParameterType::Enum: return "enum";
    }
    return "?";
}

} // namespace qoro::sim
