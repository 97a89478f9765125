// The board register store: values per board and register, failure
// injection, the controls, and concurrent use.
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "qoro_hw.h"
#include "sim/board_control.h"

namespace {

// The tests write and read registers through the board calls, then use the qorohw_sim controls to
// look behind them, plant values and inject failures. Store, failures and write count outlive a
// single test, so the fixture resets them before and after each one. Two int members stand for
// boards by their addresses alone; their contents are not used by the tests.
class QoroHw : public ::testing::Test {
protected:
    void SetUp() override { qorohw_sim_reset(); }
    void TearDown() override { qorohw_sim_reset(); }
    int boardA = 0, boardB = 0;
};

TEST_F(QoroHw, StoresValuesPerBoardAndRegister) {
    // Starts away from 0 so that a read which succeeded without filling the cell would be caught.
    uint64_t value = 99;
    EXPECT_EQ(boardReadRegister(&boardA, 7, &value), 0);
    EXPECT_EQ(value, 0u); // never written

    EXPECT_EQ(boardWriteRegister(&boardA, 7, 0x123456789abcdef0ull), 0);
    EXPECT_EQ(boardWriteRegister(&boardB, 7, 5), 0);
    EXPECT_EQ(boardReadRegister(&boardA, 7, &value), 0);
    EXPECT_EQ(value, 0x123456789abcdef0ull);
    EXPECT_EQ(boardReadRegister(&boardB, 7, &value), 0);
    EXPECT_EQ(value, 5u);

    // Peek answers 1 when the register holds a value and 0 when it does not. It can therefore tell
    // an unwritten register from a stored 0, which a board read cannot.
    EXPECT_EQ(qorohw_sim_peek(&boardA, 7, &value), 1);
    EXPECT_EQ(value, 0x123456789abcdef0ull);
    EXPECT_EQ(qorohw_sim_peek(&boardA, 8, &value), 0);
    qorohw_sim_poke(&boardA, 8, 42);
    EXPECT_EQ(boardReadRegister(&boardA, 8, &value), 0);
    EXPECT_EQ(value, 42u);
    EXPECT_EQ(qorohw_sim_writeCount(), 2); // pokes are not writes
}

TEST_F(QoroHw, RefusesNullBoardAndNullCell) {
    uint64_t value = 77;
    EXPECT_NE(boardWriteRegister(nullptr, 1, 1), 0);
    EXPECT_NE(boardReadRegister(nullptr, 1, &value), 0);
    EXPECT_EQ(value, 77u);
    EXPECT_NE(boardReadRegister(&boardA, 1, nullptr), 0);
    EXPECT_EQ(qorohw_sim_peek(nullptr, 1, &value), 0);
}

TEST_F(QoroHw, InjectedFailuresLeaveStoreAndCellAlone) {
    ASSERT_EQ(boardWriteRegister(&boardA, 3, 10), 0);
    // Two different codes show that each call returns its own injected failure unchanged.
    qorohw_sim_failWrite(&boardA, 3, -55);
    qorohw_sim_failRead(&boardA, 3, -66);

    EXPECT_EQ(boardWriteRegister(&boardA, 3, 11), -55);
    uint64_t value = 1234;
    EXPECT_EQ(boardReadRegister(&boardA, 3, &value), -66);
    EXPECT_EQ(value, 1234u);
    // Peek is not affected by the injected read failure, so it can show that the refused 11 did
    // not replace 10.
    ASSERT_EQ(qorohw_sim_peek(&boardA, 3, &value), 1);
    EXPECT_EQ(value, 10u);

    // Only that board and register fail.
    EXPECT_EQ(boardWriteRegister(&boardB, 3, 12), 0);
    EXPECT_EQ(boardWriteRegister(&boardA, 4, 13), 0);
    // The four are 10, the refused 11, 12 and 13.
    EXPECT_EQ(qorohw_sim_writeCount(), 4); // failed writes count too

    qorohw_sim_failWrite(&boardA, 3, 0); // code 0 removes the failure
    EXPECT_EQ(boardWriteRegister(&boardA, 3, 14), 0);
    // Read and write failures are separate: removing one leaves the other in force.
    EXPECT_EQ(boardReadRegister(&boardA, 3, &value), -66);

    qorohw_sim_reset();
    EXPECT_EQ(boardReadRegister(&boardA, 3, &value), 0);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(qorohw_sim_writeCount(), 0);
}

// Thread t owns registers t * 500 to t * 500 + 499, so no two threads share a register and only
// the store itself is contended. Register 1010, for example, is written by thread 2 with r = 10
// and must hold 10 * 3 + 2 = 32.
TEST_F(QoroHw, ConcurrentWritersLoseNothing) {
    constexpr int kThreads = 8;
    constexpr int kRegisters = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int r = 0; r < kRegisters; ++r) {
                boardWriteRegister(&boardA, t * kRegisters + r, static_cast<uint64_t>(r) * 3 + t);
                uint64_t value = 0;
                // Reads are mixed in to overlap with other threads' writes; their results are not
                // checked here but after the joins.
                boardReadRegister(&boardA, t * kRegisters + r, &value);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // 8 * 500 = 4000 writes; a lost increment would lower the count, and reads do not add to it.
    EXPECT_EQ(qorohw_sim_writeCount(), kThreads * kRegisters);
    for (int t = 0; t < kThreads; ++t) {
        for (int r = 0; r < kRegisters; ++r) {
            uint64_t value = 0;
            ASSERT_EQ(qorohw_sim_peek(&boardA, t * kRegisters + r, &value), 1);
            ASSERT_EQ(value, static_cast<uint64_t>(r) * 3 + t);
        }
    }
}

} // namespace
