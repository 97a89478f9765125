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
#include "nortak/native_parameters.h"
#include "qoro/parameter_info_node.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {

inline const AppletLibrary& nortakLibrary() {
    static AppletLibrary library(QORO_NORTAK_APPLET);
    return library;
}

inline std::string nortakDesignText() {
    std::ifstream in(NORTAK_DESIGN_FILE);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A design text in place of the embedded image for as long as it lives:
// written as Nortak.hap into a fresh working directory, with
// __QORO_FORCE_EXTERNAL_HAP set. An empty text writes no file.
class ExternalDesign {
public:
    explicit ExternalDesign(const std::string& text) {
        char pattern[] = "/tmp/nortak_design_XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary directory");
        directory_ = pattern;
        if (!text.empty()) std::ofstream(directory_ + "/Nortak.hap", std::ios::binary) << text;
        if (!::getcwd(previous_, sizeof previous_)) throw std::runtime_error("no working directory");
        if (::chdir(directory_.c_str()) != 0) throw std::runtime_error("cannot enter " + directory_);
        ::setenv("__QORO_FORCE_EXTERNAL_HAP", "1", 1);
    }
    ~ExternalDesign() {
        ::unsetenv("__QORO_FORCE_EXTERNAL_HAP");
        if (::chdir(previous_) != 0) std::perror("chdir");
        std::remove((directory_ + "/Nortak.hap").c_str());
        ::rmdir(directory_.c_str());
    }
    ExternalDesign(const ExternalDesign&) = delete;
    ExternalDesign& operator=(const ExternalDesign&) = delete;

private:
    std::string directory_;
    char previous_[4096] = {};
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

class NortakParameters : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.reset();
        session = std::make_unique<AppletSession>(nortakLibrary());
        ASSERT_TRUE(session->started()) << session->startError();
        runtime.clearJournal();
    }
    void TearDown() override {
        session.reset();
        runtime.reset();
    }

    FgApplet** handle() { return session->handle(); }
    int32_t set(int32_t id, const void* value, int32_t type = FG_VALUE_TYPE_UINT32, uint32_t dma = 0) {
        return (*session)->Fg_setParameterWithType(handle(), id, value, dma, type);
    }
    int32_t get(int32_t id, void* value, int32_t type = FG_VALUE_TYPE_UINT32, uint32_t dma = 0) {
        return (*session)->Fg_getParameterWithType(handle(), id, value, dma, type);
    }
    int32_t setInt(int32_t id, int32_t value) { return set(id, &value); }
    int32_t setDouble(int32_t id, double value) { return set(id, &value, FG_VALUE_TYPE_DOUBLE); }
    int32_t getInt(int32_t id) {
        int32_t value = -1;
        EXPECT_EQ(get(id, &value), 0) << "get of " << id;
        return value;
    }
    double getDouble(int32_t id) {
        double value = -1;
        EXPECT_EQ(get(id, &value, FG_VALUE_TYPE_DOUBLE), 0) << "get of " << id;
        return value;
    }

    // The value a native holds in the design.
    int64_t native(const char* name) {
        int64_t value = 0;
        EXPECT_EQ(runtime.getNativeValue(name, &value, FG_VALUE_TYPE_INT64), 0) << name;
        return value;
    }
    double nativeDouble(const char* name) {
        double value = 0;
        EXPECT_EQ(runtime.getNativeValue(name, &value, FG_VALUE_TYPE_DOUBLE), 0) << name;
        return value;
    }
    void presetNative(const char* name, int64_t value) {
        ASSERT_EQ(runtime.setNativeValue(name, &value, FG_VALUE_TYPE_INT64), 0) << name;
    }
    void presetNativeDouble(const char* name, double value) {
        ASSERT_EQ(runtime.setNativeValue(name, &value, FG_VALUE_TYPE_DOUBLE), 0) << name;
    }

    // The native writes since the journal was last cleared, in order, as
    // "name=value" with the name's "Device1_ProcessN_" prefix dropped
    // ("600=value" for the runtime's own ids).
    std::vector<std::string> writes() { return journalCalls("Fg_setParameterWithType"); }
    std::vector<std::string> reads() { return journalCalls("Fg_getParameterWithType"); }

    std::vector<std::string> journalCalls(const char* function) {
        std::vector<std::string> out;
        for (size_t i = 0; i < runtime.journalSize(); ++i) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::strcmp(e->function, function) != 0) continue;
            const std::string name = nameOf(e->id);
            if (e->type == FG_VALUE_TYPE_DOUBLE) {
                char text[64];
                std::snprintf(text, sizeof text, "%.17g", e->doubleValue);
                out.push_back(name + "=" + text);
            } else {
                out.push_back(name + "=" + std::to_string(e->intValue));
            }
        }
        return out;
    }
    size_t runtimeCalls() { return runtime.journalSize(); }

    std::string nameOf(int32_t id) {
        if (id != 0)
            for (const char* name : qoro::nortak::kNativeNames)
                if (runtime.nativeId(name) == id) return shortName(name);
        return std::to_string(id);
    }

    // Port 0's description node of a standard id, or null.
    const ParameterInfoNode* node(int32_t id) {
        const ParameterInfoNode* root = (*session)->Fg_getParameterInfo(handle(), 0);
        for (const ParameterInfoNode* r = root; r; r = r->olderRoot) {
            std::vector<const ParameterInfoNode*> stack{r};
            while (!stack.empty()) {
                const ParameterInfoNode* n = stack.back();
                stack.pop_back();
                if (n->type != PARAMETER_INFO_CATEGORY) {
                    if (n->id == id) return n;
                    continue;
                }
                for (int32_t i = 0; i < n->u.category.childCount; ++i) stack.push_back(n->u.category.children[i]);
            }
        }
        return nullptr;
    }

    qoro::sim::RuntimeControl runtime;
    std::unique_ptr<AppletSession> session;
};

} // namespace qoro::test
