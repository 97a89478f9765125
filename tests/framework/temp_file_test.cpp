/*
 * Exercises the creation of uniquely named files, the coefficient file in the temporary directory,
 * short sleeps, the log, the replacing save of a file and the holding back of signals. File names
 * are made predictable by a tick source fixed at zero and a name counter that the tests set
 * themselves. Tick source, counter, the switch for unnamed files and TMPDIR belong to the whole
 * process, so the fixture puts back all but the counter, which a test must set before relying on a
 * name. Files are made in a scratch directory that goes with the fixture.
 */
#include "qoro/framework/temp_file.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qoro/platform/platform.h"
#include "services_support.h"

using services_test::readFile;
using services_test::ScratchDir;
using services_test::writeFile;
namespace detail = qoro::detail;

namespace {

// With ticks that stay at zero, a name depends on the counter alone.
uint32_t zeroTicks() { return 0; }

// Makes the names predictable: no tick advance, and a known counter.
class TempFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string because a later setenv may invalidate the pointer, and
        // the flag tells an unset variable from an empty one when it is restored.
        const char* tmp = std::getenv("TMPDIR");
        hadTmpDir_ = tmp != nullptr;
        if (tmp) savedTmpDir_ = tmp;
        detail::setTickSource(&zeroTicks);
    }
    void TearDown() override {
        detail::setTickSource(nullptr);
        detail::setUnnamedFilesAllowed(true);
        if (hadTmpDir_) ::setenv("TMPDIR", savedTmpDir_.c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    // createUniqueFile writes the chosen name into its argument, so each call needs a writable,
    // null-terminated copy of the template.
    static std::vector<char> buffer(const std::string& text) {
        std::vector<char> b(text.begin(), text.end());
        b.push_back('\0');
        return b;
    }
    ScratchDir dir;

private:
    bool hadTmpDir_ = false;
    std::string savedTmpDir_;
};

TEST_F(TempFiles, NamesTakeTheCounterDigitsLeastSignificantFirst) {
    // The name is the value in base 62, six digits, lowest digit first, with "a" for 0 and "9" for
    // 61. So 62 is 0 + 1 * 62 and gives "abaaaa". 62^6 - 1 is the last distinct name, and 62^6
    // wraps round to the first.
    struct Case {
        uint64_t value;
        const char* name;
    } cases[] = {{0, "aaaaaa"},
                 {1, "baaaaa"},
                 {61, "9aaaaa"},
                 {62, "abaaaa"},
                 {62ull * 62 * 62 * 62 * 62 * 62 - 1, "999999"},
                 {62ull * 62 * 62 * 62 * 62 * 62, "aaaaaa"}};
    for (const auto& c : cases) EXPECT_EQ(detail::uniqueNameFor(c.value), c.name) << c.value;
}

TEST_F(TempFiles, MalformedTemplatesAreRefusedUnchanged) {
    // The six characters in front of the suffix must all be X. In "dataXXXXXX.tif" a suffix of 5
    // takes one X with it and leaves "aXXXXX"; in "XXXXXX.tiff" a suffix of 6 leaves five
    // characters. A negative suffix length is refused too.
    struct Case {
        const char* path;
        int suffix;
    } cases[] = {{"abc", 0},           {"XXXXX", 0},       {"dataXXXXXX.tif", 5},
                 {"XXXXXX.tiff", 6},   {"fileXXXXX.tiff", 5}, {"fileXXXXXX", -1}};
    for (const auto& c : cases) {
        std::vector<char> path = buffer(c.path);
        EXPECT_EQ(qoro::createUniqueFile(path.data(), c.suffix), -1) << c.path;
        // A refused template keeps its text, in contrast to a failed creation, which empties it.
        EXPECT_STREQ(path.data(), c.path);
    }
    EXPECT_EQ(qoro::createUniqueFile(nullptr, 0), -1);
    EXPECT_TRUE(dir.entries().empty());
}

TEST_F(TempFiles, CollisionsTakeTheNextName) {
    // The first name tried belongs to 1000, which the file written below already occupies. Each
    // further try adds 7777, so the first call ends at 8777 and the second, finding that taken, at
    // 16554.
    detail::uniqueNameCounter() = 1000;
    const std::string taken = "coef-" + detail::uniqueNameFor(1000) + ".tiff";
    writeFile(dir.file(taken), "someone else's");

    std::vector<char> first = buffer(dir.file("coef-XXXXXX.tiff"));
    // 5 is the length of ".tiff", which stays behind the six replaced characters.
    const int fd1 = qoro::createUniqueFile(first.data(), 5);
    ASSERT_GE(fd1, 0);
    EXPECT_EQ(std::string(first.data()), dir.file("coef-" + detail::uniqueNameFor(1000 + 7777) + ".tiff"));
    // The same millisecond again: the name just made is taken, so the next.
    std::vector<char> second = buffer(dir.file("coef-XXXXXX.tiff"));
    const int fd2 = qoro::createUniqueFile(second.data(), 5);
    ASSERT_GE(fd2, 0);
    EXPECT_EQ(std::string(second.data()), dir.file("coef-" + detail::uniqueNameFor(1000 + 2 * 7777) + ".tiff"));
    qoro::platform::closeFile(fd1);
    qoro::platform::closeFile(fd2);

    // A collision must leave the file that was there untouched, while the new files are empty and
    // open to their owner alone.
    EXPECT_EQ(readFile(dir.file(taken)), "someone else's");
    for (const auto* p : {&first, &second}) {
        EXPECT_EQ(services_test::permissionsOf(p->data()), 0600u);
        EXPECT_EQ(readFile(p->data()), "");
    }
}

TEST_F(TempFiles, OtherErrorsStopAtOnce) {
    // A missing directory is not a name collision, so another name would not help. The call gives
    // up after one try, and the path becomes an empty string so that it cannot be taken for a
    // file.
    detail::uniqueNameCounter() = 5;
    std::vector<char> path = buffer(dir.file("missing/sub/fileXXXXXX"));
    EXPECT_EQ(qoro::createUniqueFile(path.data(), 0), -1);
    EXPECT_EQ(path[0], '\0');
    EXPECT_EQ(detail::uniqueNameCounter().load(), 5u);  // no further names were tried
}

TEST_F(TempFiles, CoefficientFileInTheTemporaryDirectory) {
    ::setenv("TMPDIR", dir.path().c_str(), 1);
    const std::string path = qoro::createCoefficientTempFile();
    ASSERT_FALSE(path.empty());
    const std::string prefix = dir.path() + "/coef-";
    EXPECT_EQ(path.compare(0, prefix.size(), prefix), 0) << path;
    // 11 is six generated characters plus the five of ".tiff".
    EXPECT_EQ(path.size(), prefix.size() + 11);
    EXPECT_EQ(path.substr(path.size() - 5), ".tiff");
    EXPECT_EQ(services_test::permissionsOf(path), 0600u);
    // The first file still exists, so the second call has to arrive at another name.
    const std::string again = qoro::createCoefficientTempFile();
    EXPECT_NE(again, path);
    EXPECT_EQ(dir.entries().size(), 2u);
}

TEST_F(TempFiles, CoefficientPathMustFit260Characters) {
    // A directory whose text (with its trailing slash) is 242 characters
    // still fits; one more and no name is reserved.
    for (std::size_t length : {std::size_t(242), std::size_t(243)}) {
        std::string deep = dir.path();
        // Each turn adds a slash and up to 100 letters, which keeps every component within the
        // limit for a file name. The 2 stands for that slash and the trailing one counted in
        // `length`. From 20 characters towards 242 the sizes go 121, 222, 241.
        while (deep.size() + 1 < length)
            deep += "/" + std::string(std::min<std::size_t>(100, length - deep.size() - 2), 'd');
        ASSERT_EQ(deep.size() + 1, length);
        std::filesystem::create_directories(deep);
        ::setenv("TMPDIR", deep.c_str(), 1);
        const std::string path = qoro::createCoefficientTempFile();
        if (length == 242) {
            EXPECT_EQ(path.size(), 258u);
            EXPECT_TRUE(services_test::fileExists(path));
        } else {
            EXPECT_TRUE(path.empty()) << path;
        }
    }
    ::setenv("TMPDIR", (dir.path() + "/does/not/exist").c_str(), 1);
    // A temporary directory that does not exist gives an empty path too.
    EXPECT_TRUE(qoro::createCoefficientTempFile().empty());
}

TEST_F(TempFiles, PreciseSleepReturnsZero) {
    // Zero, very short and negative times all return 0; a negative one is not an error.
    const qoro::TimeSpec requests[] = {{0, 0}, {0, 999}, {0, 5000}, {0, 80}, {-1, 0}, {0, -5000}};
    for (const auto& r : requests) EXPECT_EQ(qoro::preciseSleep(r), 0);
}

TEST_F(TempFiles, LogWritesOnlyWithAStream) {
    // A log without a stream accepts every call, close included, and does nothing.
    qoro::Log silent;
    EXPECT_FALSE(silent.hasStream());
    silent.error("e %d", 1);
    silent.info("i %s", "x");
    silent.timeStamp();
    silent.banner("b");
    silent.close();

    const std::string path = dir.file("log.txt");
    {
        qoro::Log log;
        // The log closes the stream it was given, so the text is complete in the file when it is
        // read back. The line logged after the close does not appear there.
        log.attach(std::fopen(path.c_str(), "w"));
        ASSERT_TRUE(log.hasStream());
        log.error("code %d", -5001);
        log.info("%s", "saved");
        log.close();
        EXPECT_FALSE(log.hasStream());
        log.info("after close");
    }
    EXPECT_EQ(readFile(path), "ERROR: code -5001\nINFO: saved\n");
}

TEST_F(TempFiles, ReplacementFileCommitsOrDiscards) {
    const std::string target = dir.file("t.txt");
    writeFile(target, "old");
    {
        // Leaving the scope without a commit discards the new content, so the target keeps "old".
        qoro::ReplacementFile f;
        ASSERT_TRUE(f.open(target));
        EXPECT_TRUE(f.write("new"));
        EXPECT_EQ(readFile(target), "old");  // nothing visible before the commit
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"t.txt"});  // the new file has no name yet
    }
    EXPECT_EQ(readFile(target), "old");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"t.txt"});

    qoro::ReplacementFile f;
    ASSERT_TRUE(f.open(target));
    EXPECT_TRUE(f.write("new"));
    EXPECT_TRUE(f.commit());
    EXPECT_EQ(readFile(target), "new");
    // A commit ends the save: a second commit and a further write both fail until another open.
    // The two opens below fail as well and leave no entry behind.
    EXPECT_FALSE(f.commit());  // nothing open any more
    EXPECT_FALSE(f.write("x"));
    EXPECT_FALSE(f.open(""));
    EXPECT_FALSE(f.open(dir.file("no/such/dir/file")));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"t.txt"});
}

