// The player's fire key: one missile of the colour's ammo, launched 25 ahead
// of the player's centre and 5 below it along its facing. The world owns the
// missile from addObject on. A dead player still spends ammo and swings.
#include "game/objects/RYMainCharacter.h"

#include <algorithm> // Required for: std::clamp

#include "game/audio/RYSound.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlockMissile.h"

namespace {

constexpr int noAmmoSound = 116; // "Data\Sounds\Player\PlayerNoAmmo.wav"

} // namespace

void RYMainCharacter::fire(int32_t colour) {
    int32_t* count = nullptr;
    int sound = 0;
    switch (colour) {
    case grayColour:
        count = &grayAmmo;
        sound = 113; // "Data\Sounds\Player\PlayerFireBlueMissile.wav"
        break;
    case redColour:
        count = &redAmmo;
        sound = 114; // "Data\Sounds\Player\PlayerFireRedMissile.wav"
        break;
    case destroyColour:
        count = &destroyAmmo;
        sound = 115; // "Data\Sounds\Player\PlayerFireDestroyMissile.wav"
        break;
    default:
        return; // no ammo of that colour exists
    }
    if (*count <= 0) {
        playSound(noAmmoSound);
        return;
    }
    if (health > 0) {
        playSound(sound);
        if (world) {
            RYBlockMissile* missile = new RYBlockMissile;
            missile->colour = colour;
            missile->position = position + orientation.rotate(QXVec4(0.0f, -5.0f, 25.0f, 1.0f));
            missile->orientation = orientation;
            world->addObject(missile);
            missile->init(physicsWorld, world);
        }
    }
    animateAttack();
    *count = std::clamp(*count - 1, 0, maxAmmo);
}
