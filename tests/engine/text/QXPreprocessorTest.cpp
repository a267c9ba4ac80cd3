// Include expansion of shader sources on real files: nesting, paths with
// backslashes, lines that only look like includes, missing and unreadable
// includes, and the guards that stop a file including itself (under any
// spelling) or a chain of includes deeper than maxIncludeDepth.
#include "engine/text/QXPreprocessor.h"
#include "engine/text/QXDirective.h"

#include "tests/engine/text/TextTestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

namespace {

Lines load(const std::string& path, std::string* console = nullptr) {
    Lines lines;
    testing::internal::CaptureStdout();
    loadPreprocessed(lines, path);
    const std::string printed = testing::internal::GetCapturedStdout();
    if (console) *console = printed;
    return lines;
}

} // namespace

TEST(QXPreprocessor, ExpandsNestedIncludesInPlace) {
    TextTestFiles files;
    const std::string light = files.write("GLSL/light.glsl", "float light;\n#define LIGHTS 4");
    const std::string common =
        files.write("GLSL/common.glsl", "// common\n  #include " + TextTestFiles::dataPath(light));
    const std::string main =
        files.write("GLSL/main.vert",
                    "#version 120\n#include\t" + common + "\t\n#ifdef X\nvoid main() {}\n#endif\n");
    EXPECT_EQ(load(main), (Lines{"#version 120", "// common", "float light;", "#define LIGHTS 4",
                                 "#ifdef X", "void main() {}", "#endif", ""}));

    // loadPreprocessed appends to what the list already holds.
    Lines lines = {"kept"};
    testing::internal::CaptureStdout();
    loadPreprocessed(lines, light);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lines, (Lines{"kept", "float light;", "#define LIGHTS 4"}));
}

TEST(QXPreprocessor, OnlyAnIncludeWordIsAnInclude) {
    TextTestFiles files;
    const std::string part = files.write("part.glsl", "PART");
    struct Case {
        std::string line;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"#include " + part, {"PART"}},
        {"  ,#include " + part + "  ", {"PART"}}, // leading delimiters, trailing blanks
        {"#includes " + part, {"#includes " + part}},
        {"#include" + part, {"#include" + part}}, // no separator: the word holds a '/'
        {"// #include " + part, {"// #include " + part}},
        {"#include", {}},                       // the empty path adds nothing
        {"#include " + files.path("none"), {}}, // a missing file adds nothing
        {"#include " + files.directory, {}},    // a directory is not read
        {"#include /dev/zero", {}},             // nor a device that never ends
        {"", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.line + "'");
        Lines lines;
        testing::internal::CaptureStdout();
        preprocessLine(lines, c.line);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(lines, c.lines);
    }
    // A missing top file leaves the list as it was, silently.
    std::string console;
    EXPECT_EQ(load(files.path("missing.vert"), &console), Lines{});
    EXPECT_EQ(console, "");
}

TEST(QXPreprocessor, CutsIncludeCyclesUnderAnySpelling) {
    TextTestFiles files;
    const std::string self = files.path("self.glsl");
    const std::string respelled = files.directory + "/./self.glsl";
    files.write("self.glsl",
                "A\n#include " + self + "\n#include " + TextTestFiles::dataPath(respelled) + "\nB");
    std::string console;
    EXPECT_EQ(load(self, &console), (Lines{"A", "B"}));
    EXPECT_EQ(console, "Include Skipped: \"" + self + "\" is already being included\n" +
                           "Include Skipped: \"" + TextTestFiles::dataPath(respelled) +
                           "\" is already being included\n");

    // Two files including each other: each is expanded once per chain.
    const std::string ping = files.path("ping.glsl");
    const std::string pong = files.path("pong.glsl");
    files.write("ping.glsl", "ping\n#include " + pong);
    files.write("pong.glsl", "pong\n#include " + ping);
    EXPECT_EQ(load(ping, &console), (Lines{"ping", "pong"}));
    EXPECT_EQ(console, "Include Skipped: \"" + ping + "\" is already being included\n");
}

TEST(QXPreprocessor, SharedIncludesAreNotCycles) {
    TextTestFiles files;
    const std::string shared = files.write("shared.glsl", "S");
    files.write("left.glsl", "L\n#include " + shared);
    files.write("right.glsl", "R\n#include " + shared);
    const std::string top =
        files.write("top.glsl", "#include " + files.path("left.glsl") + "\n#include " +
                                    files.path("right.glsl") + "\n#include " + shared);
    std::string console;
    EXPECT_EQ(load(top, &console), (Lines{"L", "S", "R", "S", "S"}));
    EXPECT_EQ(console, "");
}

TEST(QXPreprocessor, StopsAChainDeeperThanTheLimit) {
    // file0 includes file1, ... : the top file and maxIncludeDepth includes are expanded.
    TextTestFiles files;
    const int chainLength = maxIncludeDepth + 4;
    for (int i = 0; i < chainLength; ++i)
        files.write("file" + std::to_string(i) + ".glsl",
                    std::to_string(i) + "\n#include " +
                        files.path("file" + std::to_string(i + 1) + ".glsl"));
    std::string console;
    const Lines lines = load(files.path("file0.glsl"), &console);
    Lines expected;
    for (int i = 0; i <= maxIncludeDepth; ++i)
        expected.push_back(std::to_string(i));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(console, "Include Skipped: \"" +
                           files.path("file" + std::to_string(maxIncludeDepth + 1) + ".glsl") +
                           "\" is nested deeper than 16 includes\n");
}

TEST(QXDirective, KindsHaveTheirCodesAndNames) {
    struct Case {
        QXDirectiveKind kind;
        int code;
        const char* name;
    };
    const std::vector<Case> cases = {
        {QXDirectiveKind::NONE, 0, "NONE"},           {QXDirectiveKind::INCLUDE, 16, "INCLUDE"},
        {QXDirectiveKind::DEFINE, 17, "DEFINE"},      {QXDirectiveKind::IFDEF, 18, "IFDEF"},
        {QXDirectiveKind::IFNDEF, 19, "IFNDEF"},      {QXDirectiveKind::ENDIF, 20, "ENDIF"},
        {static_cast<QXDirectiveKind>(5), 5, "NONE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.kind), c.code);
        EXPECT_STREQ(directiveKindName(c.kind), c.name);
    }
}
