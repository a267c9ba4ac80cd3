#!/usr/bin/python3
"""Composes a level's solution replay from a short plan of moves.

A plan says what the player does ("walk +y 3", "face +x", "fire z", "jump +y")
and this helper turns it into the key timeline of a cellbreaker-replay file.
Walks are closed-loop: before each walk the helper runs the replay written so
far through the real game (cellbreaker-replay --no-render --state) and plans
the key press from the player's actual position and speed, so a plan stays
valid when an earlier step is changed. Directions are the level script's axes
(+x, -x, +y, -y; z is the height); cells are script cells (x, y, z).

    timeline.py PLAN [--build DIR] [--out REPLAY] [--trace]

Plan lines ("#" starts a comment):
    level N            the level's index in Data/Level List.txt (start here)
    seed N             the replay's random seed (enemies' patrols)
    walk DIR N         walk N cells along DIR and stop centred in the cell
    tox N, toy N       walk along x (or y) to the cell column (or row) N
    face DIR           turn on the spot (shift + arrow)
    fire z|c|x         gray, red or destroy missile along the facing
    jump [DIR [N]]     jump, holding DIR for N frames (default 14)
    hold DIR N         hold DIR for N frames, no braking plan (drops, ledges)
    wait N             let N frames pass
    camera a|d         swing the camera a quarter turn
    turned N           the level starts with its camera N quarter turns round (its Camera_Turn)
    key down|up NAME   a raw SDL key event at the current frame
    expect WHAT ...    a replay check at the current frame
    watch N [STEP]     print the player and the movers every STEP frames, N times
    show               print the objects that are new, gone or moving (needs the probe)
    finish [LIMIT]     run on until the goal is reached (at most LIMIT frames)
"""
import math
import os
import re
import subprocess
import sys

CELL = 30.0
# Level input keys and the script axis each walks along with the camera
# unturned: "up" walks along +y, "right" along -x (the camera looks along +y).
ARROWS = {"up": (0, 1), "down": (0, -1), "left": (1, 0), "right": (-1, 0)}
DIRECTIONS = {"+x": (1, 0), "-x": (-1, 0), "+y": (0, 1), "-y": (0, -1)}
STATE = re.compile(
    r"^frame (\d+) level (-?\d+) menu (\d) health (-?\d+) ammo (\d+) (\d+) (\d+) "
    r"cell (-?\d+) (-?\d+) (-?\d+) position (\S+) (\S+) (\S+) velocity (\S+) (\S+) (\S+) "
    r"goals (\d+)")


class State:
    def __init__(self, m):
        g = m.groups()
        self.frame, self.level, self.health = int(g[0]), int(g[1]), int(g[3])
        self.ammo = tuple(int(v) for v in g[4:7])
        self.cell = tuple(int(v) for v in g[7:10])
        self.pos = tuple(float(v) for v in g[10:13])
        self.vel = tuple(float(v) for v in g[13:16])
        self.goals = int(g[16])

    def __str__(self):
        return ("frame %d level %d health %d ammo %s cell %s pos %.1f %.1f %.1f vel %.2f %.2f %.2f"
                " goals %d" % ((self.frame, self.level, self.health, self.ammo, self.cell) +
                               self.pos + self.vel + (self.goals,)))


