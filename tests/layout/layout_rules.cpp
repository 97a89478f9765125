/*
 * Checks, by reading text alone, that a layered source tree keeps its rules: no use of a higher
 * layer or of another applet, no simulation headers above the bottom layers, no bare ids, no
 * repeated shared texts. readTree loads the files into a map from path to text, and each check
 * takes that map read-only and returns its breaches as "path:line: ..." messages, so the checks
 * can run in any order. unitOf gives a path its layer and forbiddenUse decides who may use whom.
 * The C++ and CMake readers are small scanners, not parsers; they keep byte offsets, which lineAt
 * turns into line numbers.
 */
#include "layout_rules.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace qoro::layout {

namespace {

// ---- files ----

bool isSource(const std::string& path) {
    const std::string ext = fs::path(path).extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".c" || ext == ".cpp" || ext == ".inc";
}

bool isCMake(const std::string& path) {
    const fs::path p(path);
    return p.filename() == "CMakeLists.txt" || p.extension() == ".cmake";
}

// Expects forward slashes, which readTree's generic paths provide. Without a slash, find gives
// npos and the whole path comes back.
std::string topFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// A file's layer: its rank from the bottom, and for an applet's file the
// applet's folder name.
struct Unit {
    // Layers may share a rank: board and platform are both 0, so each may use the other.
    int rank;
    std::string layer;
    // Empty for the layers below the applets and for files directly in applets/.
    std::string applet;
};

// Must stay above the ranks of the other layers: unitOf reads an applet folder only at this rank,
// and the applet checks select their files by it.
constexpr int kAppletRank = 4;

// Gives no value for a path outside the layers, such as one under sim/; the checks use that to
// pass over such files.
std::optional<Unit> unitOf(const std::string& path) {
    static const std::pair<const char*, int> kLayers[] = {
        {"board", 0},      {"platform", 0},        {"framework", 1},
        {"area_layer", 2}, {"line_scan_layer", 3}, {"applets", kAppletRank},
    };
    const std::string top = topFolder(path);
    for (const auto& [name, rank] : kLayers) {
        if (top != name) continue;
        std::string applet;
        if (rank == kAppletRank) {
            // For "applets/foo/a.cpp" the slashes are at 7 and 11, so the applet is the 3
            // characters from 8, "foo". "applets/CMakeLists.txt" has no second slash and keeps an
            // empty applet.
            const std::size_t first = path.find('/');
            const std::size_t second = path.find('/', first + 1);
            if (second != std::string::npos) applet = path.substr(first + 1, second - first - 1);
        }
        return Unit{rank, name, applet};
    }
    return std::nullopt;
}

// Why a file of unit `from` may not use one of unit `to`; empty when it may.
// The files of applets/ itself, outside any applet's folder, gather the
// applets (applets/CMakeLists.txt) and may name each.
std::string forbiddenUse(const Unit& from, const Unit& to) {
    // Only a strictly higher rank is refused, so a framework file (1) may use platform (0) but not
    // area_layer (2).
    if (to.rank > from.rank) return to.layer + ", a layer above " + from.layer;
    // A file in an applet's folder may not use files of applets/ itself either: their applet is
    // empty and so differs from its own.
    if (from.rank == kAppletRank && to.rank == kAppletRank && !from.applet.empty() && to.applet != from.applet)
        return "the folder of applet " + (to.applet.empty() ? std::string("applets/") : to.applet);
    return {};
}

int lineAt(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

std::string where(const std::string& path, int line) { return path + ":" + std::to_string(line) + ": "; }

// Matches whole path components: "a/b/c.h" ends with "b/c.h" but not with "/c.h" cut from inside a
// name, such as "xb/c.h" with "b/c.h". The size test comes first so that the index of the
// preceding slash cannot wrap.
bool endsWithPath(const std::string& path, const std::string& tail) {
    return path == tail || (path.size() > tail.size() &&
                            path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
                            path[path.size() - tail.size() - 1] == '/');
}

// ---- includes ----

struct Include {
    std::string name;
    int line;
};

// The carriage return counts as space because readTree reads in binary mode, which leaves it at
// the end of lines written with CRLF.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The #include lines of a text.
std::vector<Include> includesOf(const std::string& text) {
    std::vector<Include> names;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before any line is skipped, so that the numbers stay those of the file.
        ++number;
        std::size_t i = 0;
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i >= line.size() || line[i] != '#') continue;
        ++i;
        while (i < line.size() && isSpace(line[i])) ++i;
        // Here i is at most line.size(), a position compare accepts. A longer word such as
        // include_next passes this test but is dropped below, where a quote or an angle bracket
        // must follow.
        if (line.compare(i, 7, "include") != 0) continue;
        i += 7;
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i >= line.size() || (line[i] != '"' && line[i] != '<')) continue;
        const char close = line[i] == '"' ? '"' : '>';
        const std::size_t end = line.find(close, i + 1);
        if (end != std::string::npos) names.push_back({line.substr(i + 1, end - i - 1), number});
    }
    return names;
}

