// Storage of the character slots and the character-data loading step.
#include "game/assets/RYCharacterAssets.h"

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"

// Fills the character slots from one table that pairs each skeleton with its choreography. The
// loader and the file list both walk that table, so the paths reported are the paths opened, in
// the same order.
QXQXSSkeletonData* MainCharacterSkeleton = nullptr;
QXQXAChoreographyManagerData* MainCharacterChoreography = nullptr;
QXQXSSkeletonData* FortressEnemySkeleton = nullptr;
QXQXAChoreographyManagerData* FortressEnemyChoreography = nullptr;
QXQXSSkeletonData* PrismaticEnemySkeleton = nullptr;
QXQXAChoreographyManagerData* PrismaticEnemyChoreography = nullptr;
QXQXSSkeletonData* FinalBossSkeleton = nullptr;
QXQXAChoreographyManagerData* FinalBossChoreography = nullptr;

namespace {

// Holds the addresses of the slots, not their values: the slots are still null when the table is
// built, and the loader writes through these pointers.
struct CharacterRow {
    QXQXSSkeletonData** skeleton;
    const char* characterFile;
    QXQXAChoreographyManagerData** choreography;
    const char* choreographyFile;
};
// A further character needs a row here as well as its two slots; row order sets the loading order.
const CharacterRow characterRows[] = {
    {&MainCharacterSkeleton, "Data\\Character\\MainCharacter\\MainCharacter.ryc",
     &MainCharacterChoreography,
     "Data\\Character\\MainCharacter\\Choreography\\MainCharacterChoreography.qxa"},
    {&FortressEnemySkeleton, "Data\\Character\\FortressEnemy\\FortressEnemy.ryc",
     &FortressEnemyChoreography,
     "Data\\Character\\FortressEnemy\\Choreography\\FortressEnemyChoreography.qxa"},
    {&PrismaticEnemySkeleton, "Data\\Character\\PrismaticEnemy\\PrismaticEnemy.ryc",
     &PrismaticEnemyChoreography,
     "Data\\Character\\PrismaticEnemy\\Choreography\\PrismaticEnemyChoreography.qxa"},
    {&FinalBossSkeleton, "Data\\Character\\FinalBoss\\FinalBoss.ryc", &FinalBossChoreography,
     "Data\\Character\\FinalBoss\\Choreography\\FinalBossChoreography.qxa"},
};

} // namespace

void loadCharacterData() {
    for (const CharacterRow& row : characterRows) {
        QXQXSSkeletonData* skeleton = new QXQXSSkeletonData;
        *row.skeleton = skeleton;
        skeleton->read(row.characterFile);
        // The skeleton is read first: the stance sets map bone names through it.
        QXQXAChoreographyManagerData* choreography = new QXQXAChoreographyManagerData;
        // Must be set before read, which is passed only the path.
        choreography->skeleton = skeleton;
        *row.choreography = choreography;
        choreography->read(row.choreographyFile);
    }
}

// Reads only the table's paths, so it works while the slots are still null. Four rows give eight
// entries: 0 is MainCharacter.ryc, 1 its .qxa, 2 FortressEnemy.ryc.
std::vector<std::string> characterFiles() {
    std::vector<std::string> files;
    for (const CharacterRow& row : characterRows) {
        files.push_back(row.characterFile);
        files.push_back(row.choreographyFile);
    }
    return files;
}
