// The replay runner in the browser: cellbreaker.html?replay=NAME plays the
// solution replay /replays/NAME (packed with the page) through the real game,
// one frame per animation frame of the page, and prints what the desktop
// runner prints: the hash lines, the failed checks and the verdict.
#pragma once

// argv: "--replay", NAME, then any of --no-render, --quiet, --state,
// --check-gl. Returns main's status at once; the run goes on in the
// browser's main loop and ends with Module.replayEnded(status) when the page
// defines it.
int startWebReplay(int argc, char** argv);

// Whether NAME may name a file of /replays: a plain file name of letters,
// digits, '-', '_' and '.', not starting with a dot.
bool isReplayName(const char* name);
