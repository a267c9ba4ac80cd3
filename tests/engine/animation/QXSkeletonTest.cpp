// Skeleton instances without GL: the bone tree that createSkeleton builds
// (also from inconsistent files), the matrix-stack walk of draw on bones
// without models, and posing between two stances.
#include "engine/animation/QXSkeleton.h"

#include "AnimationFixtures.h"
#include "engine/animation/QXQXCStanceData.h"
#include "engine/math/QXTransformations.h"
#include "engine/render/QXProgram.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace animation_test;

namespace {
// Members are destroyed in reverse order, so the skeleton goes before the data. Keep that order: a
// bone's model is a plain pointer into the models that the skeleton data owns.
struct Built {
    QXQXSSkeletonData data;
    QXQXAChoreographyManagerData noChoreography;
    std::unique_ptr<QXSkeleton> skeleton;
};

// Parses the text through a scratch file and creates the instance from it with an empty
// choreography. The capture must be closed before returning, because googletest allows one stdout
// capture at a time.
std::unique_ptr<Built> build(const ScratchFiles& folder, const std::string& text) {
    auto built = std::make_unique<Built>();
    testing::internal::CaptureStdout(); // reader progress lines
    built->data.parse(folder.write("Skeleton.qxs", text));
    built->skeleton = built->data.createSkeleton(built->noChoreography);
    testing::internal::GetCapturedStdout();
    return built;
}

// Every bone gets a different x offset, its index plus one, so a wrong parent shows up in the
// matrices: bones(2) puts B0 at (1, 0, 0) and B1 at (2, 0, 0).
std::string bones(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Bone: B" + std::to_string(i) + "\nTranslation: (" + std::to_string(i + 1) +
                ", 0, 0)\n";
    return text;
}

std::string relation(const std::string& parent, const std::string& child) {
    return "Relation:\nParent: " + parent + "\nChild: " + child + "\n";
}

// Turns the child pointers back into bone indices, in the order the bone lists its children. A
// pointer that belongs to no bone of this skeleton adds nothing, so it shows up as a shorter list.
std::vector<int> childIndices(const QXSkeleton& skeleton, int bone) {
    std::vector<int> result;
    for (const QXBone* child : skeleton.bones[bone]->children)
        for (int i = 0; i < skeleton.boneCount; ++i)
            if (skeleton.bones[i].get() == child) result.push_back(i);
    return result;
}

// The tolerance is absolute, which suits the small coordinates used here but not the large ones of
// the long chain.
void expectMatrixNear(const QXMat4& actual, const QXMat4& expected) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.elements[i], expected.elements[i], 1e-4f) << "element " << i;
}
} // namespace

