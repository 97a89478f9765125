// A directory of a benchmark's own for the files it writes, made the
// temporary directory (TMPDIR) of the applets in the process, and removed
// with all it holds when the benchmark ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace qoro::bench {

class ScratchDirectory {
public:
    // A new directory below base, named prefix followed by six characters.
    ScratchDirectory(const std::string& base, const char* prefix) {
        std::string pattern = base + "/" + prefix + "XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory below " + base);
        path_ = pattern;
        setenv("TMPDIR", path_.c_str(), 1);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace qoro::bench
