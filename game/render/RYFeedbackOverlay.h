// What the HUD tells the player about the course of the game, drawn over the
// level after the counters: the level's number and name when it starts, a
// banner when a goal is reached ("Level complete!", or "Demonstration over"
// when the demonstration got there; it carries over into the next level,
// above its title), a message while the player is down, the ending after the
// last level, and a note while a demonstration plays. Ages count drawn
// frames of play, as the help image's do, so nothing here moves while a menu
// is shown; a frame drawn for several game passes (the browser's, after a
// slow picture) counts them all, so the messages last as long in time.
// What the scene decides by is set by calls, never by drawing: the ending
// shows from showEnding to endEnding (the scene holds the level still
// meanwhile), however many frames a run draws.
#pragma once

#include <cstdint>
#include <string>

struct QXProgram;

struct RYFeedbackOverlay {
    static constexpr int32_t titleFrames = 125;  // about two seconds at 16 ms a frame
    static constexpr int32_t bannerFrames = 150; // into the next level's title

    int32_t titleNumber = 0;    // 1 for the first level of the list
    std::string titleName;      // the level file's "Level" line; may be empty
    int32_t titleAge = -1;      // frames drawn since the title was asked for; -1 none
    int32_t bannerAge = -1;     // the same for the banner
    int32_t endingAge = -1;     // the same for the ending
    int32_t endingLevels = 0;   // levels of the campaign, as the ending counts them
    bool demonstration = false; // a demonstration is playing

    bool bannerDemonstration = false; // the banner tells a demonstration's end, not a success
    int32_t downAge = -1;             // frames drawn since the player went down; -1 when alive

    void showTitle(int32_t number, const std::string& name);
    void showLevelComplete();
    void showDemonstrationOver();
    // The scene's word each frame on whether the player is down (its death
    // delay runs): the message fades in from the first such frame.
    void showDown(bool down);
    void showEnding(int32_t levelCount);
    void endEnding(); // a key was pressed: the ending, and the banner under it, go
    bool endingShown() const { return endingAge >= 0; }

    // Draws what is showing and ages it by passes frames (1 on the desktop).
    void draw(const QXProgram& program, int32_t passes = 1);
};
