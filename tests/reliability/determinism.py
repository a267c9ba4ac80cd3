#!/usr/bin/python3
# Determinism: each fixture level plays its replay (fixtures/<level>.replay
# beside fixtures/<level>.lvl) through the real game several times, and every
# run must give the state hashes recorded in the replay, which an optimised
# build wrote: so the sanitizer build agrees with the optimised one, two runs
# agree with each other, and llvmpipe's thread count (LP_NUM_THREADS 1 and 2)
# changes nothing (the drawing runs are shorter, drawing is slow). The second
# run reads a wall clock moved by a preloaded shim (--clock-shift): whatever
# the game seeds from the clock (the looks generator, the playlist) then starts
# elsewhere, so any path from the clock or from a looks-only draw into play
# fails every time, not only on an unlucky start second. One level has enemies
# that patrol at random; there another seed must change the hashes, or the
# check would prove nothing about the play generator.
#
# Usage: determinism.py REPLAY_RUNNER FIXTURE_DIR --clock-shift LIBRARY [--jobs N]
# Refreshing the recorded hashes: docs/reliability.md.
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

TIMEOUT = 300
DRAWN_FRAMES = 61  # the hashes of frames 0 and 60
RANDOM_LEVEL = "patrol"
HASH_LINE = re.compile(r"^frame (\d+) hash ([0-9a-f]{16})$", re.M)


def run(runner, replay, level_list, extra, env_extra):
    args = [runner, "--level-list", level_list] + extra + [replay]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", **env_extra)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    try:
        done = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        return -1, "no end after %d s" % TIMEOUT
    return done.returncode, done.stdout.decode("utf-8", "replace")


def check_level(runner, fixtures, name, scratch, clock_shift):
    replay = os.path.join(fixtures, name + ".replay")
    level_list = os.path.join(scratch, name + ".list")
    with open(level_list, "w") as f:
        f.write(os.path.join(fixtures, name + ".lvl"))  # one entry, no empty line after it
    runs = [
        ("first run", ["--no-render"], {}),
        ("second run, clock moved", ["--no-render"], {"LD_PRELOAD": clock_shift}),
        ("drawn, LP_NUM_THREADS=1", ["--frames", str(DRAWN_FRAMES)], {"LP_NUM_THREADS": "1"}),
        ("drawn, LP_NUM_THREADS=2", ["--frames", str(DRAWN_FRAMES)], {"LP_NUM_THREADS": "2"}),
    ]
    failures = []
    seen = []
    for label, extra, env in runs:
        status, output = run(runner, replay, level_list, extra, env)
        hashes = HASH_LINE.findall(output)
        seen.append(hashes)
        if status != 0 or not hashes:
            mismatches = [l for l in output.splitlines() if l.startswith("replay:")]
            failures.append("%s, %s: exit status %d, %d hash lines\n    %s" %
                            (name, label, status, len(hashes), "\n    ".join(mismatches[-10:])))
    # The runs agree with each other as far as each went, not only with the file.
    for (label, _, _), hashes in zip(runs[1:], seen[1:]):
        if hashes != seen[0][: len(hashes)]:
            failures.append("%s, %s: hashes differ from the first run's" % (name, label))
    if name == RANDOM_LEVEL:
        status, output = run(runner, replay, level_list, ["--no-render", "--seed", "5"], {})
        if status != 1:
            failures.append("%s: another seed left every recorded hash unchanged" % name)
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("runner")
    parser.add_argument("fixtures")
    parser.add_argument("--clock-shift", required=True,
                        help="the shared library that moves the wall clock")
    parser.add_argument("--jobs", type=int, default=2)
    options = parser.parse_args()
    runner = os.path.abspath(options.runner)
    fixtures = os.path.abspath(options.fixtures)
    clock_shift = os.path.abspath(options.clock_shift)
    names = sorted(f[:-7] for f in os.listdir(fixtures)
                   if f.endswith(".replay") and os.path.exists(os.path.join(fixtures, f[:-7] + ".lvl")))
    if len(names) < 3 or RANDOM_LEVEL not in names:
        print("expected at least three fixture levels with replays, %s among them" % RANDOM_LEVEL)
        return 1
    failures = []
    with tempfile.TemporaryDirectory(prefix="cellbreaker-determinism-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            for result in pool.map(lambda n: check_level(runner, fixtures, n, scratch, clock_shift),
                                      names):
                failures += result
    print("determinism: %d levels (%s)" % (len(names), ", ".join(names)))
    for failure in failures:
        print("FAIL", failure)
    if failures:
        print("A change meant to alter play needs the recorded hashes written anew:"
              " see docs/reliability.md, Determinism.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
