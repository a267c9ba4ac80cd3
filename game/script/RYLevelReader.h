// The level list reader: "Data/Level List.txt" names the level files in
// playing order, one path per line. A whole line is one entry, blanks
// included; empty lines are skipped, so a final line end adds no level.
#pragma once

#include "engine/text/QXTextFileStreamReader.h"
#include "engine/text/QXTokenizer.h"

#include <string>
#include <vector>

struct RYLevelReader : QXTextFileStreamReader {
    QXCharacterTable table;              // every byte a word character but NUL and line feed
    std::vector<std::string> levelFiles; // in playing order; a second list appends to the first

    RYLevelReader();

    void beginFile(std::string path) override;
    void readLine(std::string line) override;
    void endFile() override {}
};
