#!/usr/bin/env python3
"""The browser build in headless Chromium, driven over the DevTools protocol (the standard
library only: a small WebSocket client below).

  web-check.py bot URL DESKTOP_LINES [DESKTOP_SAVE]
                                       the page's bot (?autoplay=...) must print exactly the
                                       desktop bot's JSON lines, and leave the same save file
  web-check.py title URL SHOT.png      the title at a phone's size (412 x 915) is drawn
  web-check.py figures URL [SHOT.png]  start to title, and frame times in play

Chromium is the one on PATH (Debian's); CHROMIUM names another. Each run has a fresh profile.
"""
import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request
import zlib

PHONE = (412, 915)


class WebSocket:
    """A client WebSocket over a plain socket: text frames, masked as clients must."""

    def __init__(self, url):
        match = re.match(r"ws://([^/:]+):(\d+)(/.*)", url)
        host, port, path = match.group(1), int(match.group(2)), match.group(3)
        self.sock = socket.create_connection((host, port))
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                           f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                           "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        response = b""
        while b"\r\n\r\n" not in response:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ConnectionError("DevTools closed the connection during the handshake")
            response += chunk
        if b" 101 " not in response.split(b"\r\n")[0]:
            raise ConnectionError(response.split(b"\r\n")[0].decode())
        self.buffer = response.split(b"\r\n\r\n", 1)[1]

    def send(self, text):
        data = text.encode()
        header = bytearray([0x81])
        if len(data) < 126:
            header.append(0x80 | len(data))
        elif len(data) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(data))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(data))
        mask = os.urandom(4)
        self.sock.sendall(bytes(header) + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def _read(self, count):
        while len(self.buffer) < count:
            chunk = self.sock.recv(1 << 20)
            if not chunk:
                raise ConnectionError("DevTools closed the connection")
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def receive(self, timeout):
        self.sock.settimeout(timeout)
        message = b""
        while True:
            first, second = self._read(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(length)
            opcode = first & 0x0F
            if opcode == 0x8:
                raise ConnectionError("DevTools closed the connection")
            if opcode in (0x0, 0x1, 0x2):
                message += payload
                if first & 0x80:
                    return message.decode()


class Browser:
    """One headless Chromium with a fresh profile and one page, spoken to over DevTools."""

    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="vellmora-chromium-")
        chromium = os.environ.get("CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
        if not chromium:
            sys.exit("web-check: no chromium on PATH")
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
                 f"--window-size={width},{height}", "--mute-audio", "about:blank"]
        if os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.process = subprocess.Popen([chromium] + flags, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True)
        browser_url = None
        deadline = time.time() + 60
        while time.time() < deadline and browser_url is None:
            line = self.process.stderr.readline()
            if not line and self.process.poll() is not None:
                break
            match = re.search(r"DevTools listening on (ws://\S+)", line)
            if match:
                browser_url = match.group(1)
        if browser_url is None:
            self.close()
            sys.exit("web-check: chromium did not start its DevTools")
        port = re.match(r"ws://[^:]+:(\d+)/", browser_url).group(1)
        # Chromium's own log keeps coming; read it away so it never blocks on a full pipe.
        import threading
        threading.Thread(target=lambda: [None for _ in self.process.stderr], daemon=True).start()
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.ws = WebSocket(page["webSocketDebuggerUrl"])
        self.next_id = 0
        self.events = []
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)

    def call(self, method, timeout=60, **params):
        self.next_id += 1
        ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        deadline = time.time() + timeout
        while True:
            message = json.loads(self.ws.receive(max(0.1, deadline - time.time())))
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def console(self, until, timeout):
        """Console lines (kind, text) as they come, until `until(kind, text)` holds."""
        deadline = time.time() + timeout
        lines = []
        while True:
            while self.events:
                event = self.events.pop(0)
                if event.get("method") == "Runtime.consoleAPICalled":
                    params = event["params"]
                    text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
                    lines.append((params["type"], text))
                    if until(params["type"], text):
                        return lines
                elif event.get("method") == "Runtime.exceptionThrown":
                    details = event["params"]["exceptionDetails"]
                    lines.append(("exception", details.get("exception", {}).get("description", details["text"])))
                    raise RuntimeError("the page failed:\n" + "\n".join(f"  {k}: {t}" for k, t in lines[-30:]))
            remaining = deadline - time.time()
            if remaining <= 0:
                raise TimeoutError("the page did not get there in time; its console:\n" +
                                   "\n".join(f"  {k}: {t}" for k, t in lines[-30:]))
            try:
                self.events.append(json.loads(self.ws.receive(remaining)))
            except socket.timeout:
                pass

    def tap(self, x, y):
        for kind in ("touchStart", "touchEnd"):
            points = [{"x": x, "y": y}] if kind == "touchStart" else []
            self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
            time.sleep(0.1)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