// The files of the layers an include of `includer` can name: the one next
// to it, else every file of the layers whose path ends with the name.
std::vector<std::string> includeCandidates(const SourceTree& tree, const std::string& includer,
                                           const std::string& name) {
    // Normalizing turns "framework/src" with "../include/b.h" into "framework/include/b.h", the
    // form of the tree's keys. Without it an include through ".." would never be found here.
    const std::string beside = (fs::path(includer).parent_path() / name).lexically_normal().generic_string();
    if (tree.count(beside)) return {beside};
    std::vector<std::string> found;
    // Several files can end with the same name, since the include paths of the build are not known
    // here; the caller weighs them together.
    for (const auto& [path, text] : tree)
        if (isSource(path) && unitOf(path) && endsWithPath(path, name)) found.push_back(path);
    return found;
}

// ---- C++ tokens ----

enum class TokenKind { Identifier, Number, String, Punctuation };

struct Token {
    TokenKind kind;
    std::string text;  // a string's content without its quotes
    // Byte offset of the token's first character, for a string its opening quote; lineAt needs it
    // to report a line.
    std::size_t offset;
};

// The casts to unsigned char here and below matter: the ctype functions are undefined for negative
// values, which bytes outside ASCII have where char is signed.
bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The tokens of a C++ text, comments left out.
std::vector<Token> tokensOf(const std::string& s) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            // A block comment that never closes runs to the end of the text.
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
        } else if (c == '"' || c == '\'') {
            // A literal ends at its own quote character, at the line's end or at the end of the
            // text, so a stray quote cannot swallow the lines after it.
            const std::size_t start = i++;
            std::string content;
            while (i < n && s[i] != c && s[i] != '\n') {
                // Copies the backslash and then the character after it, so an escaped quote does
                // not end the literal. The escapes stay unread until literalValue.
                if (s[i] == '\\' && i + 1 < n) content += s[i++];
                content += s[i++];
            }
            ++i;
            // Character literals are consumed but give no token. They still have to be scanned, or
            // the quote in '"' would open a string.
            if (c == '"') tokens.push_back({TokenKind::String, content, start});
        } else if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(s[i + 1]))) {
            const std::size_t start = i;
            // Keeps 1'000 and 1e-5 as one token each, while 1+2 gives three. The first character
            // is a digit or a dot, so s[i - 1] is read only once the number has begun.
            while (i < n && (isWordChar(s[i]) || s[i] == '.' || s[i] == '\'' ||
                             ((s[i] == '+' || s[i] == '-') && std::strchr("eEpP", s[i - 1]))))
                ++i;
            tokens.push_back({TokenKind::Number, s.substr(start, i - start), start});
        } else if (isWordStart(c)) {
            const std::size_t start = i;
            while (i < n && isWordChar(s[i])) ++i;
            tokens.push_back({TokenKind::Identifier, s.substr(start, i - start), start});
        } else {
            // Each punctuation character is its own token: "::" gives two colons and ">>" two
            // closing brackets. RecordParameters::read and afterAngles count on this.
            tokens.push_back({TokenKind::Punctuation, std::string(1, c), i++});
        }
    }
    return tokens;
}

