#!/usr/bin/python3
"""A level's solution played by the game itself as its demonstration: the
replay starts the level as a player would, walks and fires a little (so the
level is not fresh), presses h, and must then see the goal reached by the
demonstration through the game's own level keys, the level given back to
the player (the same level, in play) and nothing else pressed. With
--interrupt an arrow pressed during the demonstration takes it over before the goal.

    demonstration.py RUNNER SOLUTION [--interrupt]
"""
import re
import subprocess
import sys
import time

runner, solution = sys.argv[1], sys.argv[2]
interrupt = "--interrupt" in sys.argv[3:]
text = open(solution).read()
skips = len(re.findall(r"^3 down f6$", text, re.M))
frames = int(re.search(r"^frames (\d+)$", text, re.M).group(1))
goal = max(int(m) for m in re.findall(r"^(\d+) expect goals 1$", text, re.M))

H = 40  # the frame h is pressed
lines = ["seed 1", "1 down return", "1 up return", "2 down return", "2 up return"]
lines += ["3 down f6", "3 up f6"] * skips
lines += ["10 down up", "16 down z", "17 up z", "24 up up", "%d down h" % H, "%d up h" % (H + 1)]
# The demonstration's first frame is the one after h; the solution's level
# began at frame 2 (a new game) or 3 (after F6).
start = 3 if skips else 2
reached = H + 1 + (goal - start)
if interrupt:
    stop = H + 60
    lines += ["%d down left" % stop, "%d up left" % (stop + 1),
              "%d expect goals 0" % reached, "%d expect level %d" % (reached, skips),
              "%d expect playing" % reached]
    end = reached + 1
else:
    # The solution's own check stands a little after its goal.
    lines += ["%d expect goals 0" % H, "%d expect goals 1" % (reached + 2),
              "%d expect level %d" % (reached + 2, skips), "%d expect playing" % (reached + 2)]
    end = reached + 3
lines.insert(1, "frames %d" % end)
path = "/tmp/cellbreaker-demonstration-%d.replay" % id(lines)
with open(path, "w") as f:
    f.write("\n".join(lines) + "\n")
for _ in range(8):
    done = subprocess.run([runner, "--no-render", "--quiet", path], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, errors="replace")
    if not (done.returncode == 2 and "did not start" in done.stdout):
        break
    time.sleep(0.5)
print("\n".join(l for l in done.stdout.splitlines() if l.startswith("replay") or "expect" in l
                or "demonstration" in l.lower()))
sys.exit(done.returncode)
