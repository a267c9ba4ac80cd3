// Node stepping; see QXStanceNode.h.
#include "engine/animation/QXStanceNode.h"

QXStanceNode* QXStanceNode::advance() {
    progress += rate;
    // Just under 1 rather than 1, so that s additions of 1/s in floats end
    // the move after s updates even when they sum to a hair below 1.
    if (progress > 0.9999999f && next != nullptr) {
        next->progress = 0.0f;
        return next;
    }
    return this;
}
