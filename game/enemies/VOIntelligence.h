// The base of the animated enemies (Zealot, Anubis, Colossus, creeper): a
// game object with a sense-think-act loop. Each pass a subclass's update
// calls perceive (distance, sight, attack choice by range bands), think
// (state transitions) and act (the behaviour of the state). Movement follows
// a breadth-first path over the world's 20 x 20 pathGrid, cell = floor(v / 30)
// on world x and z, so enemies walk around blocks along grid rows and
// columns. Subclasses supply the numbers, animations, sounds and attacks.
#pragma once

#include <cstdint>

#include "engine/math/QXVec4.h"
#include "game/enemies/VOAiState.h"
#include "game/objects/RYGameObject.h"

struct RYMainCharacter;

struct VOIntelligence : RYGameObject {
    static constexpr float cellSize = 30.0f;
    // Lined up with the player along a grid row or column: |dx| or |dz| below this.
    static constexpr float lineUpTolerance = 15.0f;
    // A destination this close horizontally counts as reached.
    static constexpr float arrivalDistance = 31.0f;
    // Objects within this height of the enemy block its path; a block one
    // layer (30) below is ground, not an obstacle.
    static constexpr float obstacleHeight = 20.0f;
    static constexpr int32_t activeSoundPeriod =
        500; // searches and pursuits between two active sounds

    // Step codes of pathStep's first move.
    enum StepCode : int32_t { NoStep = 0, MinusZ = 1, PlusZ = 2, MinusX = 3, PlusX = 4 };

    int32_t reserved = 0;                       // fourth set-up argument (scripts pass 1); unused
    int32_t aiState = VOAiState::Unaware;       // a VOAiState value
    int32_t delay = 0;                          // while above 0, act only counts it down
    bool hasDestination = false;                // destination is valid
    bool seesPlayer = false;                    // the player was seen in the last perceive
    int32_t attackChoice = 0;                   // chosen by the last perceive: 0 none, 1, 2 or 3
    bool dead = false;                          // die has run
    QXVec4 destination{0.0f, 0.0f, 0.0f, 1.0f}; // centre of the cell walked to (y 0 for patrols)
    QXVec4 heading{0.0f, 0.0f, 0.0f, 1.0f};     // direction of the last move; the enemy faces it
    int32_t areaLowerX = 0, areaLowerY = 0;     // patrol area in grid cells: x along world x,
    int32_t areaUpperX = 0, areaUpperY = 0;     // y along world z
    float attackRanges[4] = {};                 // R0..R3, the attack-choice bands; 0 unless set
    RYMainCharacter* player = nullptr;          // not owned: the scene's player
    bool attacking = false;                     // an attack is under way
    int32_t health = 0;                         // hits left; set by the subclass

    // Virtual operations after those of RYGameObject, in slot order. attack
    // and hurt are the game object's own slots, which the contact rules call.
    // Each subclass sets its body, then calls setUpIntelligence, then its own values.
    virtual void setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
                       int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
                       int32_t upperY) = 0;
    virtual void perceive();
    virtual void think();
    virtual void act();
    // The first move of a shortest grid path to target's cell as a unit axis
    // vector, (0, 0, 0) when there is none or the enemy is already there.
    virtual QXVec4 pathStep(const QXVec4& target);
    virtual QXVec4 cellCorrection(); // pull toward the centre of the own cell, per 15 units
    // pathStep plus the centring pull across it; zero (and no destination) without a path.
    virtual QXVec4 stepToward(const QXVec4& target);
    virtual void idle() = 0;
    virtual void onSight() = 0;
    virtual void search() = 0;
    virtual void pursue() = 0;
    void attack() override = 0; // attack 1
    virtual void attack2() = 0;
    virtual void attack3() = 0;
    void hurt(int32_t amount) override = 0;
    virtual void die() = 0;
    virtual float wanderSpeed() = 0;
    virtual float chaseSpeed() = 0;
    virtual float sightRange() = 0;
    virtual float attackRange(int32_t index); // attackRanges[index]; 0 outside 0..3
    virtual bool canSee(); // no other object stands across the line to the player

    int32_t healthLeft() const override; // health

    // Shared non-virtual operations.
    void wander(); // walk to a random cell of the patrol area (search)
    void chase();  // walk the grid toward the player (pursue)
    void face();   // orientation := turn about y toward heading
    static QXVec4 dominantAxis(const QXVec4& v); // the larger of v's x and z parts alone
    void centreInCell();                         // a gentle push toward the centre of the own cell
    static QXVec4 cellCentre(const QXVec4& p);   // centre of p's cell on x and z; p.y kept
    // One search or pursuit: activeCounter += 1, and at 500 the sound plays
    // and the count starts again.
    static void countActive(int32_t& activeCounter, int32_t activeSound);

protected:
    // The body every subclass starts its set-up with: upright, a box of
    // halfSize about the centre, mobility and kind, colliding and falling,
    // Unaware and alive.
    void setUpBody(float halfX, float halfY, float halfZ, float bodyMobility, int32_t bodyKind);
    // The walk of search and of pursue before the subclass's walk stance:
    // the active-sound count, the walk (wander or chase), then facing it.
    void searchOnFoot(int32_t& activeCounter, int32_t activeSound);
    void pursueOnFoot(int32_t& activeCounter, int32_t activeSound);
    // The tail of every subclass's update: the loop while alive, then the
    // arena clamp and the base update.
    void finishUpdate();
    // The set-up shared by every subclass, after its box, mobility, kind and
    // flags: number, links, the loop's flags cleared, the physics object
    // registered, ranges zeroed and the patrol area stored.
    void setUpIntelligence(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
                           int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
                           int32_t upperY);
};
