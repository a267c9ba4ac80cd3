// The browser's replay runner; see RYWebReplay.h. The name comes from the
// page's address, so it is held to a plain file name before it is opened.
#include "game/web/RYWebReplay.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/replay/RYReplay.h"
#include "game/tools/replay/RYReplayRunner.h"

namespace {

RYReplay replay; // lives for the whole run (the runner points at it)
RYReplayRunner runner;

void ended(int status) {
    EM_ASM(
        {
            if (Module.replayEnded) Module.replayEnded($0);
        },
        status);
}

void replayFrame() {
    if (runner.runFrame()) return;
    emscripten_cancel_main_loop();
    ended(runner.finish());
}

} // namespace

bool isReplayName(const char* name) {
    const size_t length = std::strlen(name);
    if (length == 0 || length > 100 || name[0] == '.') return false;
    for (size_t i = 0; i < length; ++i) {
        const char c = name[i];
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

int startWebReplay(int argc, char** argv) {
    const char* name = argv[2];
    if (!isReplayName(name)) {
        std::cout << "replay: not a replay name: " << name << std::endl;
        ended(2);
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-render")
            runner.options.render = false;
        else if (arg == "--quiet")
            runner.options.quiet = true;
        else if (arg == "--state")
            runner.options.printState = true;
        else if (arg == "--check-gl")
            runner.options.checkGL = true;
        else if (arg == "--render-scale" && i + 1 < argc)
            runner.options.renderScale = argv[++i]; // a text the runner refuses means 1
    }
    const std::string path = std::string("/replays/") + name;
    std::ifstream file(path);
    if (!file) {
        std::cout << "Could Not Open File: " << path << std::endl;
        ended(2);
        return 2;
    }
    std::vector<std::string> errors;
    const bool readWell = replay.read(file, path, errors);
    for (const std::string& error : errors)
        std::cout << error << std::endl;
    if (!readWell) {
        ended(2);
        return 2;
    }
    if (!runner.begin(replay)) {
        ended(runner.finish());
        return 2;
    }
    // One replay frame per animation frame: the page shows every frame drawn,
    // and the run takes about as long as the game would.
    emscripten_set_main_loop(replayFrame, 0, 0);
    return 0;
}
