// Stance sets: movement types and speeds as the files give them, and the
// orientation arrays in the skeleton's bone order, also for stances that
// list bones in another order, omit bones or name bones the skeleton lacks.
#include "engine/animation/QXQXMStanceSetData.h"

#include "AnimationFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace animation_test;

namespace {
// The angle in degrees of an orientation that turns about Y only.
float yDegrees(const QXQuat& q) {
    return 2.0f * std::atan2(q.y, q.w) * 180.0f / 3.1415927f;
}
} // namespace

TEST(QXQXMStanceSetData, MovementTypeAndSpeedsAsWritten) {
    struct Case {
        const char* line;
        QXMovementType type;
    };
    const Case cases[] = {
        {"", QXMovementType::None},
        {"Movement_Type: None\n", QXMovementType::None},
        {"Movement_Type: Reflexive\n", QXMovementType::Reflexive},
        {"Movement_Type: Recursive\n", QXMovementType::Recursive},
        {"Movement_Type: Reflexive_Recursive\n", QXMovementType::ReflexiveRecursive},
        {"Movement_Type: recursive\n", QXMovementType::None}, // keywords are case-sensitive
        {"Movement_Type:\n", QXMovementType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScratchFiles folder;
        folder.write("S.qxc", "Bone: Hips\n");
        QXQXMStanceSetData set;
        set.read(folder.write("Set.qxm", "Movement_Speed: 3\n"
                                         "Stance_File_Path: S.qxc\n"
                                         "Stance:\n"
                                         "Frame_Identifier: 7\n"
                                         "Stance_File_Path: S.qxc\n"
                                         "Stance:\n"
                                         "Movement_Speed: 2.5\n" +
                                             std::string(c.line)));
        EXPECT_EQ(set.movementType, c.type);
        ASSERT_EQ(set.stances.size(), 2u);
        EXPECT_EQ(set.stances[0].movementSpeed, 10.0f); // the early speed had no stance
        EXPECT_EQ(set.stances[1].movementSpeed, 2.5f);
        EXPECT_EQ(set.stances[0].frameIdentifier, 0);
        EXPECT_EQ(set.stances[0].entries.size(), 1u);
        EXPECT_TRUE(set.stances[1].entries.empty());
    }
}

TEST(QXQXMStanceSetData, OrientationsFollowTheSkeletonsBoneOrder) {
    TinyCharacter tiny;
    ScratchFiles folder;
    // Bones listed backwards, one bone left out, one bone the skeleton lacks.
    folder.write("S.qxc", "Bone: RightLeg\nOrientation: (40, 0, 0)\n"
                          "Bone: Wing\nOrientation: (77, 0, 0)\n"
                          "Bone: LeftLeg\nOrientation: (30, 0, 0)\n"
                          "Bone: Chest\nOrientation: (10, 0, 0)\n"
                          "Bone: Hips\nOrientation: (-20, 0, 0)\n");
    QXQXMStanceSetData set;
    set.skeleton = &tiny.skeleton;
    set.read(folder.write("Set.qxm", "Stance:\nStance_File_Path: S.qxc\n"
                                     "Stance:\nStance_File_Path: Missing.qxc\n"));

    const QXQXCStanceData& stance = set.stances[0];
    ASSERT_EQ(stance.stanceOrientations.size(), 5u);
    const float expected[] = {-20, 10, 0, 30,
                              40}; // Hips, Chest, Head (left out), LeftLeg, RightLeg
    for (int bone = 0; bone < 5; ++bone)
        EXPECT_NEAR(yDegrees(stance.stanceOrientations[bone]), expected[bone], 1e-4f) << bone;
    EXPECT_EQ(stance.boneIndices, (std::vector<int32_t>{4, -1, 3, 1, 0}));
    // A stance file that is missing still gives every bone an orientation.
    EXPECT_EQ(set.stances[1].stanceOrientations.size(), 5u);
    EXPECT_FLOAT_EQ(set.stances[1].stanceOrientations[4].w, 1.0f);
}

TEST(QXQXMStanceSetData, FixtureStanceListedBackwardsGivesEachBoneItsOwn) {
    TinyCharacter tiny;
    const QXQXMStanceSetData& wave = tiny.choreography.entries[tiny.set("Wave")].stanceSet;
    ASSERT_EQ(wave.stances.size(), 3u);
    const std::vector<QXQuat>& raised = wave.stances[1].stanceOrientations; // listed RightLeg first
    EXPECT_NEAR(yDegrees(raised[2]), 45.0f, 1e-4f);                         // Head
    EXPECT_NEAR(raised[1].x, orientationFromDegrees(0, 10, 0).x, 1e-6f);    // Chest
    EXPECT_FLOAT_EQ(raised[0].w, 1.0f);                                     // Hips
}
