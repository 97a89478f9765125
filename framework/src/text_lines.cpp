#include "text_lines.h"

#include <cstdio>

#include "qoro/platform/platform.h"

namespace qoro::detail {

namespace {

// CR LF pairs become LF, in place.
void joinLineEnds(std::string& text) {
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size(); ++in) {
        if (text[in] == '\r' && in + 1 < text.size() && text[in + 1] == '\n') continue;
        text[out++] = text[in];
    }
    text.resize(out);
}

} // namespace

TextFileRead readTextFile(const char* fileName, const char* mode, std::size_t maxBytes,
                          std::string& text) {
    text.clear();
    std::FILE* file = qoro::platform::openRegularFile(fileName, mode);
    if (!file) return TextFileRead::Unopenable;
    // Read in blocks, never more than one byte past the bound: a huge or
    // sparse file costs no more than a file of the bound's size.
    constexpr std::size_t kBlock = 64 * 1024;
    bool tooLarge = false;
    for (;;) {
        const std::size_t room = maxBytes + 1 - text.size();
        const std::size_t want = room < kBlock ? room : kBlock;
        const std::size_t old = text.size();
        text.resize(old + want);
        const std::size_t got = std::fread(&text[old], 1, want, file);
        text.resize(old + got);
        if (text.size() > maxBytes) {
            tooLarge = true;
            break;
        }
        if (got < want) break;
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge || failed) {
        text.clear();
        text.shrink_to_fit();
        return tooLarge ? TextFileRead::TooLarge : TextFileRead::Unopenable;
    }
    joinLineEnds(text);
    return TextFileRead::Read;
}

} // namespace qoro::detail
