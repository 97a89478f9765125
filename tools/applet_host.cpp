// An example host: opens an applet library the way a frame-grabber host
// does (dlopen, Std_entry with a board handle) and runs, in this order:
// a configuration load, the parameter sets, the parameter reads, the list
// of every parameter with its id and value, a configuration save and the
// GenICam description. Results are printed with their names ("set FG_WIDTH
// = 5: -6000 (FG_OUT_OF_RANGE)"); a failed step is reported on the standard
// error and ends the run, so no later step runs after it. A refused value
// is reported with what the description tree allows for it, a file that
// cannot be read or written with the system's reason, a host runtime that
// does not load with the loader's message. After a load, each value the
// description tree does not allow is named as one that may not be in
// effect (valuesTheTreeDoesNotAllow). Every option, parameter name and
// value is checked before the first step, so a run with a malformed one
// runs no step. Every line on the standard error starts with
// "applet_host: ", the usage text after a usage error too. A standard
// output that cannot be written fails the run. It includes only the
// installed development headers (qoro/applet_api.h and what it includes)
// and its own files, and builds as C++17. The usage text (kSynopsis and
// kUsage below, printed by --help) lists the options, the exit codes and
// the environment switches:
//
//   applet_host <applet library> [--set NAME=VALUE]... [--get NAME]...
//               [--load FILE.mcf] [--save FILE.mcf] [--xml FILE] [--quiet]
//   applet_host -h | --help

#include <dlfcn.h>
#include <getopt.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "qoro/applet_api.h"
#include "result_text.h"
#include "value_text.h"

namespace {

using qoro::host::resultText;
using qoro::host::ValueTextError;

constexpr int kStepFailed = 1;
constexpr int kUsageError = 2;

const char kSynopsis[] =
    "usage: applet_host <applet library> [--set NAME=VALUE]... [--get NAME]...\n"
    "                   [--load FILE.mcf] [--save FILE.mcf] [--xml FILE] [--quiet]\n"
    "       applet_host -h | --help\n";
const char kUsage[] =
    "\n"
    "Opens the applet library on the board as a frame-grabber host does and runs\n"
    "the steps asked for in this order:\n"
    "  --load FILE.mcf    load a configuration file\n"
    "  --set NAME=VALUE   set a parameter (repeatable; the sets run in the order given)\n"
    "  --get NAME         print a parameter's value (repeatable, in the order given)\n"
    "  (without --quiet)  list every parameter with its id and value\n"
    "  --save FILE.mcf    save the configuration\n"
    "  --xml FILE         write the GenICam description to FILE\n"
    "A step that fails is reported on the standard error and ends the run: the\n"
    "steps after it do not run. A value the applet refuses as out of range or off\n"
    "its step is reported with what the description tree allows (its minimum,\n"
    "maximum and step, or its entries); a file that cannot be read or written,\n"
    "with the system's reason where it gives one, for a save also where the file\n"
    "or a symbolic link on its way is another user's, or the file has several\n"
    "names, in a sticky folder others may write to.\n"
    "A load answers 0 (FG_OK) also where it refused a value of the file: the value\n"
    "stays answered (its get answers it, a save writes it) but is not in effect.\n"
    "No export tells which, so after a load (not under --quiet) the host names each\n"
    "value of a writable parameter that its node in the description tree does not\n"
    "allow (outside its minimum and maximum, an integer off its step, or no entry\n"
    "of it) as \"load FILE: NAME = VALUE may not be in effect: the description tree\n"
    "allows ...\". Not named: a refused value its node allows (one refused by a rule\n"
    "between parameters, a text) and the values of read-only, \"DRA_\" and \"DPXA_\"\n"
    "parameters; a value kept for a mode that does not use it may be named while in\n"
    "effect. A named value is no failure.\n"
    "Other options:\n"
    "  --quiet            print only the values --get asks for, and what fails\n"
    "  -h, --help         print this text and exit\n"
    "\n"
    "The applet library is opened by its path; a name without a slash names a file\n"
    "in the working directory where there is one, and is searched for on the\n"
    "loader's path where there is none. Each file option is given at most once,\n"
    "with a name that is not empty; a configuration file name must contain \".mcf\".\n"
    "A number is written in decimal, with a minus sign where negative and never a\n"
    "plus sign: an integer without a leading zero (1024, -3), a floating-point value\n"
    "with or without a point and an exponent (2, 12.5, 1e-3; the decimal mark is a\n"
    "point), an enumeration value as its number or as the name the list shows\n"
    "beside it (FG_GRAY). Every option, parameter name and value is checked before\n"
    "the first step: a wrong one stops the run before it. A floating-point value or\n"
    "limit is printed with the fewest digits that read back as the same value\n"
    "(999.9999999999999, not 1000), so that it can be given back to --set.\n"
    "\n"
    "Exit codes:\n"
    "  0  every step succeeded\n"
    "  1  a step failed (the library does not load, the applet does not start or a\n"
    "     step's result is not 0, FG_OK: the steps after it did not run), or the\n"
    "     standard output could not be written\n"
    "  2  usage error: an unknown option, a missing library argument, an empty or\n"
    "     unknown parameter name, a value or file name that cannot be taken, or a\n"
    "     file option given twice\n"
    "\n"
    "Environment:\n"
    "  QORO_ENABLE_DRA=1            also list the design's registers, as \"DRA_\" parameters\n"
    "  QORO_ENABLE_DPXA=1           also list the design's native parameters, as \"DPXA_\"\n"
    "                               parameters (each read and set by the id the\n"
    "                               description tree gives it)\n"
    "  __QORO_FORCE_EXTERNAL_HAP    (any value) read <Applet>.hap from the working\n"
    "                               directory instead of the image in the library\n"
    "The two QORO_ENABLE_ switches take 1, yes, true or on, in any letter case.\n";

const char kMoreHelp[] = "(applet_host --help tells more)\n";

// Writes text on the standard error, every line after the prefix that
// every message of the host carries.
void printMessageLines(const char* text) {
    while (*text) {
        const char* end = std::strchr(text, '\n');
        const std::size_t length = end ? static_cast<std::size_t>(end - text) : std::strlen(text);
        std::fprintf(stderr, "applet_host: %.*s\n", static_cast<int>(length), text);
        text += end ? length + 1 : length;
    }
}

// Writes out what the standard output still holds. A write that failed,
// now or before, is reported: its output is lost.
bool outputWritten() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int error = errno;
    std::fprintf(stderr, "applet_host: cannot write the standard output%s%s\n", error ? ": " : "",
                 error ? std::strerror(error) : "");
    return false;
}

