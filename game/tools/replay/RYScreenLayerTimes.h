// Times the 2D layer element by element after a replay (--screen-frames N):
// each element alone over a cleared window, N frames of clear, the HUD pass
// with that element and swap, against the same frames with nothing in the
// pass. The elements are the HUD, the level title, the goal's banner, the
// ending, the demonstration note and every menu screen with its marks, each
// as the scene would show it now (its level list, its volumes, its name).
#pragma once

#include <cstdint>
#include <string>

struct RYLevelScene;

// Prints one line per element: median and 99th percentile of the frame in
// ms and that median less the bare frame's, the process's CPU ms per frame
// and that less the bare frame's, and the screen draws of one frame. With a folder, each element's last frame is also written there as
// ELEMENT.png. Leaves the overlay as it found it; play state is never touched.
void printScreenLayerTimes(RYLevelScene& scene, int32_t frames, const std::string& shotFolder);
