// Stance-set playback, update by update, on the fixture character "Tiny"
// (sets by index: 0 Stand, Recursive, one stance; 1 Walk, Recursive, three
// stances at speed 10; 2 Wave, Reflexive, speeds 2 and 4, then Stand; 3 Jump,
// None, speed 5, then Walk; 4 Hit, one stance, no next set; priorities 0-4).
#include "engine/animation/QXSkeleton.h"

#include "AnimationFixtures.h"

#include <gtest/gtest.h>

#include <climits>

using namespace animation_test;

namespace {
enum { Stand, Walk, Wave, Jump, Hit };

struct Expected {
    int set, from, to;
    float progress;
};

// Runs one update per expected entry and compares what is shown.
void expectUpdates(QXSkeleton& skeleton, const QXQXAChoreographyManagerData& choreography,
                   const std::vector<Expected>& expected) {
    for (size_t i = 0; i < expected.size(); ++i) {
        skeleton.update();
        const Shown s = shown(skeleton, choreography);
        const Expected& e = expected[i];
        EXPECT_TRUE(s.set == e.set && s.from == e.from && s.to == e.to &&
                    std::abs(s.progress - e.progress) < 1e-5f)
            << "update " << i + 1 << ": " << describe(s) << ", expected "
            << describe(Shown{e.set, e.from, e.to, e.progress});
    }
}

std::unique_ptr<QXSkeleton> quietInstance(TinyCharacter& tiny) {
    testing::internal::CaptureStdout();
    auto skeleton = tiny.instance();
    testing::internal::GetCapturedStdout();
    return skeleton;
}
} // namespace

TEST(QXSkeletonPlayback, RecursiveSetNeverPlaysTheMoveFromLastToFirst) {
    TinyCharacter tiny;
    auto skeleton = quietInstance(tiny);
    ASSERT_EQ(skeleton->currentStanceSet(), Stand);
    skeleton->requestStanceSet(Walk); // priority 1 against 0: waits for Stand's hand-over
    std::vector<Expected> expected;
    for (int k = 0; k < 45; ++k) { // Stand hands over on the first update
        const int phase = k % 20;
        if (phase < 10)
            expected.push_back({Walk, 0, 1, phase / 10.0f});
        else
            expected.push_back({Walk, 1, 2, (phase - 10) / 10.0f});
    }
    expectUpdates(*skeleton, tiny.choreography, expected);

    // The pose is the blend of the two stances at the shown progress.
    const auto& walk = tiny.choreography.entries[Walk].stanceSet.stances;
    const QXQuat blend = slerp(walk[0].stanceOrientations[3], walk[1].stanceOrientations[3], 0.4f);
    EXPECT_NEAR(skeleton->bones[3]->orientation.x, blend.x, 1e-5f);
    EXPECT_NEAR(skeleton->bones[3]->orientation.w, blend.w, 1e-5f);
}

TEST(QXSkeletonPlayback, ReflexiveSetGoesThereAndBackThenHandsOver) {
    TinyCharacter tiny;
    auto skeleton = quietInstance(tiny);
    skeleton->requestStanceSet(Wave); // priority 2 against 0: at once
    ASSERT_EQ(skeleton->currentStanceSet(), Wave);
    // S0->S1 takes 2 updates, S1->S2 4; back, S2->S1 takes 4 and S1->S0 2.
    expectUpdates(*skeleton, tiny.choreography,
                  {{Wave, 0, 1, 0.5f},
                   {Wave, 1, 2, 0.0f},
                   {Wave, 1, 2, 0.25f},
                   {Wave, 1, 2, 0.5f},
                   {Wave, 1, 2, 0.75f},
                   {Wave, 2, 1, 0.0f},
                   {Wave, 2, 1, 0.25f},
                   {Wave, 2, 1, 0.5f},
                   {Wave, 2, 1, 0.75f},
                   {Wave, 1, 0, 0.0f},
                   {Wave, 1, 0, 0.5f},
                   {Stand, 0, 0, 0.0f}, // its next set, on the update it reaches S0 again
                   {Stand, 0, 0, 0.0f}});
    const QXStanceSetPlayer& wave = *skeleton->playerList->players[Wave];
    ASSERT_EQ(wave.nodes.size(), 5u);
    EXPECT_EQ(wave.nodes[3].frameIdentifier, 0); // negated copies of the stances' tag 0
}

