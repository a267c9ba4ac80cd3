// Number conversions that give exactly what stream extraction ("C" locale)
// gives, without building a stream per value: the characters extraction
// would accept are collected by the same rules and converted once. Data
// files hold many numbers (an OBJ model: three or more per line).
#include "engine/text/QXTextConversions.h"

#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTokenizer.h"

#include <cfloat>   // Required for: FLT_MAX
#include <climits>  // Required for: INT_MAX, INT_MIN
#include <cmath>    // Required for: std::isinf()
#include <cstdlib>  // Required for: strtof_l()
#include <locale.h> // Required for: newlocale()

namespace {

bool isStreamSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t skipSpace(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isStreamSpace(text[i]))
        ++i;
    return i;
}

// The "C" locale for strtof_l: the process locale may be anything.
locale_t classicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

} // namespace

int toInt(std::string text) {
    size_t i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !isDigit(text[i])) return 0;
    // Saturates just past the int range; extraction clamps out-of-range values.
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit) value = limit;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float toFloat(std::string text) {
    size_t i = skipSpace(text);
    const size_t size = text.size();
    std::string accepted;
    if (i < size && (text[i] == '+' || text[i] == '-')) accepted += text[i++];
    bool foundMantissa = false;
    bool foundDecimal = false;
    bool foundExponent = false;
    while (i < size) {
        const char c = text[i];
        if (isDigit(c)) {
            accepted += c;
            foundMantissa = true;
        } else if (c == '.' && !foundDecimal && !foundExponent) {
            accepted += '.';
            foundDecimal = true;
        } else if ((c == 'e' || c == 'E') && !foundExponent && foundMantissa) {
            accepted += 'e';
            foundExponent = true;
            if (i + 1 < size && (text[i + 1] == '+' || text[i + 1] == '-')) accepted += text[++i];
        } else {
            break;
        }
        ++i;
    }
    // Extraction rejects a prefix that is not a whole number ("-", ".", "1e", "2e+").
    const char* begin = accepted.c_str();
    char* end = nullptr;
    const float value = strtof_l(begin, &end, classicLocale());
    if (end == begin || *end != '\0') return 0.0f;
    if (std::isinf(value)) return value > 0.0f ? FLT_MAX : -FLT_MAX;
    return value;
}

QXVec4 toVec4(std::string text) {
    QXTokenizer tokenizer(text, VectorTable);
    const float defaults[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float components[4];
    for (int i = 0; i < 4; ++i) {
        const std::string token = tokenizer.nextToken();
        components[i] = token.empty() ? defaults[i] : toFloat(token);
    }
    return QXVec4(components[0], components[1], components[2], components[3]);
}

QXVec4 toPoint(std::string text) {
    QXTokenizer tokenizer(text, VectorTable);
    const float x = toFloat(tokenizer.nextToken());
    const float y = toFloat(tokenizer.nextToken());
    const float z = toFloat(tokenizer.nextToken());
    return QXVec4(x, y, z, 1.0f);
}
