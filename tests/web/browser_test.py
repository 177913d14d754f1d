#!/usr/bin/python3
"""The web build in a real browser: Debian's chromium, headless with its software WebGL, driven through
its remote debugging protocol. The page is served from 127.0.0.1; the test checks that room 0 is drawn,
that a finger on the canvas moves the avatar, and that a reload keeps the saved progress.

Usage: tests/web/browser_test.py [BUILD_DIR]   (default build/web; scripts/test runs it with SAWROOMS_WEB=1)
Writes its screenshots into BUILD_DIR/browser-test/.
"""
import base64
import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

import websocket  # python3-websocket, from scripts/setup-web

WIDTH, HEIGHT = 540, 960
STARTED = time.time()


def log(text):
    print('browser-test: ' + text, flush=True)


def read_png(data):
    """(width, height, rows of RGB tuples) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, 'unexpected PNG format %r' % (header,)
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, previous = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = previous[i], previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        previous = line
    return width, height, rows


class Browser:
    """One headless chromium with one page, spoken to over its debugging web socket."""

    def __init__(self, profile):
        args = ['chromium', '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--window-size=%d,%d' % (WIDTH, HEIGHT), '--remote-debugging-port=0',
                '--user-data-dir=' + profile, '--no-first-run', '--no-default-browser-check',
                '--autoplay-policy=no-user-gesture-required', 'about:blank']
        if os.geteuid() == 0:
            args.insert(1, '--no-sandbox')  # chromium refuses to run as root inside its sandbox
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, 'DevToolsActivePort')
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError('chromium did not open its debugging port')
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        pages = json.load(urllib.request.urlopen('http://127.0.0.1:%s/json/list' % port))
        page = next(p for p in pages if p['type'] == 'page')
        self.socket = websocket.create_connection(page['webSocketDebuggerUrl'], timeout=60)
        self.next_id = 0
        self.console = []  # every console line of the page, in order
        self.call('Runtime.enable')
        self.call('Page.enable')

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({'id': self.next_id, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == self.next_id:
                if 'error' in message:
                    raise RuntimeError('%s: %s' % (method, message['error']))
                return message.get('result', {})
            self.take_event(message)

    def take_event(self, message):
        if message.get('method') == 'Runtime.consoleAPICalled':
            text = ' '.join(str(a.get('value', a.get('description', ''))) for a in message['params']['args'])
            self.console.append(text)
            if os.environ.get('SAWROOMS_WEB_VERBOSE'):
                log('%8.2f console: %s' % (time.time() - STARTED, text[:160]))
        elif message.get('method') == 'Runtime.exceptionThrown':
            self.console.append('exception: ' + message['params']['exceptionDetails'].get('text', ''))

    def pump(self, seconds):
        """Reads events for a while (the console lines arrive as events)."""
        end = time.time() + seconds
        while time.time() < end:
            self.socket.settimeout(max(0.01, end - time.time()))
            try:
                self.take_event(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.socket.settimeout(60)

    def saved_document(self, marker, start=0):
        """The JSON the game logs after the first `marker` line from `start` on ("Loading player: "
        then its save), or None."""
        for i in range(start, len(self.console)):
            if marker in self.console[i]:
                text = ''
                for line in self.console[i + 1:]:
                    text += line + '\n'
                    try:
                        return json.loads(text)
                    except ValueError:
                        continue
        return None

    def wait_for_document(self, marker, seconds, start=0):
        end = time.time() + seconds
        while time.time() < end:
            document = self.saved_document(marker, start)
            if document is not None:
                return document
            self.pump(0.2)
        return None

    def wait_for_console(self, text, seconds, start=0):
        end = time.time() + seconds
        while time.time() < end:
            if any(text in line for line in self.console[start:]):
                return True
            self.pump(0.2)
        return False

    def evaluate(self, expression):
        return self.call('Runtime.evaluate', expression=expression, returnByValue=True)['result'].get('value')

    def screenshot(self, path):
        data = base64.b64decode(self.call('Page.captureScreenshot', format='png')['data'])
        with open(path, 'wb') as f:
            f.write(data)
        return read_png(data)

    def touch(self, kind, x, y):
        points = [] if kind == 'touchEnd' else [{'x': x, 'y': y, 'id': 1, 'radiusX': 4, 'radiusY': 4, 'force': 1}]
        self.call('Input.dispatchTouchEvent', type=kind, touchPoints=points)

    def close(self):
        try:
            self.call('Browser.close')
        except Exception:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm'}

    def log_message(self, *args):
        pass


def lit_share(rows):
    """The share of pixels that are not (nearly) black."""
    lit = sum(1 for row in rows for (r, g, b) in row if r + g + b > 60)
    return lit / float(len(rows) * len(rows[0]))


def changed_share(a, b):
    changed = sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if sum(abs(x - y) for x, y in zip(pa, pb)) > 60)
    return changed / float(len(a) * len(a[0]))


def avatar_position(rows):
    """The centre of the avatar's teal body on the screen, or None."""
    xs = ys = count = 0
    for y, row in enumerate(rows):
        for x, (r, g, b) in enumerate(row):
            if r < 90 and g > 130 and b > 120:
                xs, ys, count = xs + x, ys + y, count + 1
    return (round(xs / count), round(ys / count)) if count > 30 else None