TEST(QXSkeletonPlayback, OnceSetEndsOnItsLastStanceWithTheNextSet) {
    TinyCharacter tiny;
    auto skeleton = quietInstance(tiny);
    skeleton->requestStanceSet(Jump);
    expectUpdates(*skeleton, tiny.choreography,
                  {{Jump, 0, 1, 0.2f},
                   {Jump, 0, 1, 0.4f},
                   {Jump, 0, 1, 0.6f},
                   {Jump, 0, 1, 0.8f},
                   {Walk, 0, 1, 0.0f},
                   {Walk, 0, 1, 0.1f}});
}

TEST(QXSkeletonPlayback, SingleStanceSetHandsOverAtOnce) {
    TinyCharacter tiny;
    auto skeleton = quietInstance(tiny);
    skeleton->requestStanceSet(Hit); // priority 4: at once
    ASSERT_EQ(skeleton->currentStanceSet(), Hit);
    expectUpdates(*skeleton, tiny.choreography, {{Stand, 0, 0, 0.0f}}); // no next set: set 0
    // The looping single stance (Stand) restarts on every update, so a
    // queued request never waits.
    skeleton->requestStanceSet(Walk);
    expectUpdates(*skeleton, tiny.choreography, {{Walk, 0, 1, 0.0f}});
}

TEST(QXSkeletonPlayback, RequestsAgainstPriorityTwo) {
    struct Case {
        int request;
        int currentAfter, queuedAfter; // -1: none queued
        int playingAfterWave;          // once Wave's 12 updates are over
    };
    const Case cases[] = {
        {Stand, Wave, -1, Stand}, // priority 0: dropped
        {Walk, Wave, Walk, Walk}, // 1: queued
        {Wave, Wave, Wave, Wave}, // 2: queued, so it plays once more
        {Jump, Wave, Jump, Jump}, // 3: queued
        {Hit, Hit, -1, Stand},    // 4: at once (and hands over to Stand on the next update)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "request " << c.request);
        TinyCharacter tiny;
        auto skeleton = quietInstance(tiny);
        skeleton->requestStanceSet(Wave);
        skeleton->update();
        skeleton->requestStanceSet(c.request);
        EXPECT_EQ(skeleton->currentStanceSet(), c.currentAfter);
        EXPECT_EQ(skeleton->queuedPlayer ? skeleton->queuedPlayer->setIndex : -1, c.queuedAfter);
        for (int i = 1; i < 12; ++i)
            skeleton->update();
        const Shown s = shown(*skeleton, tiny.choreography);
        EXPECT_EQ(s.set, c.playingAfterWave);
        EXPECT_EQ(s.from, 0);
        EXPECT_EQ(s.progress, 0.0f);
    }
}

TEST(QXSkeletonPlayback, OfTwoQueuedRequestsOnlyTheSecondPlays) {
    TinyCharacter tiny;
    auto skeleton = quietInstance(tiny);
    skeleton->requestStanceSet(Wave);
    skeleton->requestStanceSet(Jump);
    skeleton->requestStanceSet(Walk);
    for (int i = 0; i < 60; ++i) {
        skeleton->update();
        EXPECT_NE(skeleton->currentStanceSet(), Jump) << "update " << i + 1;
        EXPECT_EQ(skeleton->currentStanceSet(), i < 11 ? Wave : Walk) << "update " << i + 1;
    }
}

TEST(QXSkeletonPlayback, IndicesOutsideTheChoreographyAreIgnored) {
    TinyCharacter tiny;
    auto skeleton = quietInstance(tiny);
    skeleton->requestStanceSet(Wave);
    for (int index : {-1, 5, 1000, INT_MAX, INT_MIN}) {
        skeleton->requestStanceSet(index);
        EXPECT_EQ(skeleton->currentStanceSet(), Wave);
        EXPECT_EQ(skeleton->queuedPlayer, nullptr);
    }
}

