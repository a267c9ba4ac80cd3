// Reading, writing and dumping stance files; see QXQXCStanceData.h. An
// "Orientation:" line before the first "Bone:" has no entry to fill and is
// dropped; unknown lines are skipped silently.
#include "engine/animation/QXQXCStanceData.h"

#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTextConversions.h"
#include "engine/text/QXTokenizer.h"

#include <iostream> // Required for: std::cout

// Converts each angle to radians and joins the three turns by postMultiply, so their order
// matters. The first and last turns share the Y axis: with y = 0 they simply add up, so (30, 0,
// 60) is a turn of 90 degrees about Y.
QXQuat orientationFromDegrees(float x, float y, float z) {
    const float toRadians = 3.1415927f / 180.0f;
    QXQuat orientation(x * toRadians, 0.0f, 1.0f, 0.0f);
    orientation.postMultiply(QXQuat(y * toRadians, 1.0f, 0.0f, 0.0f));
    orientation.postMultiply(QXQuat(z * toRadians, 0.0f, 1.0f, 0.0f));
    return orientation;
}

// Leaves movementSpeed alone, so a speed that the set file gives before the stance's path survives
// the reading of the stance.
void QXQXCStanceData::beginReading(std::string) {
    entries.clear();
    boneIndices.clear();
    currentEntry = -1;
}

void QXQXCStanceData::readLine(std::string line) {
    QXTokenizer tokenizer(line, WhitespaceTable);
    const std::string keyword = tokenizer.nextToken();
    if (keyword == "Bone:") {
        QXCOrientationMap entry;
        entry.boneName = tokenizer.nextToken();
        entries.push_back(entry);
        currentEntry = static_cast<int32_t>(entries.size()) - 1;
        // Keeps boneIndices as long as entries; the position is a placeholder until
        // buildOrientations puts in the skeleton's index.
        boneIndices.push_back(currentEntry);
    } else if (keyword == "Orientation:") {
        if (entries.empty()) return;
        // Fills the latest bone, so a second "Orientation:" line for it replaces the first, and a
        // bone without one keeps the identity.
        QXCOrientationMap& entry = entries.back();
        // The degrees are kept beside the quaternion because writeLine writes them back, with no
        // need to recover angles from the orientation.
        entry.angles = toPoint(tokenizer.restOfLine());
        entry.orientation = orientationFromDegrees(entry.angles.x, entry.angles.y, entry.angles.z);
    }
}

void QXQXCStanceData::endReading() {}

void QXQXCStanceData::print(std::string prefix) {
    std::cout << prefix << "QXC Stance Data: " << std::endl;
    const std::string entryPrefix = prefix + "\t";
    for (const QXCOrientationMap& entry : entries) {
        std::cout << entryPrefix << "QXC Orientation Map: " << entry.boneName << std::endl;
        entry.orientation.print(entryPrefix + "\t");
    }
}

void QXQXCStanceData::beginWriting(std::string) {
    writeLineIndex = 0;
}

void QXQXCStanceData::writeLine() {
    // Makes a call past the last entry, or on an empty stance, write nothing and leave the index
    // where it is.
    if (writeLineIndex < 0 || static_cast<size_t>(writeLineIndex) >= entries.size()) return;
    const QXCOrientationMap& entry = entries[writeLineIndex];
    outputStream << "Bone: " << entry.boneName << "\n";
    outputStream << "\tOrientation: (" << entry.angles.x << ", " << entry.angles.y << ", "
                 << entry.angles.z << ")\n";
    writeLineIndex += 1;
}

void QXQXCStanceData::endWriting() {}

// Counts the entries after the one writeLine would write next: with 3 entries it gives 2, 1, 0 for
// indices 0 to 2, then -1 when all are written. An empty stance starts at -1.
int QXQXCStanceData::nextLine() {
    return static_cast<int>(entries.size()) - writeLineIndex - 1;
}
