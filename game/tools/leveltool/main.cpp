// cellbreaker-level <file>: reads one level file with the game's own level
// interpreter into a real world (no display, GL or audio needed) and prints
// the report described in docs/level-format.md. Exit status: 0 clean, 1 the
// file has warnings, 2 wrong usage or a file that cannot be read.
// cellbreaker-level --pack <folder> [--run-dir DIR] [--replay-runner PATH]:
// checks a whole level pack, its solutions proved (RYPackCheck.h), with the
// same exit statuses.
#include "game/tools/leveltool/RYLevelFileCheck.h"
#include "game/tools/leveltool/RYPackCheck.h"

#include <iostream> // Required for: std::cout, std::cerr
#include <string>

namespace {

int usage() {
    std::cerr << "usage: cellbreaker-level <level file>\n"
                 "       cellbreaker-level --pack <folder> [--run-dir DIR] [--replay-runner PATH]"
              << std::endl;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--pack") {
        if (argc < 3) return usage();
        RYPackCheckOptions options;
        options.tool = argv[0];
        for (int i = 3; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--run-dir" && i + 1 < argc)
                options.runDir = argv[++i];
            else if (arg == "--replay-runner" && i + 1 < argc)
                options.runner = argv[++i];
            else
                return usage();
        }
        return checkPack(argv[2], options, std::cout);
    }
    if (argc != 2) return usage();
    const std::string path = argv[1];
    const int warnings = checkLevelFile(path, std::cout);
    if (warnings < 0) {
        std::cerr << "cellbreaker-level: cannot read " << path << std::endl;
        return 2;
    }
    return warnings == 0 ? 0 : 1;
}
