// The real game with its keys recorded: "cellbreaker --record <file>" plays
// as usual (same start-up, scene, 16 ms frames) while RYReplayRecorder writes
// every key event to file. Right after the scene's load play is seeded with
// a seed that the file keeps, as the replay runner seeds it, so the
// recording replays exactly.
#pragma once

#include <string>

// The process exit status: 0, or 2 when the file or the game could not be
// opened. packFolder, when not empty, is the level pack played (RYLevelPack.h).
int playRecordedGame(const std::string& path, const std::string& packFolder = std::string());
