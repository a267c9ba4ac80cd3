// The level content drawn for real: the batched floor looks like the 20 x 20
// tiles drawn one by one (as the floor was specified) while costing one draw,
// follows the world's grid size, the help symbols show only while their
// trigger is active, blocks out of a pass's view cost no draw, and a block's
// plain shadow-pass box still shadows the floor beside it; blocks show their
// emblems and the floor its grid from their textures. The block chunks:
// a cluster across a chunk border looks as its blocks drawn one by one,
// faces against a neighbour are left out (and come back when it goes), a
// chunk is rebuilt only when a block in or next to it changes, and turned or
// out-of-grid blocks stay out of the chunks. The figures cast their shadows
// through stand-ins of a dozen triangles a model, and the shadow pass skips
// the faces that face a light above or below them.
#include "game/render/RYLevelRender.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/model/QXOBJData.h"
#include "engine/render/QXLibrary.h"
#include "engine/render/QXProgram.h"
#include "engine/render/QXSpotShadowRender.h"
#include "engine/render/QXVertexBuffer.h"
#include "engine/runtime/QXScene.h"
#include "game/assets/RYAssets.h"
#include "game/assets/RYCharacterAssets.h"
#include "game/enemies/RYEnemy.h"
#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYMainCharacter.h"
#include "game/physics/RYPhysicsWorld.h"
#include "game/render/RYBlockBatch.h"
#include "tests/support/TestWindow.h"

namespace {

bool startOnce() {
    static bool started = false;
    if (!started && cellbreaker::test::openTestWindow()) {
        testing::internal::CaptureStdout();
        initializeLibrary("QXLibrary");
        loadEnvironmentModels();
        testing::internal::GetCapturedStdout();
        const std::pair<QXOBJData**, const char*> blockModels[] = {
            {&DefaultBlockModel, "Data\\Block\\Models\\DefaultBlock.obj"},
            {&RedBlockModel, "Data\\Block\\Models\\RedBlock.obj"},
            {&BlueBlockModel, "Data\\Block\\Models\\BlueBlock.obj"},
        };
        for (const auto& [slot, path] : blockModels)
            if (*slot == nullptr) {
                *slot = new QXOBJData;
                (*slot)->read(path);
            }
        started = DefaultTileModel != nullptr && HelpSymbolModel != nullptr;
    }
    return started;
}

struct LevelFixture : testing::Test {
    QXOnScreenDefaultRender pass;
    QXScene scene;
    RYWorld world;

    void SetUp() override {
        ASSERT_TRUE(startOnce());
        pass.init();
        pass.transformations.setPerspective(3.1415927f / 4.0f, 800, 600, 1.0f, 10000.0f);
        pass.transformations.setView(300, 500, -200, 300, 0, 300, 0, 1, 0);
        pass.transformations.updateViewProjection();
        scene.lightAmbientColor = QXVec4(1, 1, 1, 1);
    }
    QXProgram& begin() {
        QXProgram& program = *qxLibrary.defaultRenderProgram();
        pass.begin();
        pass.prepare(program, scene);
        return program;
    }
    std::vector<unsigned char> read() { return cellbreaker::test::readWindowRGB(); }
};

long difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    long total = 0;
    for (size_t i = 0; i < a.size(); ++i)
        total += std::abs(a[i] - b[i]);
    return total;
}
long lit(const std::vector<unsigned char>& a) {
    long total = 0;
    for (unsigned char c : a)
        total += c;
    return total;
}

TEST_F(LevelFixture, BatchedFloorLooksLikeTheTilesOneByOneInOneDraw) {
    QXProgram& program = begin();
    const long long before = QXVertexBuffer::drawCount;
    drawLevelContent(world, pass.transformations, program);
    EXPECT_EQ(QXVertexBuffer::drawCount - before,
              static_cast<long long>(DefaultTileModel->dataSet.blocks.size()))
        << "the whole floor in one draw per tile material";
    const std::vector<unsigned char> batched = read();
    EXPECT_GT(lit(batched), 0);

    begin();
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z) {
            pass.transformations.matrixStack.push();
            pass.transformations.matrixStack.translate(QXVec4(30.0f * x, 0, 30.0f * z, 1));
            pass.transformations.uploadModelView();
            pass.transformations.uploadModelViewProjection();
            DefaultTileModel->draw(program);
            pass.transformations.matrixStack.pop();
        }
    const std::vector<unsigned char> tiles = read();
    // Rounding of world-space against translated vertices may move an edge pixel.
    EXPECT_LT(difference(batched, tiles), lit(tiles) / 200) << "the same floor";
    EXPECT_EQ(pass.transformations.matrixStack.topIndex, 0);

    // A smaller grid draws a smaller floor: the batch follows the grid size.
    world.gridSize[0] = 5;
    begin();
    drawLevelContent(world, pass.transformations, program);
    EXPECT_LT(lit(read()), lit(tiles) / 2);
    world.gridSize[0] = 20;
}

