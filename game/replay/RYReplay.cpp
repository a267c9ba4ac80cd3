// Reading and writing replay files; see RYReplay.h and docs/replay-format.md.
// A line is split at blanks; the key name is the rest of the line after the
// verb, since SDL names such as "left shift" hold blanks themselves.
#include "game/replay/RYReplay.h"

#include <SDL.h>

#include "game/tools/replay/RYKeyNameTable.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

namespace {

// Built on first use and kept for the whole run, so references and strings taken from it stay
// valid. It serves both directions: read looks a word up here, checkName searches it backwards.
const std::map<std::string, RYReplayCheck::Kind>& checkKinds() {
    static const std::map<std::string, RYReplayCheck::Kind> kinds = {
        {"level", RYReplayCheck::Level}, {"health", RYReplayCheck::Health},
        {"cell", RYReplayCheck::Cell},   {"ammo", RYReplayCheck::Ammo},
        {"goal", RYReplayCheck::Goal},   {"goals", RYReplayCheck::Goals},
        {"menu", RYReplayCheck::Menu},   {"playing", RYReplayCheck::Playing}};
    return kinds;
}

// How many of a check's three values are in use. Both read and write loop up to this count, so it
// must never exceed the size of the values array. Level, Health and Goals fall to the default of
// one; a new kind taking another number needs its own case.
int valueCount(RYReplayCheck::Kind kind) {
    switch (kind) {
    case RYReplayCheck::Cell:
    case RYReplayCheck::Ammo:
        return 3;
    case RYReplayCheck::Goal:
    case RYReplayCheck::Menu:
    case RYReplayCheck::Playing:
        return 0;
    default:
        return 1;
    }
}

const char* checkName(RYReplayCheck::Kind kind) {
    for (const auto& entry : checkKinds())
        if (entry.second == kind) return entry.first.c_str();
    // Reached only by a kind missing from the table; read would refuse the written line as an
    // unknown check.
    return "?";
}

std::string trimmed(const std::string& text) {
    // The carriage return counts as a blank so that files with Windows line endings read the same.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A whole decimal number in range, nothing else.
bool readNumber(const std::string& word, long long low, long long high, long long& value) {
    if (word.empty()) return false;
    size_t used = 0;
    try {
        // stoll throws on text without a leading number and on overflow; both become a plain
        // false, leaving value as it was.
        value = std::stoll(word, &used, 10);
    } catch (...) {
        return false;
    }
    // The used count catches trailing text: "12x" parses as 12 but uses 2 of 3 characters. An
    // out-of-range number is still stored in value, so callers must go by the result.
    return used == word.size() && value >= low && value <= high;
}

} // namespace

#ifdef __EMSCRIPTEN__
int keySymbolOf(const std::string& name) {
    for (const RYKeyName& key : keyNameTable)
        if (name == key.name) return key.sym;
    return -1;
}

std::string keyNameOf(int sym) {
    for (const RYKeyName& key : keyNameTable)
        if (sym == key.sym) return key.name;
    return "unknown key";
}
#else
int keySymbolOf(const std::string& name) {
    for (int sym = SDLK_FIRST; sym < SDLK_LAST; ++sym) {
        const char* known = SDL_GetKeyName(static_cast<SDLKey>(sym));
        // SDL gives every nameless symbol the text "unknown key"; without the last test that text
        // would match the first of them instead of failing.
        if (known != nullptr && name == known && name != "unknown key") return sym;
    }
    return -1;
}

std::string keyNameOf(int sym) {
    // Keeps a symbol outside SDL's range from reaching the name lookup.
    if (sym < SDLK_FIRST || sym >= SDLK_LAST) return "unknown key";
    const char* name = SDL_GetKeyName(static_cast<SDLKey>(sym));
    return name != nullptr ? name : "unknown key";
}
#endif

bool RYReplay::read(std::istream& in, const std::string& name, std::vector<std::string>& errors) {
    // The caller's list may already hold messages from elsewhere; only those added here decide the
    // result.
    const size_t errorsBefore = errors.size();
    std::string text;
    int32_t lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        // Everything from the first # is a comment. Without one, find gives npos and substr takes
        // the whole line.
        const std::string line = trimmed(text.substr(0, text.find('#')));
        if (line.empty()) continue;
        auto fail = [&](const std::string& why) {
            errors.push_back(name + ":" + std::to_string(lineNumber) + ": " + why + ": " + line);
        };
        std::istringstream words(line);
        std::string first, verb;
        words >> first;
        long long number = 0;
        if (first == "seed" || first == "frames") {
            std::string value, extra;
            // A missing value leaves an empty word, which readNumber refuses; a second word lands
            // in extra and is refused too.
            words >> value >> extra;
            const bool isSeed = first == "seed";
            if (!extra.empty() ||
                !readNumber(value, isSeed ? 0 : 0, isSeed ? UINT32_MAX : maxFrames, number)) {
                fail("expected one whole number");
                continue;
            }
            if (isSeed)
                seed = static_cast<uint32_t>(number);
            else
                frames = static_cast<int32_t>(number);
            continue;
        }
        // The last frame allowed is one below maxFrames, so that frameCount, the last frame plus
        // one, still stays within the limit.
        if (!readNumber(first, 0, maxFrames - 1, number)) {
            fail("expected a frame number, seed or frames");
            continue;
        }
        const int32_t frame = static_cast<int32_t>(number);
        words >> verb;
        std::string rest;
        // Takes up where the verb ended, so "5 down left shift" leaves " left shift", trimmed to
        // the full key name.
        std::getline(words, rest);
        rest = trimmed(rest);
        if (verb == "down" || verb == "up") {
            const int sym = keySymbolOf(rest);
            if (sym < 0) {
                fail("unknown SDL key name");
                continue;
            }
            inputs.push_back(
                {frame, verb == "down" ? RYReplayInput::KeyDown : RYReplayInput::KeyUp, sym});
        } else if (verb == "quit" && rest.empty()) {
            inputs.push_back({frame, RYReplayInput::Quit, 0});
        } else if (verb == "hash") {
            unsigned long long value = 0;
            char extra = 0;
            // A result of 1 means that nothing followed the number, as any further character would
            // fill extra and give 2. The length test refuses short forms such as "ff", which must
            // be written with leading zeros.
            if (std::sscanf(rest.c_str(), "%16llx%c", &value, &extra) != 1 || rest.size() != 16) {
                fail("expected 16 hexadecimal digits");
                continue;
            }
            hashes.push_back({frame, static_cast<uint64_t>(value)});
        } else if (verb == "screenshot") {
            if (rest.empty()) {
                fail("expected a file name");
                continue;
            }
            shots.push_back({frame, rest});
        } else if (verb == "expect") {
            std::istringstream args(rest);
            std::string what;
            args >> what;
            const auto kind = checkKinds().find(what);
            if (kind == checkKinds().end()) {
                fail("unknown check");
                continue;
            }
            RYReplayCheck check;
            check.frame = frame;
            check.kind = kind->second;
            check.line = lineNumber;
            bool good = true;
            // Stops at the first bad or missing word. The value stored for it is meaningless, but
            // the whole check is then dropped.
            for (int i = 0; i < valueCount(check.kind) && good; ++i) {
                std::string word;
                args >> word;
                good = readNumber(word, INT32_MIN, INT32_MAX, number);
                check.values[i] = static_cast<int32_t>(number);
            }
            std::string extra;
            // One word too many is as wrong as one too few: "expect goal 1" fails, since goal
            // takes none.
            if (!good || (args >> extra)) {
                fail(std::string("\"") + what + "\" takes " +
                     std::to_string(valueCount(check.kind)) + " whole numbers");
                continue;
            }
            checks.push_back(check);
        } else {
            // Also the end for a line holding just a frame number, and for quit with anything
            // after it.
            fail("unknown verb");
        }
    }
    // Inputs of one frame keep their file order; frames go in ascending order.
    std::stable_sort(
        inputs.begin(), inputs.end(),
        [](const RYReplayInput& a, const RYReplayInput& b) { return a.frame < b.frame; });
    // Entries from the good lines are kept even when this is false.
    return errors.size() == errorsBefore;
}

