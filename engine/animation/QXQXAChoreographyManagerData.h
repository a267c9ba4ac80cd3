// A choreography (.qxa): every movement of one character, that is its stance
// sets, the set that follows each set that does not loop, each set's request
// priority and the set that plays first. Read once at start-up after the
// skeleton pointer is set; every QXSkeleton of the character gets its own
// players from it (createPlayers). Set indices are positions in `entries`.
#pragma once

#include "engine/animation/QXStanceSetEntry.h"
#include "engine/text/QXFilePathParser.h"
#include "engine/text/QXTextFileStreamReader.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

struct QXQXSSkeletonData;
struct QXStanceSetPlayerList;

struct QXQXAChoreographyManagerData : QXTextFileStreamReader {
    std::deque<QXStanceSetEntry> entries; // one per "Stance_Set:" line; a deque keeps addresses
    std::map<std::string, int32_t> setIndexMap;
    int32_t startingSet = 0;
    QXFilePathParser pathParser; // of the choreography file; context prefixes set file paths
    const QXQXSSkeletonData* skeleton = nullptr; // not owned; handed to every stance set
    int32_t currentEntry = -1;

    void beginFile(std::string path) override;
    void readLine(std::string line) override;

    // The index of the set of that name; 0 when no set has it.
    int32_t stanceSetIndex(const std::string& name) const;
    // One player per set for a new skeleton, which owns the list.
    std::unique_ptr<QXStanceSetPlayerList> createPlayers();
};
