// The rules of the source tree's layout, checked on the tree as text: a
// map from each file's path below the root ('/'-separated) to its content.
// Each check returns one line per breach ("file:line: what"), none for a
// tree that keeps the rule; the layout test runs them on the real tree and
// on small trees that break one rule each.
//
// The layers, from the bottom: the board interfaces and the platform, the
// framework, the area layer, the line-scan layer, the applets (one folder
// each below applets/). A file includes only from its own layer or one
// below, and an applet never from another applet.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qoro::layout {

using SourceTree = std::map<std::string, std::string>;
using Breaches = std::vector<std::string>;

// The C and C++ sources and CMake files below the given top folders of a
// root, read whole.
SourceTree readTree(const std::filesystem::path& root, const std::vector<std::string>& folders);

// Includes that reach a layer above the includer's, or another applet's
// folder. An include is looked up next to the includer first, then as the
// tail of a path in the tree; names found nowhere in the layers (the
// standard library, sim/, third parties) are not judged here.
Breaches upwardIncludes(const SourceTree& tree);

// CMake files of a layer or an applet that name a target defined in a
// layer above, or in another applet's folder (a link, a dependency or any
// other use outside comments).
Breaches foreignTargets(const SourceTree& tree);

// Includes on the applet side (framework/, area_layer/, line_scan_layer/,
// applets/) that would find a file of the simulated board stack (sim/) and
// nowhere else.
Breaches simulationIncludes(const SourceTree& tree);

// Ids given as bare numbers in the tables of the layers and the applets
// (and the framework's rows every applet shares, qoro/common/): a
// parameter's name followed by a number ({"FG_WIDTH", 100, ...}), or a
// number as the id argument of a function that takes an id, as its first
// parameter (int32_t id) or its first template parameter (int32_t Id),
// wherever the framework, a layer or an applet declares one
// (registryRow(100), defaultInt(100, 5), setterRow<8300, ...>()).
// Comments are not read.
Breaches bareIds(const SourceTree& tree);

// Files of an applet's folder that name another applet, in any case,
// comments and CMake files included.
Breaches appletsNamingOthers(const SourceTree& tree);

// Files of the applets' folders that carry out what the framework does for
// every applet over its tables: one that names an operation the framework
// walks the tables for (dispatchSet, dispatchGet, loadParameters,
// saveParameters, applyDefaults) or an entry point (Std_entry), comments
// and CMake files included, and an entry.cpp.
Breaches appletsRepeatingTheFramework(const SourceTree& tree);

// A text several applets show alike for one parameter they share: its
// description, or the parent path or display text of its description-tree
// node (a node alike in every field); the parameter's name, the text and
// the folders of those applets below applets/.
struct SharedText {
    std::string parameter;
    std::string text;
    std::set<std::string> applets;
};

// Shared texts not written out exactly once. A text is written out in a
// file of the layers (framework/, area_layer/, line_scan_layer/) or of an
// applet that shares it where a row of its parameter holds a string literal
// equal to the text (adjacent literals joined, escapes read). A literal
// belongs to the innermost bracket group around it that names any of the
// `parameters` (as an identifier or a string), when that group names only
// one: that group is the literal's row. The patch of a record's override,
// `kX.with({...})` (also after `.withHandler(...)`), names the parameter
// of kX's record, wherever that record stands. So an override of one field
// of a shared row writes out that field alone. One breach for a text written out
// in two files or more, naming each, and one for a text found in none: its
// rows are then written in a form this reading does not see, and the rule
// must learn it. Comments are not read.
Breaches sharedTextsWrittenTwice(const SourceTree& tree, const std::set<std::string>& parameters,
                                 const std::vector<SharedText>& shared);

} // namespace qoro::layout