struct Options {
    std::string library;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<std::string> gets;
    std::optional<std::string> loadFile, saveFile, xmlFile;
    bool quiet = false;
};

// Reads the command line into options. Answers -1 to go on, or the exit
// code: 0 after printing the usage for -h or --help (wherever it stands,
// whatever else is wrong; 1 where it cannot be written), 2 for a usage
// error.
int readOptions(int argc, char** argv, Options& o) {
    enum { kSet = 256, kGet, kLoad, kSave, kXml, kQuiet };
    static const option kOptions[] = {
        {"help", no_argument, nullptr, 'h'},        {"set", required_argument, nullptr, kSet},
        {"get", required_argument, nullptr, kGet},  {"load", required_argument, nullptr, kLoad},
        {"save", required_argument, nullptr, kSave}, {"xml", required_argument, nullptr, kXml},
        {"quiet", no_argument, nullptr, kQuiet},    {nullptr, 0, nullptr, 0},
    };
    std::vector<std::string> problems;
    // A file option: once, with a name.
    auto takeFile = [&](const char* flag, std::optional<std::string>& file, const std::string& arg) {
        if (file)
            problems.push_back(std::string(flag) + " " + arg + ": " + flag +
                               " is given twice, first as " + *file);
        else if (arg.empty())
            problems.push_back(std::string(flag) + ": the file name is empty");
        if (!file) file = arg;
    };
    bool help = false;
    opterr = 0;
    // The leading "-" hands positional arguments over in their place.
    for (int c; (c = getopt_long(argc, argv, "-h", kOptions, nullptr)) != -1;) {
        const std::string arg = optarg ? optarg : "";
        switch (c) {
        case 'h': help = true; break;
        case 1:
            if (o.library.empty()) o.library = arg;
            else problems.push_back("unexpected argument '" + arg + "'");
            break;
        case kSet: {
            const auto eq = arg.find('=');
            if (eq == std::string::npos)
                problems.push_back("--set " + arg + ": expected NAME=VALUE");
            else if (eq == 0)
                problems.push_back("--set " + arg + ": the parameter name is empty");
            else
                o.sets.emplace_back(arg.substr(0, eq), arg.substr(eq + 1));
            break;
        }
        case kGet:
            if (arg.empty()) problems.push_back("--get: the parameter name is empty");
            else o.gets.push_back(arg);
            break;
        case kLoad: takeFile("--load", o.loadFile, arg); break;
        case kSave: takeFile("--save", o.saveFile, arg); break;
        case kXml: takeFile("--xml", o.xmlFile, arg); break;
        case kQuiet: o.quiet = true; break;
        default:
            // optopt: the option's code for a long option whose value is
            // missing, the letter of an unknown short option, 0 for an
            // unknown long option.
            if (optopt >= kSet)
                problems.push_back(std::string("option '") + argv[optind - 1] + "' needs a value");
            else if (optopt > 0)
                problems.push_back(std::string("unknown option '-") + static_cast<char>(optopt) + "'");
            else
                problems.push_back(std::string("unknown option '") + argv[optind - 1] + "'");
            break;
        }
    }
    if (help) {
        std::fputs(kSynopsis, stdout);
        std::fputs(kUsage, stdout);
        return outputWritten() ? 0 : kStepFailed;
    }
    // What follows "--".
    for (int i = optind; i < argc; ++i) {
        if (o.library.empty()) o.library = argv[i];
        else problems.push_back(std::string("unexpected argument '") + argv[i] + "'");
    }
    if (o.library.empty()) problems.push_back("the applet library is missing");
    // The applet reads and writes a configuration only under a name that
    // contains ".mcf" somewhere.
    for (const auto& [flag, file] : {std::pair{"--load", &o.loadFile}, {"--save", &o.saveFile}})
        if (*file && !(*file)->empty() && (*file)->find(".mcf") == std::string::npos)
            problems.push_back(std::string(flag) + " " + **file +
                               ": a configuration file name must contain \".mcf\"");
    if (problems.empty()) return -1;
    for (const auto& p : problems) std::fprintf(stderr, "applet_host: %s\n", p.c_str());
    printMessageLines(kSynopsis);
    printMessageLines(kMoreHelp);
    return kUsageError;
}

