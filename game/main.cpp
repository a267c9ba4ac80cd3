// Cellbreaker's entry point. Everything the game loads is found relative to
// the working directory. The one command-line choice, "--record <file>",
// plays the same game while writing the keys to a replay file
// (docs/replay-format.md); any other arguments are ignored.
#include "engine/runtime/QXStartupStamps.h"
#include "game/RYGameEngine.h"
#include "game/tools/replay/RYRecordedGame.h"

#include <SDL.h>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    startupStamp("main");
    std::cout << "HELLO WORLD" << std::endl;
    if (argc == 3 && std::string(argv[1]) == "--record") return playRecordedGame(argv[2]);
    bool started = false;
    {
        RYGameEngine engine;
        started = engine.run(argc, argv);
    }
    // A game that could not start (no display, no GL, its data missing) has
    // printed why; the status tells scripts and launchers it failed.
    return started ? 0 : 1;
}
