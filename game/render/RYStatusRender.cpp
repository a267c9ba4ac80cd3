// The HUD pass: heart, counters and help overlay in play, the menu image and
// its highlight band in a menu. Positions are normalised device coordinates
// (y up); the overlay's counter runs in frames of drawn play, so a help image
// pauses while a menu is shown. A missing texture (an asset slot not loaded)
// is skipped rather than drawn with whatever texture was bound last.
#include "game/render/RYStatusRender.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXScreenBatch.h"
#include "engine/render/QXTextureAtlas.h"
#include "game/assets/RYAssets.h"
#include "game/render/RYMenuMarks.h"
#include "game/render/RYScreenText.h"

namespace {

const QXVec4 white(1.0f, 1.0f, 1.0f, 1.0f);

struct CounterPlace {
    float x, y;
    QXVec4 tint;
};
// Gray, destroy and red ammunition, right-aligned to the screen's top right.
// Light tints of the missiles' colours: the digits (white to light grey)
// multiplied by them keep a contrast of at least 4.5:1 on the dark plate; a
// pure blue or a mid grey would not (1.7:1, 3.6:1).
const CounterPlace counterPlaces[3] = {{0.85f, 0.9f, QXVec4(0.55f, 0.78f, 1.0f, 1.0f)},
                                       {0.85f, 0.8f, QXVec4(0.82f, 0.82f, 0.85f, 1.0f)},
                                       {0.85f, 0.7f, QXVec4(1.0f, 0.62f, 0.18f, 1.0f)}};
// A counter flashed by a shot without its ammunition: its digits turn this
// warning red and a red glow lies behind its row, both fading out.
const QXVec4 flashTint(1.0f, 0.32f, 0.26f, 1.0f);
const QXVec4 flashGlow(0.9f, 0.12f, 0.08f, 0.55f);

// The menu images drawn over the paused level, and how dark it is shown: dim
// enough for the panel's text, light enough to see where the player stands.
constexpr int32_t pauseImage = 6;
constexpr int32_t pauseSettingsImage = 7;
constexpr float backdropDim = 0.45f;

// A volume key's bar: top middle, between the heart and the counters, on a
// plate of its own (left, bottom, right, top).
const float volumePlate[4] = {-0.46f, 0.77f, 0.4f, 0.93f};
const RYVolumeBarLayout volumeBar{-0.42f, -0.13f, 0.22f, 0.81f, 0.08f, 0.085f};
constexpr float digitWidth = 0.05f;
constexpr float digitHeight = 0.1f;

void drawIfTextured(const QXScreenImage& image, const QXProgram& program) {
    if (image.texture != nullptr) image.draw(program);
}

// The numerals copied into one texture, so that a counter's three digits
// are one draw; null where no atlas could be made.
const QXTextureAtlas* numeralAtlas(const QXProgram& program) {
    static QXTextureAtlas atlas;
    static std::vector<const QXTexture2D*> sources(numeralTextureCount);
    std::copy(NumeralTextures, NumeralTextures + numeralTextureCount, sources.begin());
    if (!atlas.builtFrom(sources)) atlas.build(sources, program);
    return atlas.ready() ? &atlas : nullptr;
}

// A counter's three digit quads, as showDigits left them: one batched draw
// from the atlas, or quad by quad where a digit is not in it.
void drawCounter(const QXScreenImage* quads, const QXProgram& program) {
    static QXScreenBatch batch; // refilled by every counter
    const QXTextureAtlas* atlas = numeralAtlas(program);
    if (atlas != nullptr) batch.reset(&atlas->texture, quads[0].tint);
    for (int32_t k = 0; k < 3; ++k) {
        const QXScreenImage& quad = quads[k];
        const QXTextureAtlas::Region* region = nullptr;
        for (int32_t digit = 0; atlas != nullptr && digit < numeralTextureCount; ++digit)
            if (NumeralTextures[digit] == quad.texture) region = &atlas->regions[digit];
        if (region != nullptr && region->present)
            batch.add(quad.cornerA.x, quad.cornerA.y, quad.cornerB.x, quad.cornerB.y, region->s0,
                      region->t0, region->s1, region->t1);
        else
            drawIfTextured(quad, program);
    }
    if (atlas != nullptr) batch.draw(program);
}

} // namespace

