// The four animated characters' shared data: one skeleton (a .ryc character
// file) and one choreography (.qxa) per kind, loaded once by the bootstrap's
// character step and never released. Each character object makes its own
// QXSkeleton from its kind's pair. Slots are null until the step has run.
#pragma once

#include <string>
#include <vector>

struct QXQXSSkeletonData;
struct QXQXAChoreographyManagerData;

extern QXQXSSkeletonData* MainCharacterSkeleton; // the player
extern QXQXAChoreographyManagerData* MainCharacterChoreography;
extern QXQXSSkeletonData* FortressEnemySkeleton; // the Anubis
extern QXQXAChoreographyManagerData* FortressEnemyChoreography;
extern QXQXSSkeletonData* PrismaticEnemySkeleton; // the Zealot
extern QXQXAChoreographyManagerData* PrismaticEnemyChoreography;
extern QXQXSSkeletonData* FinalBossSkeleton; // the Colossus
extern QXQXAChoreographyManagerData* FinalBossChoreography;

// Reads each character file, then its choreography bound to that skeleton
// (the stance sets map bone names through it). Needs a current GL context
// for the bone models.
void loadCharacterData();
// Each character's file and then its choreography file, in loading order:
// the files loadCharacterData opens itself (the stance sets and bone models
// they name are read through them). Needs no GL context.
std::vector<std::string> characterFiles();
