// A static triangle mesh read from a Wavefront OBJ file and its MTL file: one
// vertex per distinct face corner, one index block per material (MTL order),
// uploaded once into a GL vertex buffer and drawn with one glDrawElements
// per block. read() parses and uploads (a GL context must be current);
// parse() stops before the upload, for tools and tests without a context.
// Both take the file's lines in large blocks rather than one getline each:
// models are by far the biggest files the game reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/QXOBJClientVertexDataSet.h"
#include "engine/model/QXOBJMaterialProperty.h"
#include "engine/model/QXOBJVertexIndices.h"
#include "engine/render/QXVertexBuffer.h"
#include "engine/text/QXFilePathParser.h"
#include "engine/text/QXTextFileStreamReader.h"

struct QXOBJLineScanner;
struct QXProgram;

struct QXOBJData : QXTextFileStreamReader {
    QXFilePathParser pathParser; // the model's path; its context locates the MTL file
    QXOBJClientVertexDataSet dataSet;
    int32_t vertexCount = 0; // vertices in the GL buffer
    QXVertexBuffer vertexBuffer;
    int positionAttribute = -1; // attribute indices in vertexBuffer, -1 until uploaded
    int normalAttribute = -1;
    int textureAttribute = -1;
    int32_t skippedFaceLines = 0; // of the last file: no current block or unknown indices

    QXOBJData() = default;

    // The reading template of QXTextFileStreamReader (console lines, hooks,
    // the same lines), then the GL upload. Read through the base instead, a
    // model gets the same data, only more slowly.
    void read(const std::string& path);
    // read() without the GL upload; upload() or loadGLSide() may follow.
    void parse(const std::string& path);
    // What read() does after parse(): the material textures its MTL names,
    // then the upload, so a model parsed early can be made drawable later.
    // Needs a current GL context.
    void loadGLSide();
    // Sends the vertices to the GL buffer. Needs a current GL context.
    void upload();
    // For a model assembled in code rather than read: the counts from the
    // arrays, each block's draw array from its index list, then upload().
    void uploadAssembled();

    // Draws every block with its own material through program's locations.
    void draw(const QXProgram& program) const;
    // Draws count indices of block from first on, with the block's material:
    // a part of a model whose triangles were ordered for it. A range beyond
    // the block is cut to it.
    void drawPart(const QXProgram& program, size_t block, int32_t first, int32_t count) const;
    // Draws every block's triangles with the one given material instead.
    void drawWithMaterial(const QXProgram& program, const QXOBJMaterialProperty& material) const;

    void beginFile(std::string path) override; // records the path; data already read is kept
    void readLine(std::string line) override;
    // prefix + "OBJ Client Vertex Data Set", then the data set one tab deeper.
    void print(std::string prefix) override;
    void endFile() override; // finishes the blocks; unless parse() is reading, loads the material
                             // textures and uploads

private:
    bool uploadsAtEnd = true;
    std::vector<QXOBJVertexIndices> faceCorners; // scratch for one "f" line

    void readFile(const std::string& path);
    void readLinesInBlocks();
    void readLineView(std::string_view line);
    void readFace(QXOBJLineScanner& scanner);
    void readMaterialLibrary(const std::string& name);
};

// Where program takes a material's colours and textures.
QXOBJMaterialLocations materialLocations(const QXProgram& program);
