// The level interpreter's core: the character table, the command table in
// its fixed order, the line dispatch, argument values and the For loop. The
// argument lists live in RYLevelFileReader_arguments.cpp, the makers that
// meet the object classes in RYLevelFileReader_makers.cpp.
#include "game/script/RYLevelFileReader.h"

#include "engine/text/QXTextConversions.h"
#include "game/level/RYMood.h"
#include "game/level/RYWorld.h"
#include "game/script/RYLevelFileReaderListener.h"

#include <climits>  // Required for: INT_MAX, INT_MIN
#include <iostream> // Required for: std::cout
#include <unordered_map>

namespace {

// Runs a level script one line at a time: readLine looks up a line's first word in a table built
// once, and the matching branch sets a field, moves the cursor or hands the remaining tokens to
// another method. A For line takes its body from the file itself and feeds it back to readLine, so
// those two call each other. The cursor, the loop index and the remaining budgets are shared by
// these calls and last from line to line; beginFile resets them and must run before each file.
enum class Command {
    Level,
    Length,
    Width,
    Height,
    CursorX,
    CursorY,
    CursorZ,
    Loop,
    IncrementCounter,
    StoreInteger,
    Block,
    Column,
    Box,
    Enemy,
    Pet,
    Intelligence,
    IntelligenceFixed,
    PickupFixed,
    Pickup,
    Elevator,
    PlayerFixed,
    Player,
    AddWalls,
    HelpSign,
    Mood,
    CameraTurn,
};

// The lookup table is keyed by the word, so its value holds just the other two columns of a
// CommandWord row.
struct CommandEntry {
    Command command;
    int colourIndex; // the colour of a column shorthand; unused otherwise
};

struct CommandWord {
    const char* word;
    Command command;
    int colourIndex;
};

// In the order the words are matched; a word listed twice keeps its first row.
const CommandWord commandWords[] = {
    {"Level", Command::Level, 0},
    {"Mood", Command::Mood, 0},
    {"Camera_Turn", Command::CameraTurn, 0},
    {"Length", Command::Length, 0},
    {"length", Command::Length, 0},
    {"Width", Command::Width, 0},
    {"width", Command::Width, 0},
    {"Height", Command::Height, 0},
    {"height", Command::Height, 0},
    {"x", Command::CursorX, 0},
    {"y", Command::CursorY, 0},
    {"z", Command::CursorZ, 0},
    {"For", Command::Loop, 0},
    {"for", Command::Loop, 0},
    {"Increment_Counter", Command::IncrementCounter, 0},
    {"Store_Integer", Command::StoreInteger, 0},
    {"Create_Block", Command::Block, 0},
    {"create_block", Command::Block, 0},
    {"Create_block", Command::Block, 0},
    {"Block", Command::Block, 0},
    {"block", Command::Block, 0},
    {"redblock", Command::Column, 0},
    {"red", Command::Column, 0},
    {"blueblock", Command::Column, 1},
    {"blue", Command::Column, 1},
    {"greenblock", Command::Column, 2},
    {"green", Command::Column, 2},
    {"greyblock", Command::Column, 4},
    {"grayblock", Command::Column, 4},
    {"grey", Command::Column, 4},
    {"blackblock", Command::Column, 5},
    {"black", Command::Column, 5},
    {"goalblock", Command::Column, 6},
    {"whiteblock", Command::Column, 6},
    {"goal", Command::Column, 6},
    {"targetblock", Command::Column, 7},
    {"target", Command::Column, 7},
    {"Fill_Area", Command::Box, 0},
    {"fill_area", Command::Box, 0},
    {"Fill_area", Command::Box, 0},
    {"Fill", Command::Box, 0},
    {"fill", Command::Box, 0},
    {"Area", Command::Box, 0},
    {"area", Command::Box, 0},
    {"Create_Enemy", Command::Enemy, 0},
    {"create_enemy", Command::Enemy, 0},
    {"Create_enemy", Command::Enemy, 0},
    {"Enemy", Command::Enemy, 0},
    {"enemy", Command::Enemy, 0},
    {"Create_Pet", Command::Pet, 0},
    {"create_pet", Command::Pet, 0},
    {"Create_pet", Command::Pet, 0},
    {"Pet", Command::Pet, 0},
    {"pet", Command::Pet, 0},
    {"Create_AI", Command::Intelligence, 0},
    {"create_AI", Command::Intelligence, 0},
    {"create_ai", Command::Intelligence, 0},
    {"AI", Command::Intelligence, 0},
    {"ai", Command::Intelligence, 0},
    {"anubis", Command::IntelligenceFixed, 0},
    {"wraithblade", Command::IntelligenceFixed, 0},
    {"creeper", Command::IntelligenceFixed, 0},
    {"blueammo", Command::PickupFixed, 0},
    {"destroyammo", Command::PickupFixed, 0},
    {"redammo", Command::PickupFixed, 0},
    {"Create_Item", Command::Pickup, 0},
    {"create_Item", Command::Pickup, 0},
    {"create_item", Command::Pickup, 0},
    {"Item", Command::Pickup, 0},
    {"item", Command::Pickup, 0},
    {"Create_Ammo", Command::Pickup, 0},
    {"create_Ammo", Command::Pickup, 0},
    {"create_ammo", Command::Pickup, 0},
    {"Ammo", Command::Pickup, 0},
    {"ammo", Command::Pickup, 0},
    {"Elevator", Command::Elevator, 0},
    {"elevator", Command::Elevator, 0},
    {"yellowblock", Command::Elevator, 0},
    {"create_elevator", Command::Elevator, 0},
    {"Create_Elevator", Command::Elevator, 0},
    {"Create_elevator", Command::Elevator, 0},
    {"yellowblocK", Command::Elevator, 0},
    {"brox", Command::PlayerFixed, 0},
    {"hero", Command::PlayerFixed, 0},
    {"Create_Player", Command::Player, 0},
    {"create_player", Command::Player, 0},
    {"Create_player", Command::Player, 0},
    {"Player", Command::Player, 0},
    {"player", Command::Player, 0},
    {"character", Command::Player, 0},
    {"main_character", Command::Player, 0},
    {"Add_Walls", Command::AddWalls, 0},
    {"Texture", Command::HelpSign, 0},
};

// Built on the first call and shared by all readers afterwards. The match is exact and
// case-sensitive, which is why "Fill" and "fill" have rows of their own, while "FILL" is no
// command.
const std::unordered_map<std::string, CommandEntry>& commandTable() {
    static const std::unordered_map<std::string, CommandEntry> table = [] {
        std::unordered_map<std::string, CommandEntry> built;
        for (const CommandWord& entry : commandWords)
            built.emplace(entry.word, CommandEntry{entry.command, entry.colourIndex});
        return built;
    }();
    return table;
}

// Brings a sum worked out in long long back into int range: 2147483647 + 1 gives 2147483647, where
// plain int arithmetic would overflow, which is undefined.
int saturate(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool isLoopTo(const std::string& token) {
    return token == "to" || token == "To";
}

} // namespace

// Case matters here too: "Red" gives 8, just like a word that names no colour.
int colourIndex(const std::string& word) {
    static const std::unordered_map<std::string, int> indices = {
        {"red", 0},  {"blue", 1},  {"green", 2}, {"yellow", 3}, {"grey", 4},
        {"gray", 4}, {"black", 5}, {"goal", 6},  {"white", 6},  {"target", 7},
    };
    const auto found = indices.find(word);
    return found == indices.end() ? 8 : found->second;
}

// Sets up the character table and the budgets, so that readLine works on a new reader before a
// file is opened. A virtual call in a constructor reaches this class's beginFile, not an override
// further down.
RYLevelFileReader::RYLevelFileReader() {
    beginFile(std::string());
}

// The path is not used. The world, the listener, the stored integers, levelName and height survive
// from file to file. The two limits are copied into the budgets here, so a changed loopPassLimit
// or objectLimit counts from the next beginFile on.
void RYLevelFileReader::beginFile(std::string) {
    table = DefaultTable;
    // This has to come before the delimiter and end entries, since it overwrites the whole table.
    table.setAll(QXCharacterClass::Word);
    table.setEach(" \t,=:", QXCharacterClass::Delimiter);
    table.set('\0', QXCharacterClass::End);
    table.set('\n', QXCharacterClass::End);

    counter = 0;
    cursorX = cursorY = cursorZ = 0;
    loopIndex = 0;
    length = width = 30;
    lineNumber = 0;
    loopDepth = 0;
    loopPassesLeft = loopPassLimit;
    objectsLeft = objectLimit;
    loopLimitSaid = depthLimitSaid = objectLimitSaid = false;
}

void RYLevelFileReader::readLine(std::string line) {
    // Loop bodies are counted where the loop takes them from the file.
    if (loopDepth == 0) ++lineNumber;
    const std::string text = line; // the tokenizer appends its line feed to line
    QXTokenizer tokens(line, table);
    // Blank lines and remarks need no case of their own: their first token is not in the table, so
    // they take the echo path below.
    const std::string word = tokens.nextToken();
    const auto found = commandTable().find(word);
    if (found == commandTable().end()) {
        std::cout << text << std::endl;
        // A line made up of delimiters alone counts as blank and is not reported. The characters
        // must stay the same as those beginFile sets as delimiters.
        if (listener != nullptr && text.find_first_not_of(" \t,=:") != std::string::npos)
            listener->notACommand(text, lineNumber);
        return;
    }

    switch (found->second.command) {
    case Command::Level:
        levelName = tokens.restOfLine();
        break;
    case Command::Length:
        // The sizes go through toInt, not evaluateArgument, so cursor words and "loop_count" have
        // no meaning here.
        length = toInt(tokens.nextToken());
        break;
    case Command::Width:
        width = toInt(tokens.nextToken());
        break;
    case Command::Height:
        height = toInt(tokens.nextToken());
        break;
    case Command::CursorX:
        // The old cursor is still in place while the argument is evaluated, so a line can step it:
        // with cursorX at 4, "x = x+1" stores 5. In a loop body this moves on by one each pass.
        cursorX = evaluateArgument(tokens.nextToken());
        break;
    case Command::CursorY:
        cursorY = evaluateArgument(tokens.nextToken());
        break;
    case Command::CursorZ:
        cursorZ = evaluateArgument(tokens.nextToken());
        break;
    case Command::Loop:
        runLoop(tokens);
        break;
    case Command::IncrementCounter:
        // The counter is widened before the addition, so the sum is exact when saturate clamps it.
        counter = saturate(static_cast<long long>(counter) + toInt(tokens.nextToken()));
        break;
    case Command::StoreInteger: {
        // The name is read in its own statement because the order matters: within one assignment,
        // C++17 evaluates the right side first and would take the value's token before the name's.
        const std::string name = tokens.nextToken();
        namedIntegers[name] = toInt(tokens.nextToken());
        break;
    }
    case Command::Block:
        readBlock(tokens);
        break;
    case Command::Column:
        // The colour comes from the table row: "blue 1 2 0 3" passes 1 and leaves the four numbers
        // to readColumn.
        readColumn(tokens, found->second.colourIndex);
        break;
    case Command::Box:
        readBox(tokens);
        break;
    case Command::Enemy:
        readEnemy(tokens, false);
        break;
    case Command::Pet:
        readEnemy(tokens, true);
        break;
    case Command::Intelligence:
        readIntelligence(tokens);
        break;
    case Command::IntelligenceFixed:
        // The command word is itself the type, so "creeper" goes on as the kind to make.
        readIntelligenceFixed(tokens, word);
        break;
    case Command::PickupFixed:
        readPickupFixed(tokens, word);
        break;
    case Command::Pickup:
        readPickup(tokens);
        break;
    case Command::Elevator:
        readElevator(tokens);
        break;
    case Command::PlayerFixed:
        readPlayerFixed(tokens);
        break;
    case Command::Player:
        readPlayer(tokens);
        break;
    case Command::AddWalls:
        addWalls();
        break;
    case Command::HelpSign:
        addHelpSign(tokens);
        break;
    case Command::Mood:
        readMood(tokens.nextToken(), text);
        break;
    case Command::CameraTurn:
        // The remainder keeps its sign: 5 gives 1 and -1 gives -1. Without a world the line has no
        // effect.
        if (world != nullptr) world->cameraTurns = toInt(tokens.nextToken()) % 4;
        break;
    }
}

// The name is checked before the world, so an unknown mood is reported even when no world is set.
void RYLevelFileReader::readMood(const std::string& name, const std::string& line) {
    const int32_t index = moodIndex(name);
    if (index < 0) {
        std::cout << line << std::endl;
        if (listener != nullptr) listener->notACommand(line, lineNumber);
        return;
    }
    if (world != nullptr) world->mood = index;
}

void RYLevelFileReader::print(std::string prefix) {
    std::cout << prefix << "Level: " << levelName << std::endl;
    std::cout << prefix << "\tLength: " << length << std::endl;
    std::cout << prefix << "\tWidth: " << width << std::endl;
    std::cout << prefix << "\tCounter: " << counter << std::endl;
}

int RYLevelFileReader::evaluateArgument(const std::string& token) const {
    // A chain "x+y-2" means x + (y - 2): find where the cursor prefixes end,
    // then fold from the right. Done without recursion so that a long chain
    // costs no stack.
    const auto cursorValue = [this](char axis) {
        // Anything but 'x' or 'y' reads as z; the calls below pass only the three axis letters.
        return axis == 'x' ? cursorX : axis == 'y' ? cursorY : cursorZ;
    };
    const auto isPrefix = [&token](size_t at) {
        const char axis = token[at], sign = token[at + 1];
        return (axis == 'x' || axis == 'y' || axis == 'z') && (sign == '+' || sign == '-');
    };
    size_t chainEnd = 0;
    // A prefix is two characters and at least one must follow it, so the look at the sign stays
    // inside the token. A bare "x+" is therefore no prefix and goes to toInt whole.
    while (token.size() - chainEnd >= 3 && isPrefix(chainEnd))
        chainEnd += 2;

    const std::string tail = token.substr(chainEnd);
    long long value;
    if (tail == "loop_count")
        value = loopIndex;
    else if (tail == "x" || tail == "y" || tail == "z")
        value = cursorValue(tail[0]);
    else
        value = toInt(tail);

    // With cursorX 10 and cursorY 4, "x-y-2" has its tail "2" at position 4; the first step gives
    // 4 - 2 = 2, the second 10 - 2 = 8. Folding from the left would give 4.
    for (size_t at = chainEnd; at >= 2; at -= 2) {
        const long long cursor = cursorValue(token[at - 2]);
        // Clamping at each step keeps the value in int range, so neither the next step nor the
        // final cast can overflow, however long the chain.
        value = saturate(token[at - 1] == '+' ? cursor + value : cursor - value);
    }
    return static_cast<int>(value);
}

// Runs the body for start up to but not including end: "For 0 to 3" and "For 0 3" both make passes
// 0, 1 and 2. The start must be a plain number, while the end may use the cursor or an outer
// "loop_count".
void RYLevelFileReader::runLoop(QXTokenizer& tokens) {
    const int start = toInt(tokens.nextToken());
    std::string token = tokens.nextToken();
    if (isLoopTo(token)) token = tokens.nextToken();
    // Evaluated once, before the first pass, so a body that moves the cursor does not change the
    // number of passes.
    const int end = evaluateArgument(token);

    // The body is the next line of the file, taken even when the loop does
    // not run, so the outer reading loop never sees it.
    std::string body;
    // At the end of the file the body stays empty and the passes run on an empty line.
    if (!isEndOfFile()) {
        body = getLine();
        ++lineNumber;
    }
    // Tested only after the body is taken, so the skipped body does not run later as an ordinary
    // line.
    if (loopDepth >= maxLoopDepth) {
        reportLimit(depthLimitSaid, "For lines nested more than " + std::to_string(maxLoopDepth) +
                                        " deep: the innermost bodies are skipped");
        return;
    }

    ++loopDepth;
    for (long long i = start; i < end; ++i) {
        // One budget serves all loops of the file, and outer passes count as well: 100 passes over
        // an inner loop of 100 need 100 + 10000 = 10100, more than the default 10000.
        if (loopPassesLeft == 0) {
            reportLimit(loopLimitSaid, "the limit of " + std::to_string(loopPassLimit) +
                                           " loop passes per level file is reached: "
                                           "further passes are skipped");
            // Leaves by break, not return, so that loopDepth is still lowered below; otherwise
            // readLine would stop counting lines.
            break;
        }
        --loopPassesLeft;
        // Set anew on each pass because a For line in the body overwrites it. The last value
        // remains after the loop.
        loopIndex = static_cast<int>(i);
        readLine(body);
    }
    --loopDepth;
}

// Charges one object to the file's budget. At zero nothing is charged, so the column, box and wall
// loops can call it just for the message before they stop.
bool RYLevelFileReader::takeObjectSlot() {
    if (objectsLeft == 0) {
        reportLimit(objectLimitSaid, "the limit of " + std::to_string(objectLimit) +
                                         " objects per level file is reached: "
                                         "further objects are not made");
        return false;
    }
    --objectsLeft;
    return true;
}

// During a loop lineNumber stands at the body's line, so objects from different passes of a simple
// loop carry the same number.
void RYLevelFileReader::placed(const RYLevelPlacement& placement) {
    if (listener != nullptr) listener->placed(placement, lineNumber);
}

// The caller passes the flag of its own limit, so hitting one limit does not silence the others;
// beginFile clears all three.
void RYLevelFileReader::reportLimit(bool& said, const std::string& message) {
    if (said) return;
    said = true;
    std::cout << "LEVEL FILE LINE " << lineNumber << ": " << message << std::endl;
    if (listener != nullptr) listener->limitReached(message, lineNumber);
}