TEST_F(LevelFixture, HelpSymbolsTurnAndShowOnlyWhileActive) {
    world.gridSize[0] = 0; // no floor: only the symbol can light a pixel
    QXProgram& program = begin();
    drawLevelContent(world, pass.transformations, program);
    EXPECT_EQ(lit(read()), 0) << "no trigger, no symbol";

    RYHelpTrigger trigger;
    trigger.position = QXVec4(300, 30, 300, 1);
    trigger.radius = 20;
    world.helpTriggers.push_back(trigger);
    const float spin = helpSymbolSpinAngle;
    begin();
    drawLevelContent(world, pass.transformations, program);
    EXPECT_GT(lit(read()), 0) << "an active trigger shows its symbol";
    EXPECT_FLOAT_EQ(helpSymbolSpinAngle, spin + 0.01f);

    world.helpTriggers[0].active = false;
    begin();
    drawLevelContent(world, pass.transformations, program);
    EXPECT_EQ(lit(read()), 0) << "a reached trigger is no longer drawn";
}

// A light's shadow pass over the level content, as the level's own.
struct ContentShadow : QXSpotShadowRender {
    RYWorld* world = nullptr;
    void draw() override {
        drawLevelContent(*world, *transformations, *qxLibrary.spotLightShadowMappingProgram(),
                         RYContentPass::Shadow);
    }
};

struct BlockLevel : LevelFixture {
    RYPhysicsWorld physics;
    ContentShadow shadowPass;

    void SetUp() override {
        LevelFixture::SetUp();
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.physicsWorld = &physics;
    }
    // Colour 0 is red, 1 blue; the default, unknown, gets the grey model.
    void block(float x, float y, float z, int colour = 99) {
        RYBlock* b = new RYBlock;
        b->position = QXVec4(x, y, z, 1);
        world.addObject(b);
        b->setUp(&physics, colour, &world);
    }
    // Channel c of the window pixel of a world point, read from pixels.
    int channel(const std::vector<unsigned char>& pixels, float x, float y, float z, int c) {
        const QXVec4 clip = pass.transformations.viewProjectionMatrix.transform(QXVec4(x, y, z, 1));
        const int px = static_cast<int>((clip.x / clip.w + 1.0f) * 400.0f);
        const int py = static_cast<int>((clip.y / clip.w + 1.0f) * 300.0f);
        return pixels[(static_cast<size_t>(py) * 800 + static_cast<size_t>(px)) * 3 +
                      static_cast<size_t>(c)];
    }
    // Light 0 with the level's shadow pass, from the left of x = 315 and
    // above: what stands there shadows the floor to its right.
    QXSpotLight& lightFromTheLeft() {
        shadowPass.world = &world;
        QXSpotLight& light = scene.spotLights[0];
        light.setUp(0, &shadowPass, 1.0f, 256, 256);
        light.isOn = true;
        light.diffuseColor = QXVec4(1, 1, 1, 1);
        light.setView(200, 120, 315, 315, 0, 315, 0, 1, 0);
        light.setPerspective(2.8274333f, 1.0f, 1000.0f);
        scene.lightAmbientColor = QXVec4(0.2f, 0.2f, 0.2f, 1);
        return light;
    }
    int green(const std::vector<unsigned char>& pixels, float x, float y, float z) {
        return channel(pixels, x, y, z, 1);
    }
    int brightness(const std::vector<unsigned char>& pixels, float x, float y, float z) {
        return channel(pixels, x, y, z, 0) + channel(pixels, x, y, z, 1) +
               channel(pixels, x, y, z, 2);
    }
};

TEST_F(BlockLevel, BlocksOutOfViewCostNoDrawAndShadowAsOneBox) {
    world.gridSize[0] = 0; // no floor
    block(315, 15, 315);   // in view
    block(315, 15, -900);  // behind the camera
    block(5000, 15, 315);  // far to the side
    QXProgram& program = begin();
    long long before = QXVertexBuffer::drawCount;
    drawLevelContent(world, pass.transformations, program);
    EXPECT_EQ(QXVertexBuffer::drawCount - before,
              static_cast<long long>(DefaultBlockModel->dataSet.blocks.size()))
        << "only the block in view, one draw per material";
    EXPECT_GT(lit(read()), 0);

    QXProgram& shadow = *qxLibrary.spotLightShadowMappingProgram();
    shadow.use();
    pass.transformations.bindMatrixLocations(shadow);
    before = QXVertexBuffer::drawCount;
    drawLevelContent(world, pass.transformations, shadow, RYContentPass::Shadow);
    EXPECT_EQ(QXVertexBuffer::drawCount - before, 1) << "one box for the block in view";
    EXPECT_EQ(pass.transformations.matrixStack.topIndex, 0);
}

