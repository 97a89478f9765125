#include "qoro/platform/platform.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <linux/fs.h>
#include <pthread.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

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

namespace {

constexpr int kLoadFlags = RTLD_NOW | RTLD_LOCAL;

// The folders the loader searches for the library that holds this code, in
// the loader's order: the folders of LD_LIBRARY_PATH, its run path with
// $ORIGIN resolved, the system's library folders. Empty where the loader
// cannot tell.
std::vector<std::string> ownSearchFolders() {
    std::vector<std::string> folders;
#if defined(__GLIBC__)
    Dl_info info{};
    void* self = nullptr;
    if (!dladdr1(reinterpret_cast<const void*>(&loadLibrary), &info, &self, RTLD_DL_LINKMAP) ||
        !self)
        return folders;
    Dl_serinfo size{};
    if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) != 0 || size.dls_size < sizeof(Dl_serinfo))
        return folders;
    // The loader writes the list and its texts into one block of the size
    // it asked for, aligned as the record.
    std::vector<Dl_serinfo> block((size.dls_size + sizeof(Dl_serinfo) - 1) / sizeof(Dl_serinfo));
    Dl_serinfo* paths = block.data();
    paths->dls_size = size.dls_size;
    paths->dls_cnt = size.dls_cnt;
    if (dlinfo(self, RTLD_DI_SERINFO, paths) != 0) return folders;
    // dls_cnt entries follow in the block (the record declares one).
    const Dl_serpath* entries = paths->dls_serpath;
    for (unsigned int i = 0; i < paths->dls_cnt; ++i) {
        const char* folder = entries[i].dls_name;
        if (!folder || !*folder) continue;
        std::string path = folder;
        if (path.back() != '/') path += '/';
        folders.push_back(std::move(path));
    }
#endif
    return folders;
}

// Whether the loader, searching by bare name, would stop at this file: it
// passes over a name it cannot open and a library built for another word
// size or another machine (the file's ELF header says which), and takes
// anything else, to load it or to fail on it.
bool loaderStopsAt(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    ElfW(Ehdr) header{};
    ssize_t got;
    do {
        got = ::pread(fd, &header, sizeof header, 0);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got < static_cast<ssize_t>(sizeof header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return true;
    // This library's own header, mapped where the loader put it.
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&loadLibrary), &info) || !info.dli_fbase) return true;
    const auto* own = static_cast<const ElfW(Ehdr)*>(info.dli_fbase);
    return header.e_ident[EI_CLASS] == own->e_ident[EI_CLASS] && header.e_machine == own->e_machine;
}

} // namespace

