#include "qoro/framework/temp_file.h"

#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "qoro/platform/platform.h"

namespace qoro {

namespace {

const char kNameAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr uint64_t kAlphabetSize = 62;
constexpr int kNameLength = 6;
constexpr int kMaxTries = 0x7fff;
constexpr uint64_t kCollisionStep = 7777;

// The coefficient file's path fits a buffer of 260 characters: the
// directory may have up to 242 of them.
constexpr std::size_t kMaxDirectoryLength = 242;
const char kCoefficientName[] = "coef-XXXXXX.tiff";
constexpr int kCoefficientSuffix = 5;  // ".tiff"

std::atomic<uint64_t> g_nameCounter{0};
std::atomic<detail::TickSource> g_tickSource{nullptr};

uint32_t currentTick() {
    const detail::TickSource source = g_tickSource.load(std::memory_order_relaxed);
    return source ? source() : platform::tickCount();
}

void fillName(char* where, uint64_t value) {
    // The leftmost character takes the least significant digit.
    for (int i = 0; i < kNameLength; ++i) {
        where[i] = kNameAlphabet[value % kAlphabetSize];
        value /= kAlphabetSize;
    }
}

} // namespace

namespace detail {

std::atomic<uint64_t>& uniqueNameCounter() { return g_nameCounter; }

void setTickSource(TickSource source) { g_tickSource.store(source, std::memory_order_relaxed); }

std::string uniqueNameFor(uint64_t value) {
    char name[kNameLength];
    fillName(name, value);
    return std::string(name, kNameLength);
}

} // namespace detail

int createUniqueFile(char* pathTemplate, int suffixLength, uint32_t permissions) {
    if (!pathTemplate || suffixLength < 0) return -1;
    const std::size_t length = std::strlen(pathTemplate);
    const std::size_t suffix = static_cast<std::size_t>(suffixLength);
    if (length < suffix + kNameLength) return -1;
    char* const name = pathTemplate + (length - suffix - kNameLength);
    if (std::memcmp(name, "XXXXXX", kNameLength) != 0) return -1;

    const uint64_t tick = currentTick();
    uint64_t value = g_nameCounter.fetch_add(tick, std::memory_order_relaxed) + tick;
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        fillName(name, value);
        bool taken = false;
        const int fd = platform::createNewFile(pathTemplate, permissions, &taken);
        if (fd >= 0) return fd;
        if (!taken) break;  // a missing directory, no permission, ...: no other name helps
        value = g_nameCounter.fetch_add(kCollisionStep, std::memory_order_relaxed) + kCollisionStep;
    }
    pathTemplate[0] = '\0';
    return -1;
}

std::string createCoefficientTempFile() {
    const std::string directory = platform::temporaryDirectory();
    if (directory.empty() || directory.size() > kMaxDirectoryLength) return {};
    std::vector<char> path(directory.begin(), directory.end());
    path.insert(path.end(), kCoefficientName, kCoefficientName + sizeof(kCoefficientName));
    const int fd = createUniqueFile(path.data(), kCoefficientSuffix);
    if (fd < 0) return {};
    platform::closeFile(fd);  // the empty file stays as the reservation of the name
    return std::string(path.data());
}

int32_t preciseSleep(const TimeSpec& request) {
    int64_t frequency = 0;
    int64_t start = 0;
    if (platform::queryPerformanceFrequency(frequency) && frequency > 0 &&
        platform::queryPerformanceCounter(start)) {
        // Whole microseconds of the request, in counter ticks.
        const int32_t micros = request.nanoseconds / 1000;
        int64_t wait = 0;
        int64_t fraction = 0;
        int64_t whole = 0;
        if (__builtin_mul_overflow(frequency, static_cast<int64_t>(micros), &fraction) ||
            __builtin_mul_overflow(request.seconds, frequency, &whole) ||
            __builtin_add_overflow(fraction / 1000000, whole, &wait)) {
            wait = (request.seconds < 0) ? 0 : INT64_MAX;
        }
        // A request below one microsecond ends after the single read above.
        int64_t now = start;
        while (now - start < wait) platform::queryPerformanceCounter(now);
        return 0;
    }
    const uint32_t milliseconds = static_cast<uint32_t>(request.seconds) * 1000u +
                                  static_cast<uint32_t>(request.nanoseconds / 1000000);
    platform::sleepMilliseconds(milliseconds);
    return 0;
}

