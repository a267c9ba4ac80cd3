// Basic enemies and the Zealot drawn for real: each variant shows its model
// (pet green, shooter red, elevator yellow blocks, the blob a purple dome) at its
// position through the default program and the on-screen pass, the Zealot
// shows its figure (the test figure fixtures/Zealot, a green box narrow in
// z) turned to its heading, and drawing leaves the matrix stack as found.
// Every one but the elevator lays the player's ground shadow under itself,
// darker than the floor beside it.
#include "game/enemies/RYEnemy.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/model/QXOBJData.h"
#include "game/assets/RYAssets.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/enemies/VOZealot.h"
#include "game/objects/RYGroundShadow.h"
#include "tests/game/enemies/EnemyGLTestSupport.h"

namespace {

using namespace enemy_gl_test;

// The library, the four block models and the Zealot figure, once per process.
bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        struct Slot {
            QXOBJData** slot;
            const char* path;
        };
        const Slot slots[] = {
            {&GreenBlockModel, "Data\\Block\\Models\\GreenBlock.obj"},
            {&RedBlockModel, "Data\\Block\\Models\\RedBlock.obj"},
            {&YellowBlockModel, "Data\\Block\\Models\\YellowBlock.obj"},
            {&PurpleBlockModel, "Data\\Block\\Models\\PurpleBlock.obj"},
            {&BlobModel, "Data\\Enemies\\Blob\\Blob.obj"},
        };
        for (const Slot& s : slots) {
            *s.slot = new QXOBJData;
            (*s.slot)->read(s.path);
        }
        testing::internal::GetCapturedStdout();
        static enemy_test::FigureData figure("Zealot", "Zealot.ryc", "Choreography\\Zealot.qxa",
                                             true);
        PrismaticEnemySkeleton = &figure.skeleton;
        PrismaticEnemyChoreography = &figure.choreography;
        started = true;
    }
    return started;
}

// The scene with the basic enemies, made by variant.
struct VariantScene : EnemyScene {
    RYEnemy* enemy(float x, int32_t variant) {
        RYEnemy* e = new RYEnemy;
        e->position = QXVec4(x, 15, 15, 1);
        world.addObject(e);
        e->setUp(&physics, &world, nullptr, variant);
        return e;
    }
};

TEST(RYEnemyGL, EachVariantShowsItsBlockModel) {
    ASSERT_TRUE(startOnce());
    ASSERT_GT(PurpleBlockModel->vertexCount, 0) << "the generated block models are in place";
    VariantScene s;
    s.enemy(15, RYEnemy::basic);
    s.enemy(75, RYEnemy::shooter);
    s.enemy(135, RYEnemy::elevator);
    s.enemy(195, RYEnemy::blob);
    s.enemy(255, 9); // an unknown variant looks like the pet
    s.draw();
    // Off the faces' centre lines, where the models' emblems do not reach.
    const Pixel pet = s.at(8, 22, 30), shooter = s.at(68, 22, 30), elevator = s.at(128, 22, 30);
    // The blob is its own rounded figure: purple low on its front, nothing
    // where a block would have its upper corner.
    const Pixel blob = s.at(195, 4, 28), unknown = s.at(248, 22, 30);
    EXPECT_GT(pet.g, pet.r + 40) << int(pet.r) << " " << int(pet.g) << " " << int(pet.b);
    EXPECT_GT(shooter.r, shooter.g + 60);
    EXPECT_GT(shooter.r, shooter.b + 60);
    EXPECT_GT(elevator.r, elevator.b + 60);
    EXPECT_GT(elevator.g, elevator.b + 60);
    EXPECT_GT(blob.r, blob.g + 40);
    EXPECT_GT(blob.b, blob.g + 40);
    EXPECT_EQ(unknown.r, pet.r);
    EXPECT_EQ(unknown.g, pet.g);
    EXPECT_EQ(unknown.b, pet.b);
    EXPECT_TRUE(dark(s.at(208, 28, 30))) << "the blob is no block";
    EXPECT_TRUE(dark(s.at(45, 15, 30))) << "the gap between two enemies stays empty";
}

