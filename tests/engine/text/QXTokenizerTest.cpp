// Tokenizer scans and the shared character tables, as the readers use them:
// keyword lines, tuples, face triples, directive words, and the scan's
// guarantees on odd input (Other characters, NUL, bytes above 127, a table
// with no End class at all).
#include "engine/text/QXTokenizer.h"
#include "engine/text/QXCharacterTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One line and the calls made on it: nextToken once per entry of tokens, then restOfLine from
// wherever the last token stopped. With no tokens, restOfLine takes the line from its start.
struct ScanCase {
    const char* label;
    const QXCharacterTable* table;
    std::string line;
    std::vector<std::string> tokens; // nextToken results, in order
    std::string rest;                // restOfLine after those tokens
};

// Makes control characters and high bytes readable in failure messages. The number after \x is
// decimal, so a line feed shows as \x10 and the byte 0xff as \x255.
std::string show(const std::string& text) {
    std::string shown;
    // Unsigned, because where char is signed the bytes above 127 would be negative and print as
    // negative numbers.
    for (unsigned char c : text)
        shown += (c < 32 || c > 126) ? "\\x" + std::to_string(c) : std::string(1, c);
    return shown;
}

} // namespace

TEST(QXTokenizer, ScansLinesAsTheReadersSeeThem) {
    // An empty token has two meanings: the line is used up, or the token held an Other character.
    // In "ab$c d" the $ spoils the whole run up to the blank, so the first call gives "" and the
    // second still finds "d". A reader cannot take "" alone as the end of the line. restOfLine
    // does not drop Other characters; it only trims delimiters at both ends, so "  x$ y, " gives
    // "x$ y" under DefaultTable, where the comma is a delimiter too.
    const std::vector<ScanCase> cases = {
        {"colon belongs to the keyword", &WhitespaceTable, "Model:Body", {"Model:Body"}, ""},
        {"keyword then value", &WhitespaceTable, "Model: Body", {"Model:", "Body"}, ""},
        {"blanks and tabs only", &WhitespaceTable, " \t  \t", {""}, ""},
        {"rest trims outer blanks, keeps inner",
         &WhitespaceTable,
         "Name:  a b  ",
         {"Name:"},
         "a b"},
        {"rest keeps tabs inside",
         &WhitespaceTable,
         "File_Path:\tMy Models\\Body.obj\t",
         {"File_Path:"},
         "My Models\\Body.obj"},
        {"commas are word characters", &WhitespaceTable, "a,b c", {"a,b", "c", ""}, ""},
        {"parenthesised tuple", &VectorTable, "(1.5, 2, 3)", {"1.5", "2", "3", ""}, ""},
        {"bare tuple", &VectorTable, "\t1 -2.5\t3e2 ", {"1", "-2.5", "3e2", ""}, ""},
        {"face triples", &FaceTable, "f 1/2/3 4//6", {"f", "1", "2", "3", "4", "6", ""}, ""},
        {"directive word",
         &DirectiveTable,
         "  #include shaders\\common",
         {"#include"},
         "shaders\\common"},
        {"directive with other characters is empty",
         &DirectiveTable,
         "#include\"a\" b",
         {"", "b"},
         ""},
        {"lone directive", &DirectiveTable, "#include", {"#include", ""}, ""},
        {"Other empties the token and stops on the delimiter",
         &DirectiveTable,
         "ab$c d",
         {"", "d", ""},
         ""},
        {"rest keeps Other characters", &DefaultTable, "  x$ y, ", {}, "x$ y"},
        {"NUL ends the scan", &WhitespaceTable, std::string("a\0b c", 5), {"a", "", ""}, ""},
        {"line feed ends the scan", &WhitespaceTable, "a\nb", {"a", ""}, ""},
        {"bytes above 127 are words",
         &WhitespaceTable,
         "\xff\x80 \xc3\xa9",
         {"\xff\x80", "\xc3\xa9"},
         ""},
        {"bytes above 127 are Other for directives", &DirectiveTable, "\xff a", {"", "a"}, ""},
        {"empty line", &WhitespaceTable, "", {"", ""}, ""},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(std::string(c.label) + ": '" + show(c.line) + "'");
        // A copy, since the tokenizer changes the string it scans and the cases are const. It is
        // declared before the tokenizer, which goes on working on this very string and must not
        // outlive it.
        std::string line = c.line;
        QXTokenizer tokenizer(line, *c.table);
        for (const std::string& expected : c.tokens)
            EXPECT_EQ(show(tokenizer.nextToken()), show(expected));
        EXPECT_EQ(show(tokenizer.restOfLine()), show(c.rest));
        // Once at the end, the scan stays there.
        EXPECT_EQ(tokenizer.nextToken(), "");
        // A NUL or line feed inside the line holds the scan for good: in "a\0b c" the "b c" is
        // never reached, by either call.
        EXPECT_EQ(tokenizer.restOfLine(), "");
    }
}

