// In-place line scanning for the OBJ and MTL readers; see QXOBJLineScanner.h.
// Decimals convert in three tiers, each giving the correctly rounded float
// that the stream extraction behind toFloat gives: short decimals exactly in
// double arithmetic, other plain decimals through std::from_chars, and every
// other token (hex, "inf", trailing junk, out of range) through toFloat.
#include "engine/model/QXOBJLineScanner.h"

#include <charconv> // Required for: std::from_chars
#include <cstring>  // Required for: std::memcpy

#include "engine/text/QXTextConversions.h"

namespace {

bool isDelimiter(char c) {
    return c == ' ' || c == '\t';
}
bool isTupleDelimiter(char c) {
    return c == ' ' || c == '\t' || c == '/';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

#ifndef __EMSCRIPTEN__ // the browser build has no floating-point from_chars to guard
// True when token is [+-]digits[.digits][(e|E)[+-]digits] with at least one
// mantissa digit and nothing else: the form that from_chars and stream
// extraction read identically.
bool isPlainDecimal(std::string_view token) {
    size_t i = 0;
    const size_t n = token.size();
    if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
    bool mantissaDigit = false;
    while (i < n && isDigit(token[i])) {
        ++i;
        mantissaDigit = true;
    }
    if (i < n && token[i] == '.') {
        ++i;
        while (i < n && isDigit(token[i])) {
            ++i;
            mantissaDigit = true;
        }
    }
    if (!mantissaDigit) return false;
    if (i < n && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < n && (token[i] == '+' || token[i] == '-')) ++i;
        if (i == n || !isDigit(token[i])) return false;
        while (i < n && isDigit(token[i]))
            ++i;
    }
    return i == n;
}
#endif

// Clinger's fast path: a decimal m * 10^e with m < 10^15 (< 2^53) and
// |e| <= 22 is one correctly rounded double operation on exact operands.
// Rounding that double to float gives the correctly rounded float unless the
// double lies exactly halfway between two floats; such tokens go on to the
// next tier. The range keeps every result a normal float.
bool convertShortDecimal(std::string_view token, float& result) {
    static const double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const size_t n = token.size();
    size_t i = 0;
    bool negative = false;
    if (i < n && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    uint64_t mantissa = 0;
    int significantDigits = 0;
    int exponent = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < n; ++i) {
        const char c = token[i];
        if (isDigit(c)) {
            anyDigit = true;
            if ((mantissa != 0 || c != '0') && ++significantDigits > 15) return false;
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            if (inFraction) exponent -= 1;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    if (i < n && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (token[i] == '+' || token[i] == '-')) {
            negativeExponent = token[i] == '-';
            ++i;
        }
        if (i == n || !isDigit(token[i])) return false;
        int written = 0;
        for (; i < n && isDigit(token[i]); ++i)
            if (written < 10000) written = written * 10 + (token[i] - '0');
        exponent += negativeExponent ? -written : written;
    }
    if (i != n) return false;
    if (mantissa == 0) {
        result = negative ? -0.0f : 0.0f;
        return true;
    }
    if (exponent < -22 || exponent > 22) return false;
    double value = static_cast<double>(mantissa);
    value = exponent < 0 ? value / powersOfTen[-exponent] : value * powersOfTen[exponent];
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // The 29 fraction bits a float drops: exactly 1000...0 is a halfway case.
    if ((bits & 0x1FFFFFFFu) == 0x10000000u) return false;
    result = static_cast<float>(negative ? -value : value);
    return true;
}

} // namespace

QXOBJLineScanner::QXOBJLineScanner(std::string_view line) : text(line) {
    // The tokenizer's tables end every scan at NUL as well as at the line end.
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
}

std::string_view QXOBJLineScanner::nextToken() {
    const size_t n = text.size();
    while (position < n && isDelimiter(text[position]))
        ++position;
    const size_t start = position;
    while (position < n && !isDelimiter(text[position]))
        ++position;
    return text.substr(start, position - start);
}

std::string_view QXOBJLineScanner::restOfLine() {
    size_t start = position;
    size_t end = text.size();
    while (start < end && isDelimiter(text[start]))
        ++start;
    while (end > start && isDelimiter(text[end - 1]))
        --end;
    position = text.size();
    return text.substr(start, end - start);
}

bool QXOBJLineScanner::nextCorner(QXOBJVertexIndices& corner) {
    const size_t n = text.size();
    while (position < n && isDelimiter(text[position]))
        ++position;
    if (position == n) return false;
    // Corners of plain digits and slashes, the form exporters write, are read
    // in this one pass; anything else goes through toCorner.
    const size_t start = position;
    int32_t fields[3] = {-1, -1, -1};
    int field = 0;
    int32_t value = 0;
    int digits = 0;
    bool plain = true;
    const auto endField = [&] {
        if (field < 3) fields[field] = digits > 0 ? value - 1 : -1;
        ++field;
        value = 0;
        digits = 0;
    };
    for (; position < n && !isDelimiter(text[position]); ++position) {
        const char c = text[position];
        if (isDigit(c) && digits < 9) {
            value = value * 10 + (c - '0');
            ++digits;
        } else if (c == '/') {
            endField();
        } else {
            plain = false;
        }
    }
    if (!plain) {
        corner = toCorner(text.substr(start, position - start));
        return true;
    }
    endField();
    corner.position = fields[0];
    corner.texture = fields[1];
    corner.normal = fields[2];
    return true;
}

QXOBJVertexIndices QXOBJLineScanner::toCorner(std::string_view token) {
    std::string_view fields[3];
    for (std::string_view& field : fields) {
        const size_t slash = token.find('/');
        if (slash == std::string_view::npos) {
            field = token;
            break;
        }
        field = token.substr(0, slash);
        token.remove_prefix(slash + 1);
    }
    int32_t indices[3];
    for (int i = 0; i < 3; ++i) {
        // One-based in the file; 64 bits so that the smallest int cannot wrap.
        const int64_t index = fields[i].empty() ? -1 : static_cast<int64_t>(toInt(fields[i])) - 1;
        indices[i] = index < 0 ? -1 : static_cast<int32_t>(index);
    }
    QXOBJVertexIndices corner;
    corner.position = indices[0];
    corner.texture = indices[1];
    corner.normal = indices[2];
    return corner;
}

QXVec4 QXOBJLineScanner::toTuple(std::string_view text) {
    float values[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    size_t n = text.size();
    size_t i = 0;
    for (float& value : values) {
        while (i < n && isTupleDelimiter(text[i]))
            ++i;
        const size_t start = i;
        while (i < n && !isTupleDelimiter(text[i])) {
            if (text[i] == '\0') {
                n = i; // NUL ends the scan, as in the text layer's tables
                break;
            }
            ++i;
        }
        if (i == start) break; // every further token is empty too
        value = toFloat(text.substr(start, i - start));
    }
    return QXVec4(values[0], values[1], values[2], values[3]);
}

float QXOBJLineScanner::toFloat(std::string_view token) {
    float value = 0.0f;
    if (convertShortDecimal(token, value)) return value;
#ifndef __EMSCRIPTEN__
    // The browser build's C++ library has no floating-point from_chars; the
    // general conversion below rounds the same way, only more slowly.
    if (isPlainDecimal(token)) {
        const char* first = token.data();
        const char* last = first + token.size();
        if (*first == '+') ++first;
        const auto result = std::from_chars(first, last, value);
        if (result.ec == std::errc() && result.ptr == last) return value;
    }
#endif
    return ::toFloat(std::string(token));
}

int32_t QXOBJLineScanner::toInt(std::string_view token) {
    // Up to nine digits cannot overflow; longer or signed tokens are rare.
    if (!token.empty() && token.size() <= 9) {
        int32_t value = 0;
        size_t i = 0;
        for (; i < token.size() && isDigit(token[i]); ++i)
            value = value * 10 + (token[i] - '0');
        if (i == token.size()) return value;
    }
    return ::toInt(std::string(token));
}
