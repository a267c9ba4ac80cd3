// Stance files: orientations from the three angles (the third turns about
// Y again), reading both tuple spellings, lines before the first "Bone:",
// the dump, and stance sets written and read back unchanged.
#include "engine/animation/QXQXCStanceData.h"

#include "AnimationFixtures.h"
#include "engine/animation/QXQXMStanceSetData.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace animation_test;

namespace {
// Compares component by component, so q and -q, though they are the same rotation, count as
// different. The tolerance is absolute, which lets the tiny leftovers of float sines and cosines
// stand in for 0. All four checks run even when the first one fails.
void expectQuatNear(const QXQuat& q, float x, float y, float z, float w) {
    EXPECT_NEAR(q.x, x, 1e-6f);
    EXPECT_NEAR(q.y, y, 1e-6f);
    EXPECT_NEAR(q.z, z, 1e-6f);
    EXPECT_NEAR(q.w, w, 1e-6f);
}
// Sine and cosine of 45 degrees. A quaternion holds half the turn's angle, so a turn of 90 degrees
// has this value both in w and on its axis.
const float half = std::sqrt(0.5f);
} // namespace

TEST(QXQXCStanceData, OrientationFromDegreesTurnsAboutYThenXThenYAgain) {
    struct Case {
        float x, y, z;
        float qx, qy, qz, qw;
    };
    // Each row gives three angles in degrees, then the quaternion as x, y, z, w. In the fifth row
    // 45 + 45 makes one turn of 90 about Y, hence the same numbers as for 90 alone. In the last
    // row w is the cosine of 90 degrees as a float gives it, not quite 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 1},
        {90, 0, 0, 0, half, 0, half},  // first angle: about Y
        {0, 90, 0, half, 0, 0, half},  // second angle: about X
        {0, 0, 90, 0, half, 0, half},  // third angle: about Y again, not Z
        {45, 0, 45, 0, half, 0, half}, // the two Y turns add up
        {180, 0, 0, 0, 1, 0, -4.371139e-08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
        expectQuatNear(orientationFromDegrees(c.x, c.y, c.z), c.qx, c.qy, c.qz, c.qw);
    }
    // Y then X: the product q_y (x) q_x, which rotates by X first when applied.
    QXQuat expected(3.1415927f / 2.0f, 0.0f, 1.0f, 0.0f);
    // Written out, the product is (0.5, 0.5, -0.5, 0.5). The opposite order would give z = +0.5,
    // so the sign of z tells the two orders apart, which the single-axis rows above cannot do.
    expected.postMultiply(QXQuat(3.1415927f / 2.0f, 1.0f, 0.0f, 0.0f));
    const QXQuat actual = orientationFromDegrees(90, 90, 0);
    expectQuatNear(actual, expected.x, expected.y, expected.z, expected.w);
    // The order shows here as well: turning about Y first would leave the y axis where it is, and
    // X would then take it to z, giving x = 0 instead of 1.
    const QXVec4 turned = actual.rotate(QXVec4(0, 1, 0, 0)); // X takes y to z, then Y takes z to x
    EXPECT_NEAR(turned.x, 1.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 0.0f, 1e-6f);
}

TEST(QXQXCStanceData, ReadsEntriesInBothTupleSpellings) {
    ScratchFiles folder;
    // The first two lines must leave no trace: an orientation with no bone yet, and an unknown
    // keyword. The bones after them vary the indentation (tab, spaces) and the tuple (with
    // brackets and commas, or bare).
    const std::string path = folder.write("S.qxc", "Orientation: (10, 20, 30)\n"
                                                   "Anything: else\n"
                                                   "Bone: Head\n"
                                                   "\tOrientation: (90, 0, 0)\n"
                                                   "Bone: Tail\n"
                                                   "  Orientation: 0 0 90\n"
                                                   "Bone: Plain\n");
    QXQXCStanceData stance;
    stance.read(path);
    ASSERT_EQ(stance.entries.size(), 3u);
    // No skeleton is involved here, so the indices simply number the entries in file order.
    EXPECT_EQ(stance.boneIndices, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(stance.entries[0].boneName, "Head");
    // Head turns 90 by its first angle and Tail by its third. Both are turns about Y and give the
    // same quaternion, so only the stored angles below show which place the 90 was read into.
    expectQuatNear(stance.entries[0].orientation, 0, half, 0, half);
    expectQuatNear(stance.entries[1].orientation, 0, half, 0, half);
    // The angles stay in degrees as written, beside the orientation computed from them; w is
    // filled in as 1, since the file gives three numbers.
    EXPECT_FLOAT_EQ(stance.entries[1].angles.z, 90.0f);
    EXPECT_FLOAT_EQ(stance.entries[1].angles.w, 1.0f);
    expectQuatNear(stance.entries[2].orientation, 0, 0, 0, 1); // no "Orientation:" line

    // Reading again starts afresh.
    stance.read(folder.write("T.qxc", "Bone: Only\n"));
    // Had the second read appended, there would be four entries, and the index of "Only" would be
    // 3.
    ASSERT_EQ(stance.entries.size(), 1u);
    EXPECT_EQ(stance.boneIndices, (std::vector<int32_t>{0}));
}

TEST(QXQXCStanceData, Dumps) {
    ScratchFiles folder;
    QXQXCStanceData stance;
    // Read before the capture starts, so the compared text is print's output alone. Zero angles
    // give exactly 1 and 0, which print without rounding digits.
    stance.read(folder.write("S.qxc", "Bone: Head\nOrientation: 0 0 0\n"));
    testing::internal::CaptureStdout();
    stance.print("*");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "*QXC Stance Data: \n"
                                                      "*\tQXC Orientation Map: Head\n"
                                                      "*\t\tQuaternion:\n"
                                                      "*\t\t\tScalar: 1\n"
                                                      "*\t\t\tVector: (0, 0, 0) \n");
}

