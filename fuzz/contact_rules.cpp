// Fuzzes the contact rules and explosions: arbitrary bytes become a little
// level (blocks of any colour index, missiles, pickups, the real enemies and
// stand-ins of any kind), stray and real collision records, explosions with
// any centre and radius (set off from inside a pass, as the game's callers
// do), and world passes. The Zealot, Anubis and Colossus wear the enemy
// tests' small figures, so their stance-driven hits, deaths, drops and the
// creeper's blast run as in the game. Nothing may crash or touch freed
// memory, and the chain lists never hold a block twice. One world is kept for
// the run and emptied between inputs, as levels empty it; both random
// generators start anew with each input, so an input plays the same alone.
#include <algorithm> // Required for: std::sort, std::adjacent_find
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream> // Required for: std::cout (silenced)
#include <string>
#include <vector>

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "game/assets/RYAssets.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/enemies/NUAnubis.h"
#include "game/enemies/NUColossus.h"
#include "game/enemies/NUCreeper.h"
#include "game/enemies/RYEnemy.h"
#include "game/enemies/VOZealot.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYBlockMissile.h"
#include "game/objects/RYInteractionRules.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYParticlePool.h"
#include "game/objects/RYPickup.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"
#include "tests/game/enemies/EnemyFigurePath.h"

namespace {

RYPhysicsWorld* physicsWorld = nullptr;
RYMainCharacter* player = nullptr;
RYWorld* world = nullptr;

void check(bool condition) {
    if (!condition) std::abort();
}

// An enemy as the rules see it. Like the creeper, its last hit blows it up
// with an unchained explosion from inside the contact handling.
struct Character : RYGameObject {
    int32_t health = 2;
    void hurt(int32_t amount) override { health -= amount; }
    void takeHit() override {
        if (--health != 0) return;
        std::vector<int32_t>& list = world->pendingExplosions;
        explode(*world, position, QXVec4(1, 1, 1, 1), false, list);
        world->queueRemoval(id);
    }
    void attack() override { takeHit(); }
    int32_t healthLeft() const override { return health; }
};

// Explodes once from its own update, as the Colossus and the creeper do:
// inside the pass, when the grid holds this pass's objects.
struct Bomber : RYGameObject {
    QXVec4 centre;
    QXVec4 radius;
    bool chain = true;
    std::vector<int32_t> unchained; // stands in for a caller's own list
    void update() override {
        RYGameObject::update();
        explode(*world, centre, radius, chain, chain ? world->pendingExplosions : unchained);
        world->queueRemoval(id);
    }
};

// A figure of tests/game/enemies/fixtures, read as the game reads its
// characters but without uploading the bone models (no GL context here).
struct Figure {
    QXQXSSkeletonData skeleton;
    QXQXAChoreographyManagerData choreography;