def check_bot(url, desktop_file, desktop_save=None):
    expected = [line for line in open(desktop_file).read().splitlines() if line.strip()]
    browser = Browser(*PHONE)
    try:
        browser.call("Page.navigate", url=url)
        lines = browser.console(lambda kind, text: text.startswith("[vellmora] exit"), timeout=600)
        # The save the page's codec wrote, as the bytes a download of it would carry.
        save = browser.call("Runtime.evaluate", returnByValue=True, expression="""(() => {
            const bytes = Module.FS.readFile("/vellmora/Game.weeklyhow");
            let text = "";
            for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
            return btoa(text);
        })()""")["result"].get("value")
    finally:
        browser.close()
    got = [text for kind, text in lines if kind == "log" and text.startswith("{")]
    exit_line = lines[-1][1]
    if got != expected:
        for i, (a, b) in enumerate(zip(got, expected)):
            if a != b:
                print(f"web-check: line {i + 1} differs\n  browser: {a}\n  desktop: {b}", file=sys.stderr)
                break
        sys.exit(f"web-check: the page's bot printed {len(got)} lines, the desktop's {len(expected)}; "
                 f"they differ ({exit_line})")
    print(f"web-check: the page's bot printed the desktop's {len(got)} lines exactly ({exit_line})")
    if desktop_save:
        page_save = base64.b64decode(save or "")
        desktop_bytes = open(desktop_save, "rb").read()
        if page_save != desktop_bytes:
            sys.exit(f"web-check: the page's save ({len(page_save)} bytes) differs from the desktop's "
                     f"({len(desktop_bytes)} bytes)")
        print(f"web-check: the page's save is the desktop's, byte for byte ({len(page_save)} bytes)")


def png_pixels(data):
    """Width, height and RGB rows of an 8-bit RGB or RGBA PNG (what Chromium writes)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {2: 3, 6: 4}[color]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def wait_for_title(browser, url):
    browser.call("Page.navigate", url=url)
    lines = browser.console(lambda kind, text: text.startswith("[vellmora] title drawn"), timeout=120)
    return float(re.search(r"title drawn (\d+)", lines[-1][1]).group(1))


def check_title(url, shot):
    browser = Browser(*PHONE)
    try:
        wait_for_title(browser, url)
        time.sleep(2)  # the title fades in
        data = base64.b64decode(browser.call("Page.captureScreenshot", format="png")["data"])
    finally:
        browser.close()
    with open(shot, "wb") as f:
        f.write(data)
    width, height, channels, rows = png_pixels(data)
    # Drawn: many colours over the whole frame, and its parts unlike one another (a blank or
    # a one-colour canvas has a handful).
    colours = set()
    bands = []
    for band in range(4):
        band_colours = set()
        for row in rows[band * height // 4:(band + 1) * height // 4:7]:
            for x in range(0, width * channels, channels * 5):
                band_colours.add(row[x:x + 3])
        bands.append(len(band_colours))
        colours |= band_colours
    if (width, height) != PHONE or len(colours) < 200 or min(bands) < 10:
        sys.exit(f"web-check: the title at {width} x {height} looks blank ({len(colours)} colours, "
                 f"per quarter {bands}); see {shot}")
    print(f"web-check: the title is drawn at {width} x {height} ({len(colours)} colours; {shot})")


def figures(url, shot=None):
    browser = Browser(*PHONE)
    try:
        title_ms = wait_for_title(browser, url + ("&" if "?" in url else "?") + "frameStats=1")
        time.sleep(2)
        # New game on the title, then play on: the first turns walk in and talk. Only the
        # reports that begin after the tap count.
        width, height = PHONE
        browser.tap(width * 0.5, height * float(os.environ.get("NEW_GAME_Y", "0.855")))
        browser.events.clear()
        browser.console(lambda kind, text: "frame ms over" in text, timeout=120)
        lines = browser.console(lambda kind, text: "frame ms over" in text, timeout=120)
        if shot:
            data = base64.b64decode(browser.call("Page.captureScreenshot", format="png")["data"])
            open(shot, "wb").write(data)
    finally:
        browser.close()
    print(f"web-check: start to title {title_ms:.0f} ms; in play, {lines[-1][1].replace('[vellmora] ', '')}")


if __name__ == "__main__":
    mode = sys.argv[1]
    if mode == "bot":
        check_bot(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else None)
    elif mode == "title":
        check_title(sys.argv[2], sys.argv[3])
    elif mode == "figures":
        figures(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
    else:
        sys.exit(__doc__)