class Timeline:
    def __init__(self, build, trace):
        self.build = os.path.abspath(build)
        self.trace = trace
        self.events = []  # (frame, text)
        self.checks = []
        self.frame = 4  # frames 1 and 2 go through the menus, 3 skips to the level
        self.seed = 1
        self.level = 0
        self.yaw = 0  # quarter turns of the camera, 'd' adds one
        self.cache = {}

    # --- the replay ---------------------------------------------------
    def text(self, frames=None, checks=True):
        lines = ["# Cellbreaker level solution, composed by tests/levels/timeline.py",
                 "seed %d" % self.seed]
        if frames is not None:
            lines.append("frames %d" % frames)
        # Enter on frame 1 leaves the title, Enter on frame 2 starts a new
        # game (frame 0 still goes to the level keys, see the level scene).
        lines += ["1 down return", "1 up return", "2 down return", "2 up return"]
        lines += ["3 down f6"] * self.level
        lines += ["%d %s" % e for e in sorted(self.events, key=lambda e: e[0])]
        if checks:
            lines += ["%d expect %s" % c for c in self.checks]
        return "\n".join(lines) + "\n"

    def run(self, frames):
        key = (self.text(frames, checks=False), frames)
        if key in self.cache:
            return self.cache[key]
        path = os.path.join(self.build, "timeline-scratch-%d.replay" % os.getpid())
        with open(path, "w") as f:
            f.write(key[0])
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11",
                   ASAN_OPTIONS="detect_leaks=0")
        # A busy X server now and then refuses a connection: try again.
        for attempt in range(10):
            out = subprocess.run([os.path.join(self.build, "cellbreaker-replay"), "--no-render",
                                  "--state", "--quiet", path],
                                 cwd=os.path.join(self.build, "run"), env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                 errors="replace").stdout
            states = [State(m) for m in map(STATE.match, out.splitlines()) if m]
            if len(states) >= frames:
                break
        if len(states) < frames:
            sys.stderr.write(out[-3000:])
            raise SystemExit("the replay runner stopped after %d of %d frames" % (len(states), frames))
        self.cache[key] = states
        return states

    def state(self):
        """The player after the update of the frame before the current one."""
        return self.run(self.frame)[-1]

    def objects(self, frame, frames=None):
        """The level's objects after frame (or after each of frames), from
        cellbreaker-level-probe: {id: description}, or {frame: {id: ...}}."""
        path = os.path.join(self.build, "timeline-probe-%d.replay" % os.getpid())
        with open(path, "w") as f:
            f.write(self.text((max(frames) if frames else frame) + 1, checks=False))
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="x11",
                   ASAN_OPTIONS="detect_leaks=0")
        for attempt in range(10):
            asked = ",".join(str(f) for f in frames) if frames else str(frame)
            out = subprocess.run([os.path.join(self.build, "cellbreaker-level-probe"), path,
                                  asked], cwd=os.path.join(self.build, "run"), env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                 errors="replace").stdout
            found = {}
            for line in out.splitlines():
                w = line.split()
                if len(w) > 12 and w[0] == "frame" and w[2] == "object":
                    found.setdefault(int(w[1]), {})[int(w[3])] = (
                        "kind %s cell %s,%s,%s at %s,%s,%s hits %s" % (
                            w[5], w[7], w[8], w[9], w[11], w[12], w[13], w[15]))
            if found:
                return found if frames else found[frame]
        raise SystemExit("the level probe did not run")

    def show(self):
        """Prints what changed since the level began and where the movers are."""
        before, now = self.objects(4), self.objects(self.frame - 1)
        changed = sorted(set(before) | set(now))
        if len(set(before) - set(now)) > 40:
            print("    (another level is playing)")
            return
        for i in changed:
            kind = int((now.get(i) or before.get(i)).split()[1])
            if i not in now:
                print("    gone   %d %s" % (i, before[i]))
            elif i not in before:
                print("    new    %d %s" % (i, now[i]))
            elif kind < 100 or kind == 1000 or now[i] != before[i]:
                print("    now    %d %s (was %s)" % (i, now[i], before[i]))

    def watch(self, count, step):
        """Prints the player and the movers every step frames from now on."""
        frames = [self.frame - 1 + step * k for k in range(count)]
        seen = self.objects(None, frames)
        for f in frames:
            movers = ["%d: %s" % (i, d) for i, d in sorted(seen.get(f, {}).items())
                      if int(d.split()[1]) < 100 or int(d.split()[1]) == 1000]
            print("    %d  %s" % (f, "  |  ".join(movers)))

    def add(self, frame, text):
        self.events.append((frame, text))

    # --- moves -----------------------------------------------------------
    def arrow_for(self, direction):
        want = DIRECTIONS[direction]
        turn = self.yaw * math.pi / 2
        for name, (x, z) in ARROWS.items():
            # The camera's target turn rotates the walking direction.
            rx = x * math.cos(turn) + z * math.sin(turn)
            rz = -x * math.sin(turn) + z * math.cos(turn)
            if (round(rx), round(rz)) == want:
                return name
        raise ValueError(direction)

    def walk(self, direction, cells):
        s = self.state()
        axis = 0 if direction in ("+x", "-x") else 2
        sign = DIRECTIONS[direction][0] + DIRECTIONS[direction][1]
        start = math.floor(s.pos[axis] / CELL)
        target = start + sign * cells
        centre = target * CELL + 15.0
        best = None
        for hold in range(1, 400):
            final, settle = simulate(s.pos[axis], s.vel[axis], sign, hold)
            if math.floor(final / CELL) == target:
                err = abs(final - centre)
                if best is None or err < best[0]:
                    best = (err, hold, settle)
            elif best is not None:
                break
        if best is None:
            raise SystemExit("walk %s %d: no hold time reaches cell %d" % (direction, cells, target))
        _, hold, settle = best
        arrow = self.arrow_for(direction)
        self.add(self.frame, "down " + arrow)
        self.add(self.frame + hold, "up " + arrow)
        self.frame += hold + settle

    def face(self, direction):
        arrow = self.arrow_for(direction)
        self.add(self.frame, "down left shift")
        self.add(self.frame + 1, "down " + arrow)
        self.add(self.frame + 2, "up " + arrow)
        self.add(self.frame + 3, "up left shift")
        self.frame += 5

    def fire(self, key):
        self.add(self.frame, "down " + key)
        self.add(self.frame + 1, "up " + key)
        self.frame += 2

    def jump(self, direction=None, frames=14):
        self.add(self.frame, "down space")
        self.add(self.frame + 1, "up space")
        if direction:
            arrow = self.arrow_for(direction)
            self.add(self.frame, "down " + arrow)
            self.add(self.frame + frames, "up " + arrow)
        self.frame += max(frames, 1) + 50

    def hold(self, direction, frames):
        arrow = self.arrow_for(direction)
        self.add(self.frame, "down " + arrow)
        self.add(self.frame + frames, "up " + arrow)
        self.frame += frames

    def finish(self, limit):
        states = self.run(self.frame + limit)
        done = next((s for s in states if s.frame >= self.frame and s.goals > 0), None)
        if done is None:
            print(states[-1])
            raise SystemExit("finish: the goal was not reached within %d frames" % limit)
        last = done.frame + 5
        self.checks.append((last, "goals 1"))
        self.checks.append((last, "playing"))
        return last