TEST(QXSkeletonPlayback, CreatingPlayersReportsEachSet) {
    TinyCharacter tiny;
    testing::internal::CaptureStdout();
    auto skeleton = tiny.instance();
    std::string expected;
    for (const char* name : {"Stand", "Walk", "Wave", "Jump", "Hit"})
        expected += std::string("Stance Set Name: ") + name +
                    "\nStance Set Data: Text File Stream Reader\n";
    // Only Hit neither loops nor names its next set.
    expected += "ERROR: NULL Pointer Identified with Bone: Hit\nStarting INDEX: 0\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    EXPECT_EQ(skeleton->playerList->players[Hit]->successor,
              skeleton->playerList->players[Stand].get());
    EXPECT_EQ(skeleton->playerList->players[Walk]->successor,
              skeleton->playerList->players[Walk].get());
    EXPECT_EQ(skeleton->playerList->players[Jump]->priority, 3);
}

TEST(QXSkeletonPlayback, StartingSetAndNextSetsByName) {
    struct Case {
        const char* starting;
        int expected;
    };
    // Sets without stance files: each hands over on every update.
    const std::string sets = "Stance_Set: A\nNext_Stance: C\n"
                             "Stance_Set: B\nNext_Stance: Nowhere\n"
                             "Stance_Set: C\n";
    const Case cases[] = {{"B", 1}, {"C", 2}, {"Nowhere", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starting);
        ScratchFiles folder;
        QXQXAChoreographyManagerData choreography;
        testing::internal::CaptureStdout();
        choreography.read(
            folder.write("C.qxa", "Next_Stance: A\nStance_Priority: 9\n" + sets +
                                      "Starting_Stance_Set: " + std::string(c.starting) + "\n"));
        QXQXSSkeletonData noBones;
        auto skeleton = noBones.createSkeleton(choreography);
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(choreography.entries.size(), 3u);
        EXPECT_EQ(choreography.stanceSetIndex("C"), 2);
        EXPECT_EQ(choreography.stanceSetIndex("Nowhere"), 0);
        EXPECT_EQ(skeleton->currentStanceSet(), c.expected);
        // A -> C -> A (C names nothing), B -> A (an unknown name is set 0).
        const int next[] = {2, 0, 0};
        for (int step = 0; step < 4; ++step) {
            const int before = skeleton->currentStanceSet();
            skeleton->update();
            EXPECT_EQ(skeleton->currentStanceSet(), next[before]);
        }
    }
}

TEST(QXSkeletonPlayback, ReflexiveRecursiveLoopsAndOddSpeedsStillMove) {
    ScratchFiles folder;
    folder.write("A.qxc", "Bone: Hips\nOrientation: 0 0 0\n");
    folder.write("B.qxc", "Bone: Hips\nOrientation: 90 0 0\n");
    folder.write("Spin.qxm", "Stance:\nStance_File_Path: A.qxc\nMovement_Speed: 2\n"
                             "Stance:\nStance_File_Path: B.qxc\nMovement_Speed: 4\n"
                             "Movement_Type: Reflexive_Recursive\n");
    // A speed that is not positive moves in one update instead of never.
    folder.write("Odd.qxm", "Stance:\nStance_File_Path: A.qxc\nMovement_Speed: 0\n"
                            "Stance:\nStance_File_Path: B.qxc\nMovement_Speed: -3\n"
                            "Stance:\nStance_File_Path: A.qxc\n"
                            "Movement_Type: Recursive\n");
    TinyCharacter tiny;
    QXQXAChoreographyManagerData choreography;
    choreography.skeleton = &tiny.skeleton;
    testing::internal::CaptureStdout();
    choreography.read(folder.write("C.qxa", "Stance_Set: Spin\nFile_Path: Spin.qxm\n"
                                            "Stance_Set: Odd\nFile_Path: Odd.qxm\n"));
    auto skeleton = tiny.skeleton.createSkeleton(choreography);
    testing::internal::GetCapturedStdout();

    expectUpdates(*skeleton, choreography,
                  {{0, 0, 1, 0.5f},
                   {0, 1, 0, 0.0f},
                   {0, 1, 0, 0.5f},
                   {0, 0, 1, 0.0f}, // back at the start, it loops
                   {0, 0, 1, 0.5f}});
    skeleton->requestStanceSet(1);
    skeleton->update(); // Spin's S0 -> S1 ends, nothing hands over yet
    skeleton->update();
    skeleton->update(); // back at Spin's first stance: Odd takes over
    expectUpdates(*skeleton, choreography,
                  {{1, 1, 2, 0.0f}, {1, 0, 1, 0.0f}, {1, 1, 2, 0.0f}, {1, 0, 1, 0.0f}});
}
