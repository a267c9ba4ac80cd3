// Saving that never loses work: the text goes to a new file beside the old
// one, is flushed to the disk, and only then renamed over the old file, so a
// save that fails or a process killed at any moment leaves the last saved
// file whole (and at worst a stray ".saving-" file beside it).
#pragma once

#include <functional>
#include <string>

// hostPath is a path of this machine (not a data path). false, with why,
// when the file could not be written; the old file is untouched then.
// beforeRename runs between the write and the rename (the tests stop there).
bool writeFileSafely(const std::string& hostPath, const std::string& text, std::string& why,
                     const std::function<void()>& beforeRename = {});