TEST_F(BlockLevel, BlockOnTheFloorShadowsTheFloorBesideIt) {
    block(315, 15, 315);
    QXSpotLight& light = lightFromTheLeft();

    auto frame = [&](bool withBlockShadow) {
        world.objects.begin()->second->position.x = withBlockShadow ? 315 : 5000;
        light.renderShadowMap();
        world.objects.begin()->second->position.x = 315;
        // The program built for light 0 alone, as the level pass draws with.
        QXProgram& program = *qxLibrary.defaultRenderProgramFor(1u);
        pass.begin();
        pass.prepare(program, scene);
        drawLevelContent(world, pass.transformations, program);
        return read();
    };
    const std::vector<unsigned char> shadowed = frame(true);
    const std::vector<unsigned char> open = frame(false);
    EXPECT_LT(green(shadowed, 345, 0, 315) + 40, green(open, 345, 0, 315))
        << "the floor right of the block lies in its shadow";
    EXPECT_NEAR(green(shadowed, 450, 0, 315), green(open, 450, 0, 315), 2)
        << "farther right the floor is lit either way";
}

// The figures cast with their stand-ins (a box per model, one per bone for
// a skeleton): a dozen triangles per model, and still a shadow on the floor
// beside the figure that moves with it when it walks on.
TEST_F(BlockLevel, FiguresShadowTheFloorThroughTheirStandInsAndTheShadowFollows) {
    static bool charactersLoaded = false;
    if (!charactersLoaded) {
        testing::internal::CaptureStdout();
        loadCharacterData();
        testing::internal::GetCapturedStdout();
        charactersLoaded = true;
    }
    ASSERT_NE(MainCharacterSkeleton, nullptr);
    RYMainCharacter player;
    player.position = QXVec4(315, 15, 315, 1);
    world.playerObject = &player;
    world.addObject(&player);
    player.init(&physics, &world);
    ASSERT_TRUE(player.skeleton);
    RYEnemy* blob = new RYEnemy;
    blob->position = QXVec4(5000, 15, 315, 1);
    world.addObject(blob);
    blob->setUp(&physics, &world, &player, RYEnemy::blob);

    QXSpotLight& light = lightFromTheLeft();

    // The figure at z casts (or is away while the shadow map is drawn); the
    // lit frame always shows it where it stands.
    auto frame = [&](RYGameObject& figure, float z, bool casting) {
        figure.position = QXVec4(casting ? 315.0f : 5000.0f, 15, z, 1);
        light.renderShadowMap();
        figure.position = QXVec4(315, 15, z, 1);
        QXProgram& program = *qxLibrary.defaultRenderProgramFor(1u);
        pass.begin();
        pass.prepare(program, scene);
        drawLevelContent(world, pass.transformations, program);
        figure.position.x = 5000;
        return read();
    };
    struct Case {
        const char* name;
        RYGameObject* figure;
        long long models; // bones with a model, or the one model
    };
    const Case cases[] = {{"the player", &player, 11}, {"the blob", blob, 1}};
    // Without the ground discs, which would cover some of the floor beside.
    QXOBJData* const disc = ShadowModel;
    ShadowModel = nullptr;
    for (const Case& c : cases) {
        QXProgram& shadow = *qxLibrary.spotLightShadowMappingProgram();
        shadow.use();
        const long long before = QXVertexBuffer::triangleCount;
        c.figure->renderShadowCaster(pass.transformations, shadow);
        EXPECT_EQ(QXVertexBuffer::triangleCount - before, 12 * c.models)
            << c.name << ": a box per model, no ground disc";
        const std::vector<unsigned char> shadowed = frame(*c.figure, 315, true);
        const std::vector<unsigned char> open = frame(*c.figure, 315, false);
        // A figure's shadow is soft (a few texels of a wide light's map):
        // it shows as a dimming along the floor beside the figure.
        const auto beside = [&](const std::vector<unsigned char>& pixels, float z) {
            return green(pixels, 335, 0, z) + green(pixels, 340, 0, z) + green(pixels, 345, 0, z);
        };
        EXPECT_LT(beside(shadowed, 315) + 8, beside(open, 315))
            << c.name << ": the floor right of the figure lies in its shadow";
        // A cell and a half on, the shadow has gone with the figure.
        const std::vector<unsigned char> walked = frame(*c.figure, 360, true);
        EXPECT_NEAR(beside(walked, 315), beside(open, 315), 4) << c.name << ": none left behind";
        EXPECT_LT(beside(walked, 360) + 8, beside(open, 360))
            << c.name << ": the shadow lies beside the figure again";
    }
    ShadowModel = disc;
    // The world never deletes its player; the fixture's world outlives this one.
    world.objects.erase(player.id);
}

