// The suites of parameter behaviour that every applet of a kind shows
// through its exports, each in a file of its own beside this header (and a
// CMake object library of the same name):
//   region_suite.cpp          AppletRegion: the width and x-offset partners
//   camera_simulator_suite.cpp AppletCameraSimulator: the pixel frequency,
//                             a file's simulator height of 0
//   trigger_timing_suite.cpp  AppletTriggerTiming: a file's frame rate,
//                             downscale, pulse multiplication and signal
//                             selections that their setters refuse (the
//                             area-scan applets)
//   text_suite.cpp            AppletTexts: every text parameter of the tables
//   image_trigger_suite.cpp   LineScanImageTrigger: the line-scan image
//                             trigger after a hostile configuration
//   startup_suite.cpp         AppletStartup: the refused flag, the design's
//                             name and image, an external design, the
//                             native look-ups (a StartupCase per applet)
//   info_suite.cpp            AppletInfo: every query code, the texts, the
//                             symbol look-ups (an InfoCase per applet);
//                             AppletIcon: the icon, a 32x32 PNG (an
//                             IconCase per applet)
//   registry_suite.cpp        AppletRegistry: the standard parameters by
//                             index, name and id, the design's registers and
//                             natives widening the registry and the tree (a
//                             RegistryCase per applet); AppletEvents: the
//                             design's events and their aliases;
//                             AppletGenICam: the GenICam description (the
//                             same case); AppletEventDesign: the events of
//                             a variant design (an EventDesignCase each)
// An applet's test program links its core, its compiled tables
// (compiled_tables.h) and the suites it passes, and joins each with one
// line:
//
//   INSTANTIATE_TEST_SUITE_P(Ambrel, AppletRegion, ::testing::Values(ambrelCase()), AppletCaseName{});
//
// with ambrelCase() made once by appletCase(ambrelLibrary, kNativeNames,
// ambrelTables()) (or from kDescription and kDispatchTable, which compiles
// the applet's tables into the test); AppletStartup takes a StartupCase, the
// AppletCase with the facts of its design.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "applet_dispatch_suite.h"
#include "applet_library.h"
#include "compiled_tables.h"
#include "parameter_fixture.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_dispatch.h"
#include "startup_fixture.h"

namespace qoro::test {

// One applet for the suites: its library as the tests load it, its native
// names (for the journal's short names), its description tables and the
// facts of its dispatch rows.
struct AppletCase {
    const AppletLibrary& (*library)();
    const char* const* nativeNames;
    std::size_t nativeCount;
    const AppletDescription* description;
    std::vector<DispatchFacts> rows;

    const char* name() const { return description->appletName; }
};

template <class Applet, std::size_t N, std::size_t M>
AppletCase appletCase(const AppletLibrary& (*library)(), const char* const (&nativeNames)[M],
                      const AppletDescription& description, const DispatchTable<Applet, N>& table) {
    return {library, nativeNames, M, &description, dispatchFacts(table)};
}

template <std::size_t M>
AppletCase appletCase(const AppletLibrary& (*library)(), const char* const (&nativeNames)[M],
                      const CompiledTables& tables) {
    return {library, nativeNames, M, tables.description, tables.rows};
}

inline std::ostream& operator<<(std::ostream& out, const AppletCase& c) { return out << c.name(); }

struct AppletCaseName {
    std::string operator()(const ::testing::TestParamInfo<AppletCase>& info) const { return info.param.name(); }
};

// The applet of the case started on the simulated board (the parameter
// fixture's journal and look-ups), with a configuration file of its own.
class AppletSuiteTest : public AppletParameterTest, public ::testing::WithParamInterface<AppletCase> {
protected:
    AppletSuiteTest()
        : AppletParameterTest(GetParam().library(), GetParam().nativeNames, GetParam().nativeCount) {}

    // A fresh applet object on a reset runtime, the journal cleared.
    void restart() {
        session.reset();
        runtime.reset();
        session = std::make_unique<AppletSession>(GetParam().library());
        ASSERT_TRUE(session->started());
        runtime.clearJournal();
    }

