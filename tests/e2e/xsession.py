"""A private X server driven the way a person drives a desktop: windows, keys, clicks and what the screen shows."""
import os
import re
import select
import struct
import subprocess
import time
import zlib

from processes import end, spawn

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768


def wait_until(what, check, timeout=10.0, interval=0.1):
    """Polls check() until it returns something truthy; fails with `what` when the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Shot:
    """One screenshot of the whole screen, 8-bit RGB."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return '#%02X%02X%02X' % tuple(self.rgb[i:i + 3])

    def colours(self, rect):
        """Counts of each colour inside rect = (x, y, width, height), clipped to the screen."""
        x0, y0, w, h = rect
        counts = {}
        for y in range(max(y0, 0), min(y0 + h, self.height)):
            row = self.rgb[(y * self.width + max(x0, 0)) * 3:(y * self.width + min(x0 + w, self.width)) * 3]
            for i in range(0, len(row), 3):
                key = '#%02X%02X%02X' % (row[i], row[i + 1], row[i + 2])
                counts[key] = counts.get(key, 0) + 1
        return counts

    def dominant(self, rect):
        counts = self.colours(rect)
        colour = max(counts, key=counts.get)
        return colour, counts[colour] / sum(counts.values())

    def crop(self, rect):
        x0, y0, w, h = rect
        return b''.join(self.rgb[(y * self.width + x0) * 3:(y * self.width + x0 + w) * 3] for y in range(y0, y0 + h))

    def extent(self, rect, colour):
        """Left and right screen x of the pixels of exactly `colour` inside rect, or None when there are none."""
        x0, y0, w, h = rect
        want = bytes.fromhex(colour[1:])
        xs = [x for y in range(y0, y0 + h) for x in range(x0, x0 + w)
              if self.rgb[(y * self.width + x) * 3:(y * self.width + x) * 3 + 3] == want]
        return (min(xs), max(xs)) if xs else None

    def save_png(self, path):
        raw = b''.join(b'\0' + self.rgb[y * self.width * 3:(y + 1) * self.width * 3] for y in range(self.height))

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n')
            f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b'IDAT', zlib.compress(raw, 3)))
            f.write(chunk(b'IEND', b''))


def from_ppm(data):
    """A Shot of an 8-bit binary PPM picture."""
    # P6 header: magic, width, height, maximum value, each followed by one blank.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    width, height = int(fields[1]), int(fields[2])
    return Shot(width, height, data[pos + 1:pos + 1 + width * height * 3])


class XServer:
    """Xvfb on the first free display, without a window manager, so windows have no frames."""

    def __init__(self, log_path):
        self._log = open(log_path, 'wb')
        read_end, write_end = os.pipe()
        self.proc = spawn(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', f'{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24',
             '-nolisten', 'tcp', '-noreset'],
            pass_fds=(write_end,), stdout=self._log, stderr=subprocess.STDOUT)
        os.close(write_end)
        number = b''
        while not number.endswith(b'\n'):
            ready, _, _ = select.select([read_end], [], [], 20)
            piece = os.read(read_end, 16) if ready else b''
            if not piece:
                self.stop()
                raise RuntimeError('Xvfb did not start')
            number += piece
        os.close(read_end)
        self.display = ':' + number.decode().strip()
        self.env = {'DISPLAY': self.display}

    def stop(self):
        end(self.proc)
        self._log.close()

    def _run(self, *args, check=True):
        result = subprocess.run(list(args), env={**os.environ, **self.env}, capture_output=True, text=True,
                                timeout=30)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args, check=True):
        return self._run('xdotool', *args, check=check)

    # Windows

    def windows(self, name_pattern):
        """Ids of the mapped windows whose name matches the regular expression, oldest first."""
        # Read each name as a window manager would show it (_NET_WM_NAME first); an untitled window's name is empty.
        out = self.xdotool('search', '--onlyvisible', '--name', '', check=False)
        return sorted(int(w) for w in out.split()
                      if re.search(name_pattern, self.xdotool('getwindowname', w, check=False).rstrip('\n')))

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        values = dict(line.split('=', 1) for line in self.xdotool('getwindowgeometry', '--shell', str(window)).split())
        return int(values['X']), int(values['Y']), int(values['WIDTH']), int(values['HEIGHT'])

    def focused(self):
        return int(self.xdotool('getwindowfocus', '-f').strip())

    # Input

    def key(self, *keys):
        self.xdotool('key', '--delay', '60', *keys)

    def type(self, text):
        self.xdotool('type', '--delay', '60', text)

    def click(self, x, y):
        # Not --sync: it waits for the pointer to move, and stalls when it is already there.
        self.xdotool('mousemove', str(x), str(y), 'click', '1')

    # Output

    def shot(self):
        data = subprocess.run(['import', '-window', 'root', '-depth', '8', 'ppm:-'], env={**os.environ, **self.env},
                              capture_output=True, check=True, timeout=30).stdout
        return from_ppm(data)
