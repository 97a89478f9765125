// The layout of the source tree, read as text: nothing on the applet side
// (framework/, area_layer/, applets/) includes a file of the simulated
// board stack, and every record of the board interfaces is declared in its
// header alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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

std::vector<std::string> includesOf(const std::string& text) {
    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::vector<std::string> names;
    std::istringstream lines(text);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line))
        if (std::regex_search(line, match, include)) names.push_back(match[1]);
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
    static const std::regex record(R"(\b(?:struct|union)\s+([A-Za-z_]\w*)\s*\{)");
    std::map<std::string, std::string> homes;
    for (const fs::path& header : sourcesUnder(kRoot / "board" / "include")) {
        const std::string text = readText(header);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), record);
             it != std::sregex_iterator(); ++it)
            homes.emplace((*it)[1], fs::relative(header, kRoot).generic_string());
    }
    for (const char* expected : {"ArrayElement32", "ArrayBlock", "ParameterInfoNode", "HapEventDescriptor"})
        ASSERT_TRUE(homes.count(expected)) << expected << " is not declared under board/include";

    for (const char* folder : {"board", "framework", "area_layer", "applets", "sim", "tools", "tests", "bench"}) {
        for (const fs::path& file : sourcesUnder(kRoot / folder)) {
            const std::string where = fs::relative(file, kRoot).generic_string();
            const std::string text = readText(file);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), record);
                 it != std::sregex_iterator(); ++it) {
                const auto home = homes.find((*it)[1]);
                if (home == homes.end()) continue;
                EXPECT_EQ(where, home->second)
                    << "record " << home->first << " is declared again in " << where;
            }
        }
    }
}
