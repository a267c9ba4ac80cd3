#!/usr/bin/python3
"""The browser build's page as a player meets it, in headless Chromium.

    web_page_test.py speed SITE [targets]
        Level 1 and level 21, 10 s each with ?stats: the game runs the
        passes its time owes (full speed while the browser presents 15
        pictures a second, up to four passes a picture) and never more than
        60 a second. With "targets" (scripts/bench-web.sh) also the figures
        a 7-core machine reaches: at least 57 passes and 15 presented frames
        a second. Those are a benchmark's, not the test's: a 2-core machine
        draws fewer pictures.
    web_page_test.py first-picture SITE [targets]
        The first picture on loopback and over an emulated 20 Mbit/s link
        with 30 ms latency, its time printed: at most 12 MB before it and
        no music asked for until it shows. With "targets" also within 5 s
        over the slow link (a benchmark's figure, as above).
    web_page_test.py fit SITE RUNNER SHOTS_REPLAY OUT
        The page at 640 x 480, 800 x 600 and 1920 x 1080: the whole canvas
        inside the window at the largest 4:3 size on whole pixels, the key
        line below it, nothing to scroll, and the start screen as the
        desktop draws it.
    web_page_test.py recovery SITE
        Escape on the start screen and Quit in the main menu end the game
        and Play again starts it anew; a hidden page pauses a level and its
        sound, and shows the pause menu when it comes back; a lost WebGL
        context says so and the game comes back when the context does; a
        reset or missing download says what failed and Retry brings the
        game; a bad replay name shows the refusal on the page.

    web_page_test.py package WEB_SH BUILD_WEB RUN_DIR OUT
        scripts/web.sh --package writes just the site and its zip, replaces
        an earlier package and leaves a folder holding anything else alone.

The desktop runner (fit) runs in the current directory (its run directory).
"""
import os
import shutil
import statistics
import subprocess
import sys
import time
import zipfile

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_browser import Browser  # noqa: E402
from web_page import explain_desktop_failure  # noqa: E402

ENTER = ("Enter", "Enter", 13)
ESCAPE = ("Escape", "Escape", 27)
F6 = ("F6", "F6", 117)
UP = ("ArrowUp", "ArrowUp", 38)
START_SCREEN, MAIN_MENU, PAUSE_MENU, IN_PLAY = 10, 0, 6, -1


class Failures(list):
    def check(self, ok, text):
        print(("ok: " if ok else "FAILED: ") + text, flush=True)
        if not ok:
            self.append(text)
        return ok

    def status(self):
        return 1 if self else 0


def first_picture(browser, timeout=60):
    line = browser.wait_for_line(lambda l: l.startswith("page: first picture after "), timeout)
    return int(line.split()[-2]) if line else None


def menu_image(browser):
    return browser.evaluate("Module._webMenuImage ? Module._webMenuImage() : -2")


def wait_until(predicate, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.1)
    return predicate()


def new_game(browser):
    """From the start screen into level 1."""
    browser.key(*ENTER)
    wait_until(lambda: menu_image(browser) == MAIN_MENU, 10)
    browser.key(*ENTER)
    return wait_until(lambda: menu_image(browser) == IN_PLAY, 10)


def stats_of(lines):
    rows = []
    for line in lines:
        words = line.split()
        if len(words) == 7 and words[0] == "stats:":
            rows.append((int(words[2]), int(words[4]), float(words[6])))
    return rows


