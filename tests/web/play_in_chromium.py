#!/usr/bin/env python3
"""Plays the browser build (build/web/) in headless Chromium through its DevTools protocol.

It loads the page, waits for the first frame, taps the production control and opens the box
that drops with pointer events the browser dispatches, drags two equal cats together and
finds them merged, closes pop-ups with Esc, shares (a PNG download), takes
screenshots (desktop and a 390 x 844 phone), hides and shows the page, reloads it and finds
the progress kept, and starts it again offline from the service worker's copy.

usage: play_in_chromium.py [--screenshots DIR] [--figures FILE]
Chromium is looked for as $PURRMERGE_CHROMIUM, else chromium or chromium-browser on PATH.
"""
import argparse
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DESKTOP = (1280, 800)
PHONE = (390, 844)
TABLET = (820, 1180)


def fail(message):
    sys.exit(f"play_in_chromium: FAILED: {message}")


def find_chromium():
    for name in (os.environ.get("PURRMERGE_CHROMIUM"), "chromium", "chromium-browser"):
        if name and shutil.which(name):
            return shutil.which(name)
    fail("no chromium on PATH (install Debian's chromium, or set PURRMERGE_CHROMIUM)")


class DevTools:
    """One page target of the browser, spoken to over its web socket."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                args = message["params"]["args"]
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in args)
                self.console.append((message["params"]["type"], text))
            elif message.get("method") == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                self.console.append(("exception", details.get("exception", {}).get("description", details["text"])))
            if message.get("id") == self.next_id:
                if "error" in message:
                    fail(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            fail(f"page script failed: {expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def wait_for(self, expression, what, timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.05)
        errors = self.errors()
        fail(f"timed out waiting for {what}" + (f"; page errors: {errors[-5:]}" if errors else ""))

    def errors(self):
        return [text for kind, text in self.console if kind in ("error", "exception")]

    def state(self):
        return json.loads(self.evaluate("UTF8ToString(Module._purrmerge_state())"))

    def point(self, function, argument):
        text = self.evaluate(f"UTF8ToString(Module.ccall('{function}', 'number', "
                             f"['{'number' if isinstance(argument, int) else 'string'}'], [{json.dumps(argument)}]))")
        return json.loads(text)

    def tap(self, point, touch):
        """A press and release where a player's finger (or mouse) would."""
        x, y = point
        if touch:
            for kind in ("touchStart", "touchEnd"):
                points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
                self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        else:
            self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
            for kind in ("mousePressed", "mouseReleased"):
                self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def drag(self, start, end, steps=12):
        """A press, a move over the board in small steps and a release, as a mouse drags."""
        (x0, y0), (x1, y1) = start, end
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x0, y=y0)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x0, y=y0, button="left", clickCount=1)
        self.frames(2)
        for i in range(1, steps + 1):
            x, y = x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps
            self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="left", buttons=1)
            self.frames(1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x1, y=y1, button="left", clickCount=1)

    def key(self, name, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=name, windowsVirtualKeyCode=code)

    def close_popups(self):
        """Esc closes the topmost panel or pop-up, as on the desktop, until none is open."""
        for _ in range(8):
            if not self.state()["ui"]["open"]:
                return
            self.key("Escape", 27)
            self.frames(70)
        fail(f"Esc left these open: {self.state()['ui']['open']}")

    def frames(self, count):
        """Waits for that many of the page's animation frames."""
        self.evaluate(f"new Promise(r => {{ let n = {count}; const f = () => --n ? requestAnimationFrame(f) : r(); requestAnimationFrame(f); }})")

    def viewport(self, size, mobile):
        self.call("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1], deviceScaleFactor=1, mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", enabled=mobile)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def load(self, url):
        self.call("Page.navigate", url=url)
        first = self.wait_for("window.purrmerge && window.purrmerge.firstFrame", "the first frame")
        self.wait_for("typeof Module._purrmerge_state === 'function' && Module._purrmerge_state() && "
                      "UTF8ToString(Module._purrmerge_state()) !== 'null'", "the game to run")
        return first

    def set_hidden(self, hidden):
        # Headless Chromium keeps its one page visible, so the page is told it is hidden the
        # way a browser tells it: the visibility state changes, then visibilitychange fires.
        state = "hidden" if hidden else "visible"
        self.evaluate(
            f"Object.defineProperty(document, 'visibilityState', {{value: '{state}', configurable: true}});"
            f"Object.defineProperty(document, 'hidden', {{value: {str(hidden).lower()}, configurable: true}});"
            "document.dispatchEvent(new Event('visibilitychange')); true")


def start_server():
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "serve-web.py"), "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    if "http://" not in line:
        server.kill()
        fail(f"the page server did not start: {line.strip()}")
    return server, line.split("served at ")[1].split()[0]


