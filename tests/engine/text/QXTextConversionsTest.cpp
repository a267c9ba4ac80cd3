// Text-to-number and text-to-vector conversions of data values. The numbers
// must agree with stream extraction, which the data formats were written
// against, also on malformed text; text without a number gives 0.
#include "engine/text/QXTextConversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What extraction gives, with the C++11 rules: 0 on failure, clamped when out of range.
template <class T> T extracted(const std::string& text) {
    std::istringstream stream(text);
    // The global locale could use another decimal sign or group digits. The classic one pins the
    // expected values, so "3,5" stops at the comma and reads 3.
    stream.imbue(std::locale::classic());
    // On empty or blank text, extraction fails before it writes anything, so this zero is what
    // comes back.
    T value{};
    stream >> value;
    return value;
}

// Well-formed, malformed and out-of-range numbers as they appear in data files.
const std::vector<std::string> numberTexts = {
    "0",
    "12",
    "-7",
    "+5",
    "  \t42",
    "\n\v\f\r3",
    "12abc",
    "2.7",
    "-2.7",
    ".5",
    "-.5",
    "5.",
    "1e3",
    "1E3",
    "1e+3",
    "2.5e-2",
    "1e",
    "1e+",
    "2e-x",
    "e5",
    ".e5",
    ".",
    "-",
    "+",
    "+-1",
    "--1",
    "- 1",
    "0x1A",
    "007",
    "1.2.3",
    "1e5e3",
    "1e5.3",
    "3,5",
    "(1.5",
    "nan",
    "inf",
    "-inf",
    "",
    "   ",
    "abc",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "99999999999999999999999",
    "-99999999999999999999999",
    "3.4e38",
    "3.5e38",
    "1e999",
    "-1e999",
    "1e-50",
    "1e-40",
    "0.000000000000000000000000000000000000000000001",
    std::string("1\0002", 3),
    "\xff"
    "1",
    "1\xff",
    "00000000000000000000001.5",
};

} // namespace

TEST(QXTextConversions, NumbersAgreeWithStreamExtraction) {
    for (const std::string& text : numberTexts) {
        SCOPED_TRACE("'" + text + "'");
        // Digits are read as decimal, up to the first character that cannot belong to an int:
        // "007" gives 7, "0x1A" stops after the 0, and "1e3" gives 1.
        EXPECT_EQ(toInt(text), extracted<int>(text));
        const float expected = extracted<float>(text);
        const float value = toFloat(text);
        EXPECT_EQ(value, expected);
        // EXPECT_EQ takes 0.0f and -0.0f as equal, so the sign is compared on its own; a lone "-"
        // must not come back as a negative zero.
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
        // Equality alone would let an infinity through if both sides gave one. "3.5e38" has to
        // clamp to FLT_MAX, and "inf" counts as no number.
        EXPECT_TRUE(std::isfinite(value));
    }
}

TEST(QXTextConversions, NumbersAsTheDataFilesUseThem) {
    struct Case {
        std::string text;
        int integer;
        float real;
    };
    // Written-out results, so this test does not lean on the library's extraction. For "1e" the
    // int stops before the e and keeps 1, while the float takes the e as an unfinished exponent
    // and fails to 0. 4294967296 is 2^32: it must clamp to INT_MAX, where plain wrapping would
    // give 0, and a float holds it exactly.
    const std::vector<Case> cases = {
        {"12abc", 12, 12.0f},
        {"2.7", 2, 2.7f},
        {"  -3", -3, -3.0f},
        {"", 0, 0.0f},
        {"none", 0, 0.0f},
        {"1e", 1, 0.0f},
        {"1e999", 1, FLT_MAX},
        {"-1e999", -1, -FLT_MAX},
        {"4294967296", INT_MAX, 4294967296.0f},
        {"-4294967296", INT_MIN, -4294967296.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(toInt(c.text), c.integer);
        EXPECT_EQ(toFloat(c.text), c.real);
    }
}

TEST(QXTextConversions, VectorsAndPoints) {
    struct Case {
        std::string text;
        float vector[4]; // toVec4 (plain floats: the cases live in a vector)
        float point[4];  // toPoint
    };
    // Components that the text lacks come from (0, 0, 0, 1), but a token without a number counts
    // as a given 0: "x y z w" therefore has w 0 in toVec4, not 1. toPoint keeps w at 1 whatever
    // the fourth token says. A run of separators counts as one, and a fifth number is ignored.
    const std::vector<Case> cases = {
        {"(1.5, 2, 3)", {1.5f, 2, 3, 1}, {1.5f, 2, 3, 1}},
        {"1 2", {1, 2, 0, 1}, {1, 2, 0, 1}},
        {"", {0, 0, 0, 1}, {0, 0, 0, 1}},
        {"(0, 90, -45, 0.5)", {0, 90, -45, 0.5f}, {0, 90, -45, 1}},
        {"\t1,2,,3 4 5", {1, 2, 3, 4}, {1, 2, 3, 1}},
        {"x y z w", {0, 0, 0, 0}, {0, 0, 0, 1}},
        {"(1e999, -1e999)", {FLT_MAX, -FLT_MAX, 0, 1}, {FLT_MAX, -FLT_MAX, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const QXVec4 vector = toVec4(c.text);
        const QXVec4 point = toPoint(c.text);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(vector.elements[i], c.vector[i]) << "toVec4 component " << i;
            EXPECT_EQ(point.elements[i], c.point[i]) << "toPoint component " << i;
        }
    }
}
