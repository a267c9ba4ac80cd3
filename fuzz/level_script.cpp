// Fuzzes the level interpreter: arbitrary bytes are written to a scratch file
// and read the way the game reads a level, into a real world with a player.
// Nothing may crash, hang or grow without bound: loops and object counts are
// capped per file. The caps are lowered for most inputs so that each stays
// cheap while the paths that hit them are still taken; an input whose last
// byte is a multiple of eight runs at the game's own caps, so a level that
// fills them is read and cleared too.
#include "fuzz/fuzz_scratch.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/script/RYLevelFileReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream> // Required for: std::cout (silenced)
#include <string>

namespace {

// The most objects a level may hold and still get its pass (see below).
constexpr size_t passObjectLimit = 500;

std::string scratchPath;
RYPhysicsWorld* physicsWorld = nullptr;
RYMainCharacter* player = nullptr;
RYWorld* world = nullptr;

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scratchPath = fuzz_scratch::folder() / "level.lvl";

    // The interpreter echoes every stray line; a fuzzer makes millions.
    std::cout.rdbuf(nullptr);

    // Kept for the whole run, as the game keeps its world.
    physicsWorld = new RYPhysicsWorld;
    physicsWorld->configure(QXVec4(0.0f, -0.3f, 0.0f, 1.0f), QXVec4(0.0f, 0.0f, 0.0f, 1.0f),
                            QXVec4(600.0f, 600.0f, 600.0f, 1.0f));
    player = new RYMainCharacter; // its animation data is not loaded: it has no skeleton
    world = new RYWorld;
    world->setUp(physicsWorld, player);
    world->addObject(player);
    player->init(physicsWorld, world);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_scratch::write(scratchPath, data, size);
    // The lowered caps: a loop of a few lines still reaches both.
    const bool gameLimits = size > 0 && data[size - 1] % 8 == 0;
    world->levelFileReader->loopPassLimit = gameLimits ? RYLevelFileReader::maxLoopPasses : 250;
    world->levelFileReader->objectLimit = gameLimits ? RYLevelFileReader::maxObjects : 50;

    world->levelFileReader->readQuietly(scratchPath);

    check(world->objects.size() <= 1u + world->levelFileReader->objectLimit);
    for (const auto& entry : world->objects)
        check(entry.second->id == entry.first);
    check(world->objects.count(player->id) == 1);
    check(player->grayAmmo >= 0 && player->grayAmmo <= RYMainCharacter::maxAmmo);
    check(player->destroyAmmo >= 0 && player->destroyAmmo <= RYMainCharacter::maxAmmo);
    check(player->redAmmo >= 0 && player->redAmmo <= RYMainCharacter::maxAmmo);

    // A short run of the level it made, then the level is cleared as between
    // levels. Each enemy's sight test in the pass looks at every object, so
    // a pass over a level of thousands of enemies costs the square of them
    // (4,000 took 20 s on the Debug sanitizer build, 5 s optimised, against
    // 42 ms a frame in the game itself); such a level is read and cleared only.
    if (world->objects.size() <= passObjectLimit) world->runPass();
    world->clearLevel();
    check(world->objects.size() == 1u);
    return 0;
}
