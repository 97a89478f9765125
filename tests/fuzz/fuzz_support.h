// What the fuzz targets share: the input of a run as a file for readers
// that take a file name, as a zero-terminated text for lookups that take a
// name, and the simulated runtime with its journal off.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "qoro/framework/temp_file.h"
#include "qoro/platform/platform.h"
#include "sim/hostrt5_control.h"

namespace qoro::fuzz {

// One file in the temporary directory per process, rewritten with every
// run's input and removed when the process ends normally (a crash leaves
// it behind). The name carries the given suffix (a reader may insist on
// its extension).
class InputFile {
public:
    explicit InputFile(const std::string& suffix) {
        std::string path = platform::temporaryDirectory() + "qoro-fuzz-XXXXXX" + suffix;
        std::vector<char> name(path.begin(), path.end());
        name.push_back('\0');
        descriptor_ = createUniqueFile(name.data(), static_cast<int>(suffix.size()));
        if (descriptor_ < 0) throw std::runtime_error("cannot create a file for the fuzz input");
        path_ = name.data();
    }
    ~InputFile() {
        platform::closeFile(descriptor_);
        ::unlink(path_.c_str());
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Makes the file hold exactly the bytes; its name, or null when the
    // write failed.
    const char* write(const uint8_t* data, std::size_t size) {
        if (::ftruncate(descriptor_, 0) != 0) return nullptr;
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(descriptor_, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) return nullptr;
            done += static_cast<std::size_t>(n);
        }
        return path_.c_str();
    }
    const char* name() const { return path_.c_str(); }

private:
    int descriptor_ = -1;
    std::string path_;
};

// The input as a zero-terminated text (it ends at its first zero byte, as
// a C caller's text would).
inline std::string textOf(const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Keeps the simulated host runtime loaded with its journal off: the
// journal records every call and would grow with every run. Made after the
// first applet started, so the runtime the applet loaded is found by name;
// held for the whole process, so the runtime is not unloaded (and its
// journal switched on again) when the last applet object goes.
class QuietRuntime {
public:
    QuietRuntime() {
        if (auto journaling = reinterpret_cast<void (*)(int32_t)>(runtime_.symbol("simrt_setJournaling")))
            journaling(0);
    }

private:
    sim::RuntimeControl runtime_;
};

} // namespace qoro::fuzz
