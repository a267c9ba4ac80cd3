// One scan over one line, driven by a QXCharacterTable. Starting a scan
// appends a line feed to the scanned string itself, so callers hand it a
// string it may change (readers give it their by-value copy of the line).
// The scan never reads past the end of the string, whatever the table says.
#pragma once

#include "engine/text/QXCharacterTable.h"

#include <string>

struct QXTokenizer {
    int position = 0;              // index of the next character to look at
    std::string& text;             // scanned in place, not owned
    const QXCharacterTable& table; // not owned; must outlive the tokenizer

    QXTokenizer(std::string& text, const QXCharacterTable& table);
    // A scan needs a string and a table that outlive it.
    QXTokenizer(std::string&& text, const QXCharacterTable& table) = delete;
    QXTokenizer(std::string& text, QXCharacterTable&& table) = delete;

    // The next token, or "" when it holds an Other character or the scan has ended.
    std::string nextToken();
    // Everything up to the end of the scan, without leading and trailing delimiters.
    std::string restOfLine();
};
