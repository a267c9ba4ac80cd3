// The course-of-play overlay; see RYFeedbackOverlay.h. Each piece fades in
// quickly and out slowly; text stands on a dark plate so it reads over any
// block colour.
#include "game/render/RYFeedbackOverlay.h"

#include <algorithm> // Required for: std::clamp, std::max, std::min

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

// 0 to 1 over the first frames, then 1: a piece that stays until it is put away.
float fadeIn(int32_t age) {
    return std::clamp(static_cast<float>(age + 1) / fadeInFrames, 0.0f, 1.0f);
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
    bannerDemonstration = false;
}

void RYFeedbackOverlay::showDemonstrationOver() {
    bannerAge = 0;
    bannerDemonstration = true;
}

void RYFeedbackOverlay::showDown(bool down) {
    if (!down)
        downAge = -1;
    else if (downAge < 0)
        downAge = 0;
}

void RYFeedbackOverlay::showEnding(int32_t levelCount) {
    endingLevels = levelCount;
    endingAge = 0;
}

void RYFeedbackOverlay::endEnding() {
    // The banner under it would only repeat, late, what the ending said.
    if (endingAge >= 0) bannerAge = -1;
    endingAge = -1;
}

void RYFeedbackOverlay::draw(const QXProgram& program, int32_t passes) {
    if (endingAge >= 0) {
        // Most of the screen: the level waits behind it, at its start, until
        // a key. Sizes are kept modest: on a software renderer every blended
        // pixel counts.
        const float a = fadeIn(endingAge);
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
        endingAge = std::min(endingAge + passes, fadeInFrames);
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
        titleAge += passes;
    }
    if (advance(bannerAge, bannerFrames)) {
        const float a = fade(bannerAge, bannerFrames);
        const char* const text = bannerDemonstration ? "Demonstration over" : "Level complete!";
        const float w = RYScreenText::width(text, 0.2f);
        drawPlate(program, -0.5f * w - 0.08f, 0.36f, 0.5f * w + 0.08f, 0.6f, a);
        RYScreenText::drawCentred(program, text, 0.0f, 0.38f, 0.2f, QXVec4(1.0f, 0.82f, 0.2f, a));
        bannerAge += passes;
    }
    if (downAge >= 0) {
        // In the middle, where the player looks, for the whole death delay.
        const float a = fadeIn(downAge);
        const char* const text = "Down! The level starts again";
        const float w = RYScreenText::width(text, 0.12f);
        drawPlate(program, -0.5f * w - 0.06f, 0.06f, 0.5f * w + 0.06f, 0.26f, a);
        RYScreenText::drawCentred(program, text, 0.0f, 0.09f, 0.12f, QXVec4(1.0f, 0.45f, 0.4f, a));
        downAge = std::min(downAge + passes, fadeInFrames);
    }
    if (demonstration) {
        const char* const text = "Demonstration - move, jump or fire to take over";
        const float w = RYScreenText::width(text, 0.085f);
        drawPlate(program, -0.5f * w - 0.04f, -0.47f, 0.5f * w + 0.04f, -0.37f, 1.0f);
        RYScreenText::drawCentred(program, text, 0.0f, -0.465f, 0.085f,
                                  QXVec4(1.0f, 0.9f, 0.5f, 1.0f));
    }
}
