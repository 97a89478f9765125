#include "qoro/framework/temp_file.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>
#include <new>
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

// The temporary name of a new file where the file system has no unnamed
// files, in the target's directory: hidden, without a configuration's
// ".mcf", and short, so that it fits beside a target name of any length.
const char kTemporaryName[] = ".save-XXXXXX.tmp";
constexpr int kTemporarySuffix = 4;  // ".tmp"
// A new file's permission bits before the umask.
constexpr uint32_t kNewFileMode = 0666;
constexpr uint32_t kPermissionBits = 0777;

std::atomic<uint64_t> g_nameCounter{0};
std::atomic<detail::TickSource> g_tickSource{nullptr};
std::atomic<bool> g_unnamedFilesAllowed{true};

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

void setUnnamedFilesAllowed(bool allowed) { g_unnamedFilesAllowed.store(allowed, std::memory_order_relaxed); }

} // namespace detail

namespace {

// Tries the names of a template in the counter's order until make takes
// one (an answer >= 0, which is returned) or fails for another reason than
// a taken name. The contract of createUniqueFile.
template <class Make>
int takeUniqueName(char* pathTemplate, int suffixLength, Make make) {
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
        const int answer = make(pathTemplate, &taken);
        if (answer >= 0) return answer;
        if (!taken) break;  // a missing directory, no permission, ...: no other name helps
        value = g_nameCounter.fetch_add(kCollisionStep, std::memory_order_relaxed) + kCollisionStep;
    }
    pathTemplate[0] = '\0';
    return -1;
}

} // namespace

int createUniqueFile(char* pathTemplate, int suffixLength, uint32_t permissions) {
    return takeUniqueName(pathTemplate, suffixLength, [permissions](const char* path, bool* taken) {
        return platform::createNewFile(path, permissions, taken);
    });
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
    discard();
    failed_ = false;
    if (target.empty()) return false;
    const platform::LinkTarget found = platform::resolveSaveName(target.c_str(), directory_, name_);
    if (found == platform::LinkTarget::Unusable) return false;
    if (found == platform::LinkTarget::Missing) {
        if (startNewFile(kNewFileMode)) return true;
        release();
        return false;
    }

    // An existing file must be writable, whichever way it is written. It is
    // opened for reading too where the user may, for an in-place write to
    // put the old content back; only a regular file is written (a FIFO, a
    // directory or a device is refused without being opened), and in a
    // sticky directory its group or everyone may write to only one with no
    // other name that belongs to the saver or to the directory's owner.
    bool readable = true;
    int fd = platform::openRegularFileForWriting(directory_, name_.c_str(), true);
    if (fd < 0) {
        readable = false;
        fd = platform::openRegularFileForWriting(directory_, name_.c_str(), false);
    }
    platform::FileFacts facts;
    if (fd >= 0 && platform::fileFacts(fd, facts)) {
        // A new file in its place changes nothing the user sees only for a
        // file with no other name that the saver (its file-system user, who
        // owns the files it creates) owns, whose group, mode, extended
        // attributes and inode flags the new file can take, and that is not
        // mounted on its name (no rename replaces that).
        const bool replaceable =
            facts.links == 1 && facts.owner == platform::fileSystemUserId() && !facts.mountRoot;
        if (replaceable && startNewFile(facts.mode) && takeOver(fd, facts)) {
            platform::closeFile(fd);
            return true;
        }
        release();
        if (readable) {
            method_ = Method::InPlace;
            descriptor_ = fd;
            return true;
        }
    }
    if (fd >= 0) platform::closeFile(fd);
    release();
    return false;
}

bool ReplacementFile::startNewFile(uint32_t mode) {
    // Created with no more permissions than the file it replaces has.
    const uint32_t permissions = mode & kPermissionBits;
    int fd = g_unnamedFilesAllowed.load(std::memory_order_relaxed)
                 ? platform::createUnnamedFile(directory_, permissions)
                 : -1;
    if (fd < 0) {
        std::vector<char> temporary(kTemporaryName, kTemporaryName + sizeof(kTemporaryName));
        const int directory = directory_;
        const auto create = [directory, permissions](const char* name, bool* taken) {
            return platform::createNewFileIn(directory, name, permissions, taken);
        };
        fd = takeUniqueName(temporary.data(), kTemporarySuffix, create);
        if (fd < 0) return false;  // the directory is not writable
        temporary_ = temporary.data();
    }
    method_ = Method::NewFile;
    descriptor_ = fd;
    replacing_ = false;
    return true;
}

