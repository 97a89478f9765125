#include "qoro/framework/locks.h"

#include <stdexcept>

namespace qoro::templates::patterns {

GenericLock::~GenericLock() noexcept(false) {
    if (locked_ && !checked_) throw std::logic_error("GenericLock object destroyed with lock still held");
}

void GenericLock::checkNotHeldOnDestruction() {
    checked_ = true;
    if (locked_) throw std::logic_error("GenericLock object destroyed with lock still held");
}

void GenericLock::enter() {
    lock();
    if (locked_) {
        unlock();
        throw std::logic_error("GenericLock object got lock but is already marked as locked");
    }
    locked_ = true;
}

void GenericLock::leave() {
    if (!locked_) throw std::logic_error("GenericLock::leave() called with lock not held");
    locked_ = false;
    unlock();
}

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool ownsLock)
    : Guard<GenericLock*>(lock), ownsLock_(ownsLock) {
    lock_->enter();
}

GenericLockGuard::~GenericLockGuard() noexcept(false) {
    if (locked_) lock_->leave();
    if (ownsLock_ && lock_) delete lock_;
}

} // namespace qoro::templates::patterns

namespace qoro::templates::platform {

CriticalSection::~CriticalSection() noexcept(false) {
    // The OS section is torn down by its member destructor after this body;
    // the held check must run here, while the object is still whole.
    checkNotHeldOnDestruction();
}

} // namespace qoro::templates::platform
