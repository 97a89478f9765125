// Nortak started on the simulated board through its exports, with the
// runtime's controls and journal; and design variants written to a
// temporary working directory that start-up reads as "Nortak.hap".
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "applet_library.h"
#include "external_design.h"
#include "parameter_fixture.h"
#include "nortak/native_parameters.h"
#include "qoro/parameter_info_node.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {

inline const AppletLibrary& nortakLibrary() {
    static AppletLibrary library(QORO_NORTAK_APPLET);
    return library;
}

inline std::string nortakDesignText() { return fileText(NORTAK_DESIGN_FILE); }

// A design text in place of the embedded image for as long as it lives,
// read as "Nortak.hap". An empty text writes no file.
class ExternalDesign : public ExternalHap {
public:
    explicit ExternalDesign(const std::string& text) : ExternalHap("Nortak.hap", text) {}
};

// The design text with one line replaced (the line must exist).
inline std::string replaceLine(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from + "\n");
    if (at == std::string::npos) throw std::runtime_error("design lacks line " + from);
    text.replace(at, from.size(), to);
    return text;
}

// A design name without its "Device1_ProcessN_" prefix.
inline std::string shortName(const char* name) {
    std::string s(name);
    const std::string prefix = "Device1_Process";
    if (s.rfind(prefix, 0) == 0 && s.size() > prefix.size() + 2) return s.substr(prefix.size() + 2);
    return s;
}

// Nortak's parameters through its exports: the shared fixture over
// Nortak's library and native names, with reads beside the writes.
class NortakParameters : public AppletParameterTest {
protected:
    NortakParameters() : AppletParameterTest(nortakLibrary(), qoro::nortak::kNativeNames, qoro::nortak::kNativeCount) {}

    using AppletParameterTest::get;
    using AppletParameterTest::set;
    FgApplet** handle() { return session->handle(); }
    // A 32-bit value, or a buffer the row reads in its own form.
    int32_t set(int32_t id, const void* value) { return set(id, value, FG_VALUE_TYPE_UINT32); }
    int32_t get(int32_t id, void* value) { return get(id, value, FG_VALUE_TYPE_UINT32); }

    void presetNativeDouble(const char* name, double value) {
        ASSERT_EQ(runtime.setNativeValue(name, &value, FG_VALUE_TYPE_DOUBLE), 0) << name;
    }

    // The native reads since the journal was last cleared, in order, as
    // "name=value".
    std::vector<std::string> reads() {
        std::vector<std::string> out;
        for (size_t i = 0; i < runtime.journalSize(); ++i) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::strcmp(e->function, "Fg_getParameterWithType") == 0)
                out.push_back(nameOf(e->id) + "=" + std::to_string(e->intValue));
        }
        return out;
    }
};

} // namespace qoro::test
