// Shader compilation and its console reports; see QXShader.h. Every line is
// handed to the compiler followed by its line end: joined end to end, a line
// comment would swallow the rest of the file and "#version" the next line.
#include "engine/render/QXShader.h"

#include <iostream>
#include <vector>

#include "engine/render/QXGLProfile.h"
#include "engine/render/QXProgramReport.h"

QXShader::QXShader(GLenum type) : type(type) {}

void QXShader::compile(const std::string& path, const std::string& preamble) {
    load(path);
    id = glCreateShader(type);
    std::vector<std::string> withLineEnds;
    withLineEnds.reserve(lines.size() + 1);
    std::vector<const GLchar*> strings;
    strings.reserve(lines.size() + 1);
    const bool versionFirst = !lines.empty() && lines.front().rfind("#version", 0) == 0;
    // Where this GL wants a header of its own, it stands in for the file's
    // version line; the line is kept as an empty one so that the compiler's
    // line numbers still match the file's.
    const std::string header = shaderHeader(type);
    if (!header.empty()) {
        withLineEnds.push_back(header + (preamble.empty() ? "" : preamble + "\n"));
        for (size_t i = 0; i < lines.size(); ++i)
            withLineEnds.push_back(i == 0 && versionFirst ? "\n" : lines[i] + "\n");
    } else {
        if (!preamble.empty() && !versionFirst) withLineEnds.push_back(preamble + "\n");
        for (const std::string& line : lines) {
            withLineEnds.push_back(line + "\n");
            if (!preamble.empty() && versionFirst && withLineEnds.size() == 1)
                withLineEnds.push_back(preamble + "\n");
        }
    }
    for (const std::string& line : withLineEnds)
        strings.push_back(line.c_str());
    glShaderSource(id, static_cast<GLsizei>(strings.size()), strings.data(), nullptr);
    glCompileShader(id);
}

void QXShader::printInfoLog() const {
    GLint length = 0;
    glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    std::string log;
    if (length > 0) {
        std::vector<GLchar> buffer(static_cast<size_t>(length) + 1, '\0');
        glGetShaderInfoLog(id, length, nullptr, buffer.data());
        log = buffer.data();
    }
    printFramedInfoLog("SHADER INFO LOG FOR SHADER : " + std::to_string(id), length, log);
}

void QXShader::printInfo() const {
    GLint deleted = 0;
    GLint compiled = 0;
    glGetShaderiv(id, GL_DELETE_STATUS, &deleted);
    glGetShaderiv(id, GL_COMPILE_STATUS, &compiled);
    std::cout << "\n";
    printFrame();
    std::cout << "PRINTING SHADER INFO FOR " << id << "\n\n";
    if (type == GL_VERTEX_SHADER) std::cout << "SHADER TYPE: VERTEX SHADER\n";
    if (type == GL_FRAGMENT_SHADER) std::cout << "SHADER TYPE: FRAGMENT SHADER\n";
    std::cout << "DELETE TYPE: " << (deleted == 1 ? "DELETED" : "NOT DELETED") << "\n";
    std::cout << "COMPILE TYPE: "
              << (compiled == 1 ? "SUCCESSFULLY COMPILED" : "NOT SUCCESSFULLY COMPILED") << "\n";
    std::cout << "\n";
    printFrame();
    std::cout << std::endl;
}