// The path dlopen opens the library argument by: the loader searches its
// path for a name without a slash, so such a name that names a file gets
// "./" in front, to open that file.
std::string libraryPath(const std::string& argument) {
    std::error_code error;
    if (argument.find('/') == std::string::npos && std::filesystem::exists(argument, error))
        return "./" + argument;
    return argument;
}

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
    if (!function) std::fprintf(stderr, "applet_host: the library does not export %s\n", symbol);
    return function != nullptr;
}

// Visits node and every node below it, each category before its children;
// a category's older root (the previous root of the same tree) after it.
template <class Visit>
void visitNodes(const ParameterInfoNode* node, Visit& visit) {
    for (; node; node = node->olderRoot && node->olderRoot->type == PARAMETER_INFO_CATEGORY
                            ? node->olderRoot
                            : nullptr) {
        visit(node);
        if (node->type != PARAMETER_INFO_CATEGORY || !node->u.category.children) continue;
        for (int32_t i = 0; i < node->u.category.childCount; ++i)
            if (const ParameterInfoNode* child = node->u.category.children[i]) visitNodes(child, visit);
    }
}

// The parameters of the description tree, from one walk of it: each node
// by id and each id by the node's name (the first the walk meets where
// older roots repeat an id or a name).
struct NodeIndex {
    std::map<int32_t, const ParameterInfoNode*> byId;
    std::map<std::string, int32_t> idByName;
};

NodeIndex indexNodes(const ParameterInfoNode* root) {
    NodeIndex nodes;
    auto visit = [&](const ParameterInfoNode* n) {
        if (n->type == PARAMETER_INFO_CATEGORY) return;
        nodes.byId.emplace(n->id, n);
        if (n->name) nodes.idByName.emplace(n->name, n->id);
    };
    visitNodes(root, visit);
    return nodes;
}

const ParameterInfoNode* nodeOf(const NodeIndex& nodes, int32_t id) {
    const auto found = nodes.byId.find(id);
    return found == nodes.byId.end() ? nullptr : found->second;
}

// The names the applet lists (Fg_getParameterName of every index).
std::set<std::string> listedNames(const Exports& x, FgApplet** applet) {
    std::set<std::string> names;
    const int32_t count = x.count(applet);
    for (int32_t i = 0; i < count; ++i)
        if (const char* name = x.name(applet, i)) names.insert(name);
    return names;
}

// The id of a parameter name: the name look-up's or, for a listed name the
// look-up has none for (a "DPXA_" parameter), the id of the description
// tree's node of that name; nullopt where neither gives one.
std::optional<int32_t> idOf(const Exports& x, FgApplet** applet, const NodeIndex& nodes,
                            const std::set<std::string>& listed, const std::string& name) {
    const int32_t id = x.idByName(applet, name.c_str());
    if (id >= 0) return id;
    if (!listed.count(name)) return std::nullopt;
    const auto found = nodes.idByName.find(name);
    if (found == nodes.idByName.end()) return std::nullopt;
    return found->second;
}

const char kNoId[] = "no id: neither the name look-up nor the description tree gives one";

// The kinds of parameter the applet lists only while an environment switch
// is on: the names' prefix and the switch.
const std::pair<const char*, const char*> kSwitchedKinds[] = {
    {"DRA_", "QORO_ENABLE_DRA"},
    {"DPXA_", "QORO_ENABLE_DPXA"},
};

bool ofASwitchedKind(const std::string& name) {
    for (const auto& kind : kSwitchedKinds)
        if (name.rfind(kind.first, 0) == 0) return true;
    return false;
}

// Why the applet has no id for a name: one it lists without an id, or an
// unknown one; for an unknown name of a switched kind when the applet lists
// none of that kind, the switch that lists them.
std::string whyNoId(const std::string& name, const std::set<std::string>& listed) {
    if (listed.count(name)) return name + " is listed with " + kNoId;
    std::string why = "unknown parameter " + name;
    for (const auto& [prefix, variable] : kSwitchedKinds) {
        if (name.rfind(prefix, 0) != 0) continue;
        const auto next = listed.lower_bound(prefix);
        if (next == listed.end() || next->rfind(prefix, 0) != 0)
            why += std::string(" (the applet lists its \"") + prefix + "\" parameters with " + variable + "=1)";
    }
    return why;
}

// A parameter as the description tree shows it: its node type and, for an
// enumeration, the names and values of its entries. A parameter the tree
// leaves out reads and writes as a 32-bit value.
struct Parameter {
    int32_t id = 0;
    int32_t type = PARAMETER_INFO_UINT32;
    std::vector<std::pair<std::string, int32_t>> entries;
};

