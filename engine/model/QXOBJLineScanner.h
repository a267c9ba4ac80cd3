// The scanning of OBJ and MTL lines, done in place over a view of the line.
// It splits exactly as the text layer's tokenizer does with WhitespaceTable
// (keyword lines) and FaceTable (number tuples): the first NUL ends the line,
// blanks and tabs (and slashes in tuples) separate tokens. Numbers in the
// plain decimal form are converted here; anything else goes to toFloat and
// toInt, so every token converts to the same value as through the text layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/QXVec4.h"
#include "engine/model/QXOBJVertexIndices.h"

struct QXOBJLineScanner {
    explicit QXOBJLineScanner(std::string_view line);

    // The next blank- or tab-separated token; empty at the end of the line.
    std::string_view nextToken();
    // What is left of the line without its leading and trailing blanks and tabs.
    std::string_view restOfLine();
    // The next token read as a face corner (toCorner); false at the end of the line.
    bool nextCorner(QXOBJVertexIndices& corner);

    // Up to four numbers separated by blanks, tabs or slashes: a missing x, y
    // or z is 0 and a missing w is 1.
    static QXVec4 toTuple(std::string_view text);
    static float toFloat(std::string_view token);
    static int32_t toInt(std::string_view token);
    // 'p', 'p/t', 'p//n' or 'p/t/n', one-based; fields after the third are
    // ignored. An empty field, or one naming no entry (0, negative), is -1.
    static QXOBJVertexIndices toCorner(std::string_view token);

private:
    std::string_view text;
    size_t position = 0;
};
