// cellbreaker-editor [--data DIR] [--pack DIR] [--events FILE] [LEVEL]: the
// level editor. It opens LEVEL (or starts a new level of that name; "New
// Level.txt" when none is given), and the level pack DIR (made when it is
// not one yet), and runs in the game's window on the game's own data, which
// it finds in DIR, the working directory, the build's run directory beside
// it, or the installed data directory. --events plays a replay file's keys
// (and takes its screenshots) through the editor's real input as fast as it
// can, then ends: the scripted sessions of the tests and the pictures of the
// manual. Besides the replay's lines it takes "F click X Y" and
// "F click X Y right", a mouse click at window pixel (X, Y) in frame F. Exit status 0, or 2 when
// the level or the game cannot be opened.
#include <SDL.h>

#include <algorithm>  // Required for: std::max
#include <cstdlib>    // Required for: setenv
#include <filesystem> // Required for: finding the data, absolute paths before the move there
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/RYDataCheck.h"
#include "game/RYGameEngine.h"
#include "game/assets/RYAssets.h"
#include "game/replay/RYReplay.h"
#include "game/scene/RYLevelScene.h"
#include "game/tools/editor/RYEditor.h"
#include "game/tools/replay/RYReplayRunner.h"
#include "game/tools/replay/RYScreenshot.h"

namespace fs = std::filesystem;

namespace {

bool holdsGameData(const fs::path& folder) {
    std::error_code error;
    return fs::exists(folder / "Data" / "Level List.txt", error) &&
           fs::exists(folder / "QXLibrary", error);
}

// The first folder of the candidates that holds the game's data.
fs::path findData(const std::string& chosen, const char* program) {
    if (!chosen.empty()) return chosen;
    std::vector<fs::path> candidates = {fs::current_path()};
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        candidates.push_back(self.parent_path() / "run");
        candidates.push_back(self.parent_path().parent_path() / "share" / "cellbreaker");
    }
#ifdef CELLBREAKER_EDITOR_DATA_DIR
    candidates.push_back(CELLBREAKER_EDITOR_DATA_DIR);
#endif
    (void)program;
    for (const fs::path& folder : candidates)
        if (holdsGameData(folder)) return folder;
    return fs::current_path();
}

// "F click X Y" (left button) or "F click X Y right" in an events file: a
// press and a release of the mouse at window pixel (X, Y) in frame F.
struct Click {
    int32_t frame = 0;
    int x = 0, y = 0;
    uint8_t button = SDL_BUTTON_LEFT;
};

bool readClick(const std::string& line, Click& click) {
    std::istringstream in(line);
    std::string word, side;
    if (!(in >> click.frame >> word) || word != "click") return false;
    if (!(in >> click.x >> click.y)) return false;
    in >> side;
    click.button = side == "right" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
    return click.frame >= 0 && click.x >= 0 && click.x < 65536 && click.y >= 0 && click.y < 65536;
}

void pushClick(const Click& click) {
    for (const uint8_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.type = type;
        event.button.button = click.button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Uint16>(click.x);
        event.button.y = static_cast<Uint16>(click.y);
        SDL_PushEvent(&event);
    }
}

int usage() {
    std::cerr << "usage: cellbreaker-editor [--data DIR] [--pack DIR] [--events FILE] [LEVEL]"
              << std::endl;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string levelPath = "New Level.txt", dataFolder, eventsPath, packFolder;
    bool levelGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--data" || argument == "--events" || argument == "--pack") &&
            i + 1 < argc) {
            (argument == "--data"     ? dataFolder
             : argument == "--events" ? eventsPath
                                      : packFolder) = argv[++i];
        } else if (argument.rfind("--", 0) == 0 || levelGiven) {
            return usage();
        } else {
            levelPath = argument;
            levelGiven = true;
        }
    }
    // Every name the person gave means their own folder, not the data's.
    const fs::path startFolder = fs::current_path();
    levelPath = fs::absolute(levelPath).string();
    if (!eventsPath.empty()) eventsPath = fs::absolute(eventsPath).string();
    if (!packFolder.empty()) packFolder = fs::absolute(packFolder).lexically_normal().string();

    const fs::path data = findData(dataFolder, argv[0]);
    std::error_code error;
    fs::current_path(data, error);
    if (error) {
        std::cerr << "cellbreaker-editor: cannot enter the data folder " << data << std::endl;
        return 2;
    }

    RYEditor editor;
    if (!editor.open(levelPath)) return 2;
    if (!packFolder.empty() && !editor.openPack(packFolder)) return 2;

    RYGameEngine engine;
    char name[] = "cellbreaker-editor";
    char* engineArgv[] = {name, nullptr};
    // Only a real X window has OpenGL (SDL otherwise tries a text console).
    setenv("SDL_VIDEODRIVER", "x11", 0);
    RYLevelScene* scene = nullptr;
    if (engine.initialize(1, engineArgv)) scene = dynamic_cast<RYLevelScene*>(engine.currentScene);
    if (scene == nullptr) {
        std::ostream unheard(nullptr);
        if (!checkDataFiles(unheard).canStart())
            std::cerr << "cellbreaker-editor: the game's data is not in " << data
                      << " (--data DIR names it)" << std::endl;
        engine.shutdown();
        return 2;
    }
    // SDL names keys only once its video part is up.
    RYReplay events;
    std::vector<Click> clicks;
    if (!eventsPath.empty()) {
        std::ifstream file(eventsPath);
        std::ostringstream keys;
        for (std::string line; file && std::getline(file, line);) {
            Click click;
            // Clicks are the editor's own lines; a line left blank keeps the
            // replay's line numbers in its messages.
            keys << (readClick(line, click) ? (clicks.push_back(click), "") : line) << "\n";
        }
        std::istringstream replayText(keys.str());
        std::vector<std::string> errors;
        if (!file.eof() || !events.read(replayText, eventsPath, errors)) {
            std::cerr << "cellbreaker-editor: cannot read " << eventsPath << std::endl;
            for (const std::string& error : errors)
                std::cerr << error << std::endl;
            engine.shutdown();
            return 2;
        }
        for (RYReplayShot& shot : events.shots)
            shot.path = (startFolder / shot.path).string();
    }
    SDL_WM_SetCaption("Cellbreaker level editor", "cellbreaker-editor");
    scene->levelListPath = editor.workList;
    scene->load();
    loadRemainingAssets();
    editor.attach(*scene);

    const bool scripted = !eventsPath.empty();
    int32_t frames = events.frameCount();
    for (const Click& click : clicks)
        frames = std::max(frames, click.frame + 1);
    size_t nextInput = 0;
    int result = 0;
    for (int32_t frame = 0; result >= 0 && (!scripted || frame < frames); ++frame) {
        if (scripted) {
            while (nextInput < events.inputs.size() && events.inputs[nextInput].frame == frame)
                pushReplayInput(events.inputs[nextInput++]);
            for (const Click& click : clicks)
                if (click.frame == frame) pushClick(click);
        } else {
            engine.frameTimer.waitForNextFrame();
        }
        editor.render();
        for (const RYReplayShot& shot : events.shots)
            if (shot.frame == frame) writeWindowScreenshot(shot.path);
        editor.input.pollEvents();
        result = editor.update();
    }
    engine.shutdown();
    return 0;
}
