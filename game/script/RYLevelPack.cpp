// The level pack's folder, list and solutions; see RYLevelPack.h. The list is
// read by the game's own RYLevelReader, so a pack lists exactly the levels
// the game would play from it. Every file written goes through writeWhole.
#include "game/script/RYLevelPack.h"

#include <fcntl.h>  // Required for: open with O_EXCL
#include <unistd.h> // Required for: write, fsync (a rename never shows an unwritten file), unlink

#include <algorithm>  // Required for: std::rotate, std::replace
#include <cerrno>     // Required for: errno, EINTR
#include <cstdio>     // Required for: std::rename
#include <filesystem> // Required for: folders, copies, canonical paths
#include <fstream>
#include <iterator>

#include "engine/text/QXHostPath.h"
#include "game/script/RYLevelReader.h"

namespace fs = std::filesystem;

// Holds a pack as a folder plus an ordered list of entries, and turns an index in that list into
// the paths of a level and its solution. create or load comes first, since both set the folder
// that the other paths are built from. Entries pass the same tests whether they come from a list
// or from add: the text must be safe, the file must lie inside the folder once links are resolved,
// and the base name must be new. move and remove then work on the entries alone, while add may
// also copy a file into the folder at once, before any save.
const char* const RYLevelPack::listFileName = "Level List.txt";
const char* const RYLevelPack::solutionFolderName = "Solutions";

namespace {

// "" is the working directory; "pack/" is "pack".
std::string withoutFinalSlash(std::string folder) {
    // Without this, joining "" with "/Level List.txt" would name a file in the root folder.
    if (folder.empty()) return ".";
    // The size test keeps "/" itself, which would otherwise become empty.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string listPathOf(const std::string& folder) {
    return folder + "/" + RYLevelPack::listFileName;
}

// False also when either file cannot be opened, so add treats an unreadable file as a different
// one and refuses. The four-iterator std::equal makes files of different length unequal, even when
// one is the start of the other.
bool sameContent(const fs::path& a, const fs::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

// True when path lies inside folder (both made absolute and free of "..",
// symbolic links resolved as far as they exist); relative is then its path
// from folder.
bool isInside(const fs::path& path, const fs::path& folder, fs::path& relative) {
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist yet; a plain canonical would
    // fail on those.
    const fs::path p = fs::weakly_canonical(path, error);
    if (error) return false;
    const fs::path f = fs::weakly_canonical(folder, error);
    if (error) return false;
    auto pi = p.begin();
    // Whole parts are compared, not characters, so "/packs/ab" does not count as inside
    // "/packs/a". A path that runs out of parts before the folder does lies above it and fails.
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) continue; // the empty last part of a folder written with "/"
        if (pi == p.end() || *pi != *fi) return false;
    }
    relative = p.lexically_relative(f);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

// Judges the text alone and never looks at the disk, so links are left to isInside in load and
// add. why is set only when the answer is false.
bool RYLevelPack::isSafeEntry(const std::string& entry, std::string& why) {
    const std::string path = toHostPath(entry);
    if (path.empty()) {
        why = "an empty entry";
        return false;
    }
    if (path[0] == '/') {
        why = "an absolute path, which a pack may not name";
        return false;
    }
    // Walks the parts between slashes: "a/../b" gives "a", then the two characters from 2 to 4,
    // which match and refuse the entry. Only a whole part counts, so names such as "..." or "a..b"
    // pass.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) {
            why = "a \"..\" part, which would reach outside the pack";
            return false;
        }
        start = end + 1;
    }
    if (path.back() == '/') {
        why = "a folder, not a level file";
        return false;
    }
    return true;
}

