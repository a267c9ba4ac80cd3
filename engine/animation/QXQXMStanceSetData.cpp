// Reading and writing stance sets; see QXQXMStanceSetData.h. Values that
// need a current stance are dropped before the first "Stance:"; unknown
// lines (the unused "Frame_Identifier:" among them) are skipped silently.
#include "engine/animation/QXQXMStanceSetData.h"

#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTextConversions.h"
#include "engine/text/QXTokenizer.h"

// Must stay the inverse of movementTypeFromName, or a set that is written and read again changes
// how it plays. A value outside the enumeration also comes out as "None".
const char* movementTypeName(QXMovementType type) {
    switch (type) {
    case QXMovementType::Reflexive:
        return "Reflexive";
    case QXMovementType::Recursive:
        return "Recursive";
    case QXMovementType::ReflexiveRecursive:
        return "Reflexive_Recursive";
    case QXMovementType::None:
        break;
    }
    return "None";
}

// The match is exact, including case and the underscore: "recursive" gives None.
QXMovementType movementTypeFromName(const std::string& word) {
    if (word == "Reflexive") return QXMovementType::Reflexive;
    if (word == "Recursive") return QXMovementType::Recursive;
    if (word == "Reflexive_Recursive") return QXMovementType::ReflexiveRecursive;
    return QXMovementType::None;
}

void QXQXMStanceSetData::beginReading(std::string path) {
    pathParser.parse(path);
    currentStance = -1;
}

void QXQXMStanceSetData::readLine(std::string line) {
    QXTokenizer tokenizer(line, WhitespaceTable);
    const std::string keyword = tokenizer.nextToken();
    QXQXCStanceData* stance = currentStance >= 0 ? &stances[currentStance] : nullptr;
    if (keyword == "Stance:") {
        stances.emplace_back();
        currentStance = static_cast<int32_t>(stances.size()) - 1;
    } else if (keyword == "Stance_File_Path:") {
        const std::string path = tokenizer.restOfLine();
        // The path is relative to the set file's context. Reading fills only the stance's entries,
        // so "Movement_Speed:" may stand before or after this line.
        if (stance != nullptr) stance->read(pathParser.context + path);
    } else if (keyword == "Movement_Speed:") {
        if (stance != nullptr) stance->movementSpeed = toFloat(tokenizer.nextToken());
    } else if (keyword == "Movement_Type:") {
        // Belongs to the whole set, so it needs no current stance, and the last such line wins.
        movementType = movementTypeFromName(tokenizer.nextToken());
    }
}

void QXQXMStanceSetData::endReading() {
    buildOrientations();
}

// Turns orientations stored by name into arrays stored by bone index, so that playing needs no
// name lookup. For a skeleton of 3 bones and entries naming bone 2 and an unknown bone,
// boneIndices becomes 2, -1 and the array holds identity, identity, and the first entry's
// orientation.
void QXQXMStanceSetData::buildOrientations() {
    for (QXQXCStanceData& stance : stances) {
        // One slot per bone of the skeleton, so that applyPose finds every
        // bone, and entries naming a bone the skeleton lacks write nowhere.
        const size_t count = skeleton != nullptr ? skeleton->bones.size() : stance.entries.size();
        // Starting from identities gives a defined orientation to bones that the stance file
        // doesn't mention.
        std::vector<QXQuat> orientations(count, QXQuat(0.0f, 0.0f, 0.0f, 1.0f));
        stance.boneIndices.resize(stance.entries.size());
        for (size_t i = 0; i < stance.entries.size(); ++i) {
            const int32_t index = skeleton != nullptr
                                      ? skeleton->boneIndex(stance.entries[i].boneName)
                                      : static_cast<int32_t>(i);
            stance.boneIndices[i] = index;
            // Keeps -1 from being used as an array index. If two entries name the same bone, the
            // later one wins.
            if (index >= 0 && static_cast<size_t>(index) < count)
                orientations[index] = stance.entries[i].orientation;
        }
        stance.stanceOrientations = std::move(orientations);
    }
}

void QXQXMStanceSetData::beginWriting(std::string path) {
    writeLineIndex = 0;
    writerPathParser.parse(path);
}

// Each call writes one stance, and the call after the last stance writes the movement type.
void QXQXMStanceSetData::writeLine() {
    if (writeLineIndex < 0) return;
    const size_t index = static_cast<size_t>(writeLineIndex);
    // Advanced before the branch below, so that the closing "Movement_Type:" line counts as a step
    // too.
    writeLineIndex += 1;
    if (index >= stances.size()) {
        outputStream << "Movement_Type: " << movementTypeName(movementType) << "\n";
        return;
    }
    // Stance files are named after the set being written, not after the files they were read from:
    // identifier "walk" and index 0 give walk_Stance_0.qxc.
    QXQXCStanceData& stance = stances[index];
    const std::string fileName =
        writerPathParser.identifier + "_Stance_" + std::to_string(index) + ".qxc";
    outputStream << "Stance: \n";
    outputStream << "\tStance_File_Path: " << fileName << "\n";
    outputStream << "\tMovement_Speed: " << stance.movementSpeed << "\n";
    // The set file holds the bare file name, while the stance is written under the set's context,
    // which readLine puts in front again.
    stance.write(writerPathParser.context + fileName);
}

void QXQXMStanceSetData::endWriting() {}

// One more than the same count in a stance, to make room for the closing line: with 2 stances it
// gives 2, 1, 0, and 0 is the turn of "Movement_Type:".
int QXQXMStanceSetData::nextLine() {
    return static_cast<int>(stances.size()) - writeLineIndex;
}