TEST(QXTokenizer, AppendsItsLineFeedToTheScannedStringItself) {
    std::string line = "Bone: Hip";
    QXTokenizer tokenizer(line, WhitespaceTable);
    // The added line feed is of class End in the shared tables, which gives the scan its stop. A
    // caller who needs the line unchanged has to keep a copy.
    EXPECT_EQ(line, "Bone: Hip\n");
    EXPECT_EQ(tokenizer.nextToken(), "Bone:");
    // "Bone:" fills indexes 0 to 4. The blank at 5 is not consumed with the token; the next call
    // skips it.
    EXPECT_EQ(tokenizer.position, 5); // on the stopping blank
}

TEST(QXTokenizer, StopsAtTheEndOfTheStringWhenTheTableHasNoEnd) {
    // A copy, because the changes below would otherwise reach everyone who uses the shared table.
    QXCharacterTable table = DefaultTable;
    // setAll has to come first, as it would overwrite the blank's class. It also turns the line
    // feed and NUL into words, so only the length of the string can end the scan.
    table.setAll(QXCharacterClass::Word);
    table.set(' ', QXCharacterClass::Delimiter);
    std::string line = "a bc";
    QXTokenizer tokenizer(line, table);
    EXPECT_EQ(tokenizer.nextToken(), "a");
    EXPECT_EQ(tokenizer.nextToken(), "bc\n"); // the appended line feed is a word here
    EXPECT_EQ(tokenizer.nextToken(), "");
    EXPECT_EQ(tokenizer.restOfLine(), "");
    // A string shortened behind the tokenizer's back is not read past its end either.
    std::string other = "abcdef";
    QXTokenizer shrunk(other, WhitespaceTable);
    // The position now lies beyond the string's new length of 1, and the assignment below also
    // removes the added line feed. The scan must therefore check the string's current length on
    // each call, not one remembered from construction.
    shrunk.position = 4;
    other = "a";
    EXPECT_EQ(shrunk.nextToken(), "");
    EXPECT_EQ(shrunk.restOfLine(), "");
}

TEST(QXCharacterTable, SharedTablesClassifyAsTheFormatsNeed) {
    using K = QXCharacterClass;
    struct Entry {
        const char* table;
        const QXCharacterTable* t;
        char c;
        K expected;
    };
    // The entries pick the characters on which the tables differ. A comma separates in VectorTable
    // but belongs to the word in WhitespaceTable and FaceTable; a slash separates in FaceTable,
    // while PathTable splits at the backslash only. Blanks are words in PathTable and SuffixTable,
    // so names containing them stay whole. A carriage return is a word in WhitespaceTable and
    // would stick to the last token of a line that still had one.
    const std::vector<Entry> entries = {
        {"Default", &DefaultTable, 'a', K::Other},
        {"Default", &DefaultTable, ' ', K::Delimiter},
        {"Default", &DefaultTable, ',', K::Delimiter},
        {"Default", &DefaultTable, '\t', K::Delimiter},
        {"Default", &DefaultTable, '\0', K::End},
        {"Default", &DefaultTable, '\n', K::End},
        {"Default", &DefaultTable, '\r', K::Other},
        {"Whitespace", &WhitespaceTable, ':', K::Word},
        {"Whitespace", &WhitespaceTable, ',', K::Word},
        {"Whitespace", &WhitespaceTable, '\r', K::Word},
        {"Whitespace", &WhitespaceTable, '\t', K::Delimiter},
        {"Whitespace", &WhitespaceTable, '\n', K::End},
        {"Vector", &VectorTable, '(', K::Delimiter},
        {"Vector", &VectorTable, ')', K::Delimiter},
        {"Vector", &VectorTable, ',', K::Delimiter},
        {"Vector", &VectorTable, '-', K::Word},
        {"Face", &FaceTable, '/', K::Delimiter},
        {"Face", &FaceTable, ',', K::Word},
        {"Path", &PathTable, '\\', K::Delimiter},
        {"Path", &PathTable, '/', K::Word},
        {"Path", &PathTable, ' ', K::Word},
        {"Suffix", &SuffixTable, '.', K::Delimiter},
        {"Suffix", &SuffixTable, ' ', K::Word},
        {"Suffix", &SuffixTable, '\0', K::End},
        {"Directive", &DirectiveTable, '#', K::Word},
        {"Directive", &DirectiveTable, '_', K::Word},
        {"Directive", &DirectiveTable, 'Z', K::Word},
        {"Directive", &DirectiveTable, '9', K::Word},
        {"Directive", &DirectiveTable, '.', K::Other},
        {"Directive", &DirectiveTable, '"', K::Other},
        {"Directive", &DirectiveTable, ',', K::Delimiter},
        {"Directive", &DirectiveTable, '\n', K::End},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string(e.table) + " '" + show(std::string(1, e.c)) + "'");
        EXPECT_EQ(e.t->classOf(e.c), e.expected);
    }
    // Above 127 every word table takes the byte as a word, the default table as Other.
    for (int byte = 128; byte < 256; ++byte) {
        // Where char is signed these values are negative, from -128 to -1, and classOf must still
        // find the right entry for them.
        const char c = static_cast<char>(byte);
        EXPECT_EQ(WhitespaceTable.classOf(c), K::Word);
        EXPECT_EQ(DirectiveTable.classOf(c), K::Other);
    }
}
