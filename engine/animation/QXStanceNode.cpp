// Node stepping; see QXStanceNode.h.
#include "engine/animation/QXStanceNode.h"

QXStanceNode* QXStanceNode::advance() {
    progress += rate;
    // Just under 1 rather than 1, so that s additions of 1/s that sum to a
    // hair below 1 still end the move; sums that fall further short (about
    // half of the speeds above 10, such as 12) take one update more.
    if (progress > 0.9999999f && next != nullptr) {
        next->progress = 0.0f;
        return next;
    }
    return this;
}
