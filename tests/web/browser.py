"""A headless chromium driven through its remote debugging protocol, and the local server for the
page: what the browser test and the browser bench share."""
import base64
import functools
import http.server
import json
import os
import struct
import subprocess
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

    def key(self, kind, key, code):
        self.call('Input.dispatchKeyEvent', type=kind, key=key, code=key, windowsVirtualKeyCode=code,
                  nativeVirtualKeyCode=code)

    def mouse(self, kind, x, y):
        self.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left',
                  buttons=0 if kind == 'mouseReleased' else 1, clickCount=1)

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
