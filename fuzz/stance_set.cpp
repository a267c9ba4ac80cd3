// Fuzzes the stance-set reader: the input is a stance set beside the
// fixture's stance files, read against the fixture skeleton. Every stance
// must give one orientation per bone, and a player built from the set is
// stepped and applied to a skeleton instance.
#include "fuzz/skeleton_fuzz_support.h"

#include "engine/animation/QXQXMStanceSetData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/animation/QXStanceSetPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    animation_fuzz::Fixture& fixture = animation_fuzz::Fixture::instance();
    const std::string path = fixture.writeInput("Choreography\\input.qxm", data, size);

    QXQXMStanceSetData set;
    set.skeleton = &fixture.skeleton;
    set.read(path);
    set.print("");
    for (const QXQXCStanceData& stance : set.stances)
        if (stance.stanceOrientations.size() != fixture.skeleton.bones.size()) __builtin_trap();

    static auto instance = fixture.skeleton.createSkeleton(fixture.choreography);
    QXStanceSetPlayer player(set);
    QXStanceSetPlayer* playing = &player;
    for (int update = 0; update < 200; ++update) {
        playing = playing->advance();
        if (playing != &player) __builtin_trap(); // without a successor it starts again
        playing->apply(*instance);
    }
    return 0;
}
