// cellbreaker-level-probe: plays a replay through the real game like
// cellbreaker-replay --no-render and, after the frames it is given, lists
// every object of the level with its kind, cell and hits left. A level
// designer's aid for writing solutions (tests/levels/timeline.py uses it to
// see which blocks a missile made); cells are level-script cells (x, y, z).
// Each line ends with where the camera of that frame shows the object: the
// centre and the top of its box in normalised screen coordinates (x right,
// y up, -1 to 1 across the window), or "behind" for a point behind the eye,
// and the box's half size (script order). A line "frame F eye X Y Z" first
// gives the camera's eye, so a check can tell what stands in front of what.
//
//     cellbreaker-level-probe REPLAY FRAME[,FRAME...]
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/math/QXMat4.h"
#include "engine/text/QXHostPath.h"
#include "game/RYGameEngine.h"
#include "game/objects/RYGameObject.h"
#include "game/replay/RYReplay.h"
#include "game/scene/RYLevelScene.h"
#include "game/tools/replay/RYReplayRunner.h"

namespace {

int cellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / 30.0f));
}

// A world point through the view and projection the next drawing uses.
std::string onScreen(const QXMat4& viewProjection, QXVec4 point) {
    point.w = 1.0f;
    const QXVec4 clip = viewProjection * point;
    if (clip.w <= 0.0f) return "behind";
    char text[48];
    std::snprintf(text, sizeof text, "%.3f %.3f", clip.x / clip.w, clip.y / clip.w);
    return text;
}

void listObjects(int frame, const RYLevelScene& scene) {
    const QXMat4& viewProjection = scene.levelRender.transformations.viewProjectionMatrix;
    // Where the scene's update put the eye: the player plus the turned offset.
    const QXVec4 eye = scene.player.position + scene.camera.eyeOffset;
    std::printf("frame %d eye %.1f %.1f %.1f\n", frame, eye.x, eye.z, eye.y);
    for (const auto& entry : scene.world.objects) {
        const RYGameObject& object = *entry.second;
        QXVec4 top = object.position;
        top.y += object.boxMax.y;
        // Script order: x, y along the floor (world x, z), z the height (world y).
        std::printf("frame %d object %d kind %d cell %d %d %d position %.1f %.1f %.1f hits %d "
                    "screen %s top %s size %.1f %.1f %.1f\n",
                    frame, entry.first, static_cast<int>(object.kind), cellOf(object.position.x),
                    cellOf(object.position.z), cellOf(object.position.y), object.position.x,
                    object.position.z, object.position.y, object.healthLeft(),
                    onScreen(viewProjection, object.position).c_str(),
                    onScreen(viewProjection, top).c_str(), object.boxMax.x, object.boxMax.z,
                    object.boxMax.y);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cout << "usage: cellbreaker-level-probe REPLAY FRAME[,FRAME...]" << std::endl;
        return 2;
    }
    std::set<int> frames;
    std::stringstream list(argv[2]);
    std::string item;
    while (std::getline(list, item, ','))
        frames.insert(std::atoi(item.c_str()));
    std::ifstream file(toHostPath(argv[1]));
    if (!file || frames.empty()) {
        std::cout << "Could Not Open File: " << argv[1] << std::endl;
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 2; // for the key names
    RYReplay replay;
    std::vector<std::string> errors;
    const bool readWell = replay.read(file, argv[1], errors);
    SDL_Quit();
    for (const std::string& error : errors)
        std::cout << error << std::endl;
    if (!readWell) return 2;

    setenv("SDL_VIDEODRIVER", "x11", 0);
    RYGameEngine engine;
    char name[] = "cellbreaker-level-probe";
    char* engineArgs[] = {name, nullptr};
    if (!engine.initialize(1, engineArgs)) return 2;
    RYLevelScene* scene = dynamic_cast<RYLevelScene*>(engine.currentScene);
    if (scene == nullptr) return 2;
    scene->load();
    scene->world.seedPlay(replay.seed); // as the replay runner does, right after load

    size_t nextInput = 0;
    const int last = *frames.rbegin();
    for (int frame = 0; frame <= last; ++frame) {
        while (nextInput < replay.inputs.size() && replay.inputs[nextInput].frame <= frame)
            pushReplayInput(replay.inputs[nextInput++]);
        scene->input->pollEvents();
        if (scene->update() < 0) break;
        if (frames.count(frame)) listObjects(frame, *scene);
    }
    std::fflush(stdout);
    // The GL and SDL state lives to the end of the process, as in the game.
    std::_Exit(0);
}
