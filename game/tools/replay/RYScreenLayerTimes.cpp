// The 2D layer's figures; see RYScreenLayerTimes.h. Each element keeps its
// fade at full strength (its age held where it is opaque), so every frame
// costs what the element's longest stretch costs.
#include "game/tools/replay/RYScreenLayerTimes.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm> // Required for: std::sort, std::replace
#include <chrono>
#include <cstdio>
#include <ctime> // Required for: clock_gettime
#include <functional>
#include <string>
#include <vector>

#include "engine/render/QXLibrary.h"
#include "engine/render/QXScreenImage.h"
#include "game/scene/RYLevelScene.h"
#include "game/script/RYLevelFileReader.h"
#include "game/tools/replay/RYScreenshot.h"

namespace {

using Clock = std::chrono::steady_clock;

// A default Timing is all zeros, which is what the comparison subtracts until the bare element has
// been measured.
struct Timing {
    double median = 0.0, p99 = 0.0;
    double cpu = 0.0;    // CPU ms of the whole process (LLVMpipe's threads too) per frame
    long long draws = 0; // screen draws of the last frame
};

// The process's CPU time so far in ms: unlike the clock on the wall, what
// other programs on a busy machine take does not count.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// Wall time is taken per frame and sorted for the percentiles, while CPU time is read once around
// the whole loop and averaged. frames must be above 0, which printScreenLayerTimes checks.
Timing timeFrames(RYLevelScene& scene, int32_t frames, const std::function<void()>& element) {
    std::vector<double> ms;
    long long draws = 0;
    const double cpuStart = processCpuMs();
    for (int32_t i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        // drawCount is a running total, so a frame's own draws are the difference across it.
        const long long before = QXScreenImage::drawCount;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene.statusRender.begin();
        element();
        scene.statusRender.end();
        draws = QXScreenImage::drawCount - before;
        // The swap is inside the timed span, so a frame's figure includes handing the picture
        // over.
        SDL_GL_SwapBuffers();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    Timing timing;
    timing.draws = draws;
    timing.cpu = (processCpuMs() - cpuStart) / frames;
    if (ms.empty()) return timing;
    std::sort(ms.begin(), ms.end());
    // With an even count this is the upper of the two middle samples: of 10, index 5.
    timing.median = ms[ms.size() / 2];
    // Of 600 samples this is index 594, so the five slowest frames lie above it; with 100 or fewer
    // it is the slowest.
    timing.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    return timing;
}

} // namespace

void printScreenLayerTimes(RYLevelScene& scene, int32_t frames, const std::string& shotFolder) {
    // The replay program passes 0 unless --screen-frames was given, so this is also the switch
    // that leaves the report out.
    if (frames <= 0) return;
    RYStatusRender& status = scene.statusRender;
    // A copy, not a reference: quiet and the poses below overwrite the live overlay.
    const RYFeedbackOverlay kept = status.feedback;
    const RYStatusOverlay keptHelp = status.overlays[0];
    RYFeedbackOverlay& feedback = status.feedback;
    const QXProgram* program = qxLibrary.screenRenderProgram();
    // Clears what the previous element posed, so that no element is timed with another still
    // showing.
    auto quiet = [&] {
        feedback = RYFeedbackOverlay();
        for (RYStatusOverlay& overlay : status.overlays)
            overlay.active = false;
    };
    const RYMainCharacter& player = scene.player;
    auto hud = [&] {
        status.drawHud(player.health, player.grayAmmo, player.destroyAmmo, player.redAmmo);
    };
    // Wraps a pose so that it is set again before every draw, which holds an age still. pose is
    // captured by value because the argument is gone by the time the returned closure runs.
    auto overlayOnly = [&](const std::function<void()>& pose) {
        return [&, pose] {
            pose();
            if (program != nullptr) feedback.draw(*program);
        };
    };
    std::string name = "LEVEL";
    if (scene.world.levelFileReader) name = scene.world.levelFileReader->levelName;

    struct Element {
        std::string name;
        std::function<void()> draw;
    };
    // bare has to stay first: every later line subtracts its figures.
    std::vector<Element> elements = {
        {"bare", [] {}},
        {"hud", hud},
        {"title", overlayOnly([&] {
             // currentLevel counts from 0 and the title from 1.
             feedback.titleNumber = scene.currentLevel + 1;
             feedback.titleName = name;
             feedback.titleAge = 30;
         })},
        {"banner", overlayOnly([&] { feedback.bannerAge = 30; })},
        {"ending", overlayOnly([&] {
             feedback.endingLevels = static_cast<int32_t>(scene.levelFiles.size());
             feedback.endingAge = 100;
         })},
        {"demonstration", overlayOnly([&] { feedback.demonstration = true; })},
        {"down", overlayOnly([&] { feedback.downAge = 30; })},
    };
    // image is captured by value, since the closures run after this loop has ended.
    for (int32_t image = 0; image < RYLevelScene::menuScreenCount; ++image)
        elements.push_back({"menu " + std::to_string(image), [&, image] {
                                // The band over the screen's first item, as on arrival.
                                const RYMenuScreen& screen = scene.menuScreens[image];
                                // Built anew each frame, so the cost of working out the marks
                                // counts towards the menu's time.
                                const RYMenuState marks = scene.menuMarks(image);
                                status.drawMenu(image, screen.lowerCorner(0), screen.upperCorner(0),
                                                &marks);
                            }});

    Timing bare;
    for (const Element& element : elements) {
        quiet();
        const Timing timing = timeFrames(scene, frames, element.draw);
        if (element.name == "bare") bare = timing;
        std::printf("screen %s ms: median %.3f p99 %.3f over bare %.3f cpu %.3f over bare %.3f "
                    "draws %lld\n",
                    element.name.c_str(), timing.median, timing.p99, timing.median - bare.median,
                    timing.cpu, timing.cpu - bare.cpu, timing.draws);
        // Taken after the timing is done, so reading the pixels back does not count. "menu 0" is
        // written as menu-0.png.
        if (!shotFolder.empty()) {
            std::string file = element.name;
            std::replace(file.begin(), file.end(), ' ', '-');
            writeWindowScreenshot(shotFolder + "/" + file + ".png");
        }
    }
    status.feedback = kept;
    status.overlays[0] = keptHelp;
}
