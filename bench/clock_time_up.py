"""How soon the screen shows "0 : 0" once the time is up: from the clock tick that finds no time left to the first
moment the clock, read back from the screen, says 0 : 0, in one-minute exams with a sound server playing the cues.

Runs the built program the way the end-to-end suite does (Xvfb, a private sound server). The tick opens FINAL.WAV to
play the final cue: the kernel tells of that opening at once (inotify), which dates the tick to a millisecond or so
without slowing the program. The screen is read a few hundred times a second from then on.

    python3 bench/clock_time_up.py --program build/default/src/app/tavelin --data data [--runs 10]
"""
import ctypes
import os
import select
import statistics
import struct
import sys
import threading
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'tests' / 'e2e'))

import layout as L  # noqa: E402
import one_run  # noqa: E402
import screen_text  # noqa: E402
import tavelin_e2e as e2e  # noqa: E402

RUNS = 10
# The goal: the screen says 0 : 0 this soon after the tick.
GOAL_MS = 100
# How long to go on reading the screen after the tick when it does not say 0 : 0.
PATIENCE = 3.0


class OpenWatch:
    """Tells when a file named `name` in `folder` is first opened, as a monotonic time, from a thread of its own."""

    IN_OPEN = 0x20

    def __init__(self, folder, name):
        self._libc = ctypes.CDLL(None, use_errno=True)
        self._fd = self._libc.inotify_init1(os.O_NONBLOCK)
        if self._fd < 0 or self._libc.inotify_add_watch(self._fd, bytes(folder), self.IN_OPEN) < 0:
            raise OSError(ctypes.get_errno(), f'cannot watch {folder}')
        self._name = name.encode()
        self.opened = None
        self._done = False
        self._thread = threading.Thread(target=self._watch, daemon=True)
        self._thread.start()

    def _watch(self):
        while not self._done and self.opened is None:
            ready, _, _ = select.select([self._fd], [], [], 0.1)
            if not ready:
                continue
            now = time.monotonic()
            data = os.read(self._fd, 65536)
            pos = 0
            while pos < len(data):
                _, _, _, length = struct.unpack_from('iIII', data, pos)
                name = data[pos + 16:pos + 16 + length].rstrip(b'\0')
                if name == self._name:
                    self.opened = now
                pos += 16 + length

    def close(self):
        self._done = True
        self._thread.join()
        os.close(self._fd)


class ClockTimeUp(e2e.EndToEnd):
    """The suite's X server, sound server and program runs; only the test below is run."""

    def run_once(self, run):
        program = e2e.Program(self, minutes=1, name=f'run{run:02d}')
        final = OpenWatch(program.folder / 'sonidos', 'FINAL.WAV')
        try:
            sheet, windows = self.open_sheet(program, by_keyboard=True)
            # The first row entered and left empty: no verdict cue follows the final one, which plays whole.
            self.click_answer_box(sheet, 1)
            grabber = screen_text.Grabber(self.x.display)
            rect = sheet.control(L.SHEET_CLOCK)
            deadline = time.monotonic() + 75
            zero_seen, shown = None, None
            try:
                while time.monotonic() < deadline:
                    shown = screen_text.read_text(grabber.grab(rect))
                    now = time.monotonic()
                    if shown == '0:0':
                        zero_seen = now
                        break
                    if final.opened is not None and now > final.opened + PATIENCE:
                        break
                    time.sleep(0.002)
            finally:
                grabber.close()
            program.keep(self.x.shot(), 'time-up')
            self.leave(program, sheet, windows)
        finally:
            final.close()
        if final.opened is None or zero_seen is None:
            return None, shown
        return (zero_seen - final.opened) * 1000, shown

    def test_time_up(self):
        delays = []
        for run in range(RUNS):
            delay, shown = self.run_once(run)
            delays.append(delay)
            told = 'never' if delay is None else f'{delay:6.1f} ms'
            print(f'  run {run + 1:2d}: 0 : 0 on the screen after the tick: {told} (last read: "{shown}")', flush=True)
        seen = [d for d in delays if d is not None]
        within = sum(1 for d in seen if d <= GOAL_MS)
        print(f'\n{within} of {RUNS} runs showed 0 : 0 within {GOAL_MS} ms of the tick; '
              f'{RUNS - len(seen)} never showed it')
        if seen:
            print(f'  tick to 0 : 0 on the screen: median {statistics.median(seen):.1f} ms, '
                  f'min {min(seen):.1f} ms, max {max(seen):.1f} ms')
        self.assertEqual(within, RUNS)


def main():
    def case(args):
        global RUNS
        RUNS = args.runs
        return ClockTimeUp('test_time_up')
    one_run.run(__doc__, 'clock-time-up', case, [('--runs', RUNS, 'how many one-minute exams to run')])


if __name__ == '__main__':
    main()
