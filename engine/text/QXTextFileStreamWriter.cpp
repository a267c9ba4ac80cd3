// The writing template; see QXTextFileStreamWriter.h. The existence check
// comes before any hook so that a mistyped path never creates a stray file.
#include "engine/text/QXTextFileStreamWriter.h"

#include "engine/text/QXFileSystem.h"
#include "engine/text/QXHostPath.h"

#include <cstdlib>  // Required for: std::exit()
#include <iostream> // Required for: std::cout

void QXTextFileStreamWriter::write(const std::string& path) {
    if (!fileExists(path)) {
        std::cout << "File \"" << path << "\" does not exist. EXITING." << std::endl;
        std::exit(1);
    }
    beginFile(path);
    if (!open(path)) std::cout << "Could Not Open File For Writing: " << path << std::endl;
    while (nextLine() >= 0)
        writeLine();
    close();
    endFile();
}

bool QXTextFileStreamWriter::open(const std::string& path) {
    if (outputStream.is_open()) outputStream.close();
    outputStream.clear();
    outputStream.open(toHostPath(path), std::ios::out | std::ios::trunc);
    return outputStream.is_open();
}

void QXTextFileStreamWriter::close() {
    if (outputStream.is_open()) outputStream.close();
    outputStream.clear();
}

void QXTextFileStreamWriter::beginFile(std::string) {}

void QXTextFileStreamWriter::writeLine() {}

void QXTextFileStreamWriter::endFile() {}

int QXTextFileStreamWriter::nextLine() {
    return -1;
}
