// Missiles, pickups and particles drawn for real with the generated models
// from the run directory, through the default program and the on-screen
// pass, read back from the window: a missile shows from its third pass on,
// a pickup in its cell, and a particle burst in the ramp's colours until
// its particles die.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath> // Required for: std::sqrt
#include <cstdlib>
#include <utility> // Required for: std::move
#include <vector>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXOnScreenDefaultRender.h"
#include "engine/render/QXProgram.h"
#include "engine/runtime/QXScene.h"
#include "game/assets/RYAssets.h"
#include "game/level/RYRandom.h"
#include "game/objects/RYBlastEffects.h"
#include "game/objects/RYObjectKind.h"
#include "game/objects/RYParticlePool.h"
#include "tests/game/objects/RYRulesTestWorld.h"
#include "tests/support/TestWindow.h"

namespace {

using rules_test::RulesWorld;

bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        // Other GL tests of this process may have started the library already.
        if (!qxLibrary.defaultRenderProgram()) initializeLibrary("QXLibrary");
        struct Slot {
            QXOBJData** slot;
            const char* path;
        };
        const Slot slots[] = {
            {&MissileHeadModel, "Data\\Attack\\Missile\\Models\\MissileHead.obj"},
            {&MissileTailModel, "Data\\Attack\\Missile\\Models\\MissileTail.obj"},
            {&RedAmmoModel, "Data\\Items\\Models\\RedAmmo.obj"},
            {&ParticleModel, "Data\\Particles\\Particle.obj"},
        };
        for (const Slot& s : slots) {
            if (*s.slot) continue;
            *s.slot = new QXOBJData;
            (*s.slot)->read(s.path);
        }
        createParticleColourRamp();
        testing::internal::GetCapturedStdout();
        started = true;
    }
    return started;
}

// What the frame shows: how many pixels are lit and their mean colour.
struct Frame {
    int lit = 0;
    float r = 0, g = 0, b = 0;
    std::vector<unsigned char> pixels; // RGBA, bottom row first
};

// Pixels whose colour differs by more than a rounding step in any channel.
int differingPixels(const Frame& a, const Frame& b) {
    int differing = 0;
    for (size_t n = 0; n + 3 < a.pixels.size() && n + 3 < b.pixels.size(); n += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(a.pixels[n + c] - b.pixels[n + c]) > 2) {
                ++differing;
                break;
            }
    return differing;
}

struct DrawScene {
    QXOnScreenDefaultRender pass;
    QXScene scene;

    // Looking along -z at target from 120 units away.
    explicit DrawScene(const QXVec4& target) {
        pass.init();
        pass.transformations.setPerspective(3.1415927f / 4.0f, 800, 600, 1.0f, 10000.0f);
        pass.transformations.setView(target.x, target.y, target.z + 120, target.x, target.y,
                                     target.z, 0, 1, 0);
        pass.transformations.updateViewProjection();
        scene.lightAmbientColor = QXVec4(1, 1, 1, 1);
    }

    template <class Draw> Frame draw(Draw drawContent) {
        QXProgram& program = *qxLibrary.defaultRenderProgram();
        pass.begin();
        pass.prepare(program, scene);
        drawContent(pass.transformations, program);
        glFinish();
        std::vector<unsigned char> pixels(800 * 600 * 4);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        Frame frame;
        for (size_t n = 0; n < pixels.size(); n += 4) {
            if (pixels[n] < 16 && pixels[n + 1] < 16 && pixels[n + 2] < 16) continue;
            ++frame.lit;
            frame.r += pixels[n];
            frame.g += pixels[n + 1];
            frame.b += pixels[n + 2];
        }
        if (frame.lit) {
            frame.r /= frame.lit;
            frame.g /= frame.lit;
            frame.b /= frame.lit;
        }
        frame.pixels = std::move(pixels);
        return frame;
    }
};

