// The replay runner; see RYReplayRunner.h. The loop below is the engine
// loop's (QXGameEngine::run) without its frame wait and without successor
// scenes, which the game never uses.
#include "game/tools/replay/RYReplayRunner.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <unistd.h> // Required for: sysconf

#include "engine/render/QXVertexBuffer.h"
#include "game/RYDataCheck.h"
#include "game/RYGameEngine.h"
#include "game/assets/RYAssets.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/render/RYLevelShadow.h"
#include "game/scene/RYLevelScene.h"
#include "game/tools/replay/RYGameStateHash.h"
#include "game/tools/replay/RYScreenshot.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The player's cell in level-script order: x, y along the floor, z the height.
void playerCell(const RYLevelScene& scene, int32_t cell[3]) {
    const QXVec4& p = scene.player.position;
    cell[0] = static_cast<int32_t>(std::floor(p.x / 30.0f));
    cell[1] = static_cast<int32_t>(std::floor(p.z / 30.0f));
    cell[2] = static_cast<int32_t>(std::floor(p.y / 30.0f));
}

void printState(int32_t frame, const RYLevelScene& scene, uint64_t hash) {
    const RYMainCharacter& player = scene.player;
    int32_t cell[3];
    playerCell(scene, cell);
    QXVec4 velocity(0.0f, 0.0f, 0.0f, 1.0f);
    if (player.physicsObject) velocity = player.physicsObject->velocity;
    std::printf("frame %d level %d menu %d health %d ammo %d %d %d cell %d %d %d position %.3f "
                "%.3f %.3f velocity %.3f %.3f %.3f goals %d hash %016" PRIx64 "\n",
                frame, scene.currentLevel, scene.inMenu ? 1 : 0, player.health, player.grayAmmo,
                player.redAmmo, player.destroyAmmo, cell[0], cell[1], cell[2], player.position.x,
                player.position.y, player.position.z, velocity.x, velocity.y, velocity.z,
                scene.goalCount, hash);
}

std::string hex(uint64_t value) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016" PRIx64, value);
    return digits;
}

template <class T> T percentile(std::vector<T> values, double fraction) {
    if (values.empty()) return T();
    std::sort(values.begin(), values.end());
    // The nearest-rank percentile: the smallest value with at least
    // fraction of all values at or below it.
    size_t rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    rank = std::clamp<size_t>(rank, 1, values.size());
    return values[rank - 1];
}

void printTimes(const RYFrameTimes& times, bool rendered) {
    std::vector<double> total(times.updateMs.size());
    for (size_t i = 0; i < total.size(); ++i)
        total[i] = times.updateMs[i] + (rendered ? times.renderMs[i] : 0.0);
    std::printf("frames %zu\n", times.updateMs.size());
    std::printf("update ms: median %.3f p99 %.3f\n", percentile(times.updateMs, 0.5),
                percentile(times.updateMs, 0.99));
    if (rendered) {
        std::printf("render ms: median %.3f p99 %.3f\n", percentile(times.renderMs, 0.5),
                    percentile(times.renderMs, 0.99));
        std::printf("draw calls per frame: median %lld max %lld\n", percentile(times.draws, 0.5),
                    percentile(times.draws, 1.0));
        std::printf("triangles per frame: median %lld max %lld\n", percentile(times.triangles, 0.5),
                    percentile(times.triangles, 1.0));
        if (!times.scales.empty())
            std::printf("render scale: median %.3f min %.3f max %.3f\n",
                        percentile(times.scales, 0.5), percentile(times.scales, 0.0),
                        percentile(times.scales, 1.0));
        std::printf(
            "shadow pass per frame: draw calls median %lld, triangles median %lld max %lld\n",
            percentile(times.shadowDraws, 0.5), percentile(times.shadowTriangles, 0.5),
            percentile(times.shadowTriangles, 1.0));
    }
    std::printf("update+render ms: median %.3f p99 %.3f\n", percentile(total, 0.5),
                percentile(total, 0.99));
    if (rendered && !times.emptyMs.empty()) {
        const double empty = percentile(times.emptyMs, 0.99);
        std::printf("empty frame ms: median %.3f p99 %.3f\n", percentile(times.emptyMs, 0.5),
                    empty);
        if (empty > 0.0)
            std::printf("update+render p99 / empty frame p99: %.2f\n",
                        percentile(total, 0.99) / empty);
    }
}

// Clear, the HUD of the player as it stands, swap: what every frame costs
// before any of the level is drawn. Run after the replay, so it cannot
// touch the state the hashes follow.
void timeEmptyFrames(RYLevelScene& scene, int32_t count, std::vector<double>& times) {
    times.clear();
    for (int32_t i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene.statusRender.begin();
        const RYMainCharacter& player = scene.player;
        scene.statusRender.drawHud(player.health, player.grayAmmo, player.destroyAmmo,
                                   player.redAmmo);
        scene.statusRender.end();
        SDL_GL_SwapBuffers();
        times.push_back(millisecondsSince(start));
    }
}

} // namespace

