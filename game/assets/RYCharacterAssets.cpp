// Storage of the character slots and the character-data loading step.
#include "game/assets/RYCharacterAssets.h"

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"

QXQXSSkeletonData* MainCharacterSkeleton = nullptr;
QXQXAChoreographyManagerData* MainCharacterChoreography = nullptr;
QXQXSSkeletonData* FortressEnemySkeleton = nullptr;
QXQXAChoreographyManagerData* FortressEnemyChoreography = nullptr;
QXQXSSkeletonData* PrismaticEnemySkeleton = nullptr;
QXQXAChoreographyManagerData* PrismaticEnemyChoreography = nullptr;
QXQXSSkeletonData* FinalBossSkeleton = nullptr;
QXQXAChoreographyManagerData* FinalBossChoreography = nullptr;

void loadCharacterData() {
    struct Row {
        QXQXSSkeletonData** skeleton;
        const char* characterFile;
        QXQXAChoreographyManagerData** choreography;
        const char* choreographyFile;
    };
    const Row rows[] = {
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
    for (const Row& row : rows) {
        QXQXSSkeletonData* skeleton = new QXQXSSkeletonData;
        *row.skeleton = skeleton;
        skeleton->read(row.characterFile);
        // The skeleton is read first: the stance sets map bone names through it.
        QXQXAChoreographyManagerData* choreography = new QXQXAChoreographyManagerData;
        choreography->skeleton = skeleton;
        *row.choreography = choreography;
        choreography->read(row.choreographyFile);
    }
}
