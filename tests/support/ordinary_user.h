// Runs a piece of a test as an ordinary user, for whom permission bits
// count. Root ignores them, so a test run as root does that piece in a
// forked child that gives up root for kOtherUser; any other user runs it in
// its own process. Or as root with kOtherUser as the file-system user alone.
#pragma once

#include <grp.h>
#include <sys/fsuid.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace qoro::test {

// A user and group id no file of a test machine belongs to.
constexpr uid_t kOtherUser = 4321;

inline bool runningAsRoot() { return ::geteuid() == 0; }

// The user who runs the pieces given to asOrdinaryUser.
inline uid_t ordinaryUser() { return runningAsRoot() ? kOtherUser : ::geteuid(); }
inline gid_t ordinaryGroup() { return runningAsRoot() ? kOtherUser : ::getegid(); }

// Gives a file (not a link's target) to the ordinary user; a no-op unless
// run as root.
inline bool giveToOrdinaryUser(const std::string& path) {
    return !runningAsRoot() || ::lchown(path.c_str(), kOtherUser, kOtherUser) == 0;
}

// The answer of the runners below when the piece could not run to its end.
constexpr int32_t kDidNotRun = INT32_MIN;

// Runs work in a forked child and returns what it returned, kDidNotRun when
// the child did not get to its end. The child shares nothing with the test
// afterwards but the files it changed, so the work only calls and returns;
// the test checks the outcome itself.
inline int32_t inForkedChild(const std::function<int32_t()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) return kDidNotRun;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const int32_t result = work();
        const ssize_t sent = ::write(channel[1], &result, sizeof result);
        ::_exit(sent == static_cast<ssize_t>(sizeof result) ? 0 : 1);
    }
    ::close(channel[1]);
    int32_t result = kDidNotRun;
    if (child < 0 || ::read(channel[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result))
        result = kDidNotRun;
    ::close(channel[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return result;
}

// Runs work as the ordinary user and returns what it returned.
inline int32_t asOrdinaryUser(const std::function<int32_t()>& work) {
    if (!runningAsRoot()) return work();
    return inForkedChild([&work] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kOtherUser, kOtherUser, kOtherUser) != 0 ||
            ::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0)
            return kDidNotRun;
        return work();
    });
}

// Runs work as root with the ordinary user as its file-system user alone
// (the owner of the files it creates, whose permissions the system checks),
// in a forked child; kDidNotRun without root.
inline int32_t asOrdinaryFileSystemUser(const std::function<int32_t()>& work) {
    if (!runningAsRoot()) return kDidNotRun;
    return inForkedChild([&work] {
        ::setfsuid(kOtherUser);
        if (static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) != kOtherUser) return kDidNotRun;
        return work();
    });
}

// The test's scratch directory, with its parents, must let the ordinary
// user in: true when every parent can be searched by others.
inline bool ordinaryUserCanReach(const std::filesystem::path& directory) {
    if (!runningAsRoot()) return true;
    for (std::filesystem::path p = directory.parent_path(); !p.empty() && p != p.root_path();
         p = p.parent_path()) {
        std::error_code ec;
        const auto perms = std::filesystem::status(p, ec).permissions();
        if (ec || (perms & std::filesystem::perms::others_exec) == std::filesystem::perms::none)
            return false;
    }
    return true;
}

} // namespace qoro::test
