// A linked GLSL program and its binding record: the location of every
// attribute and uniform the engine feeds, looked up once by the fixed "qx_"
// names. Code reads locations from here instead of asking GL; a name the
// program does not use stays -1, so one table serves every program.
// Order of use: construct, addVertexShader, addFragmentShader, link,
// bindNames; use before drawing. Programs and shaders are never deleted.
#pragma once

#include <GL/glew.h>
#include <string>
#include <vector>

#include "engine/render/QXSpotLightLocations.h"

struct QXShader;

struct QXProgram {
    static constexpr int spotLightCount = 4;

    std::vector<QXShader*> shaders; // owned, in attach order; live as long as the program
    GLuint id = 0;
    int vertexLocation = -1;
    int normalLocation = -1;
    int textureCoordinateLocation = -1;
    int modelViewProjectionMatrixLocation = -1;
    int modelViewMatrixLocation = -1;
    int lightAmbientColorLocation = -1;
    int diffuseTextureLocation = -1;
    int specularTextureLocation = -1;
    int normalTextureLocation = -1; // no binding name exists: always -1
    int ambientColorLocation = -1;
    int diffuseColorLocation = -1;
    int specularColorLocation = -1;
    int textureInputLocation = -1;
    int colorInputLocation = -1;
    QXSpotLightLocations spotLights[spotLightCount];

    QXProgram() = default;
    QXProgram(const QXProgram&) = delete; // the shaders are owned
    QXProgram& operator=(const QXProgram&) = delete;

    // preamble: lines placed after the shader's "#version" line (see QXShader).
    void addVertexShader(const std::string& path, const std::string& preamble = std::string());
    void addFragmentShader(const std::string& path, const std::string& preamble = std::string());
    // Creates the program, attaches the shaders in list order and links.
    // "qx_vertex" is bound to attribute 0 first: immediate-mode drawing emits
    // a vertex when attribute 0 is set, and drivers otherwise number
    // attributes as they please.
    void link();
    void bindNames(); // every location field from the binding-name table

    // name, or name + "[" + index + "]" when index >= 0, looked up in the program.
    int uniformLocation(const std::string& name, int index) const;
    int attributeLocation(const std::string& name, int index) const;
    void use() const;

    void printInfoLog() const;        // the linker's log, framed
    void printInfo() const;           // statuses and the active attributes and uniforms
    void printShaderInfoLogs() const; // each shader's log, in list order
    void printShaderInfos() const;
};
