// The model readers scan lines in place instead of through QXTokenizer and
// convert plain decimals with from_chars. These tests hold the fast path to
// the text layer's results: same tokens, same rest of line, same numbers.
#include "engine/model/QXOBJLineScanner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

#include "engine/model/QXOBJCornerMap.h"
#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTextConversions.h"
#include "engine/text/QXTokenizer.h"

namespace {

// The tuple as the text layer reads it: FaceTable tokens through toFloat.
QXVec4 referenceTuple(std::string text) {
    // The unqualified toFloat used below is the text layer's own function, so this reading shares
    // no conversion code with the scanner it is compared against.
    QXTokenizer tokenizer(text, FaceTable);
    // These are the values a short tuple keeps: with "1 2" only the first two change and the
    // result is (1, 2, 0, 1). A fifth token is never asked for.
    float values[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (float& value : values) {
        const std::string token = tokenizer.nextToken();
        if (!token.empty()) value = toFloat(token);
    }
    return QXVec4(values[0], values[1], values[2], values[3]);
}

// Compares bytes because == would call 0 and -0 equal and a NaN unequal to itself, and the token
// list holds both "-0" and "-nan".
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(QXOBJLineScanner, SplitsLinesLikeTheWhitespaceTable) {
    // The two strings with a NUL inside are built with explicit lengths, 8 and 4; without them the
    // constructor would stop at the NUL and the bytes after it would never be tested.
    const std::string lines[] = {
        "",
        " \t ",
        "v 1 2 3",
        "  usemtl   two words \t ",
        "f 1/2/3\t4//5 6",
        "Model:Body",
        std::string("v 1\0 2 3", 8),
        std::string("\0v 1", 4),
        "\r v\r 1\r",
        "\x80\xff \x01",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line));
        // Each round starts afresh and takes 0 to 3 tokens before asking for the rest, so the rest
        // is compared from the line's start, from its middle and after the tokens have run out.
        for (int tokensBeforeRest = 0; tokensBeforeRest < 4; ++tokensBeforeRest) {
            std::string copy = line;
            QXTokenizer tokenizer(copy, WhitespaceTable);
            QXOBJLineScanner scanner(line);
            for (int i = 0; i < tokensBeforeRest; ++i)
                EXPECT_EQ(std::string(scanner.nextToken()), tokenizer.nextToken());
            EXPECT_EQ(std::string(scanner.restOfLine()), tokenizer.restOfLine());
            // Both readers must also agree on what restOfLine leaves behind for a later call.
            EXPECT_EQ(std::string(scanner.nextToken()), tokenizer.nextToken());
        }
    }
}

TEST(QXOBJLineScanner, NumbersConvertExactlyAsTheTextLayerConverts) {
    // Several tokens sit on a boundary. 3.4028235e38 rounds to the largest float while
    // 3.4028236e38 overflows. 1.00000005960464477539062500001 lies just above the midpoint between
    // 1 and the next float; converting through double first would land on the midpoint and round
    // down to 1.
    const char* const tokens[] = {
        "0",
        "-0",
        "+1.5",
        ".5",
        "5.",
        "-.5e1",
        "1e10",
        "1E+10",
        "1e-10",
        "1e40",
        "-1e40",
        "1e-50",
        "1.5e",
        "1e+",
        "inf",
        "-nan",
        "0x10",
        "12abc",
        "",
        "-",
        "+",
        ".",
        "..5",
        "1.17549435e-38",
        "1.4e-45",
        "3.4028235e38",
        "3.4028236e38",
        "0.1",
        "1.00000005960464477539062500001",
        "0.000000000000000000000000000000000000000000001",
        "123456789012345678901234567890",
        "2147483647",
        "2147483648",
        "-2147483648",
        "-5",
        "+7",
        "0009",
        "999999999",
        "1234567890",
        "1,5",
        "\v7",
        "7\v",
    };
    for (const char* token : tokens) {
        SCOPED_TRACE(token);
        EXPECT_TRUE(sameBits(QXOBJLineScanner::toFloat(token), toFloat(token)));
        EXPECT_EQ(QXOBJLineScanner::toInt(token), toInt(token));
    }
    // Random decimals in the forms exporters write.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        char text[64];
        // The format repeats every 3 steps and the divisor every 20, so 60 steps pair each format
        // with each divisor from 1 to 524288. Step 19 prints with "%.9g" after dividing by 524288.
        std::snprintf(text, sizeof text, i % 3 == 0 ? "%.6f" : (i % 3 == 1 ? "%.9g" : "%.3e"),
                      value(random) / (1 << (i % 20)));
        ASSERT_TRUE(sameBits(QXOBJLineScanner::toFloat(text), toFloat(text))) << text;
    }
}

