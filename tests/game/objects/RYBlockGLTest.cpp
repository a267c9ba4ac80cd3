// Blocks drawn for real: the shared model of each colour index from the run
// directory, through the default program and the on-screen pass, read back
// from the window. A block shows its colour's model at its cell centre, an
// unrecognised colour looks exactly like grey, and drawing leaves the matrix
// stack as it found it.
#include "game/objects/RYBlock.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXOnScreenDefaultRender.h"
#include "engine/render/QXProgram.h"
#include "engine/runtime/QXScene.h"
#include "game/assets/RYAssets.h"
#include "game/level/RYWorld.h"
#include "game/physics/RYPhysicsWorld.h"
#include "tests/support/TestWindow.h"

namespace {

using cellbreaker::test::Pixel;

// The library and the block models the tests draw, loaded once per process.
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
            {&RedBlockModel, "Data\\Block\\Models\\RedBlock.obj"},
            {&BlueBlockModel, "Data\\Block\\Models\\BlueBlock.obj"},
            {&DefaultBlockModel, "Data\\Block\\Models\\DefaultBlock.obj"},
        };
        for (const Slot& s : slots) {
            *s.slot = new QXOBJData;
            (*s.slot)->read(s.path);
        }
        testing::internal::GetCapturedStdout();
        started = true;
    }
    return started;
}

struct BlockScene {
    QXOnScreenDefaultRender pass;
    QXScene scene;
    RYPhysicsWorld physics;
    RYWorld world;

    BlockScene() {
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.physicsWorld = &physics;
        pass.init();
        pass.transformations.setPerspective(3.1415927f / 4.0f, 800, 600, 1.0f, 10000.0f);
        pass.transformations.setView(75, 15, 250, 75, 15, 15, 0, 1, 0);
        pass.transformations.updateViewProjection();
        scene.lightAmbientColor = QXVec4(1, 1, 1, 1);
    }

    RYBlock* block(float x, float y, float z, int colour) {
        RYBlock* b = new RYBlock;
        b->position = QXVec4(x, y, z, 1);
        world.addObject(b);
        b->setUp(&physics, colour, &world);
        return b;
    }

    void draw() {
        QXProgram& program = *qxLibrary.defaultRenderProgram();
        pass.begin();
        pass.prepare(program, scene);
        for (auto& entry : world.objects)
            entry.second->render(pass.transformations, program);
        glFinish();
    }

    // A point just in front of the block's face towards the camera.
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

TEST(RYBlockGL, EachColourDrawsItsModelInItsCell) {
    ASSERT_TRUE(startOnce());
    ASSERT_GT(RedBlockModel->vertexCount, 0)
        << "the generated block models are in the run directory";
    BlockScene s;
    s.block(0, 0, 0, 0);   // red, centred at (15, 15, 15)
    s.block(62, 5, 1, 1);  // blue, snapped to (75, 15, 15)
    s.block(130, 0, 0, 4); // grey at (135, 15, 15)
    const int depth = s.pass.transformations.matrixStack.topIndex;
    s.draw();
    EXPECT_EQ(s.pass.transformations.matrixStack.topIndex, depth);

    // Sample the faces towards the camera a little off their centre lines,
    // where the emblems of the models do not reach.
    const Pixel red = s.at(8, 22, 30);
    const Pixel blue = s.at(68, 22, 30);
    const Pixel grey = s.at(128, 22, 30);
    EXPECT_GT(red.r, red.b + 60) << int(red.r) << " " << int(red.g) << " " << int(red.b);
    EXPECT_GT(blue.b, blue.r + 60) << int(blue.r) << " " << int(blue.g) << " " << int(blue.b);
    EXPECT_FALSE(dark(grey));
    EXPECT_TRUE(dark(s.at(45, 15, 30))) << "the gap between two cells stays empty";
    EXPECT_TRUE(dark(s.at(75, 50, 30))) << "nothing above the blocks";
}

TEST(RYBlockGL, UnrecognisedColourLooksExactlyLikeGrey) {
    ASSERT_TRUE(startOnce());
    Pixel grey[3], unknown[3];
    const float points[3][3] = {{68, 22, 30}, {75, 15, 30}, {82, 8, 30}};
    for (int colour : {4, 8}) {
        BlockScene s;
        s.block(60, 0, 0, colour);
        s.draw();
        for (int i = 0; i < 3; ++i)
            (colour == 4 ? grey : unknown)[i] = s.at(points[i][0], points[i][1], points[i][2]);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(dark(grey[i]));
        EXPECT_EQ(grey[i].r, unknown[i].r);
        EXPECT_EQ(grey[i].g, unknown[i].g);
        EXPECT_EQ(grey[i].b, unknown[i].b);
    }
}

} // namespace
