#!/usr/bin/python3
"""The browser build's files: its run directory, and the site a host serves.

    make_site.py run RUN_DIR WEB_RUN
        Mirrors RUN_DIR into WEB_RUN, the file system the page starts with:
        without the music (the site carries it), and with the sound effects
        of Data/Sounds encoded as Ogg Vorbis under their own names (the
        browser decodes them by their content), a tenth of the WAV's bytes
        before the first picture. Only what changed is written again.
    make_site.py site BUILD_WEB RUN_DIR PAGE ICON_SCRIPT SITE

From BUILD_WEB (emcc's cellbreaker.js, .wasm and .data), the music of
RUN_DIR (data/music/*.wav, encoded once to Ogg Vorbis with Debian's oggenc
and kept in BUILD_WEB/music-ogg), the page PAGE and the icon drawn by
ICON_SCRIPT, writes SITE anew: index.html, favicon.ico, the program's files
under names that carry a hash of their content (so a host may cache them for
good) and music/ with the tracks. The page learns the names and sizes from
the SITE line this fills in. The desktop keeps its WAV files.
"""
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

PROGRAM_FILES = ("cellbreaker.js", "cellbreaker.wasm", "cellbreaker.data")
# Quality 3 (about 110 kbit/s for this music): a twelfth of the WAV's size,
# and nothing a player hears over the game. The effects are short and
# sharp; they get a little more.
OGG_QUALITY = "3"
EFFECTS_QUALITY = "4"
SITE_LINE = '/*SITE*/{"files": {}, "music": []}/*END*/'


def hashed_name(path, name):
    with open(path, "rb") as data:
        digest = hashlib.sha256(data.read()).hexdigest()[:12]
    stem, extension = os.path.splitext(name)
    return "%s.%s%s" % (stem, digest, extension)


def is_fresh(source, target):
    return os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source)


def encode(wav, ogg, quality=OGG_QUALITY):
    if is_fresh(wav, ogg):
        return
    partial = ogg + ".part"
    subprocess.run(["oggenc", "-Q", "-q", quality, "-o", partial, wav], check=True)
    os.replace(partial, ogg)


def make_run(run_dir, web_run):
    wanted = set()
    encodings = []
    for folder, folders, files in os.walk(run_dir):
        relative = os.path.relpath(folder, run_dir)
        if relative == os.path.join("data", "music"):
            folders[:] = []
            continue
        os.makedirs(os.path.join(web_run, relative), exist_ok=True)
        for name in files:
            source = os.path.join(folder, name)
            target = os.path.normpath(os.path.join(web_run, relative, name))
            wanted.add(target)
            if name.endswith(".wav") and relative.split(os.sep)[:2] == ["Data", "Sounds"]:
                encodings.append((source, target))
            elif not is_fresh(source, target):
                shutil.copyfile(source, target)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for done in [pool.submit(encode, wav, ogg, EFFECTS_QUALITY) for wav, ogg in encodings]:
            done.result()
    # What the run directory no longer has leaves the page's file system too.
    for folder, _, files in os.walk(web_run):
        for name in files:
            path = os.path.normpath(os.path.join(folder, name))
            if path not in wanted:
                os.remove(path)
    return 0


def encode_music(run_dir, cache):
    """The run directory's tracks as Ogg files in cache: [(data path, ogg file)]."""
    music = os.path.join(run_dir, "data", "music")
    os.makedirs(cache, exist_ok=True)
    tracks = sorted(f for f in os.listdir(music) if f.endswith(".wav")) if os.path.isdir(music) else []
    jobs = [(os.path.join(music, f), os.path.join(cache, f[:-4] + ".ogg")) for f in tracks]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for done in [pool.submit(encode, wav, ogg) for wav, ogg in jobs]:
            done.result()
    return [("data/music/" + f, ogg) for f, (_, ogg) in zip(tracks, jobs)]


def write_favicon(icon_script, target):
    with tempfile.TemporaryDirectory() as icons:
        subprocess.run([sys.executable, icon_script, icons], check=True, stdout=subprocess.DEVNULL)
        picture = Image.open(os.path.join(icons, "hicolor", "48x48", "apps", "cellbreaker.png"))
        picture.save(target, format="ICO", sizes=[(16, 16), (32, 32), (48, 48)])


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "run":
        return make_run(*sys.argv[2:])
    if len(sys.argv) == 7 and sys.argv[1] == "site":
        return make_site(*sys.argv[2:])
    print(__doc__)
    return 2


def make_site(build, run_dir, page, icon_script, site):
    fresh = site + ".new"
    shutil.rmtree(fresh, ignore_errors=True)
    os.makedirs(os.path.join(fresh, "music"))
    manifest = {"files": {}, "music": []}
    for name in PROGRAM_FILES:
        source = os.path.join(build, name)
        target = hashed_name(source, name)
        shutil.copyfile(source, os.path.join(fresh, target))
        manifest["files"][name] = {"path": target, "size": os.path.getsize(source)}
    for data_path, ogg in encode_music(run_dir, os.path.join(build, "music-ogg")):
        target = "music/" + hashed_name(ogg, os.path.basename(ogg))
        shutil.copyfile(ogg, os.path.join(fresh, target))
        manifest["music"].append({"name": data_path, "path": target, "size": os.path.getsize(ogg)})
    with open(page, encoding="utf-8") as source:
        html = source.read()
    if SITE_LINE not in html:
        print("make_site.py: %s has no SITE line to fill in" % page)
        return 1
    html = html.replace(SITE_LINE, "/*SITE*/%s/*END*/" % json.dumps(manifest, sort_keys=True))
    with open(os.path.join(fresh, "index.html"), "w", encoding="utf-8") as target:
        target.write(html)
    write_favicon(icon_script, os.path.join(fresh, "favicon.ico"))
    # The old site goes only once the new one is whole.
    shutil.rmtree(site, ignore_errors=True)
    os.replace(fresh, site)
    return 0


if __name__ == "__main__":
    sys.exit(main())
