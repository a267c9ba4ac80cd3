// Fuzzes the skeleton reader: the input is a skeleton file beside the
// fixture's bone model. Every instance built from it is updated with the
// fixture's choreography and its tree walked on a matrix stack, which must
// end balanced whatever relations and anchor the file gives.
#include "fuzz/skeleton_fuzz_support.h"

#include "engine/animation/QXSkeleton.h"
#include "engine/math/QXTransformations.h"
#include "engine/render/QXProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    animation_fuzz::Fixture& fixture = animation_fuzz::Fixture::instance();
    const std::string path = fixture.writeInput("input.qxs", data, size);

    QXQXSSkeletonData skeleton;
    skeleton.parse(path);
    skeleton.print("");
    auto instance = skeleton.createSkeleton(fixture.choreography);
    // Parsed models were never uploaded, so the walk runs without drawing them.
    for (auto& bone : instance->bones)
        bone->model = nullptr;

    QXTransformations transformations;
    QXProgram program;
    for (int update = 0; update < 3; ++update) {
        instance->update();
        instance->draw(transformations, program);
        if (transformations.matrixStack.topIndex != 0 ||
            transformations.matrixStack.overflowDepth != 0)
            __builtin_trap(); // the walk left the stack unbalanced
    }
    return 0;
}