// An index past the end answers false, here and in isIdent, so callers can look several tokens
// ahead without a bounds check of their own.
bool isPunct(const std::vector<Token>& t, std::size_t i, char c) {
    return i < t.size() && t[i].kind == TokenKind::Punctuation && t[i].text[0] == c;
}
bool isIdent(const std::vector<Token>& t, std::size_t i, const char* word) {
    return i < t.size() && t[i].kind == TokenKind::Identifier && t[i].text == word;
}

// The index after the '>' that closes the '<' at `open`, or t.size().
std::size_t afterAngles(const std::vector<Token>& t, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (isPunct(t, i, '<')) ++depth;
        if (isPunct(t, i, '>') && --depth == 0) return i + 1;
        // A ';' or a brace means the '<' was probably a comparison, so the search gives up. The
        // callers then find no '(' at t.size() and record nothing.
        if (isPunct(t, i, ';') || isPunct(t, i, '{') || isPunct(t, i, '}')) return t.size();
    }
    return t.size();
}

// A number, with its sign, at i.
bool isNumberAt(const std::vector<Token>& t, std::size_t i) {
    if (isPunct(t, i, '-') || isPunct(t, i, '+')) ++i;
    return i < t.size() && t[i].kind == TokenKind::Number;
}

// Accepts FG_WIDTH; refuses FG_Width for its lower case and the bare prefix "FG_", which has size
// 3.
bool isParameterName(const std::string& s) {
    if (s.rfind("FG_", 0) != 0 || s.size() == 3) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) || isDigit(c) || c == '_';
    });
}

// The functions that take an id: first parameter `int32_t id`, or first
// template parameter `int32_t Id`.
struct IdTakers {
    // Both sets hold bare names without namespace or class, so bareIds matches a call by its last
    // name alone.
    std::set<std::string> functions;
    std::set<std::string> templates;
};

void collectIdTakers(const std::vector<Token>& t, IdTakers& takers) {
    for (std::size_t i = 0; i + 3 < t.size(); ++i) {
        // Matches declarations and definitions alike, since only the name, the '(' and the first
        // parameter are looked at.
        if (t[i].kind == TokenKind::Identifier && isPunct(t, i + 1, '(')) {
            std::size_t j = i + 2;
            if (isIdent(t, j, "const")) ++j;
            if (isIdent(t, j, "int32_t") && isIdent(t, j + 1, "id")) takers.functions.insert(t[i].text);
        }
        if (isIdent(t, i, "template") && isPunct(t, i + 1, '<') && isIdent(t, i + 2, "int32_t") &&
            isIdent(t, i + 3, "Id")) {
            // Walks from the closing '>' to the first '(' and takes the name before it: `template
            // <int32_t Id> int32_t get(` records get. A '{' or ';' reached first, as in a class
            // template, records nothing.
            std::size_t j = afterAngles(t, i + 1);
            while (j < t.size() && !isPunct(t, j, '(') && !isPunct(t, j, '{') && !isPunct(t, j, ';')) ++j;
            if (isPunct(t, j, '(') && t[j - 1].kind == TokenKind::Identifier) takers.templates.insert(t[j - 1].text);
        }
    }
}

// ---- CMake ----

// A CMake text with its comments blanked (a '#' outside quotes to the end
// of its line).
std::string withoutCMakeComments(const std::string& s) {
    // Comments become spaces rather than being cut, and newlines stay, so offsets in the result
    // fall on the same lines as in the file.
    std::string out = s;
    bool quoted = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '"' && (i == 0 || out[i - 1] != '\\')) quoted = !quoted;
        // The quoted state is dropped at each line's end, so an unbalanced quote affects only its
        // own line.
        if (out[i] == '\n') quoted = false;
        if (out[i] == '#' && !quoted)
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    }
    return out;
}

struct Word {
    std::string text;
    std::size_t offset;
};

