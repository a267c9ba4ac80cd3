// Reading skeleton files: the fixture character's bones, models, relations
// and anchor; lines out of order or naming undefined bones; the dump.
#include "engine/animation/QXQXSSkeletonData.h"

#include "AnimationFixtures.h"
#include "engine/model/QXOBJData.h"

#include <gtest/gtest.h>

using namespace animation_test;

namespace {
// Compares to within a few float steps. The files give three numbers for a vector, so w shows what
// the reader fills in.
void expectVec(const QXVec4& v, float x, float y, float z, float w) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}
} // namespace

TEST(QXQXSSkeletonData, ReadsTheFixtureCharacter) {
    QXQXSSkeletonData data;
    // parse rather than read, so no model is uploaded and the test needs no GL context.
    data.parse(fixturePath("Tiny\\Tiny.qxs"));

    // The count is kept apart from the list, so both are checked, and the test stops here before
    // the loop indexes five bones.
    ASSERT_EQ(data.boneCount, 5);
    ASSERT_EQ(data.bones.size(), 5u);
    const char* names[] = {"Hips", "Chest", "Head", "LeftLeg", "RightLeg"};
    // A bone's index is its place in the file, and looking up its name must give the same number;
    // the relations and the anchor below refer to bones by it.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(data.bones[i].name, names[i]);
        EXPECT_EQ(data.boneIndex(names[i]), i);
    }
    // One model, shared by every bone that names it; "Null" stays no model.
    ASSERT_EQ(data.models.size(), 1u);
    // The list of models owns the object, while the map and the bones hold plain pointers to it,
    // which stay valid only as long as that list keeps the model.
    QXOBJData* cube = data.models[0].get();
    EXPECT_EQ(data.modelMap.at("Cube"), cube);
    // at() throws for a name that was never entered, so this also shows that "Null" has an entry
    // of its own, holding no model.
    EXPECT_EQ(data.modelMap.at("Null"), nullptr);
    EXPECT_EQ(data.bones[0].model, cube);
    EXPECT_EQ(data.bones[1].model, nullptr);
    EXPECT_EQ(data.bones[1].modelName, "Null");
    EXPECT_EQ(cube->dataSet.positions.size(), 8u); // the model file was found beside the skeleton

    expectVec(data.bones[0].translation, 0, 20, 0, 1);
    expectVec(data.bones[2].translation, 0, 10, 0, 1); // bare numbers
    ASSERT_EQ(data.bones[3].extensions.size(), 2u);
    // Extensions keep the order of their lines; this is the second of LeftLeg's two.
    expectVec(data.bones[3].extensions[1], 0, -20, 0, 1);

    // Five bones hanging from one root take four relations. The second links Chest (1) to Head
    // (2), and the anchor is Hips (0).
    ASSERT_EQ(data.relations.size(), 4u);
    EXPECT_EQ(data.relations[1].parent, 1);
    EXPECT_EQ(data.relations[1].child, 2);
    EXPECT_EQ(data.anchorBone, 0);
}

TEST(QXQXSSkeletonData, LinesOutOfOrderAndUndefinedNamesReachNoBone) {
    ScratchFiles folder;
    // The first six lines each come before the bone, model or relation they would belong to. After
    // "Bone: A" the names are at fault instead: a model nobody defined, a child "Typo", and a
    // relation with no parent line.
    const std::string path = folder.write("Odd.qxs", "Model_Name: Cube\n"
                                                     "Translation: 1 2 3\n"
                                                     "Extension: 1 2 3\n"
                                                     "File_Path: Missing.obj\n"
                                                     "Parent: A\n"
                                                     "Anchor_Bone: A\n"
                                                     "Bone: A\n"
                                                     "Model_Name: NotDefined\n"
                                                     "Relation:\n"
                                                     "Parent: A\n"
                                                     "Child: Typo\n"
                                                     "Relation:\n"
                                                     "Child: A\n");
    QXQXSSkeletonData data;
    // Captured around parse alone, because the complaint about the unknown name is printed while
    // the file is being read.
    testing::internal::CaptureStdout();
    data.parse(path);
    const std::string console = testing::internal::GetCapturedStdout();

    ASSERT_EQ(data.bones.size(), 1u);
    EXPECT_EQ(data.bones[0].model, nullptr);
    // The name is kept although it leads to no model, so a null model does not mean an empty name.
    EXPECT_EQ(data.bones[0].modelName, "NotDefined");
    expectVec(data.bones[0].translation, 0, 0, 0, 1); // the early line had no bone to go to
    EXPECT_TRUE(data.bones[0].extensions.empty());
    // Names are resolved as their line is read: "Bone: A" further down does not mend the earlier
    // anchor line.
    EXPECT_EQ(data.anchorBone, -1); // named before the bone existed
    // Two, not three: the "Parent:" line ahead of the first "Relation:" started none.
    ASSERT_EQ(data.relations.size(), 2u);
    EXPECT_EQ(data.relations[0].parent, 0);
    // -1 stands both for a name that was not found, as here, and for a line that was left out, as
    // with the next relation's parent.
    EXPECT_EQ(data.relations[0].child, -1);
    EXPECT_EQ(data.relations[1].parent, -1);
    EXPECT_EQ(data.relations[1].child, 0);
    // A lookup that inserted missing names could leave "Typo" with index 0, which is bone A.
    EXPECT_EQ(data.boneIndexMap.count("Typo"), 0u); // looking a name up does not define it
    EXPECT_NE(console.find("no bone \"Typo\""), std::string::npos);
}

TEST(QXQXSSkeletonData, EchoesUnknownLinesAndDumps) {
    ScratchFiles folder;
    const std::string path = folder.write("Dump.qxs", "Comment: hello\n"
                                                      "Bone: A\n"
                                                      "Translation: (1, 2, 3)\n"
                                                      "Extension: (4, 5, 6)\n"
                                                      "Relation:\n"
                                                      "Parent: A\n");
    QXQXSSkeletonData data;
    testing::internal::CaptureStdout();
    data.parse(path);
    // Only lines the reader does not know are echoed. The bone and relation lines between the two
    // print nothing, so the echoes of the first and last line stand directly together.
    const std::string reading = testing::internal::GetCapturedStdout();
    // The unknown line and the empty line after the final line feed.
    EXPECT_NE(reading.find("\nComment: hello\n\n"), std::string::npos) << reading;

    // A second capture keeps the echoes of parse out of the dump, which is compared in full.
    testing::internal::CaptureStdout();
    data.print(">");
    // The first vector is the translation, the second the extension, each with its w of 1. The
    // relation has no child line, so its index is -1, which is printed as an unsigned 32-bit
    // number: 4294967295.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ">Skeleton Data:\n"
                                                      ">\tBone: A\n"
                                                      ">\t\tModel: NULL\n"
                                                      ">\t\tVector:\n"
                                                      ">\t\t\t(1, 2, 3, 1) \n"
                                                      ">\t\tVector:\n"
                                                      ">\t\t\t(4, 5, 6, 1) \n"
                                                      ">\tBone Relation Data:\n"
                                                      ">\t\tParent Bone: 0\n"
                                                      ">\t\tChild Bone: 4294967295\n");
}
