// Shared by the animation tests: data paths to the fixture character "Tiny"
// (tests/engine/animation/fixtures), scratch folders for files a test writes,
// and the stance a player shows. Data files name each other relative to
// themselves with backslashes, so every path handed to a reader here is a
// relative backslash path from the working directory (the run directory).
#pragma once

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "engine/animation/QXSkeleton.h"
#include "engine/animation/QXStanceSetPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h> // Required for: getpid()

namespace animation_test {

// The relative backslash path from the working directory to host path.
inline std::string dataPathTo(const std::filesystem::path& host) {
    std::string path =
        std::filesystem::relative(host, std::filesystem::current_path()).generic_string();
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// "Tiny\Tiny.qxs" -> the data path of that fixture file.
inline std::string fixturePath(const std::string& relative) {
    return dataPathTo(std::filesystem::path(CELLBREAKER_SOURCE_DIR) /
                      "tests/engine/animation/fixtures") +
           "\\" + relative;
}

// A fresh folder under the system's temp folder, removed with the object.
struct ScratchFiles {
    std::filesystem::path host;

    ScratchFiles() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        host = std::filesystem::temp_directory_path() /
               ("cellbreaker-animation-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(host);
        std::filesystem::create_directories(host);
    }
    ~ScratchFiles() { std::filesystem::remove_all(host); }

    std::string path(const std::string& name) const { return dataPathTo(host) + "\\" + name; }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(host / name) << text;
        return path(name);
    }
    std::string read(const std::string& name) const {
        std::ifstream in(host / name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// The fixture character: skeleton parsed (no GL upload unless asked) and
// its choreography read against it.
struct TinyCharacter {
    QXQXSSkeletonData skeleton;
    QXQXAChoreographyManagerData choreography;

    explicit TinyCharacter(bool uploadModels = false) {
        if (uploadModels)
            skeleton.read(fixturePath("Tiny\\Tiny.qxs"));
        else
            skeleton.parse(fixturePath("Tiny\\Tiny.qxs"));
        choreography.skeleton = &skeleton;
        choreography.read(fixturePath("Tiny\\Choreography\\Tiny.qxa"));
    }
    std::unique_ptr<QXSkeleton> instance() { return skeleton.createSkeleton(choreography); }
    int set(const std::string& name) const { return choreography.stanceSetIndex(name); }
};

// What a skeleton shows after an update: the set, the stance its current
// node holds, the stance it moves towards and the progress between them.
struct Shown {
    int set;
    int from; // stance index within the set
    int to;
    float progress;
};

inline int stanceOf(const QXQXMStanceSetData& set, const std::vector<QXQuat>* orientations) {
    for (size_t i = 0; i < set.stances.size(); ++i)
        if (&set.stances[i].stanceOrientations == orientations) return static_cast<int>(i);
    return -1;
}

inline Shown shown(const QXSkeleton& skeleton, const QXQXAChoreographyManagerData& choreography) {
    const QXStanceSetPlayer* player = skeleton.currentPlayer;
    const QXStanceNode* node = player->currentNode;
    const QXQXMStanceSetData& set = choreography.entries[player->setIndex].stanceSet;
    const QXStanceNode* target = node->next != nullptr ? node->next : node;
    return Shown{player->setIndex, stanceOf(set, node->orientations),
                 stanceOf(set, target->orientations), node->progress};
}

inline std::string describe(const Shown& s) {
    return "set " + std::to_string(s.set) + " S" + std::to_string(s.from) + "->S" +
           std::to_string(s.to) + " at " + std::to_string(s.progress);
}

} // namespace animation_test
