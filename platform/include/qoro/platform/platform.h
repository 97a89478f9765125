// The operating-system services the applets use, behind one small layer:
// loading libraries by name, the library's own file name, the temporary
// directory, the file operations of reading and saving, lock primitives, the
// high-resolution counter, sleeping and the millisecond tick count. Nothing outside this folder calls the OS for them.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

namespace qoro::platform {

// ---- dynamic libraries ----

using LibraryHandle = void*;
using ProcAddress = void (*)();

// Loads a library by its Windows-style name ("hostrt5.dll" loads
// "libhostrt5.so" from the loader's search path). Where the loader does not
// load a bare name so, as when a sanitizer's dlopen stands between the
// calling library and the loader and the search misses the caller's run
// path, the folders the loader searches for the library that holds this
// code (LD_LIBRARY_PATH, its run path with $ORIGIN resolved, the system's
// folders) are looked at in order, and the first file of that name the
// loader would not pass over (one for another word size or machine) is
// loaded by its full name; a file found that fails to load (a dependency
// missing, no library at all) fails the load, later folders are not tried.
// Null on failure; dlerror() then answers the loader's message for the file
// found, or for the bare name where no folder holds the file.
LibraryHandle loadLibrary(const char* name);
// A function of a loaded library, or null when it lacks the name.
ProcAddress getProcAddress(LibraryHandle library, const char* name);
void freeLibrary(LibraryHandle library);
// The file name the loader uses for a Windows-style library name.
std::string sharedLibraryFileName(const char* name);

// Full file name of the library (or program) that contains the address;
// empty when it cannot be found.
std::string moduleFileNameOf(const void* address);

// ---- environment ----

// True and the value when the variable exists (an empty value counts).
bool getEnvironment(const char* name, std::string& value);

// ---- files ----

// The user's temporary directory with a trailing slash ($TMPDIR, else /tmp).
std::string temporaryDirectory();

// Creates a file that must not exist yet (an exclusive create) and opens it
// for reading and writing, with the given permission bits (the umask still
// applies). The descriptor, or -1; *alreadyExists (when given) then tells
// whether the name was taken.
int createNewFile(const char* path, uint32_t permissions, bool* alreadyExists);
// Closes a descriptor; false when the system reports an error.
bool closeFile(int descriptor);
// Opens an existing regular file as a C stream ("r" or "r+"); null for a
// missing file and for a name that is not a regular file (a directory, a
// FIFO, a device), which a reader would otherwise wait on or read without
// end: what a name leads to is looked at before it is opened, so such a
// name is never opened at all.
std::FILE* openRegularFile(const char* path, const char* mode);
// The same as a descriptor (read-only, or for reading and writing with
// update), for readers that take one; -1 on failure. The caller closes it.
int openRegularFileDescriptor(const char* path, bool update);
// Whether a name is missing (false) or a regular file (true); a name of
// anything else answers false with *other set.
bool isRegularFile(const char* path, bool* other = nullptr);

// ---- saving files ----

// What a save needs to know of a file it writes or replaces.
struct FileFacts {
    uint32_t mode = 0;  // the permission bits with the set-id and sticky bits
    uint32_t owner = 0;
    uint32_t group = 0;
    uint64_t links = 0;
    uint64_t size = 0;
    // Another file is mounted on the name (a bind mount): nothing can be
    // renamed over it. False where the system cannot tell, or the system
    // headers the library was built with cannot ask.
    bool mountRoot = false;
};

// Outcome of resolveSaveName.
enum class LinkTarget { Missing, Exists, Unusable };

// Resolves the name a save writes once, a part at a time from its start (the
// root for a name that starts with '/', else the working directory), "." and
// ".." as the system reads them (".." is the parent of the directory reached,
// not of the name's text), following the symbolic links met in any part (a
// relative link from the link's own directory), at most as many as the system
// follows in one name. A link that stands in a sticky directory its group or
// everyone may write to (such as /tmp, or a directory a group shares, mode
// 1770 or 1775) is followed only where it belongs to the file-system user or
// to the directory's owner, whatever the system's own setting for that rule:
// whoever may write there may put a link there, and following another user's
// link would write wherever that user chose.
// Exists (the last part names something that is no link) or Missing (nothing
// has that name yet: a save creates it there) give the directory the last part
// stands in, held open (a descriptor that only names it, which the caller
// closes), and that part's name in it: every later step works relative to that
// descriptor, so nothing in the name can be swapped between the check and the
// use. Unusable (no descriptor) at once for a name of PATH_MAX bytes or more,
// which the system takes from no caller, and when the links loop, a part cannot
// be examined, a directory part is missing or no directory, a link may not be
// followed, or the name (or the link it ends in) ends in '/', "." or "..", a
// directory's name, never a file's.
LinkTarget resolveSaveName(const char* path, int& directory, std::string& lastPart);
// Opens an existing regular file of the directory for writing, and also for
// reading when alsoRead is set, without truncating it and without following a
// symbolic link; -1 on failure. A name that is not a regular file (a FIFO, a
// device, a directory, a link) is refused (-1) before anything is opened for
// writing: it is looked at through a descriptor that only names it, so that a
// FIFO's reader sees no writer come and go and a device no open. In a sticky
// directory its group or everyone may write to, a file with more than one
// name, or that belongs neither to the file-system user nor to the directory's
// owner, is not opened either (-1), whatever the system's own settings for
// such files: whoever may write there may give another user's file a second
// name there (where the system lets them) or put a file of their own in a
// saver's way, which would keep its owner and the saver's content. The name
// is judged before the open and again on the file opened, as it may
// meanwhile lead to something else: what is put in its place between the
// two is refused once open, and a FIFO put there does not hold up the open.
int openRegularFileForWriting(int directory, const char* name, bool alsoRead);
bool fileFacts(int descriptor, FileFacts& facts);
// The file-system user id of the calling thread: the owner of the files it
// creates and the user the system checks file permissions for.
uint32_t fileSystemUserId();

// createNewFile in the directory given by a descriptor.
int createNewFileIn(int directory, const char* name, uint32_t permissions, bool* alreadyExists);
// A new file in the directory that has no name yet, open for reading and
// writing with the permission bits given (the umask applies): it vanishes
// with its descriptor unless nameUnnamedFile gives it one. -1 where the
// file system or the directory cannot have one.
int createUnnamedFile(int directory, uint32_t permissions);
// Gives an unnamed file the name in the directory, which must not exist yet;
// false on failure, *alreadyExists (when given) then tells whether the name
// was taken.
bool nameUnnamedFile(int descriptor, int directory, const char* name, bool* alreadyExists);
// Replaces to with from, both names in the directory, at once for every
// reader.
bool renameFile(int directory, const char* from, const char* to);
bool removeFile(int directory, const char* name);
// Sets the permission bits (with the set-id and sticky bits) and the group
// of an open file.
bool setFileMode(int descriptor, uint32_t mode);
bool setFileGroup(int descriptor, uint32_t group);
// Copies the extended attributes of the file from, its POSIX ACL among
// them, to the file to, and removes from it those that from lacks but a
// security label (the system's): true when to then holds every attribute
// of from with its value. The ACL is set last, so that setting the mode
// before cannot change its mask; a label the system gave to with the same
// value counts as carried. False when an attribute cannot be read (by a
// user who may not read from) or set (a label, an attribute of the
// administrator's).
bool copyExtendedAttributes(int from, int to);
// Gives the file to the inode flags of the file from that a user chooses
// (chattr's: no dump, no access time, synchronous writes, ...) and removes
// those of them it got from its directory that from lacks; the flags the file
// system keeps for itself (extents, inline data, ...) stay as they are. True
// when to then holds the same chosen flags as from, also where the file system
// has no such flags; false when they cannot be read or set (a flag only the
// administrator may set).
bool copyInodeFlags(int from, int to);

// Holds back every signal that can be held back, in the calling thread,
// for its lifetime, but those a fault of the thread raises (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGTRAP, SIGSYS): held back, such a fault would end the
// process without its handler. A signal sent meanwhile takes effect at its
// end. Two steps that must not be parted run inside one, so that only a kill
// that cannot be held back (SIGKILL), a fault, or a signal another thread
// takes, falls between them.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t previous_;  // the thread's signal mask before
    bool held_ = false;
};

