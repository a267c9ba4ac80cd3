// The shadow disc under a character: the player's and every enemy's, the
// same model laid 2 units above the top of the highest block-like object in
// the character's column at or below its layer, or above the floor. The grid
// of the last physics step tells what lies below; nothing here changes it.
#pragma once

#include "engine/math/QXVec4.h"

struct QXProgram;
struct QXTransformations;
struct RYPhysicsWorld;

// The height the disc lies at for a character centred at position; 2 (the
// floor) without a physics world.
float groundShadowHeight(const RYPhysicsWorld* physicsWorld, const QXVec4& position);

// Draws ShadowModel under position, turned by turn radians about the
// vertical and scaled by size (1: the player's disc).
void drawGroundShadow(QXTransformations& transformations, QXProgram& program,
                      const RYPhysicsWorld* physicsWorld, const QXVec4& position, float turn,
                      float size = 1.0f);

// Multiplies the top of transformations' stack by a uniform scale: a
// rotation-free quaternion of length sqrt(factor), which fromQuaternion turns
// into factor times the identity.
void scaleTop(QXTransformations& transformations, float factor);
