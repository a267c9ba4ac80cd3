// What the Anubis, the Colossus and the creeper share on top of the AI loop:
// the push toward the player after an attack,
// and for the two skeleton enemies their figure (made from a character's
// slots, stance requests by handle, drawing), the walk-stance test, pain
// and death. Counters are passes; a missing figure (no character data, as
// in tools and tests) plays and draws nothing but the rules run the same.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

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

// The figure at the body's position and orientation, by the drawing protocol.
void drawFigure(const RYGameObject& body, QXSkeleton* skeleton, QXTransformations& transformations,
                QXProgram& program);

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
