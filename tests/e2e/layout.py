"""Where the program's controls lie on the screen, worked out from their places in twips as the program converts
them."""
import math

TWIPS_PER_PIXEL = 15

PINK = '#FFC0FF'
RED = '#FF0000'
GREEN = '#00FF00'
WHITE = '#FFFFFF'
PURPLE = '#800080'
ORANGE = '#FF8000'

# Client sizes in twips.
SPLASH_SIZE = (6915, 6345)
SETUP_SIZE = (8025, 6495)
SHEET_SIZE = (11385, 8460)

# Controls as (Left, Top, Width, Height) in twips within their window.
SPLASH_CONTINUAR = (480, 5400, 5895, 810)
SETUP_ACEPTAR = (1440, 5400, 4815, 855)
SETUP_GROUPS = (480, 840, 3375, 4020)
SHEET_VIEWPORT = (120, 720, 10215, 6495)
SHEET_INICIO = (1800, 7320, 7095, 1095)
SHEET_BANNER = (720, 7320, 9855, 975)
SHEET_CLOCK = (1800, 120, 1335, 375)
# The band at the foot that the animated picture crosses, as wide as the window.
SHEET_FOOT = (0, 7200, 11385, 1215)
# Twips the picture moves every quarter second in a 1-minute exam.
PICTURE_STEP_1_MINUTE = 43
SHEET_MARK = (10320, 0, 495, 615)
SHEET_LEAVE = (10800, 0, 495, 615)
SHEET_SCROLL_UP = (10320, 720, 975, 3375)
SHEET_SCROLL_DOWN = (10320, 4080, 975, 3135)
ROW_PITCH = 1000
# The viewport's thin border, in pixels; the sheet lies inside it.
VIEWPORT_BORDER = 1


def pixels(twips):
    """Rounds half away from zero, as the program does."""
    return int(math.copysign(math.floor(abs(twips) / TWIPS_PER_PIXEL + 0.5), twips))


def to_pixels(rect, origin=(0, 0)):
    """A twip rectangle as (x, y, width, height) in pixels, both edges converted, offset by `origin` in pixels."""
    left, top, width, height = rect
    x, y = pixels(left), pixels(top)
    return origin[0] + x, origin[1] + y, pixels(left + width) - x, pixels(top + height) - y


def size_in_pixels(size):
    return pixels(size[0]), pixels(size[1])


def inner(rect, margin):
    """The rectangle shrunk by `margin` pixels on every side: clear of frames and anti-aliased edges."""
    x, y, w, h = rect
    return x + margin, y + margin, w - 2 * margin, h - 2 * margin


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def answer_box(row):
    """The answer box of a row, within the sheet."""
    return 6840, 840 + ROW_PITCH * row, 3255, 555


def question_box(row):
    """The question box of a row, within the sheet."""
    return 840, 600 + ROW_PITCH * row, 5895, 855


class Sheet:
    """The exam window on the screen, with its sheet scrolled `top` twips inside the viewport."""

    def __init__(self, geometry):
        self.x, self.y = geometry[0], geometry[1]
        self.top = 0

    def control(self, rect):
        """A control of the window itself, on the screen."""
        return to_pixels(rect, (self.x, self.y))

    def on_sheet(self, rect):
        """A control of the sheet, on the screen, cut to what the viewport shows; None when too little of it shows."""
        viewport = inner(self.control(SHEET_VIEWPORT), VIEWPORT_BORDER)
        sheet = to_pixels((0, self.top, 1, 1), viewport[:2])
        x, y, w, h = to_pixels(rect, sheet[:2])
        top, bottom = max(y, viewport[1]), min(y + h, viewport[1] + viewport[3])
        return (x, top, w, bottom - top) if bottom - top >= 20 else None