def test_speed(site, targets=False):
    """The loop's promise on any machine: the game runs the passes the time
    owes, up to four a presented frame, never more than its 60 a second.
    With targets (scripts/bench-web.sh) also the speed a 7-core machine
    reaches: full speed and at least 15 presented frames a second."""
    failures = Failures()
    with Browser(site, "stats") as browser:
        failures.check(first_picture(browser) is not None, "the page shows its first picture")
        failures.check(new_game(browser), "Enter, Enter starts level 1")
        for level in (0, 20):
            for _ in range(2 * level):
                if browser.evaluate("Module._webCurrentLevel()") >= level:
                    break
                browser.key(*F6, hold=0.05)
                time.sleep(0.2)  # the level loads before the next key is read
            if not failures.check(browser.evaluate("Module._webCurrentLevel()") == level,
                                  "F6 reaches level %d" % (level + 1)):
                continue
            time.sleep(2)  # the level's load and the scale settle
            start = len(browser.lines)
            time.sleep(10.5)
            rows = stats_of(browser.lines_since(start))[:10]
            if not failures.check(len(rows) >= 9, "level %d: %d stats lines in 10 s" %
                                  (level + 1, len(rows))):
                continue
            passes = statistics.mean(r[0] for r in rows)
            presented = statistics.mean(r[1] for r in rows)
            scales = sorted({r[2] for r in rows})
            print("level %d: %.1f passes and %.1f presented frames a second, scale %s" %
                  (level + 1, passes, presented, "/".join("%g" % s for s in scales)))
            # Each presented frame carries up to four passes: full speed
            # whenever the screen shows 15 pictures a second, and beyond
            # that bound a slower game rather than a spiral. The lines are
            # a second of the page's clock each, so a few percent of slack.
            failures.check(presented >= 1, "level %d: the page presents pictures (%.1f a second)"
                           % (level + 1, presented))
            failures.check(passes >= 0.95 * min(60, 4 * presented),
                           "level %d: the game runs the passes its time owes (%.1f a second for "
                           "%.1f presented frames)" % (level + 1, passes, presented))
            failures.check(passes <= 63, "level %d: never faster than 60 passes a second (%.1f)"
                           % (level + 1, passes))
            if targets:
                failures.check(passes >= 57, "level %d runs at full speed (%.1f passes a "
                               "second, target 57)" % (level + 1, passes))
                failures.check(presented >= 15, "level %d presents at least 15 frames a second "
                               "(%.1f)" % (level + 1, presented))
    return failures.status()


def site_bytes(site, names):
    return sum(os.path.getsize(os.path.join(site, n)) for n in names)


def test_first_picture(site, targets=False):
    """The page's first picture without waiting for the music. Its time is
    printed; only with targets (scripts/bench-web.sh) is it held to the 5 s
    target, since a timed bound would fail on a slower machine while the
    bytes before the picture, checked always, are what the target rests on."""
    failures = Failures()
    # What the page fetches before its first picture: everything but the music.
    start_files = [n for n in os.listdir(site) if os.path.isfile(os.path.join(site, n))]
    total = site_bytes(site, start_files)
    music = site_bytes(os.path.join(site, "music"), os.listdir(os.path.join(site, "music")))
    print("before the first picture: %d bytes (%s); the music after it: %d bytes" %
          (total, ", ".join("%s %d" % (n, site_bytes(site, [n])) for n in sorted(start_files)),
           music))
    failures.check(total <= 12e6, "at most 12 MB before the first picture")
    for name, throttle, limit in (("loopback", None, 5000), ("20 Mbit/s, 30 ms", (20e6, 30), 5000)):
        with Browser(site, throttle=throttle, console=False) as browser:
            wait_until(lambda: browser.evaluate("window.Module && Module.firstPictureMs"), 60)
            ms = browser.evaluate("window.Module && Module.firstPictureMs") or None
            if targets:
                failures.check(ms is not None and ms <= limit,
                               "first picture on %s after %s ms (target %d)" % (name, ms, limit))
            else:
                failures.check(ms is not None, "first picture on %s after %s ms" % (name, ms))
            # The page does not wait for the music: no track is asked for
            # before the start screen shows.
            asked = browser.evaluate(
                "performance.getEntriesByType('resource').filter(function(e){"
                "return e.name.indexOf('/music/') >= 0}).map(function(e){return e.startTime})")
            failures.check(ms is not None and all(t >= ms - 250 for t in asked or []),
                           "%s: the music is asked for only after the first picture" % name)
            if throttle:
                # The music comes after the picture, over the same link.
                failures.check(wait_until(lambda: browser.evaluate(
                    "!!Module.FS_createPath && (function(){try{return FS.readdir('/data/music')"
                    ".length > 2}catch(e){return false}})()"), 30),
                    "the music arrives after the first picture")
    return failures.status()


