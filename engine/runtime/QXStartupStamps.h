// Start-up stamps for the start-up benchmark (scripts/bench-startup.sh):
// when the environment sets QX_STARTUP_STAMPS, each stamp prints one line
// "startup <phase> <seconds>" with the wall clock (CLOCK_REALTIME, so a
// script can subtract its own clock taken before it started the program).
// Without the variable nothing is printed and a stamp costs one test.
#pragma once

// True when the environment asks for stamps (read once).
bool startupStampsWanted();
// Prints the phase's stamp when stamps are wanted; phase is one word.
void startupStamp(const char* phase);
