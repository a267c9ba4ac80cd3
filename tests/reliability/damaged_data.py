#!/usr/bin/python3
# Missing and damaged data: for every file of the run directory, a copy of
# the run directory with that file removed, cut to half its length or with
# its bytes shuffled, and a short replay through the real game on it. The
# game must start, keep running to the replay's end without a crash, a hang
# or a sanitizer report, and name a removed file on one console line. The
# files it cannot run without (shaders, menu images, the level list) are
# removed one at a time: then it must name the file, say in one summary line
# that data is missing, and not start.
#
# Usage: damaged_data.py REPLAY_RUNNER RUN_DIR missing|truncated|shuffled [--jobs N]
#
# To keep the run short, files are damaged a batch at a time; a batch that
# fails is run again file by file so that the report names the culprit.
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

FRAMES = 30
BATCH = 24
TIMEOUT = 120  # seconds for one game run; a hang is a failure

# Loaded only when asked for, so a short run that never plays them cannot
# name them: sound effects are read each time one plays, and the level scene
# starts one random music track of the thirteen; the creeper's model is read
# when the first creeper appears; a level's solution when h asks for its
# demonstration (the run asks for the first level's).
LOADED_ON_DEMAND = ("Data/Sounds/", "data/music/", "Data/Character/RolliePollie/",
                    "Data/Solutions/")
# Files that make the run draw: the point of damaging them is what drawing does with the result.
DRAWN_SUFFIXES = (".vs", ".fs", ".png", ".obj", ".mtl")
LEVEL_LIST = "Data/Level List.txt"
MENU_IMAGES = "Data/Status/Main_menu/"
SUMMARY = "is this the game's data directory?"


def essential(rel):
    """The files without which the game refuses to start."""
    return rel.endswith((".vs", ".fs")) or rel.startswith(MENU_IMAGES) or rel == LEVEL_LIST
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer",
                   "SUMMARY: UndefinedBehaviorSanitizer")


def game_files(run_dir):
    """Every file of the run directory, relative, '/'-separated, sorted; hidden
    files (the generators' notes) are not the game's."""
    found = []
    for root, dirs, files in os.walk(run_dir):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in files:
            if name.startswith("."):
                continue
            found.append(os.path.relpath(os.path.join(root, name), run_dir).replace(os.sep, "/"))
    # Batches hold files of one kind, so that only batches of drawn files draw.
    return sorted(found, key=lambda p: (os.path.splitext(p)[1], p))


