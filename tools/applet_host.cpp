// An example host: opens an applet library the way a frame-grabber host
// does (dlopen, Std_entry with a board handle), lists the applet's
// parameters with their values and, on request, sets parameters, saves or
// loads a configuration file and writes the GenICam description. Results
// are printed with their names ("-6000 (FG_OUT_OF_RANGE)"); the exit code
// is non-zero when any step fails.
//
//   applet_host <applet library> [--set NAME=VALUE]... [--load FILE.mcf]
//               [--save FILE.mcf] [--xml FILE] [--quiet]

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "qoro/applet_api.h"
#include "qoro/framework/parameter_info_walk.h"
#include "result_text.h"

namespace {

using qoro::host::resultText;

struct Exports {
    decltype(&Std_entry) stdEntry;
    decltype(&Info) info;
    decltype(&Fg_FreeGrabber) freeGrabber;
    decltype(&Fg_getNrOfParameter) count;
    decltype(&Fg_getParameterName) name;
    decltype(&Fg_getParameterIdByName) idByName;
    decltype(&Fg_getParameterWithType) get;
    decltype(&Fg_setParameterWithType) set;
    decltype(&Fg_getParameterInfo) tree;
    decltype(&Fg_getParameterInfoXML) xml;
    decltype(&Fg_saveConfig) save;
    decltype(&Fg_loadConfig) load;
    decltype(&Fg_getLastErrorNumber) lastError;
};

template <class F>
bool resolve(void* library, const char* symbol, F& function) {
    function = reinterpret_cast<F>(dlsym(library, symbol));
    if (!function) std::fprintf(stderr, "the library does not export %s\n", symbol);
    return function != nullptr;
}

// Node type of every parameter id in the applet's description tree.
void collectTypes(const ParameterInfoNode* root, std::map<int32_t, int32_t>& types) {
    qoro::forEachNode(root, [&](const ParameterInfoNode* n, const ParameterInfoNode*) {
        if (n->type != PARAMETER_INFO_CATEGORY) types[n->id] = n->type;
    });
}

std::string valueText(const Exports& x, FgApplet** applet, int32_t id, int32_t nodeType) {
    char buffer[1024] = {};
    int32_t result = 0;
    switch (nodeType) {
    case PARAMETER_INFO_DOUBLE: {
        double v = 0;
        result = x.get(applet, id, &v, 0, FG_VALUE_TYPE_DOUBLE);
        if (result == 0) std::snprintf(buffer, sizeof buffer, "%.12g", v);
        break;
    }
    case PARAMETER_INFO_STRING:
        result = x.get(applet, id, buffer, 0, FG_VALUE_TYPE_STRING);
        break;
    case PARAMETER_INFO_UINT64:
    case PARAMETER_INFO_INT64: {
        uint64_t v = 0;
        result = x.get(applet, id, &v, 0, FG_VALUE_TYPE_UINT64);
        if (result == 0) std::snprintf(buffer, sizeof buffer, "%llu", static_cast<unsigned long long>(v));
        break;
    }
    case PARAMETER_INFO_INT_ARRAY:
    case PARAMETER_INFO_DOUBLE_ARRAY:
        return "(array)";
    default: {
        int32_t v = 0;
        result = x.get(applet, id, &v, 0, FG_VALUE_TYPE_UINT32);
        if (result == 0) std::snprintf(buffer, sizeof buffer, "%d", v);
        break;
    }
    }
    if (result != 0) return "(error " + resultText(result) + ")";
    return buffer;
}

int32_t setValue(const Exports& x, FgApplet** applet, int32_t id, int32_t nodeType,
                 const std::string& text) {
    switch (nodeType) {
    case PARAMETER_INFO_DOUBLE: {
        const double v = std::strtod(text.c_str(), nullptr);
        return x.set(applet, id, &v, 0, FG_VALUE_TYPE_DOUBLE);
    }
    case PARAMETER_INFO_STRING:
        return x.set(applet, id, text.c_str(), 0, FG_VALUE_TYPE_STRING);
    case PARAMETER_INFO_UINT64:
    case PARAMETER_INFO_INT64: {
        const uint64_t v = std::strtoull(text.c_str(), nullptr, 0);
        return x.set(applet, id, &v, 0, FG_VALUE_TYPE_UINT64);
    }
    default: {
        const int32_t v = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 0));
        return x.set(applet, id, &v, 0, FG_VALUE_TYPE_UINT32);
    }
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: applet_host <applet library> [--set NAME=VALUE]... [--load FILE.mcf]\n"
                 "                   [--save FILE.mcf] [--xml FILE] [--quiet]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::vector<std::pair<std::string, std::string>> sets;
    std::string saveFile, loadFile, xmlFile;
    bool quiet = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--set" && next(v)) {
            const auto eq = v.find('=');
            if (eq == std::string::npos) return usage();
            sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (arg == "--save" && next(saveFile)) {
        } else if (arg == "--load" && next(loadFile)) {
        } else if (arg == "--xml" && next(xmlFile)) {
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            return usage();
        }
    }

    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    Exports x{};
    if (!resolve(library, "Std_entry", x.stdEntry) || !resolve(library, "Info", x.info) ||
        !resolve(library, "Fg_FreeGrabber", x.freeGrabber) ||
        !resolve(library, "Fg_getNrOfParameter", x.count) ||
        !resolve(library, "Fg_getParameterName", x.name) ||
        !resolve(library, "Fg_getParameterIdByName", x.idByName) ||
        !resolve(library, "Fg_getParameterWithType", x.get) ||
        !resolve(library, "Fg_setParameterWithType", x.set) ||
        !resolve(library, "Fg_getParameterInfo", x.tree) ||
        !resolve(library, "Fg_getParameterInfoXML", x.xml) ||
        !resolve(library, "Fg_saveConfig", x.save) || !resolve(library, "Fg_loadConfig", x.load) ||
        !resolve(library, "Fg_getLastErrorNumber", x.lastError))
        return 1;

    void* text = nullptr;
    x.info(0x1050, 0, 0, nullptr, &text);
    const std::string appletName = text ? static_cast<const char*>(text) : "?";
    text = nullptr;
    x.info(0x1060, 0, 0, nullptr, &text);
    std::printf("applet %s, version %s\n", appletName.c_str(), text ? static_cast<const char*>(text) : "?");

    // Any non-null pointer stands for the board on the simulated stack.
    static char board[64];
    int32_t error = 0;
    FgApplet* applet = x.stdEntry(board, &error, 0);
    if (!applet) {
        std::fprintf(stderr, "Std_entry failed with %s\n", resultText(error).c_str());
        return 1;
    }
    int status = 0;

    std::map<int32_t, int32_t> types;
    collectTypes(x.tree(&applet, 0), types);
    auto typeOf = [&](int32_t id) {
        const auto t = types.find(id);
        return t == types.end() ? PARAMETER_INFO_UINT32 : t->second;
    };

    if (!loadFile.empty()) {
        const int32_t r = x.load(&applet, loadFile.c_str());
        std::printf("load %s: %s, last error %s\n", loadFile.c_str(), resultText(r).c_str(),
                    resultText(x.lastError(&applet)).c_str());
        if (r != 0) status = 1;
    }
    for (const auto& [name, value] : sets) {
        const int32_t id = x.idByName(&applet, name.c_str());
        const int32_t r = id < 0 ? id : setValue(x, &applet, id, typeOf(id), value);
        std::printf("set %s = %s: %s\n", name.c_str(), value.c_str(), resultText(r).c_str());
        if (r != 0) status = 1;
    }

    const int32_t count = x.count(&applet);
    std::printf("%d parameters\n", count);
    if (!quiet) {
        for (int32_t i = 0; i < count; ++i) {
            const char* name = x.name(&applet, i);
            if (!name) continue;
            const int32_t id = x.idByName(&applet, name);
            if (id < 0) {
                std::printf("%4d  %-48s  (published by the description tree)\n", i, name);
                continue;
            }
            std::printf("%4d  %-48s %8d  %s\n", i, name, id, valueText(x, &applet, id, typeOf(id)).c_str());
        }
    }

    if (!saveFile.empty()) {
        const int32_t r = x.save(&applet, saveFile.c_str());
        std::printf("save %s: %s\n", saveFile.c_str(), resultText(r).c_str());
        if (r != 0) status = 1;
    }
    if (!xmlFile.empty()) {
        uint64_t size = 0;
        int32_t r = x.xml(&applet, 0, nullptr, &size);
        std::vector<char> document(size);
        if (r == 0) r = x.xml(&applet, 0, document.data(), &size);
        bool done = r == 0;
        std::string outcome = resultText(r);
        if (done) {
            std::ofstream out(xmlFile, std::ios::binary);
            out.write(document.data(), static_cast<std::streamsize>(size - 1));
            out.close();
            if (out.fail()) {
                done = false;
                outcome = "cannot write the file";
            }
        }
        std::printf("GenICam description %s: %s\n", xmlFile.c_str(), outcome.c_str());
        if (!done) status = 1;
    }

    x.freeGrabber(&applet);
    dlclose(library);
    return status;
}