Parameter describe(const NodeIndex& nodes, int32_t id) {
    Parameter p;
    p.id = id;
    const ParameterInfoNode* node = nodeOf(nodes, id);
    if (!node) return p;
    p.type = node->type;
    if (p.type == PARAMETER_INFO_ENUMERATION && node->u.enumeration.entryNames &&
        node->u.enumeration.entryValues)
        for (int32_t i = 0; i < node->u.enumeration.entryCount; ++i)
            if (const char* name = node->u.enumeration.entryNames[i])
                p.entries.emplace_back(name, node->u.enumeration.entryValues[i]);
    return p;
}

bool isArray(int32_t type) {
    return type == PARAMETER_INFO_INT_ARRAY || type == PARAMETER_INFO_DOUBLE_ARRAY ||
           type == PARAMETER_INFO_TYPE13_ARRAY;
}

// A value ready for Fg_setParameterWithType, read from its text before any
// call.
struct Value {
    int32_t valueType = FG_VALUE_TYPE_UINT32;
    union {
        uint32_t u32;
        uint64_t u64;
        double real;
    };
    std::string text;
    const void* data() const {
        if (valueType == FG_VALUE_TYPE_STRING) return text.c_str();
        return &u64;
    }
};

const char kNotWhole[] = "is not a whole decimal number";
const char kPlusSign[] = "has a plus sign (write the number without one)";

template <class T>
std::string rangeText() {
    using Limits = std::numeric_limits<T>;
    return std::to_string(Limits::min()) + " to " + std::to_string(Limits::max());
}

// Reads an integer of type T; on a refusal, the reason.
template <class T>
bool readWhole(const std::string& text, T& into, std::string& why) {
    switch (qoro::host::readInteger(text, into)) {
    case ValueTextError::None: return true;
    case ValueTextError::LeadingZero:
        why = "has a leading zero (write the number in decimal without one)";
        break;
    case ValueTextError::PlusSign: why = kPlusSign; break;
    case ValueTextError::OutOfRange:
        why = "is out of the range " + rangeText<T>() + " of the parameter's type";
        break;
    default: why = kNotWhole; break;
    }
    return false;
}

// Reads text as a value of the parameter; on a refusal, the reason.
bool readValue(const Parameter& p, const std::string& text, Value& v, std::string& why) {
    v.u64 = 0;
    switch (p.type) {
    case PARAMETER_INFO_STRING:
        v.valueType = FG_VALUE_TYPE_STRING;
        v.text = text;
        return true;
    case PARAMETER_INFO_DOUBLE:
        v.valueType = FG_VALUE_TYPE_DOUBLE;
        switch (qoro::host::readDecimal(text, v.real)) {
        case ValueTextError::None: return true;
        case ValueTextError::PlusSign: why = kPlusSign; return false;
        case ValueTextError::OutOfRange: why = "is out of the range of a double"; return false;
        default: why = "is not a decimal number (as 2, 12.5 or 1e-3, with a point as the decimal mark)"; return false;
        }
    case PARAMETER_INFO_UINT64:
        v.valueType = FG_VALUE_TYPE_UINT64;
        return readWhole(text, v.u64, why);
    case PARAMETER_INFO_INT64: {
        v.valueType = FG_VALUE_TYPE_UINT64;
        int64_t s = 0;
        if (!readWhole(text, s, why)) return false;
        v.u64 = static_cast<uint64_t>(s);
        return true;
    }
    case PARAMETER_INFO_INT32:
    case PARAMETER_INFO_ENUMERATION: {
        v.valueType = FG_VALUE_TYPE_UINT32;
        for (const auto& [name, value] : p.entries)
            if (name == text) {
                v.u32 = static_cast<uint32_t>(value);
                return true;
            }
        int32_t s = 0;
        if (!readWhole(text, s, why)) {
            if (!p.entries.empty() && why == kNotWhole) {
                why += " nor one of the names";
                for (const auto& entry : p.entries) why += " " + entry.first;
            }
            return false;
        }
        v.u32 = static_cast<uint32_t>(s);
        return true;
    }
    default:
        if (isArray(p.type)) {
            why = "cannot be taken: the parameter is an array, which this host does not set";
            return false;
        }
        v.valueType = FG_VALUE_TYPE_UINT32;
        return readWhole(text, v.u32, why);
    }
}

std::string valueText(const Exports& x, FgApplet** applet, const Parameter& p, int32_t& result) {
    char buffer[QORO_TEXT_VALUE_SIZE] = {};
    result = 0;
    switch (p.type) {
    case PARAMETER_INFO_DOUBLE: {
        double v = 0;
        result = x.get(applet, p.id, &v, 0, FG_VALUE_TYPE_DOUBLE);
        if (result == 0) return qoro::host::decimalText(v);
        break;
    }
    case PARAMETER_INFO_STRING:
        result = x.get(applet, p.id, buffer, 0, FG_VALUE_TYPE_STRING);
        buffer[sizeof buffer - 1] = '\0';
        break;
    case PARAMETER_INFO_UINT64:
    case PARAMETER_INFO_INT64: {
        uint64_t v = 0;
        result = x.get(applet, p.id, &v, 0, FG_VALUE_TYPE_UINT64);
        if (result != 0) break;
        if (p.type == PARAMETER_INFO_INT64)
            std::snprintf(buffer, sizeof buffer, "%" PRId64, static_cast<int64_t>(v));
        else
            std::snprintf(buffer, sizeof buffer, "%" PRIu64, v);
        break;
    }
    default: {
        if (isArray(p.type)) return "(array)";
        uint32_t v = 0;
        result = x.get(applet, p.id, &v, 0, FG_VALUE_TYPE_UINT32);
        if (result != 0) break;
        if (p.type == PARAMETER_INFO_UINT32) {
            std::snprintf(buffer, sizeof buffer, "%" PRIu32, v);
            break;
        }
        const auto s = static_cast<int32_t>(v);
        std::snprintf(buffer, sizeof buffer, "%" PRId32, s);
        for (const auto& [name, value] : p.entries)
            if (value == s) return std::string(buffer) + " (" + name + ")";
        break;
    }
    }
    if (result != 0) return "(error " + resultText(result) + ")";
    return buffer;
}