void RYStatusRender::init() {
    pulsePhase = 0.0f;
    pulseSpeed = 0.05f;
    pulseAmplitude = 0.5f;
    heartColour = QXVec4(1.0f, 1.0f, 1.0f, 1.0f);
    highlightQuad.setImage(HighlightTexture, white);
    highlightQuad.setCorners(QXVec4(-1.0f, -1.0f, 0.0f, 1.0f), QXVec4(1.0f, 1.0f, 0.0f, 1.0f));
    for (int32_t counter = 0; counter < 3; ++counter) {
        const CounterPlace& place = counterPlaces[counter];
        for (int32_t k = 0; k < 3; ++k) {
            QXScreenImage& quad = digitQuads[counter * 3 + k];
            quad.setCorners(
                QXVec4(place.x + k * digitWidth, place.y, 0.0f, 1.0f),
                QXVec4(place.x + (k + 1) * digitWidth, place.y + digitHeight, 0.0f, 1.0f));
            quad.setImage(NumeralTextures[0], place.tint);
        }
    }
    QXOnScreenRender::init();
}

void RYStatusRender::drawMenu(int32_t menuImage, const QXVec4& highlightLow,
                              const QXVec4& highlightHigh, const RYMenuState* marks) {
    const QXProgram* program = qxLibrary.screenRenderProgram();
    if (program == nullptr) return;
    const bool known = menuImage >= 0 && menuImage < menuTextureCount;
    menuQuad.setImage(known ? MenuTextures[menuImage] : nullptr, white);
    menuQuad.setCorners(QXVec4(-1.0f, -1.0f, 0.0f, 1.0f), QXVec4(1.0f, 1.0f, 0.0f, 1.0f));
    if (menuImage == pauseImage || menuImage == pauseSettingsImage)
        backdrop.draw(*program, backdropDim);
    drawIfTextured(menuQuad, *program);
    if (marks != nullptr) RYMenuMarks::draw(*program, *marks);
    // The start screen has nothing to select.
    if (menuImage == 10) return;
    highlightQuad.setCorners(highlightLow, highlightHigh);
    drawIfTextured(highlightQuad, *program);
}

void RYStatusRender::drawHud(int32_t health, int32_t grayAmmo, int32_t destroyAmmo,
                             int32_t redAmmo) {
    const QXProgram* program = qxLibrary.screenRenderProgram();
    if (program == nullptr) return;

    // Health 4 is a calm white heart; as it falls the heart reddens, swells
    // further and beats faster. Below 0 the tint's green and blue go
    // negative, which still shows as red.
    const int32_t passes = std::max(1, passesDrawn);
    const float h = static_cast<float>(health) * 0.25f;
    pulseSpeed = 0.25f * (1.0f - h) + 0.05f * h;
    pulsePhase += pulseSpeed * static_cast<float>(passes);
    pulseAmplitude = 4.0f * (1.0f - h) + 0.5f * h;
    const float o = std::sin(pulsePhase) * pulseAmplitude;
    const float halfX = 0.1f + 0.01f * o;
    const float halfY = 0.1333333f + 0.013333334f * o;
    heartColour = QXVec4(1.0f, h, h, 1.0f);
    // HeartTextures runs fourth, half, three fourths, full; health above 4
    // shows the full heart.
    const int32_t heart = std::clamp(health - 1, 0, heartTextureCount - 1);
    heartQuad.setImage(HeartTextures[heart], heartColour);
    heartQuad.setCorners(QXVec4(-0.8f - halfX, 0.8f - halfY, 0.0f, 1.0f),
                         QXVec4(-0.8f + halfX, 0.8f + halfY, 0.0f, 1.0f));
    drawIfTextured(heartQuad, *program);

    // The counters' plate, with each counter's missile and key, keeps the
    // digits readable over any block colour.
    RYScreenText::drawImage(*program, HudTexture, 0.56f, 0.68f, 1.0f, 1.0f, white);
    showDigits(grayAmmo, &digitQuads[0]);
    showDigits(destroyAmmo, &digitQuads[3]);
    showDigits(redAmmo, &digitQuads[6]);
    for (int32_t counter = 0; counter < 3; ++counter) {
        QXScreenImage* quads = &digitQuads[3 * counter];
        const float flash = flashStrength(counter);
        if (flash > 0.0f) {
            const CounterPlace& place = counterPlaces[counter];
            QXVec4 glow = flashGlow;
            glow.w *= flash;
            RYScreenText::drawImage(*program, PlateTexture, place.x - 0.29f, place.y, 1.0f,
                                    place.y + digitHeight, glow);
        }
        const QXVec4& calm = counterPlaces[counter].tint;
        for (int32_t k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c)
                quads[k].tint.elements[c] =
                    calm.elements[c] + (flashTint.elements[c] - calm.elements[c]) * flash;
        drawCounter(quads, *program);
        if (flashAges[counter] >= 0 && (flashAges[counter] += passes) >= flashFrames)
            flashAges[counter] = -1;
    }

    for (RYStatusOverlay& overlay : overlays) {
        if (!overlay.active) continue;
        overlay.counter += passes;
        // A zero duration would divide by zero: such an overlay has nothing to show.
        if (overlay.duration <= 0 || overlay.counter > 2 * overlay.duration) {
            overlay.active = false;
            continue;
        }
        const float duration = static_cast<float>(overlay.duration);
        if (overlay.counter < 0)
            overlay.quad.tint.w = static_cast<float>(overlay.counter + overlay.duration) / duration;
        else if (overlay.counter > overlay.duration)
            overlay.quad.tint.w =
                static_cast<float>(2 * overlay.duration - overlay.counter) / duration;
        drawIfTextured(overlay.quad, *program);
    }
    drawVolume(*program, passes);
    feedback.draw(*program, passes);
}