void pushReplayInput(const RYReplayInput& input) {
    SDL_Event event{};
    if (input.kind == RYReplayInput::Quit) {
        event.type = SDL_QUIT;
    } else {
        const bool down = input.kind == RYReplayInput::KeyDown;
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.type = event.type;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = static_cast<SDLKey>(input.sym);
        event.key.keysym.mod = KMOD_NONE;
    }
    // SDL 1.2's queue holds 128 events; a replay that pushes more in one
    // frame than that loses the rest, as a real keyboard would.
    if (SDL_PushEvent(&event) != 0)
        std::cout << "replay: frame " << input.frame << ": event queue full, input dropped"
                  << std::endl;
}

long long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool RYReplayRunner::checkHolds(const RYReplayCheck& check, const RYLevelScene& scene,
                                std::string& seen) {
    const RYMainCharacter& player = scene.player;
    auto one = [&](int32_t value) {
        seen = std::to_string(value);
        return value == check.values[0];
    };
    auto three = [&](int32_t a, int32_t b, int32_t c) {
        seen = std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
        return a == check.values[0] && b == check.values[1] && c == check.values[2];
    };
    switch (check.kind) {
    case RYReplayCheck::Level:
        return one(scene.currentLevel);
    case RYReplayCheck::Health:
        return one(player.health);
    case RYReplayCheck::Cell: {
        int32_t cell[3];
        playerCell(scene, cell);
        return three(cell[0], cell[1], cell[2]);
    }
    case RYReplayCheck::Ammo:
        return three(player.grayAmmo, player.redAmmo, player.destroyAmmo);
    case RYReplayCheck::Goal:
        seen = std::to_string(scene.goalCount) + " goals";
        return scene.goalCount > 0;
    case RYReplayCheck::Goals:
        return one(scene.goalCount);
    case RYReplayCheck::Menu:
        seen = scene.inMenu ? "in a menu" : "playing";
        return scene.inMenu;
    case RYReplayCheck::Playing:
        seen = scene.inMenu ? "in a menu" : "playing";
        return !scene.inMenu;
    }
    return false;
}

int RYReplayRunner::run(const RYReplay& replay) {
    if (begin(replay))
        while (runFrame()) {
        }
    return finish();
}

bool RYReplayRunner::begin(const RYReplay& replay) {
    this->replay = &replay;
    seed = options.seedOverride >= 0 ? static_cast<uint32_t>(options.seedOverride) : replay.seed;
    frames = options.framesOverride >= 0 ? options.framesOverride : replay.frameCount();
    frame = 0;
    result = 0;
    nextInput = 0;
    engine = std::make_unique<RYGameEngine>();
    char name[] = "cellbreaker-replay";
    char* argv[] = {name, nullptr};
    scene = nullptr;
#ifndef __EMSCRIPTEN__
    // Only a real X window has OpenGL: without this SDL falls back to a text
    // console driver when the display is briefly unreachable.
    setenv("SDL_VIDEODRIVER", "x11", 0);
#endif
    // A freshly started Xvfb now and then refuses a connection while many
    // test processes arrive at once; a few tries ride that out. Missing data
    // does not come back on a second try, and each try would print its whole
    // list again: a start refused for it is not tried again.
    for (int attempt = 0; attempt < 5 && scene == nullptr; ++attempt) {
        if (attempt > 0) {
            engine->shutdown();
            SDL_Delay(200);
        }
        if (engine->initialize(1, argv))
            scene = dynamic_cast<RYLevelScene*>(engine->currentScene);
        else if (std::ostream unheard(nullptr); !checkDataFiles(unheard).canStart())
            break;
    }
    if (scene == nullptr) return false;
    if (!options.levelList.empty()) scene->levelListPath = options.levelList;
    scene->packFolder = options.packFolder;
    // The runner's own choice, whatever the player's environment says: its
    // pictures are held to recorded ones. main has checked the text.
    if (!scene->renderScale.setFromText(options.renderScale)) scene->renderScale.setFixed(1.0f);
    scene->load();
    // The game puts off what its start screen does not show; the runner
    // loads it all before its first frame, so that no frame's time or
    // picture depends on how far that queue had got.
    loadRemainingAssets();
    // Right after load, which seeded from the clock: from here on every draw
    // that decides play is the replay's. The looks generator keeps its clock
    // seed, as in the game: nothing it draws may reach the state hash.
    scene->world.seedPlay(seed);

    frameHashes.clear();
    if (!options.memoryFrames.empty()) {
        // The per-frame records are allocated and touched before the first
        // frame, so that the resident memory printed is the game's own and
        // not these records growing by 32 bytes a frame.
        const size_t count = static_cast<size_t>(frames);
        for (std::vector<double>* record : {&times.updateMs, &times.renderMs}) {
            record->assign(count, 0.0);
            record->clear();
        }
        for (std::vector<long long>* record :
             {&times.draws, &times.triangles, &times.shadowDraws, &times.shadowTriangles}) {
            record->assign(count, 0);
            record->clear();
        }
        times.scales.assign(count, 0.0f);
        times.scales.clear();
        frameHashes.assign(count, 0);
        frameHashes.clear();
    }
    return true;
}