// Reads or writes exactly size bytes at the offset, resumed after
// interruptions; false when fewer could be moved. *written (when given)
// tells how many bytes reached the file.
bool readAt(int descriptor, uint64_t offset, char* data, std::size_t size);
bool writeAt(int descriptor, uint64_t offset, const char* data, std::size_t size,
             std::size_t* written = nullptr);
// Writes all bytes at the file's position.
bool writeAll(int descriptor, const char* data, std::size_t size);
bool truncateFile(int descriptor, uint64_t size);
// Brings a file's data and facts to the disk.
bool syncFile(int descriptor);
// Brings the names of a directory (given by a descriptor, which may only
// name it) to the disk, so that a file made or replaced in it stays after a
// power loss. True also where the directory cannot be opened for it or its
// file system has nothing to flush; false when the flush failed.
bool syncDirectory(int directory);

// ---- locks ----

// A re-entrant lock: its owner may enter it again (and must leave it as
// often as it entered).
class OsCriticalSection {
public:
    void enter() { mutex_.lock(); }
    bool tryEnter() { return mutex_.try_lock(); }
    void leave() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};

// A recursive mutex taken without a time limit.
class OsMutex {
public:
    void wait() { mutex_.lock(); }
    void release() { mutex_.unlock(); }

private:
    std::recursive_mutex mutex_;
};

// ---- time ----

// Monotonic counter and its frequency in ticks per second; false when the
// system has no such counter (never on this platform).
bool queryPerformanceFrequency(int64_t& frequency);
bool queryPerformanceCounter(int64_t& counter);
void sleepMilliseconds(uint32_t milliseconds);
// Milliseconds of the monotonic clock, truncated to 32 bits.
uint32_t tickCount();

} // namespace qoro::platform
