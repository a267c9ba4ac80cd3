// One animated character's bone tree and its stance-set players. Bones keep
// the skeleton file's order (a bone's index is its position in `bones`);
// stances are orientation arrays in that same order. update() advances the
// playback one game update and poses the bones; draw() walks the tree from
// the root on the pass's matrix stack and leaves the stack as it found it.
#pragma once

#include "engine/animation/QXBone.h"
#include "engine/animation/QXStanceSetPlayerList.h"
#include "engine/math/QXQuat.h"
#include "engine/model/QXModelSubstitute.h"

#include <cstdint>
#include <memory>
#include <vector>

struct QXOnScreenDefaultRender;
struct QXProgram;
struct QXStanceSetPlayer;
struct QXTransformations;

struct QXSkeleton {
    std::vector<std::unique_ptr<QXBone>> bones; // in the skeleton file's order
    QXBone* root = nullptr; // the anchor bone; none when the file names no valid anchor
    int32_t boneCount = 0;
    std::unique_ptr<QXStanceSetPlayerList> playerList;
    QXStanceSetPlayer* currentPlayer =
        nullptr; // owned by playerList; none for an empty choreography
    QXStanceSetPlayer* queuedPlayer = nullptr; // takes over at the next hand-over

    // Draws every bone reachable from the root with its model and `program`,
    // using the matrix stack and uploads of a pass's transformations (the
    // on-screen pass or a light's shadow pass). With a substitute, each bone
    // draws substitute(its model) instead (nothing where that is null).
    void draw(QXTransformations& transformations, const QXProgram& program,
              QXModelSubstitute substitute = nullptr);
    void draw(QXOnScreenDefaultRender& pass, const QXProgram& program); // the pass's camera

    // Bone i := slerp(a[i], b[i], t) for every bone that both stances cover.
    void applyPose(const std::vector<QXQuat>& a, const std::vector<QXQuat>& b, float t);

    // One step of playback, then the pose; once per game update, before drawing.
    void update();
    // Starts, queues or drops the stance set by the priority rule; an index
    // outside the choreography is ignored.
    void requestStanceSet(int32_t index);
    int32_t currentStanceSet() const; // -1 when nothing plays
};
