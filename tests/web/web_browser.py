#!/usr/bin/python3
"""Headless Chromium driven over its DevTools protocol, for the page tests.

Browser(site, query, window, ...) serves the site folder on 127.0.0.1 (a free
port; the server can break a download on purpose), starts Chromium with
SwiftShader's WebGL and --remote-debugging-pipe (the protocol over two file
descriptors, nothing to install), opens index.html?QUERY and collects the
page's console lines. The tests press keys, read the page's state, take
screenshots, emulate a slow link and hide the page through it.
"""
import base64
import fcntl
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

from PIL import Image

CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--use-angle=swiftshader",
                  "--enable-unsafe-swiftshader", "--no-first-run", "--mute-audio",
                  "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                  "--disable-backgrounding-occluded-windows"]


class SiteServer:
    """Serves only the site folder. break_once names files whose first
    request is cut off after a few bytes (a reset download); missing_once
    names files whose first request is answered 404 (a host that lacks them
    for a while)."""

    def __init__(self, root, break_once=(), missing_once=()):
        self.broken = set()
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=root, **kwargs)

            def log_message(self, *args):
                pass

            def do_GET(self):
                name = os.path.basename(self.path.split("?")[0])
                stem = name.split(".")[0] + "." + name.split(".")[-1] if "." in name else name
                if stem in missing_once and stem not in server.broken:
                    server.broken.add(stem)
                    self.send_error(404)
                    return
                if stem in break_once and stem not in server.broken:
                    server.broken.add(stem)
                    size = os.path.getsize(os.path.join(root, self.path.lstrip("/")))
                    self.send_response(200)
                    self.send_header("Content-Length", str(size))
                    self.end_headers()
                    self.wfile.write(b"\0" * 65536)
                    self.wfile.flush()
                    self.connection.shutdown(2)
                    return
                super().do_GET()

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()


def moved_up(descriptor):
    """The same file on a descriptor of 10 or more; the old one is closed."""
    high = fcntl.fcntl(descriptor, fcntl.F_DUPFD, 10)
    os.close(descriptor)
    return high


class Browser:
    def __init__(self, site, query="", window=(800, 700), break_once=(), missing_once=(),
                 throttle=None, page="index.html", console=True):
        self.server = SiteServer(site, break_once, missing_once)
        self.url = "http://127.0.0.1:%d/%s%s" % (self.server.port, page,
                                                 "?" + query if query else "")
        self.profile = tempfile.mkdtemp(prefix="cellbreaker-chromium-")
        # The browser's ends are moved above 3 and 4 first, or the shell's
        # redirections below could overwrite one with the other.
        to_browser, self.commands = os.pipe()
        self.answers, from_browser = os.pipe()
        to_browser, from_browser = moved_up(to_browser), moved_up(from_browser)
        # Chromium reads the protocol from descriptor 3 and answers on 4.
        command = ["chromium", *CHROMIUM_FLAGS, "--window-size=%d,%d" % window,
                   "--remote-debugging-pipe", "--user-data-dir=" + self.profile, "about:blank"]
        self.process = subprocess.Popen(
            ["/bin/bash", "-c", 'exec "$@" 3<&%d 4>&%d' % (to_browser, from_browser), "bash",
             *command],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            pass_fds=(to_browser, from_browser))
        os.close(to_browser)
        os.close(from_browser)
        self.lines = []  # console lines, in order
        self.replies = {}
        self.next_id = 0
        self.lock = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        target = next(t for t in self.send("Target.getTargets")["targetInfos"]
                      if t["type"] == "page")
        self.session = self.send("Target.attachToTarget", targetId=target["targetId"],
                                 flatten=True)["sessionId"]
        self.target = target["targetId"]
        # Without console=True the page's lines are not collected: each one
        # sent over the protocol costs the page time a player does not pay.
        if console:
            self.call("Runtime.enable")
        self.call("Page.enable")
        if throttle:
            self.call("Network.enable")
            self.call("Network.emulateNetworkConditions", offline=False,
                      latency=throttle[1], downloadThroughput=throttle[0] / 8,
                      uploadThroughput=throttle[0] / 8)
        self.started = time.monotonic()
        self.call("Page.navigate", url=self.url)

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self.answers, 1 << 16)
            if not chunk:
                with self.lock:
                    self.replies[None] = True
                    self.lock.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                data = json.loads(message)
                with self.lock:
                    if "id" in data:
                        self.replies[data["id"]] = data
                    elif data.get("method") == "Runtime.consoleAPICalled":
                        text = " ".join(str(a.get("value", a.get("description", "")))
                                        for a in data["params"]["args"])
                        self.lines.append(text)
                    elif data.get("method") == "Runtime.exceptionThrown":
                        details = data["params"]["exceptionDetails"]
                        self.lines.append("Uncaught " + details.get("exception", {}).get(
                            "description", details.get("text", "")))
                    self.lock.notify_all()

    def send(self, method, session=None, timeout=60, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self.lock:
            while ident not in self.replies:
                if None in self.replies or not self.lock.wait(deadline - time.monotonic()):
                    raise RuntimeError("the browser did not answer %s" % method)
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise RuntimeError("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def call(self, method, **params):
        return self.send(method, session=self.session, **params)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        return result.get("result", {}).get("value")

    def wait_for_line(self, predicate, timeout, start=0):
        """The first console line (from line start on) that predicate accepts, or None."""
        deadline = time.monotonic() + timeout
        seen = start
        with self.lock:
            while True:
                for line in self.lines[seen:]:
                    if predicate(line):
                        return line
                seen = len(self.lines)
                remaining = deadline - time.monotonic()
                if remaining <= 0 or None in self.replies:
                    return None
                self.lock.wait(min(remaining, 0.5))

    def lines_since(self, start):
        with self.lock:
            return list(self.lines[start:])

    def key(self, key, code, key_code, hold=0.1):
        """Presses and releases a key as the keyboard would."""
        # Keys that type something carry their text, so that Enter on a
        # focused button presses it as a real keyboard's would.
        text = {"Enter": "\r", " ": " "}.get(key)
        for kind in ("keyDown" if text else "rawKeyDown", "keyUp"):
            event = dict(type=kind, key=key, code=code, windowsVirtualKeyCode=key_code,
                         nativeVirtualKeyCode=key_code)
            if text and kind == "keyDown":
                event["text"] = text
            self.call("Input.dispatchKeyEvent", **event)
            if kind != "keyUp":
                time.sleep(hold)

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def hide(self, hidden):
        """Hides the page as another tab in front of it would, or shows it again."""
        if hidden:
            self.other = self.send("Target.createTarget", url="about:blank")["targetId"]
        else:
            self.send("Target.activateTarget", targetId=self.target)
            self.call("Page.bringToFront")
            self.send("Target.closeTarget", targetId=self.other)

    def close(self):
        self.process.kill()
        self.process.wait()
        for descriptor in (self.commands, self.answers):
            try:
                os.close(descriptor)
            except OSError:
                pass
        self.server.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *args):
        self.close()
