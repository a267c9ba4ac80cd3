// The source text of one shader: its lines, each without its line end, as
// the preprocessed line loader delivers them (includes already expanded).
#pragma once

#include <string>
#include <vector>

struct QXSource {
    std::vector<std::string> lines;

    // Appends the lines of the file at path, includes expanded; nothing but
    // one console line naming it when the file cannot be opened.
    void load(const std::string& path);
    // The lines as the compiler sees them: each followed by a line feed, so
    // that line comments and preprocessor lines end where the file ends them.
    std::string text() const;
};
