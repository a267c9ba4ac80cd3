#!/usr/bin/python3
"""Opens the browser build's page in headless Chromium and reports what it printed.

    web_page.py BUILD_WEB QUERY [--timeout S] [--shots DIR]

Serves BUILD_WEB/site on 127.0.0.1 (a free port), opens index.html?QUERY in
Chromium with SwiftShader's WebGL, and prints the page's console lines (the
program's standard output) until the page reports the replay's exit status,
then exits with that status. Screenshots the page sends (POST /shot) are
written as PNG files into DIR. Lines naming a WebGL error are echoed with the
prefix "webgl-error: " so callers can fail on them.
"""
import argparse
import http.server
import os
import re
import subprocess
import sys
import shutil
import tempfile
import threading
import urllib.parse

from PIL import Image

CONSOLE = re.compile(r':INFO:CONSOLE[^\]]*\] "(.*)", source: ')
WEBGL_ERROR = re.compile(r'WebGL: |GL_INVALID|GL error')
# SwiftShader's performance notes come through the same channel; they are no errors.
WEBGL_NOTICE = re.compile(r'GL Driver Message \(OpenGL, Performance')


def explain_desktop_failure(output):
    """Says plainly when the desktop runner failed for want of a display."""
    if "FAILED TO INIT SDL" in output or not os.environ.get("DISPLAY"):
        print("web: the desktop runner found no X display (DISPLAY=%r); the browser tests "
              "compare with it, so run them as scripts/test.sh does, under xvfb-run" %
              os.environ.get("DISPLAY", ""), flush=True)


def serve(root, shots):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=root, **kwargs)

        def log_message(self, *args):
            pass

        def do_POST(self):
            url = urllib.parse.urlparse(self.path)
            query = urllib.parse.parse_qs(url.query)
            body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            if url.path != "/shot" or shots is None:
                self.send_error(404)
                return
            width, height = int(query["width"][0]), int(query["height"][0])
            name = os.path.basename(query["path"][0])
            if len(body) != width * height * 4 or not name.endswith(".png"):
                self.send_error(400)
                return
            # GL rows run bottom-up.
            image = Image.frombytes("RGBA", (width, height), body).transpose(
                Image.FLIP_TOP_BOTTOM).convert("RGB")
            image.save(os.path.join(shots, name))
            self.send_response(204)
            self.end_headers()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def run_page(build, query, timeout=240, shots=None, echo=True):
    """Runs the page; returns (exit status or None, console lines, WebGL error lines)."""
    if shots:
        os.makedirs(shots, exist_ok=True)
    server = serve(os.path.join(os.path.abspath(build), "site"), shots)
    url = "http://127.0.0.1:%d/index.html?%s" % (server.server_address[1], query)
    profile = tempfile.mkdtemp(prefix="cellbreaker-chromium-")
    browser = subprocess.Popen(
        ["chromium", "--headless=new", "--no-sandbox", "--use-angle=swiftshader",
         "--enable-unsafe-swiftshader", "--window-size=800,700", "--no-first-run",
         "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
         "--user-data-dir=" + profile, "--enable-logging=stderr", "--v=0", url],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
    status, lines, errors = None, [], []
    timer = threading.Timer(timeout, browser.kill)
    timer.start()
    try:
        for line in browser.stderr:
            match = CONSOLE.search(line)
            text = match.group(1) if match else None
            if text is not None:
                lines.append(text)
                if echo:
                    print(text, flush=True)
            if WEBGL_ERROR.search(line) and not WEBGL_NOTICE.search(line):
                errors.append((text or line).strip())
                if echo:
                    print("webgl-error: " + errors[-1], flush=True)
            if text is None:
                continue
            ended = re.match(r"replay: exit status (\d+)", text)
            if ended:
                status = int(ended.group(1))
                break
            if text.startswith("Uncaught") and "(in promise)" not in text:
                if echo:
                    print("web: the page stopped on an error", flush=True)
                break
    finally:
        timer.cancel()
        browser.kill()
        browser.wait()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    if status is None and echo:
        print("web: no result (the page stopped, or %.0f s passed)" % timeout, flush=True)
    return status, lines, errors


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("query")
    parser.add_argument("--timeout", type=float, default=240)
    parser.add_argument("--shots")
    args = parser.parse_args()
    status, _, _ = run_page(args.build, args.query, args.timeout, args.shots)
    return 3 if status is None else status


if __name__ == "__main__":
    sys.exit(main())
