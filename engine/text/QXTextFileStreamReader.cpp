// The reading template and its building blocks; see QXTextFileStreamReader.h.
// open() accepts regular files only: a directory reads as nothing and a
// device or pipe ("/dev/zero", a FIFO) named by a data file would never end.
#include "engine/text/QXTextFileStreamReader.h"

#include "engine/text/QXHostPath.h"

#include <iostream>   // Required for: std::cout
#include <sys/stat.h> // Required for: stat()

void QXTextFileStreamReader::read(const std::string& path) {
    std::cout << "Begin Reading File: " << path << std::endl;
    readQuietly(path);
    std::cout << "Finish Reading File: " << path << std::endl;
}

void QXTextFileStreamReader::readQuietly(const std::string& path) {
    beginFile(path);
    if (!open(path)) std::cout << "Could Not Open File: " << path << std::endl;
    while (!isEndOfFile())
        readLine(getLine());
    close();
    endFile();
}

bool QXTextFileStreamReader::open(const std::string& path) {
    if (inputStream.is_open()) inputStream.close();
    inputStream.clear();
    const std::string hostPath = toHostPath(path);
    struct stat status;
    if (stat(hostPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        inputStream.setstate(std::ios::failbit);
        return false;
    }
    inputStream.open(hostPath, std::ios::in);
    return inputStream.is_open();
}

std::string QXTextFileStreamReader::getLine() {
    std::string line;
    if (!inputStream.is_open()) return line;
    std::getline(inputStream, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool QXTextFileStreamReader::isEndOfFile() const {
    return !inputStream.is_open() || inputStream.eof() || inputStream.fail();
}

void QXTextFileStreamReader::close() {
    if (inputStream.is_open()) inputStream.close();
    inputStream.clear();
}

void QXTextFileStreamReader::beginFile(std::string) {}

void QXTextFileStreamReader::readLine(std::string line) {
    std::cout << line << std::endl;
}

void QXTextFileStreamReader::print(std::string prefix) {
    std::cout << prefix << "Text File Stream Reader" << std::endl;
}

void QXTextFileStreamReader::endFile() {
    std::cout << "Finished Parsing File" << std::endl;
}

void readQuietly(const std::string& path, QXTextFileStreamReader& reader) {
    reader.readQuietly(path);
}
