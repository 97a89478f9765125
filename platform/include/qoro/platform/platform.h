// The operating-system services the applets use, behind one small layer:
// loading libraries by name, the library's own file name, the temporary
// directory, lock primitives, the high-resolution counter, sleeping and the
// millisecond tick count. Nothing outside this folder calls the OS for them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

namespace qoro::platform {

// ---- dynamic libraries ----

using LibraryHandle = void*;
using ProcAddress = void (*)();

// Loads a library by its Windows-style name ("hostrt5.dll" loads
// "libhostrt5.so" from the loader's search path). Null on failure.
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
// A C stream that takes over an open descriptor (closing the stream closes
// it); null on failure, the descriptor then stays open.
std::FILE* openStream(int descriptor, const char* mode);
// Opens an existing regular file as a C stream ("r" or "r+"); null for a
// missing file and at once for a name that is not a regular file (a
// directory, a FIFO, a device), which a reader would otherwise wait on or
// read without end.
std::FILE* openRegularFile(const char* path, const char* mode);
// The same as a descriptor (read-only, or for reading and writing with
// update), for readers that take one; -1 on failure. The caller closes it.
int openRegularFileDescriptor(const char* path, bool update);
// Whether a name is missing (false) or a regular file (true); a name of
// anything else answers false with *other set.
bool isRegularFile(const char* path, bool* other = nullptr);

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
