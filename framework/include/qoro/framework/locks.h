// The applet's two lock families. GenericLock marks itself held, so a
// second entry by its holder is reported as a programming error even over
// a re-entrant OS lock; RecursiveMutex lets its owner in again.
#pragma once

#include <cstdint>

#include "qoro/platform/platform.h"

namespace qoro::templates::patterns {

class GenericLock {
public:
    GenericLock() = default;
    GenericLock(const GenericLock&) = delete;
    GenericLock& operator=(const GenericLock&) = delete;
    // Throws std::logic_error when the lock is still held.
    virtual ~GenericLock() noexcept(false);
    virtual void lock() = 0;
    virtual bool tryLock() = 0;
    virtual void unlock() = 0;

    // Takes the lock and marks it held; throws std::logic_error when it was
    // already marked (the second entry is given back first).
    void enter();
    // Clears the mark and gives the lock back; throws std::logic_error when
    // the lock was not marked held.
    void leave();
    bool isMarkedLocked() const { return locked_; }

protected:
    // For a derived destructor that must check before it tears down.
    void checkNotHeldOnDestruction();

private:
    bool locked_ = false;
    bool checked_ = false;
};

template <class LockPointer>
class Guard {
public:
    explicit Guard(LockPointer lock) : lock_(lock), locked_(true) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    virtual ~Guard() noexcept(false) {}
    LockPointer getLock() const { return lock_; }
    bool isLocked() const { return locked_; }

protected:
    LockPointer lock_;
    bool locked_;
};

class GenericLockGuard : public Guard<GenericLock*> {
public:
    GenericLockGuard(GenericLock* lock, bool ownsLock);
    ~GenericLockGuard() noexcept(false) override;

protected:
    bool ownsLock_;
};

} // namespace qoro::templates::patterns

namespace qoro::templates::platform {

class CriticalSection : public patterns::GenericLock {
public:
    CriticalSection() = default;
    ~CriticalSection() noexcept(false) override;
    void lock() override { section_.enter(); }
    bool tryLock() override { return section_.tryEnter(); }
    void unlock() override { section_.leave(); }

private:
    qoro::platform::OsCriticalSection section_;
};

class RecursiveMutex {
public:
    RecursiveMutex() = default;
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;
    virtual ~RecursiveMutex() = default;
    void lock() {
        mutex_.wait();
        ++count_;
    }
    // The count is only ever written while the mutex is held: it drops
    // before the mutex is given back, so the next holder sees it settled.
    void unlock() {
        --count_;
        mutex_.release();
    }
    int32_t count() const { return count_; }

private:
    qoro::platform::OsMutex mutex_;
    int32_t count_ = 0;
};

class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex*> {
public:
    explicit RecursiveMutexGuard(RecursiveMutex* mutex) : Guard(mutex) { lock_->lock(); }
    ~RecursiveMutexGuard() noexcept(false) override {
        if (locked_) lock_->unlock();
    }
};

class CriticalSectionGuard : public patterns::GenericLockGuard {
public:
    explicit CriticalSectionGuard(CriticalSection* section) : GenericLockGuard(section, false) {}
};

} // namespace qoro::templates::platform