// A number of a node's limits as the host prints values: a limit printed
// reads back as the limit itself.
std::string numberText(double value) { return qoro::host::decimalText(value); }
template <class T>
std::string numberText(T value) {
    return std::to_string(value);
}

template <class T>
std::string limitsText(T minimum, T maximum, T step) {
    std::string text = numberText(minimum) + " to " + numberText(maximum);
    if (step != 0) text += " in steps of " + numberText(step);
    return text;
}

// The step of a double node, 0 where it has none: the description gives a
// double without a step the increment 0 or 2^-52 (the machine epsilon).
double doubleStep(const ParameterInfoNode& node) {
    const double increment = node.u.dbl.increment;
    return increment == std::numeric_limits<double>::epsilon() ? 0.0 : increment;
}

// What a node allows: its minimum, maximum and step (a step of 0 is left
// out), or its entries by name and value; empty for a node of another
// type.
std::string allowedText(const ParameterInfoNode& node) {
    switch (node.type) {
    case PARAMETER_INFO_UINT32: return limitsText(node.u.u32.minimum, node.u.u32.maximum, node.u.u32.increment);
    case PARAMETER_INFO_INT32: return limitsText(node.u.i32.minimum, node.u.i32.maximum, node.u.i32.increment);
    case PARAMETER_INFO_UINT64: return limitsText(node.u.u64.minimum, node.u.u64.maximum, node.u.u64.increment);
    case PARAMETER_INFO_INT64: return limitsText(node.u.i64.minimum, node.u.i64.maximum, node.u.i64.increment);
    case PARAMETER_INFO_DOUBLE: return limitsText(node.u.dbl.minimum, node.u.dbl.maximum, doubleStep(node));
    case PARAMETER_INFO_ENUMERATION: {
        const auto& e = node.u.enumeration;
        if (!e.entryValues || e.entryCount <= 0) return {};
        std::string text = "one of";
        for (int32_t i = 0; i < e.entryCount; ++i) {
            text += i == 0 ? " " : ", ";
            const char* name = e.entryNames ? e.entryNames[i] : nullptr;
            text += name ? std::string(name) + " (" + std::to_string(e.entryValues[i]) + ")"
                         : std::to_string(e.entryValues[i]);
        }
        return text;
    }
    default: return {};
    }
}

// Whether an integer lies within a node's minimum and maximum and on its
// step counted from the minimum (a step of 0 or 1 holds every integer).
template <class T>
bool onTheNode(T value, T minimum, T maximum, T step) {
    using Unsigned = std::make_unsigned_t<T>;
    if (value < minimum || value > maximum) return false;
    if (step <= 1) return true;
    const Unsigned distance = static_cast<Unsigned>(static_cast<Unsigned>(value) - static_cast<Unsigned>(minimum));
    return distance % static_cast<Unsigned>(step) == 0;
}

// Whether a node allows the value its parameter answers: a number within
// its minimum and maximum, an integer also on its step, an enumeration
// value one of its entries. A floating-point value is not held to the
// node's step, which the setters do not hold it to either (a line period
// of 100.5 on a step of 0.008 is taken). True where the node tells nothing
// (a text, an array, an enumeration without entries) or the get fails.
bool nodeAllowsItsValue(const Exports& x, FgApplet** applet, const ParameterInfoNode& node) {
    uint32_t narrow = 0;
    uint64_t wide = 0;
    double real = 0;
    switch (node.type) {
    case PARAMETER_INFO_UINT32: {
        const auto& n = node.u.u32;
        return x.get(applet, node.id, &narrow, 0, FG_VALUE_TYPE_UINT32) != 0 ||
               onTheNode(narrow, n.minimum, n.maximum, n.increment);
    }
    case PARAMETER_INFO_INT32: {
        const auto& n = node.u.i32;
        return x.get(applet, node.id, &narrow, 0, FG_VALUE_TYPE_UINT32) != 0 ||
               onTheNode(static_cast<int32_t>(narrow), n.minimum, n.maximum, n.increment);
    }
    case PARAMETER_INFO_UINT64: {
        const auto& n = node.u.u64;
        return x.get(applet, node.id, &wide, 0, FG_VALUE_TYPE_UINT64) != 0 ||
               onTheNode(wide, n.minimum, n.maximum, n.increment);
    }
    case PARAMETER_INFO_INT64: {
        const auto& n = node.u.i64;
        return x.get(applet, node.id, &wide, 0, FG_VALUE_TYPE_UINT64) != 0 ||
               onTheNode(static_cast<int64_t>(wide), n.minimum, n.maximum, n.increment);
    }
    case PARAMETER_INFO_DOUBLE:
        return x.get(applet, node.id, &real, 0, FG_VALUE_TYPE_DOUBLE) != 0 ||
               (node.u.dbl.minimum <= real && real <= node.u.dbl.maximum);
    case PARAMETER_INFO_ENUMERATION: {
        const auto& e = node.u.enumeration;
        if (!e.entryValues || e.entryCount <= 0) return true;
        if (x.get(applet, node.id, &narrow, 0, FG_VALUE_TYPE_UINT32) != 0) return true;
        for (int32_t i = 0; i < e.entryCount; ++i)
            if (e.entryValues[i] == static_cast<int32_t>(narrow)) return true;
        return false;
    }
    default: return true;
    }
}

