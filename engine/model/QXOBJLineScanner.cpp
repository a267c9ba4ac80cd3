// In-place line scanning for the OBJ and MTL readers; see QXOBJLineScanner.h.
// The decimal fast path hands the token to std::from_chars, which rounds
// correctly like the stream extraction behind toFloat; tokens it does not
// cover (signs other than one leading '-', hex, "inf", trailing junk,
// out-of-range values) take the text layer's own conversion.
#include "engine/model/QXOBJLineScanner.h"

#include <charconv> // Required for: std::from_chars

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

QXVec4 QXOBJLineScanner::toTuple(std::string_view text) {
    float values[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const size_t n = text.find('\0') == std::string_view::npos ? text.size() : text.find('\0');
    size_t i = 0;
    for (float& value : values) {
        while (i < n && isTupleDelimiter(text[i]))
            ++i;
        const size_t start = i;
        while (i < n && !isTupleDelimiter(text[i]))
            ++i;
        if (i == start) break; // every further token is empty too
        value = toFloat(text.substr(start, i - start));
    }
    return QXVec4(values[0], values[1], values[2], values[3]);
}

float QXOBJLineScanner::toFloat(std::string_view token) {
    if (isPlainDecimal(token)) {
        const char* first = token.data();
        const char* last = first + token.size();
        if (*first == '+') ++first;
        float value = 0.0f;
        const auto result = std::from_chars(first, last, value);
        if (result.ec == std::errc() && result.ptr == last) return value;
    }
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
