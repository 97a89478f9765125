// Text reading shared by the configuration and LUT file readers (private
// to the framework): a file is read whole, once, and its lines are then
// walked in memory as often as a reader needs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qoro::detail {

enum class TextFileRead {
    Read,        // the text holds the whole file
    Unopenable,  // missing, not a regular file, not openable in the mode, or a read failed
    TooLarge,    // larger than the reader's bound; nothing of it was read
};

// Reads a regular file whole, as a text-mode reader delivers it: a CR LF
// pair arrives as a single LF, so files with either line end read alike (a
// lone CR stays). The file must open in `mode` ("r", or "r+" for a reader
// that wants a writable file). A file of more than maxBytes bytes is
// refused without reading it (its size is checked first, and the read
// stops one byte past the bound should the file grow meanwhile). The text
// is empty unless the result is Read.
TextFileRead readTextFile(const char* fileName, const char* mode, std::size_t maxBytes,
                          std::string& text);

// Walks the lines of a text, each with its line end; a last line without
// one ends at the end of the text. A long line is one line (a long file
// name in it reads whole), never pieces taken as lines of their own.
class TextLines {
public:
    explicit TextLines(std::string_view text, std::size_t from = 0) : text_(text), next_(from) {}

    // The next line; false at the end of the text.
    bool next(std::string_view& line) {
        if (next_ >= text_.size()) return false;
        const std::size_t end = text_.find('\n', next_);
        const std::size_t length = end == std::string_view::npos ? text_.size() - next_ : end + 1 - next_;
        line = text_.substr(next_, length);
        next_ += length;
        return true;
    }
    // Where the next line begins.
    std::size_t position() const { return next_; }

private:
    std::string_view text_;
    std::size_t next_;
};

// The piece with the given index (0 first) when the text is cut at any of
// the delimiter characters, runs of delimiters counting as one and leading
// ones skipped. False when the text has fewer pieces.
inline bool nthPiece(std::string_view text, const char* delimiters, int index, std::string_view& piece) {
    std::size_t pos = 0;
    for (int i = 0;; ++i) {
        pos = text.find_first_not_of(delimiters, pos);
        if (pos == std::string_view::npos) return false;
        std::size_t end = text.find_first_of(delimiters, pos);
        if (end == std::string_view::npos) end = text.size();
        if (i == index) {
            piece = text.substr(pos, end - pos);
            return true;
        }
        pos = end;
    }
}

} // namespace qoro::detail