void RYReplay::write(std::ostream& out) const {
    out << "# Cellbreaker replay\n";
    out << "seed " << seed << "\n";
    // An unset count is left out, so that reading the file back keeps -1 and the length still
    // follows from the entries.
    if (frames >= 0) out << "frames " << frames << "\n";
    for (const RYReplayInput& input : inputs) {
        out << input.frame << " ";
        if (input.kind == RYReplayInput::Quit)
            out << "quit\n";
        else
            out << (input.kind == RYReplayInput::KeyDown ? "down " : "up ") << keyNameOf(input.sym)
                << "\n";
    }
    // Entries are grouped by type, not by frame. Reading sorts them into separate lists again, so
    // each list keeps its order.
    for (const RYReplayCheck& check : checks) {
        out << check.frame << " expect " << checkName(check.kind);
        for (int i = 0; i < valueCount(check.kind); ++i)
            out << " " << check.values[i];
        out << "\n";
    }
    for (const RYReplayShot& shot : shots)
        out << shot.frame << " screenshot " << shot.path << "\n";
    for (const RYReplayHash& hash : hashes) {
        // Sixteen digits and the closing null; the zero padding gives the exact length read
        // insists on.
        char digits[17];
        std::snprintf(digits, sizeof digits, "%016" PRIx64, hash.value);
        out << hash.frame << " hash " << digits << "\n";
    }
}

int32_t RYReplay::frameCount() const {
    if (frames >= 0) return frames;
    // Starting at -1 makes an empty replay 0 frames long. With an input at frame 10 and a check at
    // frame 59, the result is 60, so the check's own frame is still run.
    int32_t last = -1;
    for (const RYReplayInput& input : inputs)
        last = std::max(last, input.frame);
    for (const RYReplayCheck& check : checks)
        last = std::max(last, check.frame);
    for (const RYReplayHash& hash : hashes)
        last = std::max(last, hash.frame);
    for (const RYReplayShot& shot : shots)
        last = std::max(last, shot.frame);
    return last + 1;
}