// The values a load may have left answered but not in effect, as far as
// the exports show them. A load answers 0 while it keeps a value it refused
// answered (its get answers it, a save writes it) but not in effect, and
// no export tells which; a set of the value to find out would act beyond
// it (a trigger mode's set runs transitions). So the description tree is
// read: each value of a parameter of the applet's own (not a "DRA_" or
// "DPXA_" one, which a load does not set) whose node is writable and does
// not allow it, in the list's order, as "FG_WIDTH = 99999 may not be in
// effect: the description tree allows 32 to 16384 in steps of 16". A
// refused value its node allows (one a rule between parameters refused, a
// text) is not among them, nor a value of a read-only node, whose limits
// need not hold it; a value the applet keeps for a mode that does not use
// it may be among them although in effect. The reads are the list's
// look-ups and gets, which leave the applet as it is but for the last
// error a get that fails stores.
std::vector<std::string> valuesTheTreeDoesNotAllow(const Exports& x, FgApplet** applet) {
    std::vector<std::string> lines;
    const NodeIndex nodes = indexNodes(x.tree(applet, 0));
    const int32_t count = x.count(applet);
    for (int32_t i = 0; i < count; ++i) {
        const char* name = x.name(applet, i);
        if (!name || ofASwitchedKind(name)) continue;
        const auto id = nodes.idByName.find(name);
        const ParameterInfoNode* node = id == nodes.idByName.end() ? nullptr : nodeOf(nodes, id->second);
        if (!node || !(node->access & PARAMETER_ACCESS_WRITE) || nodeAllowsItsValue(x, applet, *node)) continue;
        int32_t r = 0;
        const std::string value = valueText(x, applet, describe(nodes, id->second), r);
        lines.push_back(std::string(name) + " = " + value + " may not be in effect: the description tree allows " +
                        allowedText(*node));
    }
    return lines;
}

// The codes by which a set refuses a value that is out of its range or off
// its step: the applet's and the host runtime's.
bool refusesTheValue(int32_t result) {
    return result == qoro::FG_OUT_OF_RANGE || result == qoro::FG_STEP_MISMATCH ||
           result == qoro::FG_OUTSIDE_LIMITS;
}

// The system's reason why a file cannot be read, from what it answers for
// the path; empty where it gives none.
std::string unreadableReason(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::strerror(errno);
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode)) return "not a regular file";
    if (::access(path.c_str(), R_OK) != 0) return std::strerror(errno);
    return {};
}