TEST(RYParticlesGL, BurstFadesThroughTheRampAndVanishes) {
    ASSERT_TRUE(startOnce());
    ASSERT_GT(ParticleModel->vertexCount, 0)
        << "the generated particle model is in the run directory";
    RYRandom looks(11);
    RYParticlePool pool(looks);
    const QXVec4 centre(300, 100, 300, 1);
    pool.spawnBurst(60, centre, 2); // slow, so the burst stays in view
    DrawScene s(centre);
    auto drawPool = [&](QXTransformations& t, QXProgram& p) { pool.render(t, p); };

    const Frame white = s.draw(drawPool);
    ASSERT_GT(white.lit, 50);
    EXPECT_GT(white.b, 200.0f) << white.r << " " << white.g << " " << white.b;
    EXPECT_GT(white.g, 200.0f);

    for (int n = 0; n < 30; ++n)
        pool.update();
    const Frame yellow = s.draw(drawPool);
    ASSERT_GT(yellow.lit, 0);
    EXPECT_GT(yellow.r, 150.0f);
    EXPECT_GT(yellow.g, 150.0f);
    EXPECT_LT(yellow.b, 40.0f) << yellow.r << " " << yellow.g << " " << yellow.b;

    for (int n = 0; n < 30; ++n)
        pool.update();
    const Frame red = s.draw(drawPool);
    ASSERT_GT(red.lit, 0);
    EXPECT_GT(red.r, 150.0f);
    EXPECT_LT(red.g, 40.0f) << red.r << " " << red.g << " " << red.b;

    for (int n = 0; n < 30; ++n)
        pool.update();
    EXPECT_EQ(s.draw(drawPool).lit, 0) << "a finished burst is not drawn";
    EXPECT_EQ(s.pass.transformations.matrixStack.topIndex, 0);
}

// The bursts drawn together look as every particle drawn on its own did
// (the model moved and turned by the matrix stack, in its own material),
// and cost one draw per colour: two bursts started on the same pass share
// theirs. Only the faces towards the camera are sent.
TEST(RYParticlesGL, BurstsDrawnTogetherLookAsEachParticleDrawnAlone) {
    ASSERT_TRUE(startOnce());
    RYRandom looks(5);
    RYParticlePool pool(looks);
    const QXVec4 centre(300, 100, 300, 1);
    pool.spawnBurst(100, centre, 3);
    pool.spawnBurst(100, QXVec4(320, 90, 290, 1), 3);
    for (int n = 0; n < 12; ++n)
        pool.update();
    pool.spawnBurst(100, QXVec4(280, 110, 310, 1), 3);
    pool.update();
    DrawScene s(centre);

    const auto eachAlone = [&](QXTransformations& t, QXProgram& p) {
        for (const RYParticleEmitter& emitter : pool.emitters)
            for (int32_t n = 0; emitter.active && n < emitter.count; ++n) {
                const RYParticle& particle = emitter.particles[n];
                t.matrixStack.push();
                t.matrixStack.translate(particle.position);
                t.matrixStack.rotate(particle.rotation);
                t.uploadModelView();
                t.uploadModelViewProjection();
                ParticleModel->drawWithMaterial(p, particle.material);
                t.matrixStack.pop();
            }
    };
    const Frame alone = s.draw(eachAlone);
    const long long drawsBefore = QXVertexBuffer::drawCount;
    const long long trianglesBefore = QXVertexBuffer::triangleCount;
    const Frame together = s.draw([&](QXTransformations& t, QXProgram& p) { pool.render(t, p); });

    EXPECT_EQ(QXVertexBuffer::drawCount - drawsBefore, 2) << "one draw per colour";
    EXPECT_LE(QXVertexBuffer::triangleCount - trianglesBefore, 300 * 6)
        << "a cube shows at most three faces";
    ASSERT_GT(alone.lit, 1000);
    EXPECT_NEAR(together.lit, alone.lit, alone.lit / 200);
    EXPECT_LT(differingPixels(alone, together), alone.lit / 100);
    EXPECT_EQ(s.pass.transformations.matrixStack.topIndex, 0);
}

