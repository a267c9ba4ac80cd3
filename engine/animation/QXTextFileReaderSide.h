// The reading half of a file class that both reads and writes (the stances).
// QXTextFileStreamReader and QXTextFileStreamWriter both declare
// beginFile(path) and endFile(), and one override in a class deriving from
// both would serve both; this side renames the reader's pair so that reading
// and writing keep their own hooks.
#pragma once

#include "engine/text/QXTextFileStreamReader.h"

#include <string>
#include <utility>

struct QXTextFileReaderSide : QXTextFileStreamReader {
    void beginFile(std::string path) final { beginReading(std::move(path)); }
    void endFile() final { endReading(); }

    virtual void beginReading(std::string path) = 0;
    virtual void endReading() = 0;
};
