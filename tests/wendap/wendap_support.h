// Wendap's library for the tests, and a design (its own or a variant) started as
// the external "Wendap.hap" from a temporary working directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "applet_library.h"

namespace qoro::test {

inline const AppletLibrary& wendapLibrary() {
    static AppletLibrary library(QORO_WENDAP_APPLET);
    return library;
}

// While it lives, start-up reads "Wendap.hap" from a temporary working
// directory holding a copy of the given design file (or no file at all
// for an empty path).
class ExternalDesign {
public:
    explicit ExternalDesign(const std::string& designFile) {
        char pattern[] = "/tmp/wendap_design_XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary directory");
        directory_ = pattern;
        if (!designFile.empty()) {
            std::ifstream in(designFile, std::ios::binary);
            if (!in) throw std::runtime_error("cannot read " + designFile);
            std::ofstream(file(), std::ios::binary) << in.rdbuf();
        }
        if (!::getcwd(previous_, sizeof previous_)) throw std::runtime_error("no working directory");
        if (::chdir(directory_.c_str()) != 0) throw std::runtime_error("cannot enter " + directory_);
        ::setenv("__QORO_FORCE_EXTERNAL_HAP", "", 1);
    }
    ~ExternalDesign() {
        ::unsetenv("__QORO_FORCE_EXTERNAL_HAP");
        if (::chdir(previous_) != 0) ADD_FAILURE() << "cannot return to " << previous_;
        std::remove(file().c_str());
        ::rmdir(directory_.c_str());
    }
    ExternalDesign(const ExternalDesign&) = delete;
    ExternalDesign& operator=(const ExternalDesign&) = delete;

private:
    std::string file() const { return directory_ + "/Wendap.hap"; }
    std::string directory_;
    char previous_[4096] = {};
};

// A variant of Wendap's design without the lines that hold `dropped`,
// written to the build folder under `name`; returns its path.
inline std::string designWithout(const char* name, const std::string& dropped) {
    std::ifstream in(WENDAP_DESIGN_FILE);
    const std::string path = std::string(WENDAP_TEST_DESIGNS) + "/" + name;
    std::ofstream out(path);
    for (std::string line; std::getline(in, line);)
        if (line.find(dropped) == std::string::npos) out << line << '\n';
    return path;
}

} // namespace qoro::test
