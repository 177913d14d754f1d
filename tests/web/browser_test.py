#!/usr/bin/python3
"""The web build in a real browser: Debian's chromium, headless with its software WebGL, driven through
its remote debugging protocol. The page is served from 127.0.0.1; the test checks that room 0 is drawn,
that a finger on the canvas moves the avatar, that steering room 0's route wins it and saves, that a
reload keeps the saved progress, and that the canvas follows the page's size.

Usage: tests/web/browser_test.py [BUILD_DIR]   (default build/web; scripts/test runs it with SAWROOMS_WEB=1)
Writes its screenshots into BUILD_DIR/browser-test/.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from browser import HEIGHT, WIDTH, Browser, log, read_png, serve

# Where SDL puts the game's data folder in a page (over IndexedDB, see app/web/storage.js).
SAVE_PATH = '/libsdl/Sawrooms/Sawrooms'
SAVE_FOLDER = "var folder = '%s';" % SAVE_PATH
ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))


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


def compare_with_desktop(page_rows, shots, check):
    """Room 0 from the desktop build at the page's size, against the page's picture: the same scene, with
    a tolerance for the two rasterisers and for what moves (the hint's hand, the dust)."""
    game = os.path.join(ROOT, 'build', 'debug', 'app', 'sawrooms')
    if not os.path.exists(game):
        log('skipped: the comparison with the desktop (no %s)' % game)
        return
    height, width = len(page_rows), len(page_rows[0])
    path = os.path.join(shots, 'room-0-desktop.png')
    data = tempfile.mkdtemp(prefix='sawrooms-desktop-')
    try:
        subprocess.run([game, '--screenshot', path, '--frames', '300', '--window', '%dx%d' % (width, height),
                        '--data-dir', data], env=dict(os.environ, SDL_VIDEODRIVER='offscreen'), check=True,
                       stdout=subprocess.DEVNULL, timeout=120)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    _, _, desktop = read_png(open(path, 'rb').read())
    mean = sum(abs(a - b) for ra, rb in zip(desktop, page_rows) for pa, pb in zip(ra, rb)
               for a, b in zip(pa, pb)) / (3.0 * width * height)
    share = changed_share(desktop, page_rows)
    check(len(desktop) == height and mean < 6 and share < 0.05,
          'room 0 looks as on the desktop (mean difference %.1f of 255, %.1f %% of pixels apart)' % (mean, 100 * share))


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
        compare_with_desktop(before, shots, check)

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
        steer_route(browser, os.path.join(ROOT, 'content', 'rooms', 'room-00.replay.json'))
        saved = browser.wait_for_document('Saving Player', 20, lines)
        check(saved is not None and saved.get('cl') == 1,
              'steering the route wins room 0 and saves room 1 as the current one (%s)' % saved)
        _, _, after = browser.screenshot(os.path.join(shots, 'room-1.png'))

        lines = len(browser.console)
        browser.call('Page.reload')
        kept = browser.wait_for_document('Loading player', 60, lines)
        check(kept is not None and kept.get('cl') == 1, 'the reloaded page reads the saved progress (%s)' % kept)
        browser.pump(4)

        # Room 1 from the keyboard and the mouse: the arrow key runs the avatar left, a mouse drag in
        # the lower half runs it back right (along the bottom row, clear of the saws).
        _, _, rows = browser.screenshot(os.path.join(shots, 'room-1-reloaded.png'))
        start = avatar_position(rows)
        browser.key('rawKeyDown', 'ArrowLeft', 37)
        browser.pump(0.4)
        browser.key('keyUp', 'ArrowLeft', 37)
        browser.pump(0.3)
        _, _, rows = browser.screenshot(os.path.join(shots, 'room-1-keyboard.png'))
        left = avatar_position(rows)
        check(start is not None and left is not None and start[0] - left[0] > 20,
              'the left arrow key runs the avatar left (%s to %s)' % (start, left))
        x, y = WIDTH // 2, HEIGHT * 3 // 4
        browser.mouse('mousePressed', x, y)
        for step in range(1, 9):
            browser.mouse('mouseMoved', x + 8 * step, y)
            browser.pump(0.03)
        browser.pump(0.4)
        browser.mouse('mouseReleased', x + 64, y)
        browser.pump(0.3)
        _, _, rows = browser.screenshot(os.path.join(shots, 'room-1-mouse.png'))
        right = avatar_position(rows)
        check(left is not None and right is not None and right[0] - left[0] > 20,
              'a mouse drag to the right runs the avatar right (%s to %s)' % (left, right))

        # Room 0's replay, played by the game itself in the page (on a save of its own).
        lines = len(browser.console)
        browser.call('Page.navigate', url=page.replace('?', '?arg=--replay&arg=content/rooms/room-00.replay.json&'))
        check(browser.wait_for_console('won Level 1', 120, lines), "room 0's replay wins in the page")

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

        # A damaged save in the browser's storage: kept aside there, and the game starts from defaults.
        browser.call('Emulation.clearDeviceMetricsOverride')
        browser.call('Page.navigate', url=page)
        browser.wait_for_document('Loading player', 60, len(browser.console))
        browser.pump(1)
        stored = browser.evaluate(SAVE_FOLDER + ' FS.readdir(folder)')
        check(stored is not None and 'store.json' in stored, 'the save lives in %s (%s)' % (SAVE_PATH, stored))
        browser.call('Runtime.evaluate', awaitPromise=True, expression=SAVE_FOLDER +
                     " FS.writeFile(folder + '/store.json', '{\"cl\": 1, brok');"
                     ' new Promise(function(done) { FS.syncfs(false, done); })')
        lines = len(browser.console)
        browser.call('Page.reload')
        fresh = browser.wait_for_document('Loading player', 60, lines)
        check(browser.wait_for_console('starting from defaults', 5, lines) and fresh == {},
              'a damaged stored save is reported and the game starts from defaults (%s)' % fresh)
        browser.pump(2)
        lines = len(browser.console)
        browser.call('Page.reload')
        browser.wait_for_document('Loading player', 60, lines)
        stored = browser.evaluate(SAVE_FOLDER + ' FS.readdir(folder)') or []
        check('store.json.damaged-1' in stored and not any('cannot be used' in l for l in browser.console[lines:]),
              'after another reload the damaged save is still kept aside and not found again (%s)' % stored)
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
