// Splits a data path ("Data\Character\Main.ryc") into its directory, name,
// identifier and suffix, so that a file can name other files relative to
// itself: such paths are written relative to the naming file and prefixed
// with its context. Only the backslash separates directories.
#pragma once

#include <string>

struct QXFilePathParser {
    std::string path;       // as passed to parse
    std::string name;       // the last backslash-separated component
    std::string context;    // every earlier component, each followed by '\'; "" for a bare name
    std::string identifier; // the name up to its first full stop
    std::string suffix;     // '.' and the part after the first full stop ("." when there is none)

    void parse(std::string path);
};
