// The preprocessed line loader for shader sources: reads a file into a list
// of lines (without line ends) and replaces every "#include <path>" line by
// the lines of that file, the path taken as written relative to the working
// directory. No macros, no conditionals: other lines pass through unchanged.
// A missing include adds nothing; an include cycle or a chain deeper than
// maxIncludeDepth is cut with one console line naming the file.
#pragma once

#include <string>
#include <vector>

inline constexpr int maxIncludeDepth = 16; // nesting of includes below the top file

// Appends the lines of the file at path, includes expanded; nothing when it cannot be opened.
void loadPreprocessed(std::vector<std::string>& lines, std::string path);
// Handles one line of a file being loaded: expands an include or appends the line.
void preprocessLine(std::vector<std::string>& lines, std::string line);