def start_browser(profile):
    args = [find_chromium(), "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio",
            "--autoplay-policy=no-user-gesture-required",
            f"--user-data-dir={profile}", "--remote-debugging-port=0", "about:blank"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        args.insert(1, "--no-sandbox")  # Chromium refuses to start as root without it
    browser = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, "DevToolsActivePort")
    deadline = time.monotonic() + 30
    while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
        if time.monotonic() > deadline or browser.poll() is not None:
            browser.kill()
            fail("Chromium did not start")
        time.sleep(0.1)
    port = open(port_file).read().split()[0]
    targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
    page = next(t for t in targets if t["type"] == "page")
    return browser, page["webSocketDebuggerUrl"]


def cats(state):
    return [s["cat"] for s in state["board"]["spaces"] if s["cat"]]


def play(page, url, shots, figures):
    page.call("Runtime.enable")
    page.call("Page.enable")
    page.viewport(DESKTOP, mobile=False)
    figures["first_frame_cold_ms"] = round(page.load(url))
    page.frames(30)
    start = page.state()
    boxes_before = len(cats(start))

    # The production control fills the bar; taps until a box drops.
    tap_point = page.point("purrmerge_control_point", "TapButton")
    if not tap_point:
        fail("the production control is not on the screen")
    for _ in range(40):
        page.tap(tap_point, touch=False)
        page.frames(2)
        if len(cats(page.state())) > boxes_before:
            break
    page.frames(60)  # the box's drop
    state = page.state()
    boxes = [s for s in state["board"]["spaces"] if s["cat"] and not s["cat"]["isUnboxed"]]
    if len(cats(state)) <= boxes_before or not boxes:
        check_no_errors(page)  # a frame that threw handles no taps: its error is the cause
        fail(f"tapping the production control dropped no box: open {state['ui']['open']}, progress {state['ui']['catProduceProgress']}")
    box = boxes[0]["mapId"]
    page.tap(page.point("purrmerge_space_point", box), touch=False)
    page.frames(60)
    opened = next(s for s in page.state()["board"]["spaces"] if s["mapId"] == box)
    if not opened["cat"] or not opened["cat"]["isUnboxed"]:
        fail(f"pressing the box on space {box} did not open it: {opened}")
    page.screenshot(os.path.join(shots, "web-desktop.png"))

    # Two equal cats dragged together merge into the next kind.
    pair = None
    for _ in range(12):
        page.close_popups()
        state = page.state()
        opened_cats = [s for s in state["board"]["spaces"] if s["cat"] and s["cat"]["isUnboxed"]]
        pair = next(((a, b) for i, a in enumerate(opened_cats) for b in opened_cats[i + 1:]
                     if a["cat"]["catId"] == b["cat"]["catId"]), None)
        if pair:
            break
        closed = [s for s in state["board"]["spaces"] if s["cat"] and not s["cat"]["isUnboxed"]]
        if closed:
            page.tap(page.point("purrmerge_space_point", closed[0]["mapId"]), touch=False)
            page.frames(40)
            continue
        for _ in range(40):
            page.tap(tap_point, touch=False)
            page.frames(2)
            if len(cats(page.state())) > len(cats(state)):
                break
        page.frames(60)
    if not pair:
        fail(f"no two equal cats to merge came out of the boxes: {cats(page.state())}")
    kind = pair[0]["cat"]["catId"]
    page.drag(page.point("purrmerge_space_point", pair[0]["mapId"]),
              page.point("purrmerge_space_point", pair[1]["mapId"]))
    page.frames(60)
    merged = next(s for s in page.state()["board"]["spaces"] if s["mapId"] == pair[1]["mapId"])
    if not merged["cat"] or merged["cat"]["catId"] != kind + 1:
        fail(f"dragging the cat of space {pair[0]['mapId']} onto its twin on space "
             f"{pair[1]['mapId']} did not merge them: {merged}")
    box = pair[1]["mapId"]
    page.close_popups()

    # Sharing from the menu offers the screenshot as a PNG download.
    downloads = tempfile.mkdtemp(prefix="purrmerge-downloads-")
    page.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
    page.tap(page.point("purrmerge_control_point", "MenuButton"), touch=False)
    page.frames(30)  # the menu slides in
    share = page.point("purrmerge_control_point", "ShareButton")
    if not share:
        fail("the menu's share control is not on the screen")
    page.tap(share, touch=False)
    deadline = time.monotonic() + 20
    while not [f for f in os.listdir(downloads) if f.endswith(".png")]:
        if time.monotonic() > deadline:
            fail("sharing offered no PNG download")
        page.frames(5)
    shot = os.path.join(downloads, [f for f in os.listdir(downloads) if f.endswith(".png")][0])
    with open(shot, "rb") as picture:
        if picture.read(8) != b"\x89PNG\r\n\x1a\n":
            fail(f"the shared download {shot} is not a PNG")
    shutil.rmtree(downloads, ignore_errors=True)
    page.tap(page.point("purrmerge_control_point", "MenuButton"), touch=False)
    page.frames(30)

    # Hidden: the records are saved and the folder written to IndexedDB; shown: the game goes on.
    synced = page.evaluate("window.purrmerge.synced")
    page.set_hidden(True)
    page.wait_for(f"window.purrmerge.synced > {synced}", "the saved game to reach IndexedDB", 20)
    page.set_hidden(False)
    page.frames(10)
    if not any("OnApplicationPause(True)" in text for _, text in page.console):
        fail("hiding the page did not save the records")
    board_before = [s["cat"] for s in page.state()["board"]["spaces"]]

    # Reloaded, with a warm cache: the opened cat is still on its space.
    figures["first_frame_warm_ms"] = round(page.load(url))
    page.frames(30)
    after = page.state()
    kept = next(s for s in after["board"]["spaces"] if s["mapId"] == box)
    if not kept["cat"] or kept["cat"]["catId"] != board_before[box]["catId"] or not kept["cat"]["isUnboxed"]:
        fail(f"the opened cat on space {box} is gone after a reload: {kept}")

    # The service worker holds a copy of the game, for starts without a network.
    cached = page.evaluate("navigator.serviceWorker.ready.then(() => caches.keys())"
                           ".then(keys => Promise.all(keys.map(k => caches.open(k).then(c => c.keys()))))"
                           ".then(lists => lists.flat().map(r => new URL(r.url).pathname))")
    missing = [f for f in ("/purrmerge.wasm", "/purrmerge.data", "/purrmerge.js", "/index.html") if f not in cached]
    if missing:
        fail(f"the service worker did not keep {missing} (it has {cached})")
    check_no_errors(page)
    page.call("Network.enable")
    page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
    page.load(url)
    page.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1, uploadThroughput=-1)
    # Requests the copy answered while offline show as failed loads; they are not the game's.
    page.console.clear()

    # A phone: a touch on the production control works the same.
    page.viewport(PHONE, mobile=True)
    page.frames(20)
    phone_tap = page.point("purrmerge_control_point", "TapButton")
    progress = after["ui"]["catProduceProgress"]
    page.tap(phone_tap, touch=True)
    page.frames(5)
    if page.state()["ui"]["catProduceProgress"] == progress and len(cats(page.state())) == len(cats(after)):
        fail("a touch on the production control at the phone's size did nothing")
    page.frames(30)
    page.screenshot(os.path.join(shots, "web-phone.png"))

    # Turned sideways and back without a reload, the page follows: the control still answers.
    for size, name in ((PHONE[::-1], "web-phone-sideways.png"), (TABLET, "web-tablet.png"), (PHONE, None)):
        page.viewport(size, mobile=True)
        page.frames(20)
        point = page.point("purrmerge_control_point", "TapButton")
        if not (0 < point[0] < size[0] and 0 < point[1] < size[1]):
            fail(f"at {size[0]} x {size[1]} the production control is off the page: {point}")
        before = page.state()
        page.tap(point, touch=True)
        page.frames(5)
        now = page.state()
        if (not before["ui"]["full"] and now["ui"]["catProduceProgress"] == before["ui"]["catProduceProgress"]
                and len(cats(now)) == len(cats(before))):
            fail(f"a touch on the production control at {size[0]} x {size[1]} did nothing")
        if name:
            page.frames(30)
            page.screenshot(os.path.join(shots, name))

    check_no_errors(page)


def check_no_errors(page):
    errors = page.errors()
    if errors:
        fail(f"the page logged errors: {errors[:5]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshots", default=tempfile.gettempdir())
    parser.add_argument("--figures", help="write the measured figures (JSON) here")
    args = parser.parse_args()
    os.makedirs(args.screenshots, exist_ok=True)
    server, url = start_server()
    profile = tempfile.mkdtemp(prefix="purrmerge-chromium-")
    browser = None
    try:
        browser, socket_url = start_browser(profile)
        figures = {}
        play(DevTools(socket_url), url, args.screenshots, figures)
        print("play_in_chromium: passed; " + ", ".join(f"{k} {v}" for k, v in figures.items()))
        if args.figures:
            with open(args.figures, "w") as out:
                json.dump(figures, out, indent=1)
    finally:
        if browser:
            browser.kill()
            browser.wait()
        server.kill()
        server.wait()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