def canvas_box(browser):
    return browser.evaluate(
        "(function(){var r=document.getElementById('canvas').getBoundingClientRect();"
        "var k=document.getElementById('keys').getBoundingClientRect();"
        "return [r.left,r.top,r.width,r.height,k.bottom,innerWidth,innerHeight,"
        "document.documentElement.scrollHeight,document.documentElement.scrollWidth]})()")


def compare(page_picture, desktop_picture, out):
    difference = ImageChops.difference(page_picture, desktop_picture)
    difference.save(out)
    histogram = difference.convert("L").histogram()
    pixels = page_picture.size[0] * page_picture.size[1]
    return sum(i * n for i, n in enumerate(histogram)) / pixels


def desktop_start_screen(runner, replay, out):
    copy = os.path.join(out, "desktop-fit.replay")
    with open(replay) as source, open(copy, "w") as target:
        for line in source:
            words = line.split()
            if len(words) == 3 and words[1] == "screenshot":
                line = "%s screenshot %s\n" % (words[0], os.path.join(out, "desktop-" + words[2]))
            target.write(line)
    done = subprocess.run([runner, copy], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, errors="replace")
    if done.returncode != 0:
        print(done.stdout[-2000:])
        explain_desktop_failure(done.stdout)
        return None
    return Image.open(os.path.join(out, "desktop-web-start-screen.png")).convert("RGB")


def test_fit(site, runner, replay, out):
    failures = Failures()
    os.makedirs(out, exist_ok=True)
    desktop = desktop_start_screen(runner, replay, out)
    failures.check(desktop is not None, "the desktop runner draws the start screen")
    with Browser(site) as browser:
        failures.check(first_picture(browser) is not None, "the page shows its first picture")
        for width, height in ((640, 480), (800, 600), (1920, 1080)):
            browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                         deviceScaleFactor=1, mobile=False)
            time.sleep(0.5)
            left, top, w, h, keys_bottom, inner_w, inner_h, scroll_h, scroll_w = canvas_box(browser)
            name = "%dx%d" % (width, height)
            print("%s: canvas %gx%g at (%g, %g), key line ends at %g" % (name, w, h, left, top,
                                                                       keys_bottom))
            failures.check(left >= 0 and top >= 0 and left + w <= inner_w and top + h <= inner_h,
                           "%s: the whole canvas is inside the window" % name)
            failures.check(abs(w * 3 - h * 4) <= 4, "%s: the canvas keeps 4:3" % name)
            # On a fraction of a pixel the scaled picture would blur.
            failures.check(all(abs(v - round(v)) < 0.01 for v in (left, top, w, h)),
                           "%s: the canvas stands on whole pixels" % name)
            failures.check(keys_bottom <= inner_h and scroll_h <= inner_h and scroll_w <= inner_w,
                           "%s: the key line fits and nothing scrolls" % name)
            # The largest: a side touches the window, or the key line fills the rest.
            failures.check(w >= inner_w - 4 or keys_bottom >= inner_h - 12,
                           "%s: the canvas is as large as the window allows" % name)
            shot = browser.screenshot()
            picture = shot.crop((round(left), round(top), round(left + w), round(top + h)))
            picture.save(os.path.join(out, "page-%s.png" % name))
            if desktop is not None:
                scaled = desktop.resize(picture.size, Image.BILINEAR)
                mean = compare(picture, scaled, os.path.join(out, "difference-%s.png" % name))
                failures.check(mean <= 6.0, "%s: the start screen as the desktop draws it, "
                               "scaled (mean difference %.2f of 255)" % (name, mean))
    return failures.status()