// ---- Log ----

Log::~Log() { close(); }

void Log::attach(std::FILE* stream) {
    close();
    stream_ = stream;
}

void Log::line(const char* level, const char* format, va_list args) {
    if (!stream_ || !format) return;
    std::fprintf(stream_, "%s: ", level);
    std::vfprintf(stream_, format, args);
    std::fputc('\n', stream_);
    std::fflush(stream_);
}

void Log::error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    line("ERROR", format, args);
    va_end(args);
}

void Log::info(const char* format, ...) {
    va_list args;
    va_start(args, format);
    line("INFO", format, args);
    va_end(args);
}

void Log::timeStamp() {
    if (!stream_) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64] = "";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(stream_, "%s\n", text);
    std::fflush(stream_);
}

void Log::banner(const char* title) {
    if (!stream_) return;
    std::fprintf(stream_, "==== %s ====\n", title ? title : "");
    std::fflush(stream_);
}

void Log::close() {
    if (!stream_) return;
    std::fflush(stream_);
    std::fclose(stream_);
    stream_ = nullptr;
}

// ---- ReplacementFile ----

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::open(const std::string& target) {
    namespace fs = std::filesystem;
    discard();
    failed_ = false;
    if (target.empty()) return false;

    std::error_code ec;
    std::string resolved = target;
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::canonical(target, ec);
        if (!ec) resolved = real.string();
    }

    // An existing file must be writable, as it would have to be for an
    // in-place write; opening it without truncation leaves it untouched.
    targetExisted_ = fs::exists(resolved, ec);
    if (targetExisted_) {
        std::FILE* probe = std::fopen(resolved.c_str(), "r+");
        if (!probe) return false;
        std::fclose(probe);
    }

    std::vector<char> name(resolved.begin(), resolved.end());
    static const char kTail[] = ".XXXXXX";
    name.insert(name.end(), kTail, kTail + sizeof(kTail));
    const int fd = createUniqueFile(name.data(), 0, 0666);
    if (fd < 0) return false;
    stream_ = platform::openStream(fd, "w");
    if (!stream_) {
        platform::closeFile(fd);
        std::remove(name.data());
        return false;
    }
    target_ = resolved;
    temporary_ = name.data();
    return true;
}

bool ReplacementFile::write(const char* data, std::size_t size) {
    if (!stream_ || failed_) return false;
    if (hook_ && !hook_(data, size)) {
        failed_ = true;
        return false;
    }
    if ((size && std::fwrite(data, 1, size, stream_) != size) || std::fflush(stream_) != 0) {
        failed_ = true;
        return false;
    }
    return true;
}

bool ReplacementFile::commit() {
    namespace fs = std::filesystem;
    if (!stream_) return false;
    bool ok = !failed_ && std::fflush(stream_) == 0 && !std::ferror(stream_);
    ok = (std::fclose(stream_) == 0) && ok;
    stream_ = nullptr;
    if (ok && targetExisted_) {
        std::error_code ec;
        const fs::file_status status = fs::status(target_, ec);
        if (!ec) fs::permissions(temporary_, status.permissions(), fs::perm_options::replace, ec);
    }
    ok = ok && std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        failed_ = true;
        std::remove(temporary_.c_str());
    }
    temporary_.clear();
    return ok;
}

void ReplacementFile::discard() {
    if (stream_) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::remove(temporary_.c_str());
        temporary_.clear();
    }
}

} // namespace qoro
