// Temporary files, a short high-resolution delay, a silent log, and the
// replace-on-success writer that the configuration and LUT files use.
#pragma once

#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace qoro {

// ---- unique temporary names ----

// Reserves a unique file name. The template is a writable zero-terminated
// path whose six characters just before the last suffixLength characters
// read "XXXXXX". On success those six characters are replaced by the chosen
// name, the file has been newly created (exclusively, with the given
// permission bits) and its open descriptor is returned; the caller closes it
// (platform::closeFile). -1 when the template is malformed (path unchanged)
// or no file could be created (the path is then made empty). Creation stops
// at the first error other than "the name is taken".
int createUniqueFile(char* pathTemplate, int suffixLength, uint32_t permissions = 0600);

// Reserves an empty file "coef-XXXXXX.tiff" in the user's temporary
// directory and returns its path; empty when no file could be reserved or
// the directory's name is longer than 242 characters (so the path always
// fits 260 characters with its terminating zero). The caller deletes the file when done with it.
std::string createCoefficientTempFile();

namespace detail {
// The process-wide counter behind the names. Every call of createUniqueFile
// advances it by the tick source's value, every taken name by 7777.
std::atomic<uint64_t>& uniqueNameCounter();
using TickSource = uint32_t (*)();
// Replaces the millisecond tick source (null restores the system's); for
// tests that need predictable names.
void setTickSource(TickSource source);
// The six characters that a counter value gives.
std::string uniqueNameFor(uint64_t value);
} // namespace detail

// ---- delay ----

struct TimeSpec {
    int64_t seconds;
    int32_t nanoseconds;
};

// Busy-waits on the monotonic counter for the requested time, with a
// resolution of one microsecond (a request below 1000 ns ends at once).
// Always 0.
int32_t preciseSleep(const TimeSpec& request);

// ---- log ----

// A log that writes only when it has been given a stream; the framework
// never gives it one, so every writer is a harmless no-op there.
class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Gives the log a stream that it owns from now on (closed by close()).
    void attach(std::FILE* stream);
    bool hasStream() const { return stream_ != nullptr; }

    void error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void info(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void timeStamp();
    void banner(const char* title);
    // Flushes and closes the stream, if any.
    void close();

private:
    void line(const char* level, const char* format, va_list args);

    std::FILE* stream_ = nullptr;
};

// ---- replace-on-success writer ----

// Called with the bytes of every write before they are written; false makes
// that write fail as a full disk would. A seam for tests.
using WriteHook = std::function<bool(const char* data, std::size_t size)>;

// Writes a file through a temporary sibling that replaces the target only
// when every write, the flush and the close succeeded, so a failed save
// leaves an existing file exactly as it was. A replaced file keeps its
// permission bits; a symbolic link is followed to the file it names.
class ReplacementFile {
public:
    ReplacementFile() = default;
    // Discards a file that was not committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Starts writing the target: false (nothing created) when the target
    // exists but cannot be opened for writing or the temporary sibling
    // cannot be created.
    bool open(const std::string& target);
    bool isOpen() const { return stream_ != nullptr; }
    // Writes and flushes at once; false on failure, after which every
    // further write and the commit fail too.
    bool write(const char* data, std::size_t size);
    bool write(const std::string& text) { return write(text.data(), text.size()); }
    // Closes the file and renames it over the target; false on any failure
    // now or earlier, the target then untouched and the temporary removed.
    bool commit();
    // Closes and removes the temporary; the target stays as it was.
    void discard();
    bool failed() const { return failed_; }
    void setWriteHook(WriteHook hook) { hook_ = std::move(hook); }

private:
    std::FILE* stream_ = nullptr;
    std::string target_;
    std::string temporary_;
    bool targetExisted_ = false;
    bool failed_ = false;
    WriteHook hook_;
};

} // namespace qoro
