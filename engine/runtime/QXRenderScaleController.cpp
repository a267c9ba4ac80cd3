// The render scale's choice; see QXRenderScaleController.h.
#include "engine/runtime/QXRenderScaleController.h"

#include <algorithm> // Required for: std::nth_element, std::clamp
#include <cmath>     // Required for: std::isfinite
#include <cstdlib>   // Required for: std::strtod

void QXRenderScaleController::setFixed(float value) {
    automatic = false;
    scale = std::clamp(value, minimumScale, maximumScale);
}

void QXRenderScaleController::setAutomatic() {
    // Everything learnt at another scale starts over; the tuning stays.
    const double budget = budgetMs, share = raiseShare;
    *this = QXRenderScaleController();
    budgetMs = budget;
    raiseShare = share;
    automatic = true;
}

bool QXRenderScaleController::setFromText(const std::string& text) {
    if (text == "auto") {
        setAutomatic();
        return true;
    }
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    // Written the other way round, NaN would pass the range test.
    if (end == start || *end != '\0' || !(value >= minimumScale && value <= maximumScale))
        return false;
    setFixed(static_cast<float>(value));
    return true;
}

void QXRenderScaleController::addFrame(double costMs) {
    if (!automatic || !std::isfinite(costMs) || costMs < 0.0) return;
    costs[costCount++] = costMs;
    if (costCount < windowFrames) return;
    costCount = 0;
    std::nth_element(costs, costs + windowFrames / 2, costs + windowFrames);
    decide(costs[windowFrames / 2]);
}

void QXRenderScaleController::decide(double median) {
    if (median > budgetMs) {
        calmWindows = 0;
        scale = std::max(minimumScale, scale - step);
        return;
    }
    const float next = std::min(maximumScale, scale + step);
    // The cost of the pixels grows with their number; the rest of the frame
    // does not, so this prediction is never below what the step up costs.
    const double growth = static_cast<double>(next) * next / (static_cast<double>(scale) * scale);
    if (next > scale && median * growth <= budgetMs * raiseShare) {
        if (++calmWindows >= calmWindowsToRaise) {
            scale = next;
            calmWindows = 0;
        }
    } else
        calmWindows = 0;
}