// A word is a run of letters, digits and underscores; other characters separate. `${NAME}_x` gives
// NAME and _x, and a name with a hyphen gives two words.
std::vector<Word> cmakeWords(const std::string& s) {
    std::vector<Word> words;
    for (std::size_t i = 0; i < s.size();) {
        if (!isWordChar(s[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < s.size() && isWordChar(s[i])) ++i;
        words.push_back({s.substr(start, i - start), start});
    }
    return words;
}


// ---- string literals ----

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // The -1 is what ends a \x escape in literalValue.
    return -1;
}

// The characters a string literal's content (as tokensOf keeps it, escapes
// unread) stands for.
std::string literalValue(const std::string& content) {
    std::string value;
    for (std::size_t i = 0; i < content.size(); ++i) {
        // A backslash that is the last character has nothing to escape and is kept as it is.
        if (content[i] != '\\' || i + 1 == content.size()) {
            value += content[i];
            continue;
        }
        const char e = content[++i];
        if (e == 'x') {
            // Takes as many hex digits as follow, as C++ does: \x41 gives 4 * 16 + 1 = 65, 'A' in
            // ASCII.
            int code = 0;
            while (i + 1 < content.size() && hexValue(content[i + 1]) >= 0) code = code * 16 + hexValue(content[++i]);
            value += static_cast<char>(code);
        } else if (e >= '0' && e <= '7') {
            int code = e - '0';
            // An octal escape has at most three digits, the first already read: \101 goes 1, 8,
            // 65. A fourth digit is an ordinary character.
            for (int n = 1; n < 3 && i + 1 < content.size() && content[i + 1] >= '0' && content[i + 1] <= '7'; ++n)
                code = code * 8 + (content[++i] - '0');
            value += static_cast<char>(code);
        } else {
            static const std::map<char, char> kSimple = {{'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'a', '\a'},
                                                         {'b', '\b'}, {'f', '\f'}, {'v', '\v'}};
            // A character outside the table stands for itself, which covers the escaped quote and
            // the escaped backslash.
            const auto simple = kSimple.find(e);
            value += simple == kSimple.end() ? e : simple->second;
        }
    }
    return value;
}

// The record constants of the sources and the parameter of each: a
// constant made by a call whose statement names one parameter
// (`auto kX = record({QORO_PARAMETER(FG_X), ...});`), or an override of
// another record (`auto kX = ns::kY.with({...});`, `.withHandler(...)`),
// whose parameter is kY's. Constants are known by their name without
// namespaces; a name that leads to two parameters is left out.
class RecordParameters {
public:
    // Adds to what earlier calls found. Every file has to be read before of() is asked, since a
    // constant and the record it overrides may stand in different files.
    void read(const std::vector<Token>& t, const std::set<std::string>& parameters) {
        // Starts at 1 for the look back at `auto`; the bound keeps t[i + 2], the first token after
        // the '=', in range.
        for (std::size_t i = 1; i + 3 < t.size(); ++i) {
            if (!isIdent(t, i - 1, "auto") || t[i].kind != TokenKind::Identifier || !isPunct(t, i + 1, '=')) continue;
            const std::size_t start = i + 2;
            if (t[start].kind != TokenKind::Identifier) continue;
            if (isPunct(t, start + 1, '(')) {
                std::set<std::string> names;
                int depth = 0;
                // Only a ';' outside all brackets ends the statement, so those in a lambda's body
                // among the arguments do not cut it short.
                for (std::size_t j = start; j < t.size() && !(depth == 0 && isPunct(t, j, ';')); ++j) {
                    if (isPunct(t, j, '(') || isPunct(t, j, '{') || isPunct(t, j, '[')) ++depth;
                    if (isPunct(t, j, ')') || isPunct(t, j, '}') || isPunct(t, j, ']')) --depth;
                    if ((t[j].kind == TokenKind::Identifier || t[j].kind == TokenKind::String) &&
                        parameters.count(t[j].text))
                        names.insert(t[j].text);
                }
                // A call that names no parameter, or more than one, says nothing certain about the
                // constant and is not recorded.
                if (names.size() == 1) direct_[t[i].text].insert(*names.begin());
                continue;
            }
            std::size_t j = start;
            // Steps over namespaces three tokens at a time: in `ns::kY.with(` j moves from ns past
            // the two colons to kY.
            while (isPunct(t, j + 1, ':') && isPunct(t, j + 2, ':') && j + 3 < t.size() &&
                   t[j + 3].kind == TokenKind::Identifier)
                j += 3;
            // Stores only the base's name; collect follows it later, so the base need not have
            // been read yet.
            if (isPunct(t, j + 1, '.') && (isIdent(t, j + 2, "with") || isIdent(t, j + 2, "withHandler")))
                overrides_[t[i].text].insert(t[j].text);
        }
    }

    // The parameter of a record constant, or empty.
    std::string of(const std::string& name) const {
        std::set<std::string> found;
        std::set<std::string> seen;
        collect(name, seen, found);
        return found.size() == 1 ? *found.begin() : std::string();
    }

private:
    void collect(const std::string& name, std::set<std::string>& seen, std::set<std::string>& found) const {
        // Stops at a name already visited. Names carry no namespace, so `auto kX =
        // ns::kX.with(...)` makes kX its own base and would otherwise recurse without end.
        if (!seen.insert(name).second) return;
        if (const auto d = direct_.find(name); d != direct_.end()) found.insert(d->second.begin(), d->second.end());
        if (const auto o = overrides_.find(name); o != overrides_.end())
            for (const std::string& base : o->second) collect(base, seen, found);
    }

    std::map<std::string, std::set<std::string>> direct_;
    std::map<std::string, std::set<std::string>> overrides_;
};

// The rows of a file's text that name one parameter, with their string
// literals (adjacent ones joined): a literal belongs to the innermost
// bracket group around it that names any of the parameters, when that group
// names exactly one. The patch of an override, `kY.with(...)` (also after
// `.withHandler(...)`), names kY's parameter.
struct NamedRow {
    std::string parameter;
    // Filled with emplace, so a text repeated in the row keeps its first offset.
    std::map<std::string, std::size_t> literals;  // value, offset of its first use
};

std::vector<NamedRow> namedRows(const std::string& text, const std::set<std::string>& parameters,
                                const RecordParameters& records) {
    const std::vector<Token> t = tokensOf(text);
    // The group each token stands in (the index of its opening bracket, or
    // npos at the top), and where each group closes and opens.
    constexpr std::size_t kTop = std::string::npos;
    std::vector<std::size_t> groupOf(t.size(), kTop);
    std::map<std::size_t, std::size_t> closeOf;
    std::map<std::size_t, std::size_t> openOf;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Set before the push, so an opening bracket belongs to the group around it. That makes
        // groupOf[group] the parent, which the outward walk below follows.
        groupOf[i] = open.empty() ? kTop : open.back();
        if (t[i].kind != TokenKind::Punctuation) continue;
        const char c = t[i].text[0];
        if (c == '(' || c == '{' || c == '[') {
            // Bracket kinds are not compared when closing, and a closing bracket with nothing open
            // is ignored.
            open.push_back(i);
        } else if ((c == ')' || c == '}' || c == ']') && !open.empty()) {
            closeOf[open.back()] = i;
            openOf[i] = open.back();
            open.pop_back();
        }
    }
    // The record a `.with(` group at `group` overrides: the name before the
    // calls chained to it.
    const auto overridden = [&](std::size_t group) -> std::string {
        // The index test comes before the subtractions, which would wrap below zero on an unsigned
        // type.
        if (!isPunct(t, group, '(') || group < 3 || !isIdent(t, group - 1, "with") || !isPunct(t, group - 2, '.'))
            return {};
        // For `kY.withHandler(f).with(` this is the ')' after f; openOf leads to its '(', and
        // three tokens before that stands kY. The loop repeats for longer chains.
        std::size_t j = group - 3;
        while (isPunct(t, j, ')')) {
            const auto opened = openOf.find(j);
            if (opened == openOf.end() || opened->second < 3 || !isPunct(t, opened->second - 2, '.')) return {};
            j = opened->second - 3;
        }
        return t[j].kind == TokenKind::Identifier ? t[j].text : std::string();
    };
    // Keeps each group's names once computed, as many literals ask for the same group. Inserting
    // into a std::map leaves references to its elements valid, so namesIn can return one.
    std::map<std::size_t, std::set<std::string>> namesOf;
    const auto namesIn = [&](std::size_t group) -> const std::set<std::string>& {
        const auto known = namesOf.find(group);
        if (known != namesOf.end()) return known->second;
        std::set<std::string>& names = namesOf[group];
        const auto close = closeOf.find(group);
        // A group that never closes reaches to the end of the text.
        const std::size_t end = close == closeOf.end() ? t.size() : close->second;
        for (std::size_t i = group + 1; i < end; ++i)
            if ((t[i].kind == TokenKind::Identifier || t[i].kind == TokenKind::String) && parameters.count(t[i].text))
                names.insert(t[i].text);
        // An override's patch need not name its parameter, so the one of the base record is added.
        // It counts like a written name: a patch that names another parameter then has two.
        if (const std::string base = overridden(group); !base.empty())
            if (const std::string parameter = records.of(base); !parameter.empty()) names.insert(parameter);
        return names;
    };
    std::map<std::size_t, NamedRow> rows;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != TokenKind::String) continue;
        // The loop below moves i to the last of the adjacent literals; the group and the offset
        // are taken from the first.
        const std::size_t first = i;
        std::string value = literalValue(t[i].text);
        while (i + 1 < t.size() && t[i + 1].kind == TokenKind::String) value += literalValue(t[++i].text);
        // Climbs outward to the first group that names a parameter and stops there. With two or
        // more names the literal is dropped rather than tried further out, where its owner would
        // be no clearer.
        for (std::size_t group = groupOf[first]; group != kTop; group = groupOf[group]) {
            const std::set<std::string>& names = namesIn(group);
            if (names.empty()) continue;
            if (names.size() == 1) {
                NamedRow& row = rows[group];
                row.parameter = *names.begin();
                row.literals.emplace(value, t[first].offset);
            }
            break;
        }
    }
    std::vector<NamedRow> found;
    for (auto& [group, row] : rows) found.push_back(std::move(row));
    return found;
}

} // namespace