// A sticky folder that others than its owner may write to: everyone (as
// /tmp) or its group (mode 1770 or 1775). Whoever may write there may put
// a name there, so a save follows no symbolic link there, and writes no
// existing file there, that belongs to another user: to neither the saver
// nor the folder's owner; nor a file there with more than one name.
bool stickyAndShared(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool anotherUsers(const struct stat& folder, const struct stat& name) {
    return name.st_uid != ::geteuid() && name.st_uid != folder.st_uid;
}

const char kStickyAndShared[] = " in a sticky folder others may write to";

// As many symbolic links as the system follows in one name.
constexpr int kMaxLinksFollowed = 40;

// The reason a save refuses the file a name leads to, or a symbolic link on
// the way, from what the system answers for them; empty where neither is
// the cause. The name is followed a part at a time, as a save follows it,
// so that each link and the file are judged in the folder that holds them:
// another user's link or file, or a file with more than one name, in a
// sticky folder others may write to; an existing file the user may not
// write, or may not read where no new file can replace it (it has another
// name or another owner) and it is written in place. A part that is
// missing or no folder, and a link that cannot be read, are left to the
// folder's reasons.
std::string refusedFileReason(const std::string& path) {
    std::vector<std::string> parts;  // the parts still to be followed, the next one last
    const auto push = [&parts](const std::string& name) {
        std::size_t end = name.size();
        while (end > 0) {
            const std::size_t slash = name.rfind('/', end - 1);
            const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
            if (begin < end) parts.push_back(name.substr(begin, end - begin));
            if (slash == std::string::npos) break;
            end = slash;
        }
    };
    push(path);
    std::string folder = !path.empty() && path[0] == '/' ? "/" : ".";
    int followed = 0;
    while (!parts.empty()) {
        const std::string part = std::move(parts.back());
        parts.pop_back();
        const std::string name = folder == "." ? part : (folder == "/" ? "" : folder) + "/" + part;
        struct stat folderStatus {}, status {};
        if (::stat(folder.c_str(), &folderStatus) != 0 || ::lstat(name.c_str(), &status) != 0) return {};
        if (S_ISLNK(status.st_mode)) {
            if (stickyAndShared(folderStatus) && anotherUsers(folderStatus, status))
                return "another user's symbolic link " + name + kStickyAndShared;
            std::vector<char> text(PATH_MAX);
            const ssize_t length = ::readlink(name.c_str(), text.data(), text.size());
            if (++followed > kMaxLinksFollowed || length <= 0 || static_cast<std::size_t>(length) >= text.size())
                return {};
            if (text[0] == '/') folder = "/";
            push(std::string(text.data(), static_cast<std::size_t>(length)));
            continue;
        }
        if (!parts.empty()) {
            if (!S_ISDIR(status.st_mode)) return {};
            folder = name;
            continue;
        }
        if (!S_ISREG(status.st_mode)) return {};
        if (stickyAndShared(folderStatus)) {
            if (anotherUsers(folderStatus, status)) return std::string("another user's file") + kStickyAndShared;
            if (status.st_nlink > 1)
                return "a file with " + std::to_string(status.st_nlink) + " names (hard links)" + kStickyAndShared;
        }
        if (::access(name.c_str(), W_OK) != 0) return std::strerror(errno);
        const bool replaceable = status.st_nlink == 1 && status.st_uid == ::geteuid();
        if (!replaceable && ::access(name.c_str(), R_OK) != 0) return std::strerror(errno);
        return {};
    }
    return {};
}

// The system's reason why a file cannot be written in its place, from what
// it answers for the path, for the file and the symbolic links it leads
// through (refusedFileReason) and for its directory (where a save writes
// its new file before it replaces the old one); empty where it gives none.
std::string unwritableReason(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
        if (!S_ISREG(status.st_mode)) return "not a regular file";
    } else if (errno != ENOENT) {
        return std::strerror(errno);
    }
    if (std::string why = refusedFileReason(path); !why.empty()) return why;
    std::string directory = std::filesystem::path(path).parent_path().string();
    if (directory.empty()) directory = ".";
    if (::stat(directory.c_str(), &status) != 0) return std::strerror(errno);
    if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
    if (::access(directory.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return {};
}

// Writes the document to path; on failure, the system's reason.
bool writeFile(const std::string& path, const char* data, size_t size, std::string& why) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(data, 1, size, out) == size && std::fflush(out) == 0;
    if (!ok) why = std::strerror(errno);
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (const int exit = readOptions(argc, argv, o); exit >= 0) return exit;

    void* library = dlopen(libraryPath(o.library).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "applet_host: cannot load %s: %s\n", o.library.c_str(), dlerror());
        return kStepFailed;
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
        return kStepFailed;

    if (!o.quiet) {
        void* text = nullptr;
        x.info(qoro::INFO_NAME, 0, 0, nullptr, &text);
        const std::string appletName = text ? static_cast<const char*>(text) : "?";
        text = nullptr;
        x.info(qoro::INFO_VERSION, 0, 0, nullptr, &text);
        std::printf("applet %s, version %s\n", appletName.c_str(), text ? static_cast<const char*>(text) : "?");
    }

    // Any non-null pointer stands for the board on the simulated stack.
    static char board[64];
    int32_t error = 0;
    FgApplet* applet = x.stdEntry(board, &error, 0);
    if (!applet) {
        // Where the host runtime did not load, the loader says why; read
        // before any other call to the loader.
        const char* loaderMessage = error == qoro::FG_HOST_RUNTIME_MISSING ? dlerror() : nullptr;
        std::fprintf(stderr, "applet_host: Std_entry failed with %s%s%s\n", resultText(error).c_str(),
                     loaderMessage ? ": " : "", loaderMessage ? loaderMessage : "");
        return kStepFailed;
    }
    // The run's exit code: a run that succeeded fails where its output was
    // not written.
    auto finish = [&](int status) {
        if (!outputWritten() && status == 0) status = kStepFailed;
        x.freeGrabber(&applet);
        dlclose(library);
        return status;
    };

    // Every name and value is checked before the first step.
    const NodeIndex startNodes = indexNodes(x.tree(&applet, 0));
    const std::set<std::string> listed = listedNames(x, &applet);
    auto lookUp = [&](const std::string& name, Parameter& p, std::string& why) {
        const std::optional<int32_t> id = idOf(x, &applet, startNodes, listed, name);
        if (!id) {
            why = whyNoId(name, listed);
            return false;
        }
        p = describe(startNodes, *id);
        return true;
    };
    std::vector<std::pair<Parameter, Value>> sets;
    std::vector<Parameter> gets;
    bool refused = false;
    for (const auto& [name, given] : o.sets) {
        Parameter p;
        Value v{};
        std::string why;
        if (lookUp(name, p, why) && !readValue(p, given, v, why))
            why = "the value '" + given + "' of " + name + " " + why;
        if (!why.empty()) {
            std::fprintf(stderr, "applet_host: --set %s=%s: %s\n", name.c_str(), given.c_str(),
                         why.c_str());
            refused = true;
        }
        sets.emplace_back(p, v);
    }
    for (const auto& name : o.gets) {
        Parameter p;
        std::string why;
        if (!lookUp(name, p, why)) {
            std::fprintf(stderr, "applet_host: --get %s: %s\n", name.c_str(), why.c_str());
            refused = true;
        }
        gets.push_back(p);
    }
    if (refused) {
        std::fputs("applet_host: no step was run\n", stderr);
        return finish(kUsageError);
    }

    // A step's outcome: a success is printed unless --quiet; a failure is
    // printed on the standard error and ends the run.
    auto succeeded = [&](bool ok, const std::string& line) {
        if (!ok) std::fprintf(stderr, "applet_host: %s\n", line.c_str());
        else if (!o.quiet) std::printf("%s\n", line.c_str());
        return ok;
    };
    if (o.loadFile) {
        const int32_t r = x.load(&applet, o.loadFile->c_str());
        std::string cause;
        if (r == qoro::FG_FILE_UNREADABLE) {
            const std::string why = unreadableReason(*o.loadFile);
            if (!why.empty()) cause = ": cannot read the file: " + why;
        }
        if (!succeeded(r == 0, "load " + *o.loadFile + ": " + resultText(r) + ", last error " +
                                   resultText(x.lastError(&applet)) + cause))
            return finish(kStepFailed);
        // Information on a load that succeeded, not a failure: printed with
        // the load's line, so not under --quiet.
        if (!o.quiet)
            for (const std::string& line : valuesTheTreeDoesNotAllow(x, &applet))
                std::printf("load %s: %s\n", o.loadFile->c_str(), line.c_str());
    }
    for (size_t i = 0; i < sets.size(); ++i) {
        const auto& [p, v] = sets[i];
        const int32_t r = x.set(&applet, p.id, v.data(), 0, v.valueType);
        std::string cause;
        // -12 also stands for a missing host function: the description
        // tree's access tells a read-only parameter.
        if (r == qoro::FG_PARAMETER_READ_ONLY) {
            const ParameterInfoNode* node = nodeOf(indexNodes(x.tree(&applet, 0)), p.id);
            if (node && !(node->access & PARAMETER_ACCESS_WRITE)) cause = ": the parameter is read-only";
        }
        // The limits as the tree shows them after the refusal: a partner's
        // value may have moved them.
        if (refusesTheValue(r)) {
            const ParameterInfoNode* node = nodeOf(indexNodes(x.tree(&applet, 0)), p.id);
            const std::string allowed = node ? allowedText(*node) : std::string();
            if (!allowed.empty()) cause = ": the description tree allows " + allowed;
        }
        if (!succeeded(r == 0, "set " + o.sets[i].first + " = " + o.sets[i].second + ": " + resultText(r) + cause))
            return finish(kStepFailed);
    }
    // The values asked for are printed under --quiet too.
    for (size_t i = 0; i < gets.size(); ++i) {
        int32_t r = 0;
        const std::string value = valueText(x, &applet, gets[i], r);
        if (r != 0) {
            std::fprintf(stderr, "applet_host: get %s: %s\n", o.gets[i].c_str(), resultText(r).c_str());
            return finish(kStepFailed);
        }
        std::printf("get %s = %s\n", o.gets[i].c_str(), value.c_str());
    }

    if (!o.quiet) {
        const int32_t count = x.count(&applet);
        std::printf("%d parameters\n", count);
        const NodeIndex nodes = indexNodes(x.tree(&applet, 0));
        for (int32_t i = 0; i < count; ++i) {
            const char* name = x.name(&applet, i);
            if (!name) continue;
            const std::optional<int32_t> id = idOf(x, &applet, nodes, listed, name);
            if (!id) {
                std::printf("%4d  %-48s  (%s)\n", i, name, kNoId);
                continue;
            }
            int32_t r = 0;
            const std::string value = valueText(x, &applet, describe(nodes, *id), r);
            std::printf("%4d  %-48s %8d  %s\n", i, name, *id, value.c_str());
        }
    }

    if (o.saveFile) {
        const int32_t r = x.save(&applet, o.saveFile->c_str());
        std::string cause;
        if (r == qoro::FG_FILE_NOT_WRITTEN) {
            const std::string why = unwritableReason(*o.saveFile);
            if (!why.empty()) cause = ": cannot write the file: " + why;
        }
        if (!succeeded(r == 0, "save " + *o.saveFile + ": " + resultText(r) + cause)) return finish(kStepFailed);
    }
    if (o.xmlFile) {
        uint64_t size = 0;
        int32_t r = x.xml(&applet, 0, nullptr, &size);
        std::vector<char> document(size);
        if (r == 0) r = x.xml(&applet, 0, document.data(), &size);
        std::string outcome = resultText(r);
        bool done = r == 0;
        if (done && (size == 0 || size > document.size())) {
            done = false;
            outcome = "the applet answered a document of " + std::to_string(size) + " bytes";
        }
        std::string why;
        // The document's size counts its terminating zero.
        if (done && !writeFile(*o.xmlFile, document.data(), size - 1, why)) {
            done = false;
            outcome = "cannot write the file: " + why;
        }
        if (!succeeded(done, "GenICam description " + *o.xmlFile + ": " + outcome)) return finish(kStepFailed);
    }
    return finish(0);
}
