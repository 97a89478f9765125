// Where a save lands, for every applet and both files it saves (the
// configuration through Fg_saveConfig, the LUT through FG_LUT_SAVE_FILE):
// every kind of place a name can lead to, a save killed midway and a save
// that fails while it writes a file in place. A save changes the file's
// content and nothing else the user sees: no stray file beside it, the
// file's owner, group, mode, extended attributes and inode flags, its other
// names, a symbolic link to it, a file mounted on its name. It follows no
// symbolic link that another user put where others may put one (a sticky
// directory its group or everyone may write to), in any part of the name,
// and writes no file there that has another name or belongs to another
// user. It opens nothing that is not a regular file (a FIFO, a device, a
// directory). A name longer than the system takes is refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "applet_library.h"
#include "file_size_limit.h"
#include "hardening_applets.h"
#include "ordinary_user.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A user and group id of neither the test nor the ordinary user: the one
// who plants symbolic links.
constexpr uid_t kPlanter = 65534;

// A file's extended attributes by name, a symbolic link's own.
std::map<std::string, std::string> attributesOf(const std::string& path) {
    std::map<std::string, std::string> attributes;
    char names[4096];
    const ssize_t size = ::llistxattr(path.c_str(), names, sizeof names);
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(names + at)) + 1) {
        char value[4096];
        const ssize_t length = ::lgetxattr(path.c_str(), names + at, value, sizeof value);
        attributes[names + at] = length < 0 ? "(unreadable)" : std::string(value, static_cast<std::size_t>(length));
    }
    return attributes;
}

bool setAttribute(const std::string& path, const char* name, const std::string& value) {
    return ::lsetxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

// A file's or directory's inode flags (lsattr's), -1 where they cannot be
// read; with set, the flags given are added first (-1 also where they could
// not be).
long inodeFlags(const std::string& path, int set = 0) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok && set != 0) {
        flags |= set;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
             (flags & set) == set;
    }
    if (fd >= 0) ::close(fd);
    return ok ? flags : -1;
}

// A POSIX ACL in the form of its extended attribute (little-endian): the
// owner may read and write; the planter is granted both, but the mask lets
// the planter and the group only read; others nothing. The mode is 0640.
std::string planterAcl() {
    enum Tag : uint16_t { Owner = 0x01, User = 0x02, OwningGroup = 0x04, Mask = 0x10, Others = 0x20 };
    enum Permission : uint16_t { None = 0, Read = 4, ReadWrite = 6 };
    struct Entry {
        Tag tag;
        Permission permissions;
        uint32_t id;
    };
    constexpr uint32_t kNoId = UINT32_MAX;
    constexpr uint32_t kVersion = 2;
    const Entry entries[] = {{Owner, ReadWrite, kNoId}, {User, ReadWrite, kPlanter}, {OwningGroup, Read, kNoId},
                             {Mask, Read, kNoId},       {Others, None, kNoId}};
    std::string bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    put(kVersion, 4);
    for (const Entry& e : entries) {
        put(e.tag, 2);
        put(e.permissions, 2);
        put(e.id, 4);
    }
    return bytes;
}

// What a name shows, without following a symbolic link.
struct NameState {
    bool exists = false;
    struct stat info {};
    std::map<std::string, std::string> attributes;
    long flags = -1;
};

NameState stateOf(const std::string& path) {
    NameState state;
    state.exists = !path.empty() && ::lstat(path.c_str(), &state.info) == 0;
    if (state.exists) state.attributes = attributesOf(path);
    if (state.exists && S_ISREG(state.info.st_mode)) state.flags = inodeFlags(path);
    return state;
}

// Every name below the directory, links not followed.
std::set<std::string> namesBelow(const std::string& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir))
        names.insert(entry.path().lexically_relative(dir).string());
    return names;
}

// The two files an applet saves.
struct SaveKind {
    const char* what;
    const char* extension;
    int32_t (*save)(AppletSession& session, const char* path);
};

const SaveKind kConfiguration{"configuration", ".mcf", [](AppletSession& session, const char* path) {
                                  return session->Fg_saveConfig(session.handle(), path);
                              }};
const SaveKind kLut{"LUT", ".lut", [](AppletSession& session, const char* path) {
                        return session->Fg_setParameterWithType(session.handle(), FG_LUT_SAVE_FILE, path, 0,
                                                                FG_VALUE_TYPE_STRING);
                    }};

std::vector<SaveKind> kindsOf(const HardeningCase& applet) {
    std::vector<SaveKind> kinds{kConfiguration};
    for (const DispatchFacts& row : applet.rows)
        if (row.id == FG_LUT_SAVE_FILE && row.set) kinds.push_back(kLut);
    return kinds;
}

// The directory a case prepares its place in, and how it makes files there.
struct Place {
    std::string dir;
    std::string extension;
    std::string oldContent;
    bool ordinaryUser;  // files belong to the ordinary user, who saves