TEST(RYEnemyGL, AMissingBlobFigureDrawsThePurpleBlock) {
    ASSERT_TRUE(startOnce());
    // What the asset library leaves for a Blob.obj that is not there: a slot
    // read from the missing file, with no vertices.
    QXOBJData* const blobFigure = BlobModel;
    QXOBJData missing;
    testing::internal::CaptureStdout();
    missing.read("Data\\Enemies\\Blob\\NoSuchBlob.obj");
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(missing.dataSet.vertexCount, 0);
    for (QXOBJData* slot : {&missing, static_cast<QXOBJData*>(nullptr)}) {
        BlobModel = slot;
        VariantScene s;
        s.enemy(195, RYEnemy::blob);
        s.draw();
        // Where the block has its upper corner (the blob's dome leaves it dark).
        const Pixel corner = s.at(208, 28, 30);
        EXPECT_GT(corner.r, corner.g + 40) << (slot ? "empty" : "null") << " slot";
        EXPECT_GT(corner.b, corner.g + 40) << (slot ? "empty" : "null") << " slot";
    }
    BlobModel = blobFigure;
}

TEST(RYEnemyGL, TheZealotShowsItsFigureTurnedToItsHeading) {
    ASSERT_TRUE(startOnce());
    // The figure is 20 wide and 10 deep: facing the camera (+z) it covers
    // 8 units beside its centre; turned to +x it does not.
    expectFigureTurnedToHeading<VOZealot>();
}

TEST(RYEnemyGL, EveryEnemyButTheElevatorCastsAGroundShadowOnTheFloor) {
    ASSERT_TRUE(startOnce());
    static QXOBJData* tile = nullptr;
    if (ShadowModel == nullptr || tile == nullptr) {
        testing::internal::CaptureStdout();
        ShadowModel = new QXOBJData;
        ShadowModel->read("Data\\Status\\Shadow\\Shadow.obj");
        tile = new QXOBJData;
        tile->read("Data\\Block\\Models\\DefaultTile.obj");
        testing::internal::GetCapturedStdout();
    }
    ASSERT_GT(ShadowModel->vertexCount, 0);
    struct Case {
        const char* name;
        int32_t variant; // -1: the Zealot
        bool shadowed;
    };
    const Case cases[] = {
        {"pet", RYEnemy::basic, true},          {"shooter", RYEnemy::shooter, true},
        {"blob", RYEnemy::blob, true},          {"Zealot", -1, true},
        {"elevator", RYEnemy::elevator, false},
    };
    // The floor in front of the body (towards the camera) with the shadow
    // model and without it: inside the disc of the block-sized enemies, which
    // reaches beyond their 15-unit sides, the floor must come out darker.
    const auto floorBrightness = [&](const Case& c, bool withShadows) {
        QXOBJData* const shadow = ShadowModel;
        if (!withShadows) ShadowModel = nullptr;
        VariantScene s;
        if (c.variant < 0)
            s.EnemyScene::enemy<VOZealot>(135);
        else
            s.enemy(135, c.variant);
        s.pass.transformations.setView(135, 170, 140, 135, 0, 15, 0, 1, 0);
        s.pass.transformations.updateViewProjection();
        QXProgram& program = *qxLibrary.defaultRenderProgram();
        s.pass.begin();
        s.pass.prepare(program, s.scene);
        for (int x = 60; x < 210; x += 30)
            for (int z = -60; z < 90; z += 30) {
                QXMat4Stack& stack = s.pass.transformations.matrixStack;
                stack.push();
                stack.translate(QXVec4(static_cast<float>(x), 0, static_cast<float>(z), 1));
                s.pass.transformations.uploadModelView();
                s.pass.transformations.uploadModelViewProjection();
                tile->draw(program);
                stack.pop();
            }
        for (auto& entry : s.world.objects)
            entry.second->render(s.pass.transformations, program);
        glFinish();
        ShadowModel = shadow;
        const Pixel p = s.at(135, 2, 32);
        return p.r + p.g + p.b;
    };
    for (const Case& c : cases) {
        const int shadowed = floorBrightness(c, true), open = floorBrightness(c, false);
        if (c.shadowed)
            EXPECT_LT(shadowed * 4, open * 3) << c.name << ": the shadow is darker than the floor";
        else
            EXPECT_EQ(shadowed, open) << c.name << ": no shadow under a platform";
    }
}

} // namespace
