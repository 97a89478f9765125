// Replays corpora through a fuzz target without the fuzzing engine: every
// file of the folders (and every file) named on the command line goes to
// LLVMFuzzerTestOneInput once, in name order. A fault the target hits ends
// the program as it would end a fuzzing run (a sanitizer report, an abort);
// so does an empty corpus, and a file descriptor that the runs leave open.
//
//   fuzz_<target> <corpus folder or file>...
#include <dirent.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsOf(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(argv[i], ec))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else if (fs::is_regular_file(argv[i], ec)) {
            inputs.emplace_back(argv[i]);
        } else {
            std::fprintf(stderr, "%s: no such corpus folder or file\n", argv[i]);
            std::exit(2);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

bool readInput(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void run(const fs::path& path) {
    std::vector<uint8_t> bytes;
    if (!readInput(path, bytes)) {
        std::fprintf(stderr, "%s: cannot read\n", path.c_str());
        std::exit(2);
    }
    // A copy of the exact size, so that a read past the input's end is
    // caught as it would be under the fuzzing engine; an empty input comes
    // with a valid pointer, as there.
    const std::vector<uint8_t> exact(bytes);
    static const uint8_t kNothing = 0;
    LLVMFuzzerTestOneInput(exact.empty() ? &kNothing : exact.data(), exact.size());
}

// The process's open file descriptors.
int openDescriptors() {
    int count = 0;
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (readdir(dir)) ++count;
        closedir(dir);
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<fs::path> inputs = inputsOf(argc, argv);
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    // The first run sets up what a target keeps for the whole process (a
    // loaded library, its input file); every later run must give back what
    // it opens.
    run(inputs.front());
    const int before = openDescriptors();
    for (const fs::path& path : inputs) run(path);
    const int after = openDescriptors();
    if (after != before) {
        std::fprintf(stderr, "%d file descriptors more after the runs than before\n", after - before);
        return 1;
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