    int32_t setText(int32_t id, const std::string& text) { return set(id, text.c_str(), FG_VALUE_TYPE_STRING); }

    // The configuration file of this test (ctest runs the cases in
    // parallel, so the name holds the test and its applet).
    std::string configPath() const {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        return ::testing::TempDir() + "suite_" + name + ".mcf";
    }
    // Saves into the test's file and answers the text saved.
    std::string save() {
        EXPECT_EQ((*session)->Fg_saveConfig(session->handle(), configPath().c_str()), 0);
        std::ifstream in(configPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Writes a text into the test's file and loads it.
    int32_t load(const std::string& text) {
        std::ofstream(configPath(), std::ios::binary | std::ios::trunc) << text;
        return (*session)->Fg_loadConfig(session->handle(), configPath().c_str());
    }
    void TearDown() override {
        std::remove(configPath().c_str());
        AppletParameterTest::TearDown();
    }

    // The facts of the case's rows.
    const std::vector<DispatchFacts>& rows() const { return GetParam().rows; }
    const AppletDescription& description() const { return *GetParam().description; }
};

// The suites (their tests in the files named at the top).
class AppletRegion : public AppletSuiteTest {};
class AppletCameraSimulator : public AppletSuiteTest {};
class AppletTriggerTiming : public AppletSuiteTest {};
class AppletTexts : public AppletSuiteTest {};
class LineScanImageTrigger : public AppletSuiteTest {};

// One applet for the start-up suite: the case and the facts of its design,
// written out by hand (so that a table or a build that changes them shows).
struct StartupCase {
    AppletCase applet;
    const char* hapName;     // the design's file name, "Teslin.hap"
    std::size_t natives;     // the natives start-up looks up
    uint64_t hapSize;        // the embedded design's size in bytes
    uint64_t builtHapSize;   // the size the build packed (its QORO_HAP_SIZE)
    const char* designFile;  // the applet's design file
};

inline std::ostream& operator<<(std::ostream& out, const StartupCase& c) { return out << c.applet.name(); }

struct StartupCaseName {
    std::string operator()(const ::testing::TestParamInfo<StartupCase>& info) const {
        return info.param.applet.name();
    }
};

// The start-up suite: the runtime's journal around a start, no applet
// object made by the fixture.
class AppletStartup : public AppletStartupTest, public ::testing::WithParamInterface<StartupCase> {
protected:
    const AppletLibrary& library() const { return GetParam().applet.library(); }
};

// One applet for the Info suite: its answers, written out by hand.
struct InfoQuery {
    int32_t query, arg1, arg2, result;  // the call with null outputs
};
struct InfoText {
    int32_t query;
    const char* expected;  // the text handed out through the data output
};
struct InfoLookUp {
    const char* symbol;
    int32_t result;  // the symbol query's answer
};
struct InfoCase {
    const char* applet;
    const AppletLibrary& (*library)();
    std::vector<InfoQuery> queries;
    std::vector<InfoText> texts;            // with 0x413 and 0x414, the two GUIDs
    const InfoSymbol* symbols;              // the applet's symbol table
    std::size_t symbolCount;                // its size
    std::size_t expectedSymbols;            // the size, written out where no other test does
    std::vector<InfoLookUp> lookUps;        // symbols beside the table's
};

template <class Symbols>
InfoCase infoCase(const char* applet, const AppletLibrary& (*library)(), std::vector<InfoQuery> queries,
                  std::vector<InfoText> texts, const Symbols& symbols, std::size_t expectedSymbols,
                  std::vector<InfoLookUp> lookUps) {
    return {applet,          library,        std::move(queries), std::move(texts), symbols.begin(), symbols.size(),
            expectedSymbols, std::move(lookUps)};
}

// One applet for the icon suite.
struct IconCase {
    const char* applet;
    const AppletLibrary& (*library)();
    uint64_t size;       // the icon's size in bytes, written out
    uint64_t builtSize;  // the size the build packed (its QORO_ICON_SIZE)
    bool alpha;          // an alpha channel
    bool colour;         // colour channels
};

template <class Case>
struct AppletNamed {
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const { return info.param.applet; }
};
inline std::ostream& operator<<(std::ostream& out, const InfoCase& c) { return out << c.applet; }
inline std::ostream& operator<<(std::ostream& out, const IconCase& c) { return out << c.applet; }

class AppletInfo : public ::testing::TestWithParam<InfoCase> {
protected:
    int32_t info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) const {
        return GetParam().library()->Info(query, arg1, arg2, value, data);
    }
};
class AppletIcon : public ::testing::TestWithParam<IconCase> {};

// One applet for the registry suite: the standard parameters and their
// count, written out by hand, and what the design's registers ("DRA_") and
// natives ("DPXA_") add when the environment switches them on.
struct NameAt {
    int32_t index;
    const char* name;
};
struct IdOfName {
    const char* name;
    int32_t id;  // Fg_getParameterIdByName's answer
};
struct RegisterNode {
    int32_t child;     // the node's place in "Direct Register Access"
    const char* text;  // with its type and maximum; null: not checked
    int32_t type;
    uint64_t maximum;
    int32_t access;  // -1: not checked
};
struct NativeNode {
    const char* design;  // the design parameter
    bool shown;          // a node "DPXA_<design>" in the tree; arrays have none
};
struct Widening {
    const char* registersOn;  // the spellings of "on" the applet's test sets
    const char* nativesOn;
    int32_t registers;              // the design's registers
    int32_t natives;                // its parameters that are not arrays
    const char* firstRegister;      // the name after the standard parameters
    int32_t firstRegisterId;
    std::vector<IdOfName> registerIds;  // registers looked up by name
    const char* firstNative;        // the name after the registers; null: "DPXA_" only
    std::vector<RegisterNode> registerNodes;
    std::vector<NativeNode> nativeNodes;
};
struct EventMask {
    const char* name;  // a design event or an alias
    uint64_t mask;     // Fg_getEventMask's answer; 0: not published
};
struct EventName {
    uint64_t mask;
    const char* name;  // Fg_getEventName's answer, or null
};
struct RegistryCase {
    AppletCase applet;
    int32_t standard;              // the count of standard parameters, written out where no other test does
    std::vector<NameAt> namesAt;   // spot checks by index
    std::vector<IdOfName> idsByName;  // names beside the table's
    Widening widening;
    std::vector<EventMask> eventMasks;  // of the applet's own design
    std::vector<EventName> eventNames;
    std::vector<const char*> features;  // in the GenICam description beside the catalogue's
};

inline std::ostream& operator<<(std::ostream& out, const RegistryCase& c) { return out << c.applet.name(); }

struct RegistryCaseName {
    std::string operator()(const ::testing::TestParamInfo<RegistryCase>& info) const {
        return info.param.applet.name();
    }
};

// The registry suite: the applet started afresh by each test, the switches
// cleared after it.
class AppletRegistry : public AppletStartupTest, public ::testing::WithParamInterface<RegistryCase> {
protected:
    const AppletLibrary& library() const { return GetParam().applet.library(); }
};
class AppletEvents : public AppletRegistry {};
class AppletGenICam : public AppletRegistry {};

// One variant design of an applet and the events it publishes.
struct EventDesignCase {
    const char* applet;
    const char* variant;                   // names the row
    const AppletLibrary& (*library)();
    const char* hapName;                   // the name start-up reads the design under
    std::string (*design)();               // the variant's text
    std::vector<EventMask> eventMasks;
    std::vector<EventName> eventNames;
};

inline std::ostream& operator<<(std::ostream& out, const EventDesignCase& c) {
    return out << c.applet << "_" << c.variant;
}

struct EventDesignCaseName {
    std::string operator()(const ::testing::TestParamInfo<EventDesignCase>& info) const {
        return std::string(info.param.applet) + "_" + info.param.variant;
    }
};

class AppletEventDesign : public AppletStartupTest, public ::testing::WithParamInterface<EventDesignCase> {};

} // namespace qoro::test
