"""The measuring half of scripts/bench-startup.sh (see there).

Usage: bench_startup.py BUILD RUNS LEVEL LEVEL_AFTER, with DISPLAY set.
Each run takes the wall clock, starts the program in BUILD/run with
QX_STARTUP_STAMPS=1 and reads its "startup <phase> <seconds>" lines; times
are printed in milliseconds from the start. The game and the bare window
take turns, so that the machine's load falls on both alike.
"""

import os
import signal
import statistics
import subprocess
import sys
import threading
import time

TIMEOUT_S = 30.0  # a program that shows nothing by then is reported and stopped


def run_once(command, cwd, wait_for, keys_at):
    """Starts command, returns {phase: ms from start} once wait_for is seen.

    keys_at: None, or (phase, delay_s): that long after the phase is
    stamped, Enter is pressed twice (a new game from the start screen).
    """
    env = dict(os.environ, QX_STARTUP_STAMPS="1")
    start = time.time()
    process = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    phases = {}
    # A program that hangs without printing would block the read forever.
    watchdog = threading.Timer(TIMEOUT_S, process.kill)
    watchdog.start()
    try:
        for line in process.stdout:
            words = line.split()
            if len(words) != 3 or words[0] != "startup":
                continue
            phases[words[1]] = (float(words[2]) - start) * 1000.0
            if keys_at is not None and words[1] == keys_at[0]:
                time.sleep(keys_at[1])
                for _ in range(2):
                    subprocess.run(["xdotool", "key", "Return"], check=False)
                    time.sleep(0.15)
            if wait_for in phases and "first-frame" in phases:
                break
    finally:
        watchdog.cancel()
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    return phases


def run_with_retries(command, cwd, wait_for, keys_at):
    """run_once, again when no frame was shown: a fresh virtual X server
    now and then refuses a connection, which says nothing about start-up."""
    for _ in range(3):
        phases = run_once(command, cwd, wait_for, keys_at)
        if "first-frame" in phases:
            break
    return phases


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    build, runs, level, level_after = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1", \
        float(sys.argv[4])
    run_dir = os.path.join(build, "run")
    game = [os.path.join(build, "cellbreaker")]
    bare = [os.path.join(build, "bench_bare_window")]
    if level:
        wait_for = "level-frame"
        keys_at = ("assets-loaded", 0.2) if level_after < 0 else ("first-frame", level_after)
    else:
        wait_for = "assets-loaded"
        keys_at = None
    game_runs, bare_runs = [], []
    for _ in range(runs):
        game_runs.append(run_with_retries(game, run_dir, wait_for, keys_at))
        bare_runs.append(run_with_retries(bare, run_dir, "first-frame", None))
    missing = [r for r in game_runs + bare_runs if "first-frame" not in r]
    if missing:
        print(f"{len(missing)} run(s) showed no first frame within {TIMEOUT_S:.0f} s")
        sys.exit(1)
    game_first = median([r["first-frame"] for r in game_runs])
    bare_first = median([r["first-frame"] for r in bare_runs])
    print(f"runs {runs} each, LP_NUM_THREADS={os.environ.get('LP_NUM_THREADS', '')}")
    print(f"start to first frame, median ms: game {game_first:.1f} bare window {bare_first:.1f} "
          f"ratio {game_first / bare_first:.2f}")
    print("  game  " + " ".join(f"{r['first-frame']:.0f}" for r in game_runs))
    print("  bare  " + " ".join(f"{r['first-frame']:.0f}" for r in bare_runs))
    # Phases in the order the game stamps them, each the median time since
    # the stamp before it (the first since the start).
    order = sorted(game_runs[0], key=game_runs[0].get)
    print("game phases, median ms since the previous stamp:")
    previous = None
    for phase in order:
        if phase.startswith("level-frame"):
            continue
        spans = [r[phase] - (r[previous] if previous else 0.0) for r in game_runs
                 if phase in r and (previous is None or previous in r)]
        print(f"  {phase:<14} {median(spans):8.1f}")
        previous = phase
    loaded = [r["assets-loaded"] for r in game_runs if "assets-loaded" in r]
    if loaded:
        print(f"everything loaded, median ms from start: {median(loaded):.1f}")
    if level:
        costs = [r["level-frame"] - r["level-frame-begin"] for r in game_runs
                 if "level-frame" in r and "level-frame-begin" in r]
        if costs:
            print(f"first frame of play, median ms: {median(costs):.1f} "
                  f"(max {max(costs):.1f}, {len(costs)} runs)")
        else:
            print("first frame of play: not reached (is the window focused for xdotool?)")


if __name__ == "__main__":
    main()
