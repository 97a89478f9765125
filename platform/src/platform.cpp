#include "qoro/platform/platform.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace qoro::platform {

std::string sharedLibraryFileName(const char* name) {
    std::string stem = name ? name : "";
    const auto dot = stem.rfind('.');
    if (dot != std::string::npos) {
        std::string ext = stem.substr(dot);
        for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".dll") stem.erase(dot);
    }
    if (stem.find('/') != std::string::npos) return stem + ".so";
    return "lib" + stem + ".so";
}

LibraryHandle loadLibrary(const char* name) {
    if (!name) return nullptr;
    const std::string file = sharedLibraryFileName(name);
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

ProcAddress getProcAddress(LibraryHandle library, const char* name) {
    if (!library || !name) return nullptr;
    void* symbol = dlsym(library, name);
    ProcAddress function;
    static_assert(sizeof(function) == sizeof(symbol), "function and data pointers differ in size");
    std::memcpy(&function, &symbol, sizeof(function));
    return function;
}

void freeLibrary(LibraryHandle library) {
    if (library) dlclose(library);
}

std::string moduleFileNameOf(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return {};
    return info.dli_fname;
}

bool getEnvironment(const char* name, std::string& value) {
    const char* v = name ? std::getenv(name) : nullptr;
    if (!v) return false;
    value = v;
    return true;
}

std::string temporaryDirectory() {
    std::string dir;
    if (!getEnvironment("TMPDIR", dir) || dir.empty()) dir = "/tmp";
    if (dir.back() != '/') dir += '/';
    return dir;
}

int createNewFile(const char* path, uint32_t permissions, bool* alreadyExists) {
    if (alreadyExists) *alreadyExists = false;
    if (!path) return -1;
    int fd;
    do {
        fd = ::open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && alreadyExists) *alreadyExists = (errno == EEXIST);
    return fd;
}

bool closeFile(int descriptor) {
    // No retry on EINTR: the descriptor is released either way on Linux.
    return ::close(descriptor) == 0;
}

std::FILE* openStream(int descriptor, const char* mode) {
    return ::fdopen(descriptor, mode);
}

int openRegularFileDescriptor(const char* path, bool update) {
    if (!path) return -1;
    // Non-blocking, so that opening a FIFO without a writer does not wait;
    // the flag is cleared again once the name proved a regular file.
    int fd;
    do {
        fd = ::open(path, (update ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::FILE* openRegularFile(const char* path, const char* mode) {
    if (!path || !mode) return nullptr;
    const int fd = openRegularFileDescriptor(path, std::strchr(mode, '+') != nullptr);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, mode);
    if (!file) ::close(fd);
    return file;
}

bool isRegularFile(const char* path, bool* other) {
    if (other) *other = false;
    struct stat info {};
    if (!path || ::stat(path, &info) != 0) return false;
    if (S_ISREG(info.st_mode)) return true;
    if (other) *other = true;
    return false;
}

bool queryPerformanceFrequency(int64_t& frequency) {
    frequency = 1000000000;  // the counter counts nanoseconds
    return true;
}

bool queryPerformanceCounter(int64_t& counter) {
    counter = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    return true;
}

void sleepMilliseconds(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint32_t tickCount() {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

} // namespace qoro::platform
