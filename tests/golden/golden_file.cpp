/*
 * Compares an output with its expected text and explains the first place where the two part. The
 * output goes to the build tree first, then the expected file is read; update mode rewrites that
 * file, and otherwise the message of the line comparison becomes a failure that lets the test run
 * on. Both texts are cut into views of their lines, so the strings must outlive the comparison.
 * Nothing is kept between calls: the environment and the files are read anew each time.
 */
#include "golden_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace qoro::test::golden {
namespace {

constexpr std::size_t kContextLines = 3;
constexpr std::size_t kFollowingLines = 2;
constexpr std::size_t kShownCharacters = 200;

// The lines of a text; a final line end starts no further line.
std::vector<std::string_view> linesOf(const std::string& text) {
    // The views point into text and copy nothing. A text with and without its final line end gives
    // the same lines, and an empty text gives none, so the caller has to tell the first two apart
    // itself.
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        if (end == std::string::npos) {
            lines.emplace_back(text.data() + from, text.size() - from);
            break;
        }
        lines.emplace_back(text.data() + from, end - from);
        from = end + 1;
    }
    return lines;
}

// A line as the message shows it: cut after a screen's worth, from the
// column that differs on when that lies further right.
std::string shown(std::string_view line, std::size_t column = 0) {
    std::string out;
    std::size_t from = 0;
    // For column 300 of a 1000-character line the cut starts at 250, which keeps 50 characters
    // before the difference in view; in a 320-character line it starts at 120, so that a full 200
    // are shown.
    if (column > kShownCharacters / 2 && line.size() > kShownCharacters) {
        from = std::min(column - kShownCharacters / 4, line.size() - kShownCharacters);
        out = "...";
    }
    out.append(line.substr(from, kShownCharacters));
    if (line.size() > from + kShownCharacters) out += "... (" + std::to_string(line.size()) + " characters)";
    return out;
}

std::string numbered(char mark, std::size_t index, std::string_view line, std::size_t column = 0) {
    std::ostringstream out;
    out << ' ' << mark << ' ' << index + 1 << " | " << shown(line, column) << '\n';
    return out.str();
}

bool updateMode() {
    const char* value = std::getenv("QORO_UPDATE_GOLDEN");
    return value && std::string_view(value) == "1";
}

bool readFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    // The error is dropped because a folder that could not be made lets the open below fail, which
    // the result reports.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the state
    // returned.
    out.close();
    return static_cast<bool>(out);
}

} // namespace

std::string firstDifference(const std::string& expected, const std::string& actual,
                            const std::string& expectedName) {
    if (expected == actual) return {};
    const std::vector<std::string_view> want = linesOf(expected);
    const std::vector<std::string_view> got = linesOf(actual);
    std::size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;

    std::ostringstream out;
    out << expectedName << " (" << want.size() << " lines) and the output (" << got.size() << " lines) ";
    // The texts are unequal but their lines are not, which leaves the final line end as the only
    // difference.
    if (line == want.size() && line == got.size()) {
        out << "differ only in the line end after the last line\n";
        return out.str();
    }
    out << "differ first at line " << line + 1;
    // Stays 0 when one text has ended, as there is no second line to compare with; the other line
    // is then shown from its start.
    std::size_t column = 0;
    if (line < want.size() && line < got.size()) {
        const std::string_view a = want[line], b = got[line];
        while (column < a.size() && column < b.size() && a[column] == b[column]) ++column;
        out << ", column " << column + 1;
    }
    out << ":\n";
    // The indices are unsigned, so the start is held at 0 for a difference within the first lines.
    for (std::size_t i = line > kContextLines ? line - kContextLines : 0; i < line; ++i)
        out << numbered(' ', i, want[i]);
    for (std::size_t i = line; i < std::min(want.size(), line + 1 + kFollowingLines); ++i)
        out << numbered('-', i, want[i], i == line ? column : 0);
    if (line >= want.size()) out << " - (end of the expected file)\n";
    for (std::size_t i = line; i < std::min(got.size(), line + 1 + kFollowingLines); ++i)
        out << numbered('+', i, got[i], i == line ? column : 0);
    if (line >= got.size()) out << " + (end of the output)\n";
    return out.str();
}

void expectMatchesGolden(const std::string& folder, const std::string& file, const std::string& actual) {
    const std::filesystem::path expectedPath = std::filesystem::path(QORO_GOLDEN_DIR) / folder / file;
    const std::filesystem::path actualPath = std::filesystem::path(QORO_GOLDEN_ACTUAL_DIR) / folder / file;
    // The whole output stays in the build tree, for a full diff.
    if (!writeFile(actualPath, actual)) ADD_FAILURE() << "cannot write " << actualPath;

    std::string expected;
    const bool present = readFile(expectedPath, expected);
    if (updateMode()) {
        // A missing file leaves expected empty, so without the check of present an empty output
        // would never get its file.
        if (present && expected == actual) return;
        if (!writeFile(expectedPath, actual)) {
            ADD_FAILURE() << "cannot write " << expectedPath;
            return;
        }
        std::printf("[ golden   ] %s %s\n", present ? "updated" : "created", expectedPath.c_str());
        return;
    }
    const std::string name = "tests/golden/" + folder + "/" + file;
    if (!present) {
        ADD_FAILURE() << name << " is missing; the output is in " << actualPath.string()
                      << "\nTo accept it, run the golden tests with QORO_UPDATE_GOLDEN=1 (tests/golden/README.md).";
        return;
    }
    const std::string difference = firstDifference(expected, actual, name);
    if (!difference.empty())
        ADD_FAILURE() << difference << "The whole output: " << actualPath.string()
                      << "\nFull diff: diff -u " << expectedPath.string() << ' ' << actualPath.string()
                      << "\nIf the change is intended, regenerate with QORO_UPDATE_GOLDEN=1 "
                         "(tests/golden/README.md).";
}

} // namespace qoro::test::golden