def damage(path, kind, rng):
    """Damages the file at path in place. The copy is made of hard links, so
    the file is unlinked first and written anew: the original stays whole."""
    if not os.path.exists(path):
        return  # the level list while the campaign has none: already missing
    with open(path, "rb") as f:
        data = f.read()
    os.unlink(path)
    if kind == "missing":
        return
    if kind == "truncated":
        data = data[: len(data) // 2]
    else:
        shuffled = bytearray(data)
        rng.shuffle(shuffled)
        data = bytes(shuffled)
    with open(path, "wb") as f:
        f.write(data)


def named(output, rel):
    """True when a console line names the file: by its path with either
    separator, or (for paths the data gives relative to the file naming them)
    by its last two components."""
    forms = {rel, rel.replace("/", "\\")}
    parts = rel.split("/")
    if len(parts) >= 2:
        tail = "/".join(parts[-2:])
        forms |= {tail, tail.replace("/", "\\")}
    return any(form in line for line in output.splitlines() for form in forms)


def listed_levels(run_dir):
    """The level files the run directory's list names, as relative paths."""
    try:
        with open(os.path.join(run_dir, LEVEL_LIST), encoding="latin-1") as f:
            return [l.strip().replace("\\", "/") for l in f if l.strip()]
    except OSError:
        return []


def replay_text(files, kind, levels):
    # Menu keys, a new game, movement, jumps and fire, the demonstration
    # (its solution read, whatever became of it), a pause: enough to make
    # the game load a level and read what it reads in play. A batch holding
    # levels then steps through the whole list (F6, every other frame), since
    # a level is read only when it is reached.
    frames = FRAMES
    if any(rel in levels for rel in files):
        frames += 2 * len(levels) + 2
    lines = ["seed 7", "frames %d" % frames,
             "2 down return", "3 up return", "6 down return", "7 up return",
             "9 down up", "10 down space", "12 up space", "13 down z", "14 up z",
             "16 down x", "17 up x", "18 down c", "19 up c", "20 down h", "21 up h",
             "24 up up"]
    lines += ["25 down escape", "26 up escape", "27 down escape", "28 up escape"]
    for step in range(frames - FRAMES):
        if step % 2 == 0:
            lines.append("%d down f6" % (FRAMES + step))
            lines.append("%d up f6" % (FRAMES + step + 1))
    return "\n".join(lines) + "\n"


def run_once(runner, run_dir, files, kind, scratch, index):
    """One game run on a copy of run_dir with files damaged. Returns a list of
    failure texts, empty when the run was sound."""
    work = os.path.join(scratch, "run%d" % index)
    shutil.rmtree(work, ignore_errors=True)
    # Hard links: the copy costs next to nothing and damage() never writes through them.
    subprocess.run(["cp", "-al", run_dir, work], check=True)
    rng = random.Random("%s:%s" % (kind, ",".join(files)))
    for rel in files:
        damage(os.path.join(work, rel), kind, rng)
    replay = os.path.join(scratch, "replay%d.txt" % index)
    with open(replay, "w") as f:
        f.write(replay_text(files, kind, listed_levels(run_dir)))
    args = [runner, "--quiet"]
    if not any(rel.endswith(DRAWN_SUFFIXES) for rel in files):
        args.append("--no-render")
    args.append(replay)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    label = "%s %s" % (kind, " ".join(files) if len(files) <= 3 else "batch of %d from %s" % (len(files), files[0]))
    try:
        done = subprocess.run(args, cwd=work, env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        shutil.rmtree(work, ignore_errors=True)
        return ["%s: no end after %d s (hang)" % (label, TIMEOUT)]
    shutil.rmtree(work, ignore_errors=True)
    output = done.stdout.decode("utf-8", "replace")
    failures = []
    refused = kind == "missing" and any(essential(rel) for rel in files)
    if refused:
        # The runner's status for a game that did not start.
        if done.returncode != 2 or SUMMARY not in output or "INITIALIZED QX" in output:
            tail = "\n    ".join(output.splitlines()[-15:])
            failures.append("%s: started, or failed without the summary (status %d)\n    %s" %
                            (label, done.returncode, tail))
        elif output.count(SUMMARY) != 1:
            # Missing files stay missing: one refusal, one list.
            failures.append("%s: the missing files listed %d times" %
                            (label, output.count(SUMMARY)))
    elif done.returncode != 0:
        tail = "\n    ".join(output.splitlines()[-15:])
        failures.append("%s: exit status %d\n    %s" % (label, done.returncode, tail))
    for mark in SANITIZER_MARKS:
        if mark in output:
            at = output.index(mark)
            failures.append("%s: sanitizer report:\n%s" % (label, output[at:at + 3000]))
            break
    if not refused and "replay: all checks passed" not in output and done.returncode == 0:
        failures.append("%s: the run did not reach its end" % label)
    if kind == "missing":
        for rel in files:
            if not rel.startswith(LOADED_ON_DEMAND) and not named(output, rel):
                failures.append("%s: no console line names %s" % (label, rel))
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("runner")
    parser.add_argument("run_dir")
    parser.add_argument("kind", choices=["missing", "truncated", "shuffled"])
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--only", default="", help="only files whose path holds this text")
    options = parser.parse_args()
    runner = os.path.abspath(options.runner)
    run_dir = os.path.abspath(options.run_dir)

    # The level list has a batch of its own: without it no level is read.
    files = [f for f in game_files(run_dir) if options.only in f and f != LEVEL_LIST]
    if not files:
        print("no game files under", run_dir)
        return 1
    if options.only in LEVEL_LIST:
        files.append(LEVEL_LIST)
    # A missing essential file stops the start: each is removed alone, so
    # that every one of them is seen to stop it, and none hides the others
    # of its batch from play.
    alone = [f for f in files if options.kind == "missing" and essential(f)]
    batched = [f for f in files if f not in alone]
    batches = [batched[i:i + BATCH] for i in range(0, len(batched), BATCH)] + [[f] for f in alone]
    scratch = tempfile.mkdtemp(prefix="cellbreaker-damage-")
    failures = []
    counter = [0]

    def job(batch):
        counter[0] += 1
        index = counter[0]
        found = run_once(runner, run_dir, batch, options.kind, scratch, index)
        if not found or len(batch) == 1:
            return found
        print("batch from %s: %s; again file by file" % (batch[0], found[0].splitlines()[0]))
        # One file at a time, to say which one the game mishandles. When the
        # run itself was sound and only some files went unnamed (a file read
        # only through another that is missing too), those alone run again.
        unnamed = [rel for rel in batch if any(f.endswith("no console line names " + rel) for f in found)]
        again = unnamed if len(unnamed) == len(found) else batch
        found = []
        for rel in again:
            counter[0] += 1
            found += run_once(runner, run_dir, [rel], options.kind, scratch, counter[0])
        return found

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            for result in pool.map(job, batches):
                failures += result
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("%s: %d files in %d batches, %d game runs" %
          (options.kind, len(files), len(batches), counter[0]))
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
