// Editing the text of a saved configuration in tests.
#pragma once

#include <stdexcept>
#include <string>

namespace qoro::test {

// The text with the line of one key ("KEY=...") replaced by `line`, or
// dropped for an empty `line`. A key the text lacks is a fault of the test.
inline std::string withLine(std::string text, const std::string& key, const std::string& line) {
    const std::string start = key + "=";
    std::size_t at = text.rfind(start, 0) == 0 ? 0 : text.find("\n" + start);
    if (at == std::string::npos) throw std::runtime_error("the text has no line of " + key);
    if (text[at] == '\n') ++at;
    std::size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    text.replace(at, end - at, line.empty() ? "" : line + "\n");
    return text;
}

} // namespace qoro::test
