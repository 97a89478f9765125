// The value a parameter's setter keeps, in two parts:
//
//   stored    what the parameter's get answers and a save writes;
//   inEffect  the value the setter last took, which the design runs with.
//
// A set that the setter accepts gives both parts the value; a refused set
// changes neither. The two differ only where a configuration load stored
// a file's value unchecked (its first pass) and the setter then refused it
// (its second pass), or, for a key the load only stores, where the value
// has not taken effect. Such a stored value is used for nothing but its get
// and its save: every other setter, check, limit, design write and derived
// value reads the value in effect.
//
// While the load's second pass runs, a stored value its setter has not
// judged yet is pending: a partner's check sees it where its own rule
// takes it (a file's values are judged against each other, whatever the
// order of their keys), but nothing is written to the design from it. The setter's judgement, and the
// end of the load, end the pending state.
#pragma once

#include <utility>

namespace qoro {

template <class T>
struct Kept {
    using Value = T;

    T stored{};
    T inEffect{};
    bool pending = false;

    constexpr Kept() = default;
    // Both parts start with the value.
    constexpr explicit Kept(T start) : stored(start), inEffect(std::move(start)) {}

    // A setter took the value.
    void take(const T& value) {
        stored = value;
        inEffect = value;
        pending = false;
    }
    // A configuration load's first pass: stored unchecked, in effect later
    // or never.
    void storeUnchecked(T value) {
        stored = std::move(value);
        pending = true;
    }
    // The setter judged the stored value, or the load ended.
    void settle() { pending = false; }

    // The value as another setter's check takes it: the file's value while
    // the load has not judged it and its own rule (one that needs no
    // partner) takes it, else the value in effect. A file's value that its
    // own setter will refuse so bounds nothing.
    template <class Accepts>
    const T& partner(Accepts&& accepts) const {
        return pending && accepts(static_cast<const T&>(stored)) ? stored : inEffect;
    }

    // A value the load only stores, as the setter that applies it takes it:
    // a stored value that has not taken effect takes effect where its own
    // check accepts it; otherwise the value in effect stays.
    template <class Accepts>
    const T& applied(Accepts&& accepts) {
        if (!(stored == inEffect) && accepts(static_cast<const T&>(stored))) inEffect = stored;
        return inEffect;
    }

    // Runs `apply`, which gives the setter a value to take effect again
    // (the value in effect, or one another setter derived): a stored value
    // that was in effect follows it, one that was not (a load's value the
    // setter refused or has not judged) stays stored.
    template <class Apply>
    void reapply(Apply&& apply) {
        if (stored == inEffect) {
            apply();
            return;
        }
        T keptStored = stored;
        const bool keptPending = pending;
        apply();
        stored = std::move(keptStored);
        pending = keptPending;
    }
};

} // namespace qoro