// Where the file system has no unnamed files, the new file has a hidden
// temporary name until the commit: with the permissions of the file it
// replaces and no more, not taken for a configuration, short enough beside
// a name of any length, and gone after a commit, a discard or a failure.
TEST_F(TempFiles, ReplacementFileWithoutUnnamedFiles) {
    // Forces the way with a named temporary file, even where the file system offers unnamed ones.
    detail::setUnnamedFilesAllowed(false);
    const std::string temporary = ".save-" + detail::uniqueNameFor(42) + ".tmp";
    enum class End { Commit, Discard, FailedWrite };
    // 251 + 4 = 255 bytes is the longest name that common Linux file systems allow, so a temporary
    // name made by adding to the target's name would not fit.
    for (const std::string& name : {std::string("t.mcf"), std::string(251, 'n') + ".mcf"}) {
        const std::string target = dir.file(name);
        // 0200 has no read permission for the owner, so the save must not depend on being able to
        // read the old file.
        for (unsigned mode : {0600u, 0640u, 0200u}) {
            for (End end : {End::Commit, End::Discard, End::FailedWrite}) {
                SCOPED_TRACE(std::to_string(name.size()) + " bytes, mode " + std::to_string(mode) + ", end " +
                             std::to_string(static_cast<int>(end)));
                writeFile(target, "old");
                ASSERT_EQ(::chmod(target.c_str(), mode), 0);
                // Set again in each round, so that the first name tried is the one in `temporary`.
                detail::uniqueNameCounter() = 42;
                qoro::ReplacementFile f;
                ASSERT_TRUE(f.open(target));
                EXPECT_TRUE(f.write("new"));
                // Sorted, the leading dot puts the temporary name first. The target is still there
                // beside it.
                EXPECT_EQ(dir.entries(), (std::vector<std::string>{temporary, name}));
                EXPECT_EQ(services_test::permissionsOf(dir.file(temporary)), mode);
                if (end == End::FailedWrite) {
                    // The first write went through and this one is made to fail. The commit that
                    // follows has to refuse, or the target would receive half of the content.
                    f.setWriteHook([](const char*, std::size_t) { return false; });
                    EXPECT_FALSE(f.write("more"));
                }
                // The short circuit keeps commit from being called in the discard case; after a
                // failed write it is called and must return false.
                const bool committed = end != End::Discard && f.commit();
                if (end == End::Discard) f.discard();
                EXPECT_EQ(committed, end == End::Commit);
                EXPECT_EQ(dir.entries(), std::vector<std::string>{name});
                EXPECT_EQ(services_test::permissionsOf(target), mode);
                // Makes the file readable again for the check below, after its mode has been
                // compared.
                ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
                EXPECT_EQ(readFile(target), committed ? "new" : "old");
            }
        }
        ASSERT_EQ(::unlink(target.c_str()), 0);
        // A new file by that name.
        qoro::ReplacementFile f;
        // The target was just unlinked, so this open has no file whose permissions it could take
        // over.
        ASSERT_TRUE(f.open(target));
        EXPECT_TRUE(f.write("new"));
        EXPECT_TRUE(f.commit());
        EXPECT_EQ(readFile(target), "new");
        EXPECT_EQ(dir.entries(), std::vector<std::string>{name});
        ASSERT_EQ(::unlink(target.c_str()), 0);
    }
}

