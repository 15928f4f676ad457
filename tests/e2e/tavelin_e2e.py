"""End-to-end tests: the built program in a real X server, driven by key presses and clicks, judged by what the
screen shows and what the speakers play."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.dont_write_bytecode = True

import fixture  # noqa: E402
import screen_text  # noqa: E402
import layout as L  # noqa: E402
import sound  # noqa: E402
from processes import spawn  # noqa: E402
from sound import SoundServer  # noqa: E402
from xsession import SCREEN_HEIGHT, SCREEN_WIDTH, XServer, wait_until  # noqa: E402

ARGS = None
TITLE = r'^Tavelin 1\.3 - '
BOX_TITLE = r'^Tavelin$'
# The exam sheet is found by its size, whatever its name: it should have none, which assertUntitled checks.
SHEET_NAME = r''
# A cue is a tone of 300 ms: actions that start cues keep this far apart so that each is heard on its own.
CUE_SPACING = 0.6


class Program:
    """One run of the program from a fixture folder, with its output kept for the report."""

    def __init__(self, case, minutes, missing=(), traced=False, name=None):
        self.case = case
        self.name = name or case.id().rsplit('.', 1)[-1]
        self.folder = case.work / self.name
        self.artifacts = ARGS.artifacts / self.name
        self.artifacts.mkdir(parents=True)
        executable = fixture.lay_out(self.folder, ARGS.program, ARGS.data, minutes)
        for relative in missing:
            (self.folder / relative).unlink()
        self.before = fixture.snapshot(self.folder)
        self.picture_colours = fixture.picture_colours(self.folder)
        home = case.work / f'{self.name}-home'
        (home / 'runtime').mkdir(parents=True, mode=0o700)
        env = {**os.environ, **case.x.env, **case.sound.env, 'HOME': str(home),
               'XDG_RUNTIME_DIR': str(home / 'runtime'), 'LC_ALL': 'C.UTF-8', 'QT_QPA_PLATFORM': 'xcb',
               # Without a session bus the program would start one that outlives it (and holds up a tracer).
               'DBUS_SESSION_BUS_ADDRESS': 'disabled:'}
        self.recording = case.sound.record(self.artifacts / 'sound.raw')
        self.shots = 0
        self._out = open(self.artifacts / 'program.log', 'wb')
        # Traced, every file opened is logged with the wall-clock time and the full path of what was opened.
        self.trace = self.artifacts.resolve() / 'opened.txt'
        tracer = ['strace', '-f', '-ttt', '-y', '-e', 'trace=open,openat,openat2,creat', '-o', str(self.trace)]
        # Started from its own folder, as a person starts it by a double click there.
        self.started = time.monotonic()
        self.proc = spawn((tracer if traced else []) + [str(executable)], cwd=self.folder, env=env,
                          stdout=self._out, stderr=subprocess.STDOUT)
        case.addCleanup(self.stop)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.recording.discard()
        self._out.close()

    def end_traced(self):
        """Ends the traced program (there is no window manager to close its windows); the tracer ends with it."""
        children = Path(f'/proc/{self.proc.pid}/task/{self.proc.pid}/children').read_text().split()
        for child in children:
            os.kill(int(child), signal.SIGTERM)
        self.wait_exit()

    def wait_exit(self, timeout=15):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError('the program is still running') from None

    def log(self):
        self._out.flush()
        return (self.artifacts / 'program.log').read_text(errors='replace')

    def shot(self, label=None):
        """A screenshot; kept as a picture when labelled, so that a failure can be looked at."""
        shot = self.case.x.shot()
        if label:
            self.keep(shot, label)
        return shot

    def keep(self, shot, label):
        self.shots += 1
        shot.save_png(self.artifacts / f'{self.shots:02d}-{label}.png')
        with open(self.artifacts / 'steps.txt', 'a') as f:
            f.write(f'{time.monotonic() - self.started:8.3f} s  {self.shots:02d}-{label}\n')

    def cues(self):
        heard = self.recording.stop()
        with open(self.artifacts / 'cues.txt', 'w') as f:
            f.writelines(f'{start:8.3f} s  {length * 1000:4.0f} ms  {name}\n' for name, start, length in heard)
        return [name for name, _, _ in heard]


class EndToEnd(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix='tavelin-e2e-'))
        cls.x = XServer(cls.work / 'xvfb.log')
        try:
            cls.sound = SoundServer(cls.work / 'pulse')
        except Exception:
            cls.x.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.sound.stop()
        cls.x.stop()
        shutil.rmtree(cls.work, ignore_errors=True)

    # What a person sees

    def window(self, pattern, size, known=()):
        """Waits for a new window of this name and client size in pixels; returns its id and geometry."""
        def found():
            for w in self.x.windows(pattern):
                if w not in known:
                    geometry = self.x.geometry(w)
                    if geometry[2:] == size:
                        return w, geometry
            return None
        return wait_until(f'a {size[0]}x{size[1]} window named {pattern}', found, timeout=20)

    def wait_focus(self, window):
        """Keys go to the window that has the focus: wait until the new window has it."""
        wait_until(f'window {window} to take the focus', lambda: self.x.focused() == window, timeout=10)

    def box(self, known):
        """Waits for a message box titled "Tavelin" that was not there before, with the focus; returns its id."""
        box = wait_until('a box titled "Tavelin"', lambda: next(
            (w for w in self.x.windows(BOX_TITLE) if w not in known), None), timeout=15)
        self.wait_focus(box)
        return box

    def assertCentred(self, geometry, raised_twips=0):
        x, y, w, h = geometry
        self.assertLessEqual(abs(x - (SCREEN_WIDTH - w) / 2), 1, f'window at x={x}, {w} wide')
        self.assertLessEqual(abs(y - ((SCREEN_HEIGHT - h) / 2 - raised_twips / L.TWIPS_PER_PIXEL)), 1,
                             f'window at y={y}, {h} high')

    def assertColour(self, shot, rect, colour, what):
        self.assertIsNotNone(rect, f'{what} is scrolled out of view')
        found, share = shot.dominant(L.inner(rect, 5))
        self.assertEqual((found, share > 0.5), (colour, True), f'{what} at {rect} shows {found} ({share:.0%})')

    def shot_showing(self, program, name, rect, colour, what, timeout=15):
        """A screenshot once the window has painted `rect` in `colour`: a window is mapped before it is painted,
        which a loaded machine (the sanitizer build) makes easy to catch."""
        deadline = time.monotonic() + timeout
        while True:
            shot = program.shot(name)
            found, share = shot.dominant(L.inner(rect, 5))
            if (found == colour and share > 0.5) or time.monotonic() > deadline:
                self.assertColour(shot, rect, colour, what)
                return shot
            time.sleep(0.1)

    def ink(self, shot, rect, colour):
        return shot.colours(L.inner(rect, 3)).get(colour, 0)

    def assertRows(self, shot, sheet, colours):
        """Each answer box, at its place on the scrolled sheet, shows its verdict colour."""
        for row, colour in enumerate(colours, start=1):
            self.assertColour(shot, sheet.on_sheet(L.answer_box(row)), colour, f'answer box of row {row}')

    def question_in_banner(self, sheet):
        """Which question the highlighted row holds, read from the width of the banner line at the foot."""
        rect = sheet.control(L.SHEET_BANNER)
        left, right = wait_until('the banner line', lambda: self.x.shot().extent(rect, L.PURPLE), timeout=5)
        # The line is centred; the animated picture crossing the foot may hide one end of it, never both.
        middle = rect[0] + rect[2] / 2
        width = 2 * max(right - middle, middle - left)
        # The banners are 3, 7 and 21 letters long; at 36 points a letter is about 25 pixels wide.
        return min(fixture.QUESTIONS, key=lambda q: abs(len(q.banner) * 25 - width))

    def wait_for_rows(self, program, sheet, colours, label):
        """Waits until every answer box shows its colour; returns the screenshot."""
        last = []

        def shows():
            last[:] = [program.shot()]
            try:
                self.assertRows(last[0], sheet, colours)
            except AssertionError:
                return None
            return last[0]
        try:
            return wait_until(f'the answer boxes to show {colours}', shows, timeout=10)
        except AssertionError:
            self.assertRows(last[0], sheet, colours)  # tells which box shows what
            raise
        finally:
            if last:
                program.keep(last[0], label)

    # Steps a person takes

    def open_sheet(self, program, by_keyboard):
        """Splash, set-up window, exam sheet: returns the sheet and the ids of the windows open."""
        splash, geometry = self.window(TITLE, L.size_in_pixels(L.SPLASH_SIZE))
        self.assertCentred(geometry)
        self.shot_showing(program, 'splash', L.to_pixels(L.SPLASH_CONTINUAR, geometry[:2]), L.GREEN, '"CONTINUAR"')
        self.wait_focus(splash)
        self.x.key('Return')
        setup, geometry = self.window(TITLE, L.size_in_pixels(L.SETUP_SIZE), known=[splash])
        self.assertCentred(geometry)
        self.wait_focus(setup)
        shot = self.shot_showing(program, 'setup', L.to_pixels(L.SETUP_ACEPTAR, geometry[:2]), L.GREEN, '"ACEPTAR"')
        self.assertColour(shot, L.to_pixels(L.SETUP_GROUPS, geometry[:2]), L.ORANGE, 'the group list')
        time.sleep(CUE_SPACING)
        if by_keyboard:
            self.x.key('Return')
        else:
            self.x.click(*L.centre(L.to_pixels(L.SETUP_ACEPTAR, geometry[:2])))
        exam, geometry = self.window(SHEET_NAME, L.size_in_pixels(L.SHEET_SIZE))
        self.assertUntitled(exam)
        self.assertCentred(geometry, raised_twips=200)
        sheet = L.Sheet(geometry)
        self.shot_showing(program, 'sheet', sheet.control(L.SHEET_INICIO), L.GREEN, '"Inicio"')
        time.sleep(CUE_SPACING)
        self.x.click(*L.centre(sheet.control(L.SHEET_INICIO)))
        self.wait_for_rows(program, sheet, [L.PINK] * 3, 'started')
        return sheet, [splash, setup, exam]

    def answer(self, sheet, text, scrolls=True):
        """Types into the focused answer box and presses Enter, which checks it and moves down a row."""
        if text:
            self.x.type(text)
        self.x.key('Return')
        if scrolls:
            sheet.top -= L.ROW_PITCH
        time.sleep(CUE_SPACING)

    def click_answer_box(self, sheet, row):
        self.x.click(*L.centre(sheet.on_sheet(L.answer_box(row))))
        time.sleep(CUE_SPACING)

    def scroll(self, sheet, button):
        self.x.click(*L.centre(sheet.control(button)))
        sheet.top += L.ROW_PITCH if button == L.SHEET_SCROLL_UP else -L.ROW_PITCH
        time.sleep(CUE_SPACING)

    def confirm(self, program, windows, key):
        """Waits for the confirmation box and answers it with Return (Yes, the default) or Escape (No)."""
        box = self.box(windows)
        program.shot('question')
        self.x.key(key)
        wait_until('the box to close', lambda: box not in self.x.windows(BOX_TITLE), timeout=10)

    def leave(self, program, sheet, windows):
        """The leave button, then Yes: the program ends at once with status 0."""
        self.x.click(*L.centre(sheet.control(L.SHEET_LEAVE)))
        self.confirm(program, windows, 'Return')
        self.assertEqual(program.wait_exit(), 0, program.log())
        self.assertEqual(self.x.windows(TITLE) + self.x.windows(BOX_TITLE), [], 'windows left on the screen')

    def clock_runs(self, sheet):
        """Whether the time shown in the top bar changes within a second and a half."""
        rect = sheet.control(L.SHEET_CLOCK)
        before = self.x.shot().crop(rect)
        time.sleep(1.5)
        return self.x.shot().crop(rect) != before

    def picture_left(self, program, sheet):
        """The left edge of the animated picture on the screen, or None when it is not shown."""
        x, y, w, h = sheet.control(L.SHEET_FOOT)
        h = min(h, sheet.y + L.size_in_pixels(L.SHEET_SIZE)[1] - y)
        shot = self.x.shot()
        colours = program.picture_colours
        xs = [cx for cx in range(x, x + w) for cy in range(y, y + h, 3) if shot.pixel(cx, cy) in colours]
        return min(xs) if xs else None

    def assertRevealed(self, shot, sheet, revealed):
        """Rows revealed by the marking show their question in red and the key in white; the others neither."""
        for row in (1, 2, 3):
            question = sheet.on_sheet(L.question_box(row))
            answer = sheet.on_sheet(L.answer_box(row))
            if row in revealed:
                self.assertGreater(self.ink(shot, question, L.RED), 50, f'row {row} question not shown in red')
                self.assertGreater(self.ink(shot, answer, L.WHITE), 50, f'row {row} key not shown in white')
            else:
                self.assertEqual(self.ink(shot, question, L.RED), 0, f'row {row} shows red text')
                self.assertEqual(self.ink(shot, answer, L.WHITE), 0, f'row {row} shows white text')

    def assertCues(self, program, expected):
        """The cues heard, in order, from the set-up window's LIST on. The splash's CONTINUAR before it may or may not
        be heard: LIST cuts it within milliseconds, often before any of it reaches the speaker."""
        heard = program.cues()
        self.assertIn(heard, (expected, ['CONTINUAR'] + expected), f'cues heard: {heard}')

    def opened_in_folder(self, program, before):
        """The files and folders under the program's folder that the traced program opened before a wall-clock time."""
        folder = os.path.realpath(program.folder)
        found = []
        for line in program.trace.read_text(errors='replace').splitlines():
            # "1234 1700000000.123456 openat(AT_FDCWD</dir>, "name", O_RDONLY) = 3</dir/name>"
            match = re.match(r'\d+\s+(\d+\.\d+)\s+\w+\(.*\)\s+=\s+\d+<(.*)>$', line)
            if match and float(match.group(1)) < before:
                path = match.group(2)
                if path == folder or path.startswith(folder + '/'):
                    found.append(os.path.relpath(path, folder))
        return found

    def assertFolderUntouched(self, program):
        self.assertEqual(fixture.snapshot(program.folder), program.before, 'the program changed its own folder')

    # The clock and the title, as the student sees them
    def assertUntitled(self, window):
        """The window manager finds no title to show: _NET_WM_NAME, which it reads first, and WM_NAME are empty."""
        for prop in ('_NET_WM_NAME', 'WM_NAME'):
            out = subprocess.run(['xprop', '-id', str(window), prop], env={**os.environ, **self.x.env},
                                 capture_output=True, text=True, timeout=30).stdout.strip()
            # "NAME(TYPE) = " with nothing after it, or the property not set at all.
            value = out.split('=', 1)[1].strip() if '=' in out else ''
            self.assertIn(value, ('', '""'), f'the sheet has a title: {out}')

    def watch_clock(self, sheet, enough, timeout):
        """Reads the clock from the screen as often as it can until enough(readings, now) holds; returns the readings:
        (monotonic time first seen, text as read_text gives it) each time what the screen shows changed."""
        grabber = screen_text.Grabber(self.x.display)
        rect = sheet.control(L.SHEET_CLOCK)
        readings, last = [], None
        started = time.monotonic()
        try:
            while True:
                shot = grabber.grab(rect)
                now = time.monotonic()
                if shot.rgb != last:
                    last = shot.rgb
                    text = screen_text.read_text(shot)
                    if not readings or readings[-1][1] != text:
                        readings.append((now, text))
                if enough(readings, now):
                    return readings
                if now - started > timeout:
                    self.fail(f'the clock read {[text for _, text in readings[-6:]]} for {timeout:.0f} s')
                time.sleep(0.002)
        finally:
            grabber.close()

    def assertTimeRunsOutOnScreen(self, program, sheet):
        """The last seconds as the screen shows them: 0 : 1, then 0 : 0 with the tick that finds no time left, and
        0 : 0 stays. (How soon it comes is measured by bench/clock_time_up.py.)"""
        def settled(readings, now):
            return readings and readings[-1][1] not in ('0:1', '0:2', '0:3') and now - readings[-1][0] > 2.0
        readings = self.watch_clock(sheet, settled, timeout=60)
        program.keep(self.x.shot(), 'time-up')
        texts = [text for _, text in readings]
        self.assertEqual(texts[-4:], ['0:3', '0:2', '0:1', '0:0'], f'the clock read {texts}')

    def assertZeroAtFirstTick(self, program, sheet):
        """An exam that starts at no time: the first tick, a second after "Inicio", shows 0 : 0, and it stays."""
        def settled(readings, now):
            return readings and readings[-1][1] == '0:0' and now - readings[-1][0] > 2.0
        readings = self.watch_clock(sheet, settled, timeout=6)
        program.keep(self.x.shot(), 'time-up')
        self.assertIn([text for _, text in readings], (['', '0:0'], ['0:0']), 'the clock read')

    # Scenarios

    def test_a_missing_configuration_stops_with_the_error_box(self):
        program = Program(self, minutes=5, missing=['configuracion/tiempo.txt'])
        splash, _ = self.window(TITLE, L.size_in_pixels(L.SPLASH_SIZE))
        self.wait_focus(splash)
        self.x.key('Return')
        box = self.box([])
        program.shot('error-box')
        self.assertEqual(self.x.windows(TITLE), [splash], 'the set-up window must not open')
        self.assertIsNone(program.proc.poll(), 'the program must wait for the box to be closed')
        self.x.key('Return')
        self.assertNotEqual(program.wait_exit(), 0)
        self.assertNotIn(box, self.x.windows(BOX_TITLE))
        self.assertIn('53', program.log())
        self.assertIn('No se encontró el archivo', program.log())
        self.assertCues(program, ['LIST'])
        self.assertFolderUntouched(program)

    def test_b_whole_exam_until_the_time_runs_out(self):
        program = Program(self, minutes=1)
        sheet, windows = self.open_sheet(program, by_keyboard=False)
        started = time.monotonic()
        self.click_answer_box(sheet, 1)
        first = self.question_in_banner(sheet)
        self.answer(sheet, 'Nada')
        self.wait_for_rows(program, sheet, [L.RED, L.PINK, L.PINK], 'row1-wrong')
        second = self.question_in_banner(sheet)
        self.answer(sheet, second.typed_right)
        self.wait_for_rows(program, sheet, [L.RED, L.GREEN, L.PINK], 'row2-right')
        third = self.question_in_banner(sheet)
        self.assertEqual(len({first.name, second.name, third.name}), 3, 'a question was drawn twice')
        self.assertTrue(self.clock_runs(sheet), 'the clock does not count down')
        # Row 3 stays empty, so that no verdict follows the time-out's FINAL and cuts it short.
        self.scroll(sheet, L.SHEET_SCROLL_UP)
        self.scroll(sheet, L.SHEET_SCROLL_UP)
        self.wait_for_rows(program, sheet, [L.RED, L.GREEN, L.PINK], 'scrolled-back')
        self.scroll(sheet, L.SHEET_SCROLL_DOWN)
        self.wait_for_rows(program, sheet, [L.RED, L.GREEN, L.PINK], 'scrolled-down')
        self.scroll(sheet, L.SHEET_SCROLL_UP)
        shot = self.wait_for_rows(program, sheet, [L.RED, L.GREEN, L.PINK], 'scrolled-up')
        self.assertRevealed(shot, sheet, revealed=set())
        self.assertLess(time.monotonic() - started, 45, 'too slow to finish before the time runs out')

        # The animated picture crosses the foot of the window, by 43 twips every quarter second. Its frames differ
        # in outline by a few pixels, so it is watched for long enough to make that small.
        before, then = self.picture_left(program, sheet), time.monotonic()
        time.sleep(10)
        after, now = self.picture_left(program, sheet), time.monotonic()
        self.assertIsNotNone(before, 'no animated picture')
        expected = (now - then) * 4 * L.PICTURE_STEP_1_MINUTE / L.TWIPS_PER_PIXEL
        self.assertLess(abs(after - before - expected), 0.25 * expected,
                        f'the picture moved {after - before} pixels in {now - then:.1f} s')

        self.assertTimeRunsOutOnScreen(program, sheet)

        def marked():
            shot = self.x.shot()
            return shot if self.ink(shot, sheet.on_sheet(L.question_box(1)), L.RED) > 50 else None
        wait_until('the time to run out', marked, timeout=90 - (time.monotonic() - started), interval=0.5)
        self.assertGreater(time.monotonic() - started, 59, 'the exam ended before its minute was up')
        shot = self.wait_for_rows(program, sheet, [L.RED, L.GREEN, L.PINK], 'marked')
        self.assertRevealed(shot, sheet, revealed={1, 3})
        self.assertFalse(self.clock_runs(sheet), 'the clock still runs after the marking')
        self.assertIsNone(self.picture_left(program, sheet), 'the animated picture is still shown')

        # The marked sheet takes no more answers.
        self.click_answer_box(sheet, 1)
        self.answer(sheet, first.typed_right, scrolls=False)
        shot = self.wait_for_rows(program, sheet, [L.RED, L.GREEN, L.PINK], 'after-marking')
        self.assertRevealed(shot, sheet, revealed={1, 3})

        self.leave(program, sheet, windows)
        self.assertCues(program, ['LIST', 'CONTINUAR', 'ADELANTE', 'ERROR', 'ACIERTO',
                                  'ARRIBAABAJO', 'ARRIBAABAJO', 'ARRIBAABAJO', 'ARRIBAABAJO', 'FINAL'])
        self.assertFolderUntouched(program)

    def test_c_every_answer_right_marks_the_sheet(self):
        program = Program(self, minutes=5)
        sheet, windows = self.open_sheet(program, by_keyboard=True)
        self.click_answer_box(sheet, 1)
        self.answer(sheet, self.question_in_banner(sheet).typed_right)
        self.wait_for_rows(program, sheet, [L.GREEN, L.PINK, L.PINK], 'row1-right')
        self.answer(sheet, self.question_in_banner(sheet).typed_right)
        self.wait_for_rows(program, sheet, [L.GREEN, L.GREEN, L.PINK], 'row2-right')
        last = self.question_in_banner(sheet)

        # Asked to mark, the student says No: nothing changes and the clock goes on.
        self.x.click(*L.centre(sheet.control(L.SHEET_MARK)))
        self.confirm(program, windows, 'Escape')
        shot = self.wait_for_rows(program, sheet, [L.GREEN, L.GREEN, L.PINK], 'not-marked')
        self.assertRevealed(shot, sheet, revealed=set())
        self.assertTrue(self.clock_runs(sheet), 'the clock stopped')

        self.click_answer_box(sheet, 3)
        banner = self.x.shot().crop(sheet.control(L.SHEET_BANNER))
        self.answer(sheet, last.typed_right, scrolls=False)
        shot = self.wait_for_rows(program, sheet, [L.GREEN, L.GREEN, L.GREEN], 'all-right')
        self.assertRevealed(shot, sheet, revealed=set())
        self.assertNotEqual(shot.crop(sheet.control(L.SHEET_BANNER)), banner, 'no closing line in the banner')
        self.assertFalse(self.clock_runs(sheet), 'the clock still runs after the marking')

        self.leave(program, sheet, windows)
        self.assertCues(program, ['LIST', 'CONTINUAR', 'ADELANTE', 'ACIERTO', 'ACIERTO', 'ACIERTO'])
        self.assertFolderUntouched(program)

    def test_d_marking_at_once_reveals_every_row(self):
        program = Program(self, minutes=5)
        sheet, windows = self.open_sheet(program, by_keyboard=True)
        self.x.click(*L.centre(sheet.control(L.SHEET_MARK)))
        self.confirm(program, windows, 'Return')
        shot = self.wait_for_rows(program, sheet, [L.PINK] * 3, 'marked')
        self.assertRevealed(shot, sheet, revealed={1, 2, 3})
        self.assertFalse(self.clock_runs(sheet), 'the clock still runs after the marking')

        # Asked to leave, the student says No: the program goes on.
        self.x.click(*L.centre(sheet.control(L.SHEET_LEAVE)))
        self.confirm(program, windows, 'Escape')
        time.sleep(1)
        self.assertIsNone(program.proc.poll(), 'the program ended after No')
        self.assertEqual(len(self.x.windows(TITLE)), 2)

        self.leave(program, sheet, windows)
        self.assertCues(program, ['LIST', 'CONTINUAR', 'ADELANTE'])
        self.assertFolderUntouched(program)

    def test_e_a_cue_file_changed_while_running_is_heard_as_it_is_now(self):
        program = Program(self, minutes=5)
        sounds = program.folder / 'sonidos'
        splash, _ = self.window(TITLE, L.size_in_pixels(L.SPLASH_SIZE))
        self.wait_focus(splash)
        self.x.key('Return')
        setup, _ = self.window(TITLE, L.size_in_pixels(L.SETUP_SIZE), known=[splash])
        self.wait_focus(setup)
        time.sleep(CUE_SPACING)
        # Overwritten in place, as a copy over the old file writes it.
        sound.write_tone(sounds / 'CONTINUAR.WAV', sound.CUE_TONES['FINAL'])
        self.x.key('Return')
        exam, geometry = self.window(SHEET_NAME, L.size_in_pixels(L.SHEET_SIZE))
        sheet = L.Sheet(geometry)
        time.sleep(CUE_SPACING)
        (sounds / 'ADELANTE.WAV').unlink()
        self.x.click(*L.centre(sheet.control(L.SHEET_INICIO)))
        self.wait_for_rows(program, sheet, [L.PINK] * 3, 'started')
        time.sleep(CUE_SPACING)
        # A new file moved over the old one, as an editor saves it.
        sound.write_tone(sounds / 'new.tmp', sound.CUE_TONES['ERROR'])
        os.replace(sounds / 'new.tmp', sounds / 'ARRIBAABAJO.WAV')
        self.scroll(sheet, L.SHEET_SCROLL_UP)
        self.leave(program, sheet, [splash, setup, exam])
        self.assertCues(program, ['LIST', 'FINAL', 'DEFAULT', 'ERROR'])

    def test_f_nothing_in_the_program_folder_is_opened_before_continuar(self):
        program = Program(self, minutes=5, traced=True)
        splash, _ = self.window(TITLE, L.size_in_pixels(L.SPLASH_SIZE))
        self.wait_focus(splash)
        time.sleep(1)  # whatever the splash does once it is shown, too
        pressed = time.time()
        self.x.key('Return')
        setup, _ = self.window(TITLE, L.size_in_pixels(L.SETUP_SIZE), known=[splash])
        self.wait_focus(setup)
        time.sleep(CUE_SPACING)
        program.end_traced()
        self.assertEqual(self.opened_in_folder(program, before=pressed), [])
        # The trace does see the program's own files: the cue and the lists once "CONTINUAR" is pressed.
        opened = [name.lower() for name in self.opened_in_folder(program, before=time.time())]
        for name in ('sonidos/continuar.wav', 'sonidos/list.wav', 'configuracion/tiempo.txt'):
            self.assertIn(name, opened)
        self.assertCues(program, ['LIST'])
        self.assertFolderUntouched(program)

    def test_g_a_start_at_no_time_shows_0_0_at_the_first_tick(self):
        # 0 minutes, one whose seconds do not fit in 16 bits and a negative one all start the clock at 0.
        for minutes in (0, 547, -1):
            with self.subTest(minutes=minutes):
                program = Program(self, minutes=minutes, name=f'test_g_{minutes}_minutes')
                try:
                    sheet, windows = self.open_sheet(program, by_keyboard=True)
                    self.assertZeroAtFirstTick(program, sheet)
                    shot = self.wait_for_rows(program, sheet, [L.PINK] * 3, 'marked')
                    self.assertRevealed(shot, sheet, revealed={1, 2, 3})
                    self.leave(program, sheet, windows)
                finally:
                    # The next start must not find this one's windows.
                    program.stop()
                heard = program.cues()
                # The final cue starts, and the check of the template row (no row was entered) cuts it short
                # with its verdict, often before any of the final cue reaches the speaker.
                self.assertIn(heard[-2:], (['FINAL', 'ERROR'], ['ADELANTE', 'ERROR']), f'cues heard: {heard}')


def main():
    def take(args):
        global ARGS
        ARGS = args
    fixture.run_suite(__doc__, 'where screenshots and logs are kept', take)


if __name__ == '__main__':
    main()
