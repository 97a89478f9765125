// An applet started on the simulated board through its exports, with the
// runtime's controls and journal: the base of an applet's parameter-test
// fixture, which names the library and the applet's native names.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "node_lookup.h"
#include "applet_library.h"
#include "qoro/parameter_info_node.h"
#include "sim/hostrt5_control.h"

namespace qoro::test {

class AppletParameterTest : public ::testing::Test {
protected:
    AppletParameterTest(const AppletLibrary& library, const char* const* nativeNames, std::size_t nativeCount)
        : library_(library), nativeNames_(nativeNames), nativeCount_(nativeCount) {}

    void SetUp() override {
        runtime.reset();
        session = std::make_unique<AppletSession>(library_);
        ASSERT_TRUE(session->started());
        runtime.clearJournal();
    }
    void TearDown() override {
        session.reset();
        runtime.reset();
    }

    int32_t set(int32_t id, const void* value, int32_t type, uint32_t dma = 0) {
        return (*session)->Fg_setParameterWithType(session->handle(), id, value, dma, type);
    }
    int32_t get(int32_t id, void* value, int32_t type, uint32_t dma = 0) {
        return (*session)->Fg_getParameterWithType(session->handle(), id, value, dma, type);
    }
    int32_t setInt(int32_t id, int32_t value) { return set(id, &value, FG_VALUE_TYPE_UINT32); }
    int32_t setDouble(int32_t id, double value) { return set(id, &value, FG_VALUE_TYPE_DOUBLE); }
    int32_t getInt(int32_t id) {
        int32_t value = -1;
        EXPECT_EQ(get(id, &value, FG_VALUE_TYPE_UINT32), 0) << "get of " << id;
        return value;
    }
    double getDouble(int32_t id) {
        double value = -1;
        EXPECT_EQ(get(id, &value, FG_VALUE_TYPE_DOUBLE), 0) << "get of " << id;
        return value;
    }
    int32_t lastError() { return session->lastError(); }

    // Port 0's description node of a standard id, or null.
    const ParameterInfoNode* node(int32_t id) {
        return findParameterNode((*session)->Fg_getParameterInfo(session->handle(), 0), id);
    }
    uint32_t nodeMaximum(int32_t id) {
        const ParameterInfoNode* n = node(id);
        return n ? n->u.u32.maximum : 0;
    }
    double nodeMaximumDouble(int32_t id) {
        const ParameterInfoNode* n = node(id);
        return n ? n->u.dbl.maximum : 0;
    }
    int32_t nodeAccess(int32_t id) {
        const ParameterInfoNode* n = node(id);
        return n ? n->access : -1;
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

    // The native writes since the journal was last cleared, in order, as
    // "name=value" ("600=value" for the runtime's own ids).
    std::vector<std::string> writes() {
        std::vector<std::string> out;
        for (size_t i = 0; i < runtime.journalSize(); ++i) {
            const SimJournalEntry* e = runtime.journalEntry(i);
            if (std::strcmp(e->function, "Fg_setParameterWithType") != 0) continue;
            std::string name = nameOf(e->id);
            if (e->type == FG_VALUE_TYPE_DOUBLE)
                out.push_back(name + "=" + formatDouble(e->doubleValue));
            else
                out.push_back(name + "=" + std::to_string(e->intValue));
        }
        return out;
    }
    // Whether a call since the journal was last cleared touched a native.
    bool touched(const char* name) {
        const int32_t id = runtime.nativeId(name);
        for (size_t i = 0; i < runtime.journalSize(); ++i)
            if (runtime.journalEntry(i)->id == id) return true;
        return false;
    }
    // Calls that reached the runtime since the journal was last cleared.
    size_t runtimeCalls() { return runtime.journalSize(); }

    // The short name of a native id: the design name without its
    // "Device1_ProcessN_" prefix, or the number of a standard id.
    std::string nameOf(int32_t id) {
        if (id != 0)
            for (std::size_t i = 0; i < nativeCount_; ++i)
                if (runtime.nativeId(nativeNames_[i]) == id) return shortName(nativeNames_[i]);
        return std::to_string(id);
    }

    static std::string formatDouble(double v) {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", v);
        return text;
    }
    static std::string shortName(const char* name) {
        std::string s(name);
        const std::string prefix = "Device1_Process";
        if (s.rfind(prefix, 0) == 0 && s.size() > prefix.size() + 2) return s.substr(prefix.size() + 2);
        return s;
    }

    qoro::sim::RuntimeControl runtime;
    std::unique_ptr<AppletSession> session;

private:
    const AppletLibrary& library_;
    const char* const* nativeNames_;
    std::size_t nativeCount_;
};

} // namespace qoro::test
