// The writing half of a file class that both reads and writes (the stances):
// renames the writer's beginFile and endFile so that they do not merge with
// the reader's hooks of the same signature (see QXTextFileReaderSide.h).
#pragma once

#include "engine/text/QXTextFileStreamWriter.h"

#include <string>
#include <utility>

struct QXTextFileWriterSide : QXTextFileStreamWriter {
    void beginFile(std::string path) final { beginWriting(std::move(path)); }
    void endFile() final { endWriting(); }

    virtual void beginWriting(std::string path) = 0;
    virtual void endWriting() = 0;
};