TEST(QXOBJLineScanner, TuplesReadLikeFaceTableTokens) {
    const std::string texts[] = {"",     "1 2",     "1/2/3",    "\t1  2 3 4 5",
                                 "1//2", "a b c d", "1e3/-2 /", std::string("1 2\0 3", 6)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const QXVec4 fast = QXOBJLineScanner::toTuple(text);
        const QXVec4 reference = referenceTuple(text);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(sameBits(fast.elements[i], reference.elements[i])) << i;
    }
}

TEST(QXOBJLineScanner, OnePassCornersEqualTheFieldByFieldReading) {
    const char* const lines[] = {
        "1 2/3 4//5 6/7/8",
        "1/2/3/4 /5/ // /",
        "0/0/0 10/-1/+2 1abc",
        "999999999/1/1",
        "1000000000/1 12345678901234567890//3",
        "\t 7/8/9\t \t",
        "a/b/c 1//x 3/4/5/6/7",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        // The two scanners walk the line in step, so nextCorner must consume exactly one
        // whitespace token. If it stopped after the third field of "1/2/3/4", its next call would
        // start at "/4" and every later comparison would be off.
        QXOBJLineScanner byToken(line);
        QXOBJLineScanner byCorner(line);
        QXOBJVertexIndices corner;
        for (std::string_view token = byToken.nextToken(); !token.empty();
             token = byToken.nextToken()) {
            ASSERT_TRUE(byCorner.nextCorner(corner)) << token;
            EXPECT_EQ(corner, QXOBJLineScanner::toCorner(token)) << token;
        }
        EXPECT_FALSE(byCorner.nextCorner(corner));
    }
    EXPECT_EQ(QXOBJLineScanner::toCorner("999999999/1/2147483647"),
              (QXOBJVertexIndices{999999998, 0, 2147483646}));
    // A negative, an empty and a zero field all become -1. Subtracting 1 from -2147483648 would
    // overflow, so the lower limit is tested here.
    EXPECT_EQ(QXOBJLineScanner::toCorner("-2147483648//0"), (QXOBJVertexIndices{-1, -1, -1}));
}

TEST(QXOBJCornerMap, AgreesWithAnOrderedMapThroughGrowth) {
    std::mt19937 random(11);
    // The range gives 302 values per field, about 27.5 million corners, so most draws insert and
    // roughly 45 of the 50000 are expected to repeat.
    std::uniform_int_distribution<int32_t> index(-1, 300);
    QXOBJCornerMap map;
    std::map<QXOBJVertexIndices, int32_t> reference;
    for (int i = 0; i < 50000; ++i) {
        const QXOBJVertexIndices corner{index(random), index(random), index(random)};
        const auto found = reference.find(corner);
        // A new corner takes the next free number, the count so far; a repeated one keeps the
        // number from its first insertion.
        const int32_t expected =
            found == reference.end() ? static_cast<int32_t>(reference.size()) : found->second;
        ASSERT_EQ(map.find(corner), found == reference.end() ? -1 : expected);
        ASSERT_EQ(map.findOrInsert(corner, static_cast<int32_t>(reference.size())), expected);
        // Must follow the checks: inserting earlier would raise reference.size() and offer the map
        // a number one too high. For a repeated corner emplace changes nothing.
        reference.emplace(corner, expected);
    }
    EXPECT_EQ(map.size(), reference.size());
}