SourceTree readTree(const fs::path& root, const std::vector<std::string>& folders) {
    SourceTree tree;
    for (const std::string& folder : folders) {
        // A folder that does not exist is passed over without a message.
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file()) continue;
            // Relative to the root and with forward slashes on every platform; topFolder and
            // endsWithPath depend on that form.
            const std::string path = fs::relative(entry.path(), root).generic_string();
            if (!isSource(path) && !isCMake(path)) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            tree.emplace(path, text.str());
        }
    }
    return tree;
}

Breaches upwardIncludes(const SourceTree& tree) {
    Breaches breaches;
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> from = unitOf(path);
        if (!from || !isSource(path)) continue;
        for (const Include& include : includesOf(text)) {
            const std::vector<std::string> candidates = includeCandidates(tree, path, include.name);
            // Headers of the standard library and others that match no file of the layers end
            // here.
            if (candidates.empty()) continue;
            // A name several files end with breaks the rule only when each
            // of them would.
            std::string why;
            // If "types.h" exists in both board and area_layer, a framework file may include it:
            // the area_layer candidate is refused, the board one allowed, and one allowed
            // candidate clears the include.
            for (const std::string& candidate : candidates) {
                why = forbiddenUse(*from, *unitOf(candidate));
                if (why.empty()) break;
            }
            if (!why.empty())
                breaches.push_back(where(path, include.line) + "includes \"" + include.name + "\" of " + why);
        }
    }
    return breaches;
}

