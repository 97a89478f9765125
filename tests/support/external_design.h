// A design in place of an applet's embedded image, for as long as the
// object lives: written under the applet's HAP name into a fresh temporary
// working directory, with __QORO_FORCE_EXTERNAL_HAP set, so that a start-up
// reads it from there. An empty text writes no file (a missing design).
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace qoro::test {

// The whole content of a file.
inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text without the line that holds `part`, which must be there.
inline std::string withoutLineHolding(std::string text, const std::string& part) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos) throw std::runtime_error("the text has no line holding " + part);
    const std::size_t begin = text.rfind('\n', at);
    const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
    const std::size_t end = text.find('\n', at);
    text.erase(from, (end == std::string::npos ? text.size() : end + 1) - from);
    return text;
}

class ExternalHap {
public:
    ExternalHap(const std::string& hapName, const std::string& text) {
        char pattern[] = "/tmp/qoro_design_XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary directory");
        directory_ = pattern;
        file_ = directory_ + "/" + hapName;
        if (!text.empty()) std::ofstream(file_, std::ios::binary) << text;
        if (!::getcwd(previous_, sizeof previous_)) throw std::runtime_error("no working directory");
        if (::chdir(directory_.c_str()) != 0) throw std::runtime_error("cannot enter " + directory_);
        ::setenv("__QORO_FORCE_EXTERNAL_HAP", "1", 1);
    }
    ~ExternalHap() {
        ::unsetenv("__QORO_FORCE_EXTERNAL_HAP");
        if (::chdir(previous_) != 0) std::perror("chdir");
        std::remove(file_.c_str());
        ::rmdir(directory_.c_str());
    }
    ExternalHap(const ExternalHap&) = delete;
    ExternalHap& operator=(const ExternalHap&) = delete;

private:
    std::string directory_;
    std::string file_;
    char previous_[4096] = {};
};

} // namespace qoro::test
