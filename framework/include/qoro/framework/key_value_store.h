// A small string map with optional sections ("section::key"), filled from
// an INI-style file.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "qoro/framework/locks.h"

namespace qoro {

class KeyValueStore {
public:
    // The largest file load reads. The store's file selects native
    // parameters of the applets' designs: a section per library and a line
    // per native, a name of under 128 characters and a short value. Every
    // native of a design of 8192 (the designs carry a few hundred) in each
    // of eight sections, at 256 bytes a line, is 16 MiB; a larger file is
    // no such selection and is not read.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    KeyValueStore(bool sections, bool caseSensitive);

    // The value of a key, or the empty default value; *found tells which.
    // The reference stays valid until the entry is replaced or the store
    // destroyed.
    const std::string& get(const std::string& key, bool* found = nullptr);
    // Stores a value; false for an empty key or, with sections on, a key
    // without "::" after its first character and before its last.
    bool set(const std::string& key, const std::string& value);
    // The key names of one section, ordered; not guarded by the mutex.
    std::set<std::string> keysOfSection(const std::string& section) const;
    // Reads an INI file, once and whole; false when it cannot be opened or
    // is larger than kMaxFileBytes (table unchanged).
    bool load(const std::string& path, bool keepExisting, bool overwrite);

    void setSections(bool on) { sections_ = on; }
    void setCaseSensitive(bool on) { caseSensitive_ = on; }
    bool sections() const { return sections_; }
    bool caseSensitive() const { return caseSensitive_; }
    std::size_t size() const { return table_.size(); }

private:
    std::string normalise(const std::string& key) const;

    std::map<std::string, std::string> table_;
    bool sections_;
    bool caseSensitive_;
    templates::platform::RecursiveMutex mutex_;
    std::string defaultValue_;
};

} // namespace qoro
