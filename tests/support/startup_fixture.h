// The base of an applet's start-up test on the simulated board: the
// runtime's controls and journal, reset around each test, with the design
// register and native-parameter switches cleared after it; and the
// look-ups the start-up tests make in what the applet hands out. An
// applet's test names its fixture after the applet:
//
//   class Teslin : public qoro::test::AppletStartupTest {};
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "node_lookup.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/parameter_info_node.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {

class AppletStartupTest : public ::testing::Test {
protected:
    void SetUp() override { runtime.reset(); }
    void TearDown() override {
        ::unsetenv("QORO_ENABLE_DRA");
        ::unsetenv("QORO_ENABLE_DPXA");
        runtime.reset();
    }

    // The journal's entries of one runtime function, in call order.
    std::vector<const SimJournalEntry*> calls(const char* function) {
        std::vector<const SimJournalEntry*> out;
        for (std::size_t i = 0; i < runtime.journalSize(); ++i)
            if (std::strcmp(runtime.journalEntry(i)->function, function) == 0) out.push_back(runtime.journalEntry(i));
        return out;
    }

    qoro::sim::RuntimeControl runtime;
};

// The standard ids the host runtime answers itself: no description node,
// the empty description.
inline bool isHostAnswered(int32_t id) {
    for (int32_t host : {FG_TRANSFER_LEN, FG_NR_OF_PROCESSES, FG_NR_OF_DMAS, FG_NR_OF_CAMS, FG_DMA_PORT, FG_CAM_PORT,
                         FG_APC_STOP_TIMEOUT})
        if (id == host) return true;
    return false;
}

} // namespace qoro::test