    std::string name(const std::string& stem) const { return dir + "/" + stem + extension; }
    std::string subdirectory(const std::string& name) const {
        const std::string path = dir + "/" + name;
        ::mkdir(path.c_str(), 0755);
        if (ordinaryUser) giveToOrdinaryUser(path);
        return path;
    }
    // A file that holds the old content, with the mode given.
    std::string existing(const std::string& path, mode_t mode) const {
        writeFile(path, oldContent);
        ::chmod(path.c_str(), mode);
        if (ordinaryUser) giveToOrdinaryUser(path);
        return path;
    }
};

// Watches a FIFO or device node that a save must refuse without opening
// it: the system reports every open of it, and a FIFO has a reader from
// before the save, who would see the end of the file once a writer came and
// went.
class OpenWatch {
public:
    OpenWatch(const std::string& node, bool fifo)
        : reader_(fifo ? ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1),
          events_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watching_ = (!fifo || reader_ >= 0) && events_ >= 0 && ::inotify_add_watch(events_, node.c_str(), IN_OPEN) >= 0;
    }
    ~OpenWatch() {
        if (reader_ >= 0) ::close(reader_);
        if (events_ >= 0) ::close(events_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    bool watching() const { return watching_; }
    // What reached the node since the watch began; empty for nothing.
    std::string seen() const {
        std::string what;
        char events[sizeof(inotify_event) + NAME_MAX + 1];
        if (::read(events_, events, sizeof events) > 0) what = "an open";
        // A writer that came and went leaves the reader at the end of the
        // file (a hang-up); one that stayed, something to read.
        pollfd reader{reader_, POLLIN, 0};
        if (reader_ >= 0 && ::poll(&reader, 1, 0) > 0) what += ", a writer the FIFO's reader saw";
        return what;
    }

private:
    int reader_;
    int events_;
    bool watching_ = false;
};

// The name a save is given and the file it is to write (empty when the
// save is to fail without writing any).
struct Target {
    std::string name;
    std::string file;
    const char* needs = "root";  // what the case lacked, when the name is empty
    // What the name leads to, where the save must not open it.
    std::shared_ptr<const OpenWatch> untouched = nullptr;
};

// A name leading to a FIFO or device node that the save must not open,
// watched from now on.
Target unopened(const std::string& name, const std::string& node, bool fifo) {
    auto watch = std::make_shared<const OpenWatch>(node, fifo);
    if (!watch->watching()) return Target{"", "", "a watch of opens"};
    return Target{name, "", "", std::move(watch)};
}

// A device node of the null device, named directly or through a symbolic
// link; none for a test that does not run as root.
Target nullDeviceNode(const Place& p, bool throughLink) {
    const std::string node = p.name("null"), link = p.name("device");
    if (!runningAsRoot() || ::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0 ||
        (throughLink && ::symlink(node.c_str(), link.c_str()) != 0))
        return Target{};
    return unopened(throughLink ? link : node, node, false);
}

// A file holding the attribute given, and the ACL of planterAcl() where
// asked for (it gives the file the mode 0640): its name, or none where the
// file system has no such attributes.
Target attributedFile(const Place& p, const char* stem, mode_t mode, const char* attribute, bool acl) {
    const std::string file = p.existing(p.name(stem), mode);
    if (!setAttribute(file, attribute, "camera 2")) return Target{"", "", "that kind of extended attribute"};
    if (acl && !setAttribute(file, "system.posix_acl_access", planterAcl())) return Target{"", "", "ACLs"};
    return Target{file, file};
}

// A file with the inode flags given, added by the test's user (root, where
// the flag is one the owner may not set); its name, or none where the file
// system has no such flags.
Target flaggedFile(const Place& p, const char* stem, int flags) {
    const std::string file = p.existing(p.name(stem), 0644);
    if (inodeFlags(file, flags) < 0) return Target{"", "", "those inode flags"};
    return Target{file, file};
}

// A directory of the mode and owner given holding a symbolic link to text
// that belongs to linkOwner, "planted<extension>" unless named; the link's
// name, or none for a test that does not run as root.
std::string plantedLink(const Place& p, const std::string& directory, mode_t mode, uid_t owner, uid_t linkOwner,
                        const std::string& text, const std::string& name = "") {
    const std::string dir = p.dir + "/" + directory,
                      link = dir + "/" + (name.empty() ? "planted" + p.extension : name);
    if (!runningAsRoot() || ::mkdir(dir.c_str(), 0755) != 0 || ::chown(dir.c_str(), owner, owner) != 0 ||
        ::chmod(dir.c_str(), mode) != 0 || ::symlink(text.c_str(), link.c_str()) != 0 ||
        ::lchown(link.c_str(), linkOwner, linkOwner) != 0)
        return {};
    return link;
}

// A directory "shared" of the mode and owner given; its name, or none for a
// test that does not run as root.
std::string ownedDirectory(const Place& p, mode_t mode, uid_t owner) {
    const std::string dir = p.dir + "/shared";
    if (!runningAsRoot() || ::mkdir(dir.c_str(), 0755) != 0 || ::chown(dir.c_str(), owner, owner) != 0 ||
        ::chmod(dir.c_str(), mode) != 0)
        return {};
    return dir;
}

// A file that holds the old content and belongs to fileOwner, in a directory
// of ownedDirectory().
Target ownedFileIn(const Place& p, mode_t mode, uid_t owner, uid_t fileOwner, mode_t fileMode = 0644) {
    const std::string dir = ownedDirectory(p, mode, owner);
    if (dir.empty()) return Target{};
    const std::string file = p.existing(dir + "/placed" + p.extension, fileMode);
    if (::chown(file.c_str(), fileOwner, fileOwner) != 0) return Target{};
    return Target{file, file};
}

// The target given, with the directory its name stands in given to the
// planter's group: a directory a group shares, where every member may put a
// name as its mode allows.
Target inPlantersGroup(const Target& t) {
    if (!t.name.empty() && ::chown(fs::path(t.name).parent_path().c_str(), static_cast<uid_t>(-1), kPlanter) != 0)
        return Target{};
    return t;
}

// The name of a file a planted link leads to, away from the link.
std::string victimName(const Place& p) { return p.subdirectory("victims") + "/victim" + p.extension; }
std::string victim(const Place& p) { return p.existing(victimName(p), 0644); }

// Where the directory part of a planted link's name leads: the victims'
// directory of victimName().
std::string victimsDirectory(const Place& p) { return p.subdirectory("victims"); }

struct PlaceCase {
    const char* what;
    Target (*prepare)(const Place& place);  // an empty name: not possible for this user
    bool ordinaryUser;                      // the save runs as an ordinary user
    int32_t result;
    bool inPlace;  // the file keeps its inode
    // Root stays the effective user; the ordinary user is the file-system
    // user alone.
    bool fileSystemUserOnly = false;
    // Runs in a child with a mount namespace of its own before the save,
    // which runs there too: what it mounts vanishes with the child. False
    // when it could not.
    bool (*inOwnMounts)(const Target& target) = nullptr;
};

const PlaceCase kPlaces[] = {
    {"a new file",
     [](const Place& p) { return Target{p.name("new"), p.name("new")}; }, false, FG_OK, false},
    {"a file of mode 0600",
     [](const Place& p) {
         const std::string file = p.existing(p.name("private"), 0600);
         return Target{file, file};
     },
     false, FG_OK, false},
    {"a writable file in a read-only directory",
     [](const Place& p) {
         const std::string sub = p.subdirectory("read-only");
         const std::string file = p.existing(sub + "/old" + p.extension, 0644);
         ::chmod(sub.c_str(), 0555);
         return Target{file, file};
     },
     true, FG_OK, true},
    {"a writable file that cannot be read",
     [](const Place& p) {
         const std::string file = p.existing(p.name("write-only"), 0200);
         return Target{file, file};
     },
     true, FG_OK, false},
    // Written in place it could not be put back after a failed write.
    {"a file that cannot be read, in a read-only directory",
     [](const Place& p) {
         const std::string sub = p.subdirectory("read-only");
         const std::string file = p.existing(sub + "/old" + p.extension, 0200);
         ::chmod(sub.c_str(), 0555);
         return Target{file, file};
     },
     true, FG_FILE_NOT_WRITTEN, true},
    {"a file with a second hard link",
     [](const Place& p) {
         const std::string file = p.existing(p.name("linked"), 0644);
         ::link(file.c_str(), p.name("second-name").c_str());
         return Target{file, file};
     },
     false, FG_OK, true},
    {"a file of another user",
     [](const Place& p) {
         const std::string file = p.existing(p.name("theirs"), 0640);
         if (!runningAsRoot() || ::chown(file.c_str(), kOtherUser, kOtherUser) != 0) return Target{};
         return Target{file, file};
     },
     false, FG_OK, true},
    {"a dangling symbolic link (relative, into a subdirectory)",
     [](const Place& p) {
         p.subdirectory("sub");
         ::symlink((std::string("sub/real") + p.extension).c_str(), p.name("link").c_str());
         return Target{p.name("link"), p.dir + "/sub/real" + p.extension};
     },
     false, FG_OK, false},
    {"a symbolic link to a file",
     [](const Place& p) {
         const std::string file = p.existing(p.name("real"), 0640);
         ::symlink(file.c_str(), p.name("link").c_str());
         return Target{p.name("link"), file};
     },
     false, FG_OK, false},
    // A symbolic link in a sticky directory that everyone may write to is
    // followed only where it belongs to the saver or to the directory's
    // owner, at every link of a chain, whatever the system's own setting.
    {"another user's symbolic link in a sticky world-writable directory",
     [](const Place& p) {
         const std::string file = victim(p);
         return Target{plantedLink(p, "sticky", 01777, 0, kPlanter, file), file};
     },
     false, FG_FILE_NOT_WRITTEN, true},
    {"another user's dangling symbolic link in a sticky world-writable directory",
     [](const Place& p) {
         const std::string file = victimName(p);
         return Target{plantedLink(p, "sticky", 01777, 0, kPlanter, file), file};
     },
     false, FG_FILE_NOT_WRITTEN, false},
    {"another user's symbolic link in a sticky world-writable directory, through the saver's",
     [](const Place& p) {
         const std::string file = victim(p), planted = plantedLink(p, "sticky", 01777, 0, kPlanter, file);
         if (planted.empty() || ::symlink(planted.c_str(), p.name("mine").c_str()) != 0) return Target{};
         return Target{p.name("mine"), file};
     },
     false, FG_FILE_NOT_WRITTEN, true},
    {"the saver's symbolic link in another user's sticky world-writable directory",
     [](const Place& p) {
         const std::string file = victim(p);
         return Target{plantedLink(p, "theirs", 01777, kPlanter, ::geteuid(), file), file};
     },
     false, FG_OK, false},
    {"the owner's symbolic link in a sticky world-writable directory",
     [](const Place& p) {
         const std::string file = victim(p);
         return Target{plantedLink(p, "theirs", 01777, kPlanter, kPlanter, file), file};
     },
     false, FG_OK, false},
    {"another user's symbolic link in a world-writable directory that is not sticky",
     [](const Place& p) {
         const std::string file = victim(p);
         return Target{plantedLink(p, "open", 0777, 0, kPlanter, file), file};
     },
     false, FG_OK, false},
    // The same rule holds for a link met in the directory part of the name,
    // or on the way through another link's text.
    {"a file through another user's symbolic link to a directory in a sticky world-writable directory",
     [](const Place& p) {
         const std::string file = victim(p);
         const std::string shared = plantedLink(p, "sticky", 01777, 0, kPlanter, victimsDirectory(p), "shared");
         if (shared.empty()) return Target{};
         return Target{shared + "/victim" + p.extension, file};
     },
     false, FG_FILE_NOT_WRITTEN, true},
    {"a new file through another user's symbolic link to a directory in a sticky world-writable directory",
     [](const Place& p) {
         const std::string shared = plantedLink(p, "sticky", 01777, 0, kPlanter, victimsDirectory(p), "shared");
         if (shared.empty()) return Target{};
         return Target{shared + "/new" + p.extension, victimsDirectory(p) + "/new" + p.extension};
     },
     false, FG_FILE_NOT_WRITTEN, false},
    {"a file through the saver's symbolic link to another user's in a sticky world-writable directory",
     [](const Place& p) {
         const std::string file = victim(p);
         const std::string shared = plantedLink(p, "sticky", 01777, 0, kPlanter, victimsDirectory(p), "shared");
         if (shared.empty() || ::symlink("sticky/shared", (p.dir + "/mine").c_str()) != 0) return Target{};
         return Target{p.dir + "/mine/victim" + p.extension, file};
     },
     false, FG_FILE_NOT_WRITTEN, true},
    {"a file through the saver's symbolic link to a directory in another user's sticky world-writable directory",
     [](const Place& p) {
         const std::string file = victim(p);
         const std::string shared =
             plantedLink(p, "theirs", 01777, kPlanter, ::geteuid(), victimsDirectory(p), "shared");
         if (shared.empty()) return Target{};
         return Target{shared + "/victim" + p.extension, file};
     },
     false, FG_OK, false},
    // An existing file in a sticky directory that everyone may write to is
    // written only where it has no other name and belongs to the saver or to
    // the directory's owner, whatever the system's own settings: anyone may
    // put another name there for a file elsewhere, or a file of their own
    // in the saver's way.
    {"another user's file in a sticky world-writable directory",
     [](const Place& p) { return ownedFileIn(p, 01777, 0, kPlanter); }, false, FG_FILE_NOT_WRITTEN, true},
    {"a second name, in a sticky world-writable directory, of the saver's file elsewhere",
     [](const Place& p) {
         const std::string file = victim(p), dir = ownedDirectory(p, 01777, 0);
         const std::string planted = dir + "/planted" + p.extension;
         if (dir.empty() || ::link(file.c_str(), planted.c_str()) != 0) return Target{};
         return Target{planted, file};
     },
     false, FG_FILE_NOT_WRITTEN, true},
    {"the directory owner's file in a sticky world-writable directory",
     [](const Place& p) { return ownedFileIn(p, 01777, kPlanter, kPlanter); }, false, FG_OK, true},
    {"the saver's file in another user's sticky world-writable directory",
     [](const Place& p) { return ownedFileIn(p, 01777, kPlanter, ::geteuid()); }, false, FG_OK, false},
    {"the effective user's file in another user's sticky world-writable directory, saved by another "
     "file-system user",
     [](const Place& p) { return ownedFileIn(p, 01777, kPlanter, ::geteuid(), 0666); }, true, FG_FILE_NOT_WRITTEN,
     true, true},
    {"another user's file in a world-writable directory that is not sticky",
     [](const Place& p) { return ownedFileIn(p, 0777, 0, kPlanter); }, false, FG_OK, true},
    // The same rules hold in a sticky directory its group may write to,
    // where every member of the group may put a name, and in none that only
    // its owner may write to.
    {"a group member's file in a sticky directory its group may write to (1775)",
     [](const Place& p) { return inPlantersGroup(ownedFileIn(p, 01775, 0, kPlanter)); }, false, FG_FILE_NOT_WRITTEN,
     true},
    {"a second name, in a sticky directory its group may write to (1770), of the saver's file elsewhere",
     [](const Place& p) {
         const std::string file = victim(p), dir = ownedDirectory(p, 01770, 0);
         const std::string planted = dir + "/planted" + p.extension;
         if (dir.empty() || ::link(file.c_str(), planted.c_str()) != 0) return Target{};
         return inPlantersGroup(Target{planted, file});
     },
     false, FG_FILE_NOT_WRITTEN, true},
    {"a group member's symbolic link in a sticky directory its group may write to (1770)",
     [](const Place& p) {
         const std::string file = victim(p);
         return inPlantersGroup(Target{plantedLink(p, "group", 01770, 0, kPlanter, file), file});
     },
     false, FG_FILE_NOT_WRITTEN, true},
    {"another user's file in a sticky directory only its owner may write to",
     [](const Place& p) { return ownedFileIn(p, 01755, 0, kPlanter); }, false, FG_OK, true},
    {"another user's symbolic link in a sticky directory only its owner may write to",
     [](const Place& p) {
         const std::string file = victim(p);
         return Target{plantedLink(p, "owners", 01755, 0, kPlanter, file), file};
     },
     false, FG_OK, false},
    // ".." after a link to a directory is that directory's parent, as for
    // every other program, not the part before the link.
    {"a name whose \"..\" follows a symbolic link to a directory",
     [](const Place& p) {
         p.subdirectory("outer");
         p.subdirectory("outer/inner");
         ::symlink("outer/inner", (p.dir + "/jump").c_str());
         return Target{p.dir + "/jump/../dotdot" + p.extension, p.dir + "/outer/dotdot" + p.extension};
     },
     false, FG_OK, false},
    // The saver is the file-system user: the owner of the files it makes and
    // the follower of links.
    {"a file of the effective user, saved by another file-system user",
     [](const Place& p) {
         const std::string file = p.existing(p.name("effective"), 0666);
         if (!runningAsRoot() || ::chown(file.c_str(), ::geteuid(), ::getegid()) != 0) return Target{};
         return Target{file, file};
     },
     true, FG_OK, true, true},
    {"the effective user's symbolic link in another user's sticky world-writable directory, saved by another "
     "file-system user",
     [](const Place& p) {
         const std::string file = victim(p);
         return Target{plantedLink(p, "theirs", 01777, kPlanter, ::geteuid(), file), file};
     },
     true, FG_FILE_NOT_WRITTEN, true, true},
    // What is no regular file is refused before anything is opened: a FIFO's
    // reader would see the end of the file, and a device may act on an open.
    // /dev/null and /dev/zero are saved by an ordinary user, who could not
    // replace them.
    {"a FIFO a reader waits on",
     [](const Place& p) {
         const std::string fifo = p.name("fifo");
         if (::mkfifo(fifo.c_str(), 0666) != 0) return Target{"", "", "FIFOs"};
         return unopened(fifo, fifo, true);
     },
     false, FG_FILE_NOT_WRITTEN, false},
    {"a device node", [](const Place& p) { return nullDeviceNode(p, false); }, false, FG_FILE_NOT_WRITTEN, false},
    {"a symbolic link to a device node", [](const Place& p) { return nullDeviceNode(p, true); }, false,
     FG_FILE_NOT_WRITTEN, false},
    {"/dev/null", [](const Place&) { return Target{"/dev/null", ""}; }, true, FG_FILE_NOT_WRITTEN, false},
    {"a symbolic link to /dev/zero",
     [](const Place& p) {
         ::symlink("/dev/zero", p.name("zero").c_str());
         return Target{p.name("zero"), ""};
     },
     true, FG_FILE_NOT_WRITTEN, false},
    {"a directory", [](const Place& p) { return Target{p.subdirectory("directory" + p.extension), ""}; }, false,
     FG_FILE_NOT_WRITTEN, false},
    {"a symbolic link loop",
     [](const Place& p) {
         ::symlink(p.name("b").c_str(), p.name("a").c_str());
         ::symlink(p.name("a").c_str(), p.name("b").c_str());
         return Target{p.name("a"), ""};
     },
     false, FG_FILE_NOT_WRITTEN, false},
    {"a name of 255 bytes",
     [](const Place& p) {
         const std::string file = p.dir + "/" + std::string(255 - std::string(p.extension).size(), 'n') + p.extension;
         return Target{file, file};
     },
     false, FG_OK, false},
    {"an existing file with a name of 255 bytes",
     [](const Place& p) {
         const std::string file =
             p.existing(p.dir + "/" + std::string(255 - std::string(p.extension).size(), 'e') + p.extension, 0644);
         return Target{file, file};
     },
     false, FG_OK, false},
    // The extended attributes, the ACL with its mask among them, go over
    // to the new file; where they cannot, the file is written in place.
    {"a file with a user attribute and an ACL",
     [](const Place& p) { return attributedFile(p, "attributed", 0640, "user.origin", true); }, false, FG_OK, false},
    {"a file with a user attribute and an ACL, saved by its owner",
     [](const Place& p) { return attributedFile(p, "attributed", 0640, "user.origin", true); }, true, FG_OK, false},
    {"a file with an attribute its owner cannot set",
     [](const Place& p) {
         if (!runningAsRoot()) return Target{};
         return attributedFile(p, "labelled", 0640, "security.qoro", true);
     },
     true, FG_OK, true},
    // Its attribute cannot be read, nor its content to put it back.
    {"a write-only file with a user attribute",
     [](const Place& p) { return attributedFile(p, "write-only", 0200, "user.origin", false); }, true,
     FG_FILE_NOT_WRITTEN, true},
    // The new file keeps no ACL of its directory's that the old one lacked.
    {"a file without an ACL in a directory with a default ACL",
     [](const Place& p) {
         const std::string sub = p.subdirectory("inheriting"), file = p.existing(sub + "/plain" + p.extension, 0640);
         if (!setAttribute(sub, "system.posix_acl_default", planterAcl())) return Target{"", "", "ACLs"};
         return Target{file, file};
     },
     false, FG_OK, false},
    // The inode flags a user chooses go over to the new file, and those the
    // new file got from its directory that the old one lacked go; where they
    // cannot, the file is written in place.
    {"a file with inode flags (no dump, no access time)",
     [](const Place& p) { return flaggedFile(p, "flagged", FS_NODUMP_FL | FS_NOATIME_FL); }, false, FG_OK, false},
    {"a file with inode flags (no dump, no access time), saved by its owner",
     [](const Place& p) { return flaggedFile(p, "flagged", FS_NODUMP_FL | FS_NOATIME_FL); }, true, FG_OK, false},
    {"a file with an inode flag its owner cannot set (journalled data)",
     [](const Place& p) {
         if (!runningAsRoot()) return Target{};
         return flaggedFile(p, "journalled", FS_JOURNAL_DATA_FL);
     },
     true, FG_OK, true},
    {"a file without inode flags in a directory whose new files take no dump",
     [](const Place& p) {
         const std::string sub = p.subdirectory("no-dump"), file = p.existing(sub + "/plain" + p.extension, 0644);
         if (inodeFlags(sub, FS_NODUMP_FL) < 0) return Target{"", "", "inode flags"};
         return Target{file, file};
     },
     false, FG_OK, false},
    // No rename replaces a file mounted on the name: written in place, into
    // the file mounted there (the mount is the save's child's own and leaves
    // with it).
    {"a bind-mounted file",
     [](const Place& p) {
#ifdef STATX_ATTR_MOUNT_ROOT
         const std::string source = p.existing(p.name("source"), 0644), file = p.existing(p.name("mounted"), 0644);
         if (!runningAsRoot()) return Target{"", "", "root and bind mounts"};
         return Target{file, source};
#else
         (void)p;
         return Target{"", "", "system headers that tell a mount's root"};
#endif
     },
     false, FG_OK, true, false,
     [](const Target& t) { return ::mount(t.file.c_str(), t.name.c_str(), nullptr, MS_BIND, nullptr) == 0; }},
};

// Runs work in a forked child with a mount namespace of its own, whose mounts
// reach no other namespace: what work mounts vanishes with the child, however
// the test ends. kDidNotRun where no such namespace could be made.
int32_t inOwnMountNamespace(const std::function<int32_t()>& work) {
    return inForkedChild([&work] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return kDidNotRun;
        return work();
    });
}

