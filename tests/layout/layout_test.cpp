// The layout of the source tree, read as text: nothing on the applet side
// (framework/, area_layer/, applets/) includes a file of the simulated
// board stack, and every record of the board interfaces is declared in its
// header alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = QORO_SOURCE_DIR;

bool isSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".c" || ext == ".cpp" || ext == ".inc";
}

std::vector<fs::path> sourcesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    return files;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The names of the #include lines of a text.
std::vector<std::string> includesOf(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t i = 0;
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i >= line.size() || line[i] != '#') continue;
        ++i;
        while (i < line.size() && isSpace(line[i])) ++i;
        if (line.compare(i, 7, "include") != 0) continue;
        i += 7;
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i >= line.size() || (line[i] != '"' && line[i] != '<')) continue;
        const char close = line[i] == '"' ? '"' : '>';
        const std::size_t end = line.find(close, i + 1);
        if (end != std::string::npos) names.push_back(line.substr(i + 1, end - i - 1));
    }
    return names;
}

// The names of the records a text defines ("struct Name {" or "union Name {").
std::vector<std::string> recordsOf(const std::string& text) {
    std::vector<std::string> names;
    for (const char* keyword : {"struct", "union"}) {
        const std::size_t length = std::char_traits<char>::length(keyword);
        for (std::size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
            if (at > 0 && isWordChar(text[at - 1])) continue;
            std::size_t i = at + length;
            if (i >= text.size() || !isSpace(text[i])) continue;
            while (i < text.size() && isSpace(text[i])) ++i;
            const std::size_t nameStart = i;
            while (i < text.size() && isWordChar(text[i])) ++i;
            if (i == nameStart) continue;
            const std::string name = text.substr(nameStart, i - nameStart);
            while (i < text.size() && isSpace(text[i])) ++i;
            if (i < text.size() && text[i] == '{') names.push_back(name);
        }
    }
    return names;
}

// Relative paths of every file under a folder, with '/' separators.
std::set<std::string> relativeFiles(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::path& file : sourcesUnder(folder))
        names.insert(fs::relative(file, folder).generic_string());
    return names;
}

bool endsWithPath(const std::string& path, const std::string& tail) {
    return path == tail || (path.size() > tail.size() &&
                            path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
                            path[path.size() - tail.size() - 1] == '/');
}

// The include names that would find a file under sim/ and nowhere else in
// the tree.
bool reachesIntoSim(const std::string& name, const std::set<std::string>& simFiles,
                    const std::set<std::string>& otherFiles) {
    if (name.rfind("sim/", 0) == 0) return true;
    bool inSim = false;
    for (const std::string& file : simFiles) inSim = inSim || endsWithPath(file, name);
    if (!inSim) return false;
    for (const std::string& file : otherFiles)
        if (endsWithPath(file, name)) return false;
    return true;
}

} // namespace

TEST(Layout, TheAppletSideIncludesNothingFromTheSimulation) {
    const std::set<std::string> simFiles = relativeFiles(kRoot / "sim");
    ASSERT_FALSE(simFiles.empty());
    std::set<std::string> otherFiles;
    for (const char* folder : {"board", "framework", "area_layer", "applets", "platform"})
        for (const std::string& file : relativeFiles(kRoot / folder))
            otherFiles.insert(std::string(folder) + "/" + file);

    for (const char* folder : {"framework", "area_layer", "applets"}) {
        const std::vector<fs::path> files = sourcesUnder(kRoot / folder);
        ASSERT_FALSE(files.empty()) << folder;
        for (const fs::path& file : files)
            for (const std::string& name : includesOf(readText(file)))
                EXPECT_FALSE(reachesIntoSim(name, simFiles, otherFiles))
                    << fs::relative(file, kRoot).generic_string() << " includes \"" << name
                    << "\", a file of the simulated board stack";
    }
}

TEST(Layout, EachInterfaceRecordIsDeclaredInItsHeaderOnly) {
    // The records the board interfaces declare, and where.
    std::map<std::string, std::string> homes;
    for (const fs::path& header : sourcesUnder(kRoot / "board" / "include")) {
        for (const std::string& name : recordsOf(readText(header)))
            homes.emplace(name, fs::relative(header, kRoot).generic_string());
    }
    for (const char* expected : {"ArrayElement32", "ArrayBlock", "ParameterInfoNode", "HapEventDescriptor"})
        ASSERT_TRUE(homes.count(expected)) << expected << " is not declared under board/include";

    for (const char* folder : {"board", "framework", "area_layer", "applets", "sim", "tools", "tests", "bench"}) {
        for (const fs::path& file : sourcesUnder(kRoot / folder)) {
            const std::string where = fs::relative(file, kRoot).generic_string();
            for (const std::string& name : recordsOf(readText(file))) {
                const auto home = homes.find(name);
                if (home == homes.end()) continue;
                EXPECT_EQ(where, home->second)
                    << "record " << home->first << " is declared again in " << where;
            }
        }
    }
}