def simulate(pos, vel, sign, hold):
    """One axis of the player on level ground: the key pushes 0.5 a pass for
    hold passes, then the player slides (damping 0.9) until the brake takes
    over below 0.3 a pass and pulls it to the centre of the cell it is in.
    Returns where it comes to rest and how many passes that takes."""
    t = 0
    while True:
        pos += vel
        vel *= 0.9
        if t < hold:
            vel += 0.5 * sign
        elif abs(vel) < 0.3:
            centre = math.trunc(pos / CELL) * CELL + 15.0
            vel += (centre - pos) / 50.0
            if abs(centre - pos) < 1.5 and abs(vel) < 0.1:
                return pos, t + 1 - hold
        t += 1
        if t > hold + 400:
            return pos, t - hold


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__)
        return 2
    plan, build, out, trace = args[0], "build-levels", None, False
    i = 1
    while i < len(args):
        if args[i] == "--build":
            build, i = args[i + 1], i + 2
        elif args[i] == "--out":
            out, i = args[i + 1], i + 2
        elif args[i] == "--trace":
            trace, i = True, i + 1
        else:
            raise SystemExit("unknown option " + args[i])
    t = Timeline(build, trace)
    last = None
    for number, raw in enumerate(open(plan), 1):
        words = raw.split("#")[0].split()
        if not words:
            continue
        verb, rest = words[0], words[1:]
        if verb == "level":
            t.level = int(rest[0])
        elif verb == "seed":
            t.seed = int(rest[0])
        elif verb == "walk":
            t.walk(rest[0], int(rest[1]) if len(rest) > 1 else 1)
        elif verb in ("tox", "toy"):
            axis = 0 if verb == "tox" else 2
            here = math.floor(t.state().pos[axis] / CELL)
            there = int(rest[0])
            if there != here:
                sign = "+" if there > here else "-"
                t.walk(sign + verb[2], abs(there - here))
        elif verb == "face":
            t.face(rest[0])
        elif verb == "fire":
            t.fire(rest[0])
        elif verb == "jump":
            t.jump(rest[0] if rest else None, int(rest[1]) if len(rest) > 1 else 14)
        elif verb == "hold":
            t.hold(rest[0], int(rest[1]))
        elif verb == "wait":
            t.frame += int(rest[0])
        elif verb == "camera":
            t.fire(rest[0])
            t.yaw += 1 if rest[0] == "d" else -1
        elif verb == "turned":
            t.yaw = int(rest[0])
        elif verb == "key":
            t.add(t.frame, " ".join(rest))
            t.frame += 1
        elif verb == "watch":
            t.watch(int(rest[0]), int(rest[1]) if len(rest) > 1 else 10)
        elif verb == "show":
            t.show()
        elif verb == "expect":
            t.checks.append((t.frame, " ".join(rest)))
        elif verb == "finish":
            last = t.finish(int(rest[0]) if rest else 600)
        else:
            raise SystemExit("%s:%d: unknown step %s" % (plan, number, verb))
        if trace:
            print("%-28s %s" % (raw.strip()[:28], t.state()))
    if last is None:
        print(t.state())
        raise SystemExit("the plan has no finish step")
    # The level after this one starts (or this one again, for the last).
    count = len([l for l in open(os.path.join(t.build, "run", "Data", "Level List.txt"))
                 if l.strip()])
    following = min(t.level + 1, count - 1)
    states = t.run(last + 1)
    if states[-1].level != following:
        raise SystemExit("level %d is playing after the goal, not %d" % (states[-1].level,
                                                                         following))
    t.checks.append((last, "level %d" % following))
    replay = t.text(last + 1)
    for scratch in ("timeline-scratch-%d.replay", "timeline-probe-%d.replay"):
        if os.path.exists(os.path.join(t.build, scratch % os.getpid())):
            os.remove(os.path.join(t.build, scratch % os.getpid()))
    if out:
        with open(out, "w") as f:
            f.write(replay)
    else:
        sys.stdout.write(replay)
    return 0


if __name__ == "__main__":
    sys.exit(main())
