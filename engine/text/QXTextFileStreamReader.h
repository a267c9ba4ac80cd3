// The base of every data-file reader. read() opens a file and hands it to the
// subclass one line at a time (without its line end) between beginFile and
// endFile. A file that cannot be opened delivers no lines and is reported on
// the console; every readLine must accept an empty line (a final line feed
// yields one). Paths are data paths (backslashes) and are mapped at open.
#pragma once

#include <fstream>
#include <string>

struct QXTextFileStreamReader {
    std::ifstream inputStream;

    QXTextFileStreamReader() = default;

    // Prints "Begin Reading File: <path>" and "Finish Reading File: <path>" around readQuietly.
    void read(const std::string& path);
    // beginFile, open, readLine for every line, close, endFile; no console lines of its own.
    void readQuietly(const std::string& path);

    // Opens path for input; false (and nothing to read) when it is not a readable regular file.
    bool open(const std::string& path);
    std::string getLine();    // the next line without "\n" or "\r\n"; "" once nothing is left
    bool isEndOfFile() const; // also true when no file is open or reading failed, so loops end
    void close();

    virtual void beginFile(std::string path);
    virtual void readLine(std::string line); // base: prints the line
    virtual void print(std::string prefix);  // base: prefix + "Text File Stream Reader"
    virtual void endFile();                  // base: prints "Finished Parsing File"
    // After the four hooks so that they keep their slot order; subclasses own streams and
    // buffers, so deleting one through this base must run its destructor.
    virtual ~QXTextFileStreamReader() = default;
};

// The same as reader.readQuietly(path), for callers that hold the reader elsewhere.
void readQuietly(const std::string& path, QXTextFileStreamReader& reader);
