// The browser's automatic 3D scale fed with made-up screens: a screen that
// presents at 60 up to some scale and slower above it, through the real pass
// clock. Where it settles, how seldom it tries the scale that is too slow,
// that single slow frames move nothing, that it climbs back once the scene
// is cheap, and the fixed scale.
#include "game/web/RYWebScaleController.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/web/RYWebPassClock.h"

namespace {

using Controller = RYWebScaleController;

// Plays seconds of frames; intervalMs(scale) is how long the browser takes
// to present a frame at that scale. Returns the scale of every frame.
std::vector<float> play(Controller& controller, RYWebPassClock& clock, double& now, double seconds,
                        const std::function<double(float)>& intervalMs) {
    std::vector<float> scales;
    const double end = now + seconds * 1000.0;
    while (now < end) {
        scales.push_back(controller.scale);
        now += intervalMs(controller.scale);
        controller.addFrame(clock.passesFor(now));
    }
    return scales;
}

int changes(const std::vector<float>& scales) {
    int count = 0;
    for (size_t i = 1; i < scales.size(); ++i)
        count += scales[i] != scales[i - 1];
    return count;
}

// 60 a second up to limit, 30 above it.
std::function<double(float)> screen(float limit) {
    return [=](float scale) { return scale <= limit ? 1000.0 / 60.0 : 1000.0 / 30.0; };
}

TEST(RYWebScaleController, SettlesWhereTheScreenKeepsUpAndSeldomTriesHigher) {
    for (float limit : {0.5f, 0.75f, 0.875f}) {
        SCOPED_TRACE(limit);
        Controller controller;
        RYWebPassClock clock;
        double now = 0.0;
        play(controller, clock, now, 20.0, screen(limit));
        // A minute more: the trials of the next step up wait longer each
        // time, so the picture changes size only a few times.
        const std::vector<float> scales = play(controller, clock, now, 60.0, screen(limit));
        EXPECT_LE(changes(scales), 10);
        int atLimit = 0;
        for (float s : scales) {
            EXPECT_GE(s, Controller::minimumScale);
            EXPECT_LE(s, limit + Controller::step);
            atLimit += s == limit;
        }
        EXPECT_GT(atLimit, static_cast<int>(scales.size() * 0.9));
    }
}

TEST(RYWebScaleController, SlowFramesAloneMoveNothingAndACheapSceneClimbsBack) {
    Controller controller;
    RYWebPassClock clock;
    double now = 0.0;
    // One frame in 30 takes 70 ms (a level loading, a program built).
    int frame = 0;
    auto spiky = [&](float) { return ++frame % 30 == 0 ? 70.0 : 1000.0 / 60.0; };
    EXPECT_EQ(changes(play(controller, clock, now, 20.0, spiky)), 0);
    EXPECT_FLOAT_EQ(controller.scale, 1.0f);
    // Always slow: down to the least scale and no further.
    play(controller, clock, now, 10.0, [](float) { return 1000.0 / 20.0; });
    EXPECT_FLOAT_EQ(controller.scale, Controller::minimumScale);
    // Then cheap again: back to full scale within half a minute.
    play(controller, clock, now, 30.0, screen(1.0f));
    EXPECT_FLOAT_EQ(controller.scale, 1.0f);
}

TEST(RYWebScaleController, AFixedScaleStaysInTheRange) {
    const float asked[][2] = {{0.6f, 0.6f}, {0.2f, 0.5f}, {3.0f, 1.0f}};
    for (const auto& a : asked) {
        Controller controller;
        controller.setFixed(a[0]);
        RYWebPassClock clock;
        double now = 0.0;
        EXPECT_EQ(changes(play(controller, clock, now, 5.0, screen(0.5f))), 0);
        EXPECT_FLOAT_EQ(controller.scale, a[1]);
    }
    Controller controller;
    controller.addFrame(-1); // nonsense is ignored
    EXPECT_FLOAT_EQ(controller.scale, 1.0f);
}

} // namespace