// Two blasts' chips on the same pass share one draw, each chip still in
// its block's colour times its own shade, sending only its near faces.
TEST(RYParticlesGL, BlastChipsShareADrawInTheirOwnShades) {
    ASSERT_TRUE(startOnce());
    RYRandom looks(9);
    RYBlastEffects blasts(looks);
    blasts.spawn(QXVec4(300, 100, 300, 1), RYObjectKind::RedBlock);
    blasts.spawn(QXVec4(310, 100, 300, 1), RYObjectKind::RedBlock);
    for (int n = 0; n < RYBlastEffects::flashPasses + 1; ++n)
        blasts.update();
    DrawScene s(QXVec4(300, 60, 300, 1));
    const Frame alone = s.draw([&](QXTransformations& t, QXProgram& p) {
        for (const RYDebrisChip& chip : blasts.chips) {
            if (chip.life <= 0) continue;
            QXOBJMaterialProperty material;
            material.ambientColor = QXVec4(chip.colour.x * chip.shade, chip.colour.y * chip.shade,
                                           chip.colour.z * chip.shade, 1.0f);
            material.diffuseColor = material.ambientColor;
            material.specularColor = QXVec4(0.3f, 0.3f, 0.3f, 1.0f);
            t.matrixStack.push();
            t.matrixStack.translate(chip.position);
            t.matrixStack.rotate(chip.rotation * std::sqrt(1.5f));
            t.uploadModelView();
            t.uploadModelViewProjection();
            ParticleModel->drawWithMaterial(p, material);
            t.matrixStack.pop();
        }
    });
    const long long drawsBefore = QXVertexBuffer::drawCount;
    const long long trianglesBefore = QXVertexBuffer::triangleCount;
    const Frame together = s.draw([&](QXTransformations& t, QXProgram& p) { blasts.render(t, p); });
    EXPECT_EQ(QXVertexBuffer::drawCount - drawsBefore, 1);
    EXPECT_LE(QXVertexBuffer::triangleCount - trianglesBefore,
              2 * RYBlastEffects::chipsPerBlast * 6);
    ASSERT_GT(alone.lit, 50);
    EXPECT_GT(together.r, 2.0f * together.g) << together.r << " " << together.g;
    EXPECT_NEAR(together.lit, alone.lit, alone.lit / 100 + 2);
    EXPECT_LT(differingPixels(alone, together), alone.lit / 50 + 2);
}

TEST(RYBlockMissileGL, ShowsFromItsThirdPassAndPickupInItsCell) {
    ASSERT_TRUE(startOnce());
    ASSERT_GT(MissileHeadModel->vertexCount, 0);
    RulesWorld w;
    RYBlockMissile* missile = w.missile(1, QXVec4(100, 300, 300, 1), rules_test::facingPlusX());
    DrawScene s(QXVec4(130, 300, 300, 1));
    auto drawMissile = [&](QXTransformations& t, QXProgram& p) { missile->render(t, p); };
    for (int pass = 1; pass <= 3; ++pass) {
        w.world.runPass();
        const Frame frame = s.draw(drawMissile);
        if (pass < 3) {
            EXPECT_EQ(frame.lit, 0) << "pass " << pass;
        } else {
            EXPECT_GT(frame.lit, 30) << "pass " << pass;
        }
    }

    NURedAmmoPickup* pickup = w.pickup<NURedAmmoPickup>(QXVec4(455, 100, 455, 1));
    DrawScene p(pickup->position);
    const Frame shown = p.draw([&](QXTransformations& t, QXProgram& pr) { pickup->render(t, pr); });
    EXPECT_GT(shown.lit, 500);
    EXPECT_GT(shown.r, shown.b) << "the red ammo model";
}

} // namespace
