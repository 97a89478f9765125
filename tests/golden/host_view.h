// What a host sees of a started applet, written out as text for the golden
// files: everything reached through the 31 exports and the simulated
// runtime's journal, nothing of the applet's own tables. Pointers are never
// written (a tree node refers to another by its number in the walk, a
// handle by what it is); the caller replaces machine paths with
// normalised().
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "applet_library.h"
#include "qoro/parameter_info_node.h"
#include "sim/hostrt5_control.h"

namespace qoro::test::golden {

// A double with every digit it needs to read back the same.
std::string formatDouble(double value);
// A text in double quotes, control characters and bytes past ASCII escaped
// (\xNN), a run of 32 or more of one printable character as <c x count>;
// null as null.
std::string quoted(const char* text);
// 64-bit FNV-1a of a block of bytes, as 16 hex digits.
std::string hashOf(const void* bytes, std::size_t size);

// The text with the scratch directory written as <scratch> and the unique
// part of a temporary file's name as XXXXXX.
std::string normalised(std::string text, const std::string& scratch);

// The parameters by index (name, id, the id by name, the description query)
// and the answers of the lookups to names and indices that do not exist.
std::string describeParameters(AppletSession& session);

// Every node of every port's description tree, in the order of the walk,
// with all its fields; ports without a tree say so.
std::string describeTree(AppletSession& session);
// The enumeration entry names of port 0's tree, in tree order, each once.
std::vector<std::string> enumerationNames(AppletSession& session);

// The XML of a port as the size protocol hands it out; false when the
// port has none (result is then the code).
bool parameterInfoXml(AppletSession& session, int32_t port, std::string& xml, int32_t& result);

// The event of each mask bit and the mask of each event name.
std::string describeEvents(AppletSession& session);

// The Info answer of every query code that answers, with the variants of
// its arguments that answer differently, and the value of each symbol.
// The board and HAP handles of the start-up are written as such.
std::string describeInfo(const AppletExports& exports, const std::vector<std::string>& symbols,
                         const void* boardHandle, const void* hapHandle);

// The runtime's journal as lines: each call with its arguments and result,
// native ids by the names the journal looked them up under, handles by
// what they are. The journal keeps no elements of a block write: the line
// shows a hash of what the design holds in the block's range when the line
// is written (right after the call in the sweep, at the end of start-up in
// the start-up journal).
class JournalView {
public:
    explicit JournalView(sim::RuntimeControl& runtime) : runtime_(runtime) {}

    // Entries [from, to), one line each after indent.
    std::string lines(std::size_t from, std::size_t to, const std::string& indent);
    // Learns the names looked up in entries [from, to) without writing them.
    void learn(std::size_t from, std::size_t to);
    std::size_t size() const { return runtime_.journalSize(); }
    // The HAP handle the last initialisation received (null before any).
    const void* initHapHandle() const { return hap_; }

private:
    std::string line(const SimJournalEntry& e);
    std::string nameOf(int32_t id) const;
    std::string arrayContent(const SimJournalEntry& e) const;
    std::string handleOf(const void* fg);

    sim::RuntimeControl& runtime_;
    std::map<int32_t, std::string> names_;
    std::vector<const void*> handles_;
    const void* hap_ = nullptr;
};

} // namespace qoro::test::golden