Breaches foreignTargets(const SourceTree& tree) {
    // Where each target of the layers is defined.
    std::map<std::string, Unit> defined;
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> unit = unitOf(path);
        if (!unit || !isCMake(path)) continue;
        const std::vector<Word> words = cmakeWords(withoutCMakeComments(text));
        for (std::size_t i = 0; i + 1 < words.size(); ++i) {
            // The word after one of these commands is taken as the target's name; the first
            // definition met is kept.
            const std::string& w = words[i].text;
            if (w == "add_library" || w == "add_executable" || w == "add_custom_target" || w == "qoro_add_applet")
                defined.emplace(words[i + 1].text, *unit);
        }
    }
    Breaches breaches;
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> from = unitOf(path);
        if (!from || !isCMake(path)) continue;
        const std::string code = withoutCMakeComments(text);
        // Any word equal to a target's name counts as a use, whichever command it stands in.
        for (const Word& word : cmakeWords(code)) {
            const auto target = defined.find(word.text);
            if (target == defined.end()) continue;
            const std::string why = forbiddenUse(*from, target->second);
            if (!why.empty())
                breaches.push_back(where(path, lineAt(code, word.offset)) + "names target " + word.text + " of " + why);
        }
    }
    return breaches;
}

Breaches simulationIncludes(const SourceTree& tree) {
    std::vector<std::string> simFiles;
    std::vector<std::string> otherFiles;
    for (const auto& [path, text] : tree) {
        if (!isSource(path)) continue;
        // The 4 characters cut are "sim/"; isSource has already ruled out a path that is only
        // "sim".
        if (topFolder(path) == "sim") simFiles.push_back(path.substr(4));
        if (unitOf(path)) otherFiles.push_back(path);
    }
    const auto reachesIntoSim = [&](const std::string& name) {
        if (name.rfind("sim/", 0) == 0) return true;
        const auto endsIn = [&](const std::vector<std::string>& files) {
            return std::any_of(files.begin(), files.end(), [&](const std::string& f) { return endsWithPath(f, name); });
        };
        // A name that a file of the layers also ends with is given the benefit of the doubt.
        return endsIn(simFiles) && !endsIn(otherFiles);
    };
    Breaches breaches;
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> unit = unitOf(path);
        // Rank 0, board and platform, is exempt from this rule.
        if (!unit || unit->rank == 0 || !isSource(path)) continue;
        for (const Include& include : includesOf(text))
            if (reachesIntoSim(include.name))
                breaches.push_back(where(path, include.line) + "includes \"" + include.name +
                                   "\", a file of the simulated board stack");
    }
    return breaches;
}

