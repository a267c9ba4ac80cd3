// How finely the 3D scene is drawn: a scale per axis of the window's size,
// from 0.5 to 1, fixed or chosen from what the frames cost. Each drawn frame
// hands over its measured cost; a decision is taken once per window of
// frames on that window's median, so a single slow frame (a level loading, a
// program built on first use) moves nothing. A step down comes as soon as a
// window is over the budget; a step up only after several windows in a row
// leave room for it even if the whole cost grew with the pixels. That
// overstates what a step up costs, so in a steady scene a step up never
// brings back the step down, and the picture does not flicker between two
// sizes. Pure logic: no clock, no GL.
#pragma once

#include <cstdint>
#include <string>

struct QXRenderScaleController {
    static constexpr float minimumScale = 0.5f; // below it the blocks' emblems blur away
    static constexpr float maximumScale = 1.0f;
    static constexpr float step = 0.125f;       // scales taken automatically are multiples of it
    static constexpr int32_t windowFrames = 30; // frames per decision: half a second at 60
    static constexpr int32_t calmWindowsToRaise = 4; // two seconds with room to spare

    bool automatic = false; // false: scale stays as set
    float scale = 1.0f;
    double budgetMs = 12.0;   // the cost a frame may have before the scale goes down
    double raiseShare = 0.85; // a step up must leave its predicted cost under this share of it

    void setFixed(float scale); // clamped to the scale range
    void setAutomatic();        // starts from scale 1
    // "auto" or a number from 0.5 to 1; false, with nothing changed, for anything else.
    bool setFromText(const std::string& text);
    // One drawn frame's cost in ms. Ignored when fixed, and when not a
    // finite number of zero or more.
    void addFrame(double costMs);

private:
    double costs[windowFrames] = {}; // the current window's costs, in arrival order
    int32_t costCount = 0;
    int32_t calmWindows = 0; // windows in a row with room for a step up

    void decide(double median);
};
