// What the Anubis, the Colossus and the creeper share on top of the AI loop:
// the push toward the player after an attack, and for the two skeleton
// enemies their figure (made from a character's slots with the nine stance
// sets both choreographies have, stance requests by handle, drawing), the
// sighting, the opening of a grid-aligned attack, the walk-stance test, pain
// and death. Counters are passes; a missing figure (no character data, as
// in tools and tests) plays and draws nothing but the rules run the same.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/model/QXModelSubstitute.h"

struct QXProgram;
struct QXQXAChoreographyManagerData;
struct QXQXSSkeletonData;
struct QXSkeleton;
struct QXTransformations;
struct RYGameObject;
struct VOIntelligence;

namespace NUEnemyPieces {

// At the end of an attack: an impulse of factor toward the player on the
// floor plane. A player straight above or below gives no direction, so
// nothing is pushed.
void pushTowardPlayer(VOIntelligence& enemy, float factor);

// A new figure of the character, or none when its data is not loaded.
std::unique_ptr<QXSkeleton> makeFigure(const QXQXSSkeletonData* skeletonData,
                                       QXQXAChoreographyManagerData* choreography);
// The handle of a stance set by name: 0 when the choreography lacks it or
// is not loaded.
int32_t stanceSetHandle(const QXQXAChoreographyManagerData* choreography, const char* name);
// Requests the set from the figure (its priorities decide); nothing without one.
void playStanceSet(QXSkeleton* skeleton, int32_t handle);
int32_t currentStanceSet(const QXSkeleton* skeleton); // -1 without a figure
// The walk-stance test, after moving: when the current set is one of from,
// standToWalk is requested.
void walkStance(QXSkeleton* skeleton, std::initializer_list<int32_t> from, int32_t standToWalk);

// A skeleton enemy's figure and the handles of the stance sets both skeleton
// choreographies have, written into the enemy's fields of those names (the
// Anubis and the Colossus keep their own fields; this only fills them).
template <typename SkeletonEnemy>
void setUpFigure(SkeletonEnemy& enemy, const QXQXSSkeletonData* skeletonData,
                 QXQXAChoreographyManagerData* choreography) {
    enemy.skeleton = makeFigure(skeletonData, choreography);
    enemy.standSet = stanceSetHandle(choreography, "Stand");
    enemy.attack1Set = stanceSetHandle(choreography, "Attack1");
    enemy.attack2Set = stanceSetHandle(choreography, "Attack2");
    enemy.deathSet = stanceSetHandle(choreography, "Death");
    enemy.deadSet = stanceSetHandle(choreography, "Dead");
    enemy.painSet = stanceSetHandle(choreography, "Pain");
    enemy.walkSet = stanceSetHandle(choreography, "Walk");
    enemy.standToWalkSet = stanceSetHandle(choreography, "StandToWalk");
    enemy.walkToStandSet = stanceSetHandle(choreography, "WalkToStand");
}
// A skeleton enemy's walk-stance test: from standing, its way back to
// standing, either attack or its death, the walk starts.
template <typename SkeletonEnemy> void walkFigure(SkeletonEnemy& enemy) {
    walkStance(
        enemy.skeleton.get(),
        {enemy.standSet, enemy.walkToStandSet, enemy.attack1Set, enemy.attack2Set, enemy.deathSet},
        enemy.standToWalkSet);
}

// The first sighting: the sound, pause passes without decisions, and a turn
// to the heading.
void sighted(VOIntelligence& enemy, int32_t sightSound, int32_t pause);
// The opening of an attack along the grid: the heading turned to the axis
// the player is farther along, the body eased to its cell centre, the stance
// (none when negative), pause passes without decisions, attackTimer :=
// passes, and an impulse of push toward the player.
void beginGridAttack(VOIntelligence& enemy, QXSkeleton* skeleton, int32_t stanceSet, int32_t pause,
                     int32_t& attackTimer, int32_t passes, float push);

// The figure at the body's position and orientation, by the drawing protocol,
// scaled by size about the point 15 below the position (the feet of a body
// centred in its layer), so a figure drawn bigger still stands on its floor;
// with models, each bone draws models(its model) instead.
void drawFigure(const RYGameObject& body, QXSkeleton* skeleton, QXTransformations& transformations,
                QXProgram& program, float size = 1.0f, QXModelSubstitute models = nullptr);

// The shared death, run once (false when the enemy was already dead): the
// sound, dead and Dead, the death stance, no more collisions or gravity, the
// body stopped where it is.
bool dieOnce(VOIntelligence& enemy, QXSkeleton* skeleton, int32_t deathSound, int32_t deathSet);
// The shared pain: health -= amount; at 0 or less the enemy's die, otherwise
// the pain sound and stance, and attackTimer := 0, which cancels a shot or
// blow that has not landed yet.
void hurtBody(VOIntelligence& enemy, int32_t amount, QXSkeleton* skeleton, int32_t painSound,
              int32_t painSet, int32_t& attackTimer);

} // namespace NUEnemyPieces
