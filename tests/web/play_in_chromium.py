#!/usr/bin/env python3
"""Plays the browser build (build/web/) in headless Chromium through its DevTools protocol.

It checks that the server sends the files compressed, loads the page, waits for the first
frame, taps the production control and opens the box that drops with pointer events the
browser dispatches, drags two equal cats together and finds them merged, closes pop-ups with
Esc, shares (a PNG download that leaves the page's memory as it was), takes screenshots
(desktop and a 390 x 844 phone), finds a change kept across a reload at once and across a
closed tab, lets a second tab take the game over from the first, hides and shows the page,
reloads it and finds the progress kept, and starts it again from the service worker's copy
with the server stopped.

usage: play_in_chromium.py [--screenshots DIR] [--figures FILE]
Chromium is looked for as $PURRMERGE_CHROMIUM, else chromium or chromium-browser on PATH.
"""
import argparse
import base64
import datetime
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

    def run(self, line):
        """One command of the scripts, run in the page (window.purrmerge.run): what it printed."""
        result = self.call("Runtime.evaluate", expression=f"purrmerge.run({json.dumps(line)})", returnByValue=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            fail(f"the page could not run '{line}': {details.get('exception', {}).get('description', details['text'])}")
        return result["result"].get("value")

    def run_error(self, line):
        """The message of the Error that window.purrmerge.run(line) throws, or None."""
        return self.evaluate(f"(() => {{ try {{ purrmerge.run({json.dumps(line)}); return null; }}"
                             " catch (e) { return e.message; } })()")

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

    def close_popups(self):
        """Esc closes the topmost panel or pop-up, as on the desktop, until none is open."""
        for _ in range(8):
            open_now = self.state()["ui"]["open"]
            if not open_now:
                return
            if open_now == ["NavMenu"]:  # the menu is no pop-up: its button closes it
                self.run("click MenuButton")
                self.run("frames 30")
                continue
            self.run("key Escape")
            self.run("frames 70")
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

    def set_hidden(self, hidden, then="true"):
        # Headless Chromium keeps its one page visible, so the page is told it is hidden the
        # way a browser tells it: the visibility state changes, then visibilitychange fires.
        # then runs in the same task, before the browser draws another frame.
        state = "hidden" if hidden else "visible"
        return self.evaluate(
            f"Object.defineProperty(document, 'visibilityState', {{value: '{state}', configurable: true}});"
            f"Object.defineProperty(document, 'hidden', {{value: {str(hidden).lower()}, configurable: true}});"
            f"document.dispatchEvent(new Event('visibilitychange')); {then}")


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
    return browser, Tabs(port, page)


class Tabs:
    """The browser's tabs, opened and closed as a player would."""

    def __init__(self, port, first):
        self.port = port
        self.first = first

    def open(self, url="about:blank"):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?{url}", method="PUT")
        target = json.load(urllib.request.urlopen(request))
        page = DevTools(target["webSocketDebuggerUrl"])
        page.target = target["id"]
        page.call("Runtime.enable")
        page.call("Page.enable")
        return page

    def open_fresh(self):
        """A tab of a new browser profile: no cache, no storage, no service worker."""
        version = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/version"))
        browser = DevTools(version["webSocketDebuggerUrl"])
        context = browser.call("Target.createBrowserContext")["browserContextId"]
        target = browser.call("Target.createTarget", url="about:blank", browserContextId=context)["targetId"]
        browser.socket.close()
        page = DevTools(f"ws://127.0.0.1:{self.port}/devtools/page/{target}")
        page.target = target
        page.context = context
        page.call("Runtime.enable")
        page.call("Page.enable")
        return page

    def pages(self):
        return [t for t in json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
                if t["type"] == "page"]

    def close_target(self, target):
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{target}").read()

    def close(self, page):
        """Closes the tab the way its close button does: the page is told it goes away."""
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{page.target}").read()
        page.socket.close()


def cats(state):
    return [s["cat"] for s in state["board"]["spaces"] if s["cat"]]


def play(page, tabs, server, url, shots, figures, desktop):
    check_served(url, figures)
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
    check_script_driver(page)
    check_back_from_link(page, tabs)

    # Sharing from the menu offers the screenshot as a PNG download at the screen's size, and
    # what it took is given back: a second share takes no more of the page's memory.
    downloads = tempfile.mkdtemp(prefix="purrmerge-downloads-")
    page.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
    picture = page.evaluate("Module.canvas.width * Module.canvas.height * 4")
    memory = [page.evaluate("HEAP8.length")]
    for shared in range(2):
        page.close_popups()
        page.tap(page.point("purrmerge_control_point", "MenuButton"), touch=False)
        page.frames(30)  # the menu slides in
        share = page.point("purrmerge_control_point", "ShareButton")
        if not share:
            fail("the menu's share control is not on the screen")
        page.tap(share, touch=False)
        # Chromium lets a page start one download by itself; the second share is told by its log.
        deadline = time.monotonic() + 20
        while not ([f for f in os.listdir(downloads) if f.endswith(".png")] and
                   sum("Screenshot saved:" in text for _, text in page.console) > shared):
            if time.monotonic() > deadline:
                fail("sharing offered no PNG download")
            page.frames(5)
        page.frames(90)  # the share's wait, then its message
        memory.append(page.evaluate("HEAP8.length"))
    shot = os.path.join(downloads, sorted(f for f in os.listdir(downloads) if f.endswith(".png"))[0])
    with open(shot, "rb") as png:
        if png.read(8) != b"\x89PNG\r\n\x1a\n":
            fail(f"the shared download {shot} is not a PNG")
    shutil.rmtree(downloads, ignore_errors=True)
    if memory[1] - memory[0] > 2 * picture + (1 << 20) or memory[2] - memory[1] > 1 << 20:
        fail(f"sharing keeps the page's memory: {[m >> 20 for m in memory]} MB after 0, 1, 2 "
             f"shares of a {picture >> 20} MB picture")
    page.close_popups()

    # A change followed at once by a reload, with no hidden page first, is kept.
    marker = toggle_music(page)
    page.load(url)
    page.frames(10)
    if music(page) != marker:
        fail("a change followed at once by a reload was lost")
    check_no_errors(page)

    # A change followed by closing the tab and opening a new one is kept.
    marker = toggle_music(page)
    tabs.close(page)
    page = tabs.open()
    page.viewport(DESKTOP, mobile=False)
    page.load(url)
    page.frames(10)
    if music(page) != marker:
        fail("a change followed by closing the tab was lost")

    # A second tab waits behind its panel and never writes; "Play here" moves the game over,
    # with the first tab's last change, and the first one stops behind the same panel.
    marker = toggle_music(page)
    second = tabs.open()
    second.viewport(DESKTOP, mobile=False)
    second.call("Page.navigate", url=url)
    second.wait_for("document.getElementById('other-tab') !== null", "the second tab's panel")
    if not panel_shown(second) or panel_shown(page):
        fail("a second tab did not show its panel, or the first one stopped")
    if second.evaluate("typeof Module._purrmerge_state === 'function' && "
                       "UTF8ToString(Module._purrmerge_state()) !== 'null'"):
        fail("the second tab plays beside the first")
    second.evaluate("document.getElementById('play-here').click(); true")
    second.wait_for("typeof Module._purrmerge_state === 'function' && "
                    "UTF8ToString(Module._purrmerge_state()) !== 'null'", "the game in the second tab")
    page.wait_for("(() => { const p = document.getElementById('other-tab');"
                  " return !!p && getComputedStyle(p).display !== 'none'; })()", "the first tab's panel")
    second.frames(10)
    if music(second) != marker:
        fail("the game moved to the second tab without the first tab's last change")
    # A hidden page saves at once, inside the event: a tab that still wrote would log it here.
    written = saves_logged(page)
    page.set_hidden(True)
    page.set_hidden(False)
    page.evaluate("true")
    if saves_logged(page) != written:
        fail("the first tab saved after the second took the game over")
    check_no_errors(page)
    tabs.close(page)
    page = second
    box = pair[1]["mapId"]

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

    # A phone's first visit and its next one, in a profile of its own.
    phone = tabs.open_fresh()
    phone.viewport(PHONE, mobile=True)
    figures["phone_first_frame_cold_ms"] = round(phone.load(url))
    phone.frames(10)
    figures["phone_first_frame_warm_ms"] = round(phone.load(url))
    check_no_errors(phone)
    tabs.close(phone)

    # Save codes travel between the desktop build and the page, both ways, and a backup in
    # the page's IndexedDB puts the page's earlier game back.
    if desktop:
        codes = tabs.open_fresh()
        codes.viewport(DESKTOP, mobile=False)
        check_codes_across_builds(codes, url, desktop, shots)
        check_no_errors(codes)
        tabs.close(codes)

    # No server at all: the service worker's copy starts the game.
    server.kill()
    server.wait()
    page.load(url)
    page.frames(10)
    offline = next(s for s in page.state()["board"]["spaces"] if s["mapId"] == box)
    if offline["cat"] != kept["cat"]:
        fail(f"the game started offline lost the cat on space {box}: {offline}")
    # Requests the copy answered while offline show as failed loads; they are not the game's.
    page.console.clear()

    # A phone: a touch on the production control works the same.
    page.viewport(PHONE, mobile=True)
    page.frames(20)
    phone_tap = page.point("purrmerge_control_point", "TapButton")
    taps = page.state()["records"]["ArchivementData"]["tapBoxProgress"]
    page.tap(phone_tap, touch=True)
    page.frames(5)
    tapped = page.state()
    if tapped["records"]["ArchivementData"]["tapBoxProgress"] == taps:
        fail(f"a touch on the production control at the phone's size did nothing: open {tapped['ui']['open']}, "
             f"board full {tapped['ui']['full']}")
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


def check_script_driver(page):
    """The page runs the scripts' commands by name and says why when it cannot."""
    controls = json.loads(page.run("controls"))["controls"]
    if "TapButton" not in controls or "MenuButton" not in controls:
        fail(f"the page's controls command does not list the main screen's controls: {controls}")
    # Both read in one task of the page: a frame between them may pay the cats' coins.
    line, records = (json.loads(text) for text in page.evaluate(
        "[purrmerge.run('state'), UTF8ToString(Module._purrmerge_state())]"))
    if line["records"] != records["records"] or "frame" not in line or "log" not in line:
        fail(f"the page's state command does not give the game's state line: {sorted(line)}")
    taps = line["records"]["ArchivementData"]["tapBoxProgress"]
    if page.run("tap") != "" or json.loads(page.run("state"))["records"]["ArchivementData"]["tapBoxProgress"] != taps + 1:
        fail("the page's tap command did not tap the production control")
    for bad, said in (("click Nope", "click: no control 'Nope'"), ("jump", "unknown command 'jump'"),
                      ("frames 1\nframes 2", "one command at a time"), ("frames ten", "frames: bad N 'ten'")):
        error = page.run_error(bad)
        if not error or said not in error:
            fail(f"the page ran '{bad}' or said something else: {error}")


def check_back_from_link(page, tabs):
    """Back from a link opened in another tab after seconds: no offline reward. After more than
    five minutes the reward's panel opens, and takes no press in its first half second."""
    stored = page.state()["records"]["OfflineData"]["lastOfflineTime"]
    start = datetime.datetime(stored["Year"], stored["Month"], stored["Day"], stored["Hour"],
                              stored["Minute"], stored["Second"]) + datetime.timedelta(seconds=60)
    page.run(f"clock set {start:%Y-%m-%d %H:%M:%S}")  # the device clock stands still from here
    targets = {t["id"] for t in tabs.pages()}
    for line in ("click MenuButton", "frames 30", "click SettingsButton", "frames 30", "click MoreGamesButton"):
        page.run(line)
    page.set_hidden(True)
    page.run("clock advance 20")
    page.set_hidden(False)
    page.run("frames 5")
    if "OfflineRewardPanel" in page.state()["ui"]["open"]:
        fail("coming back after 20 seconds away offered an offline reward")
    page.set_hidden(True)
    page.run("clock advance 600")
    coins = page.state()["records"]["GameData"]["_coin"]
    # Shown, pressed at once and read back, in one task of the page: no frame of the browser
    # between (a frame after it may pay the cats' coins).
    after = json.loads(page.set_hidden(
        False, then="purrmerge.run('click OfflineCollectButton'); UTF8ToString(Module._purrmerge_state())"))
    if "OfflineRewardPanel" not in after["ui"]["open"] or after["records"]["GameData"]["_coin"] != coins:
        fail(f"the offline panel took a press in its first frame: open {after['ui']['open']}, "
             f"coins {coins} then {after['records']['GameData']['_coin']}")
    page.run("frames 30")
    page.run("click OfflineCollectButton")
    after = page.state()
    if "OfflineRewardPanel" in after["ui"]["open"] or after["records"]["GameData"]["_coin"] <= coins:
        fail(f"the offline panel took no press half a second after it opened: open {after['ui']['open']}")
    page.close_popups()
    for target in tabs.pages():
        if target["id"] not in targets:
            tabs.close_target(target["id"])


def desktop_run(desktop, *args, stdin=""):
    done = subprocess.run([desktop, *args], input=stdin, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        fail(f"purrmerge {' '.join(args)} failed ({done.returncode}): {done.stderr.strip()[-400:]}")
    return done.stdout


def desktop_records(desktop, folder):
    """The records of the state line of the desktop's game on folder, once all are opened (the
    offline record a second after the start)."""
    out = desktop_run(desktop, "--headless", "--data-dir", folder, "--script", "-", stdin="seconds 1.5\nstate\n")
    return json.loads(out.splitlines()[0])["records"]


def same_game(page_records, desktop_records_, what):
    """The same records, but the coins the page's cats earned while it played on in real time."""
    def steady(records):
        copy = json.loads(json.dumps(records))
        copy["GameData"].pop("_coin", None)
        return copy
    page_steady, desktop_steady = steady(page_records), steady(desktop_records_)
    differ = {k: (page_steady.get(k), desktop_steady.get(k)) for k in set(page_steady) | set(desktop_steady)
              if page_steady.get(k) != desktop_steady.get(k)}
    if differ:
        fail(f"{what}: the records differ (page, desktop): {json.dumps(differ)[:1500]}")
    if page_records["GameData"]["_coin"] < desktop_records_["GameData"]["_coin"]:
        fail(f"{what}: the page has fewer coins: {page_records['GameData']['_coin']} < "
             f"{desktop_records_['GameData']['_coin']}")


def open_settings(page):
    for line in ("click MenuButton", "frames 30", "click SettingsButton", "frames 30"):
        page.run(line)


def wait_for_reload(page, before):
    page.wait_for(f"performance.timeOrigin !== {before} && window.purrmerge && window.purrmerge.firstFrame && "
                  "typeof Module._purrmerge_state === 'function' && "
                  "UTF8ToString(Module._purrmerge_state()) !== 'null'", "the page to start again on the new game")
    # Every record opened: the offline one a second after the start.
    page.wait_for("'OfflineData' in JSON.parse(UTF8ToString(Module._purrmerge_state())).records",
                  "the new game's offline record")


def replace_game(page):
    """Says Replace on the replace panel; the page keeps the new game and loads itself again.
    The records of the game it replaced, at the moment of the press."""
    page.wait_for("JSON.parse(UTF8ToString(Module._purrmerge_state())).ui.open.includes('ReplaceGamePanel')",
                  "the replace panel")
    before = page.evaluate("performance.timeOrigin")
    replaced = json.loads(page.evaluate("(() => { const s = UTF8ToString(Module._purrmerge_state());"
                                        " purrmerge.run('click ReplaceGameButton'); return s; })()"))
    wait_for_reload(page, before)
    return replaced["records"]


def check_codes_across_builds(page, url, desktop, shots):
    work = tempfile.mkdtemp(prefix="purrmerge-codes-")
    try:
        # A game played on the desktop, its code, and the same code imported into a new folder there.
        made, moved = os.path.join(work, "made"), os.path.join(work, "moved")
        desktop_run(desktop, "--headless", "--data-dir", made, "--seed", "3", "--seconds", "40")
        code = desktop_run(desktop, "records", "export", "--code", "--data-dir", made).strip()
        desktop_run(desktop, "records", "import", "--code", "-", "--data-dir", moved, stdin=code)
        wanted = desktop_records(desktop, moved)

        # The page imports it from a file its chooser is given.
        page.load(url)
        open_settings(page)
        page.run("click ImportButton")
        page.wait_for("document.getElementById('purrmerge-file') !== null", "the page's file chooser")
        code_file = os.path.join(work, "from-desktop.purrsave")
        with open(code_file, "w") as out:
            out.write(code + "\n")
        node = page.call("DOM.querySelector", nodeId=page.call("DOM.getDocument")["root"]["nodeId"],
                         selector="#purrmerge-file")["nodeId"]
        page.call("DOM.setFileInputFiles", files=[code_file], nodeId=node)
        page.screenshot(os.path.join(shots, "web-import-asks.png"))
        first_game = replace_game(page)
        same_game(page.state()["records"], wanted, "a desktop code imported in the page")

        # The page's game exported: a download, which the desktop imports.
        downloads = os.path.join(work, "downloads")
        os.makedirs(downloads)
        page.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads,
                  browserContextId=page.context)
        open_settings(page)
        exported = json.loads(page.evaluate("(() => { purrmerge.run('click ExportButton');"
                                            " return purrmerge.run('state'); })()"))["records"]
        deadline = time.monotonic() + 20
        while not [f for f in os.listdir(downloads) if f.endswith(".purrsave")]:
            if time.monotonic() > deadline:
                fail(f"Export in the page downloaded no .purrsave file: {os.listdir(downloads)}")
            page.frames(5)
        page.frames(20)
        told = [text for _, text in page.console if "The save code is" in text]
        if not told or "downloaded as purrmerge-" not in told[-1]:
            fail(f"Export in the page did not say where the code went: {told}")
        page.screenshot(os.path.join(shots, "web-export.png"))
        download = os.path.join(downloads, [f for f in os.listdir(downloads) if f.endswith(".purrsave")][0])
        back = os.path.join(work, "back")
        desktop_run(desktop, "records", "import", download, "--data-dir", back)
        mine = desktop_records(desktop, back)
        differ = {k: (exported.get(k), mine.get(k)) for k in set(exported) | set(mine) if exported.get(k) != mine.get(k)}
        if differ:
            fail(f"a code exported in the page gives another game on the desktop (page, desktop): {json.dumps(differ)[:1500]}")
        page.close_popups()

        # The game the import replaced is a backup in IndexedDB: Restore puts it back.
        open_settings(page)
        page.run("click RestoreButton")
        page.run("frames 10")
        state = page.state()
        if "RestorePanel" not in state["ui"]["open"] or not state.get("backups", {}).get("count", 1):
            fail(f"Restore in the page lists no backup: {state['ui']['open']}")
        page.screenshot(os.path.join(shots, "web-restore.png"))
        page.run("click Backup[0]")
        replace_game(page)
        same_game(page.state()["records"], first_game, "the page's backup restored")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def toggle_music(page):
    """Flips the settings' music switch: a change of the saved game that no save has seen."""
    before = page.state()["records"]["GameData"]["enableMusic"]
    for line in ("click MenuButton", "frames 30", "click SettingsButton", "frames 30", "click MusicToggle"):
        page.run(line)
    after = page.state()["records"]["GameData"]["enableMusic"]
    if after == before:
        fail("the music switch did not change")
    page.close_popups()
    return after


def music(page):
    return page.state()["records"]["GameData"]["enableMusic"]


def panel_shown(page):
    return page.evaluate("(() => { const p = document.getElementById('other-tab');"
                         " return !!p && getComputedStyle(p).display !== 'none'; })()")


def saves_logged(page):
    return sum(1 for _, text in page.console if text.startswith("File saved"))


def check_served(url, figures):
    """Every big file goes compressed to a browser that takes it; a versioned one is kept."""
    version = urllib.request.urlopen(url + "index.html").read().decode().split("purrmerge.js?v=")[1].split('"')[0]
    total = {"br": 0, "gzip": 0, "identity": 0}
    for name in ("index.html", f"purrmerge.js?v={version}", f"purrmerge.wasm?v={version}",
                 f"purrmerge.data?v={version}"):
        for accept in ("br, gzip", "gzip", "identity"):
            request = urllib.request.Request(url + name, headers={"Accept-Encoding": accept})
            with urllib.request.urlopen(request) as response:
                body = response.read()
                encoding = response.headers.get("Content-Encoding", "identity")
                cache = response.headers.get("Cache-Control", "")
            wanted = accept.split(",")[0]
            if encoding != wanted:
                fail(f"{name} asked for with Accept-Encoding '{accept}' came as '{encoding}'")
            if "?v=" in name and "immutable" not in cache:
                fail(f"{name} may not be kept by the browser: Cache-Control '{cache}'")
            if "?v=" not in name and "no-cache" not in cache:
                fail(f"{name} is not checked again on a load: Cache-Control '{cache}'")
            total[wanted] += len(body)
    if not total["br"] < total["gzip"] < total["identity"] * 0.6:
        fail(f"the served sizes are not compressed: {total}")
    figures["served_bytes"] = total


def check_no_errors(page):
    errors = page.errors()
    if errors:
        fail(f"the page logged errors: {errors[:5]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshots", default=tempfile.gettempdir())
    parser.add_argument("--figures", help="write the measured figures (JSON) here")
    parser.add_argument("--desktop", help="the desktop build's purrmerge, to move save codes between the two")
    args = parser.parse_args()
    os.makedirs(args.screenshots, exist_ok=True)
    server, url = start_server()
    profile = tempfile.mkdtemp(prefix="purrmerge-chromium-")
    browser = None
    try:
        browser, tabs = start_browser(profile)
        figures = {}
        first = DevTools(tabs.first["webSocketDebuggerUrl"])
        first.target = tabs.first["id"]
        play(first, tabs, server, url, args.screenshots, figures, args.desktop)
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
