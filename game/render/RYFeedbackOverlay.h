// What the HUD tells the player about the course of the game, drawn over the
// level after the counters: the level's number and name when it starts, a
// "Level complete" banner when a goal is reached (it carries over into the
// next level, above its title), the ending after the last level, and a note
// while a demonstration plays. Ages count drawn frames of play, as the help
// image's do, so nothing here moves while a menu is shown; none of it is
// read by a game rule.
#pragma once

#include <cstdint>
#include <string>

struct QXProgram;

struct RYFeedbackOverlay {
    static constexpr int32_t titleFrames = 125;  // about two seconds at 16 ms a frame
    static constexpr int32_t bannerFrames = 150; // into the next level's title
    static constexpr int32_t endingFrames = 600; // about ten seconds unless a key ends it

    int32_t titleNumber = 0;    // 1 for the first level of the list
    std::string titleName;      // the level file's "Level" line; may be empty
    int32_t titleAge = -1;      // frames drawn since the title was asked for; -1 none
    int32_t bannerAge = -1;     // the same for the banner
    int32_t endingAge = -1;     // the same for the ending
    int32_t endingLevels = 0;   // levels of the campaign, as the ending counts them
    bool demonstration = false; // a demonstration is playing

    void showTitle(int32_t number, const std::string& name);
    void showLevelComplete();
    void showEnding(int32_t levelCount);
    void endEnding(); // a key was pressed
    bool endingShown() const { return endingAge >= 0; }

    // Draws what is showing and ages it by one frame.
    void draw(const QXProgram& program);
};
