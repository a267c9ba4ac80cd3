// Cellbreaker's entry point. Everything the game loads is found relative to
// the working directory. Two command-line choices, in any order:
// "--pack <folder>" plays a level pack instead of the campaign
// (docs/level-packs.md), and "--record <file>" plays the same game while
// writing the keys to a replay file (docs/replay-format.md). Any other
// arguments are ignored.
#include "engine/runtime/QXStartupStamps.h"
#include "game/RYGameEngine.h"
#include "game/tools/replay/RYRecordedGame.h"

#include <SDL.h>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    startupStamp("main");
    std::cout << "HELLO WORLD" << std::endl;
    std::string pack, record;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pack")
            pack = argv[++i];
        else if (arg == "--record")
            record = argv[++i];
    }
    if (!record.empty()) return playRecordedGame(record, pack);
    bool started = false;
    {
        RYGameEngine engine;
        engine.packFolder = pack;
        started = engine.run(argc, argv);
    }
    // A game that could not start (no display, no GL, its data missing) has
    // printed why; the status tells scripts and launchers it failed.
    return started ? 0 : 1;
}
