"""How long a cue takes to be heard: from the click or key that asks for it to its first sample on the recording.

Runs the built program the way the end-to-end suite does (Xvfb, a private sound server recorded by parec) and asks
for cues many times. Where each request falls on the recording is read from how much had been recorded when it was
made, so the figures include the recorder's own buffering (about 20 ms), the same in every run.

    python3 bench/cue_latency.py --program build/default/src/app/tavelin --data data [--scrolls 30]
"""
import os
import statistics
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'tests' / 'e2e'))

import layout as L  # noqa: E402
import one_run  # noqa: E402
import sound  # noqa: E402
import tavelin_e2e as e2e  # noqa: E402

SCROLLS = 30


def recorded_seconds(program):
    return os.path.getsize(program.recording.path) / 2 / sound.RATE


class CueLatency(e2e.EndToEnd):
    """The suite's X server, sound server and program runs; only the test below is run."""

    def test_latency(self):
        program = e2e.Program(self, minutes=30)
        requests = []  # (cue expected, where on the recording it was asked for)

        splash, _ = self.window(e2e.TITLE, L.size_in_pixels(L.SPLASH_SIZE))
        self.wait_focus(splash)
        self.x.key('Return')
        setup, _ = self.window(e2e.TITLE, L.size_in_pixels(L.SETUP_SIZE), known=[splash])
        self.wait_focus(setup)
        time.sleep(e2e.CUE_SPACING)
        requests.append(('CONTINUAR', recorded_seconds(program)))
        self.x.key('Return')
        _, geometry = self.window(e2e.SHEET_NAME, L.size_in_pixels(L.SHEET_SIZE))
        sheet = L.Sheet(geometry)
        time.sleep(e2e.CUE_SPACING)
        requests.append(('ADELANTE', recorded_seconds(program)))
        self.x.click(*L.centre(sheet.control(L.SHEET_INICIO)))
        time.sleep(e2e.CUE_SPACING)
        for i in range(SCROLLS):
            button = L.SHEET_SCROLL_DOWN if i % 2 == 0 else L.SHEET_SCROLL_UP
            requests.append(('ARRIBAABAJO', recorded_seconds(program)))
            self.x.click(*L.centre(sheet.control(button)))
            time.sleep(e2e.CUE_SPACING)

        heard = program.recording.stop()
        delays, missed = [], []
        for name, asked in requests:
            start = next((start for cue, start, _ in heard if cue == name and start >= asked - 0.05), None)
            if start is None or start - asked > e2e.CUE_SPACING:
                missed.append(name)
            else:
                delays.append((name, (start - asked) * 1000))
            if start is not None:
                heard = [h for h in heard if h[1] > start]
        ms = [d for _, d in delays]
        print(f'\n{len(ms)} cues heard of {len(requests)} asked for; missed: {missed or "none"}')
        for name, d in delays[:2]:
            print(f'  {name:<12} {d:6.1f} ms')
        print(f'  request to first sample: median {statistics.median(ms):.1f} ms, mean {statistics.mean(ms):.1f} ms, '
              f'min {min(ms):.1f} ms, max {max(ms):.1f} ms')
        self.assertEqual(missed, [])


def main():
    def case(args):
        global SCROLLS
        SCROLLS = args.scrolls
        return CueLatency('test_latency')
    one_run.run(__doc__, 'cue-latency', case, [('--scrolls', SCROLLS, 'how many scroll cues to ask for')])


if __name__ == '__main__':
    main()
