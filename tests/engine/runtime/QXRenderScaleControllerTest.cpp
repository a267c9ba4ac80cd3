// The automatic render scale fed with made-up frame costs: where it settles
// for a scene whose cost grows with its pixels, that it never leaves 0.5 to
// 1, that spikes and a budget crossed by noise do not move it, how slowly it
// climbs back, and the fixed scales a player or a tool may ask for.
#include "engine/runtime/QXRenderScaleController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using Controller = QXRenderScaleController;

// A scene whose frame costs fixedMs plus pixelMs at scale 1, the pixel part
// shrinking with the pixels drawn.
std::function<double(float)> scene(double fixedMs, double pixelMs) {
    return [=](float scale) { return fixedMs + pixelMs * scale * scale; };
}

// Feeds frames frames of cost(scale) and returns every scale the frames were
// drawn at, in order.
std::vector<float> play(Controller& controller, int frames,
                        const std::function<double(float)>& cost) {
    std::vector<float> scales;
    for (int i = 0; i < frames; ++i) {
        scales.push_back(controller.scale);
        controller.addFrame(cost(controller.scale));
    }
    return scales;
}

int changes(const std::vector<float>& scales) {
    int count = 0;
    for (size_t i = 1; i < scales.size(); ++i)
        count += scales[i] != scales[i - 1];
    return count;
}

Controller automatic() {
    Controller controller;
    controller.setAutomatic();
    return controller;
}

} // namespace

TEST(QXRenderScaleController, SettlesOnTheLargestScaleThatFitsTheBudget) {
    // Budget 12 ms: pixel-bound scenes of every weight, from one that fits
    // at 1 to one that fits nowhere.
    struct Case {
        const char* name;
        double fixedMs, pixelMs;
        float settled;
    };
    const Case cases[] = {
        {"fits at 1", 2.0, 9.0, 1.0f},
        {"just over at 1", 2.0, 11.0, 0.875f}, // 10.4 ms at 0.875
        {"dense", 6.0, 15.0, 0.625f},          // 14.4 at 0.75, 11.9 at 0.625
        {"fits nowhere", 14.0, 20.0, 0.5f},    // over the budget even at 0.5
        {"geometry-bound", 13.0, 0.5, 0.5f},   // lowering never brings it under
        {"empty frame", 0.0, 0.0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Controller controller = automatic();
        const std::vector<float> scales = play(controller, 3000, scene(c.fixedMs, c.pixelMs));
        EXPECT_EQ(controller.scale, c.settled);
        for (float scale : scales) {
            EXPECT_GE(scale, Controller::minimumScale);
            EXPECT_LE(scale, Controller::maximumScale);
            EXPECT_EQ(std::fmod(scale, Controller::step), 0.0f) << scale;
        }
        // Straight down, one step per window, and no way back up: a steady
        // scene never flickers between two sizes.
        const int stepsDown = static_cast<int>(std::lround((1.0f - c.settled) / Controller::step));
        EXPECT_EQ(changes(scales), stepsDown);
        for (int i = 0; i < stepsDown; ++i)
            EXPECT_EQ(scales[static_cast<size_t>((i + 1) * Controller::windowFrames)],
                      1.0f - Controller::step * static_cast<float>(i + 1));
    }
}

TEST(QXRenderScaleController, SlowFramesAndNoiseAroundTheBudgetMoveItOnlyByTheMedian) {
    // One frame in five takes 80 ms (a level loading, a program built on
    // first use): the median of the window does not see them.
    Controller spiky = automatic();
    int frame = 0;
    play(spiky, 600, [&](float) { return ++frame % 5 == 0 ? 80.0 : 8.0; });
    EXPECT_EQ(spiky.scale, 1.0f);

    // A third of the frames over the budget, a third on it: the median is
    // not over it.
    Controller noisy = automatic();
    frame = 0;
    const std::vector<float> scales = play(noisy, 3000, [&](float) { return 11.0 + ++frame % 3; });
    EXPECT_EQ(changes(scales), 0);

    // Costs that are not costs are ignored, not averaged in.
    Controller fed = automatic();
    for (int i = 0; i < 10 * Controller::windowFrames; ++i) {
        fed.addFrame(std::numeric_limits<double>::quiet_NaN());
        fed.addFrame(std::numeric_limits<double>::infinity());
        fed.addFrame(-5.0);
    }
    EXPECT_EQ(fed.scale, 1.0f);
    play(fed, Controller::windowFrames, [](float) { return 30.0; });
    EXPECT_EQ(fed.scale, 0.875f);
}

TEST(QXRenderScaleController, ClimbsBackSlowlyOnceTheSceneIsLighter) {
    Controller controller = automatic();
    play(controller, 600, scene(16.0, 20.0)); // heavy: down to 0.5
    ASSERT_EQ(controller.scale, 0.5f);
    // Light now: a step up every calmWindowsToRaise windows, and only while
    // the step up would fit even if the whole cost grew with the pixels.
    const std::vector<float> scales = play(controller, 3000, scene(1.0, 6.0));
    EXPECT_EQ(controller.scale, 1.0f);
    EXPECT_EQ(changes(scales), 4);
    const size_t firstStep = Controller::windowFrames * Controller::calmWindowsToRaise;
    EXPECT_EQ(scales[firstStep - 1], 0.5f);
    EXPECT_EQ(scales[firstStep], 0.625f);
    EXPECT_EQ(scales[2 * firstStep], 0.75f);

    // At 0.75 the cost leaves no room for 0.875 if all of it grew with the
    // pixels: it stays at 0.75 rather than try 0.875 and risk coming back.
    Controller cautious = automatic();
    play(cautious, 300, scene(16.0, 20.0));
    const std::vector<float> held = play(cautious, 3000, [](float s) {
        return s < 0.7f ? 5.0 : 8.0 + 4.0 * s * s; // 10.25 ms at 0.75, predicted 13.95 at 0.875
    });
    EXPECT_EQ(cautious.scale, 0.75f);
    EXPECT_EQ(changes(held), 2);
}

TEST(QXRenderScaleController, FixedScalesAndTheTextsThatChooseThem) {
    struct Case {
        const char* text;
        bool accepted, automatic;
        float scale;
    };
    const Case cases[] = {
        {"auto", true, true, 1.0f},   {"1", true, false, 1.0f},      {"0.5", true, false, 0.5f},
        {"0.6", true, false, 0.6f},   {"0.75", true, false, 0.75f},  {"0.49", false, false, 0.75f},
        {"1.5", false, false, 0.75f}, {"", false, false, 0.75f},     {"0.7x", false, false, 0.75f},
        {"nan", false, false, 0.75f}, {"AUTO", false, false, 0.75f}, {"-1", false, false, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Controller controller;
        controller.setFixed(0.75f);
        EXPECT_EQ(controller.setFromText(c.text), c.accepted);
        EXPECT_EQ(controller.automatic, c.automatic);
        EXPECT_FLOAT_EQ(controller.scale, c.scale);
    }

    // A fixed scale stays whatever the frames cost; out of range, it is clamped.
    Controller fixed;
    EXPECT_FALSE(fixed.automatic);
    EXPECT_EQ(fixed.scale, 1.0f);
    play(fixed, 600, [](float) { return 100.0; });
    EXPECT_EQ(fixed.scale, 1.0f);
    fixed.setFixed(0.2f);
    EXPECT_EQ(fixed.scale, 0.5f);
    fixed.setFixed(3.0f);
    EXPECT_EQ(fixed.scale, 1.0f);
}
