// Fuzzes the include loader and the line reader on one file: the input is
// written to a scratch file and loaded both ways. Loading must equal reading
// the lines and handling each with preprocessLine. The seed corpus names its
// own files in include lines (the working directory is fuzz/), one of which
// includes itself.
#include "engine/text/QXPreprocessor.h"
#include "engine/text/QXTextFileStreamReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h> // Required for: close(), unlink()
#include <vector>

namespace {

struct LineCollector : QXTextFileStreamReader {
    std::vector<std::string> lines;
    void readLine(std::string line) override { lines.push_back(line); }
    void endFile() override {}
};

std::string scratchPath;

void removeScratch() {
    unlink(scratchPath.c_str());
}

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/cellbreaker-fuzz-include-XXXXXX";
    const int descriptor = mkstemp(pattern);
    if (descriptor < 0) std::abort();
    close(descriptor);
    scratchPath = pattern;
    std::atexit(removeScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(scratchPath.c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(data, 1, size, file);
    std::fclose(file);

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
