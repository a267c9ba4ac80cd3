// Shared by the enemy GL tests: a world drawn for real through the default
// program and the on-screen pass, the camera at (135, 15, 320) looking down
// -z at the floor row z = 15 under full ambient light, pixels read back at
// world points, and the figure-turned-to-heading check of the animated
// enemies (a test figure 20 wide and 10 deep, green).
#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/animation/QXSkeleton.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXOnScreenDefaultRender.h"
#include "engine/render/QXProgram.h"
#include "engine/runtime/QXScene.h"
#include "game/level/RYWorld.h"
#include "game/physics/RYPhysicsWorld.h"
#include "tests/game/enemies/EnemyTestSupport.h"
#include "tests/support/TestWindow.h"

namespace enemy_gl_test {

using cellbreaker::test::Pixel;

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

    // An AI enemy on the floor row at x, set up without a player.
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

inline bool dark(const Pixel& p) {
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

} // namespace enemy_gl_test
