"""Text read back from the screen: a fast grab of a small region straight from the X server, cut into glyphs and each
glyph matched against the same font drawn by ImageMagick. Fast enough to watch a label change tick by tick."""
import ctypes
import subprocess
from functools import lru_cache

from xsession import Shot, from_ppm

_ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)
_Z_PIXMAP = 2
FONT = '/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf'
# What the clock can show: digits, the colon between minutes and seconds, and a minus sign.
CLOCK_GLYPHS = '0123456789:-'
# Glyphs are compared on a grid of this many cells, whatever their size on the screen.
GRID = (10, 14)


class _XImage(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.POINTER(ctypes.c_ubyte)), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int), ('bitmap_pad', ctypes.c_int),
                ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int),
                ('red_mask', ctypes.c_ulong), ('green_mask', ctypes.c_ulong), ('blue_mask', ctypes.c_ulong)]


class Grabber:
    """One connection to the X server that copies a region of the screen in a millisecond or two."""

    def __init__(self, display):
        self._x = ctypes.CDLL('libX11.so.6')
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x.XGetImage.restype = ctypes.POINTER(_XImage)
        self._x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self._x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._display = self._x.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f'cannot open display {display}')
        self._root = self._x.XDefaultRootWindow(self._display)

    def close(self):
        if self._display:
            self._x.XCloseDisplay(self._display)
            self._display = None

    def grab(self, rect):
        """The region rect = (x, y, width, height) of the screen as a Shot of that size."""
        x, y, w, h = rect
        image = self._x.XGetImage(self._display, self._root, x, y, w, h, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise RuntimeError(f'cannot read {rect} from the screen')
        try:
            info = image.contents
            if info.bits_per_pixel != 32:
                raise RuntimeError(f'{info.bits_per_pixel} bits a pixel: only a 24-bit screen is read')
            raw = ctypes.string_at(info.data, info.bytes_per_line * h)
        finally:
            self._x.XDestroyImage(image)
        # Each pixel is blue, green, red and a spare byte.
        rgb = bytearray(w * h * 3)
        for row in range(h):
            line = raw[row * info.bytes_per_line:row * info.bytes_per_line + 4 * w]
            rgb[row * w * 3:(row + 1) * w * 3:3] = line[2::4]
            rgb[row * w * 3 + 1:(row + 1) * w * 3:3] = line[1::4]
            rgb[row * w * 3 + 2:(row + 1) * w * 3:3] = line[0::4]
        return Shot(w, h, bytes(rgb))


def _inked(shot, background):
    """Which pixels differ clearly from the background, as rows of booleans."""
    back = bytes.fromhex(background[1:])
    rows = []
    for y in range(shot.height):
        line = shot.rgb[y * shot.width * 3:(y + 1) * shot.width * 3]
        rows.append([sum(abs(line[i + c] - back[c]) for c in range(3)) > 240 for i in range(0, len(line), 3)])
    return rows


def _glyphs(ink):
    """Runs of columns holding ink, left to right, each cut to the rows its ink spans."""
    width = len(ink[0]) if ink else 0
    columns = [any(row[x] for row in ink) for x in range(width)]
    found, x = [], 0
    while x < width:
        if not columns[x]:
            x += 1
            continue
        start = x
        while x < width and columns[x]:
            x += 1
        rows = [y for y, row in enumerate(ink) if any(row[start:x])]
        found.append([row[start:x] for row in ink[rows[0]:rows[-1] + 1]])
    return found


def _shape(glyph):
    """A glyph as the share of ink in each cell of GRID, and its height to width."""
    h, w = len(glyph), len(glyph[0])
    cells = []
    for gy in range(GRID[1]):
        for gx in range(GRID[0]):
            ys = range(gy * h // GRID[1], max((gy + 1) * h // GRID[1], gy * h // GRID[1] + 1))
            xs = range(gx * w // GRID[0], max((gx + 1) * w // GRID[0], gx * w // GRID[0] + 1))
            cells.append(sum(glyph[y][x] for y in ys for x in xs) / (len(ys) * len(xs)))
    return cells, h / w


@lru_cache(maxsize=None)
def _templates(pixels):
    """Each clock glyph drawn in the font at `pixels` pixels by ImageMagick, as a shape."""
    found = {}
    for char in CLOCK_GLYPHS:
        ppm = subprocess.run(['convert', '-background', 'white', '-fill', 'black', '-font', FONT, '-pointsize',
                              str(pixels), '-density', '72', f'label:{char}', '-depth', '8', 'ppm:-'],
                             capture_output=True, check=True, timeout=30).stdout
        glyphs = _glyphs(_inked(from_ppm(ppm), '#FFFFFF'))
        found[char] = _shape(glyphs[0])
    return found


def _closest(glyph, templates):
    cells, ratio = _shape(glyph)

    def distance(char):
        t_cells, t_ratio = templates[char]
        return sum((a - b) ** 2 for a, b in zip(cells, t_cells)) + 4 * abs(ratio - t_ratio)
    return min(templates, key=distance)


def read_text(shot, background='#FFFFFF', pixels=24):
    """The characters drawn in the shot, blanks left out ('0:0' for "0 : 0"); '' when nothing is drawn."""
    templates = _templates(pixels)
    return ''.join(_closest(glyph, templates) for glyph in _glyphs(_inked(shot, background)))
