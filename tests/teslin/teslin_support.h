// Teslin's library for the tests, and a design of the test data started as
// the external "Teslin.hap" from a temporary working directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "applet_library.h"

namespace qoro::test {

inline const AppletLibrary& teslinLibrary() {
    static AppletLibrary library(QORO_TESLIN_APPLET);
    return library;
}

// While it lives, start-up reads "Teslin.hap" from a temporary working
// directory holding a copy of the given design file (or no file at all
// for an empty path).
class ExternalDesign {
public:
    explicit ExternalDesign(const std::string& designFile) {
        char pattern[] = "/tmp/teslin_design_XXXXXX";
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
    std::string file() const { return directory_ + "/Teslin.hap"; }
    std::string directory_;
    char previous_[4096] = {};
};

// A variant design of the test data, by file name.
inline std::string variantDesign(const char* name) { return std::string(TESLIN_TEST_DESIGNS) + "/" + name; }

} // namespace qoro::test
