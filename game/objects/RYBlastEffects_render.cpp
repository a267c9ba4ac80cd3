// Drawing the blasts: each chip is the particle model a little larger, in
// its block's colour in its own shade, darkening over its last third (a
// blast's chips through the batch in one draw); each flash is the same
// model swelling from a block's half to nearly two cells, glowing far above
// the light (its ambient colour is several times white) and fading out.
#include "game/objects/RYBlastEffects.h"

#include <GL/glew.h>
#include <cmath> // Required for: std::sqrt

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "engine/model/QXOBJMaterialProperty.h"
#include "game/assets/RYAssets.h"

namespace {

constexpr float chipSize = 1.5f;      // times the particle model (4 units a side)
constexpr float lightestShade = 1.2f; // a chip's shade over this is its tone, 0..1
constexpr float flashStart = 4.0f;    // the flash's size at the blast
constexpr float flashGrowth = 1.4f;   // added every pass

void drawScaled(const QXVec4& position, const QXQuat& rotation, float size,
                const QXOBJMaterialProperty& material, QXTransformations& transformations,
                const QXProgram& program) {
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    stack.translate(position);
    // fromQuaternion scales by the square of the length.
    stack.rotate(rotation * std::sqrt(size));
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    ParticleModel->drawWithMaterial(program, material);
    stack.pop();
}

} // namespace

void RYBlastEffects::render(QXTransformations& transformations, QXProgram& program) {
    if (!ParticleModel) return;
    QXOBJMaterialProperty material;
    material.specularColor = QXVec4(0.3f, 0.3f, 0.3f, 1.0f);
    chipBatch.clear();
    for (const RYDebrisChip& chip : chips) {
        if (chip.life <= 0) continue;
        const float fade = chip.life < chipPasses / 3 ? chip.life / (chipPasses / 3.0f) : 1.0f;
        // A blast's chips fade together: with the shade as a tone, the colour
        // is the blast's, and its chips share one draw.
        const float lit = fade * lightestShade;
        const QXVec4 colour(chip.colour.x * lit, chip.colour.y * lit, chip.colour.z * lit, 1.0f);
        material.ambientColor = colour;
        material.diffuseColor = colour;
        // fromQuaternion scales by the square of the length.
        chipBatch.add(chip.position, chip.rotation * std::sqrt(chipSize), material,
                      chip.shade / lightestShade);
    }
    chipBatch.draw(*ParticleModel, transformations, program);

    const QXQuat upright(0.0f, 0.0f, 1.0f, 0.0f);
    bool anyFlash = false;
    for (const RYBlastFlash& flash : flashes)
        anyFlash = anyFlash || flash.age >= 0;
    if (!anyFlash) return;
    // Over everything drawn so far, without hiding what is drawn after.
    glDepthMask(GL_FALSE);
    for (const RYBlastFlash& flash : flashes) {
        if (flash.age < 0) continue;
        const float left = 1.0f - static_cast<float>(flash.age) / flashPasses;
        material.ambientColor = QXVec4(4.0f, 3.4f, 2.2f, 0.85f * left);
        material.diffuseColor = QXVec4(1.0f, 0.9f, 0.6f, 1.0f);
        drawScaled(flash.position, upright, flashStart + flashGrowth * flash.age, material,
                   transformations, program);
    }
    glDepthMask(GL_TRUE);
}
