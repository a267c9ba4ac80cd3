// Differential fuzzing of the model readers' own line scanning against the
// text layer: for every line of the input, the tokens and rest of line must
// equal QXTokenizer's with WhitespaceTable, tuples must equal FaceTable
// tokens through toFloat, each token must convert like toFloat / toInt, and
// the one-pass corner reading must equal the field-by-field one.
#include "engine/model/QXOBJLineScanner.h"
#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTextConversions.h"
#include "engine/text/QXTokenizer.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkLine(const std::string& line) {
    std::string copy = line;
    QXTokenizer tokenizer(copy, WhitespaceTable);
    QXOBJLineScanner scanner(line);
    for (int i = 0; i < 3; ++i) {
        const std::string expected = tokenizer.nextToken();
        const std::string_view token = scanner.nextToken();
        if (token != expected) __builtin_trap();
        if (!sameBits(QXOBJLineScanner::toFloat(token), toFloat(expected)) ||
            QXOBJLineScanner::toInt(token) != toInt(expected))
            __builtin_trap();
    }
    QXOBJLineScanner byToken(line);
    QXOBJLineScanner byCorner(line);
    QXOBJVertexIndices corner;
    for (std::string_view token = byToken.nextToken(); !token.empty(); token = byToken.nextToken())
        if (!byCorner.nextCorner(corner) || !(corner == QXOBJLineScanner::toCorner(token)))
            __builtin_trap();
    if (byCorner.nextCorner(corner)) __builtin_trap();

    const std::string rest = tokenizer.restOfLine();
    if (scanner.restOfLine() != rest) __builtin_trap();

    std::string tupleText = rest;
    QXTokenizer faces(tupleText, FaceTable);
    float expected[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (float& value : expected) {
        const std::string token = faces.nextToken();
        if (!token.empty()) value = toFloat(token);
    }
    const QXVec4 tuple = QXOBJLineScanner::toTuple(rest);
    for (int i = 0; i < 4; ++i)
        if (!sameBits(tuple.elements[i], expected[i])) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const size_t feed = input.find('\n');
        checkLine(std::string(input.substr(0, feed)));
        if (feed == std::string_view::npos) break;
        input.remove_prefix(feed + 1);
    }
    return 0;
}
