// The level list: one level file path per line, taken whole (blanks kept).
// A line that is empty or only blanks and tabs names no level and is skipped,
// so neither a blank line between entries nor the empty line after a final
// line end counts as a level.
#include "game/script/RYLevelReader.h"

RYLevelReader::RYLevelReader() {
    beginFile(std::string());
}

void RYLevelReader::beginFile(std::string) {
    // With no delimiter, the first token of a line is the whole line.
    table = DefaultTable;
    table.setAll(QXCharacterClass::Word);
    table.set('\0', QXCharacterClass::End);
    table.set('\n', QXCharacterClass::End);
}

void RYLevelReader::readLine(std::string line) {
    QXTokenizer tokens(line, table);
    std::string path = tokens.nextToken();
    if (path.find_first_not_of(" \t") != std::string::npos) levelFiles.push_back(path);
}