bool RYReplayRunner::runFrame() {
    if (scene == nullptr || frame >= frames || result < 0) return false;
    const long long drawsBefore = QXVertexBuffer::drawCount;
    const long long trianglesBefore = QXVertexBuffer::triangleCount;
    const long long shadowDrawsBefore = RYLevelShadow::drawCount;
    const long long shadowTrianglesBefore = RYLevelShadow::triangleCount;
    // Drawing changes no state, so a run that only wants its pictures
    // may skip every frame that takes none.
    bool drawn = options.render && frame >= options.renderFrom;
    if (drawn && options.shotsOnly) {
        drawn = false;
        for (const RYReplayShot& shot : replay->shots)
            drawn = drawn || shot.frame == frame;
    }
    if (drawn) times.scales.push_back(scene->renderScale.scale);
    Clock::time_point start = Clock::now();
    if (drawn) scene->render();
    times.renderMs.push_back(drawn ? millisecondsSince(start) : 0.0);
    // The game never asks GL for errors; a soak does, once a frame, so a
    // bad call shows near the frame that made it. The loop ends because
    // each call clears one recorded error.
    for (GLenum error = options.checkGL ? glGetError() : GL_NO_ERROR; error != GL_NO_ERROR;
         error = glGetError()) {
        std::printf("replay: frame %d: GL error 0x%04x\n", frame, error);
        std::fflush(stdout);
        ++failures;
    }
    times.draws.push_back(QXVertexBuffer::drawCount - drawsBefore);
    times.triangles.push_back(QXVertexBuffer::triangleCount - trianglesBefore);
    times.shadowDraws.push_back(RYLevelShadow::drawCount - shadowDrawsBefore);
    times.shadowTriangles.push_back(RYLevelShadow::triangleCount - shadowTrianglesBefore);

    while (nextInput < replay->inputs.size() && replay->inputs[nextInput].frame <= frame)
        pushReplayInput(replay->inputs[nextInput++]);
    scene->input->pollEvents();
    // A level played from its start is seeded there, as the demonstration
    // seeds it, so that what came before in the run cannot change its play.
    if (frame == options.seedAtFrame) scene->world.seedPlay(seed);

    start = Clock::now();
    result = scene->update();
    times.updateMs.push_back(millisecondsSince(start));

    const uint64_t hash = gameStateHash(*scene);
    frameHashes.push_back(hash);
    if (frame % RYReplay::hashPeriod == 0 && !options.quiet)
        std::cout << "frame " << frame << " hash " << hex(hash) << std::endl;
    for (const RYReplayHash& expected : replay->hashes)
        if (expected.frame == frame && expected.value != hash) {
            std::cout << "replay: frame " << frame << ": state hash " << hex(hash) << ", expected "
                      << hex(expected.value) << std::endl;
            ++failures;
        }
    for (const RYReplayCheck& check : replay->checks) {
        if (check.frame != frame) continue;
        std::string seen;
        if (!checkHolds(check, *scene, seen)) {
            std::cout << "replay: frame " << frame << ": check of line " << check.line
                      << " failed: found " << seen << std::endl;
            ++failures;
        }
    }
    for (const RYReplayShot& shot : replay->shots)
        if (shot.frame == frame && drawn) writeWindowScreenshot(shot.path);
    if (options.printState) printState(frame, *scene, hash);
    for (int32_t at : options.memoryFrames)
        if (at == frame)
            std::cout << "memory after frame " << frame << ": " << residentKilobytes() << " kB"
                      << std::endl;
    ++frame;
    return frame < frames && result >= 0;
}

int RYReplayRunner::finish() {
    if (scene == nullptr) {
        std::cout << "replay: the game did not start" << std::endl;
        if (engine) engine->shutdown();
        engine.reset();
        return 2;
    }
    // Checks the run never reached (the game quit first) cannot have held.
    for (const RYReplayCheck& check : replay->checks)
        if (check.frame >= frame) {
            std::cout << "replay: check of line " << check.line << " at frame " << check.frame
                      << " not reached (the run ended after frame " << frame - 1 << ")"
                      << std::endl;
            ++failures;
        }
    if (options.render) timeEmptyFrames(*scene, options.emptyFrames, times.emptyMs);
    printTimes(times, options.render);

    if (!options.writeHashes.empty()) {
        RYReplay withHashes = *replay;
        withHashes.seed = seed;
        withHashes.frames = frames;
        withHashes.hashes.clear();
        for (size_t f = 0; f < frameHashes.size(); f += RYReplay::hashPeriod)
            withHashes.hashes.push_back({static_cast<int32_t>(f), frameHashes[f]});
        std::ofstream out(options.writeHashes);
        withHashes.write(out);
        if (!out) std::cout << "replay: could not write " << options.writeHashes << std::endl;
    }
    std::cout << (failures == 0 ? "replay: all checks passed" : "replay: checks failed: ")
              << (failures == 0 ? "" : std::to_string(failures)) << std::endl;
    engine->shutdown();
    engine.reset();
    scene = nullptr;
    return failures == 0 ? 0 : 1;
}