def test_recovery(site):
    failures = Failures()
    with Browser(site) as browser:
        failures.check(first_picture(browser) is not None, "the page shows its first picture")
        failures.check(menu_image(browser) == START_SCREEN, "the game opens on the start screen")
        browser.key(*ESCAPE)
        ended = browser.wait_for_line(lambda l: l == "page: The game has ended.", 10)
        failures.check(ended is not None, "Escape on the start screen ends the game on the page")
        failures.check(browser.evaluate("!document.getElementById('again').hidden"),
                       "the page offers Play again")
        # The keyboard's way: Play again has the focus, and its Enter
        # must not reach the new game's start screen as well.
        browser.key(*ENTER)
        failures.check(wait_until(lambda: browser.evaluate(
            "document.getElementById('overlay').hidden"), 5), "Play again clears the message")
        failures.check(menu_image(browser) == START_SCREEN, "Play again shows the start screen")
        failures.check(new_game(browser), "and the new game plays: Enter, Enter starts level 1")
        context_state = "Module.audioContext() ? Module.audioContext().state : 'none'"
        failures.check(browser.evaluate(context_state) == "running",
                       "the player's keys have started the sound")
        browser.key(" ", "Space", 32)
        failures.check(wait_until(lambda: browser.evaluate("Module.soundsDecoded()") > 0, 10),
                       "the jump's sound (Ogg) is decoded by the browser")
        failures.check(wait_until(lambda: browser.evaluate("Module.musicDecoded()"), 20),
                       "a music track (Ogg) arrives, is decoded and plays in the level")

        browser.hide(True)
        failures.check(browser.wait_for_line(lambda l: l == "page: hidden", 10) is not None,
                       "the page is hidden behind another tab")
        failures.check(menu_image(browser) == PAUSE_MENU, "a hidden page pauses the level")
        failures.check(wait_until(lambda: browser.evaluate(context_state) == "suspended", 5),
                       "and suspends its sound")
        browser.hide(False)
        failures.check(browser.wait_for_line(lambda l: l == "page: visible", 10) is not None,
                       "the page comes back")
        time.sleep(1)
        failures.check(menu_image(browser) == PAUSE_MENU, "coming back shows the pause menu")
        failures.check(browser.evaluate(context_state) == "running", "and its sound goes on")
        for state in ("suspended", "running"):
            browser.evaluate("document.getElementById('mute').click()")
            failures.check(wait_until(lambda: browser.evaluate(context_state) == state, 5),
                           "the mute button leaves the sound %s" % state)

        # Quit in the main menu ends the game as Escape on the start screen
        # does. The pause menu is still up.
        start = len(browser.lines)
        for key in (UP, ENTER, UP, ENTER):  # Main Menu, then Quit (the last item)
            browser.key(*key)
            time.sleep(0.2)
        failures.check(browser.wait_for_line(lambda l: l == "page: The game has ended.", 10,
                                             start) is not None,
                       "Quit in the main menu ends the game on the page")
        browser.evaluate("document.getElementById('again').click()")
        failures.check(wait_until(lambda: menu_image(browser) == START_SCREEN, 5),
                       "Play again after Quit shows the start screen")
        failures.check(new_game(browser) and browser.evaluate("Module._webCurrentLevel()") == 0,
                       "and Enter, Enter starts level 1 afresh")

        # A lost WebGL context holds the game; when the browser gives it
        # back, the game starts again.
        browser.evaluate("window.lose = document.getElementById('canvas').getContext('webgl2')"
                         ".getExtension('WEBGL_lose_context'); lose.loseContext(); true")
        lost = browser.wait_for_line(lambda l: l.startswith("page: The browser took the game's "
                                                            "graphics away"), 10)
        failures.check(lost is not None, "a lost WebGL context says so on the page")
        failures.check(browser.evaluate("!document.getElementById('reload').hidden"),
                       "and offers to reload")
        failures.check(wait_until(lambda: browser.evaluate(context_state) == "suspended", 5),
                       "the held game's sound is suspended")
        start = len(browser.lines)
        browser.evaluate("lose.restoreContext(); true")
        again = browser.wait_for_line(lambda l: l.startswith("page: first picture after "), 30,
                                      start)
        failures.check(again is not None and menu_image(browser) == START_SCREEN,
                       "a restored context brings the game back at its start screen")

    # A download that is reset, or that the host answers with 404, says
    # which file failed; Retry fetches it again and the game starts.
    for how, server in (("reset", {"break_once": ("cellbreaker.data",)}),
                        ("404", {"missing_once": ("cellbreaker.wasm",)})):
        with Browser(site, **server) as browser:
            broken = browser.wait_for_line(lambda l: l.startswith("page: The game could not be "
                                                                  "downloaded"), 30)
            wanted = ".data" if how == "reset" else ".wasm: the server answered 404"
            failures.check(broken is not None and wanted in broken,
                           "a %s download says which file failed: %s" % (how, broken))
            failures.check(browser.evaluate("!document.getElementById('retry').hidden"),
                           "and offers Retry")
            browser.evaluate("document.getElementById('retry').click()")
            failures.check(first_picture(browser) is not None, "Retry brings the game")

    for name, refusal in (("..%2Fsecret", "not a replay name"),
                          ("NoSuchLevel.replay", "Could Not Open File")):
        with Browser(site, "replay=" + name) as browser:
            line = browser.wait_for_line(lambda l: l.startswith("page: The replay could not "
                                                                "be played"), 30)
            failures.check(line is not None and refusal in line,
                           "replay %s: the page shows the refusal (%s)" % (name, line))
    return failures.status()