class SavePlaces : public ::testing::TestWithParam<HardeningCase> {
protected:
    void SetUp() override {
        runtime.reset();
        if (auto journaling = reinterpret_cast<void (*)(int32_t)>(runtime.symbol("simrt_setJournaling")))
            journaling(0);
        char pattern[] = "/tmp/qoro_saves_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ::chmod(root.c_str(), 0755);
        ASSERT_TRUE(ordinaryUserCanReach(root)) << root << " is out of reach of other users";
    }
    void TearDown() override {
        runtime.reset();
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(root, ec))
            if (entry.is_directory(ec) && !entry.is_symlink(ec))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    // A new, empty directory for one case.
    std::string freshDirectory(const std::string& name) {
        const std::string path = root + "/" + name;
        fs::create_directory(path);
        giveToOrdinaryUser(path);
        return path;
    }
    // What the kind saves from a fresh applet.
    std::string reference(AppletSession& session, const SaveKind& kind) {
        const std::string path = freshDirectory(std::string("reference") + kind.extension) + "/saved" + kind.extension;
        EXPECT_EQ(kind.save(session, path.c_str()), FG_OK);
        return readFile(path);
    }

    sim::RuntimeControl runtime;
    std::string root;
};

TEST_P(SavePlaces, EveryPlaceANameLeadsTo) {
    AppletLibrary library(GetParam().library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    int caseNumber = 0;
    for (const SaveKind& kind : kindsOf(GetParam())) {
        const std::string saved = reference(session, kind);
        ASSERT_GT(saved.size(), 64u);
        for (const PlaceCase& c : kPlaces) {
            SCOPED_TRACE(std::string(kind.what) + " saved to " + c.what);
            const Place place{freshDirectory("case" + std::to_string(++caseNumber)), kind.extension,
                              std::string(2 * saved.size(), '#') + "old\n", c.ordinaryUser};
            const Target target = c.prepare(place);
            if (target.name.empty()) {
                std::cout << "[ note ] " << c.what << ": not possible without " << target.needs << std::endl;
                continue;
            }
            const std::set<std::string> namesBefore = namesBelow(place.dir);
            const NameState nameBefore = stateOf(target.name), fileBefore = stateOf(target.file);

            const auto save = [&] { return kind.save(session, target.name.c_str()); };
            const auto bySaver = [&] {
                return c.fileSystemUserOnly ? asOrdinaryFileSystemUser(save)
                                            : c.ordinaryUser ? asOrdinaryUser(save) : save();
            };
            const int32_t rc = c.inOwnMounts
                                   ? inOwnMountNamespace([&] { return c.inOwnMounts(target) ? bySaver() : kDidNotRun; })
                                   : bySaver();
            if (rc == kDidNotRun && c.inOwnMounts) {
                std::cout << "[ note ] " << c.what << ": not possible without mount namespaces" << std::endl;
                continue;
            }
            EXPECT_EQ(rc, c.result);

            // No stray file: the names are those of before, and the file
            // the save created.
            std::set<std::string> expectedNames = namesBefore;
            if (rc == FG_OK && !target.file.empty() && !fileBefore.exists)
                expectedNames.insert(fs::path(target.file).lexically_relative(place.dir).string());
            EXPECT_EQ(namesBelow(place.dir), expectedNames);
            // A symbolic link stays one.
            const NameState nameAfter = stateOf(target.name);
            if (nameBefore.exists) {
                EXPECT_EQ(nameAfter.info.st_mode & S_IFMT, nameBefore.info.st_mode & S_IFMT);
            }
            if (target.untouched) {
                EXPECT_EQ(target.untouched->seen(), "") << "the save opened what it refuses";
            }
            if (target.file.empty()) continue;

            const NameState fileAfter = stateOf(target.file);
            EXPECT_EQ(fileAfter.exists, rc == FG_OK || fileBefore.exists);
            if (fileBefore.exists) {
                EXPECT_EQ(fileAfter.info.st_mode, fileBefore.info.st_mode);
                EXPECT_EQ(fileAfter.info.st_uid, fileBefore.info.st_uid);
                EXPECT_EQ(fileAfter.info.st_gid, fileBefore.info.st_gid);
                EXPECT_EQ(fileAfter.info.st_nlink, fileBefore.info.st_nlink);
                EXPECT_EQ(fileAfter.attributes, fileBefore.attributes);
                EXPECT_EQ(fileAfter.flags, fileBefore.flags);
                if (c.inPlace) {
                    EXPECT_EQ(fileAfter.info.st_ino, fileBefore.info.st_ino);
                }
            }
            if (fileAfter.exists) {
                if (!runningAsRoot()) ::chmod(target.file.c_str(), fileAfter.info.st_mode | S_IRUSR);
                EXPECT_TRUE(readFile(target.file) == (rc == FG_OK ? saved : place.oldContent))
                    << "the file holds other bytes than " << (rc == FG_OK ? "the save's" : "before");
            }
        }
    }
}

// A configuration name of PATH_MAX bytes or more is refused as the system
// refuses it, before any part of it is looked up (one of a megabyte in "./"
// parts would otherwise be walked for seconds while the applet's lock is
// held); one byte shorter is saved.
TEST_P(SavePlaces, ANameOfPathMaxBytesOrMoreIsRefused) {
    AppletLibrary library(GetParam().library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    const std::string dir = freshDirectory("long"), last = "long.mcf";
    const struct {
        std::size_t length;
        int32_t result;
    } cases[] = {{PATH_MAX - 1, FG_OK}, {PATH_MAX, FG_FILE_NOT_WRITTEN}, {std::size_t{1} << 20, FG_FILE_NOT_WRITTEN}};
    for (const auto& c : cases) {
        SCOPED_TRACE("a name of " + std::to_string(c.length) + " bytes");
        // The directory, "./" parts (and empty parts for an odd rest), the file.
        std::string name = dir + "/";
        while (name.size() + 2 + last.size() <= c.length) name += "./";
        name.append(c.length - name.size() - last.size(), '/');
        name += last;
        ASSERT_EQ(name.size(), c.length);
        EXPECT_EQ(session->Fg_saveConfig(session.handle(), name.c_str()), c.result);
        EXPECT_EQ(namesBelow(dir), c.result == FG_OK ? std::set<std::string>{last} : std::set<std::string>{});
        ::unlink((dir + "/" + last).c_str());
    }
}

// A save killed midway leaves the old file as it was and no other file. The
// file size limit kills it here: its signal ends the process at the first
// write past the limit, at a known point of the save.
TEST_P(SavePlaces, ASaveKilledMidwayLeavesNoStrayFile) {
    AppletLibrary library(GetParam().library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    for (const SaveKind& kind : kindsOf(GetParam())) {
        const std::string saved = reference(session, kind);
        const std::string dir = freshDirectory(std::string("killed") + kind.extension);
        const std::string old = dir + "/old" + kind.extension, fresh = dir + "/new" + kind.extension;
        writeFile(old, "old content\n");
        ::chmod(old.c_str(), 0600);
        for (const std::string& name : {old, fresh}) {
            for (rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{saved.size() / 2}, rlim_t{saved.size() - 1}}) {
                SCOPED_TRACE(std::string(kind.what) + " saved to " + name + " killed at byte " +
                             std::to_string(limit));
                const pid_t child = ::fork();
                if (child == 0) {
                    const rlimit noCore{0, 0}, fileSize{limit, limit};
                    ::setrlimit(RLIMIT_CORE, &noCore);
                    ::setrlimit(RLIMIT_FSIZE, &fileSize);
                    ::signal(SIGXFSZ, SIG_DFL);
                    kind.save(session, name.c_str());
                    ::_exit(0);
                }
                ASSERT_GT(child, 0);
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not killed";
                EXPECT_EQ(namesBelow(dir), std::set<std::string>{fs::path(old).filename().string()});
                EXPECT_EQ(readFile(old), "old content\n");
            }
        }
    }
}

// A save that fails while it writes a file in place (one with a second
// name) puts the old content back, whether the old file was shorter or
// longer than the new one; a file replaced by a new one keeps its content
// the same way.
TEST_P(SavePlaces, AFailedSaveKeepsTheOldContent) {
    AppletLibrary library(GetParam().library);
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    for (const SaveKind& kind : kindsOf(GetParam())) {
        const std::string saved = reference(session, kind);
        std::string longer;
        while (longer.size() < 2 * saved.size()) longer += std::to_string(longer.size()) + "\n";
        for (bool secondName : {true, false}) {
            for (const std::string& previous : {std::string("shorter\n"), longer}) {
                for (rlim_t limit : {rlim_t{0}, rlim_t{16}, rlim_t{saved.size() / 2}, rlim_t{saved.size() - 1}}) {
                    SCOPED_TRACE(std::string(kind.what) + (secondName ? " in place" : " by a new file") + ", " +
                                 std::to_string(previous.size()) + " bytes before, full at " +
                                 std::to_string(limit));
                    const std::string dir = freshDirectory("failed" + std::to_string(limit) + kind.extension +
                                                           (secondName ? "2" : "1") + std::to_string(previous.size()));
                    const std::string path = dir + "/old" + kind.extension, other = dir + "/other";
                    writeFile(path, previous);
                    if (secondName) {
                        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
                    }
                    const std::set<std::string> namesBefore = namesBelow(dir);
                    const int32_t rc = withFileSizeLimit(limit, [&] { return kind.save(session, path.c_str()); });
                    EXPECT_EQ(rc, FG_FILE_NOT_WRITTEN);
                    EXPECT_TRUE(readFile(path) == previous) << "the old content was not kept";
                    if (secondName) {
                        EXPECT_TRUE(readFile(other) == previous);
                    }
                    EXPECT_EQ(namesBelow(dir), namesBefore);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, SavePlaces, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
