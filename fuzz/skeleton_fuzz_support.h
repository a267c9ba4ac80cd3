// Shared by the animation fuzz targets (skeleton, stance, stance_set,
// choreography). Each input is written to a file inside a private copy of
// the test character "Tiny" (tests/engine/animation/fixtures), so the paths
// it names ("Models\Cube.obj", "Walk_0.qxc", "Walk.qxm") resolve to the
// fixture's sub-files, the same for every run. Console output is dropped.
#pragma once

#include "engine/animation/QXQXAChoreographyManagerData.h"
#include "engine/animation/QXQXSSkeletonData.h"
#include "fuzz/fuzz_scratch.h"

#include <cstdint>
#include <cstdio> // Required for: freopen()
#include <filesystem>
#include <iostream> // Required for: std::cout (silenced)
#include <string>

namespace animation_fuzz {

struct Fixture {
    std::filesystem::path copy; // the private copy of "Tiny"
    std::string copyDataPath;   // the same as a relative backslash path from the working directory
    QXQXSSkeletonData skeleton; // the fixture character, models parsed only (no GL)
    QXQXAChoreographyManagerData choreography;

    Fixture() {
        std::freopen("/dev/null", "w", stdout);
        // The readers end each console line with std::endl; a flush per line
        // is a system call per line, a good part of an input's time.
        std::cout.rdbuf(nullptr);
        const std::filesystem::path source =
            std::filesystem::path(__FILE__).parent_path().parent_path() /
            "tests/engine/animation/fixtures/Tiny";
        copy = fuzz_scratch::folder() / "Tiny";
        std::filesystem::create_directories(copy);
        std::filesystem::copy(source, copy, std::filesystem::copy_options::recursive);
        copyDataPath = cellbreaker::test::dataPathOf(copy);
        skeleton.parse(dataPath("Tiny.qxs"));
        choreography.skeleton = &skeleton;
        choreography.read(dataPath("Choreography\\Tiny.qxa"));
    }

    // Made once and never destroyed: the scratch folder goes at exit.
    static Fixture& instance() {
        static Fixture* fixture = new Fixture();
        return *fixture;
    }

    // name is relative to the copy of "Tiny", with backslashes.
    std::string dataPath(const std::string& name) const { return copyDataPath + "\\" + name; }

    // Writes the input as the file name inside the copy; returns its data path.
    std::string writeInput(const std::string& name, const uint8_t* data, size_t size) const {
        std::string host = name;
        for (char& c : host)
            if (c == '\\') c = '/';
        fuzz_scratch::write(copy / host, data, size);
        return dataPath(name);
    }
};

} // namespace animation_fuzz
