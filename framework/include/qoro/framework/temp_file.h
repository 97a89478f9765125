// Temporary files, a short high-resolution delay, a silent log, and the
// writer of whole files that the configuration and LUT saves use.
#pragma once

#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace qoro {

namespace platform {
struct FileFacts;
} // namespace platform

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
// Whether ReplacementFile may use files without a name (true unless a test
// says otherwise, to see the way taken where the file system has none).
void setUnnamedFilesAllowed(bool allowed);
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

// ---- writer of whole files ----

// Called with the bytes of every write before they are written; false makes
// that write fail as a full disk would. A seam for tests.
using WriteHook = std::function<bool(const char* data, std::size_t size)>;

// Writes a file so that a failed save leaves the file that was there as it
// was, and a successful one changes its content and nothing else:
// - a name of PATH_MAX bytes or more is refused at once, as the system
//   refuses it. Any other is resolved once, a part at a time from its
//   start, "." and ".." as the system reads them, through the symbolic
//   links met in any part to the file they lead to, which is created when
//   missing; links that loop are refused, and so is a link, in any part of
//   the name, that stands in a sticky directory its group or everyone may
//   write to (such as /tmp, or a directory a group shares, mode 1770 or
//   1775) and belongs neither to the saver (its file-system user) nor to
//   the directory's owner. The directory the file is in is held open from then
//   on, and every later step (the open, the new file, its name, the
//   replacement, the flush) works in it, so no link or directory swapped
//   into the name meanwhile can lead the save elsewhere;
// - a new file, and an existing one that a new file replaces unnoticed (its
//   directory writable, no second name, owned by the saver, not mounted on
//   its name, and the new file able to take its group, mode, extended
//   attributes, its ACL among them, and the inode flags its owner chose,
//   such as no dump or no access time), is written as a new file that takes
//   the name only when complete. A new file has no name while it is
//   written. One that replaces a file then takes a hidden temporary name
//   ".save-XXXXXX.tmp" beside it and at once replaces the file by that
//   name, as no system call puts a file without a name in another's place:
//   a save killed between those two steps leaves the old file as it was
//   and the complete new file under the temporary name. Signals that can
//   be held back, but those a fault raises, wait until both steps are done,
//   so only a kill that cannot (SIGKILL), a fault, or a signal another
//   thread of the process takes, leaves it there. Where the file system has
//   no files without a name, the new file has the temporary name, with the
//   target's mode, for the whole save, and a save killed midway leaves it;
// - any other existing file is written in place: the new content waits for
//   the commit, which keeps the old content to put it back should the write
//   fail. A file that cannot be read cannot be written that way;
// - an existing name that is not a regular file (a FIFO, a device, a
//   directory) is refused before anything is opened for writing: a FIFO's
//   reader sees no writer come and go, a device no open;
// - in a sticky directory its group or everyone may write to, an existing
//   file with more than one name, or that belongs neither to the saver nor
//   to the directory's owner, is not written at all: whoever may write
//   there may put such a name there, for another user's file or a file of
//   their own.
// The commit brings the file, and the directory when a name changed, to the
// disk before it reports success.
class ReplacementFile {
public:
    ReplacementFile() = default;
    // Discards a file that was not committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Starts writing the target: false (nothing created or changed) when
    // its name is too long, its links loop or may not be followed, a
    // directory of its name is missing, it is not a regular file, it exists
    // but may not or cannot be written either way, or it cannot be created.
    bool open(const std::string& target);
    bool isOpen() const { return method_ != Method::None; }
    // Writes (to a new file at once, for an in-place write at the commit);
    // false on failure, after which every further write and the commit fail
    // too.
    bool write(const char* data, std::size_t size);
    bool write(const std::string& text) { return write(text.data(), text.size()); }
    // Completes the file and puts it in the target's place; false on any
    // failure now or earlier, the target then as it was and no temporary
    // left. (Only a failed flush of the directory, the last step, comes
    // after the name changed: the save then reports failure with the new
    // content in place, as it may not survive a power loss.)
    bool commit();
    // Drops what was written; the target stays as it was.
    void discard();
    bool failed() const { return failed_; }
    void setWriteHook(WriteHook hook) { hook_ = std::move(hook); }

private:
    enum class Method { None, NewFile, InPlace };

    bool startNewFile(uint32_t mode);
    bool takeOver(int old, const platform::FileFacts& facts);
    bool commitNewFile();
    bool replaceByUnnamedFile();
    bool commitInPlace();
    void release();

    Method method_ = Method::None;
    int descriptor_ = -1;    // the new file, or the target written in place
    int directory_ = -1;     // the target's directory, held open while a new file is written
    std::string name_;       // the target's name in it
    std::string temporary_;  // the new file's name in it while it has one of its own
    bool replacing_ = false; // the new file replaces an existing one
    std::string pending_;    // the content of an in-place write
    bool failed_ = false;
    WriteHook hook_;
};

} // namespace qoro