Breaches bareIds(const SourceTree& tree) {
    std::map<std::string, std::vector<Token>> tokens;
    IdTakers takers;
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> unit = unitOf(path);
        if (!unit || unit->rank == 0 || !isSource(path)) continue;
        // The functions and templates that take ids are gathered from all these files first, since
        // a call may stand in a file visited before the declaration. The tokens are kept for the
        // second pass.
        collectIdTakers(tokens[path] = tokensOf(text), takers);
    }
    Breaches breaches;
    for (const auto& [path, t] : tokens) {
        // The tables: the layers', the applets' and the framework's rows
        // every applet shares.
        if (unitOf(path)->rank < 2 && path.rfind("framework/include/qoro/common/", 0) != 0) continue;
        const std::string& text = tree.at(path);
        for (std::size_t i = 0; i < t.size(); ++i) {
            std::string what;
            // A table row such as {"FG_WIDTH", 100}: a quoted parameter name, a comma and a
            // number.
            if (t[i].kind == TokenKind::String && isParameterName(t[i].text) && isPunct(t, i + 1, ',') &&
                isNumberAt(t, i + 2)) {
                what = "\"" + t[i].text + "\" with a number";
            } else if (t[i].kind == TokenKind::Identifier && t[i].text == "id" && i > 0 && isPunct(t, i - 1, '.') &&
                       isPunct(t, i + 1, '=') && isNumberAt(t, i + 2)) {
                what = ".id = with a number";
            } else if (t[i].kind == TokenKind::Identifier && takers.functions.count(t[i].text)) {
                std::size_t j = i + 1;
                // Skips explicit template arguments, so f<int>(5) is seen as f(5). If the brackets
                // do not close, j is t.size() and nothing matches.
                if (isPunct(t, j, '<')) j = afterAngles(t, j);
                if (isPunct(t, j, '(') && isNumberAt(t, j + 1)) what = t[i].text + "() with a number";
            } else if (t[i].kind == TokenKind::Identifier && takers.templates.count(t[i].text) &&
                       isPunct(t, i + 1, '<') && isNumberAt(t, i + 2)) {
                what = t[i].text + "<> with a number";
            }
            if (!what.empty())
                breaches.push_back(where(path, lineAt(text, t[i].offset)) + "an id as a bare number: " + what);
        }
    }
    return breaches;
}

