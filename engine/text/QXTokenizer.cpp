// Table-driven scanning; see QXTokenizer.h. Every loop also stops at the end
// of the string, so a table without an End class for line feed, or a string
// changed behind the tokenizer's back, cannot make it read past the end.
#include "engine/text/QXTokenizer.h"

QXTokenizer::QXTokenizer(std::string& text, const QXCharacterTable& table)
    : text(text), table(table) {
    this->text.push_back('\n');
}

// Keeps position inside the string and returns its size.
static int clampedSize(const std::string& text, int& position) {
    const int size = static_cast<int>(text.size());
    if (position < 0 || position > size) position = position < 0 ? 0 : size;
    return size;
}

std::string QXTokenizer::nextToken() {
    const int size = clampedSize(text, position);
    while (position < size && table.classOf(text[position]) == QXCharacterClass::Delimiter)
        ++position;
    const int start = position;
    bool valid = true;
    while (position < size) {
        const QXCharacterClass kind = table.classOf(text[position]);
        if (kind == QXCharacterClass::Delimiter || kind == QXCharacterClass::End) break;
        if (kind != QXCharacterClass::Word) valid = false;
        ++position;
    }
    if (!valid) return std::string();
    return text.substr(start, position - start);
}

std::string QXTokenizer::restOfLine() {
    const int size = clampedSize(text, position);
    while (position < size && table.classOf(text[position]) == QXCharacterClass::Delimiter)
        ++position;
    const int start = position;
    int stop = position; // just after the last Word or Other character seen
    while (position < size) {
        const QXCharacterClass kind = table.classOf(text[position]);
        if (kind == QXCharacterClass::End) break;
        ++position;
        if (kind != QXCharacterClass::Delimiter) stop = position;
    }
    return text.substr(start, stop - start);
}
