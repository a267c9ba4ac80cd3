// One GLSL shader compiled from a file. Owned by its QXProgram and never
// detached or deleted. Compile errors are not examined here; they show in
// the console reports and as a program that does not link.
#pragma once

#include <GL/glew.h>
#include <string>

#include "engine/render/QXSource.h"

struct QXShader : QXSource {
    const GLenum type; // GL_VERTEX_SHADER or GL_FRAGMENT_SHADER
    GLuint id = 0;

    explicit QXShader(GLenum type);
    virtual ~QXShader() = default;

    // Loads the file's lines (includes expanded), creates the GL shader and
    // compiles it; every line reaches the compiler as a line of its own.
    // preamble (whole lines, such as "#define" lines) goes in right after a
    // leading "#version" line, which must stay first, or else at the top.
    void compile(const std::string& path, const std::string& preamble = std::string());
    void printInfoLog() const; // the compiler's log between frames, on standard output
    void printInfo() const;    // type, delete and compile status
};
