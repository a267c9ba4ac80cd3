#!/usr/bin/python3
"""Runs one level's solution replay: cellbreaker-replay --no-render REPLAY.

The X server of a test machine now and then drops a new connection during its
handshake; the runner then cannot open the window and exits with status 2
before the game has run a frame. Such starts are retried; any other outcome
(a check that failed, a crash) is final and is the test's result.

    run_solution.py RUNNER REPLAY
"""
import subprocess
import sys
import time

runner, replay = sys.argv[1], sys.argv[2]
for attempt in range(8):
    done = subprocess.run([runner, "--no-render", "--quiet", replay], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, errors="replace")
    could_not_start = done.returncode == 2 and ("FAILED TO INIT SDL" in done.stdout or
                                                "the game did not start" in done.stdout)
    if not could_not_start:
        break
    time.sleep(0.5)
# The game's start-up and shader dumps are long; the verdict is at the end.
lines = done.stdout.splitlines()
print("\n".join(l for l in lines if l.startswith("replay") or "expect" in l) or "\n".join(lines[-20:]))
sys.exit(done.returncode)
