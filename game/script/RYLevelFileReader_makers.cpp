// The makers: where each level command meets the class it creates. Every
// object is added to the world right before its set-up, so that the number
// it takes there equals its id. A command whose class is not in the game yet
// is recognised and skipped with one console line; wiring it is a change to
// its maker here alone. Grid cell (x, y, z) is world (30x, 30z, 30y).
#include "game/script/RYLevelFileReader.h"

#include "game/assets/RYAssets.h"
#include "game/enemies/NUAnubis.h"
#include "game/enemies/NUColossus.h"
#include "game/enemies/NUCreeper.h"
#include "game/enemies/RYEnemy.h"
#include "game/enemies/VOZealot.h"
#include "game/level/RYHelpTrigger.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYPickup.h"
#include "game/script/RYLevelFileReaderListener.h"

#include <algorithm> // Required for: std::clamp
#include <cassert>
#include <iostream> // Required for: std::cout

namespace {

// A cell's corner, plus `centre` (0 or half a cell) on each axis asked for.
QXVec4 worldPoint(int x, int y, int z, float centreX, float centreY, float centreZ) {
    const float cell = RYLevelFileReader::cellSize;
    return QXVec4(cell * static_cast<float>(x) + centreX, cell * static_cast<float>(z) + centreY,
                  cell * static_cast<float>(y) + centreZ, 1.0f);
}

const float half = RYLevelFileReader::cellSize / 2.0f;

// The AI set-up's fourth argument: the scripts always hand over 1.
constexpr int32_t reservedArgument = 1;

bool isOneOf(const std::string& word, std::initializer_list<const char*> words) {
    for (const char* candidate : words)
        if (word == candidate) return true;
    return false;
}

// The class an AI type word makes; every unknown word makes an Anubis.
const char* intelligenceClass(const std::string& type) {
    if (isOneOf(type, {"zealot", "wraith", "wraithblade", "charger"})) return "VOZealot";
    if (isOneOf(type, {"creeper", "rolliepollie", "suicide"})) return "NUCreeper";
    if (isOneOf(type, {"colossus", "finalboss", "Colossus", "FinalBoss"})) return "NUColossus";
    return "NUAnubis";
}

// RYEnemy variants: basic 0, shooter 1, elevator 2, blob 3.
int enemyVariant(const std::string& type) {
    if (isOneOf(type, {"shooter", "shoot", "basic_shooter"})) return 1;
    if (isOneOf(type, {"blob", "Blob", "amoeba", "Amoeba", "bacteria", "Bacteria"})) return 3;
    return 0;
}

int clampAmmo(int count) {
    return std::clamp(count, 0, RYMainCharacter::maxAmmo);
}

const char* pickupClass(const std::string& type) {
    if (type == "destroy" || type == "destroyammo") return "NUDestroyAmmoPickup";
    if (type == "red" || type == "redammo") return "NURedAmmoPickup";
    return "NUGrayAmmoPickup";
}

} // namespace

void RYLevelFileReader::createBlock(int x, int y, int z, int colour) {
    assert(world != nullptr && "RYLevelFileReader: the world sets itself before a file is read");
    if (!takeObjectSlot()) return;
    RYBlock* block = new RYBlock();
    block->position = worldPoint(x, y, z, 0.0f, 0.0f, 0.0f);
    world->addObject(block);
    block->setUp(world->physicsWorld, colour, world);

    RYLevelPlacement placement;
    placement.maker = RYLevelPlacement::Maker::Block;
    placement.className = "RYBlock";
    placement.object = block;
    placement.x = x, placement.y = y, placement.z = z;
    placement.position = worldPoint(x, y, z, 0.0f, 0.0f, 0.0f);
    placement.colour = colour;
    placed(placement);
}

void RYLevelFileReader::createEnemy(int x, int y, int z, const std::string& type) {
    RYLevelPlacement placement;
    placement.maker = RYLevelPlacement::Maker::Enemy;
    placement.className = "RYEnemy";
    placement.x = x, placement.y = y, placement.z = z;
    placement.position = worldPoint(x, y, z, 0.0f, 0.0f, 0.0f);
    placement.variant = enemyVariant(type);
    placement.typeWord = type;
    assert(world != nullptr && "RYLevelFileReader: the world sets itself before a file is read");
    if (!takeObjectSlot()) return;
    RYEnemy* enemy = new RYEnemy();
    enemy->position = placement.position;
    world->addObject(enemy);
    enemy->setUp(world->physicsWorld, world, world->player, placement.variant);
    placement.object = enemy;
    placed(placement);
}

