// Reading OBJ lines into the client data set; the GL side is in
// QXOBJData_draw.cpp. Keywords are case-sensitive; lines with any other
// keyword (comments, groups, smoothing, "o") are ignored without a message.
#include "engine/model/QXOBJData.h"

#include <cstring>  // Required for: std::memchr
#include <iostream> // Required for: std::cout
#include <memory>   // Required for: std::unique_ptr

#include "engine/model/QXMTLReader.h"
#include "engine/model/QXMaterialTextures.h"
#include "engine/model/QXOBJLineScanner.h"

void QXOBJData::read(const std::string& path) {
    readFile(path);
}

void QXOBJData::parse(const std::string& path) {
    uploadsAtEnd = false;
    readFile(path);
    uploadsAtEnd = true;
}

void QXOBJData::readFile(const std::string& path) {
    std::cout << "Begin Reading File: " << path << std::endl;
    beginFile(path);
    if (open(path))
        readLinesInBlocks();
    else
        std::cout << "Could Not Open File: " << path << std::endl;
    close();
    endFile();
    std::cout << "Finish Reading File: " << path << std::endl;
}

// Splits the stream at line feeds as getLine() does: one carriage return
// before the feed is dropped, and the text after the last feed (empty when
// the file ends with one) is the last line.
void QXOBJData::readLinesInBlocks() {
    // Small models (most of the game's) need no more than their own size.
    constexpr std::streamoff largestBlock = 1 << 20;
    inputStream.seekg(0, std::ios::end);
    const std::streamoff fileSize = inputStream.tellg(); // -1 if the stream cannot seek
    inputStream.clear();
    inputStream.seekg(0, std::ios::beg);
    const size_t blockSize =
        static_cast<size_t>(fileSize >= 0 && fileSize < largestBlock ? fileSize + 1 : largestBlock);
    std::unique_ptr<char[]> block(new char[blockSize]);
    std::string partial; // a line that runs across blocks
    const auto deliver = [this](std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        readLineView(line);
    };
    while (inputStream) {
        inputStream.read(block.get(), static_cast<std::streamsize>(blockSize));
        const size_t size = static_cast<size_t>(inputStream.gcount());
        const char* begin = block.get();
        const char* end = begin + size;
        while (begin < end) {
            const char* feed = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
            if (feed == nullptr) {
                partial.append(begin, end);
                break;
            }
            if (partial.empty()) {
                deliver(std::string_view(begin, feed - begin));
            } else {
                partial.append(begin, feed);
                deliver(partial);
                partial.clear();
            }
            begin = feed + 1;
        }
    }
    deliver(partial);
}

void QXOBJData::beginFile(std::string path) {
    pathParser.parse(path);
    skippedFaceLines = 0;
}

void QXOBJData::readLine(std::string line) {
    readLineView(line);
}

void QXOBJData::readLineView(std::string_view line) {
    QXOBJLineScanner scanner(line);
    const std::string_view keyword = scanner.nextToken();
    if (keyword.empty()) return;
    if (keyword == "f")
        readFace(scanner);
    else if (keyword == "v")
        dataSet.positions.push_back(QXOBJLineScanner::toTuple(scanner.restOfLine()));
    else if (keyword == "vn")
        dataSet.normals.push_back(QXOBJLineScanner::toTuple(scanner.restOfLine()));
    else if (keyword == "vt")
        dataSet.textureCoordinates.push_back(QXOBJLineScanner::toTuple(scanner.restOfLine()));
    else if (keyword == "usemtl")
        dataSet.useMaterial(std::string(scanner.restOfLine()));
    else if (keyword == "mtllib")
        readMaterialLibrary(std::string(scanner.restOfLine()));
}

void QXOBJData::readFace(QXOBJLineScanner& scanner) {
    faceCorners.clear();
    QXOBJVertexIndices corner;
    while (scanner.nextCorner(corner))
        faceCorners.push_back(corner);
    if (!dataSet.addFace(faceCorners.data(), faceCorners.size())) skippedFaceLines += 1;
}

void QXOBJData::readMaterialLibrary(const std::string& name) {
    QXMTLReader reader;
    reader.read(pathParser.context + name);
    if (reader.skippedLines > 0)
        std::cout << "QXOBJData: " << pathParser.context << name
                  << ": material lines skipped (before the first newmtl): " << reader.skippedLines
                  << std::endl;
    dataSet.addMaterials(reader.materials);
}

void QXOBJData::endFile() {
    if (skippedFaceLines > 0)
        std::cout << "QXOBJData: " << pathParser.path
                  << ": face lines skipped (no material, or indices past the lists read so far): "
                  << skippedFaceLines << std::endl;
    dataSet.finishBlocks();
    if (uploadsAtEnd) loadGLSide();
}

void QXOBJData::loadGLSide() {
    loadMaterialTextures(dataSet, pathParser.context);
    upload();
}

void QXOBJData::print(std::string prefix) {
    std::cout << prefix << "OBJ Client Vertex Data Set" << std::endl;
    dataSet.print(prefix + "\t");
}
