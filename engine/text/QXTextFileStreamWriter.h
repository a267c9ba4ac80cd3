// The base of file writers: write() rewrites an existing file, calling
// writeLine while nextLine() is 0 or more; a subclass inserts into
// outputStream inside writeLine. Only tools write files, never the game, so
// the missing-file case is a hard stop (message and exit status 1).
#pragma once

#include <fstream>
#include <string>

struct QXTextFileStreamWriter {
    std::ofstream outputStream;

    QXTextFileStreamWriter() = default;

    // Ends the program with "File \"<path>\" does not exist. EXITING." when path is missing.
    void write(const std::string& path);

    bool open(const std::string& path); // for output, truncating; false when it cannot be opened
    void close();

    virtual void beginFile(std::string path);
    virtual void writeLine();
    virtual void endFile();
    virtual int nextLine(); // 0 or more while a line remains, negative when done; base: -1
    // After the four hooks so that they keep their slot order.
    virtual ~QXTextFileStreamWriter() = default;
};
