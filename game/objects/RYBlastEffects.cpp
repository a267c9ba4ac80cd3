// Flashes and chips of blasts; see RYBlastEffects.h. Chips fall at the
// game's gravity (0.3 per pass), land on whatever lies highest below them
// (a block's top, as the ground shadows find it, or the floor), bounce
// losing most of their speed and slide to rest; they pass through the
// sides of blocks.
#include "game/objects/RYBlastEffects.h"

#include <cmath> // Required for: std::abs

#include "game/level/RYRandom.h"
#include "game/objects/RYGroundShadow.h"
#include "game/objects/RYObjectKind.h"

namespace {

constexpr float gravity = 0.3f;
constexpr float bounce = 0.35f;     // share of the falling speed kept by a bounce
constexpr float stillBounce = 1.0f; // a bounce slower than this ends the hopping
constexpr float slide = 0.8f;       // share of the sliding speed kept per pass on the ground
constexpr float throwSpeed = 3.0f;  // at most, sideways
constexpr float liftSpeed = 2.5f;   // upwards: from this to twice as much
constexpr float pulseDecay = 0.72f;
constexpr float spinAngle = 0.35f; // radians per pass at most

QXVec4 chipColour(int32_t kind) {
    switch (kind) {
    case RYObjectKind::RedBlock:
        return QXVec4(0.86f, 0.14f, 0.08f, 1.0f);
    case RYObjectKind::BlueBlock:
        return QXVec4(0.14f, 0.36f, 0.95f, 1.0f);
    default:
        return QXVec4(1.0f, 0.86f, 0.55f, 1.0f);
    }
}

// -1 to 1, from the looks generator.
float signedFraction(RYRandom& random) {
    return random.fraction() * 2.0f - 1.0f;
}

} // namespace

void RYBlastEffects::spawn(const QXVec4& position, int32_t kind) {
    RYBlastFlash& flash = flashes[nextFlash];
    nextFlash = (nextFlash + 1) % flashCapacity;
    flash.position = position;
    flash.age = 0;
    pulse = 1.0f;

    const QXVec4 colour = chipColour(kind);
    for (int32_t n = 0; n < chipsPerBlast; ++n) {
        RYDebrisChip& chip = chips[nextChip];
        nextChip = (nextChip + 1) % chipCapacity;
        chip.position = position;
        chip.velocity =
            QXVec4(signedFraction(*random) * throwSpeed, (1.0f + random->fraction()) * liftSpeed,
                   signedFraction(*random) * throwSpeed, 1.0f);
        chip.rotation = QXQuat(random->fraction() * 6.2831853f, signedFraction(*random),
                               signedFraction(*random), 1.0f);
        chip.rotation.normalize();
        chip.spin = QXQuat(random->fraction() * spinAngle, 1.0f, signedFraction(*random),
                           signedFraction(*random));
        chip.spin.normalize();
        // A little lighter or darker each, so a heap of chips shows its pieces.
        chip.shade = 0.8f + 0.4f * random->fraction();
        chip.colour = QXVec4(colour.x, colour.y, colour.z, 1.0f);
        chip.life = chipPasses;
    }
}

void RYBlastEffects::update(const RYPhysicsWorld* ground) {
    pulse *= pulseDecay;
    if (pulse < 0.01f) pulse = 0.0f;
    for (RYBlastFlash& flash : flashes)
        if (flash.age >= 0 && ++flash.age >= flashPasses) flash.age = -1;
    for (RYDebrisChip& chip : chips) {
        if (chip.life <= 0) continue;
        chip.life -= 1;
        chip.velocity.y -= gravity;
        chip.position.x += chip.velocity.x;
        chip.position.y += chip.velocity.y;
        chip.position.z += chip.velocity.z;
        chip.rotation = QXQuat(chip.spin, chip.rotation);
        chip.rotation.normalize();
        if (chip.velocity.y > 0.0f) continue;
        // 2 above what lies below, as for the shadows: a chip's half size.
        const float rest = groundShadowHeight(ground, chip.position);
        if (chip.position.y <= rest) {
            chip.position.y = rest;
            chip.velocity.y = -chip.velocity.y * bounce;
            if (chip.velocity.y < stillBounce) chip.velocity.y = 0.0f;
            chip.velocity.x *= slide;
            chip.velocity.z *= slide;
        }
    }
}

void RYBlastEffects::clear() {
    pulse = 0.0f;
    nextFlash = 0;
    nextChip = 0;
    for (RYBlastFlash& flash : flashes)
        flash.age = -1;
    for (RYDebrisChip& chip : chips)
        chip.life = 0;
}
