#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "qoro/framework/locks.h"

using qoro::templates::platform::CriticalSection;
using qoro::templates::platform::CriticalSectionGuard;
using qoro::templates::platform::RecursiveMutex;
using qoro::templates::platform::RecursiveMutexGuard;

namespace {

std::string logicErrorOf(void (*f)(CriticalSection&), CriticalSection& section) {
    try {
        f(section);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(GenericLock, EnterAndLeaveAlternateOnOneThread) {
    CriticalSection section;
    for (int i = 0; i < 2; ++i) {
        section.enter();
        EXPECT_TRUE(section.isMarkedLocked());
        section.leave();
        EXPECT_FALSE(section.isMarkedLocked());
    }
}

TEST(GenericLock, SecondEntryByTheHolderIsRefusedAndTheFirstHoldStays) {
    CriticalSection section;
    section.enter();
    EXPECT_EQ(logicErrorOf([](CriticalSection& s) { s.enter(); }, section),
              "GenericLock object got lock but is already marked as locked");
    EXPECT_TRUE(section.isMarkedLocked());
    // The refused entry gave its hold back: another thread waits until the
    // first hold is left, then gets in.
    bool otherGotIn = false;
    std::thread other([&] {
        section.enter();
        otherGotIn = true;
        section.leave();
    });
    section.leave();
    other.join();
    EXPECT_TRUE(otherGotIn);
}

TEST(GenericLock, LeaveWithoutEnterIsRefused) {
    CriticalSection section;
    EXPECT_EQ(logicErrorOf([](CriticalSection& s) { s.leave(); }, section),
              "GenericLock::leave() called with lock not held");
}

TEST(GenericLock, DestroyingAHeldLockIsReported) {
    auto* section = new CriticalSection();
    section->enter();
    try {
        delete section;
        FAIL() << "destroying a held lock did not throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "GenericLock object destroyed with lock still held");
    }
}

TEST(CriticalSectionGuard, LeavesOnExceptionAndKeepsTheLock) {
    CriticalSection section;
    try {
        CriticalSectionGuard guard(&section);
        EXPECT_TRUE(section.isMarkedLocked());
        EXPECT_EQ(guard.getLock(), &section);
        throw 42;
    } catch (int) {
    }
    EXPECT_FALSE(section.isMarkedLocked());
    section.enter();  // still a usable lock: the guard did not delete it
    section.leave();
}

TEST(RecursiveMutexGuard, OwnerTakesTheMutexTwice) {
    RecursiveMutex mutex;
    {
        RecursiveMutexGuard first(&mutex);
        {
            RecursiveMutexGuard second(&mutex);
            EXPECT_EQ(mutex.count(), 2);
        }
        EXPECT_EQ(mutex.count(), 1);
    }
    EXPECT_EQ(mutex.count(), 0);
}

// Two threads taking turns: each holder must see only its own holds in the
// count, and the count must be back at zero after both are done. A count
// dropped after the mutex is released would be seen by the next holder
// (and reported by the thread sanitizer).
TEST(RecursiveMutexGuard, ThreadsTakingTurnsKeepTheCountConsistent) {
    RecursiveMutex mutex;
    constexpr int kRounds = 20000;
    int wrongCounts[2] = {0, 0};
    auto take = [&](int who) {
        for (int i = 0; i < kRounds; ++i) {
            RecursiveMutexGuard outer(&mutex);
            if (mutex.count() != 1) ++wrongCounts[who];
            RecursiveMutexGuard inner(&mutex);
            if (mutex.count() != 2) ++wrongCounts[who];
        }
    };
    std::thread first(take, 0);
    std::thread second(take, 1);
    first.join();
    second.join();
    EXPECT_EQ(wrongCounts[0], 0);
    EXPECT_EQ(wrongCounts[1], 0);
    EXPECT_EQ(mutex.count(), 0);
}
