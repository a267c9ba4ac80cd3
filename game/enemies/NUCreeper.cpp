// The creeper: set-up, the per-pass update (body turn, fuse, AI loop), its
// drawing, behaviours, lunge, hits and blast; its path step is in
// NUCreeper_path.cpp. The turn angles grow by one
// whole radian per pass and wrap at +-360 (not at multiples of 2 pi): the
// body tumbles rather than rolling smoothly, which is how it has to look.
#include "game/enemies/NUCreeper.h"

#include <cmath> // Required for: std::atan2, std::sin, std::cos

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "game/audio/RYSound.h"
#include "game/enemies/NUEnemyPieces.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYGroundShadow.h"
#include "game/objects/RYInteractionRules.h"
#include "game/objects/RYMainCharacter.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYShadowStandIn.h"
#include "game/physics/RYPhysicsObject.h"

namespace {

const char* const modelFile = "Data\\Character\\RolliePollie\\Models\\RolliePollie.obj";
const QXVec4 blastRadius(1.0f, 1.0f, 1.0f, 1.0f); // the 26 cells around it

// R(axis, a): the rotation by a radians about a unit axis.
QXQuat turn(float angle, float axisX, float axisY, float axisZ) {
    const float s = std::sin(angle / 2.0f);
    QXQuat q;
    q.x = s * axisX;
    q.y = s * axisY;
    q.z = s * axisZ;
    q.w = std::cos(angle / 2.0f);
    return q;
}

} // namespace

QXOBJData* NUCreeper::sharedModel() {
    static QXOBJData* model = [] {
        QXOBJData* read = new QXOBJData; // kept for the process, like the asset slots
        read->parse(modelFile);
        return read;
    }();
    return model;
}

void NUCreeper::setUp(RYPhysicsWorld* physicsWorld, RYWorld* world, RYMainCharacter* player,
                      int32_t reserved, int32_t lowerX, int32_t lowerY, int32_t upperX,
                      int32_t upperY) {
    setUpBody(15.0f, 15.0f, 15.0f, 1.0f, RYObjectKind::Creeper);
    fuse = 0;
    painTimer = 0;
    health = startHealth;

    setUpIntelligence(physicsWorld, world, player, reserved, lowerX, lowerY, upperX, upperY);

    attackRanges[0] = lungeRange;
    activeCounter = 0;
    model = sharedModel();
    headingAngle = 0.0f;
    rolling = false;
    stunned = false;
    rollAngle = 0.0f;
    lunged = false;
    displayOrientation = QXQuat(0.0f, 0.0f, 0.0f, 1.0f);
    stuckCounter = 0;
}

void NUCreeper::update() {
    if (rolling) {
        headingAngle = std::atan2(heading.x, heading.z);
        rollAngle -= 1.0f;
        if (rollAngle <= -angleWrap) rollAngle = 0.0f;
        displayOrientation =
            QXQuat(turn(rollAngle, 1.0f, 0.0f, 0.0f), turn(headingAngle, 0.0f, 1.0f, 0.0f));
    } else if (stunned) {
        headingAngle += 1.0f;
        if (headingAngle >= angleWrap) headingAngle = 0.0f;
        displayOrientation =
            QXQuat(turn(rollAngle, 1.0f, 0.0f, 0.0f), turn(headingAngle, 0.0f, 1.0f, 0.0f));
        if (painTimer > 1) {
            painTimer -= 1;
        } else if (painTimer == 1) {
            stunned = false;
            painTimer = 0;
        }
    }

    if (fuse > 1) {
        face();
        fuse -= 1;
    } else if (fuse == 1) {
        fuse = 0;
        playSound(suicideSound);
        selfExplode();
    }

    finishUpdate();
}

void NUCreeper::render(QXTransformations& transformations, QXProgram& program) {
    renderFigure(transformations, program);
    // The ball is about a cell wide: its disc is drawn wider, to reach out from under it.
    drawGroundShadow(transformations, program, physicsWorld, position, 0.0f, 1.5f);
}

void NUCreeper::renderFigure(QXTransformations& transformations, QXProgram& program) {
    drawBall(transformations, program, model);
}

void NUCreeper::renderShadowCaster(QXTransformations& transformations, QXProgram& program) {
    drawBall(transformations, program, shadowStandIn(model));
}

void NUCreeper::drawBall(QXTransformations& transformations, QXProgram& program,
                         const QXOBJData* shown) {
    // Uploaded at the first draw: the set-up may run where no GL context is
    // current (the level tool), a draw never does.
    if (model && model->positionAttribute < 0 && model->dataSet.vertexCount > 0) model->upload();
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    stack.translate(position);
    stack.rotate(rolling || stunned ? displayOrientation : orientation);
    transformations.uploadModelView();
    transformations.uploadModelViewProjection();
    if (shown) shown->draw(program);
    stack.pop();
}

void NUCreeper::onSight() {
    playSound(sightSound);
    rolling = true;
    delay = sightPause;
    face();
}

void NUCreeper::search() {
    countActive(activeCounter, activeSound);
    if (!stunned) rolling = true;
    wander();
}

void NUCreeper::pursue() {
    if (!stunned) rolling = true;
    pursueOnFoot(activeCounter, activeSound);
}

void NUCreeper::attack() {
    rolling = false;
    stunned = true;
    if (lunged) return;
    lunged = true;
    if (player) heading = dominantAxis(player->position - position);
    face();
    centreInCell();
    attacking = false;
    fuse = fuseLength;
    face();
    NUEnemyPieces::pushTowardPlayer(*this, lungePush);
}

void NUCreeper::takeHit() {
    // Contacts of the pass that blew it up may still reach it before its
    // removal; it dies (and says so) only once.
    if (dead) return;
    health -= 1;
    rolling = false;
    stunned = true;
    if (health <= 0) {
        playSound(deathSound);
        selfExplode();
    } else {
        playSound(painSound);
        painTimer = painPasses;
    }
}

void NUCreeper::selfExplode() {
    rolling = false;
    stunned = true;
    if (dead) return;
    playSound(blastSound);
    if (world) {
        world->spawnBurst(blastBurst, position, blastBurstSpeed);
        world->spawnBlast(position, 0);
        explode(*world, position, blastRadius, false, world->pendingExplosions);
    }
    lunged = true;
    dead = true;
    aiState = VOAiState::Dead;
    collidable = false;
    gravity = false;
    if (physicsObject) physicsObject->velocity = QXVec4(0.0f, 0.0f, 0.0f, 1.0f);
    if (world) world->queueRemoval(id);
}