LibraryHandle loadLibrary(const char* name) {
    if (!name) return nullptr;
    const std::string file = sharedLibraryFileName(name);
    if (file.find('/') != std::string::npos) return dlopen(file.c_str(), kLoadFlags);
    // Listed first: listing clears the message of a failed dlopen, which
    // the caller reads with dlerror() after a null answer.
    const std::vector<std::string> folders = ownSearchFolders();
    if (LibraryHandle library = dlopen(file.c_str(), kLoadFlags)) return library;
    // A dlopen by bare name searches the run path of the library that called
    // it; where something stands between this library and the loader's
    // dlopen (a sanitizer's interceptor is the caller then), that run path
    // is not searched. So the folders the loader searches for this library
    // are looked at in its order, and the first that holds a file of the
    // name the loader would stop at decides: its file is loaded by its full
    // name, or its failure (a dependency missing, no library at all) is the
    // answer, as it would be for the loader. Only where no folder holds such
    // a file is the loader's own answer for the bare name kept.
    for (const std::string& folder : folders) {
        const std::string path = folder + file;
        if (loaderStopsAt(path)) return dlopen(path.c_str(), kLoadFlags);
    }
    return nullptr;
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

int createNewFileIn(int directory, const char* name, uint32_t permissions, bool* alreadyExists) {
    if (alreadyExists) *alreadyExists = false;
    if (!name) return -1;
    int fd;
    do {
        fd = ::openat(directory, name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && alreadyExists) *alreadyExists = (errno == EEXIST);
    return fd;
}

int createNewFile(const char* path, uint32_t permissions, bool* alreadyExists) {
    return createNewFileIn(AT_FDCWD, path, permissions, alreadyExists);
}

bool closeFile(int descriptor) {
    // No retry on EINTR: the descriptor is released either way on Linux.
    return ::close(descriptor) == 0;
}

namespace {

// A descriptor closed at the end of its scope, or handed on. Closing it
// keeps errno, which tells why the step before failed.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            const int error = errno;
            ::close(fd_);
            errno = error;
        }
        fd_ = fd;
    }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A descriptor that only names what the name leads to (no FIFO, device or
// file is opened by it), relative to the directory given.
int openPath(int directory, const char* name, int flags) {
    int fd;
    do {
        fd = ::openat(directory, name, O_PATH | O_CLOEXEC | flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens a name (relative to the directory given) with the access flags given
// (O_NOFOLLOW among them where a symbolic link in its last part is not
// followed) when it is a regular file that accept takes; else -1, errno
// EINVAL for what is not a regular file and EACCES for a file accept refuses.
// What the name leads to is looked at first through a descriptor that only
// names it, so that what is no regular file is not opened at all: a FIFO's
// reader sees no writer come and go, a device no open. The file opened is
// judged again, as the name may meanwhile lead to something else, which is
// then refused once open; the open does not wait should that be a FIFO.
template <class Accept>
int openRegular(int directory, const char* path, int access, Accept accept) {
    if (!path) return -1;
    const auto judge = [&accept](int fd) {
        struct stat info {};
        if (::fstat(fd, &info) != 0) return false;
        if (!S_ISREG(info.st_mode)) {
            errno = EINVAL;
            return false;
        }
        if (!accept(info)) {
            errno = EACCES;
            return false;
        }
        return true;
    };
    {
        const Descriptor look(openPath(directory, path, access & O_NOFOLLOW));
        if (look.get() < 0 || !judge(look.get())) return -1;
    }
    int opened;
    do {
        opened = ::openat(directory, path, access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (opened < 0 && errno == EINTR);
    Descriptor fd(opened);
    if (fd.get() < 0 || !judge(fd.get())) return -1;
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    return fd.release();
}

const auto kAnyRegularFile = [](const struct stat&) { return true; };

} // namespace

int openRegularFileDescriptor(const char* path, bool update) {
    return openRegular(AT_FDCWD, path, update ? O_RDWR : O_RDONLY, kAnyRegularFile);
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

// ---- saving files ----

namespace {

// As many symbolic links as the system itself follows in one name.
constexpr int kMaxLinksFollowed = 40;

// A sticky directory that others than its owner may write to: one everyone
// may write to, such as /tmp, or one its group may (mode 1770 or 1775, a
// directory a group shares). Whoever may write there may put a name there,
// but only the name's owner and the directory's may take it away.
bool isStickyAndWritableByGroupOrOthers(const struct stat& directory) {
    return (directory.st_mode & S_ISVTX) != 0 && (directory.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool ownedByUserOrDirectoryOwner(const struct stat& directory, const struct stat& name) {
    return name.st_uid == fileSystemUserId() || name.st_uid == directory.st_uid;
}

// A link in a sticky directory its group or everyone may write to is
// followed only where it is the follower's own or the directory owner's
// (the system's rule for links in sticky directories everyone may write to,
// where its setting asks for it): anyone who may write there may put a link
// there.
bool mayFollow(const struct stat& directory, const struct stat& link) {
    return !isStickyAndWritableByGroupOrOthers(directory) || ownedByUserOrDirectoryOwner(directory, link);
}

// Existing files in a sticky directory its group or everyone may write to,
// after the system's rules for hard links and regular files there: a second
// name there may be anyone's, for a file of someone else's (written through
// it, that file would change), and a file of another user there may have
// been put in the writer's way (it would take the writer's content and stay
// its owner's to read). Only a file with one name that belongs to the writer
// or to the directory's owner is written.
bool mayWrite(const struct stat& directory, const struct stat& file) {
    return !isStickyAndWritableByGroupOrOthers(directory) ||
           (file.st_nlink == 1 && ownedByUserOrDirectoryOwner(directory, file));
}

// Puts the parts of a name on the stack of parts still to be looked up, its
// first part on top; empty parts (of "//" or a trailing '/') are none.
void pushParts(const std::string& name, std::vector<std::string>& parts) {
    std::size_t end = name.size();
    while (end > 0) {
        const std::size_t slash = name.rfind('/', end - 1);
        const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (begin < end) parts.emplace_back(name, begin, end - begin);
        if (slash == std::string::npos) break;
        end = slash;
    }
}

// Whether a name ends in what can only name a directory: '/', "." or "..".
bool namesADirectory(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    const std::string last = name.substr(slash == std::string::npos ? 0 : slash + 1);
    return last.empty() || last == "." || last == "..";
}

} // namespace

LinkTarget resolveSaveName(const char* path, int& directory, std::string& lastPart) {
    directory = -1;
    lastPart.clear();
    // The system takes no name of PATH_MAX bytes or more; its length is known
    // before a part of it is looked at.
    if (!path || !*path || ::strnlen(path, PATH_MAX) == PATH_MAX || namesADirectory(path))
        return LinkTarget::Unusable;
    // Each part is looked up in the directory opened before it, without
    // following a link, and what it is, its owner and a link's text are read
    // from one open of it: no part can be swapped between the check and the
    // use.
    Descriptor current(openPath(AT_FDCWD, path[0] == '/' ? "/" : ".", O_DIRECTORY));
    std::vector<std::string> parts;  // the parts still to be looked up, the next on top
    pushParts(path, parts);
    std::string text(PATH_MAX, '\0');
    int followed = 0;
    while (current.get() >= 0 && !parts.empty()) {
        const std::string part = std::move(parts.back());
        parts.pop_back();
        const bool last = parts.empty();
        struct stat directoryInfo {};
        if (::fstat(current.get(), &directoryInfo) != 0) return LinkTarget::Unusable;
        Descriptor name(openPath(current.get(), part.c_str(), O_NOFOLLOW));
        struct stat info {};
        if (name.get() < 0) {
            if (!last || errno != ENOENT) return LinkTarget::Unusable;
        } else if (::fstat(name.get(), &info) != 0) {
            return LinkTarget::Unusable;
        }
        if (name.get() >= 0 && S_ISLNK(info.st_mode)) {
            if (++followed > kMaxLinksFollowed || !mayFollow(directoryInfo, info)) return LinkTarget::Unusable;
            const ssize_t length = ::readlinkat(name.get(), "", &text[0], text.size());
            if (length <= 0 || static_cast<std::size_t>(length) >= text.size()) return LinkTarget::Unusable;
            const std::string next(text.data(), static_cast<std::size_t>(length));
            if (last && namesADirectory(next)) return LinkTarget::Unusable;
            if (next[0] == '/') current.reset(openPath(AT_FDCWD, "/", O_DIRECTORY));
            pushParts(next, parts);
            continue;
        }
        if (last) {
            directory = current.release();
            lastPart = part;
            return name.get() < 0 ? LinkTarget::Missing : LinkTarget::Exists;
        }
        if (!S_ISDIR(info.st_mode)) return LinkTarget::Unusable;
        current.reset(name.release());
    }
    return LinkTarget::Unusable;
}

int openRegularFileForWriting(int directory, const char* name, bool alsoRead) {
    if (!name) return -1;
    struct stat directoryInfo {};
    if (::fstatat(directory, "", &directoryInfo, AT_EMPTY_PATH) != 0) return -1;
    return openRegular(directory, name, (alsoRead ? O_RDWR : O_WRONLY) | O_NOFOLLOW,
                       [&directoryInfo](const struct stat& file) { return mayWrite(directoryInfo, file); });
}

bool fileFacts(int descriptor, FileFacts& facts) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) return false;
    facts.mode = static_cast<uint32_t>(info.st_mode & 07777);
    facts.owner = static_cast<uint32_t>(info.st_uid);
    facts.group = static_cast<uint32_t>(info.st_gid);
    facts.links = static_cast<uint64_t>(info.st_nlink);
    facts.size = static_cast<uint64_t>(info.st_size);
#ifdef STATX_ATTR_MOUNT_ROOT
    // A system that cannot tell leaves the attribute out of its mask.
    struct statx more {};
    facts.mountRoot = ::statx(descriptor, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_TYPE, &more) == 0 &&
                      (more.stx_attributes_mask & more.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#else
    facts.mountRoot = false;
#endif
    return true;
}

// setfsuid answers the id before the call; -1 is no user, so nothing changes.
uint32_t fileSystemUserId() { return static_cast<uint32_t>(::setfsuid(static_cast<uid_t>(-1))); }

int createUnnamedFile(int directory, uint32_t permissions) {
#ifdef O_TMPFILE
    // The file is named later through its entry in /proc.
    if (::access("/proc/self/fd", X_OK) != 0) return -1;
    int fd;
    do {
        fd = ::openat(directory, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, static_cast<mode_t>(permissions));
    } while (fd < 0 && errno == EINTR);
    return fd;
#else
    (void)directory;
    (void)permissions;
    return -1;
#endif
}

bool nameUnnamedFile(int descriptor, int directory, const char* name, bool* alreadyExists) {
    if (alreadyExists) *alreadyExists = false;
    if (!name) return false;
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    if (::linkat(AT_FDCWD, self.c_str(), directory, name, AT_SYMLINK_FOLLOW) == 0) return true;
    if (alreadyExists) *alreadyExists = (errno == EEXIST);
    return false;
}

bool renameFile(int directory, const char* from, const char* to) {
    return from && to && ::renameat(directory, from, directory, to) == 0;
}

bool removeFile(int directory, const char* name) { return name && ::unlinkat(directory, name, 0) == 0; }

bool setFileMode(int descriptor, uint32_t mode) {
    return ::fchmod(descriptor, static_cast<mode_t>(mode & 07777)) == 0;
}

bool setFileGroup(int descriptor, uint32_t group) {
    return ::fchown(descriptor, static_cast<uid_t>(-1), static_cast<gid_t>(group)) == 0;
}

namespace {

const char kAclAttribute[] = "system.posix_acl_access";
const char kSecurityPrefix[] = "security.";

// The names of a file's extended attributes, each ended by a zero byte;
// none where the file system has no attributes. False when they cannot be
// listed.
bool attributeNames(int descriptor, std::string& names) {
    names.clear();
    for (;;) {
        const ssize_t size = ::flistxattr(descriptor, nullptr, 0);
        if (size < 0) return errno == ENOTSUP;
        if (size == 0) return true;
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(descriptor, &names[0], names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;  // the list grew meanwhile: again
    }
}

bool attributeValue(int descriptor, const char* name, std::string& value) {
    value.clear();
    for (;;) {
        const ssize_t size = ::fgetxattr(descriptor, name, nullptr, 0);
        if (size < 0) return false;
        if (size == 0) return true;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(descriptor, name, &value[0], value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

// Calls visit with each name of a list of attribute names; false as soon as
// a call answers false.
template <class Visit>
bool eachName(const std::string& names, Visit visit) {
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.c_str() + at) + 1)
        if (!visit(names.c_str() + at)) return false;
    return true;
}

bool holdsName(const std::string& names, const char* name) {
    return !eachName(names, [name](const char* held) { return std::strcmp(held, name) != 0; });
}

} // namespace

bool copyExtendedAttributes(int from, int to) {
    std::string names, made, value, present;
    if (!attributeNames(from, names) || !attributeNames(to, made)) return false;
    const auto carry = [&](const char* name) {
        if (!attributeValue(from, name, value)) return false;
        if (holdsName(made, name) && attributeValue(to, name, present) && present == value) return true;
        return ::fsetxattr(to, name, value.data(), value.size(), 0) == 0;
    };
    // What the new file got from its directory (an ACL inherited from the
    // directory's default ACL) and the old file lacks goes; a security label
    // is the system's.
    const bool extrasGone = eachName(made, [&](const char* name) {
        return holdsName(names, name) || std::strncmp(name, kSecurityPrefix, sizeof(kSecurityPrefix) - 1) == 0 ||
               ::fremovexattr(to, name) == 0;
    });
    return extrasGone &&
           eachName(names, [&](const char* name) { return std::strcmp(name, kAclAttribute) == 0 || carry(name); }) &&
           (!holdsName(names, kAclAttribute) || carry(kAclAttribute));
}

namespace {

// The inode flags a user chooses for a regular file (chattr's). The others
// are the file system's own (extents, inline data, verity, ...) or mean
// something for directories only.
constexpr unsigned kChosenInodeFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_IMMUTABLE_FL |
                                       FS_APPEND_FL | FS_NODUMP_FL | FS_NOATIME_FL | FS_NOCOMP_FL |
                                       FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_NOCOW_FL | FS_DAX_FL;

// A file's inode flags, none where its file system has none; false when they
// cannot be read. The request takes an int, whatever its declaration says.
bool inodeFlags(int descriptor, unsigned& flags) {
    int value = 0;
    flags = 0;
    if (::ioctl(descriptor, FS_IOC_GETFLAGS, &value) == 0) {
        flags = static_cast<unsigned>(value);
        return true;
    }
    return errno == ENOTTY || errno == EOPNOTSUPP;
}

} // namespace

bool copyInodeFlags(int from, int to) {
    unsigned old = 0, made = 0;
    if (!inodeFlags(from, old) || !inodeFlags(to, made)) return false;
    if ((made & kChosenInodeFlags) == (old & kChosenInodeFlags)) return true;
    int wanted = static_cast<int>((made & ~kChosenInodeFlags) | (old & kChosenInodeFlags));
    return ::ioctl(to, FS_IOC_SETFLAGS, &wanted) == 0 && inodeFlags(to, made) &&
           (made & kChosenInodeFlags) == (old & kChosenInodeFlags);
}

HeldSignals::HeldSignals() {
    sigset_t held;
    sigfillset(&held);
    // A fault while they are held would end the process without its handler.
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&held, fault);
    held_ = ::pthread_sigmask(SIG_BLOCK, &held, &previous_) == 0;
}

HeldSignals::~HeldSignals() {
    if (held_) ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

bool readAt(int descriptor, uint64_t offset, char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(descriptor, data + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAt(int descriptor, uint64_t offset, const char* data, std::size_t size, std::size_t* written) {
    std::size_t done = 0;
    bool ok = true;
    while (done < size) {
        const ssize_t n = ::pwrite(descriptor, data + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (written) *written = done;
    return ok;
}

bool writeAll(int descriptor, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(descriptor, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool truncateFile(int descriptor, uint64_t size) {
    int rc;
    do {
        rc = ::ftruncate(descriptor, static_cast<off_t>(size));
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool syncFile(int descriptor) {
    int rc;
    do {
        rc = ::fsync(descriptor);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool syncDirectory(int directory) {
    // A descriptor that only names the directory cannot flush it.
    int fd;
    do {
        fd = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return true;  // a directory the user may not read: nothing to be done
    bool ok = syncFile(fd);
    if (!ok && (errno == EINVAL || errno == EROFS)) ok = true;  // nothing to flush there
    ::close(fd);
    return ok;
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