void RYLevelFileReader::createIntelligence(int x, int y, int z, const std::string& type, int lowerX,
                                           int lowerY, int upperX, int upperY) {
    RYLevelPlacement placement;
    placement.maker = RYLevelPlacement::Maker::Intelligence;
    placement.className = intelligenceClass(type);
    placement.x = x, placement.y = y, placement.z = z;
    placement.position = worldPoint(x, y, z, half, half, 0.0f);
    placement.typeWord = type;
    placement.lowerX = lowerX, placement.lowerY = lowerY;
    placement.upperX = upperX, placement.upperY = upperY;
    // Every AI enemy is made the same way: at placement.position,
    // addObject, then setUp(physicsWorld, world, player, 1, bounds).
    assert(world != nullptr && "RYLevelFileReader: the world sets itself before a file is read");
    if (!takeObjectSlot()) return;
    const std::string className = placement.className;
    VOIntelligence* enemy;
    if (className == "VOZealot")
        enemy = new VOZealot();
    else if (className == "NUCreeper")
        enemy = new NUCreeper();
    else if (className == "NUColossus")
        enemy = new NUColossus();
    else
        enemy = new NUAnubis();
    enemy->position = placement.position;
    world->addObject(enemy);
    enemy->setUp(world->physicsWorld, world, world->player, reservedArgument, lowerX, lowerY,
                 upperX, upperY);
    placement.object = enemy;
    placed(placement);
}

void RYLevelFileReader::createPickup(int x, int y, int z, const std::string& type) {
    RYLevelPlacement placement;
    placement.maker = RYLevelPlacement::Maker::Pickup;
    placement.className = pickupClass(type);
    placement.x = x, placement.y = y, placement.z = z;
    placement.position = worldPoint(x, y, z, 0.0f, 0.0f, 0.0f);
    placement.typeWord = type;
    assert(world != nullptr && "RYLevelFileReader: the world sets itself before a file is read");
    if (!takeObjectSlot()) return;
    RYPickup* pickup = nullptr;
    if (type == "destroy" || type == "destroyammo")
        pickup = new NUDestroyAmmoPickup();
    else if (type == "red" || type == "redammo")
        pickup = new NURedAmmoPickup();
    else
        pickup = new NUGrayAmmoPickup();
    pickup->position = placement.position;
    world->addObject(pickup);
    pickup->init(world->physicsWorld, world);
    placement.object = pickup;
    placed(placement);
}

void RYLevelFileReader::createElevator(int x, int y, int z1, int z2) {
    RYLevelPlacement placement;
    placement.maker = RYLevelPlacement::Maker::Elevator;
    placement.className = "RYEnemy";
    placement.x = x, placement.y = y, placement.z = z1;
    placement.position = worldPoint(x, y, z1, half, half, half);
    placement.variant = RYEnemy::elevator;
    placement.topLevel = z2;
    assert(world != nullptr && "RYLevelFileReader: the world sets itself before a file is read");
    if (!takeObjectSlot()) return;
    RYEnemy* elevator = new RYEnemy();
    elevator->position = placement.position;
    elevator->startPosition = placement.position;
    elevator->topLevel = z2;
    world->addObject(elevator);
    elevator->setUp(world->physicsWorld, world, world->player, RYEnemy::elevator);
    placement.object = elevator;
    placed(placement);
}

void RYLevelFileReader::placePlayer(int x, int y, int z, int grey, int destroy, int red) {
    assert(world != nullptr && "RYLevelFileReader: the world sets itself before a file is read");
    RYLevelPlacement placement;
    placement.maker = RYLevelPlacement::Maker::Player;
    placement.className = "RYMainCharacter";
    placement.x = x, placement.y = y, placement.z = z;
    placement.position = worldPoint(x, y, z, half, half, half);
    // The player's counts stay within 0..maxAmmo (the HUD draws them digit
    // by digit), so a script's -5 or 99999 is held there.
    placement.grey = clampAmmo(grey);
    placement.destroy = clampAmmo(destroy);
    placement.red = clampAmmo(red);
    // Nothing is created: the world's own player moves.
    if (world->playerObject != nullptr) {
        world->playerObject->position = placement.position;
        placement.object = world->playerObject;
    } else {
        std::cout << "LEVEL FILE LINE " << lineNumber << ": this world has no player to place"
                  << std::endl;
    }
    if (world->player != nullptr) {
        world->player->grayAmmo = placement.grey;
        world->player->destroyAmmo = placement.destroy;
        world->player->redAmmo = placement.red;
    }
    placed(placement);
}

void RYLevelFileReader::addHelpTrigger(float a, float b, float c, float radius,
                                       const std::string& name) {
    assert(world != nullptr && "RYLevelFileReader: the world sets itself before a file is read");
    RYHelpTrigger trigger;
    trigger.active = true;
    const float cell = cellSize;
    trigger.position = QXVec4(cell * a, cell * c, cell * b, 1.0f);
    const auto image = HelpTextures.find(name); // find: a lookup must not add an entry
    trigger.texture = image == HelpTextures.end() ? nullptr : image->second;
    trigger.radius = radius;
    world->helpTriggers.push_back(trigger);
    std::cout << "READ FILE " << name << std::endl;
    if (listener != nullptr) listener->helpSignAdded(world->helpTriggers.back(), name, lineNumber);
}

void RYLevelFileReader::notMadeYet(const char* className) {
    std::cout << "LEVEL FILE LINE " << lineNumber << ": " << className
              << " is not in the game yet, skipped" << std::endl;
}
