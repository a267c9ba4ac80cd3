// Fuzzes the stance reader and writer: the input is a stance file; it is
// dumped, written back and read again, which must give the same entries.
#include "fuzz/skeleton_fuzz_support.h"

#include "engine/animation/QXQXCStanceData.h"

#include <cmath>

namespace {
bool close(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * std::fmax(std::fabs(a), std::fabs(b)) + 1e-37f;
}
// Line reading drops one carriage return before each line end, so a name
// that ends in one cannot survive a round trip; compare names without it.
std::string withoutFinalReturn(std::string name) {
    while (!name.empty() && name.back() == '\r')
        name.pop_back();
    return name;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    animation_fuzz::Fixture& fixture = animation_fuzz::Fixture::instance();
    const std::string path = fixture.writeInput("Choreography\\input.qxc", data, size);

    QXQXCStanceData stance;
    stance.read(path);
    stance.print("");

    const std::string copy = fixture.writeInput("Choreography\\copy.qxc", nullptr, 0);
    stance.write(copy);
    QXQXCStanceData back;
    back.read(copy);
    if (back.entries.size() != stance.entries.size()) __builtin_trap();
    for (size_t i = 0; i < stance.entries.size(); ++i) {
        const QXCOrientationMap& a = stance.entries[i];
        const QXCOrientationMap& b = back.entries[i];
        if (withoutFinalReturn(a.boneName) != withoutFinalReturn(b.boneName)) __builtin_trap();
        if (!close(a.angles.x, b.angles.x) || !close(a.angles.y, b.angles.y) ||
            !close(a.angles.z, b.angles.z))
            __builtin_trap();
    }
    return 0;
}
