// Runs a fuzzing harness (LLVMFuzzerTestOneInput) once on each input file named on the command
// line, as a libFuzzer binary replays files, and prints the lines of its output that
// scripts/run-fuzz.sh reads ("Running: <file>", "Executed <file>"), so that it reads both alike.
// Built with the preset's compiler and sanitizers, so that a test run replays the corpus without
// building the harness a second time with clang's libFuzzer. Options (-name=value) are libFuzzer's
// and are passed over.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the harnesses that set something up once, before the first input.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool Replay(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    std::fprintf(stderr, "Running: %s\n", path);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::fprintf(stderr, "Executed %s\n", path);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize != nullptr)
        LLVMFuzzerInitialize(&argc, &argv);
    bool readAll = true;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-')
            readAll = Replay(argv[i]) && readAll;
    }
    return readAll ? 0 : 1;
}
