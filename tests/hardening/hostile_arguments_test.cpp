// Hostile arguments over the 31 exports of every applet: a null handle, a
// null for every pointer argument, unknown ids and ids of the register and
// native ranges while their listings are off, ports outside the board,
// wrong type codes and undersized buffers. Every call answers an error
// (the specified code where there is one) and sets the last error; the
// sanitizer build shows that nothing overruns.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "applet_library.h"
#include "hardening_applets.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/parameter_registry.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {
namespace {

// Runs each test once per applet. The fixture holds only the control of the simulated runtime; a
// test body opens the applet's library itself, so what SetUp() does comes before any library is
// loaded.
class HostileArguments : public ::testing::TestWithParam<HardeningCase> {
protected:
    void SetUp() override {
        // The id cases of hostileCalls() expect the register and native ranges to be refused, so
        // settings inherited from the shell that could turn listings on are dropped first.
        unsetenv("QORO_ENABLE_DRA");
        unsetenv("QORO_ENABLE_DPXA");
        runtime.reset();
    }
    // Libraries and sessions are locals of the test bodies, so they are already closed when the
    // runtime is reset here.
    void TearDown() override { runtime.reset(); }
    sim::RuntimeControl runtime;
};

// Every export with a null applet handle (and, separately, a handle that
// points at a null applet) answers "no applet" or its empty answer.
TEST_P(HostileArguments, NullHandleEverywhere) {
    AppletLibrary library(GetParam().library);
    const AppletExports& x = *library;
    // The address of this variable is a valid handle to no applet, the second form of the loop
    // below.
    FgApplet* none = nullptr;
    int32_t value = 0;
    // A real object, so that in the shading calls the handle is the only thing wrong. Where other
    // arguments are null as well, the expected code still is FG_NO_APPLET: the handle is judged
    // first.
    ShadingHandle shading{};
    uint64_t size = 16;
    char buffer[16];
    // The cast gives both list entries the type FgApplet**; a bare nullptr beside &none would
    // leave the list's element type undeducible.
    for (FgApplet** h : {static_cast<FgApplet**>(nullptr), &none}) {
        SCOPED_TRACE(h ? "handle to null" : "null handle");
        EXPECT_EQ(x.Fg_setParameterWithType(h, FG_WIDTH, &value, 0, FG_VALUE_TYPE_UINT32), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_getParameterWithType(h, FG_WIDTH, &value, 0, FG_VALUE_TYPE_UINT32), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_getNrOfParameter(h), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_getParameterName(h, 0), nullptr);
        EXPECT_EQ(x.Fg_getParameterId(h, 0), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_getParameterIdByName(h, "FG_WIDTH"), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_getParameterInfo(h, 0), nullptr);
        EXPECT_EQ(x.Fg_getParameterInfoXML(h, 0, buffer, &size), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_saveConfig(h, "/tmp/never-written.mcf"), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_loadConfig(h, "/tmp/never-read.mcf"), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_AcquireEx(h, 0, 1, 0, nullptr), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_stopAcquireEx(h, 0, nullptr, 0), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_getLastPicNumberEx(h, 0, nullptr), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_getLastPicNumberBlockingEx(h, 1, 0, 1, nullptr), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_getStatusEx(h, 0, 0, 0, nullptr), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_getAppletId(h, nullptr), FG_NO_APPLET);
        // The mask is unsigned and has no room for an error code, so 0 is the empty answer, as
        // nullptr is for the functions that return pointers.
        EXPECT_EQ(x.Fg_getEventMask(h, "x"), 0u);
        EXPECT_EQ(x.Fg_getEventName(h, 1), nullptr);
        EXPECT_EQ(x.Fg_getLastErrorNumber(h), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_FreeGrabber(h), FG_NO_APPLET);
        EXPECT_EQ(x.Fg_AllocShading(h, 0, 0), nullptr);
        EXPECT_EQ(x.Fg_FreeShading(h, &shading), FG_NO_APPLET);
        EXPECT_EQ(x.Shad_SetSubValueLine(h, &shading, 0, 0, 1.0f), FG_NO_APPLET);
        EXPECT_EQ(x.Shad_SetMultValueLine(h, &shading, 0, 0, 1.0f), FG_NO_APPLET);
        EXPECT_EQ(x.Shad_SetFixedPatternNoiseLine(h, &shading, 0, 0, 1), FG_NO_APPLET);
        EXPECT_EQ(x.Shad_GetMaxLine(h, &shading), FG_NO_APPLET);
        EXPECT_EQ(x.Shad_GetAccess(h, &shading), FG_NO_APPLET);
        EXPECT_EQ(x.Shad_FreeAccess(h, &shading), FG_NO_APPLET);
        EXPECT_EQ(x.Shad_WriteActLine(h, &shading, 0), FG_NO_APPLET);
    }
    // Start-up with a null error pointer or a null board does not crash.
    FgApplet* applet = x.Std_entry(fakeBoard(), nullptr, 0);
    // Either outcome of the start passes, but an applet that did start is freed so that it does
    // not outlive the test.
    if (applet) x.Fg_FreeGrabber(&applet);
    int32_t error = 0;
    // Two outcomes pass: an applet, which is freed, or null together with an error code other than
    // 0. A null result that leaves the error at 0 fails.
    FgApplet* boardless = x.Std_entry(nullptr, &error, 0);
    if (boardless) x.Fg_FreeGrabber(&boardless);
    else EXPECT_NE(error, 0);
    // Info with null outputs.
    EXPECT_NE(x.Info(0, 0, 0, nullptr, nullptr), 0);
}

// One hostile call on a started applet: what it passes and what it must
// answer (an error code below zero, or the code given).
struct HostileCall {
    // Shown as the trace and the message of a failure; it is the only thing that tells one call of
    // the long list from another.
    std::string what;
    // Runs after hostileCalls() has returned, so a lambda must capture ids, ports and rows by
    // value, never by reference to a loop variable.
    std::function<int64_t(const AppletExports&, FgApplet**)> call;
    int64_t expected;  // kAnyError: any code below zero; kNoOverrun: any answer that writes in bounds
};
// The two expectations are positive, so they cannot be mistaken for an error code, which is below
// zero.
constexpr int64_t kAnyError = 1;
constexpr int64_t kNoOverrun = 2;
// Returned by a call that found bytes changed past its limit. It is negative and would pass as an
// error under kAnyError, so use it only where the answer is compared for equality (kNoOverrun or a
// specific code).
constexpr int64_t kOverrun = -999999;

// Builds the list without calling the applet; EveryExportAnswersAnError runs it in this order. The
// calls for dispatch rows grow with the applet's table, the others are the same for every applet.
std::vector<HostileCall> hostileCalls(const HardeningCase& applet) {
    std::vector<HostileCall> calls;
    // Takes the expected answer before the lambda, which keeps the long lambda last at each use,
    // and puts both in the order of the struct's fields.
    auto add = [&](std::string what, int64_t expected, std::function<int64_t(const AppletExports&, FgApplet**)> f) {
        calls.push_back({std::move(what), std::move(f), expected});
    };
    // Ids: unknown, negative, the register and native ranges with their
    // listings off, a native id of the runtime's own range.
    const int32_t unknownIds[] = {-1, 0, 7777777, kRegisterIdBase, kRegisterIdBase + 1, kNativeIdBase,
                                  kNativeIdBase + 1, SIMRT_FIRST_NATIVE_ID, INT32_MIN, INT32_MAX};
    // Ten ids give twenty calls, a set and a get each. The value pointer, port and type are well
    // formed, so the specified code FG_INVALID_ARGUMENT must come from the id.
    for (int32_t id : unknownIds) {
        add("set of id " + std::to_string(id), FG_INVALID_ARGUMENT, [id](const AppletExports& x, FgApplet** h) {
            int64_t value = 1;
            return x.Fg_setParameterWithType(h, id, &value, 0, FG_VALUE_TYPE_UINT32);
        });
        add("get of id " + std::to_string(id), FG_INVALID_ARGUMENT, [id](const AppletExports& x, FgApplet** h) {
            int64_t value = 0;
            return x.Fg_getParameterWithType(h, id, &value, 0, FG_VALUE_TYPE_UINT32);
        });
    }
    // Every dispatch row: a null value pointer, a wrong type code, ports
    // outside the board.
    for (const DispatchFacts& row : applet.rows) {
        // Used in labels only: an id that the description does not list shows as "?", while the
        // call still uses row.id.
        const std::string name = applet.name(row.id);
        // A row is tried only in the directions it supports, here and for the get below.
        if (row.set)
            add("set of " + name + " from null", kAnyError, [row](const AppletExports& x, FgApplet** h) {
                return x.Fg_setParameterWithType(h, row.id, nullptr, 0, FG_VALUE_TYPE_UINT32);
            });
        if (row.get)
            add("get of " + name + " into null", kAnyError, [row](const AppletExports& x, FgApplet** h) {
                return x.Fg_getParameterWithType(h, row.id, nullptr, 0, FG_VALUE_TYPE_UINT32);
            });
        // 0xFFFFFFFF becomes -1 when converted to a signed 32-bit port, so a check of the upper
        // bound alone on such a value would let it through.
        for (uint32_t port : {4u, 1000u, 0xFFFFFFFFu}) {
            if (row.set)
                add("set of " + name + " on port " + std::to_string(port), kAnyError,
                    [row, port](const AppletExports& x, FgApplet** h) {
                        // 512 bytes leave ample room whatever form the row reads, so the port is
                        // what is wrong. The first byte is 1 and the rest 0.
                        alignas(8) unsigned char value[512] = {1};
                        return x.Fg_setParameterWithType(h, row.id, value, port, FG_VALUE_TYPE_UINT32);
                    });
            if (row.get)
                add("get of " + name + " on port " + std::to_string(port), kAnyError,
                    [row, port](const AppletExports& x, FgApplet** h) {
                        alignas(8) unsigned char value[512] = {};
                        return x.Fg_getParameterWithType(h, row.id, value, port, FG_VALUE_TYPE_UINT32);
                    });
        }
        // Only gets are tried with these codes, since the question is what is written into the
        // caller's buffer.
        for (int32_t type : {0, 7, -1, 4097, 1 << 30}) {
            // The check below allows 16 bytes. That bound does not suit a text, or a row whose
            // form follows the caller's type code.
            if (row.kind == ValueKind::CallerType || row.kind == ValueKind::Text) continue;
            if (row.route == DispatchRoute::DescriptionQuery) continue;
            if (row.get)
                add("get of " + name + " as type " + std::to_string(type), kNoOverrun,
                    [row, type](const AppletExports& x, FgApplet** h) {
                        alignas(8) unsigned char value[512] = {};
                        const int32_t rc = x.Fg_getParameterWithType(h, row.id, value, 0, type);
                        // A row of a fixed kind reads and writes its own form
                        // whatever the code; it must not write past it.
                        (void)rc;
                        // The buffer starts as zeros and the first 16 bytes may change. An 8-byte
                        // double fills bytes 0 to 7 and passes; a nonzero byte 16 gives kOverrun.
                        for (std::size_t i = 16; i < sizeof value; ++i)
                            if (value[i] != 0) return kOverrun;
                        return kNoOverrun;
                    });
        }
    }
    // Names and indices.
    add("id of a null name", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Fg_getParameterIdByName(h, nullptr)};
    });
    // Both 0 and a negative code count as not found: 0 is turned into -1 to satisfy kAnyError,
    // while a positive id is returned as it is and fails the case.
    add("id of an unknown name", kAnyError, [](const AppletExports& x, FgApplet** h) {
        const int32_t id = x.Fg_getParameterIdByName(h, "FG_NO_SUCH_PARAMETER");
        return int64_t{id == 0 ? -1 : id};
    });
    for (int32_t index : {-1, 100000, INT32_MIN, INT32_MAX}) {
        // A pointer carries no code, so null is turned into -1 (refused) and anything else into 0,
        // which fails. The description, event name and shading object cases do the same.
        add("name at index " + std::to_string(index), kAnyError, [index](const AppletExports& x, FgApplet** h) {
            return int64_t{x.Fg_getParameterName(h, index) ? 0 : -1};
        });
        add("id at index " + std::to_string(index), kAnyError, [index](const AppletExports& x, FgApplet** h) {
            return int64_t{x.Fg_getParameterId(h, index)};
        });
    }
    // Description: ports outside the board, null and undersized buffers.
    for (int32_t port : {-1, 4, 1000}) {
        add("description of port " + std::to_string(port), kAnyError, [port](const AppletExports& x, FgApplet** h) {
            return int64_t{x.Fg_getParameterInfo(h, port) ? 0 : -1};
        });
        add("XML of port " + std::to_string(port), kAnyError, [port](const AppletExports& x, FgApplet** h) {
            uint64_t size = 0;
            return int64_t{x.Fg_getParameterInfoXML(h, port, nullptr, &size)};
        });
    }
    add("XML size into null", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Fg_getParameterInfoXML(h, 0, nullptr, nullptr)};
    });
    // The buffer has 80 bytes but the call is told 64. Bytes 64 to 79 are a guard filled with
    // 0x7f; if one changes, kOverrun is returned and differs from the expected
    // FG_BUFFER_TOO_SMALL.
    add("XML into an undersized buffer", FG_BUFFER_TOO_SMALL, [](const AppletExports& x, FgApplet** h) {
        std::vector<char> buffer(64 + 16, '\x7f');
        uint64_t size = 64;
        const int32_t rc = x.Fg_getParameterInfoXML(h, 0, buffer.data(), &size);
        for (std::size_t i = 64; i < buffer.size(); ++i)
            if (buffer[i] != '\x7f') return kOverrun;
        return int64_t{rc};
    });
    // Files: null and empty names, a directory.
    for (const char* file : {static_cast<const char*>(nullptr), "", "/", "/nonexistent-dir/x.mcf"}) {
        // A null pointer must not be appended to a std::string, so it gets a label of its own.
        const std::string label = file ? std::string("'") + file + "'" : "null";
        // Capturing the bare pointer is enough: it is null or points at a string literal, which
        // lives as long as the program.
        add("save to " + label, kAnyError, [file](const AppletExports& x, FgApplet** h) {
            return int64_t{x.Fg_saveConfig(h, file)};
        });
        add("load from " + label, kAnyError, [file](const AppletExports& x, FgApplet** h) {
            return int64_t{x.Fg_loadConfig(h, file)};
        });
    }
    // Events.
    add("event mask of null", kAnyError, [](const AppletExports& x, FgApplet** h) {
        // A mask of 0 means no event was found and is the refusal expected here.
        return int64_t{x.Fg_getEventMask(h, nullptr) == 0 ? -1 : 0};
    });
    // No bit, all bits and two bits (3 is bits 0 and 1): none of them selects exactly one event.
    for (uint64_t mask : {uint64_t{0}, ~uint64_t{0}, uint64_t{3}}) {
        add("event name of mask " + std::to_string(mask), kAnyError, [mask](const AppletExports& x, FgApplet** h) {
            return int64_t{x.Fg_getEventName(h, mask) ? 0 : -1};
        });
    }
    // Shading: ports outside the board, null shading objects, positions
    // outside the line.
    for (int32_t port : {-1, 4, 1000}) {
        add("shading object on port " + std::to_string(port), kAnyError, [port](const AppletExports& x, FgApplet** h) {
            // An object handed out for such a port is freed before the case fails, so later calls
            // do not start with it still allocated.
            ShadingHandle* s = x.Fg_AllocShading(h, 0, port);
            if (!s) return int64_t{-1};
            x.Fg_FreeShading(h, s);
            return int64_t{0};
        });
    }
    // From here to the line write the handle is good and the object is null, the reverse of
    // NullHandleEverywhere.
    add("free of a null shading object", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Fg_FreeShading(h, nullptr)};
    });
    add("sub value into null", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Shad_SetSubValueLine(h, nullptr, 0, 0, 1.0f)};
    });
    add("mult value into null", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Shad_SetMultValueLine(h, nullptr, 0, 0, 1.0f)};
    });
    add("noise flag into null", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Shad_SetFixedPatternNoiseLine(h, nullptr, 0, 0, 1)};
    });
    add("max line of null", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Shad_GetMaxLine(h, nullptr)};
    });
    add("access to null", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Shad_GetAccess(h, nullptr)};
    });
    add("release of null", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Shad_FreeAccess(h, nullptr)};
    });
    add("line write of null", kAnyError, [](const AppletExports& x, FgApplet** h) {
        return int64_t{x.Shad_WriteActLine(h, nullptr, 0)};
    });
    // Each position makes one case of five calls, and a single accepted call fails it.
    for (int32_t pos : {-1, 8192, INT32_MAX, INT32_MIN}) {
        add("shading values at " + std::to_string(pos), kAnyError, [pos](const AppletExports& x, FgApplet** h) {
            ShadingHandle* s = x.Fg_AllocShading(h, 0, 0);
            // An applet that gives no shading object on port 0 has refused already, so the case
            // passes.
            if (!s) return int64_t{-1};
            bool accepted = false;
            // The values are tried only once access is granted. If it is refused, accepted stays
            // false and the case passes as well.
            if (x.Shad_GetAccess(h, s) == 0) {
                // The list is evaluated completely before the loop starts, so all five calls are
                // made even if the first is accepted. The position goes in as the first
                // coordinate, then as the second, then as the line to write.
                for (int32_t rc : {x.Shad_SetSubValueLine(h, s, pos, 0, 1.0f), x.Shad_SetMultValueLine(h, s, pos, 0, 1.0f),
                                   x.Shad_SetFixedPatternNoiseLine(h, s, pos, 0, 1),
                                   x.Shad_SetSubValueLine(h, s, 0, pos, 1.0f), x.Shad_WriteActLine(h, s, pos)})
                    accepted = accepted || rc >= 0;
                // Access is released before the object is freed, and the result is returned only
                // after both, so an accepted value leaves nothing open either.
                x.Shad_FreeAccess(h, s);
            }
            x.Fg_FreeShading(h, s);
            return accepted ? int64_t{0} : int64_t{-1};
        });
    }
    // Pass-through functions on DMA channels outside the board.
    for (int32_t dma : {-1, 4, 1000}) {
        // The error comes from the runtime, not from the applet: whoever runs this list must first
        // set a failing result for Fg_AcquireEx, as the test below does.
        add("acquisition on DMA " + std::to_string(dma), kAnyError, [dma](const AppletExports& x, FgApplet** h) {
            return int64_t{x.Fg_AcquireEx(h, dma, 1, 0, nullptr)};
        });
    }
    return calls;
}

