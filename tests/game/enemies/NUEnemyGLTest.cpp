// The Anubis, the Colossus and the creeper drawn for real through the
// default program and the on-screen pass: the two skeleton enemies show
// their figure (the test figure fixtures/NUFigure, a green box 20 wide and
// 10 deep) turned to their heading, the creeper shows the game's own model,
// uploaded by its first draw and only then, and drawing leaves the matrix
// stack as found.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/model/QXOBJData.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/enemies/NUAnubis.h"
#include "game/enemies/NUColossus.h"
#include "game/enemies/NUCreeper.h"
#include "tests/game/enemies/EnemyGLTestSupport.h"

namespace {

using namespace enemy_gl_test;

// The library and the test figure in both skeleton enemies' slots, once per process.
bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        testing::internal::GetCapturedStdout();
        static enemy_test::FigureData figure("NUFigure", "Figure.ryc", "Choreography\\Figure.qxa",
                                             true);
        FortressEnemySkeleton = FinalBossSkeleton = &figure.skeleton;
        FortressEnemyChoreography = FinalBossChoreography = &figure.choreography;
        started = true;
    }
    return started;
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
