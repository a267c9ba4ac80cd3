// The browser's automatic 3D scale; see RYWebScaleController.h.
#include "game/web/RYWebScaleController.h"

#include <algorithm> // Required for: std::clamp, std::min, std::max

void RYWebScaleController::setFixed(float value) {
    automatic = false;
    scale = std::clamp(value, minimumScale, maximumScale);
}

void RYWebScaleController::addFrame(int32_t framePasses) {
    if (!automatic || framePasses < 0) return;
    ++frames;
    passes += framePasses;
    if (frames < windowFrames) return;
    decide(static_cast<double>(passes) / frames);
    frames = 0;
    passes = 0;
}

void RYWebScaleController::decide(double passesPerFrame) {
    if (passesPerFrame > slowPassesPerFrame) {
        // A step up that failed at once makes the next trial wait longer.
        if (trialWindows > 0) calmWindowsNeeded = std::min(longestCalmWait, 2 * calmWindowsNeeded);
        trialWindows = 0;
        calmWindows = 0;
        scale = std::max(minimumScale, scale - step);
        return;
    }
    // A trial that held as long as a raise waits has passed.
    if (trialWindows > 0 && --trialWindows == 0) calmWindowsNeeded = calmWindowsToRaise;
    if (passesPerFrame > calmPassesPerFrame || scale >= maximumScale) {
        calmWindows = 0;
        return;
    }
    if (++calmWindows >= calmWindowsNeeded) {
        scale = std::min(maximumScale, scale + step);
        calmWindows = 0;
        trialWindows = calmWindowsToRaise;
    }
}
