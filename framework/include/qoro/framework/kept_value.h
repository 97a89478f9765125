// The value a parameter's setter keeps: what its get answers and a save
// writes, the value in effect (the one the design runs with), and which of
// its states holds:
//
//   InEffect  the answered value is the value in effect: a setter took it.
//   Pending   a configuration load stored the answered value unchecked and
//             has not judged it yet, or judged it and not applied it yet:
//             while the load runs, its partners' checks and writes see it
//             (partner()).
//   Waiting   a load stored the answered value and its own rule took it;
//             it takes effect when the setter that applies it runs (the
//             look-up table's processing values under a user-file table,
//             the shading settings), else it is refused there.
//   Refused   the answered value is one a setter refused (a load's value
//             that failed its judgement or its write): it is used for
//             nothing but its get and its save, then or later; it takes
//             effect only when its own setter is called with it again.
//
// Reads name their purpose: answer() for a get and a save, inEffect() for
// what the design runs with, partner() for a check or a write of another
// parameter (the file's value while a load has it pending, else the value
// in effect). Outside a load partner() is the value in effect.
#pragma once

#include <cstdint>
#include <utility>

namespace qoro {

enum class KeptState : uint8_t { InEffect, Pending, Waiting, Refused };

template <class T>
class Kept {
public:
    using Value = T;

    constexpr Kept() = default;
    // Answered and in effect from the start.
    constexpr explicit Kept(T start) : answer_(start), inEffect_(std::move(start)) {}

    // ---- reads ----
    const T& answer() const { return answer_; }
    const T& inEffect() const { return inEffect_; }
    const T& partner() const { return state_ == KeptState::Pending ? answer_ : inEffect_; }
    KeptState state() const { return state_; }
    bool pending() const { return state_ == KeptState::Pending; }
    // A value a load stored that has not taken effect yet: pending or
    // waiting for the setter that applies it.
    bool awaitsEffect() const { return state_ == KeptState::Pending || state_ == KeptState::Waiting; }

    // ---- changes ----
    // A setter took the value: answered and in effect.
    void take(T value) {
        answer_ = value;
        inEffect_ = std::move(value);
        state_ = KeptState::InEffect;
    }
    // A configuration load's first pass: answered, pending, not in effect.
    void storeFromFile(T value) {
        answer_ = std::move(value);
        state_ = KeptState::Pending;
    }
    // The answered value of a pending or waiting value takes effect (the
    // setter that applies it took it).
    void takeAnswer() {
        if (!awaitsEffect()) return;
        inEffect_ = answer_;
        state_ = KeptState::InEffect;
    }
    // A pending value is refused: it stays answered only. (A load's
    // judgement or a setter refused it, or the load ended before its
    // setter ran.) A value in any other state keeps it.
    void refuse() {
        if (state_ == KeptState::Pending) state_ = KeptState::Refused;
    }
    // A pending value its own rule took waits for the setter that applies
    // it.
    void wait() {
        if (state_ == KeptState::Pending) state_ = KeptState::Waiting;
    }

    // A value a load stored, as the setter that applies it takes it: a
    // pending or waiting value takes effect where `accepts` takes it and is
    // refused otherwise; the value in effect is returned.
    template <class Accepts>
    const T& applied(Accepts&& accepts) {
        if (awaitsEffect()) {
            if (accepts(static_cast<const T&>(answer_))) takeAnswer();
            else state_ = KeptState::Refused;
        }
        return inEffect_;
    }

    // Runs `apply`, which gives the setter a value to take effect (the
    // value in effect again, one another setter derived, or the pending
    // value a load judged): an answered value in effect, or a pending one,
    // follows what the setter takes; a refused or waiting one stays
    // answered in its state.
    template <class Apply>
    void reapply(Apply&& apply) {
        if (state_ == KeptState::InEffect || state_ == KeptState::Pending) {
            apply();
            return;
        }
        T keptAnswer = answer_;
        const KeptState keptState = state_;
        apply();
        answer_ = std::move(keptAnswer);
        state_ = keptState;
    }

private:
    T answer_{};
    T inEffect_{};
    KeptState state_ = KeptState::InEffect;
};

} // namespace qoro
