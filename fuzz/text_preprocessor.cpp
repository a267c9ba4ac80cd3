// Fuzzes the include loader and the line reader on one file: the input is
// written to a scratch file and loaded both ways. Loading must equal reading
// the lines and handling each with preprocessLine. The seed corpus names its
// own files in include lines (the working directory is fuzz/), one of which
// includes itself.
#include "engine/text/QXPreprocessor.h"
#include "engine/text/QXTextFileStreamReader.h"
#include "fuzz/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct LineCollector : QXTextFileStreamReader {
    std::vector<std::string> lines;
    void readLine(std::string line) override { lines.push_back(line); }
    void endFile() override {}
};

std::string scratchPath;

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scratchPath = fuzz_scratch::folder() / "include.txt";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_scratch::write(scratchPath, data, size);

    std::vector<std::string> loaded;
    loadPreprocessed(loaded, scratchPath);

    LineCollector reader;
    reader.readQuietly(scratchPath);
    std::vector<std::string> expected;
    for (const std::string& line : reader.lines)
        preprocessLine(expected, line);
    check(loaded == expected);
    for (const std::string& line : loaded)
        check(line.find('\n') == std::string::npos);
    return 0;
}