def steer_route(browser, replay_path):
    """Drags one finger in each direction of a replay's steering, for as long as the replay holds it."""
    replay = json.load(open(replay_path))
    x, y, reach = WIDTH // 2, HEIGHT * 3 // 4, 60
    down = False
    for frame in replay['frames']:
        seconds = frame['n'] * frame['dt']
        if 'h' in frame:
            if not down:
                browser.touch('touchStart', x, y)
                down = True
            browser.touch('touchMove', x + reach * frame['h'], y - reach * frame['v'])
        elif down:
            browser.touch('touchEnd', x, y)
            down = False
        browser.pump(seconds)
    if down:
        browser.touch('touchEnd', x, y)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build/web')
    for name in ('index.html', 'sawrooms.js', 'sawrooms.wasm', 'sawrooms.data'):
        if not os.path.exists(os.path.join(build, name)):
            log('%s is missing in %s: build the web preset first' % (name, build))
            return 1
    shots = os.path.join(build, 'browser-test')
    os.makedirs(shots, exist_ok=True)
    server = serve(build)
    page = 'http://127.0.0.1:%d/index.html?arg=--verbose' % server.server_address[1]
    profile = tempfile.mkdtemp(prefix='sawrooms-browser-')
    failures = []

    def check(ok, what):
        log(('ok: ' if ok else 'FAILED: ') + what)
        if not ok:
            failures.append(what)
        return ok

    browser = Browser(profile)
    try:
        started = time.time()
        browser.call('Page.navigate', url=page)
        fresh = browser.wait_for_document('Loading player', 60)
        if not check(fresh is not None, 'the page starts the game and reads the save'):
            return 1
        check(fresh == {}, 'a browser that never played starts from an empty save (%s)' % fresh)
        browser.pump(4)  # the loading picture hands over to room 0
        log('first room after %.1f s' % (time.time() - started))
        _, _, before = browser.screenshot(os.path.join(shots, 'room-0.png'))
        check(lit_share(before) > 0.5, 'room 0 is drawn (%.0f %% of the page lit)' % (100 * lit_share(before)))

        # One finger down in the lower middle, dragged upwards and held: the avatar runs up the room.
        x, y = WIDTH // 2, HEIGHT * 3 // 4
        start = avatar_position(before)
        browser.touch('touchStart', x, y)
        for step in range(1, 11):
            browser.touch('touchMove', x, y - 8 * step)
            browser.pump(0.03)
        browser.pump(0.5)
        browser.touch('touchEnd', x, y)
        browser.pump(0.3)
        _, _, moved = browser.screenshot(os.path.join(shots, 'room-0-steered.png'))
        end = avatar_position(moved)
        check(start is not None and end is not None and start[1] - end[1] > 40,
              'a finger dragged up the canvas runs the avatar up the room (%s to %s)' % (start, end))

        # Room 0's recorded route, steered with the finger at the recording's pace: the room is won
        # and the progress saved.
        lines = len(browser.console)
        steer_route(browser, os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'rooms', 'room-00.replay.json'))
        saved = browser.wait_for_document('Saving Player', 20, lines)
        check(saved is not None and saved.get('cl') == 1,
              'steering the route wins room 0 and saves room 1 as the current one (%s)' % saved)
        _, _, after = browser.screenshot(os.path.join(shots, 'room-1.png'))

        lines = len(browser.console)
        browser.call('Page.reload')
        kept = browser.wait_for_document('Loading player', 60, lines)
        check(kept is not None and kept.get('cl') == 1, 'the reloaded page reads the saved progress (%s)' % kept)
        browser.pump(4)

        # A phone's portrait page, then the phone turned: the canvas fills the portrait page and keeps
        # a portrait column on the landscape one, drawn at the page's pixel size each time.
        for width, height, filled in ((390, 780, True), (800, 450, False)):
            browser.call('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=1,
                         mobile=True)
            browser.pump(1.5)
            size = browser.evaluate('(function(c) { var r = c.getBoundingClientRect();'
                                    ' return [c.width, c.height, Math.round(r.left), Math.round(r.width)]; })'
                                    '(Module.canvas)')
            expected_width = width if filled else round(height * 9 / 16)
            check(size is not None and abs(size[0] - expected_width) <= 2 and size[1] == height,
                  'a %dx%d page draws on a %dx%d canvas (%s)' % (width, height, expected_width, height, size))
            check(size is not None and abs(size[2] - (width - size[3]) // 2) <= 1,
                  'the canvas sits in the middle of the page (left %s)' % (size[2] if size else None))
            browser.screenshot(os.path.join(shots, 'page-%dx%d.png' % (width, height)))
    finally:
        with open(os.path.join(shots, 'console.txt'), 'w') as f:
            f.write('\n'.join(browser.console) + '\n')
        for line in browser.console:
            if 'rror' in line or 'exception' in line:
                log('console: ' + line[:300])
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    log('%d failure(s)' % len(failures) if failures else 'all passed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
