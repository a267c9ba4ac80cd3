// Plays one stance set for one skeleton: a chain of stance nodes, built
// once from the set (mirrored for Reflexive sets, looped for Recursive
// ones) and walked one step per update. When the chain's last node is
// reached the successor restarts and takes over; a set without stances, or
// of a single stance, therefore hands over on its first update.
#pragma once

#include "engine/animation/QXStanceNode.h"

#include <cstdint>
#include <deque>
#include <vector>

struct QXQXMStanceSetData;
struct QXSkeleton;

struct QXStanceSetPlayer {
    std::deque<QXStanceNode> nodes; // owns the chain, in chain order (a deque keeps addresses)
    QXStanceNode* head = nullptr;   // none for a set without stances
    QXStanceNode* currentNode = nullptr;
    QXStanceSetPlayer* successor = nullptr; // itself for looping sets; not owned
    int32_t setIndex = -1;
    int32_t priority = 0;
    uint8_t restarted = 0; // set by restart, cleared by advance

    QXStanceSetPlayer() = default;
    // The chain of the set's stances, mirrored and looped by its movement type, restarted.
    explicit QXStanceSetPlayer(const QXQXMStanceSetData& set);
    QXStanceSetPlayer(const QXStanceSetPlayer&) = delete; // nodes point at each other
    QXStanceSetPlayer& operator=(const QXStanceSetPlayer&) = delete;

    void restart();
    // One update: returns the player that plays now (this one, or its successor restarted).
    QXStanceSetPlayer* advance();
    // Poses the skeleton between the current node and the next at the current progress.
    void apply(QXSkeleton& skeleton) const;

    // Building: appends a node after the last; the previous last node moves
    // to it by rate per update.
    void append(const std::vector<QXQuat>* orientations, int32_t frameIdentifier, float rate);
    void mirror(); // S0 ... Sn-1 becomes S0 ... Sn-1, Sn-2 ... S0, each move back as long as forth
    void loop();   // the successor is the player itself
};
