// Reading choreographies and making the players of a new skeleton; see
// QXQXAChoreographyManagerData.h. Values that need a current set are dropped
// before the first "Stance_Set:"; unknown lines are echoed to the console.
// Set names that no entry has resolve to set 0, as the files rely on.
#include "engine/animation/QXQXAChoreographyManagerData.h"

#include "engine/animation/QXStanceSetPlayerList.h"
#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTextConversions.h"
#include "engine/text/QXTokenizer.h"

#include <iostream> // Required for: std::cout

// Empties what an earlier file left, so one object can be read again, but keeps the skeleton
// pointer. The path is parsed here because every "File_Path:" line needs its context.
void QXQXAChoreographyManagerData::beginFile(std::string path) {
    entries.clear();
    setIndexMap.clear();
    pathParser.parse(path);
    startingSet = 0;
    currentEntry = -1;
}

// A miss and a hit on the first set both give 0, so the caller can't tell them apart. With no
// entries at all, 0 is not a valid position either.
int32_t QXQXAChoreographyManagerData::stanceSetIndex(const std::string& name) const {
    const auto found = setIndexMap.find(name);
    return found == setIndexMap.end() ? 0 : found->second;
}

void QXQXAChoreographyManagerData::readLine(std::string line) {
    const std::string original = line;
    QXTokenizer tokenizer(line, WhitespaceTable);
    const std::string keyword = tokenizer.nextToken();
    QXStanceSetEntry* entry = currentEntry >= 0 ? &entries[currentEntry] : nullptr;
    if (keyword == "Stance_Set:") {
        entries.emplace_back();
        currentEntry = static_cast<int32_t>(entries.size()) - 1;
        QXStanceSetEntry& added = entries.back();
        added.name = tokenizer.nextToken();
        // The skeleton must be in place before the "File_Path:" line, because reading the set ends
        // with building its orientations in the skeleton's bone order.
        added.stanceSet.skeleton = skeleton;
        // A repeated name points to the newer entry from here on; the older one stays in entries
        // and keeps its index.
        setIndexMap[added.name] = currentEntry;
    } else if (keyword == "File_Path:") {
        const std::string path = tokenizer.restOfLine();
        // The set file is read in full, with its stance files, before the next line of the
        // choreography is handled.
        if (entry != nullptr) entry->stanceSet.read(pathParser.context + path);
    } else if (keyword == "Next_Stance:") {
        if (entry != nullptr) entry->nextSetName = tokenizer.nextToken();
    } else if (keyword == "Stance_Priority:") {
        if (entry != nullptr) entry->priority = toInt(tokenizer.nextToken());
    } else if (keyword == "Starting_Stance_Set:") {
        // The name is looked up at once, so the line has to come after the set it names; a set
        // defined further down is not in the map yet and gives 0.
        startingSet = stanceSetIndex(tokenizer.nextToken());
    } else {
        std::cout << original << std::endl;
    }
}

// Works in two passes: the first makes one player per entry, the second links successors, because
// a set may name one that comes later in the file.
std::unique_ptr<QXStanceSetPlayerList> QXQXAChoreographyManagerData::createPlayers() {
    auto list = std::make_unique<QXStanceSetPlayerList>();
    list->players.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        QXStanceSetEntry& entry = entries[i];
        auto player = std::make_unique<QXStanceSetPlayer>(entry.stanceSet);
        std::cout << "Stance Set Name: " << entry.name << std::endl;
        entry.stanceSet.print("Stance Set Data: ");
        player->restart();
        // The same index serves entries, the player list and setIndexMap, so the order must stay
        // the same in all three.
        player->setIndex = static_cast<int32_t>(i);
        player->priority = entry.priority;
        list->players[i] = std::move(player);
    }
    for (size_t j = 0; j < entries.size(); ++j) {
        QXStanceSetPlayer& player = *list->players[j];
        // A player that already has a successor keeps it, and the entry's nextSetName is not used.
        if (player.successor != nullptr) continue;
        // Only reports the name; the lookup below still runs, and "NULL" ends at set 0 unless a
        // set is called that.
        if (entries[j].nextSetName == "NULL")
            std::cout << "ERROR: NULL Pointer Identified with Bone: " << entries[j].name
                      << std::endl;
        player.successor = list->player(stanceSetIndex(entries[j].nextSetName));
    }
    std::cout << "Starting INDEX: " << startingSet << std::endl;
    list->startingPlayer = list->player(startingSet);
    return list;
}
