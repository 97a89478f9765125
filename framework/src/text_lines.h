// Line reading shared by the configuration and LUT file readers (private to
// the framework).
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

namespace qoro::detail {

// Reads the next line whole, its line end included, as a text-mode reader
// does: a CR LF pair arrives as a single LF, so files with either line end
// read alike. A long line is one line (a long file name in it loads
// whole), never pieces read as lines of their own. False at the end of
// the file (nothing read).
inline bool readTextLine(std::FILE* file, std::string& line) {
    line.clear();
    if (!file) return false;
    for (;;) {
        int c = std::getc(file);
        if (c == EOF) break;
        if (c == '\r') {
            const int next = std::getc(file);
            if (next == '\n') {
                c = '\n';
            } else if (next != EOF) {
                std::ungetc(next, file);
            }
        }
        line.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return !line.empty();
}

// The piece with the given index (0 first) when the text is cut at any of
// the delimiter characters, runs of delimiters counting as one and leading
// ones skipped. False when the text has fewer pieces.
inline bool nthPiece(const std::string& text, const char* delimiters, int index,
                     std::string& piece) {
    std::size_t pos = 0;
    for (int i = 0;; ++i) {
        pos = text.find_first_not_of(delimiters, pos);
        if (pos == std::string::npos) return false;
        std::size_t end = text.find_first_of(delimiters, pos);
        if (end == std::string::npos) end = text.size();
        if (i == index) {
            piece.assign(text, pos, end - pos);
            return true;
        }
        pos = end;
    }
}

} // namespace qoro::detail
