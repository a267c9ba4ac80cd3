// The course-of-play overlay; see RYFeedbackOverlay.h. Each piece fades in
// quickly and out slowly; text stands on a dark plate so it reads over any
// block colour.
#include "game/render/RYFeedbackOverlay.h"

#include <algorithm> // Required for: std::clamp, std::max

#include "engine/math/QXVec4.h"
#include "game/assets/RYAssets.h"
#include "game/render/RYScreenText.h"

namespace {

constexpr int32_t fadeInFrames = 15;
constexpr int32_t fadeOutFrames = 30;

// 0 to 1 over the first frames, 1, then down to 0 at the last frame.
float fade(int32_t age, int32_t frames) {
    const float in = static_cast<float>(age + 1) / fadeInFrames;
    const float out = static_cast<float>(frames - age) / fadeOutFrames;
    return std::clamp(std::min(in, out), 0.0f, 1.0f);
}

void drawPlate(const QXProgram& program, float left, float bottom, float right, float top,
               float alpha) {
    RYScreenText::drawImage(program, PlateTexture, left, bottom, right, top,
                            QXVec4(0.03f, 0.03f, 0.1f, 0.72f * alpha));
}

// Ages a piece by one frame; false (and the piece ended) once it has run out.
bool advance(int32_t& age, int32_t frames) {
    if (age < 0) return false;
    if (age >= frames) {
        age = -1;
        return false;
    }
    return true;
}

const char* const creditLines[] = {"Made by the Cellbreaker team",
                                   "Built with SDL, SDL_image, SDL_mixer, GLEW and OpenGL",
                                   "Thanks for playing!"};

} // namespace

void RYFeedbackOverlay::showTitle(int32_t number, const std::string& name) {
    titleNumber = number;
    titleName = name;
    titleAge = 0;
}

void RYFeedbackOverlay::showLevelComplete() {
    bannerAge = 0;
}

void RYFeedbackOverlay::showEnding(int32_t levelCount) {
    endingLevels = levelCount;
    endingAge = 0;
}

void RYFeedbackOverlay::endEnding() {
    endingAge = -1;
}

void RYFeedbackOverlay::draw(const QXProgram& program) {
    if (advance(endingAge, endingFrames)) {
        // Most of the screen: the level restarts behind it. Sizes are kept
        // modest: on a software renderer every blended pixel counts.
        const float a = fade(endingAge, endingFrames);
        drawPlate(program, -0.78f, -0.6f, 0.78f, 0.62f, a * 1.2f);
        RYScreenText::drawCentred(program, "Congratulations!", 0.0f, 0.34f, 0.22f,
                                  QXVec4(1.0f, 0.8f, 0.25f, a));
        RYScreenText::drawCentred(
            program, "You have completed all " + std::to_string(endingLevels) + " levels.", 0.0f,
            0.18f, 0.11f, QXVec4(1.0f, 1.0f, 1.0f, a));
        float y = -0.06f;
        for (const char* line : creditLines) {
            RYScreenText::drawCentred(program, line, 0.0f, y, 0.085f,
                                      QXVec4(0.65f, 0.82f, 1.0f, a));
            y -= 0.11f;
        }
        RYScreenText::drawCentred(program, "Press any key to play on", 0.0f, -0.53f, 0.07f,
                                  QXVec4(0.8f, 0.8f, 0.85f, a));
        endingAge += 1;
        // The banner and title would only crowd it.
        return;
    }
    if (advance(titleAge, titleFrames)) {
        const float a = fade(titleAge, titleFrames);
        const std::string number = "LEVEL " + std::to_string(titleNumber);
        const std::string& name = titleName.empty() ? number : titleName;
        const float nameWidth = std::max(RYScreenText::width(name, 0.16f), 0.5f);
        drawPlate(program, -0.5f * nameWidth - 0.08f, 0.62f, 0.5f * nameWidth + 0.08f, 0.96f, a);
        if (!titleName.empty())
            RYScreenText::drawCentred(program, number, 0.0f, 0.82f, 0.1f,
                                      QXVec4(0.55f, 0.78f, 1.0f, a));
        RYScreenText::drawCentred(program, name, 0.0f, 0.64f, 0.16f, QXVec4(1.0f, 1.0f, 1.0f, a));
        titleAge += 1;
    }
    if (advance(bannerAge, bannerFrames)) {
        const float a = fade(bannerAge, bannerFrames);
        const char* const text = "Level complete!";
        const float w = RYScreenText::width(text, 0.2f);
        drawPlate(program, -0.5f * w - 0.08f, 0.36f, 0.5f * w + 0.08f, 0.6f, a);
        RYScreenText::drawCentred(program, text, 0.0f, 0.38f, 0.2f, QXVec4(1.0f, 0.82f, 0.2f, a));
        bannerAge += 1;
    }
    if (demonstration) {
        const char* const text = "Demonstration - press any key to play";
        const float w = RYScreenText::width(text, 0.085f);
        drawPlate(program, -0.5f * w - 0.04f, -0.47f, 0.5f * w + 0.04f, -0.37f, 1.0f);
        RYScreenText::drawCentred(program, text, 0.0f, -0.465f, 0.085f,
                                  QXVec4(1.0f, 0.9f, 0.5f, 1.0f));
    }
}
