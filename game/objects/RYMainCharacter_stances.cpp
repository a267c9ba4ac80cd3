// The player's stance transitions: each asks for the stance set that fits
// the group of the set playing now (standing, walking or in the air). The
// choreography's priorities then decide whether the request starts at once,
// waits for the playing set to end or is dropped, and what follows each set.
#include "game/objects/RYMainCharacter.h"

#include "engine/animation/QXSkeleton.h"

void RYMainCharacter::playStanceSet(int32_t handle) {
    if (skeleton) skeleton->requestStanceSet(handle);
}

// The -1 equals no handle when there is no character data, since init then leaves every handle at
// 0, so the comparisons in animateStop fail.
int32_t RYMainCharacter::currentStanceSet() const {
    return skeleton ? skeleton->currentStanceSet() : -1;
}

// The tests run in order and the first match wins. This matters when the choreography lacks a
// name: that handle is 0, so while set 0 plays, the earliest group listing a 0 handle is returned.
RYMainCharacter::StanceGroup RYMainCharacter::currentGroup() const {
    if (!skeleton) return StanceGroup::None;
    const int32_t c = skeleton->currentStanceSet();
    if (c == standSet || c == walkToStandSet || c == landSet || c == attack1Set ||
        c == attack2Set || c == painSet || c == deathSet || c == deadStandSet)
        return StanceGroup::Standing;
    if (c == standToWalkSet || c == walkSet || c == attackRun1Set || c == attackRun2Set ||
        c == painWalkSet || c == deathWalkSet || c == deadWalkSet)
        return StanceGroup::Walking;
    if (c == jumpSet || c == flightSet || c == attackFlight1Set || c == attackFlight2Set ||
        c == painFlightSet || c == deathFlightSet || c == deathFallSet || c == standToFlightSet)
        return StanceGroup::Airborne;
    // landDeathSet is in no group either, so attack, pain, jump and move requests do nothing while
    // it plays.
    return StanceGroup::None; // "DeadLand", "CrankDat"
}

// Only the first variants are requested here, but currentGroup also knows the second ones, so a
// shot fired during one of those keeps its column.
void RYMainCharacter::animateAttack() {
    switch (currentGroup()) {
    case StanceGroup::Standing:
        playStanceSet(attack1Set);
        break;
    case StanceGroup::Walking:
        playStanceSet(attackRun1Set);
        break;
    case StanceGroup::Airborne:
        playStanceSet(attackFlight1Set);
        break;
    case StanceGroup::None:
        break;
    }
}

void RYMainCharacter::animatePain() {
    switch (currentGroup()) {
    case StanceGroup::Standing:
        playStanceSet(painSet);
        break;
    case StanceGroup::Walking:
        playStanceSet(painWalkSet);
        break;
    case StanceGroup::Airborne:
        playStanceSet(painFlightSet);
        break;
    case StanceGroup::None:
        break;
    }
}

// takeHit calls animatePain just before this. Each pain set belongs to the group it was chosen
// from, so the column is the same whether or not the pain set has already started.
void RYMainCharacter::animateDeath() {
    switch (currentGroup()) {
    case StanceGroup::Standing:
        playStanceSet(deathSet);
        break;
    case StanceGroup::Walking:
        playStanceSet(deathWalkSet);
        break;
    case StanceGroup::Airborne:
        playStanceSet(deathFlightSet);
        break;
    case StanceGroup::None:
        break;
    }
}

// jump calls this even when it gives no impulse; skipping the airborne group keeps a key press in
// flight from asking for the jump set again.
void RYMainCharacter::animateJump() {
    const StanceGroup group = currentGroup();
    if (group == StanceGroup::Standing || group == StanceGroup::Walking) playStanceSet(jumpSet);
}

void RYMainCharacter::animateMove() {
    switch (currentGroup()) {
    case StanceGroup::Standing:
        playStanceSet(standToWalkSet);
        break;
    // Called on the ground, so an airborne set still playing means a landing. landSet counts as
    // standing, so a later call goes on to standToWalkSet.
    case StanceGroup::Airborne:
        playStanceSet(landSet);
        break;
    case StanceGroup::Walking:
    case StanceGroup::None:
        break;
    }
}

void RYMainCharacter::animateLeaveGround() {
    if (currentGroup() == StanceGroup::Standing) playStanceSet(standToFlightSet);
}

void RYMainCharacter::animateStop() {
    switch (currentGroup()) {
    case StanceGroup::Walking:
        playStanceSet(health <= 0 ? deadWalkSet : walkToStandSet);
        break;
    case StanceGroup::Airborne:
        playStanceSet(health <= 0 ? landDeathSet : landSet);
        break;
    case StanceGroup::Standing:
    // Both cases are needed: deadStandSet counts as standing, while deadLandSet has no group.
    case StanceGroup::None: {
        // A player brought back to life (a restarted level) stands up again.
        const int32_t c = currentStanceSet();
        if ((c == deadLandSet || c == deadWalkSet || c == deadStandSet) && health > 0)
            playStanceSet(standSet);
        break;
    }
    }
}
