// Path splitting for files that name other files relative to themselves.
#include "engine/text/QXFilePathParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QXFilePathParser, SplitsDataPaths) {
    struct Case {
        std::string path, context, name, identifier, suffix;
    };
    // Only backslashes separate directories, and empty pieces are dropped, so leading, doubled and
    // trailing ones vanish. The last piece is the name. Its first two non-empty parts between dots
    // become identifier and suffix: "a.b.c" gives "a" and ".b", while ".hidden" has one part and
    // so gets the bare "." as suffix.
    const std::vector<Case> cases = {
        {"Data\\Character\\MainCharacter\\MainCharacter.ryc", "Data\\Character\\MainCharacter\\",
         "MainCharacter.ryc", "MainCharacter", ".ryc"},
        {"Body.obj", "", "Body.obj", "Body", ".obj"},
        {"\\Models\\Cube.obj", "Models\\", "Cube.obj", "Cube", ".obj"},
        {"a.b.c", "", "a.b.c", "a", ".b"},
        {"Models\\\\Cube", "Models\\", "Cube", "Cube", "."},
        {"Models\\Walk\\", "Models\\", "Walk", "Walk", "."},
        {"dir/sub\\file.txt", "dir/sub\\", "file.txt", "file", ".txt"},
        {"My Models\\Big Cube.obj", "My Models\\", "Big Cube.obj", "Big Cube", ".obj"},
        {".hidden", "", ".hidden", "hidden", "."},
        {"", "", "", "", "."},
        {"\\\\\\", "", "", "", "."},
    };
    QXFilePathParser parser; // one parser for all: each parse starts afresh
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.path + "'");
        parser.parse(c.path);
        EXPECT_EQ(parser.path, c.path);
        EXPECT_EQ(parser.context, c.context);
        EXPECT_EQ(parser.name, c.name);
        EXPECT_EQ(parser.identifier, c.identifier);
        EXPECT_EQ(parser.suffix, c.suffix);
    }
}

TEST(QXFilePathParser, ContextResolvesASiblingFile) {
    QXFilePathParser parser;
    parser.parse("Data\\Character\\Zealot\\Zealot.qxa");
    // The context keeps its trailing backslash, so a sibling's name is appended without a
    // separator. For a bare file name the context is empty and the sibling's name stands alone.
    EXPECT_EQ(parser.context + "Walk.qxm", "Data\\Character\\Zealot\\Walk.qxm");
}
