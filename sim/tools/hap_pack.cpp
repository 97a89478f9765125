// hap_pack <design.txt> <out> <size>
//
// Checks a design in our HAP text format and writes it, up to and including
// its end line, followed by zero bytes up to exactly <size> bytes. The
// output appears only when it is complete: it is written beside the target
// under a temporary name and renamed into place.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "design.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: hap_pack <design.txt> <out> <size in bytes>\n");
    return 2;
}

bool parseSize(const char* text, std::size_t& size) {
    if (!text || !*text || *text == '-' || *text == '+') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || value == 0) return false;
    size = static_cast<std::size_t>(value);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return usage();
    const std::string input = argv[1];
    const std::string output = argv[2];
    std::size_t size = 0;
    if (!parseSize(argv[3], size)) {
        std::fprintf(stderr, "hap_pack: bad size \"%s\"\n", argv[3]);
        return usage();
    }

    qoro::sim::Design design;
    std::string error, content;
    std::size_t consumed = 0;
    if (!qoro::sim::loadDesignFile(input, design, error, &content, &consumed)) {
        std::fprintf(stderr, "hap_pack: %s\n", error.c_str());
        return 1;
    }
    content.resize(consumed);
    if (content.empty() || content.back() != '\n') content.push_back('\n');
    if (content.size() > size) {
        std::fprintf(stderr, "hap_pack: %s needs %zu bytes, more than the image size %zu\n",
                     input.c_str(), content.size(), size);
        return 1;
    }

    const std::string temporary = output + ".tmp." + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
            const std::vector<char> zeros(64 * 1024, '\0');
            std::size_t left = size - content.size();
            while (out && left > 0) {
                const std::size_t n = left < zeros.size() ? left : zeros.size();
                out.write(zeros.data(), static_cast<std::streamsize>(n));
                left -= n;
            }
            out.flush();
        }
        if (!out) {
            std::fprintf(stderr, "hap_pack: cannot write %s: %s\n", temporary.c_str(), std::strerror(errno));
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "hap_pack: cannot create %s: %s\n", output.c_str(), std::strerror(errno));
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