Breaches appletsNamingOthers(const SourceTree& tree) {
    std::set<std::string> applets;
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> unit = unitOf(path);
        if (unit && unit->rank == kAppletRank && !unit->applet.empty()) applets.insert(unit->applet);
    }
    Breaches breaches;
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> unit = unitOf(path);
        if (!unit || unit->rank != kAppletRank || unit->applet.empty()) continue;
        // Lowering byte by byte keeps the length, so an offset found here gives the right line in
        // the text. Folder names are searched as they stand and must be lower case to be found.
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const std::string& other : applets) {
            if (other == unit->applet) continue;
            // Looks at the whole text, comments included, and reports only the first place for
            // each other applet.
            const std::size_t at = lower.find(other);
            if (at != std::string::npos)
                breaches.push_back(where(path, lineAt(text, at)) + "names applet " + other);
        }
    }
    return breaches;
}

Breaches appletsRepeatingTheFramework(const SourceTree& tree) {
    static const char* const kFrameworkNames[] = {"dispatchSet",    "dispatchGet",   "loadParameters",
                                                  "saveParameters", "applyDefaults", "Std_entry"};
    Breaches breaches;
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> unit = unitOf(path);
        if (!unit || unit->rank != kAppletRank) continue;
        if (fs::path(path).filename() == "entry.cpp")
            breaches.push_back(where(path, 1) + "an applet's own entry points");
        for (const char* name : kFrameworkNames) {
            const std::size_t length = std::char_traits<char>::length(name);
            // Searches the plain text, so a mention in a comment or a string counts too, and each
            // occurrence is reported.
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
                // Both ends must be word boundaries: dispatchSetter does not count as dispatchSet.
                const bool wordStart = at == 0 || !isWordChar(text[at - 1]);
                const bool wordEnd = at + length == text.size() || !isWordChar(text[at + length]);
                if (wordStart && wordEnd)
                    breaches.push_back(where(path, lineAt(text, at)) + "names " + name + ", the framework's");
            }
        }
    }
    return breaches;
}

Breaches sharedTextsWrittenTwice(const SourceTree& tree, const std::set<std::string>& parameters,
                                 const std::vector<SharedText>& shared) {
    // Complete before the second loop, because namedRows asks it for base records that may be
    // defined in any of the files.
    RecordParameters records;
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> unit = unitOf(path);
        if (unit && unit->rank > 0 && isSource(path)) records.read(tokensOf(text), parameters);
    }
    std::map<std::string, std::vector<NamedRow>> rowsOf;  // by file
    for (const auto& [path, text] : tree) {
        const std::optional<Unit> unit = unitOf(path);
        if (unit && unit->rank > 0 && isSource(path)) rowsOf[path] = namedRows(text, parameters, records);
    }
    Breaches breaches;
    for (const SharedText& s : shared) {
        std::string applets;
        for (const std::string& a : s.applets) applets += (applets.empty() ? "" : ", ") + a;
        const std::string what = "\"" + s.text + "\" of " + s.parameter + ", which " + applets + " share";
        // The files of the layers and of the sharing applets with a row of
        // the parameter that holds the text, and the line of the text.
        std::vector<std::pair<std::string, int>> written;
        for (const auto& [path, rows] : rowsOf) {
            const Unit unit = *unitOf(path);
            // An applet outside the sharing set may hold the same text; files of the lower layers
            // are looked at for every shared text.
            if (unit.rank == kAppletRank && !s.applets.count(unit.applet)) continue;
            for (const NamedRow& row : rows) {
                const auto found = row.literals.find(s.text);
                if (row.parameter != s.parameter || found == row.literals.end()) continue;
                written.push_back({path, lineAt(tree.at(path), found->second)});
                // One entry per file: the rule is about a text written in several files, so a
                // second row in the same file adds nothing.
                break;
            }
        }
        // A text found nowhere is a breach as well; otherwise an outdated entry in the shared list
        // would pass unnoticed.
        if (written.empty()) {
            breaches.push_back(what + ", is written out in no file that this reading finds");
        } else if (written.size() > 1) {
            std::string others;
            // The first file gives the message its place and the rest are listed after it, in path
            // order since rowsOf is sorted.
            for (std::size_t i = 1; i < written.size(); ++i)
                others += (i > 1 ? ", " : "") + written[i].first + ":" + std::to_string(written[i].second);
            breaches.push_back(where(written[0].first, written[0].second) + what + ", is written out again in " +
                               others);
        }
    }
    return breaches;
}

} // namespace qoro::layout
