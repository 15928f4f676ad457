"""A desktop a blind student would use: a window manager and Debian's screen reader, whose spoken words are heard.

Runs on a private X server and the private session and accessibility buses of AccessibilityBus. The screen reader
speaks into an ear (a file of utterances, see orca_launch.py) rather than a synthesiser: no speech server runs."""
import json
import os
import re
import signal
import subprocess
import time
from pathlib import Path

from processes import end, spawn
from xsession import wait_until

HERE = Path(__file__).resolve().parent
# The screen reader's modules are for the system's own interpreter.
SYSTEM_PYTHON = '/usr/bin/python3'


class WindowManager:
    """Openbox with its stock settings, as a plain desktop has it: it gives windows the focus and frames."""

    def __init__(self, folder, env):
        folder.mkdir(parents=True, exist_ok=True)
        self._env = {**os.environ, **env, 'HOME': str(folder)}
        self._log = open(folder / 'openbox.log', 'wb')
        self.proc = spawn(['openbox', '--sm-disable'], env=self._env, stdout=self._log, stderr=subprocess.STDOUT)
        try:
            wait_until('the window manager to take the screen', self._managing, timeout=30, interval=0.2)
        except BaseException:
            self.stop()
            raise

    def _managing(self):
        if self.proc.poll() is not None:
            raise RuntimeError('openbox ended at its start')
        result = subprocess.run(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], env=self._env, capture_output=True,
                                text=True, timeout=10)
        return 'window id #' in result.stdout

    def stop(self):
        end(self.proc)
        self._log.close()


class Utterance:
    def __init__(self, entry):
        self.time, self.kind, self.text = entry['t'], entry['kind'], entry['text']

    def __repr__(self):
        return f'{self.kind}:{self.text!r}'


class Ear:
    """What the screen reader has spoken so far, in order. A mark is a place in it; waits read on from a mark."""

    def __init__(self, path):
        self.path = path
        self._heard = []
        self._rest = b''
        self._read_at = 0

    def _read(self):
        try:
            with open(self.path, 'rb') as f:
                f.seek(self._read_at)
                data = f.read()
        except FileNotFoundError:
            return
        self._read_at += len(data)
        lines = (self._rest + data).split(b'\n')
        self._rest = lines.pop()
        self._heard += [Utterance(json.loads(line)) for line in lines if line.strip()]

    def mark(self):
        self._read()
        return len(self._heard)

    def since(self, mark, kinds=('speech',)):
        self._read()
        return [u for u in self._heard[mark:] if u.kind in kinds]

    def said(self, mark):
        """The words spoken since `mark`, one utterance a line."""
        return '\n'.join(u.text for u in self.since(mark))

    def wait_for(self, pattern, mark, timeout=20):
        """Waits until an utterance since `mark` matches the regular expression; returns the place just after it."""
        regex = re.compile(pattern)

        def heard():
            self._read()
            for i, u in enumerate(self._heard[mark:]):
                if u.kind == 'speech' and regex.search(u.text):
                    return mark + i + 1
            return None
        try:
            return wait_until(f'the screen reader to say /{pattern}/', heard, timeout=timeout, interval=0.1)
        except AssertionError:
            raise AssertionError(f'the screen reader never said /{pattern}/; it said:\n{self.said(mark)}') from None

    def wait_quiet(self, seconds=1.0, timeout=20):
        """Waits until the screen reader has said nothing for `seconds`: whatever a key set off has been spoken."""
        deadline = time.monotonic() + timeout
        count, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.mark()
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return count
        return count

    def transcript(self):
        self._read()
        return [u for u in self._heard if u.kind != 'stop']


class ScreenReader:
    """Debian's Orca with settings of its own in `folder`, its debug log and its ear there too."""

    def __init__(self, folder, env, language='es'):
        folder.mkdir(parents=True, exist_ok=True)
        self.folder = folder
        prefs = folder / 'prefs'
        prefs.mkdir(exist_ok=True)
        runtime = folder / 'runtime'
        runtime.mkdir(mode=0o700, exist_ok=True)
        self.ear = Ear(folder / 'ear.jsonl')
        self.debug_log = folder / 'orca-debug.log'
        reader_env = {**os.environ, **env, 'HOME': str(folder), 'XDG_RUNTIME_DIR': str(runtime),
                      'XDG_CONFIG_HOME': str(folder / 'config'), 'XDG_DATA_HOME': str(folder / 'data'),
                      'LANGUAGE': language, 'LC_ALL': 'C.UTF-8',
                      # No speech server is started or reached: the ear hears the words before it would be.
                      'SPEECHD_ADDRESS': f'unix_socket:{runtime / "speechd.sock"}', 'SPEECHD_CMD': '/bin/false'}
        self._log = open(folder / 'orca.log', 'wb')
        self.proc = spawn([SYSTEM_PYTHON, '-B', str(HERE / 'orca_launch.py'), '--prefs', str(prefs),
                           '--ear', str(self.ear.path), '--debug-log', str(self.debug_log)],
                          env=reader_env, stdout=self._log, stderr=subprocess.STDOUT, die_signal=signal.SIGTERM)
        try:
            # The reader says it is on once it listens to the desktop.
            wait_until('the screen reader to start', self._started, timeout=60, interval=0.2)
        except BaseException:
            self.stop()
            raise

    def _started(self):
        if self.proc.poll() is not None:
            raise RuntimeError('the screen reader ended at its start: ' + self.log())
        return self.ear.since(0)

    def debug_mark(self):
        """Where the reader's debug log ends now."""
        return self.debug_log.stat().st_size if self.debug_log.exists() else 0

    def dropped_since(self, mark):
        """The reader's own words, in its debug log since `mark`, for each time it fell too far behind the program
        and dropped what it had not yet read."""
        with open(self.debug_log, 'rb') as log:
            log.seek(mark)
            return [line for line in log.read().decode(errors='replace').splitlines() if 'events pruned' in line]

    def log(self):
        self._log.flush()
        return (self.folder / 'orca.log').read_text(errors='replace')

    def stop(self):
        end(self.proc)
        self._log.close()