int64_t triangles(const QXOBJData* mesh) {
    int64_t total = 0;
    for (const QXOBJVertexBlock& block : mesh->dataSet.blocks)
        total += block.drawIndexCount / 3;
    return total;
}

struct BlockBatch : LevelFixture {
    RYPhysicsWorld physics;
    RYBlockBatch batch;

    void SetUp() override {
        LevelFixture::SetUp();
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.physicsWorld = &physics;
    }
    // A block of colour (0 red, 1 blue, 4 grey) in cell (x, y, z).
    RYBlock* block(int x, int y, int z, int colour = 4) {
        RYBlock* b = new RYBlock;
        b->position = QXVec4(30.0f * x + 15, 30.0f * y + 15, 30.0f * z + 15, 1);
        world.addObject(b);
        b->setUp(&physics, colour, &world);
        return b;
    }
    void remove(RYBlock* b) {
        world.queueRemoval(b->id);
        world.carryOutRemovals();
    }
    const RYBlockBatch::Chunk& chunkAt(int x, int z) const {
        return batch.chunks[static_cast<size_t>(x / RYBlockBatch::chunkCells * batch.chunksZ +
                                                z / RYBlockBatch::chunkCells)];
    }
};

TEST_F(BlockBatch, NeighboursHideTheFacesBetweenThemUntilOneGoes) {
    RYBlock* lone = block(1, 2, 1); // in the air
    batch.update(world, 12.0f);
    const int64_t alone = triangles(chunkAt(1, 1).lit);
    int64_t inModel = 0;
    for (const QXOBJVertexBlock& b : DefaultBlockModel->dataSet.blocks)
        inModel += static_cast<int64_t>(b.indices.size()) / 3;
    EXPECT_EQ(alone, inModel) << "a lone block keeps every triangle of its model";
    EXPECT_EQ(triangles(chunkAt(1, 1).shadow), 12);

    RYBlock* right = block(2, 2, 1);
    block(1, 3, 1); // on top of the first
    batch.update(world, 12.0f);
    const int64_t three = triangles(chunkAt(1, 1).lit);
    EXPECT_LT(three, 3 * alone - 2 * alone / 12) << "two touching pairs hide at least a side each";
    EXPECT_EQ(triangles(chunkAt(1, 1).shadow), 36 - 4 * 2)
        << "the two faces between each touching pair of shadow boxes go";

    remove(right);
    batch.update(world, 12.0f);
    const int64_t two = triangles(chunkAt(1, 1).lit);
    EXPECT_GT(two, three - alone) << "the first block's right side is back";
    remove(lone);
    batch.update(world, 12.0f);
    EXPECT_EQ(triangles(chunkAt(1, 1).lit), alone) << "the top block stands alone again";

    // The floor hides what lies against it.
    block(7, 0, 7);
    batch.update(world, 12.0f);
    EXPECT_LT(triangles(chunkAt(7, 7).lit), alone - alone / 12);
}

TEST_F(BlockBatch, ChunksAreRebuiltOnlyWhenABlockInOrBesideThemChanges) {
    block(4, 0, 2); // the last column of chunk (0, 0), next to chunk (1, 0)
    block(12, 0, 12);
    batch.update(world, 12.0f);
    const int64_t first = batch.rebuilds;
    batch.update(world, 12.0f);
    EXPECT_EQ(batch.rebuilds, first) << "nothing changed, nothing rebuilt";

    // A block across the chunk border may cover the first block's side: both rebuild.
    RYBlock* neighbour = block(5, 0, 2);
    batch.update(world, 12.0f);
    EXPECT_EQ(batch.rebuilds, first + 2);
    EXPECT_EQ(chunkAt(4, 2).blockCount, 1);
    EXPECT_EQ(chunkAt(5, 2).blockCount, 1);
    neighbour->colour = 1; // a new colour is a new model
    batch.update(world, 12.0f);
    EXPECT_EQ(batch.rebuilds, first + 4);
    EXPECT_EQ(chunkAt(12, 12).blockCount, 1);

    // Turned blocks and blocks beyond the grid are drawn alone.
    RYBlock* turned = block(8, 0, 8);
    turned->orientation = QXQuat(0.5f, 0.0f, 1.0f, 0.0f);
    RYBlock* outside = block(25, 0, 3);
    batch.update(world, 12.0f);
    EXPECT_EQ(batch.loose, (std::vector<RYBlock*>{turned, outside}));
    EXPECT_EQ(chunkAt(8, 8).blockCount, 0);
}

