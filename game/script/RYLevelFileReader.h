// The level script interpreter: one command per line places blocks, enemies,
// pickups, elevators, help signs and the player on the level grid and adds
// them to the world. A script cell (x, y, z) has z as its height and lies at
// world (30x, 30z, 30y). No line is a syntax error; unknown lines are echoed.
// docs/level-format.md is the authors' reference for every command.
#pragma once

#include "engine/text/QXTextFileStreamReader.h"
#include "engine/text/QXTokenizer.h"

#include <map>
#include <string>

struct RYWorld;
struct RYLevelFileReaderListener;
struct RYLevelPlacement;

struct RYLevelFileReader : QXTextFileStreamReader {
    // A file may loop and fill generously, but never without end: the grid
    // has 2000 cells, so these are far above any real level.
    static constexpr int maxLoopPasses = 10000; // all For passes of one file together
    static constexpr int maxLoopDepth = 32;     // For lines nested inside each other
    static constexpr int maxObjects = 4000;     // objects one file may make: twice the grid's cells
    static constexpr float cellSize = 30.0f;    // world units per grid cell

    QXCharacterTable table;   // words split at blank, tab, ',', '=' and ':'
    RYWorld* world = nullptr; // the world being filled; not owned
    std::string levelName;    // kept from the previous file until a "Level" line
    int length = 30;          // cells; read by "Add_Walls" and print only
    int width = 30;           //
    int height = 5;           // not reset between files
    int counter = 0;
    int cursorX = 0, cursorY = 0, cursorZ = 0; // default position of the commands
    int loopIndex = 0;                         // "loop_count"
    std::map<std::string, int> namedIntegers;  // "Store_Integer"; nothing reads it back

    int lineNumber = 0;                // 1-based line of the file last taken, loop bodies included
    int loopPassLimit = maxLoopPasses; // per file; only a fuzzer wants less
    int objectLimit = maxObjects;      //
    RYLevelFileReaderListener* listener = nullptr; // not owned; only the level tool sets one

    RYLevelFileReader();

    void beginFile(std::string path) override;
    void readLine(std::string line) override; // the command interpreter
    void print(std::string prefix) override;  // name, length, width, counter
    void endFile() override {}

    // An integer argument: "loop_count", the cursor "x"/"y"/"z", a chain such
    // as "x+y-2" read to the right (x + (y - 2)), else the number (0 if none).
    int evaluateArgument(const std::string& token) const;

    // The makers, each the one place where a command meets the class it makes.
    void createBlock(int x, int y, int z, int colourIndex);
    void createEnemy(int x, int y, int z, const std::string& type);
    void createIntelligence(int x, int y, int z, const std::string& type, int lowerX, int lowerY,
                            int upperX, int upperY);
    void createPickup(int x, int y, int z, const std::string& type);
    void createElevator(int x, int y, int z1, int z2);
    void placePlayer(int x, int y, int z, int grey, int destroy, int red);
    // A help sign at grid (a, b, c), fractions allowed; radius in world units.
    void addHelpTrigger(float a, float b, float c, float radius, const std::string& name);

private:
    void runLoop(QXTokenizer& tokens);
    void readBlock(QXTokenizer& tokens);
    void readColumn(QXTokenizer& tokens, int colourIndex);
    void readBox(QXTokenizer& tokens);
    void readEnemy(QXTokenizer& tokens, bool pet);
    void readIntelligence(QXTokenizer& tokens);
    void readIntelligenceFixed(QXTokenizer& tokens, const std::string& type);
    void readPickup(QXTokenizer& tokens);
    void readPickupFixed(QXTokenizer& tokens, const std::string& type);
    void readElevator(QXTokenizer& tokens);
    void readPlayer(QXTokenizer& tokens);
    void readPlayerFixed(QXTokenizer& tokens);
    void addWalls();
    void addHelpSign(QXTokenizer& tokens);
    // "Mood NAME": the world's mood; an unknown name keeps the one set so far
    // and is echoed like a line that is no command.
    void readMood(const std::string& name, const std::string& line);

    bool takeObjectSlot(); // false (and says so once) when the file has made objectLimit
    void placed(const RYLevelPlacement& placement); // tells the listener, if any
    void notMadeYet(const char* className);         // one console line for a skipped maker
    void reportLimit(bool& said, const std::string& message); // once per file per limit

    int loopDepth = 0;      // For lines being run right now
    int loopPassesLeft = 0; // of loopPassLimit, for this file
    int objectsLeft = 0;    // of objectLimit, for this file
    bool loopLimitSaid = false, depthLimitSaid = false, objectLimitSaid = false;
};

// The block colour index of a colour word ("red" 0 ... "target" 7, else 8).
int colourIndex(const std::string& word);
