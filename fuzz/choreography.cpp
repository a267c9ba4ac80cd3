// Fuzzes the choreography reader: the input is a choreography beside the
// fixture's stance sets, read against the fixture skeleton. A skeleton
// instance then plays it for 150 updates with a request every fifth, for
// every set index in turn and the indices just outside the list (all of
// them for up to 28 sets, more than any shipped choreography has).
#include "fuzz/skeleton_fuzz_support.h"

#include "engine/animation/QXSkeleton.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    animation_fuzz::Fixture& fixture = animation_fuzz::Fixture::instance();
    const std::string path = fixture.writeInput("Choreography\\input.qxa", data, size);

    QXQXAChoreographyManagerData choreography;
    choreography.skeleton = &fixture.skeleton;
    choreography.read(path);
    auto instance = fixture.skeleton.createSkeleton(choreography);

    const int sets = static_cast<int>(choreography.entries.size());
    for (int update = 0; update < 150; ++update) {
        if (update % 5 == 0) instance->requestStanceSet((update / 5) % (sets + 2) - 1);
        instance->update();
        const int playing = instance->currentStanceSet();
        if (playing < (sets == 0 ? -1 : 0) || playing >= sets) __builtin_trap();
    }
    for (const QXStanceSetEntry& entry : choreography.entries)
        if (choreography.stanceSetIndex(entry.name) < 0) __builtin_trap();
    return 0;
}