def site_listing(folder):
    return sorted(os.path.relpath(os.path.join(root, name), folder)
                  for root, _, names in os.walk(folder) for name in names)


def test_package(web_sh, build, run_dir, out):
    failures = Failures()
    shutil.rmtree(out, ignore_errors=True)
    package = os.path.join(out, "site")
    os.makedirs(package)

    def pack(folder):
        return subprocess.run([web_sh, "--build", build, "--run-dir", run_dir, "--package", folder],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    with open(os.path.join(package, "cellbreaker.0.wasm"), "w") as old:
        old.write("an earlier package's file")
    with open(os.path.join(package, "index.html"), "w") as old:
        old.write("an earlier package's page")
    done = pack(package)
    failures.check(done.returncode == 0, "web.sh --package replaces an earlier package")
    listing = site_listing(package)
    expected = site_listing(os.path.join(build, "site"))
    failures.check(listing == expected, "the package holds the site and nothing else (%d files)" %
                   len(listing))
    names = [n for n in listing if "/" not in n]
    failures.check(sorted(n.split(".")[0] + "." + n.split(".")[-1] for n in names) ==
                   ["cellbreaker.data", "cellbreaker.js", "cellbreaker.wasm", "favicon.ico",
                    "index.html"], "index.html, the favicon and the three hashed files: %s" % names)
    with zipfile.ZipFile(package + ".zip") as archive:
        files = sorted(n for n in archive.namelist() if not n.endswith("/"))
        failures.check(files == listing, "the zip holds the same files")
    unrelated = os.path.join(out, "unrelated")
    os.makedirs(unrelated)
    with open(os.path.join(unrelated, "notes.txt"), "w") as notes:
        notes.write("mine")
    done = pack(unrelated)
    failures.check(done.returncode == 2 and os.listdir(unrelated) == ["notes.txt"] and
                   not os.path.exists(unrelated + ".zip"),
                   "a folder holding something else is refused and left alone")
    return failures.status()


def main():
    commands = {"speed": (test_speed, 1), "first-picture": (test_first_picture, 1),
                "fit": (test_fit, 4), "recovery": (test_recovery, 1), "package": (test_package, 4)}
    if sys.argv[1:2] == ["speed"] and sys.argv[3:] == ["targets"]:
        return test_speed(sys.argv[2], targets=True)
    if sys.argv[1:2] == ["first-picture"] and sys.argv[3:] == ["targets"]:
        return test_first_picture(sys.argv[2], targets=True)
    if len(sys.argv) >= 2 and sys.argv[1] in commands:
        test, arguments = commands[sys.argv[1]]
        if len(sys.argv) == 2 + arguments:
            return test(*sys.argv[2:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