// All calls share one session, so a case must leave the applet running and give back what it took,
// or it disturbs those after it.
TEST_P(HostileArguments, EveryExportAnswersAnError) {
    AppletLibrary library(GetParam().library);
    // Declared after the library it uses, so it is destroyed first.
    AppletSession session(library);
    ASSERT_TRUE(session.started());
    // The runtime answers its pass-through functions with an error on a
    // channel outside the board.
    runtime.setResult("Fg_AcquireEx", SIMRT_ERR_INVALID_PARAMETER);
    for (const HostileCall& c : hostileCalls(GetParam())) {
        SCOPED_TRACE(c.what);
        const int64_t rc = c.call(*library, session.handle());
        // kAnyError is a marker and not an answer, hence the comparison with 0; every other
        // expectation, kNoOverrun included, must be matched exactly.
        if (c.expected == kAnyError)
            EXPECT_LT(rc, 0) << c.what;
        else
            EXPECT_EQ(rc, c.expected) << c.what;
        // Stops at the first call after which the session no longer counts as started, because the
        // remaining calls need its handle.
        ASSERT_TRUE(session.started());
    }
    // The applet still answers.
    int32_t width = 0;
    // Only the result code is checked, since the width itself depends on the applet.
    EXPECT_EQ(session.getInt(FG_WIDTH, width), 0);
}

// The applet's name becomes the suffix of the test name, so names must be unique and fit for a
// test name. Five applets and two tests give ten runs.
INSTANTIATE_TEST_SUITE_P(Applets, HostileArguments, ::testing::ValuesIn(hardenedApplets()), HardeningCaseName());

} // namespace
} // namespace qoro::test
