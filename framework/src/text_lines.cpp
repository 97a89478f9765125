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
    // A file whose size is past the bound is refused unread; the read
    // below still stops one byte past the bound, should the file grow.
    bool tooLarge = false;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        tooLarge = size > 0 && static_cast<unsigned long>(size) > maxBytes;
        if (!tooLarge && size > 0) text.reserve(static_cast<std::size_t>(size));
    }
    std::rewind(file);
    char block[16 * 1024];
    while (!tooLarge) {
        const std::size_t room = maxBytes + 1 - text.size();
        const std::size_t want = room < sizeof block ? room : sizeof block;
        const std::size_t got = std::fread(block, 1, want, file);
        text.append(block, got);
        tooLarge = text.size() > maxBytes;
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
