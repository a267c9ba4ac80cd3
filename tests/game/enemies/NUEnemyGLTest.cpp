// The Anubis, the Colossus and the creeper drawn for real through the
// default program and the on-screen pass: the two skeleton enemies show
// their figure (the test figure fixtures/NUFigure, a green box 20 wide and
// 10 deep) turned to their heading, the creeper shows the game's own model,
// uploaded by its first draw and only then, and drawing leaves the matrix
// stack as found.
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
#include "game/assets/RYCharacterAssets.h"
#include "game/enemies/NUAnubis.h"
#include "game/enemies/NUColossus.h"
#include "game/enemies/NUCreeper.h"
#include "game/level/RYWorld.h"
#include "game/physics/RYPhysicsWorld.h"
#include "tests/support/TestWindow.h"

namespace {

using cellbreaker::test::Pixel;

std::string figurePath(const std::string& relative) {
    std::string path = std::filesystem::relative(std::filesystem::path(CELLBREAKER_SOURCE_DIR) /
                                                     "tests/game/enemies/fixtures/NUFigure",
                                                 std::filesystem::current_path())
                           .generic_string();
    for (char& c : path)
        if (c == '/') c = '\\';
    return path + "\\" + relative;
}

// The library and the test figure in both skeleton enemies' slots, once per process.
bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        static QXQXSSkeletonData skeleton;
        static QXQXAChoreographyManagerData choreography;
        skeleton.read(figurePath("Figure.ryc"));
        choreography.skeleton = &skeleton;
        choreography.read(figurePath("Choreography\\Figure.qxa"));
        FortressEnemySkeleton = FinalBossSkeleton = &skeleton;
        FortressEnemyChoreography = FinalBossChoreography = &choreography;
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

    template <typename Enemy> Enemy* enemy(float x) {
        Enemy* made = new Enemy;
        made->position = QXVec4(x, 15, 15, 1);
        world.addObject(made);
        testing::internal::CaptureStdout();
        made->setUp(&physics, &world, nullptr, 1, 0, 0, 20, 20);
        testing::internal::GetCapturedStdout();
        return made;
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

// Facing the camera (+z) the figure covers 8 units beside its centre;
// turned to +x it does not.
template <typename Enemy> void expectFigureTurnedToHeading() {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "facing");
        EnemyScene s;
        Enemy* enemy = s.enemy<Enemy>(135);
        ASSERT_NE(enemy->skeleton, nullptr);
        enemy->heading = QXVec4(turned ? 1.0f : 0.0f, 0, turned ? 0.0f : 1.0f, 1);
        enemy->face();
        enemy->skeleton->update();
        s.draw();
        const Pixel centre = s.at(135, 15, 20), side = s.at(143, 15, 20);
        EXPECT_GT(centre.g, centre.r + 40);
        EXPECT_EQ(dark(side), turned) << int(side.r) << " " << int(side.g) << " " << int(side.b);
    }
}

TEST(NUEnemyGL, TheAnubisShowsItsFigureTurnedToItsHeading) {
    ASSERT_TRUE(startOnce());
    expectFigureTurnedToHeading<NUAnubis>();
}

TEST(NUEnemyGL, TheColossusShowsItsFigureTurnedToItsHeading) {
    ASSERT_TRUE(startOnce());
    expectFigureTurnedToHeading<NUColossus>();
}

TEST(NUEnemyGL, TheCreeperShowsItsModelUploadedByItsFirstDraw) {
    ASSERT_TRUE(startOnce());
    EnemyScene s;
    NUCreeper* creeper = s.enemy<NUCreeper>(135);
    ASSERT_GT(creeper->model->dataSet.vertexCount, 0) << "the generated creeper model is in place";
    s.draw();
    ASSERT_GE(creeper->model->positionAttribute, 0);
    const GLuint buffer = creeper->model->vertexBuffer.id;
    EXPECT_FALSE(dark(s.at(135, 15, 29)));
    EXPECT_TRUE(dark(s.at(165, 15, 15)));

    // Rolling, it is drawn with its tumbling orientation; a second creeper
    // and a second draw make no new buffer.
    creeper->rolling = true;
    creeper->heading = QXVec4(1, 0, 0, 1);
    creeper->update();
    s.enemy<NUCreeper>(75);
    s.draw();
    EXPECT_EQ(creeper->model->vertexBuffer.id, buffer);
    EXPECT_FALSE(dark(s.at(135, 15, 29)));
    EXPECT_FALSE(dark(s.at(75, 15, 29)));
}

} // namespace