// The two steps of a replacing save that must not be parted hold back every
// signal but those a fault raises: held back, a fault would end the process
// at once, without the handler the host set for it.
TEST(HeldSignals, HoldAllButTheFaults) {
    sigset_t before{}, inside{}, after{};
    // With a null set the call changes nothing and just stores the current mask.
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, nullptr, &before), 0);
    {
        // The signals are held from here to the end of this block, so `inside` is read with them
        // blocked and `after` once they are released.
        const qoro::platform::HeldSignals held;
        ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, nullptr, &inside), 0);
    }
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, nullptr, &after), 0);
    // After the block the mask is compared with `before` and not with an empty one, since the
    // process running the test may have had signals blocked already.
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGPIPE, SIGXFSZ, SIGRTMIN}) {
        EXPECT_EQ(sigismember(&inside, signal), 1) << signal;
        EXPECT_EQ(sigismember(&after, signal), sigismember(&before, signal)) << signal;
    }
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS})
        EXPECT_EQ(sigismember(&inside, fault), 0) << fault;

    // A fault inside reaches the handler.
    constexpr int kHandled = 42;
    // The fault is raised in a child process, so that the test itself survives whichever way it
    // ends.
    const pid_t child = ::fork();
    if (child == 0) {
        // Keeps the child from leaving a core file if the handler is not reached.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        struct sigaction handler {};
        // _exit may be called in a signal handler and skips the exit work the child inherited from
        // the test program. The status 42 shows that the handler ran.
        handler.sa_handler = [](int) { ::_exit(kHandled); };
        ::sigaction(SIGILL, &handler, nullptr);
        ::sigaction(SIGTRAP, &handler, nullptr);
        // __builtin_trap raises SIGILL on some processors and SIGTRAP on others, hence a handler
        // for both before the signals are held.
        const qoro::platform::HeldSignals held;
        __builtin_trap();
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by the signal itself would not count as exited, so both the way it ended and
    // the status are checked.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kHandled)
        << "the fault ended the process without its handler";
}

} // namespace
