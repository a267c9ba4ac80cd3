// The automatic 3D scale of the browser build, chosen from what the player
// sees. A WebGL frame's own cost is only the time to queue its drawing (the
// browser draws it later), so the scale is chosen from the presented frames
// instead: how many game passes each had to carry (RYWebPassClock). A window
// of frames that carried more than one pass on average (the screen showed
// fewer pictures than the game runs passes) steps the scale down. Presented
// frames cannot show room to spare below the screen's rate, so a step up is
// a trial: it comes after calm windows, and a scale that had to be left
// within its trial is tried again only after twice the calm time as before, so
// the picture does not flicker between two sizes. Pure logic: no clock, no GL.
#pragma once

#include <cstdint>

struct RYWebScaleController {
    static constexpr float minimumScale = 0.5f; // the desktop controller's range and step
    static constexpr float maximumScale = 1.0f;
    static constexpr float step = 0.125f;
    static constexpr int32_t windowFrames = 30;        // presented frames per decision
    static constexpr double slowPassesPerFrame = 1.2;  // above it a window is too slow
    static constexpr double calmPassesPerFrame = 1.05; // at most it a window leaves room
    static constexpr int32_t calmWindowsToRaise = 4;   // two seconds at 60
    static constexpr int32_t longestCalmWait = 64;     // windows: the back-off stops growing

    bool automatic = true; // false: scale stays as set
    float scale = 1.0f;

    void setFixed(float scale); // clamped to the scale range
    // One presented frame that carried passes game passes (0 on a fast
    // screen's frames between passes). Ignored when fixed or negative.
    void addFrame(int32_t passes);

private:
    int32_t frames = 0; // in the current window
    int32_t passes = 0;
    int32_t calmWindows = 0;
    int32_t calmWindowsNeeded = calmWindowsToRaise;
    int32_t trialWindows = 0; // windows left in which a step down means the step up failed

    void decide(double passesPerFrame);
};