TEST(QXSkeleton, TreeFollowsTheRelationsOfTheFixture) {
    TinyCharacter tiny;
    auto skeleton = tiny.instance();
    ASSERT_EQ(skeleton->boneCount, 5);
    EXPECT_EQ(skeleton->root, skeleton->bones[0].get());
    EXPECT_EQ(childIndices(*skeleton, 0), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(childIndices(*skeleton, 1), (std::vector<int>{2}));
    EXPECT_EQ(skeleton->bones[3]->extensionPoints.size(), 2u);
    EXPECT_EQ(skeleton->bones[3]->extensionPointsCopy.size(), 2u);
    // The instance borrows the model from the skeleton data, so the data must outlive it.
    EXPECT_EQ(skeleton->bones[0]->model, tiny.skeleton.models[0].get());
    EXPECT_FLOAT_EQ(skeleton->bones[0]->orientation.w, 1.0f);
    // Two instances of one skeleton data own separate bones.
    auto other = tiny.instance();
    EXPECT_NE(other->bones[0].get(), skeleton->bones[0].get());
}

TEST(QXSkeleton, InconsistentRelationsNeverLeaveTheBoneTree) {
    struct Case {
        const char* what;
        std::string relations;
        std::vector<std::vector<int>> children; // per bone B0..B3
        int root;
    };
    // In the last case B1 and B2 list each other as children, while B3's relation to itself is
    // dropped. The loop is harmless to draw because the root B0 has no children and so never leads
    // into it. In the case before, B2 -> B0 must be dropped, or the walk from the root would never
    // end.
    const Case cases[] = {
        {"undefined bone names are skipped",
         relation("B0", "Nope") + relation("Nope", "B1") + relation("B0", "B2"),
         {{2}, {}, {}, {}},
         0},
        {"a relation without a child is skipped", "Relation:\nParent: B0\n", {{}, {}, {}, {}}, 0},
        {"a bone keeps its first parent",
         relation("B0", "B1") + relation("B2", "B1"),
         {{1}, {}, {}, {}},
         0},
        {"the root never becomes a child",
         relation("B0", "B1") + relation("B1", "B2") + relation("B2", "B0"),
         {{1}, {2}, {}, {}},
         0},
        {"a cycle away from the root stays unreachable",
         relation("B1", "B2") + relation("B2", "B1") + relation("B3", "B3"),
         {{}, {2}, {1}, {}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFiles folder;
        // The anchor line follows the bones because its name is matched against bones already
        // read. It also follows the relations, so the root must be kept from becoming a child even
        // though it is named last.
        auto built = build(folder, bones(4) + c.relations + "Anchor_Bone: B" +
                                       std::to_string(c.root) + "\n");
        for (int bone = 0; bone < 4; ++bone)
            EXPECT_EQ(childIndices(*built->skeleton, bone), c.children[bone]) << "bone " << bone;

        QXTransformations transformations;
        QXProgram program;
        const int top = transformations.matrixStack.topIndex;
        // Reaching the next line is part of the test: a loop reachable from the root would keep
        // draw from returning.
        built->skeleton->draw(transformations, program);
        EXPECT_EQ(transformations.matrixStack.topIndex, top);
    }
}

TEST(QXSkeleton, WithoutAValidAnchorNothingIsDrawn) {
    for (const char* anchor : {"", "Anchor_Bone: Nope\n", "Anchor_Bone: B0\n"}) {
        SCOPED_TRACE(anchor);
        ScratchFiles folder;
        // The last case names the anchor before its bone exists.
        auto built = build(folder, std::string(anchor) + bones(2) + relation("B0", "B1"));
        EXPECT_EQ(built->skeleton->root, nullptr);
        QXTransformations transformations;
        QXProgram program;
        built->skeleton->draw(transformations, program);
        EXPECT_EQ(transformations.matrixStack.topIndex, 0);
        // A drawn bone would have 1 in this element, as a product of rotations and translations
        // does, so 0 shows that the matrix was never written.
        EXPECT_FLOAT_EQ(built->skeleton->bones[0]->matrix.elements[15], 0.0f); // never drawn
    }
}

TEST(QXSkeleton, DrawWalksTheTreeOnTheMatrixStack) {
    // B0 is the root with the children B1 and B2; B1 has the child B3.
    ScratchFiles folder;
    auto built = build(folder, bones(4) + relation("B0", "B1") + relation("B0", "B2") +
                                   relation("B1", "B3") + "Anchor_Bone: B0\n");
    QXSkeleton& skeleton = *built->skeleton;
    // The arguments are an angle in radians and then the axis. The identity written as (0, 0, 0,
    // 1) elsewhere is therefore a zero turn about Z.
    const QXQuat quarterZ(3.1415927f / 2.0f, 0.0f, 0.0f, 1.0f);
    skeleton.bones[0]->orientation = quarterZ;

    QXTransformations transformations;
    QXProgram program;
    // A start matrix other than the identity shows that draw builds on whatever the caller left on
    // top of the stack.
    const QXMat4 start = QXMat4::fromTranslation(QXVec4(0, 0, 7, 1));
    transformations.matrixStack.top() = start;
    skeleton.draw(transformations, program);

    // Each bone: its parent's matrix, then its own translation and rotation.
    auto local = [&](int i) {
        // The first factor acts on a point first: the bone turns about its own origin, then moves
        // by its offset in the parent's frame. Swapping the two would swing the offset round as
        // well.
        return QXMat4(QXMat4::fromQuaternion(skeleton.bones[i]->orientation),
                      QXMat4::fromTranslation(skeleton.bones[i]->translation));
    };
    const QXMat4 root(local(0), start);
    expectMatrixNear(skeleton.bones[0]->matrix, root);
    expectMatrixNear(skeleton.bones[1]->matrix, QXMat4(local(1), root));
    expectMatrixNear(skeleton.bones[2]->matrix, QXMat4(local(2), root));
    expectMatrixNear(skeleton.bones[3]->matrix, QXMat4(local(3), QXMat4(local(1), root)));
    // The root's quarter turn about Z carries B1's x offset (2) onto y.
    EXPECT_NEAR(skeleton.bones[1]->matrix.elements[12], 1.0f, 1e-4f);
    // B1's offset (2, 0, 0) turns into (0, 2, 0); adding the root's position (1, 0, 7) gives (1,
    // 2, 7).
    EXPECT_NEAR(skeleton.bones[1]->matrix.elements[13], 2.0f, 1e-4f);
    EXPECT_EQ(transformations.matrixStack.topIndex, 0);
    expectMatrixNear(transformations.matrixStack.top(), start);
}

TEST(QXSkeleton, OneBoneDrawsAndLeavesTheStackBalanced) {
    ScratchFiles folder;
    auto built = build(folder, bones(1) + "Anchor_Bone: B0\n");
    QXTransformations transformations;
    QXProgram program;
    // Starting one level up tells a balanced walk from one that merely resets the stack to index
    // 0.
    transformations.matrixStack.push();
    built->skeleton->draw(transformations, program);
    EXPECT_EQ(transformations.matrixStack.topIndex, 1);
    EXPECT_FLOAT_EQ(built->skeleton->bones[0]->matrix.elements[12], 1.0f);
}

TEST(QXSkeleton, LongChainsAndWideFansDrawWithoutRunningAway) {
    // A chain deeper than any call stack would take recursively, and a root
    // with more children than the matrix stack has slots.
    std::string chain = bones(20000) + "Anchor_Bone: B0\n";
    for (int i = 1; i < 20000; ++i)
        chain += relation("B" + std::to_string(i - 1), "B" + std::to_string(i));
    std::string fan = bones(300) + "Anchor_Bone: B0\n";
    for (int i = 1; i < 300; ++i)
        fan += relation("B0", "B" + std::to_string(i));

    for (const std::string* text : {&chain, &fan}) {
        ScratchFiles folder;
        auto built = build(folder, *text);
        QXTransformations transformations;
        QXProgram program;
        built->skeleton->draw(transformations, program);
        EXPECT_EQ(transformations.matrixStack.topIndex, 0);
        // Neither input may leave overflow behind: the chain nests deeper than the stack has
        // slots, and the fan would exceed them if siblings were pushed without being popped in
        // between.
        EXPECT_EQ(transformations.matrixStack.overflowDepth, 0);
        if (text == &chain) { // bone i sits at 1 + 2 + ... + (i + 1) along x
            // 1000 * 1001 / 2 = 500500, which a float holds exactly. The last bone would sit at
            // 200010000, past 2^24, where floats no longer hold every integer. Bone 999 also lies
            // deeper than the stack's slots, so its matrix must not depend on a full stack.
            EXPECT_FLOAT_EQ(built->skeleton->bones[999]->matrix.elements[12], 500500.0f);
        }
    }
}

TEST(QXSkeleton, ApplyPoseInterpolatesEveryBone) {
    TinyCharacter tiny;
    auto skeleton = tiny.instance();
    const QXQuat identity(0.0f, 0.0f, 0.0f, 1.0f);
    const QXQuat quarterY = orientationFromDegrees(90.0f, 0.0f, 0.0f);
    // Halfway between no turn and 90 degrees is 45 degrees, so y is sin(22.5°), about 0.383, and w
    // about 0.924. A plain average of the components would give about 0.354 and 0.854.
    const QXQuat eighthY = orientationFromDegrees(45.0f, 0.0f, 0.0f);
    const std::vector<QXQuat> a(5, identity), b(5, quarterY);

    for (float t : {0.0f, 0.3f, 1.0f}) {
        // Blending a pose with itself has a zero angle between the ends, where a slerp that
        // divides by the sine of that angle would yield NaN. The result must be the pose itself
        // for every t.
        skeleton->applyPose(b, b, t);
        for (const auto& bone : skeleton->bones)
            EXPECT_NEAR(bone->orientation.y, quarterY.y, 1e-6f) << "t " << t;
    }
    skeleton->applyPose(a, b, 0.5f);
    for (const auto& bone : skeleton->bones) {
        EXPECT_NEAR(bone->orientation.y, eighthY.y, 1e-5f);
        EXPECT_NEAR(bone->orientation.w, eighthY.w, 1e-5f);
    }
    // A stance shorter than the skeleton poses only the bones it covers.
    skeleton->applyPose(std::vector<QXQuat>(2, identity), a, 0.0f);
    EXPECT_NEAR(skeleton->bones[1]->orientation.w, 1.0f, 1e-6f);
    // This relies on the half-way blend applied above: bones 2 to 4 keep its 45 degrees, because
    // the first stance has just two entries even though the second covers all five bones.
    EXPECT_NEAR(skeleton->bones[2]->orientation.y, eighthY.y, 1e-5f);
}
