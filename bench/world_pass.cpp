// Cost of the world's per-frame pass on dense levels: a full 20 x 20 floor of
// blocks, further layers at 50% fill and 40 player-sized boxes walking about
// on them, from 500 to 4000 objects. The pass must grow linearly with the
// number of objects: the grid is rebuilt by counting and every neighbourhood
// is a fixed few cells. Run on an optimised build:
//   cmake -DCELLBREAKER_BENCH=ON -DCMAKE_BUILD_TYPE=Release && bench_world_pass
#include <benchmark/benchmark.h>

#include <algorithm> // Required for: std::shuffle
#include <memory>
#include <random>
#include <vector>

#include "game/level/RYWorld.h"
#include "game/objects/RYBlock.h"
#include "game/objects/RYObjectKind.h"
#include "game/physics/RYPhysicsObject.h"
#include "game/physics/RYPhysicsWorld.h"

namespace {

constexpr int walkers = 40;
constexpr int side = 20; // cells per side of the level

// A box the size of the player that walks like one: pushed along its
// heading every pass, turning every 60 passes, kept inside the arena.
struct Walker : RYGameObject {
    QXVec4 heading{0.4f, 0.0f, 0.0f, 1.0f};
    int turnIn = 60;
    std::minstd_rand* random = nullptr;

    void update() override {
        if (--turnIn == 0) {
            turnIn = 60;
            const int direction = static_cast<int>((*random)() % 4);
            const float dx[4] = {0.4f, -0.4f, 0.0f, 0.0f};
            const float dz[4] = {0.0f, 0.0f, 0.4f, -0.4f};
            heading = QXVec4(dx[direction], 0.0f, dz[direction], 1.0f);
        }
        applyImpulse(heading);
        keepInArena();
        RYGameObject::update();
    }
};

struct DenseLevel {
    RYPhysicsWorld physics;
    RYGameObject player; // stays in its corner; the world needs one
    std::unique_ptr<RYWorld> world;
    std::minstd_rand random{12345};

    explicit DenseLevel(int objectCount) {
        physics.configure(QXVec4(0, -0.3f, 0, 1), QXVec4(0, 0, 0, 1), QXVec4(600, 600, 600, 1));
        world.reset(new RYWorld);
        world->setUpWithPlayer(&physics, nullptr, &player);
        player.position = QXVec4(15, 585, 15, 1);
        player.kind = RYObjectKind::Player;
        world->addObject(&player);
        player.init(&physics, world.get());

        // Floor layer, then layers at 50% fill (a shuffled half of each
        // layer's cells) up to the wanted count, leaving room for the walkers.
        int blocks = objectCount - walkers - 1;
        std::vector<bool> freeOnLayerOne(side * side, true);
        for (int layer = 0; layer < side && blocks > 0; ++layer) {
            std::vector<int> cells(side * side);
            for (int c = 0; c < side * side; ++c)
                cells[c] = c;
            std::shuffle(cells.begin(), cells.end(), random);
            const int fill = layer == 0 ? side * side : side * side / 2;
            for (int n = 0; n < fill && blocks > 0; ++n, --blocks) {
                const int c = cells[n];
                addBlock(30.0f * (c % side), 30.0f * layer, 30.0f * (c / side));
                if (layer == 1) freeOnLayerOne[c] = false;
            }
        }
        // Walkers start in free cells of the first layer above the floor.
        int placed = 0;
        for (int c = 0; c < side * side && placed < walkers; c += 3) {
            if (!freeOnLayerOne[c]) continue;
            Walker* walker = new Walker;
            walker->random = &random;
            walker->boxMin = QXVec4(-14, -15, -14, 1);
            walker->boxMax = QXVec4(14, 15, 14, 1);
            walker->mobility = 1;
            walker->collidable = true;
            walker->gravity = true;
            walker->kind = RYObjectKind::BasicEnemy;
            walker->turnIn = 1 + placed;
            walker->position = QXVec4(30.0f * (c % side) + 15, 46, 30.0f * (c / side) + 15, 1);
            world->addObject(walker);
            walker->init(&physics, world.get());
            ++placed;
        }
    }

    void addBlock(float x, float y, float z) {
        RYBlock* block = new RYBlock;
        block->position = QXVec4(x, y, z, 1);
        world->addObject(block);
        block->setUp(&physics, 4, world.get());
    }
};

void BM_WorldPass(benchmark::State& state) {
    DenseLevel level(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) // let the walkers settle onto the blocks
        level.world->runPass();
    for (auto _ : state) {
        level.world->runPass();
    }
    // The pass clears its contacts, so one more step shows how many there are.
    level.physics.step();
    state.counters["objects"] = static_cast<double>(level.world->objects.size());
    state.counters["contacts/pass"] = static_cast<double>(level.physics.collisions.count);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_WorldPass)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
