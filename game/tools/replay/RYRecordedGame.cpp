// The recorded game; see RYRecordedGame.h. The loop is the engine loop's
// (QXGameEngine::run) with the seeding step after load.
#include "game/tools/replay/RYRecordedGame.h"

#include <ctime>

#include "engine/text/QXHostPath.h"
#include "game/RYGameEngine.h"
#include "game/scene/RYLevelScene.h"
#include "game/tools/replay/RYReplayRecorder.h"

int playRecordedGame(const std::string& path, const std::string& packFolder) {
    RYReplayRecorder recorder;
    const uint32_t seed = static_cast<uint32_t>(std::time(nullptr));
    // Opened before the engine starts, so a file that cannot be written ends the call with no game
    // begun.
    if (!recorder.open(toHostPath(path), seed)) return 2;
    RYGameEngine engine;
    engine.inputObserver = &recorder;
    engine.packFolder = packFolder;
    char name[] = "cellbreaker";
    char* argv[] = {name, nullptr};
    RYLevelScene* scene = nullptr;
    // The scene stays null both when start-up fails and when the current scene is of another type.
    if (engine.initialize(1, argv)) scene = dynamic_cast<RYLevelScene*>(engine.currentScene);
    if (scene == nullptr || !scene->load()) {
        engine.shutdown();
        return 2;
    }
    // Must follow load, which seeds play from the clock.
    scene->world.seedPlay(seed);
    int result = 0;
    // Render, poll, update is the replay runner's order too, so a key acts in the frame it was
    // recorded in. A negative update result ends play.
    while (result >= 0) {
        engine.frameTimer.waitForNextFrame();
        scene->render();
        scene->input->pollEvents();
        result = scene->update();
    }
    recorder.finish(scene->frameNumber);
    engine.shutdown();
    return 0;
}
