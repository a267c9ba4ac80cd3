// cellbreaker-level <file>: reads one level file with the game's own level
// interpreter into a real world (no display, GL or audio needed) and prints
// the report described in docs/level-format.md. Exit status: 0 clean, 1 the
// file has warnings, 2 wrong usage or a file that cannot be read.
#include "game/tools/leveltool/RYLevelCheck.h"

#include <iostream> // Required for: std::cout, std::cerr
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cellbreaker-level <level file>" << std::endl;
        return 2;
    }
    const std::string path = argv[1];
    RYLevelCheck check;
    if (!check.read(path)) {
        std::cerr << "cellbreaker-level: cannot read " << path << std::endl;
        return 2;
    }
    check.print(std::cout);
    return check.report.warnings.empty() ? 0 : 1;
}
