// Runs a fuzz target over the files of its corpus folders without the fuzzer,
// so every CI run tries the seeds and every input that once showed a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined by the fuzz target linked with this main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path given(argv[i]);
        // A folder is listed one level deep, so files in its subfolders are not run.
        if (fs::is_directory(given)) {
            for (const fs::directory_entry &entry : fs::directory_iterator(given)) {
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
            }
        } else {
            // A path that does not exist lands here too and fails at the open below instead of
            // being dropped.
            inputs.push_back(given);
        }
    }
    // No input is a failure, or a wrong path to the corpus would pass without testing a thing.
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s corpus-folder-or-file...; no input found\n", argv[0]);
        return 1;
    }
    // The folder listing has no set order; sorting makes runs comparable.
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path &path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
        // An abort in the target may lose buffered output, so the name of the input must be out
        // before the call.
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs passed\n", inputs.size());
    return 0;
}