TEST(QXQXCStanceData, WrittenSetsReadBackTheSame) {
    const QXMovementType types[] = {QXMovementType::None, QXMovementType::Reflexive,
                                    QXMovementType::Recursive, QXMovementType::ReflexiveRecursive};
    for (QXMovementType type : types) {
        SCOPED_TRACE(movementTypeName(type));
        // Made anew in each pass. The folder's name comes from the process and the test, so every
        // pass uses the same path, and the previous pass's files are gone before this one writes
        // its own.
        ScratchFiles folder;
        // The numbers cover a fraction, a negative, an exponent and a bare tuple, so the writer
        // has to settle on one spelling for all of them.
        folder.write("A.qxc", "Bone: Hips\nOrientation: (12.5, -30.25, 90)\n"
                              "Bone: Head\nOrientation: 1e-3 270 -0.125\n");
        folder.write("B.qxc", "Bone: Head\nOrientation: (45, 45, 45)\n");
        const std::string original =
            folder.write("Original.qxm", "Stance:\nStance_File_Path: A.qxc\nMovement_Speed: 7.5\n"
                                         "Stance:\nStance_File_Path: B.qxc\n"
                                         "Movement_Type: " +
                                             std::string(movementTypeName(type)) + "\n");
        QXQXMStanceSetData set;
        set.read(original);
        // Checked before writing: a type misread here could be written and misread again, and the
        // comparison at the end would still agree.
        ASSERT_EQ(set.movementType, type);

        // A writer only rewrites existing files: the set and its stance files.
        const std::string copy = folder.write("Copy.qxm", "");
        folder.write("Copy_Stance_0.qxc", "");
        folder.write("Copy_Stance_1.qxc", "");
        // The stance files are named after the set's own file: Copy.qxm leads to Copy_Stance_0.qxc
        // and Copy_Stance_1.qxc, not to the names A and B it was read from.
        set.write(copy);
        // The second stance gave no speed, so the default of 10 is written out. The type is
        // written even when it is None.
        EXPECT_EQ(folder.read("Copy.qxm"), "Stance: \n"
                                           "\tStance_File_Path: Copy_Stance_0.qxc\n"
                                           "\tMovement_Speed: 7.5\n"
                                           "Stance: \n"
                                           "\tStance_File_Path: Copy_Stance_1.qxc\n"
                                           "\tMovement_Speed: 10\n"
                                           "Movement_Type: " +
                                               std::string(movementTypeName(type)) + "\n");
        // The angles are written, not the quaternion: 270 stays 270, while 1e-3 becomes 0.001 and
        // the bare tuple gains its brackets.
        EXPECT_EQ(folder.read("Copy_Stance_0.qxc"), "Bone: Hips\n"
                                                    "\tOrientation: (12.5, -30.25, 90)\n"
                                                    "Bone: Head\n"
                                                    "\tOrientation: (0.001, 270, -0.125)\n");

        QXQXMStanceSetData back;
        back.read(copy);
        EXPECT_EQ(back.movementType, type);
        ASSERT_EQ(back.stances.size(), 2u);
        for (size_t s = 0; s < 2; ++s) {
            const QXQXCStanceData& a = set.stances[s];
            const QXQXCStanceData& b = back.stances[s];
            EXPECT_EQ(b.movementSpeed, a.movementSpeed);
            // Stops the test on a difference in size, because the loop below indexes both lists
            // with the same e.
            ASSERT_EQ(b.entries.size(), a.entries.size());
            for (size_t e = 0; e < a.entries.size(); ++e) {
                EXPECT_EQ(b.entries[e].boneName, a.entries[e].boneName);
                // The file holds only angles, so this orientation was computed afresh while
                // reading back.
                EXPECT_TRUE(b.entries[e].orientation.equals(a.entries[e].orientation));
                EXPECT_TRUE(b.entries[e].angles.equals(a.entries[e].angles));
            }
        }
    }
}
