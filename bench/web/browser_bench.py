#!/usr/bin/python3
"""The web build's figures in Debian's headless chromium (software WebGL, so slower than a phone's GPU):
time to the first frame, room 6's frame time, and what a phone downloads. Prints `name: value` lines.

Usage: bench/web/browser_bench.py [BUILD_DIR]   (default build/web; build the web preset first)
"""
import gzip
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from browser import Browser, log, serve  # noqa: E402

FRAMES = 600

# Times every animation callback of the page (the game's frames among them), from its first one on.
FRAME_CLOCK = '''
(function() {
  var request = window.requestAnimationFrame.bind(window);
  window.sawroomsFrames = [];
  window.requestAnimationFrame = function(callback) {
    return request(function(time) {
      var start = performance.now();
      callback(time);
      window.sawroomsFrames.push([start, performance.now() - start]);
    });
  };
})();
'''


def frames_after(browser, count, seconds):
    """Waits for `count` more animation callbacks; their [start, duration] pairs."""
    first = browser.evaluate('window.sawroomsFrames.length')
    for _ in range(int(seconds / 0.5)):
        if browser.evaluate('window.sawroomsFrames.length') >= first + count:
            break
        browser.pump(0.5)
    return browser.evaluate('window.sawroomsFrames.slice(%d, %d)' % (first, first + count))


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build/web')
    files = ['index.html', 'sawrooms.js', 'sawrooms.wasm', 'sawrooms.data']
    if not all(os.path.exists(os.path.join(build, f)) for f in files):
        log('build the web preset first (%s)' % build)
        return 1
    server = serve(build)
    base = 'http://127.0.0.1:%d/index.html?arg=--verbose' % server.server_address[1]
    profile = tempfile.mkdtemp(prefix='sawrooms-bench-')
    browser = Browser(profile)
    figures = {}
    try:
        browser.call('Page.addScriptToEvaluateOnNewDocument', source=FRAME_CLOCK)
        # The first frame: milliseconds from the start of the navigation to the end of the first callback.
        browser.call('Page.navigate', url=base)
        if browser.wait_for_console('Window open', 60):
            frames_after(browser, 1, 10)
            first = browser.evaluate('window.sawroomsFrames.length ? window.sawroomsFrames[0] : null')
            if first:
                figures['web_first_frame_ms'] = round(first[0] + first[1], 1)

        # Room 6 on a save of its own; frames measured once it has settled.
        browser.call('Page.navigate', url=base + '&arg=--level&arg=6')
        browser.wait_for_console('Window open', 60)
        browser.pump(5)
        frames = frames_after(browser, FRAMES, 120)
        if frames and len(frames) >= FRAMES:
            figures['web_room6_frame_work_ms_median'] = round(statistics.median(f[1] for f in frames), 2)
            intervals = [b[0] - a[0] for a, b in zip(frames, frames[1:])]
            figures['web_room6_frame_interval_ms_median'] = round(statistics.median(intervals), 2)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    size = sum(os.path.getsize(os.path.join(build, f)) for f in files)
    packed = sum(len(gzip.compress(open(os.path.join(build, f), 'rb').read(), 9)) for f in files)
    figures['web_download_mb'] = round(size / 1e6, 2)
    figures['web_download_gzip_mb'] = round(packed / 1e6, 2)
    for name, value in figures.items():
        print('%s: %s' % (name, value))
    return 0


if __name__ == '__main__':
    sys.exit(main())