TEST_F(BlockBatch, OnlyTilesWithBlocksOnThemAndAllAroundAreLeftOutOfTheFloor) {
    std::vector<RYBlock*> patch;
    for (int x = 5; x <= 7; ++x)
        for (int z = 5; z <= 7; ++z)
            patch.push_back(block(x, 0, z));
    block(6, 1, 12); // not on the floor
    batch.update(world, 12.0f);
    std::vector<uint8_t> expected(20 * 20, 0);
    expected[6 * 20 + 6] = 1;
    EXPECT_EQ(batch.hiddenTiles, expected) << "the middle of the patch only";

    remove(patch.back()); // a corner: the seam by the middle tile opens
    batch.update(world, 12.0f);
    EXPECT_EQ(batch.hiddenTiles, std::vector<uint8_t>(20 * 20, 0));
}

TEST_F(BlockBatch, AClusterAcrossAChunkBorderLooksAsItsBlocksDrawnOneByOne) {
    for (int x = 3; x <= 6; ++x)
        for (int z = 3; z <= 5; ++z)
            for (int y = 0; y <= (x + z) % 2; ++y)
                block(x, y, z, (x * 3 + z + y) % 2 == 0 ? 1 : 0);
    block(9, 0, 9, 4);
    batch.update(world, 12.0f);

    pass.transformations.setView(40, 260, -60, 150, 0, 160, 0, 1, 0);
    pass.transformations.updateViewProjection();
    auto frame = [&](auto drawBlocks) {
        QXProgram& program = begin();
        glEnable(GL_CULL_FACE);
        drawBlocks(program);
        glDisable(GL_CULL_FACE);
        return read();
    };
    const std::vector<unsigned char> chunked = frame([&](QXProgram& program) {
        pass.transformations.uploadModelView();
        pass.transformations.uploadModelViewProjection();
        for (const RYBlockBatch::Chunk& chunk : batch.chunks)
            if (chunk.blockCount > 0) chunk.lit->draw(program);
    });
    const std::vector<unsigned char> alone = frame([&](QXProgram& program) {
        for (const auto& entry : world.objects)
            static_cast<RYBlock*>(entry.second)->render(pass.transformations, program);
    });
    EXPECT_GT(lit(alone), 800L * 600 * 3 * 10) << "the cluster fills a good part of the view";
    // Rounding of world-space against translated vertices may move an edge pixel.
    EXPECT_LT(difference(chunked, alone), lit(alone) / 200)
        << "no hole where a hidden face was left out";
}
} // namespace

// Seen from straight above in the ambient light alone: the X of a red block
// crosses its centre and misses the middle of its sides, the O of a blue one
// is open in the middle and passes there, so the two differ in pattern and
// not only in hue; the floor is darker at the seams between its tiles.
TEST_F(BlockLevel, BlocksShowTheirEmblemsAndTheFloorItsGrid) {
    block(315, 15, 315, 0);
    block(375, 15, 315, 1);
    pass.transformations.setView(345, 260, 315, 345, 0, 315, 0, 0, 1);
    pass.transformations.updateViewProjection();
    QXProgram& program = begin();
    drawLevelContent(world, pass.transformations, program);
    const std::vector<unsigned char> pixels = read();
    struct Sample {
        float x;      // block centre
        bool xEmblem; // red: the X; blue: the O
    };
    for (const Sample& s : {Sample{315, true}, Sample{375, false}}) {
        const int centre = brightness(pixels, s.x, 30, 315);
        const int side = brightness(pixels, s.x, 30, 315 + 6.4f); // on the O's ring
        if (s.xEmblem)
            EXPECT_GT(centre, side + 60) << "the red block's X crosses its centre";
        else
            EXPECT_LT(centre + 60, side) << "the blue block's O is open in the middle";
    }
    EXPECT_GT(channel(pixels, 315, 30, 315, 0), channel(pixels, 315, 30, 315, 2) + 60);
    EXPECT_GT(channel(pixels, 375, 30, 315, 2), channel(pixels, 375, 30, 315, 0) + 60);

    const int seam = brightness(pixels, 300, 0, 375);
    const int tile = brightness(pixels, 315, 0, 375);
    EXPECT_LT(seam + 30, tile) << "the grid shows between the tiles";
}
