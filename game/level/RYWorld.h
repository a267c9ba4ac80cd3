// The container of one running level: every game object in a table by id,
// the physics world they live in, the player, the level script reader, the
// removal list, the particle pool, the help triggers, the enemies' path
// scratch grid, the chain-explosion lists (in its RYContactWorld base, all
// the contact rules see of it) and the two random generators. Ids grow by one
// per object and are never reused; the table iterates in ascending id, the
// order of the per-frame pass and of drawing. The world owns (and deletes on
// removal) every object of its table except the player, which the scene owns.
// Randomness is split by purpose: whatever decides play draws from
// playRandom, whatever only shows draws from looksRandom, so an effect more or
// less never moves a patrol.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/QXVec4.h"
#include "game/level/RYHelpTrigger.h"
#include "game/level/RYRandom.h"
#include "game/objects/RYInteractionRules.h"

struct QXTexture2D;
struct RYGameObject;
struct RYLevelFileReader;
struct RYMainCharacter;
struct RYParticlePool;
struct RYBlastEffects;
struct RYPhysicsWorld;

struct RYWorld final : RYContactWorld {
    static constexpr int32_t pathGridSize = 20; // cells per side of each path map

    int32_t nextId = 0;                     // the id addObject gives next; never reset
    int32_t gridSize[3] = {20, 5, 20};      // level extent in cells along x, y (height), z
    RYPhysicsWorld* physicsWorld = nullptr; // not owned (the scene creates it)
    RYMainCharacter* player = nullptr;      // not owned; also in the object table
    RYGameObject* playerObject = nullptr;   // the player as a game object (set up with it)
    std::unique_ptr<RYLevelFileReader> levelFileReader;   // its world is this world
    std::map<int32_t, RYGameObject*> objects;             // by id; owned, except the player
    std::vector<int32_t> removals;                        // ids to remove at the end of the pass
    std::unique_ptr<RYParticlePool> particlePool;         // allocated once with the world
    std::unique_ptr<RYBlastEffects> blasts;               // flashes and chips; allocated with it
    std::vector<RYHelpTrigger> helpTriggers;              // in the order the level added them
    uint8_t pathGrid[2][pathGridSize][pathGridSize] = {}; // enemies' path-search scratch
    int32_t explosionCounter = 0;                         // passes since the last batch, 0..10
    // Seeded once by the scene's load (a replay seeds playRandom anew from
    // its own seed); playRandom enters the state hash, looksRandom never does.
    RYRandom playRandom;  // patrol targets and every other draw of the rules
    RYRandom looksRandom; // particles and any other purely visible variation
    int32_t mood = 0; // the level's look (RYMood.h), from its "Mood" line; drawing reads it only
    int32_t cameraTurns = 0; // quarter turns the camera starts with, from its "Camera_Turn" line

    // How the pass puts a help image on the HUD; the scene sets it. Unset (as
    // in tests and tools without a HUD) the trigger still fires, unseen.
    std::function<void(QXTexture2D*)> showHelpImage;

    RYWorld(); // first creation step
    RYWorld(const RYWorld&) = delete;
    RYWorld& operator=(const RYWorld&) = delete;
    ~RYWorld(); // deletes the objects it owns; the physics world is not touched

    // Second creation step, once the physics world and the player exist:
    // grid size (20, 5, 20), both pointers and a level file reader for this
    // world. The player is not added here: the scene adds it like any object.
    void setUp(RYPhysicsWorld* physicsWorld, RYMainCharacter* player);
    // playerObject is the player seen as a game object; tests that have no
    // player character pass a plain game object of kind Player and no player.
    void setUpWithPlayer(RYPhysicsWorld* physicsWorld, RYMainCharacter* player,
                         RYGameObject* playerObject);

    // Stores object under nextId and writes that id into it; call it right
    // before the object's set-up so its number equals its id.
    void addObject(RYGameObject* object);
    // The object stays in the table, and in the pass, until the pass ends.
    void queueRemoval(int32_t id) override;
    RYGameObject* findObject(int32_t id) const override; // null when no object has that id
    // Each generator's sequence anew from seed; the two use different streams,
    // so one seed given to both still draws two unrelated sequences.
    void seedPlay(uint32_t seed);
    void seedLooks(uint32_t seed);
    void runPass();
    void spawnBurst(int32_t count, const QXVec4& position, float speed) override;
    void spawnBlast(const QXVec4& position, int32_t kind) override;
    RYPhysicsGrid* contactGrid() override; // the physics world's grid, null without one
    // Removes every object but the player and forgets the level's help
    // triggers, pending explosions, mood and camera turn; ids and the
    // explosion counter go on.
    void clearLevel();

    // The removal step of the pass: ids sorted, repeats dropped, each object
    // unregistered from the physics world and deleted.
    void carryOutRemovals();

private:
    void handleCollisions();
    void fireHelpTriggers();
};
