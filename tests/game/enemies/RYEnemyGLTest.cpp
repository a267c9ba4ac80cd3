// Basic enemies and the Zealot drawn for real: each variant shows its block
// model (pet green, shooter red, elevator yellow, blob purple) at its
// position through the default program and the on-screen pass, the Zealot
// shows its figure (the test figure fixtures/Zealot, a green box narrow in
// z) turned to its heading, and drawing leaves the matrix stack as found.
#include "game/enemies/RYEnemy.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXOnScreenDefaultRender.h"
#include "engine/render/QXProgram.h"
#include "engine/runtime/QXScene.h"
#include "game/assets/RYAssets.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/enemies/VOZealot.h"
#include "game/level/RYWorld.h"
#include "game/physics/RYPhysicsWorld.h"
#include "tests/support/TestWindow.h"

namespace {

using cellbreaker::test::Pixel;

std::string figurePath(const std::string& relative) {
    std::string path = std::filesystem::relative(std::filesystem::path(CELLBREAKER_SOURCE_DIR) /
                                                     "tests/game/enemies/fixtures/Zealot",
                                                 std::filesystem::current_path())
                           .generic_string();
    for (char& c : path)
        if (c == '/') c = '\\';
    return path + "\\" + relative;
}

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
        };
        for (const Slot& s : slots) {
            *s.slot = new QXOBJData;
            (*s.slot)->read(s.path);
        }
        static QXQXSSkeletonData skeleton;
        static QXQXAChoreographyManagerData choreography;
        skeleton.read(figurePath("Zealot.ryc"));
        choreography.skeleton = &skeleton;
        choreography.read(figurePath("Choreography\\Zealot.qxa"));
        PrismaticEnemySkeleton = &skeleton;
        PrismaticEnemyChoreography = &choreography;
        testing::internal::GetCapturedStdout();
        started = true;
    }
    return started;
}

struct EnemyScene {
    QXOnScreenDefaultRender pass;
    QXScene scene;
    RYPhysicsWorld physics;
    RYWorld world;

    EnemyScene() {
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.physicsWorld = &physics;
        pass.init();
        pass.transformations.setPerspective(3.1415927f / 4.0f, 800, 600, 1.0f, 10000.0f);
        pass.transformations.setView(135, 15, 320, 135, 15, 15, 0, 1, 0);
        pass.transformations.updateViewProjection();
        scene.lightAmbientColor = QXVec4(1, 1, 1, 1);
    }

    RYEnemy* enemy(float x, int32_t variant) {
        RYEnemy* e = new RYEnemy;
        e->position = QXVec4(x, 15, 15, 1);
        world.addObject(e);
        e->setUp(&physics, &world, nullptr, variant);
        return e;
    }

    void draw() {
        QXProgram& program = *qxLibrary.defaultRenderProgram();
        pass.begin();
        pass.prepare(program, scene);
        const int depth = pass.transformations.matrixStack.topIndex;
        for (auto& entry : world.objects)
            entry.second->render(pass.transformations, program);
        EXPECT_EQ(pass.transformations.matrixStack.topIndex, depth);
        glFinish();
    }

    Pixel at(float x, float y, float z) const {
        const QXVec4 clip =
            pass.transformations.viewProjectionMatrix.transform(QXVec4(x, y, z, 1.0f));
        return cellbreaker::test::readPixel(
            static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 800),
            static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * 600));
    }
};

bool dark(const Pixel& p) {
    return p.r < 16 && p.g < 16 && p.b < 16;
}

TEST(RYEnemyGL, EachVariantShowsItsBlockModel) {
    ASSERT_TRUE(startOnce());
    ASSERT_GT(PurpleBlockModel->vertexCount, 0) << "the generated block models are in place";
    EnemyScene s;
    s.enemy(15, RYEnemy::basic);
    s.enemy(75, RYEnemy::shooter);
    s.enemy(135, RYEnemy::elevator);
    s.enemy(195, RYEnemy::blob);
    s.enemy(255, 9); // an unknown variant looks like the pet
    s.draw();
    // Off the faces' centre lines, where the models' emblems do not reach.
    const Pixel pet = s.at(8, 22, 30), shooter = s.at(68, 22, 30), elevator = s.at(128, 22, 30);
    const Pixel blob = s.at(188, 22, 30), unknown = s.at(248, 22, 30);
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
    EXPECT_TRUE(dark(s.at(45, 15, 30))) << "the gap between two enemies stays empty";
}

TEST(RYEnemyGL, TheZealotShowsItsFigureTurnedToItsHeading) {
    ASSERT_TRUE(startOnce());
    // The figure is 20 wide and 10 deep: facing the camera (+z) it covers
    // 8 units beside its centre; turned to +x it does not.
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "facing");
        EnemyScene s;
        VOZealot* zealot = new VOZealot;
        zealot->position = QXVec4(135, 15, 15, 1);
        s.world.addObject(zealot);
        testing::internal::CaptureStdout();
        zealot->setUp(&s.physics, &s.world, nullptr, 1, 0, 0, 20, 20);
        testing::internal::GetCapturedStdout();
        ASSERT_NE(zealot->skeleton, nullptr);
        zealot->heading = QXVec4(turned ? 1.0f : 0.0f, 0, turned ? 0.0f : 1.0f, 1);
        zealot->face();
        zealot->skeleton->update();
        s.draw();
        const Pixel centre = s.at(135, 15, 20), side = s.at(143, 15, 20);
        EXPECT_GT(centre.g, centre.r + 40);
        EXPECT_EQ(dark(side), turned) << int(side.r) << " " << int(side.g) << " " << int(side.b);
    }
}

} // namespace