// The folder is cut off before the dot is sought, so "v1.0\First" gives "First" and not "v1". Only
// the last extension goes ("a.b.txt" gives "a.b"), and a name whose only dot comes first, such as
// ".txt", is kept whole.
std::string RYLevelPack::baseNameOf(const std::string& entry) {
    const size_t slash = entry.find_last_of("\\/");
    std::string name = slash == std::string::npos ? entry : entry.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

bool RYLevelPack::writeWhole(const std::string& path, const std::string& content,
                             std::string& error) {
    // The new file is made afresh (O_EXCL, after a leftover is removed), so
    // a link planted under its name is replaced, never written through.
    const std::string fresh = path + ".new";
    unlink(fresh.c_str());
    const int file = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (file < 0) {
        error = "cannot write " + fresh;
        return false;
    }
    bool written = true;
    // write may take only part of the content, so done marks where the next call goes on. An
    // interrupted call is tried again; a return of 0 counts as failure, which keeps the loop from
    // spinning. Empty content skips the loop and gives an empty file.
    for (size_t done = 0; written && done < content.size();) {
        const ssize_t wrote = write(file, content.data() + done, content.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        written = wrote > 0;
        if (written) done += static_cast<size_t>(wrote);
    }
    // fsync and close stand on the left of && so that they run even after a failed write;
    // otherwise the descriptor would leak. The sync must come before the rename, so that the name
    // never moves to content not yet on disk.
    written = fsync(file) == 0 && written;
    written = close(file) == 0 && written;
    if (!written || std::rename(fresh.c_str(), path.c_str()) != 0) {
        unlink(fresh.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool RYLevelPack::create(const std::string& newFolder, std::string& error) {
    const std::string where = withoutFinalSlash(newFolder);
    std::error_code fault;
    if (fs::exists(listPathOf(where), fault)) {
        error = where + " already holds a pack (" + listFileName + ")";
        return false;
    }
    // Making the inner folder makes the pack folder and its parents too. Folders that already
    // exist are no error.
    fs::create_directories(fs::path(where) / solutionFolderName, fault);
    if (fault) {
        error = "cannot make " + where + "/" + solutionFolderName + ": " + fault.message();
        return false;
    }
    // The object changes only from here on, so a refusal above leaves a pack held before as it
    // was. If the save fails, it already stands for the new, empty pack.
    folder = where;
    entries.clear();
    return save(error);
}

bool RYLevelPack::load(const std::string& packFolder, std::vector<std::string>& errors) {
    folder = withoutFinalSlash(packFolder);
    entries.clear();
    const std::string list = listPathOf(folder);
    std::error_code fault;
    if (!fs::is_regular_file(list, fault)) {
        errors.push_back(list + ": no level list, so " + folder + " is no level pack");
        return false;
    }
    RYLevelReader reader;
    if (!reader.open(list)) {
        errors.push_back(list + ": cannot be read");
        return false;
    }
    // The open above only finds out whether the list can be read, so that a failure gets its own
    // message; the entries come from readQuietly.
    reader.close();
    reader.readQuietly(list);
    // The caller's vector may already hold lines, so success is judged by growth, not by
    // emptiness. The loop goes on after a bad entry to report every fault in one pass.
    const size_t errorsBefore = errors.size();
    std::vector<std::string> bases;
    for (const std::string& entry : reader.levelFiles) {
        std::string why;
        if (!isSafeEntry(entry, why)) {
            errors.push_back(list + ": \"" + entry + "\" is " + why);
            continue;
        }
        // A link inside the pack may still lead out of it.
        const fs::path file = fs::path(folder) / toHostPath(entry);
        fs::path inside;
        if (fs::exists(file, fault) && !isInside(file, folder, inside)) {
            errors.push_back(list + ": \"" + entry + "\" leads outside the pack through a link");
            continue;
        }
        const std::string base = baseNameOf(entry);
        // "Levels\First.txt" and "First.lvl" clash here, as both would use Solutions/First.replay.
        // The comparison is exact, so "first" and "First" count as two names.
        if (std::find(bases.begin(), bases.end(), base) != bases.end()) {
            errors.push_back(list + ": \"" + entry + "\" shares the name " + base +
                             " (and so its solution) with an earlier level");
            continue;
        }
        bases.push_back(base);
    }
    if (errors.size() != errorsBefore) return false;
    // Taken over only once every entry has passed; after any fault the entries stay cleared.
    entries = reader.levelFiles;
    return true;
}

// Each entry ends its own line, and an empty pack writes an empty file, which load reads back as a
// pack with no levels.
bool RYLevelPack::save(std::string& error) const {
    std::string text;
    for (const std::string& entry : entries)
        text += entry + "\n";
    return writeWhole(listPathOf(folder), text, error);
}

bool RYLevelPack::add(const std::string& levelFile, std::string& error) {
    std::error_code fault;
    if (!fs::is_regular_file(levelFile, fault)) {
        error = levelFile + ": no such level file";
        return false;
    }
    fs::path relative;
    // For a file inside, relative comes from the resolved path, so a link to another file of the
    // pack is listed under the file it leads to.
    if (!isInside(levelFile, folder, relative)) {
        // From outside: a copy under its own name, at the top of the pack.
        relative = fs::path(levelFile).filename();
        const fs::path copy = fs::path(folder) / relative;
        // symlink_status looks at the name itself, so a link that leads nowhere also counts as
        // taken. A file with the same content is used as it stands.
        if (fs::exists(fs::symlink_status(copy, fault)) && !sameContent(copy, levelFile)) {
            error = folder + " already holds a different " + relative.string();
            return false;
        }
    }
    std::string entry = relative.generic_string();
    std::replace(entry.begin(), entry.end(), '/', '\\');
    std::string why;
    if (!isSafeEntry(entry, why)) {
        error = levelFile + ": " + why;
        return false;
    }
    // Compares the first 10 characters with "Solutions\"; the backslash matters, since a level
    // called "Solutions.txt" is allowed.
    if (entry == listFileName || entry.compare(0, std::string(solutionFolderName).size() + 1,
                                               std::string(solutionFolderName) + "\\") == 0) {
        error = levelFile + " is the pack's own list or a solution, not a level";
        return false;
    }
    const std::string base = baseNameOf(entry);
    for (const std::string& listed : entries)
        if (baseNameOf(listed) == base) {
            error = "the pack already has a level named " + base;
            return false;
        }
    const fs::path target = fs::path(folder) / relative;
    fs::path inside;
    // A link of that name may lead out of the pack even though its content matched above.
    if (fs::exists(target, fault) && !isInside(target, folder, inside)) {
        error = target.string() + " leads outside the pack through a link";
        return false;
    }
    // Copying comes after every refusal, so a rejected level leaves no stray file behind. A level
    // already in the pack is found here and not copied.
    if (!fs::exists(fs::symlink_status(target, fault))) {
        fs::copy_file(levelFile, target, fault);
        if (fault) {
            error = "cannot copy " + levelFile + " into " + folder + ": " + fault.message();
            return false;
        }
    }
    entries.push_back(entry);
    return true;
}

// to is the place the level has afterwards. With A B C D, moving 0 to 2 turns A B C left by one
// and gives B C A D; moving 2 to 0 gives C A B D. Equal indices change nothing.
bool RYLevelPack::move(size_t from, size_t to, std::string& error) {
    if (from >= entries.size() || to >= entries.size()) {
        error = "no level at " + std::to_string(from >= entries.size() ? from : to) +
                " (the pack has " + std::to_string(entries.size()) + ")";
        return false;
    }
    if (from < to)
        std::rotate(entries.begin() + from, entries.begin() + from + 1, entries.begin() + to + 1);
    else
        std::rotate(entries.begin() + to, entries.begin() + from, entries.begin() + from + 1);
    return true;
}

bool RYLevelPack::remove(size_t index, std::string& error) {
    if (index >= entries.size()) {
        error = "no level at " + std::to_string(index) + " (the pack has " +
                std::to_string(entries.size()) + ")";
        return false;
    }
    // Later levels move down by one, so indices a caller holds beyond this one must be adjusted.
    entries.erase(entries.begin() + index);
    return true;
}

std::string RYLevelPack::levelPath(size_t index) const {
    return index < entries.size() ? folder + "/" + toHostPath(entries[index]) : std::string();
}

// Built from the base name and not the position, so a level keeps its solution through move and
// remove.
std::string RYLevelPack::solutionPath(size_t index) const {
    return index < entries.size()
               ? folder + "/" + solutionFolderName + "/" + baseNameOf(entries[index]) + ".replay"
               : std::string();
}

std::vector<std::string> RYLevelPack::levelPaths() const {
    std::vector<std::string> paths;
    for (size_t i = 0; i < entries.size(); ++i)
        paths.push_back(levelPath(i));
    return paths;
}

// A folder or other non-file under the entry's name is reported as missing too.
std::vector<std::string> RYLevelPack::missingLevels() const {
    std::vector<std::string> missing;
    std::error_code fault;
    for (size_t i = 0; i < entries.size(); ++i)
        if (!fs::is_regular_file(levelPath(i), fault))
            missing.push_back(entries[i] + ": no such file");
    return missing;
}

bool RYLevelPack::writeSolution(size_t index, const std::string& replayText,
                                std::string& error) const {
    if (index >= entries.size()) {
        error = "no level at " + std::to_string(index);
        return false;
    }
    std::error_code fault;
    // load does not ask for the Solutions folder, so it may not exist until the first solution is
    // stored.
    fs::create_directories(fs::path(folder) / solutionFolderName, fault);
    if (fault) {
        error = "cannot make " + folder + "/" + solutionFolderName + ": " + fault.message();
        return false;
    }
    return writeWhole(solutionPath(index), replayText, error);
}
