// Building and stepping a stance-set player; see QXStanceSetPlayer.h.
// A move's rate is 1 / the movement speed of the stance it starts from; a
// speed that is not positive (or not a number) makes the move take one
// update instead of stalling the character in that stance for ever.
#include "engine/animation/QXStanceSetPlayer.h"

#include "engine/animation/QXQXMStanceSetData.h"
#include "engine/animation/QXSkeleton.h"

namespace {
float rateOf(float movementSpeed) {
    return movementSpeed > 0.0f ? 1.0f / movementSpeed : 1.0f;
}
} // namespace

QXStanceSetPlayer::QXStanceSetPlayer(const QXQXMStanceSetData& set) {
    float rate = 0.0f;
    for (const QXQXCStanceData& stance : set.stances) {
        append(&stance.stanceOrientations, stance.frameIdentifier, rate);
        rate = rateOf(stance.movementSpeed);
    }
    switch (set.movementType) {
    case QXMovementType::Reflexive:
        mirror();
        break;
    case QXMovementType::Recursive:
        loop();
        break;
    case QXMovementType::ReflexiveRecursive:
        mirror();
        loop();
        break;
    case QXMovementType::None:
        break;
    }
    restart();
}

void QXStanceSetPlayer::append(const std::vector<QXQuat>* orientations, int32_t frameIdentifier,
                               float rate) {
    QXStanceNode* last = nodes.empty() ? nullptr : &nodes.back();
    nodes.emplace_back();
    QXStanceNode& node = nodes.back();
    node.orientations = orientations;
    node.frameIdentifier = frameIdentifier;
    if (last != nullptr) {
        last->rate = rate;
        last->next = &node;
    } else {
        head = &node;
    }
    currentNode = &node;
}

void QXStanceSetPlayer::mirror() {
    // The way back from the last node passes the forward nodes in reverse;
    // the move into copy k takes node k's rate, which is the rate of the
    // forward move out of it, so each move back lasts as long as forth.
    const size_t forward = nodes.size();
    if (forward < 2) return;
    for (size_t k = forward - 1; k-- > 0;) {
        const QXStanceNode& original = nodes[k];
        append(original.orientations, -original.frameIdentifier, original.rate);
    }
}

void QXStanceSetPlayer::loop() {
    successor = this;
}

void QXStanceSetPlayer::restart() {
    currentNode = head;
    if (head != nullptr) head->progress = 0.0f;
    restarted = 1;
}

QXStanceSetPlayer* QXStanceSetPlayer::advance() {
    restarted = 0;
    if (currentNode != nullptr) currentNode = currentNode->advance();
    if (currentNode != nullptr && currentNode->next != nullptr) return this;
    // The last node (or no node at all) is reached: hand over. A player that
    // was never given a successor starts again, as if it looped.
    QXStanceSetPlayer* next = successor != nullptr ? successor : this;
    next->restart();
    return next;
}

void QXStanceSetPlayer::apply(QXSkeleton& skeleton) const {
    if (currentNode == nullptr || currentNode->orientations == nullptr) return;
    const QXStanceNode* target = currentNode->next != nullptr ? currentNode->next : currentNode;
    const std::vector<QXQuat>* targetOrientations =
        target->orientations != nullptr ? target->orientations : currentNode->orientations;
    skeleton.applyPose(*currentNode->orientations, *targetOrientations, currentNode->progress);
}
