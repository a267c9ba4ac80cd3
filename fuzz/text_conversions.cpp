// Fuzzes the number and vector conversions against stream extraction, which
// they must match exactly; vectors and points must come out finite.
#include "engine/text/QXTextConversions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>

namespace {

template <class T> T extracted(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    T value{};
    stream >> value;
    return value;
}

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(toInt(text) == extracted<int>(text));
    const float value = toFloat(text);
    const float expected = extracted<float>(text);
    check(value == expected && std::signbit(value) == std::signbit(expected));
    check(std::isfinite(value));

    const QXVec4 vector = toVec4(text);
    const QXVec4 point = toPoint(text);
    for (int i = 0; i < 4; ++i)
        check(std::isfinite(vector.elements[i]) && std::isfinite(point.elements[i]));
    check(point.w == 1.0f);
    return 0;
}
