// A preprocessor directive line of a shader source. Only "#include" is acted
// on (see QXPreprocessor.h); the other kinds are named so that consumers can
// recognise them, but their lines pass through unchanged.
#pragma once

#include <string>

enum class QXDirectiveKind : int {
    NONE = 0,
    INCLUDE = 16,
    DEFINE = 17,
    IFDEF = 18,
    IFNDEF = 19,
    ENDIF = 20,
};

// "NONE", "INCLUDE", "DEFINE", "IFDEF", "IFNDEF", "ENDIF"; "NONE" for any other value.
const char* directiveKindName(QXDirectiveKind kind);

struct QXDirective {
    QXDirectiveKind kind = QXDirectiveKind::NONE;
    std::string name;   // the directive word as written, "#include"
    std::string values; // the rest of the line: for an include, the path
};
