// Include expansion; see QXPreprocessor.h. The files being expanded are
// tracked by device and inode, not by spelling, so "a.glsl" including
// ".\a.glsl" is caught as the cycle it is. Only regular files are read: a
// device or pipe named by an include would never reach end of file.
#include "engine/text/QXPreprocessor.h"

#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXDirective.h"
#include "engine/text/QXHostPath.h"
#include "engine/text/QXTokenizer.h"

#include <fstream>
#include <iostream>   // Required for: std::cout
#include <sys/stat.h> // Required for: stat()
#include <utility>

namespace {

// The files currently being expanded, outermost first.
struct IncludeChain {
    std::vector<std::pair<dev_t, ino_t>> files;
};

void preprocessLineIn(std::vector<std::string>& lines, std::string line, IncludeChain& chain);

void loadIn(std::vector<std::string>& lines, const std::string& path, IncludeChain& chain) {
    const std::string hostPath = toHostPath(path);
    struct stat status;
    if (stat(hostPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    const std::pair<dev_t, ino_t> identity(status.st_dev, status.st_ino);
    for (const auto& open : chain.files) {
        if (open == identity) {
            std::cout << "Include Skipped: \"" << path << "\" is already being included"
                      << std::endl;
            return;
        }
    }
    // The top file is not an include, so the chain may hold maxIncludeDepth + 1 files.
    if (static_cast<int>(chain.files.size()) > maxIncludeDepth) {
        std::cout << "Include Skipped: \"" << path << "\" is nested deeper than " << maxIncludeDepth
                  << " includes" << std::endl;
        return;
    }
    std::ifstream stream(hostPath, std::ios::in);
    if (!stream.is_open()) return;
    chain.files.push_back(identity);
    // Same line rule as the readers: a final line feed yields one more, empty line.
    std::string line;
    while (!stream.eof() && !stream.fail()) {
        std::getline(stream, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        preprocessLineIn(lines, line, chain);
    }
    chain.files.pop_back();
}

void preprocessLineIn(std::vector<std::string>& lines, std::string line, IncludeChain& chain) {
    std::string scanned = line;
    QXTokenizer tokenizer(scanned, DirectiveTable);
    QXDirective directive;
    directive.name = tokenizer.nextToken();
    if (directive.name == "#include") {
        directive.kind = QXDirectiveKind::INCLUDE;
        directive.values = tokenizer.restOfLine();
        loadIn(lines, directive.values, chain);
        return;
    }
    lines.push_back(line);
}

} // namespace

void loadPreprocessed(std::vector<std::string>& lines, std::string path) {
    IncludeChain chain;
    loadIn(lines, path, chain);
}

void preprocessLine(std::vector<std::string>& lines, std::string line) {
    IncludeChain chain;
    preprocessLineIn(lines, line, chain);
}
