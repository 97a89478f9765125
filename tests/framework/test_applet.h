// A minimal applet for the service tests: a few parameters of each kind
// that it saves to and loads from a configuration file's port section.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "qoro/framework/config_file_parser.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper.h"

namespace services_test {

// A value is found again by its key name, so a new shadow value needs the same key in
// saveParameters() and loadParameters(), at the same place in both orders.
class TestApplet : public qoro::FgWevWrapper {
public:
    // Ways for saveParameters() to go wrong on request: ReportFalse writes the keys and still
    // returns false, WriteError makes the installed write hook return false, and Throw leaves with
    // an int before the first write.
    enum class SaveFault { None, ReportFalse, WriteError, Throw };

    // Shadow values, in the order they are saved and loaded.
    int32_t width = 1024;
    int32_t format = 3;
    // Needs 12 significant digits, so the usual six of a default stream would turn it into 10.
    double exposure = 10.0000256001;
    // Has no finite decimal form, so text can hold it only rounded.
    double third = 1.0 / 3.0;
    // 18446744073709551615, which no signed 64-bit type can hold.
    uint64_t dna = UINT64_MAX;
    std::string lutFile = "lut/red & blue.lut";

    SaveFault saveFault = SaveFault::None;
    // Extra integer keys (name, value) written after the fixed ones.
    std::vector<std::pair<std::string, int32_t>> extraKeys;

    bool saveParameters(qoro::Fg_ConfigFileParser& parser) override {
        if (saveFault == SaveFault::WriteError) {
            // Installed before the first write, so the hook is already in place for the section
            // header.
            parser.setWriteHook([](const char*, std::size_t) { return false; });
        }
        // Thrown as a plain int, so a handler for std::exception does not catch it.
        if (saveFault == SaveFault::Throw) throw int(qoro::FG_OUT_OF_RANGE);
        bool ok = parser.writePortSection(0);
        // The call stands left of "&& ok" on purpose: with the operands swapped, one failed write
        // would skip the ones after it. This way the remaining keys are still attempted and ok
        // stays false.
        ok = parser.writeConfigFileIntKey("FG_WIDTH", width) && ok;
        ok = parser.writeConfigFileIntKey("FG_FORMAT", format) && ok;
        ok = parser.wrtiteConfigFileDoubleKey("FG_EXPOSURE", exposure) && ok;
        ok = parser.wrtiteConfigFileDoubleKey("FG_THIRD", third) && ok;
        ok = parser.writeConfigFileUInt64Key("FG_DNA", dna) && ok;
        ok = parser.writeConfigFile("FG_LUT_FILE", lutFile.c_str()) && ok;
        for (const auto& key : extraKeys) {
            ok = parser.writeConfigFileIntKey(key.first.c_str(), key.second) && ok;
        }
        return ok && saveFault != SaveFault::ReportFalse;
    }

    // Stores each value as it is read; stops at the first missing key.
    bool loadParameters(qoro::Fg_ConfigFileParser& parser) override {
        // A false return is no rollback. If FG_THIRD is missing, width, format and exposure
        // already hold the loaded values while dna and lutFile keep their old ones.
        if (parser.parsePortIntKey(0, "FG_WIDTH", width) != 0) return false;
        if (parser.parsePortIntKey(0, "FG_FORMAT", format) != 0) return false;
        if (parser.parsePortDoubleKey(0, "FG_EXPOSURE", exposure) != 0) return false;
        if (parser.parsePortDoubleKey(0, "FG_THIRD", third) != 0) return false;
        if (parser.parsePortUInt64Key(0, "FG_DNA", dna) != 0) return false;
        if (parser.parsePortStringKey(0, "FG_LUT_FILE", lutFile) != 0) return false;
        // The names must be filled in before loading, as they select the keys to read; only the
        // second member of each pair is replaced.
        for (auto& key : extraKeys) {
            if (parser.parsePortIntKey(0, key.first.c_str(), key.second) != 0) return false;
        }
        return true;
    }

    // The DMA overrides throw, so a test that reaches one by accident fails loudly.
    void processChannelToDma() override { throw std::runtime_error("processChannelToDma() is not implemented."); }
    void mapDmaToFormat() override { throw std::runtime_error("mapDmaToFormat() is not implemented."); }
    void setDmaAlignment() override { throw std::runtime_error("setDmaAlignment() is not implemented."); }
    void getDmaAlignment() override { throw std::runtime_error("getDmaAlignment() is not implemented."); }
    // Adds no nodes, so a test that needs parameters puts them into the tree itself.
    void buildParameterInfoTree() override {}
    int32_t setParameterWithType(int32_t, const void*, uint32_t, int32_t) override { return qoro::FG_INVALID_ARGUMENT; }
    int32_t getParameterWithType(int32_t, void*, uint32_t, int32_t) override { return qoro::FG_INVALID_ARGUMENT; }
    int32_t getParameterIdByName(const char*) override { return qoro::FG_INVALID_ARGUMENT; }
    const char* getParameterName(int32_t) override { return nullptr; }
    int32_t getParameterId(int32_t) override { return qoro::FG_INVALID_ARGUMENT; }
    int32_t getNrOfParameter() override { return 0; }
    const char* getVendorName() override { return "TestVendor"; }
    // The XML test for the applet operation compares against a header with this model name, so the
    // two must change together.
    const char* getAppletName() override { return "TestApplet"; }
    const char* getVersionString() override { return "1.3"; }
    int32_t getLoadAppletId() override { return 0; }
};

} // namespace services_test
