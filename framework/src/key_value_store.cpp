/*
 * Keeps text values under text keys and fills them from configuration files. With sections on, a
 * key is stored flat as section, "::" and name, the form that set expects, load builds and
 * keysOfSection takes apart again. Keys pass through normalise on storing and on look-up, so both
 * sides agree on case.
 */
#include "qoro/framework/key_value_store.h"

#include <locale>
#include <string_view>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "text_lines.h"

namespace qoro {

namespace {

const char kSeparator[] = "::";
constexpr std::size_t kSeparatorLength = 2;

} // namespace

KeyValueStore::KeyValueStore(bool sections, bool caseSensitive)
    : sections_(sections), caseSensitive_(caseSensitive) {}

std::string KeyValueStore::normalise(const std::string& key) const {
    if (caseSensitive_) return key;
    // Upper-cased with the classification of the process's global locale.
    return boost::algorithm::to_upper_copy(key, std::locale());
}

// A missing key gives the default value, which could equal a stored one; only found tells the two
// cases apart.
const std::string& KeyValueStore::get(const std::string& key, bool* found) {
    templates::platform::RecursiveMutexGuard guard(&mutex_);
    const auto it = table_.find(normalise(key));
    if (it == table_.end()) {
        if (found) *found = false;
        return defaultValue_;
    }
    if (found) *found = true;
    return it->second;
}

bool KeyValueStore::set(const std::string& key, const std::string& value) {
    templates::platform::RecursiveMutexGuard guard(&mutex_);
    if (key.empty()) return false;
    if (sections_) {
        // The section needs at least one character before the first "::",
        // the key name at least one after it.
        const auto pos = key.find(kSeparator);
        // With sections on, "Cam::gain" passes, while "gain", "::gain" and "Cam::" are refused.
        if (pos == std::string::npos || pos == 0 || pos + kSeparatorLength >= key.size()) {
            return false;
        }
    }
    table_[normalise(key)] = value;
    return true;
}

std::set<std::string> KeyValueStore::keysOfSection(const std::string& section) const {
    std::set<std::string> keys;
    if (!sections_) return keys;
    const std::string wanted = normalise(section);
    for (const auto& entry : table_) {
        const std::string& full = entry.first;
        // The split is at the first "::", so "A::b::c" belongs to section A and yields the key
        // "b::c". Names come back as stored, in upper case if the store ignores case.
        const auto pos = full.find(kSeparator);
        if (pos == std::string::npos) continue;
        if (full.compare(0, pos, wanted) == 0 && pos == wanted.size()) {
            keys.insert(full.substr(pos + kSeparatorLength));
        }
    }
    return keys;
}

bool KeyValueStore::load(const std::string& path, bool keepExisting, bool overwrite) {
    templates::platform::RecursiveMutexGuard guard(&mutex_);
    // Only a regular file (a FIFO or a device would be waited on or read
    // without end) of a size a selection can have.
    std::string text;
    // Reading comes before clearing, so a file that cannot be read leaves the table as it was.
    if (detail::readTextFile(path.c_str(), "r", kMaxFileBytes, text) != detail::TextFileRead::Read)
        return false;
    if (!keepExisting) table_.clear();

    const std::locale locale;
    std::string section;
    std::string line;
    detail::TextLines lines(text);
    std::string_view next;
    while (lines.next(next)) {
        line.assign(next);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        // A '#' starts a comment anywhere in the line, so a value cannot contain one.
        const auto comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        boost::algorithm::trim(line, locale);
        if (line.empty()) continue;

        if (sections_ && line.front() == '[') {
            // An empty "[]" is skipped and leaves the current section in force.
            if (line.size() <= 2) continue;
            if (line.back() == ']') {
                std::string name = line.substr(1, line.size() - 2);
                boost::algorithm::trim(name, locale);
                section = normalise(name);
                continue;
            }
            // A longer line without the closing bracket is taken as a key line.
        }
        // Keys before the first section header have no section to go under and are dropped.
        if (sections_ && section.empty()) continue;

        // The first '=' divides the line, so "a = b=c" gives the name "a" and the value "b=c".
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string name = line.substr(0, equals);
        std::string value = line.substr(equals + 1);
        boost::algorithm::trim(name, locale);
        boost::algorithm::trim(value, locale);

        // In section "Cam", the line "gain = 4" is stored as "Cam::gain" with the value "4", or as
        // "CAM::GAIN" if case is ignored.
        const std::string full = normalise(sections_ ? section + kSeparator + name : name);
        // Without overwrite the first value stays, which also holds for a key repeated within the
        // same file.
        if (!overwrite && table_.count(full)) continue;
        table_[full] = value;
    }
    return true;
}

} // namespace qoro