bool ReplacementFile::takeOver(int old, const platform::FileFacts& facts) {
    // The old file's group, then its mode (a change of group clears the
    // set-id bits), then its extended attributes (its ACL after the mode,
    // which would otherwise change the ACL's mask), then its inode flags.
    platform::FileFacts made;
    replacing_ = platform::fileFacts(descriptor_, made) &&
                 (made.group == facts.group || platform::setFileGroup(descriptor_, facts.group)) &&
                 platform::setFileMode(descriptor_, facts.mode) &&
                 platform::copyExtendedAttributes(old, descriptor_) && platform::copyInodeFlags(old, descriptor_) &&
                 platform::fileFacts(descriptor_, made) && made.group == facts.group && made.mode == facts.mode;
    return replacing_;
}

bool ReplacementFile::write(const char* data, std::size_t size) {
    if (method_ == Method::None || failed_) return false;
    if (hook_ && !hook_(data, size)) {
        failed_ = true;
        return false;
    }
    if (size == 0) return true;
    if (method_ == Method::InPlace) {
        try {
            pending_.append(data, size);
        } catch (const std::bad_alloc&) {
            failed_ = true;
        }
    } else if (!platform::writeAll(descriptor_, data, size)) {
        failed_ = true;
    }
    return !failed_;
}

bool ReplacementFile::commit() {
    if (method_ == Method::None) return false;
    const bool ok = !failed_ && (method_ == Method::InPlace ? commitInPlace() : commitNewFile());
    release();
    if (!ok) failed_ = true;
    return ok;
}

bool ReplacementFile::commitNewFile() {
    if (!platform::syncFile(descriptor_)) return false;
    if (temporary_.empty()) {
        // A new name is given to the complete file at once.
        if (!replacing_) {
            return platform::nameUnnamedFile(descriptor_, directory_, name_.c_str(), nullptr) &&
                   platform::syncDirectory(directory_);
        }
        return replaceByUnnamedFile() && platform::syncDirectory(directory_);
    }
    if (!platform::renameFile(directory_, temporary_.c_str(), name_.c_str())) return false;
    temporary_.clear();
    return platform::syncDirectory(directory_);
}

bool ReplacementFile::replaceByUnnamedFile() {
    // No system call puts an unnamed file in an existing file's place: it
    // takes a temporary name and at once replaces the file by that name.
    // Nothing else runs between the two steps, and signals wait until both
    // are done (but those of a fault).
    std::vector<char> name(kTemporaryName, kTemporaryName + sizeof(kTemporaryName));
    const int fd = descriptor_;
    const int directory = directory_;
    const platform::HeldSignals held;
    const int answer = takeUniqueName(name.data(), kTemporarySuffix, [fd, directory](const char* path, bool* taken) {
        return platform::nameUnnamedFile(fd, directory, path, taken) ? 0 : -1;
    });
    if (answer < 0) return false;
    if (platform::renameFile(directory, name.data(), name_.c_str())) return true;
    temporary_ = name.data();  // removed by release()
    return false;
}

bool ReplacementFile::commitInPlace() {
    // The old content, to put back should the new one not be written whole.
    platform::FileFacts facts;
    if (!platform::fileFacts(descriptor_, facts)) return false;
    std::string old;
    try {
        old.resize(static_cast<std::size_t>(facts.size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!platform::readAt(descriptor_, 0, &old[0], old.size())) return false;

    std::size_t written = 0;
    bool cut = false;
    const bool ok = platform::writeAt(descriptor_, 0, pending_.data(), pending_.size(), &written) &&
                    (pending_.size() >= old.size() ||
                     (cut = platform::truncateFile(descriptor_, pending_.size()))) &&
                    platform::syncFile(descriptor_);
    if (ok) return true;
    // Put back what was overwritten or cut off, and cut off what was added.
    platform::writeAt(descriptor_, 0, old.data(), cut ? old.size() : std::min(written, old.size()));
    if (cut || written > old.size()) platform::truncateFile(descriptor_, old.size());
    platform::syncFile(descriptor_);
    return false;
}

void ReplacementFile::release() {
    if (descriptor_ >= 0) platform::closeFile(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty()) platform::removeFile(directory_, temporary_.c_str());
    temporary_.clear();
    if (directory_ >= 0) platform::closeFile(directory_);
    directory_ = -1;
    name_.clear();
    std::string().swap(pending_);
    method_ = Method::None;
    replacing_ = false;
}

void ReplacementFile::discard() { release(); }

} // namespace qoro
