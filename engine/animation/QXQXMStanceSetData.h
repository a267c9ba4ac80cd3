// A stance set (.qxm): a named movement such as a walk cycle, the ordered
// stance files with the number of updates each move to the next takes, and
// how the sequence plays (QXMovementType). At the end of reading it turns
// each stance into an orientation array in the skeleton's bone order. The
// skeleton pointer must be set (the choreography does it) before reading.
#pragma once

#include "engine/animation/QXMovementType.h"
#include "engine/animation/QXQXCStanceData.h"
#include "engine/animation/QXTextFileReaderSide.h"
#include "engine/animation/QXTextFileWriterSide.h"
#include "engine/text/QXFilePathParser.h"

#include <cstdint>
#include <deque>
#include <string>

struct QXQXSSkeletonData;

// The keyword of a movement type in files ("None" for None).
const char* movementTypeName(QXMovementType type);
// A file's word as a movement type; any word not known is None.
QXMovementType movementTypeFromName(const std::string& word);

struct QXQXMStanceSetData : QXTextFileReaderSide, QXTextFileWriterSide {
    std::deque<QXQXCStanceData> stances; // one per "Stance:" line; a deque keeps their addresses
    QXMovementType movementType = QXMovementType::None;
    QXFilePathParser pathParser; // of the set file; context prefixes stance file paths
    const QXQXSSkeletonData* skeleton = nullptr; // not owned; gives the bone index of each name
    int32_t currentStance = -1; // the stance that "Stance_File_Path:" and "Movement_Speed:" fill
    int32_t writeLineIndex = 0;
    QXFilePathParser writerPathParser;

    void beginReading(std::string path) override;
    void readLine(std::string line) override;
    void endReading() override; // builds every stance's orientation array

    void beginWriting(std::string path) override;
    void writeLine() override;
    void endWriting() override;
    int nextLine() override;

    // Fills each stance's stanceOrientations: one identity per bone of the
    // skeleton (per entry without one), then each entry's orientation at its
    // bone's index. Entries naming no bone of the skeleton are left out.
    void buildOrientations();
};
