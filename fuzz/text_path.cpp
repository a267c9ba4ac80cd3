// Fuzzes QXFilePathParser: context and name must be the path's non-empty
// backslash components again, and identifier and suffix the name's parts.
#include "engine/text/QXFilePathParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path(reinterpret_cast<const char*>(data), size);
    QXFilePathParser parser;
    parser.parse(path);
    check(parser.path == path);

    // The scan stops at the first NUL or line feed; rebuild from the part before it.
    const std::string scanned = path.substr(0, path.find_first_of(std::string("\n\0", 2)));
    std::string components;
    std::string current;
    for (char c : scanned + '\\') {
        if (c != '\\') {
            current += c;
        } else if (!current.empty()) {
            components += current + '\\';
            current.clear();
        }
    }
    check(parser.context + (parser.name.empty() ? "" : parser.name + '\\') == components);
    check(parser.name.find('\\') == std::string::npos);

    check(parser.suffix.size() >= 1 && parser.suffix[0] == '.');
    check(parser.identifier.find('.') == std::string::npos);
    check(parser.suffix.find('.', 1) == std::string::npos);
    check(parser.name.find(parser.identifier) != std::string::npos);
    return 0;
}
