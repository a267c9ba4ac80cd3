// Drawing, posing and stance-set playback of one skeleton instance; see
// QXSkeleton.h. The tree is walked with an explicit list of pending bones
// instead of recursion, so a long chain of bones in a data file cannot
// exhaust the call stack; the visiting order (each bone, then its children
// in order) and the matrix-stack discipline are those of the recursive walk.
#include "engine/animation/QXSkeleton.h"

#include "engine/math/QXTransformations.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXOnScreenDefaultRender.h"

#include <algorithm> // Required for: std::min

void QXSkeleton::draw(QXTransformations& transformations, const QXProgram& program,
                      QXModelSubstitute substitute) {
    if (root == nullptr) return;
    QXMat4Stack& stack = transformations.matrixStack;
    stack.push();
    // A bone with n children leaves n copies of its matrix on the stack, one
    // for each child's branch; every leaf pops the copy its branch used, so
    // the stack ends as it was before the push above.
    std::vector<QXBone*> pending{root};
    while (!pending.empty()) {
        QXBone* bone = pending.back();
        pending.pop_back();
        stack.translate(bone->translation);
        stack.rotate(bone->orientation);
        transformations.uploadModelViewProjection();
        transformations.uploadModelView();
        const QXOBJData* model =
            substitute != nullptr && bone->model != nullptr ? substitute(bone->model) : bone->model;
        if (model != nullptr) model->draw(program);
        bone->matrix = stack.top();
        if (bone->children.empty()) {
            stack.pop();
        } else {
            for (size_t i = 1; i < bone->children.size(); ++i)
                stack.push();
        }
        for (auto child = bone->children.rbegin(); child != bone->children.rend(); ++child)
            pending.push_back(*child);
    }
}

void QXSkeleton::draw(QXOnScreenDefaultRender& pass, const QXProgram& program) {
    draw(pass.transformations, program);
}

void QXSkeleton::applyPose(const std::vector<QXQuat>& a, const std::vector<QXQuat>& b, float t) {
    const size_t count =
        std::min({static_cast<size_t>(std::max(boneCount, 0)), bones.size(), a.size(), b.size()});
    for (size_t i = 0; i < count; ++i)
        bones[i]->orientation = slerp(a[i], b[i], t);
}

void QXSkeleton::update() {
    if (currentPlayer == nullptr) return;
    currentPlayer = currentPlayer->advance();
    // The restarted flag marks a hand-over: the set that played has ended
    // (or a looping set has come back to its first stance).
    if (currentPlayer->restarted != 0 && queuedPlayer != nullptr) {
        currentPlayer = queuedPlayer;
        queuedPlayer = nullptr;
        currentPlayer->restart();
    }
    currentPlayer->apply(*this);
}

void QXSkeleton::requestStanceSet(int32_t index) {
    QXStanceSetPlayer* requested = playerList ? playerList->player(index) : nullptr;
    if (requested == nullptr || currentPlayer == nullptr) return;
    // In 64 bits: priorities come from data files and may be at the int limits.
    const int64_t wanted = requested->priority;
    const int64_t playing = currentPlayer->priority;
    if (wanted < playing - 1) return;
    if (wanted > playing + 1) {
        queuedPlayer = nullptr;
        currentPlayer = requested;
        currentPlayer->restart();
        return;
    }
    queuedPlayer = requested;
}

int32_t QXSkeleton::currentStanceSet() const {
    return currentPlayer == nullptr ? -1 : currentPlayer->setIndex;
}
