"""How soon the screen shows "0 : 0" once the time is up: from the clock tick that finds no time left to the first
moment the clock, read back from the screen, says 0 : 0, in one-minute exams with a sound server playing the cues.

Runs the built program the way the end-to-end suite does (Xvfb, a private sound server), traced by strace for the
one system call that marks the tick: the tick opens FINAL.WAV to play the final cue, and strace stamps that with the
wall-clock time. The screen is read a few hundred times a second from then on.

    python3 bench/clock_time_up.py --program build/default/src/app/tavelin --data data [--runs 10]
"""
import argparse
import os
import re
import statistics
import sys
import time
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'tests' / 'e2e'))

import layout as L  # noqa: E402
import screen_text  # noqa: E402
import tavelin_e2e as e2e  # noqa: E402
from processes import end, spawn  # noqa: E402

RUNS = 10
# The goal: the screen says 0 : 0 this soon after the tick.
GOAL_MS = 100
# How long to go on reading the screen after the tick when it does not say 0 : 0.
PATIENCE = 3.0


def tick_time(trace):
    """The wall-clock time at which the traced program opened its final cue, or None."""
    for line in trace.read_text(errors='replace').splitlines():
        match = re.match(r'\d+\s+(\d+\.\d+)\s+open.*FINAL\.WAV', line, re.IGNORECASE)
        if match:
            return float(match.group(1))
    return None


class ClockTimeUp(e2e.EndToEnd):
    """The suite's X server, sound server and program runs; only the test below is run."""

    def run_once(self, run):
        program = e2e.Program(self, minutes=1, name=f'run{run:02d}')
        # The tracer attaches to the program already running, with a filter that stops it at no other call.
        tracer = spawn(['strace', '-f', '-ttt', '--seccomp-bpf', '-e', 'trace=open,openat', '-o', str(program.trace),
                        '-p', str(program.proc.pid)])
        try:
            sheet, windows = self.open_sheet(program, by_keyboard=True)
            # The first row entered and left empty: no verdict cue follows the final one, which plays whole.
            self.click_answer_box(sheet, 1)
            grabber = screen_text.Grabber(self.x.display)
            rect = sheet.control(L.SHEET_CLOCK)
            deadline = time.monotonic() + 75
            zero_seen, tick = None, None
            try:
                while time.monotonic() < deadline:
                    text = screen_text.read_text(grabber.grab(rect))
                    now = time.time()
                    if text == '0:0' and zero_seen is None:
                        zero_seen = now
                    if tick is None and text in ('0:1', '0:0'):
                        tick = tick_time(program.trace)
                    if zero_seen is not None or (tick is not None and now > tick + PATIENCE):
                        break
                    time.sleep(0.002)
                shown = text
            finally:
                grabber.close()
            tick = tick or tick_time(program.trace)
            program.keep(self.x.shot(), 'time-up')
            self.leave(program, sheet, windows)
        finally:
            end(tracer)
        if tick is None:
            return None, shown
        return (None if zero_seen is None else (zero_seen - tick) * 1000), shown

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
    global RUNS
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--program', type=Path, required=True, help='the built tavelin executable')
    parser.add_argument('--data', type=Path, required=True, help='the sample data folder (for the animated picture)')
    parser.add_argument('--runs', type=int, default=RUNS, help='how many one-minute exams to run')
    args = parser.parse_args()
    RUNS = args.runs
    artifacts = Path(os.environ.get('TMPDIR', '/tmp')) / f'tavelin-clock-time-up-{os.getpid()}'
    e2e.ARGS = argparse.Namespace(program=args.program.resolve(), data=args.data.resolve(), artifacts=artifacts)
    artifacts.mkdir(parents=True)
    result = unittest.TextTestRunner(verbosity=1).run(unittest.TestSuite([ClockTimeUp('test_time_up')]))
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == '__main__':
    main()
