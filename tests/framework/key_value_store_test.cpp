/*
 * Checks KeyValueStore from the outside: entries go in through load or set and are looked at
 * through get, size and keysOfSection. The first constructor flag turns on sections, so that keys
 * read "section::name", and the second makes keys case sensitive. The second argument of load
 * keeps the entries already held, and the third lets the file replace their values. Tests share no
 * store and no scratch directory, so their order does not matter.
 */
#include "qoro/framework/key_value_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "services_support.h"

using qoro::KeyValueStore;
using services_test::ScratchDir;
using services_test::writeFile;

namespace {

// One file that exercises every rule of the INI reader; CR LF line ends on
// some lines.
const char kIni[] =
    "orphan=before any section\n"
    "[  Main Section  ]   # trailing comment\r\n"
    "width = 1024\r\n"
    "expr = a=b # c\n"
    "empty =\n"
    "=first\n"
    "no equals sign here\n"
    "[]\n"
    "[x\n"
    "after_short_headers=still main\n"
    "[open bracket line\n"
    "[open=bracket\n"
    "   # only a comment\n"
    "[   ]\n"
    "skipped=under an empty section\n"
    "[second]\n"
    "width=2\n";

// "[]" and "[x" are too short to open a section, so the line after them still lands in "Main
// Section", while "[   ]" names an empty section and the line under it is dropped. Only the first
// equals sign splits a line, so "expr = a=b # c" gives the value "a=b".
TEST(KeyValueStore, LoadFollowsTheIniRules) {
    ScratchDir dir;
    writeFile(dir.file("a.conf"), kIni);
    KeyValueStore store(true, true);
    ASSERT_TRUE(store.load(dir.file("a.conf"), true, true));

    struct Case {
        const char* key;
        bool found;
        const char* value;
    } cases[] = {
        {"orphan", false, ""},
        {"::orphan", false, ""},
        {"Main Section::width", true, "1024"},
        {"Main Section::expr", true, "a=b"},
        {"Main Section::empty", true, ""},
        {"Main Section::", true, "first"},  // equals sign first: key ends with the separator
        {"Main Section::after_short_headers", true, "still main"},
        {"Main Section::[open", true, "bracket"},  // unclosed bracket is a key line
        {"::skipped", false, ""},
        {"second::width", true, "2"},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so a get that leaves found unwritten
        // fails the check below.
        bool found = !c.found;
        EXPECT_EQ(store.get(c.key, &found), c.value) << c.key;
        EXPECT_EQ(found, c.found) << c.key;
    }
    // Six keys in "Main Section" plus second::width; a line stored under a wrong or empty section
    // would raise the count.
    EXPECT_EQ(store.size(), 7u);
    EXPECT_EQ(store.keysOfSection("Main Section"),
              (std::set<std::string>{"", "[open", "after_short_headers", "empty", "expr", "width"}));
}

TEST(KeyValueStore, CaseInsensitiveStoreUpperCasesKeysAndSections) {
    ScratchDir dir;
    writeFile(dir.file("a.conf"), "[lib]\nparam_one=yes\nParam_Two=On\n");
    KeyValueStore store(true, false);
    ASSERT_TRUE(store.load(dir.file("a.conf"), true, true));
    bool found = false;
    EXPECT_EQ(store.get("LiB::pArAm_OnE", &found), "yes");
    EXPECT_TRUE(found);
    EXPECT_EQ(store.get("LIB::PARAM_TWO"), "On");  // values keep their case
    EXPECT_EQ(store.keysOfSection("lib"), (std::set<std::string>{"PARAM_ONE", "PARAM_TWO"}));

    KeyValueStore sensitive(true, true);
    ASSERT_TRUE(sensitive.load(dir.file("a.conf"), true, true));
    EXPECT_EQ(sensitive.get("LIB::PARAM_ONE"), "");
    EXPECT_EQ(sensitive.keysOfSection("lib"), (std::set<std::string>{"Param_Two", "param_one"}));
}

TEST(KeyValueStore, RepeatedLoadsHonourKeepAndOverwrite) {
    ScratchDir dir;
    writeFile(dir.file("one.conf"), "[s]\na=1\nb=1\n");
    writeFile(dir.file("two.conf"), "[s]\na=2\nc=2\n");

    KeyValueStore keep(true, true);
    ASSERT_TRUE(keep.load(dir.file("one.conf"), true, false));
    ASSERT_TRUE(keep.load(dir.file("two.conf"), true, false));
    EXPECT_EQ(keep.get("s::a"), "1");
    EXPECT_EQ(keep.get("s::b"), "1");
    EXPECT_EQ(keep.get("s::c"), "2");

    KeyValueStore overwrite(true, true);
    ASSERT_TRUE(overwrite.load(dir.file("one.conf"), true, true));
    ASSERT_TRUE(overwrite.load(dir.file("two.conf"), true, true));
    EXPECT_EQ(overwrite.get("s::a"), "2");

    KeyValueStore fresh(true, true);
    ASSERT_TRUE(fresh.load(dir.file("one.conf"), true, true));
    // Without keep the old entries go: b from one.conf disappears and only a and c of two.conf
    // remain, hence the size of 2.
    ASSERT_TRUE(fresh.load(dir.file("two.conf"), false, false));
    bool found = true;
    EXPECT_EQ(fresh.get("s::b", &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(fresh.size(), 2u);

    // A file that is not there changes nothing.
    EXPECT_FALSE(fresh.load(dir.file("missing.conf"), false, true));
    // Keep was false in that failed load, so a store emptied before the file is known to be
    // readable would show 0 here.
    EXPECT_EQ(fresh.size(), 2u);
}

// With sections on, a key needs text on both sides of a "::" separator; "s:::k" passes because
// ":k" is left after the first one. With sections off, only the empty key is refused and "::k" is
// ordinary text.
TEST(KeyValueStore, SetChecksTheSectionSeparator) {
    struct Case {
        bool sections;
        const char* key;
        bool accepted;
    } cases[] = {
        {true, "", false},       {true, "::k", false},   {true, "sk", false},
        {true, "s::", false},    {true, "s:k", false},   {true, "s::k", true},
        {true, "s::k::x", true}, {true, "s:::k", true},  {false, "", false},
        {false, "plain", true},  {false, "::k", true},
    };
    for (const auto& c : cases) {
        KeyValueStore store(c.sections, true);
        EXPECT_EQ(store.set(c.key, "v"), c.accepted) << c.sections << " '" << c.key << "'";
        EXPECT_EQ(store.size(), c.accepted ? 1u : 0u) << c.key;
    }
    KeyValueStore store(true, true);
    ASSERT_TRUE(store.set("s::k", "old"));
    ASSERT_TRUE(store.set("s::k", "new"));
    EXPECT_EQ(store.get("s::k"), "new");
    // Keys are not trimmed by get and set.
    EXPECT_TRUE(store.set(" s::k ", "spaced"));
    EXPECT_EQ(store.get("s::k"), "new");
    EXPECT_EQ(store.get(" s::k "), "spaced");
}

// The names come back without their section prefix. AB::z must not turn up under "A", which a
// comparison of leading characters alone would allow.
TEST(KeyValueStore, KeysOfSectionMatchesWholeSectionNamesOnly) {
    KeyValueStore store(true, true);
    store.set("A::x", "1");
    store.set("A::y", "1");
    store.set("AB::z", "1");
    store.set("B::x", "1");
    EXPECT_EQ(store.keysOfSection("A"), (std::set<std::string>{"x", "y"}));
    EXPECT_TRUE(store.keysOfSection("C").empty());

    KeyValueStore flat(false, true);
    flat.set("A::x", "1");
    EXPECT_TRUE(flat.keysOfSection("A").empty());
}

// Each thread writes to a section of its own, so no key is written twice and 4 * 300 = 1200
// entries must be there at the end; a lost insertion shows as a smaller count.
TEST(KeyValueStore, ConcurrentWritersAndReadersKeepEveryEntry) {
    KeyValueStore store(true, true);
    constexpr int kThreads = 4;
    constexpr int kKeys = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < kKeys; ++i) {
                const std::string key = "t" + std::to_string(t) + "::k" + std::to_string(i);
                store.set(key, std::to_string(i));
                // Reads a key that thread 0 may be inserting at this moment, so lookups overlap
                // with changes to the store.
                store.get("t0::k0");
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(store.size(), static_cast<std::size_t>(kThreads * kKeys));
    EXPECT_EQ(store.get("t3::k299"), "299");
}

} // namespace

// A name that is not a regular file is refused at once: a FIFO without a
// writer would block the open, /dev/zero would be read without end.
TEST(KeyValueStore, NamesThatAreNotRegularFilesAreRefused) {
    ScratchDir dir;
    const std::string fifo = dir.file("inspect.conf");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", dir.file("zero.conf").c_str()), 0);
    for (const std::string& name : {fifo, dir.file("zero.conf"), dir.file(""), std::string("/dev/zero")}) {
        KeyValueStore store(true, true);
        EXPECT_FALSE(store.load(name, true, true)) << name;
    }
}
