#!/usr/bin/env python3
"""Writes the key events of the editor session that makes the README's
editor pictures (scripts/editor-screenshots.sh plays it with
cellbreaker-editor --events): a level built by keys from a new file, shown
while building and finished, test-played to its goal, its run kept, saved
and added to a new pack. Screenshots go to the folder given as argument."""
import sys

shots = sys.argv[1] if len(sys.argv) > 1 else "."
lines = []
frame = 3
cursor = [2, 2, 1]   # a new level's cursor cell
palette = 0          # the selected palette item
shift = False


def key(name, times=1):
    global frame
    for _ in range(times):
        lines.append(f"{frame} down {name}")
        lines.append(f"{frame} up {name}")
        frame += 1


def wait(frames):
    global frame
    frame += frames


def shot(name):
    wait(12)  # the camera eases into place
    lines.append(f"{frame} screenshot {shots}/{name}")
    wait(1)


def go(x, y, z):
    # The camera is not turned: up is +y, right is -x, Page Up is +z.
    key("up" if y > cursor[1] else "down", abs(y - cursor[1]))
    key("right" if x < cursor[0] else "left", abs(x - cursor[0]))
    key("page up" if z > cursor[2] else "page down", abs(z - cursor[2]))
    cursor[:] = [x, y, z]


def choose(index):
    global palette
    key(".", index - palette)  if index >= palette else key(",", palette - index)
    palette = index


def place(index, x, y, z):
    choose(index)
    go(x, y, z)
    key("return")


def fill(index, a, b):
    choose(index)
    go(*a)
    key("f")
    go(*b)
    key("f")


def typed(text):
    global frame
    for c in text:
        if c == " ":
            key("space")
        elif c.isupper():
            lines.append(f"{frame} down left shift")
            key(c.lower())
            lines.append(f"{frame} up left shift")
        else:
            key(c)


GREY, BLUE, RED, GOAL, GRAY_AMMO, ELEVATOR, ZEALOT, SIGN, START, NAME, MOOD = (
    0, 2, 1, 7, 8, 11, 16, 20, 21, 22, 23)

choose(NAME)
key("return")
key("backspace", 20)  # the name starts as the file's
typed("The Long Hall")
key("return")
choose(MOOD)
key("return", 2)  # day, morning, dusk
fill(GREY, (0, 0, 0), (11, 11, 0))
choose(BLUE)
go(11, 6, 1)
key("f")
go(4, 6, 1)
shot("editor-build.png")
key("f")
choose(RED)
go(5, 6, 1)
key("f")
go(5, 6, 2)
key("f")
place(GOAL, 2, 10, 1)
place(GRAY_AMMO, 2, 6, 1)
place(ELEVATOR, 7, 3, 1)
choose(SIGN)
go(2, 3, 1)
key("return")
choose(ZEALOT)
key("=", 6)
key("tab")
key("=", 7)
key("tab")
key("-", 9)
key("tab")
key("-", 9)
go(9, 9, 1)
key("return")
place(START, 2, 2, 1)
go(9, 9, 1)
shot("editor-level.png")
key("f5")
wait(2)
lines.append(f"{frame} down up")
wait(34)
lines.append(f"{frame} screenshot {shots}/editor-play.png")
wait(50)
lines.append(f"{frame} up up")
wait(3)
key("k")
key("f2")
key("f3")
key("a")
shot("editor-pack.png")
key("escape")
key("escape")
lines.append(f"frames {frame + 2}")
print("\n".join(lines))