    Figure(const std::string& folder, const std::string& skeletonFile,
           const std::string& choreographyFile) {
        skeleton.parse(enemy_test::figurePath(folder, skeletonFile));
        choreography.skeleton = &skeleton;
        choreography.read(enemy_test::figurePath(folder, choreographyFile));
    }
};

// A real enemy as a level script makes it: at a point, added, then set up
// with a patrol area of any bounds (reversed and far-off ones included).
VOIntelligence* realIntelligence(uint8_t which) {
    switch (which % 4) {
    case 0:
        return new VOZealot;
    case 1:
        return new NUAnubis;
    case 2:
        return new NUColossus;
    default:
        return new NUCreeper;
    }
}

const int32_t characterKinds[] = {RYObjectKind::Zealot,     RYObjectKind::ChargingZealot,
                                  RYObjectKind::Anubis,     RYObjectKind::Colossus,
                                  RYObjectKind::Creeper,    RYObjectKind::Blob,
                                  RYObjectKind::BasicEnemy, RYObjectKind::Player,
                                  RYObjectKind::Pickup,     RYObjectKind::BlockMissile};

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool more() const { return at < size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    float cellCoordinate() { return (byte() % 24) * 30.0f - 45.0f; } // a little outside too
    QXVec4 point() {
        const float x = cellCoordinate();
        const float y = cellCoordinate();
        const float z = cellCoordinate();
        return QXVec4(x + (byte() % 30), y + (byte() % 30), z + (byte() % 30), 1.0f);
    }
};

void endBursts() {
    for (RYParticleEmitter& emitter : world->particlePool->emitters)
        emitter.active = false;
}

// Back to the state every input starts from: an empty level and a fresh
// player record, so the player's state cannot carry an input's effects
// into the next one.
void resetWorld() {
    physicsWorld->unregisterObject(player->physicsObject);
    player->physicsObject = nullptr;
    world->clearLevel();
    world->explosionCounter = 0;
    physicsWorld->collisions.clear();
    endBursts();
    world->seedPlay(1);
    world->seedLooks(1);
    player->position = QXVec4(300.0f, 15.0f, 300.0f, 1.0f);
    player->init(physicsWorld, world); // a new record where every input starts
}

void checkLists() {
    for (const std::vector<int32_t>* list : {&world->pendingExplosions, &world->nextExplosions}) {
        std::vector<int32_t> sorted = *list;
        std::sort(sorted.begin(), sorted.end());
        check(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    }
}

// One world pass. Each burst of particles gets the update of the pass that
// set it off and then ends: a burst's particles do the same arithmetic
// whatever the input was, and carried through the later passes they were
// two fifths of an input's time.
void pass() {
    world->runPass();
    checkLists();
    endBursts();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    physicsWorld = new RYPhysicsWorld;
    physicsWorld->configure(QXVec4(0.0f, -0.3f, 0.0f, 1.0f), QXVec4(0.0f, 0.0f, 0.0f, 1.0f),
                            QXVec4(600.0f, 600.0f, 600.0f, 1.0f));
    player = new RYMainCharacter;
    world = new RYWorld;
    world->setUp(physicsWorld, player);
    player->position = QXVec4(300.0f, 15.0f, 300.0f, 1.0f);
    world->addObject(player);
    player->init(physicsWorld, world);
    createParticleColourRamp();
    // The figures' readers report every file; a fuzzer would print millions.
    std::cout.rdbuf(nullptr);
    static Figure twoArmed("NUFigure", "Figure.ryc", "Choreography\\Figure.qxa");
    static Figure zealot("Zealot", "Zealot.ryc", "Choreography\\Zealot.qxa");
    FortressEnemySkeleton = FinalBossSkeleton = &twoArmed.skeleton;
    FortressEnemyChoreography = FinalBossChoreography = &twoArmed.choreography;
    PrismaticEnemySkeleton = &zealot.skeleton;
    PrismaticEnemyChoreography = &zealot.choreography;
    check(!twoArmed.choreography.setIndexMap.empty() && !zealot.choreography.setIndexMap.empty());
    resetWorld(); // the first input starts as every later one does
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<int32_t> ids;
    Reader in{data, size};
    int passes = 0;
    int enemies = 0;
    while (in.more() && ids.size() < 300 && passes < 40) {
        const uint8_t op = in.byte() % 10;
        if (op == 0) {
            RYBlock* block = new RYBlock;
            const int32_t colour = static_cast<int8_t>(in.byte()) % 14;
            block->position = in.point();
            world->addObject(block);
            block->setUp(physicsWorld, colour, world);
            ids.push_back(block->id);
        } else if (op == 1) {
            RYBlockMissile* missile = new RYBlockMissile;
            missile->colour = static_cast<int8_t>(in.byte()) % 12;
            missile->position = in.point();
            missile->orientation = QXQuat((in.byte() % 4) * 1.5707964f, 0.0f, 1.0f, 0.0f);
            world->addObject(missile);
            missile->init(physicsWorld, world);
            ids.push_back(missile->id);
        } else if (op == 2) {
            RYPickup* pickup = nullptr;
            switch (in.byte() % 3) {
            case 0:
                pickup = new NUDestroyAmmoPickup;
                break;
            case 1:
                pickup = new NUGrayAmmoPickup;
                break;
            default:
                pickup = new NURedAmmoPickup;
                break;
            }
            pickup->position = in.point();
            world->addObject(pickup);
            pickup->init(physicsWorld, world);
            ids.push_back(pickup->id);
        } else if (op == 3) {
            Character* character = new Character;
            character->kind = characterKinds[in.byte() % (sizeof characterKinds / sizeof(int32_t))];
            character->boxMin = QXVec4(-14, -15, -14, 1);
            character->boxMax = QXVec4(14, 15, 14, 1);
            character->collidable = true;
            character->mobility = (in.byte() & 1) ? 1.0f : 0.0f;
            character->gravity = character->mobility != 0.0f;
            character->position = in.point();
            world->addObject(character);
            character->init(physicsWorld, world);
            ids.push_back(character->id);
        } else if (op == 4) {
            // A record naming any two ids (gone ones and strangers included).
            RYPhysicsCollision record;
            const int32_t a = ids.empty() ? in.byte() : ids[in.byte() % ids.size()];
            const int32_t b = (in.byte() & 1) ? player->id : static_cast<int32_t>(in.byte());
            record.numberA = a;
            record.numberB = b;
            record.kindA = record.kindB = 0;
            record.axis = in.byte() % 3;
            physicsWorld->collisions.add(record);
        } else if (op == 5) {
            Bomber* bomber = new Bomber;
            bomber->kind = RYObjectKind::BasicEnemy;
            bomber->centre = in.point();
            bomber->radius = QXVec4(static_cast<int8_t>(in.byte()) / 16.0f,
                                    static_cast<int8_t>(in.byte()) / 16.0f,
                                    static_cast<int8_t>(in.byte()) / 16.0f, 1.0f);
            bomber->chain = in.byte() & 1;
            bomber->position = QXVec4(-300.0f, 0.0f, -300.0f, 1.0f); // out of everyone's way
            world->addObject(bomber);
            bomber->init(physicsWorld, world);
            ids.push_back(bomber->id);
        } else if (op == 6) {
            pass();
            ++passes;
        } else if (op == 8 && enemies < 12) {
            // One of the real enemies; a few hits already taken, so that the
            // contacts of a short input reach its death, drop or blast.
            VOIntelligence* enemy = realIntelligence(in.byte());
            enemy->position = in.point();
            world->addObject(enemy);
            const int32_t lowX = static_cast<int8_t>(in.byte()) % 24, lowY = in.byte() % 24;
            const int32_t highX = static_cast<int8_t>(in.byte()) % 24, highY = in.byte() % 24;
            enemy->setUp(physicsWorld, world, player, 1, lowX, lowY, highX, highY);
            const int32_t hits = in.byte() % 4;
            for (int32_t n = 0; n < hits && enemy->healthLeft() > 1; ++n)
                enemy->hurt(1);
            ids.push_back(enemy->id);
            ++enemies;
        } else if (op == 9 && enemies < 12) {
            // The cube enemies: basic, shooter, elevator, blob.
            RYEnemy* enemy = new RYEnemy;
            const int32_t variant = in.byte() % 4;
            enemy->position = in.point();
            enemy->startPosition = enemy->position;
            if (variant == 2) enemy->topLevel = in.byte() % 8;
            world->addObject(enemy);
            enemy->setUp(physicsWorld, world, player, variant);
            ids.push_back(enemy->id);
            ++enemies;
        } else {
            player->physicsObject->position = in.point();
            player->health = in.byte() % 6 - 1;
            player->invulnerableTimer = in.byte() % 3;
        }
    }
    for (int n = 0; n < 12 && passes < 52; ++n, ++passes)
        pass();
    // Emptied before returning, so each input frees what it made: libFuzzer
    // then sees as many frees as mallocs and leaves its whole-heap leak
    // check for inputs that really keep something.
    resetWorld();
    return 0;
}
