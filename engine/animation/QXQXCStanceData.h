// A stance file (.qxc): one orientation per bone, given by name as three
// angles in degrees. The owning stance set fills the last three fields and
// builds `stanceOrientations`, indexed by the skeleton's bone indices, which
// every skeleton playing the set shares. Writing gives back the same file.
#pragma once

#include "engine/animation/QXCOrientationMap.h"
#include "engine/animation/QXTextFileReaderSide.h"
#include "engine/animation/QXTextFileWriterSide.h"
#include "engine/math/QXQuat.h"

#include <cstdint>
#include <string>
#include <vector>

// The stance orientation for angles in degrees: a turn by x about Y, then
// by y about X, then by z about Y again (not Z: the files rely on it).
QXQuat orientationFromDegrees(float x, float y, float z);

struct QXQXCStanceData : QXTextFileReaderSide, QXTextFileWriterSide {
    std::vector<QXCOrientationMap> entries; // one per "Bone:" line, in file order
    // Parallel to entries: the entry's position after reading, the skeleton's
    // bone index once the set has built the orientations (-1: not a bone of it).
    std::vector<int32_t> boneIndices;
    int32_t currentEntry = -1;              // the entry that "Orientation:" fills
    int32_t writeLineIndex = 0;             // the entry that writeLine writes next
    int32_t frameIdentifier = 0;            // tag of the stance within its set
    std::vector<QXQuat> stanceOrientations; // by skeleton bone index; empty until built
    float movementSpeed = 10.0f; // updates that the move from this stance to the next takes

    void beginReading(std::string path) override;
    void readLine(std::string line) override;
    void print(std::string prefix) override;
    void endReading() override;

    void beginWriting(std::string path) override;
    void writeLine() override;
    void endWriting() override;
    int nextLine() override;
};
