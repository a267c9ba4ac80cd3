// A level pack: a folder that a player can play instead of the campaign.
//
//   PACK/Level List.txt           the levels in playing order, the game's own list
//                                 format, each entry relative to PACK (backslashes)
//   PACK/<level files>            usually beside the list ("First.txt")
//   PACK/Solutions/<Base>.replay  the solution of the level file <Base>.<ext>
//
// No entry may reach outside PACK: an absolute path, a ".." part or a link
// that leads out makes the pack unreadable, so a pack from elsewhere opens
// no file but its own. Two
// entries may not share a base name, because they would share a solution.
// Every change is made in memory and written by save, which writes the new
// list beside the old one and renames it over, so a crash leaves one whole
// list. Removing a level takes it off the list only; its file and its
// solution stay in the folder (an author's work is never deleted by this).
// Paths given and returned are host paths ("/"); entries are data paths.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct RYLevelPack {
    static const char* const listFileName;       // "Level List.txt"
    static const char* const solutionFolderName; // "Solutions"

    std::string folder = ".";         // the pack folder as given (host path, no final "/")
    std::vector<std::string> entries; // the list's entries in playing order, as written

    // Makes folder (and its parents) with an empty list and an empty
    // Solutions folder, and saves the list. Refuses a folder that already
    // holds a list, so an existing pack is never emptied.
    bool create(const std::string& folder, std::string& error);
    // Reads folder's list. False, with one line per fault in errors, when the
    // list cannot be read or an entry is unsafe or shares a base name; the
    // pack is then left empty. Level files that do not exist are no fault
    // here (missingLevels names them), so a damaged pack can still be mended.
    bool load(const std::string& folder, std::vector<std::string>& errors);
    // Writes the list ("Level List.txt.new", then renamed over the list).
    bool save(std::string& error) const;

    // Appends levelFile (a host path). A file inside the pack is listed where
    // it is; one outside is copied to the pack folder under its own name
    // first, unless the pack already holds a different file of that name.
    bool add(const std::string& levelFile, std::string& error);
    // Moves the level at index from to index to (both within the list).
    bool move(size_t from, size_t to, std::string& error);
    // Takes the level at index off the list; its files stay (see above).
    bool remove(size_t index, std::string& error);

    size_t size() const { return entries.size(); }
    std::string levelPath(size_t index) const;    // host path of a level file
    std::string solutionPath(size_t index) const; // host path of its solution
    std::vector<std::string> levelPaths() const;  // every levelPath, in order
    // The entries whose level file cannot be found, as "ENTRY: no such file".
    std::vector<std::string> missingLevels() const;
    // Stores replayText as the level's solution (written new, then renamed).
    bool writeSolution(size_t index, const std::string& replayText, std::string& error) const;

    // True when entry names a file inside the pack; otherwise why not.
    static bool isSafeEntry(const std::string& entry, std::string& why);
    // The base name of an entry or path: "Levels\First.txt" gives "First".
    static std::string baseNameOf(const std::string& entry);
    // Writes content to path through path + ".new" and a rename, so that
    // path is always either its old or its new content.
    static bool writeWhole(const std::string& path, const std::string& content, std::string& error);
};