void RYStatusRender::showVolume(VolumeShown which, int32_t volume) {
    volumeShown = which;
    volumeValue = volume;
    volumeAge = 0;
}

void RYStatusRender::drawVolume(const QXProgram& program, int32_t passes) {
    if (volumeAge < 0) return;
    if (volumeAge >= volumeFrames) {
        volumeAge = -1;
        return;
    }
    // Whole at once, fading out over its last third.
    const float alpha = std::min(1.0f, 3.0f * static_cast<float>(volumeFrames - volumeAge) /
                                           static_cast<float>(volumeFrames));
    RYScreenText::drawImage(program, PlateTexture, volumePlate[0], volumePlate[1], volumePlate[2],
                            volumePlate[3], QXVec4(0.03f, 0.03f, 0.1f, 0.8f * alpha));
    RYMenuMarks::drawVolumeBar(program, volumeShown == MusicVolume ? "Music" : "Effects",
                               volumeValue, volumeBar, alpha);
    volumeAge += passes;
}

void RYStatusRender::showHelpImage(QXTexture2D* texture) {
    RYStatusOverlay& overlay = overlays[0];
    overlay.counter = -helpImageFrames;
    overlay.duration = helpImageFrames;
    overlay.active = true;
    overlay.quad.setCorners(QXVec4(-1.0f, -1.0f, 0.0f, 1.0f), QXVec4(1.0f, -0.5f, 0.0f, 1.0f));
    overlay.quad.setImage(texture, white);
}

void RYStatusRender::clearHelpImages() {
    for (RYStatusOverlay& overlay : overlays)
        overlay.active = false;
}

void RYStatusRender::flashCounter(int32_t counter) {
    if (counter >= 0 && counter < 3) flashAges[counter] = 0;
}

float RYStatusRender::flashStrength(int32_t counter) const {
    if (counter < 0 || counter >= 3 || flashAges[counter] < 0) return 0.0f;
    // Full at once, then down to nothing over the flash's frames: one flash.
    return 1.0f - static_cast<float>(flashAges[counter]) / flashFrames;
}

void RYStatusRender::showDigits(int32_t value, QXScreenImage* quads) {
    const int32_t shown = std::clamp(value, 0, 999);
    const int32_t digits[3] = {shown / 100, shown / 10 % 10, shown % 10};
    for (int32_t k = 0; k < 3; ++k)
        quads[k].setImage(NumeralTextures[digits[k]], quads[k].tint);
}
