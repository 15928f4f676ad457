"""A private sound server that records everything the program plays, and the pure tones that tell its cues apart."""
import array
import math
import os
import subprocess
import time
import wave

from processes import end, spawn

RATE = 44100
# Each cue file holds one pure tone; in a 10 ms window these are whole numbers of cycles, so they never blur together.
CUE_TONES = {
    'CONTINUAR': 400,
    'LIST': 600,
    'ADELANTE': 800,
    'ARRIBAABAJO': 1800,
    'ACIERTO': 1200,
    'ERROR': 1400,
    'FINAL': 1600,
}
# The sound built into the program, heard where a cue's file is missing or unplayable: a tone of 988 Hz, which a
# 10 ms window cannot tell from 1000 Hz.
HEARD_TONES = {**CUE_TONES, 'DEFAULT': 1000}
WINDOW = RATE // 100


def write_tone(path, frequency, seconds=0.3):
    """A 16-bit mono PCM tone with 5 ms ramps, so that starting and stopping it makes no click.

    Long enough to be heard although the sound server drops the last 30 to 120 ms of every cue the program plays."""
    count = int(RATE * seconds)
    ramp = RATE // 200
    samples = array.array('h', (
        int(16000 * min(1.0, i / ramp, (count - i) / ramp) * math.sin(2 * math.pi * frequency * i / RATE))
        for i in range(count)))
    with wave.open(str(path), 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


class SoundServer:
    """PulseAudio with a null sink of its own, reachable only through a socket in `folder`."""

    SINK = 'tavelin_null'

    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder / 'runtime', exist_ok=True)
        self.socket = folder / 'native'
        config = folder / 'server.pa'
        config.write_text(f'load-module module-null-sink sink_name={self.SINK}\n'
                          f'set-default-sink {self.SINK}\n'
                          f'load-module module-native-protocol-unix auth-anonymous=1 socket={self.socket}\n')
        self.env = {'PULSE_SERVER': f'unix:{self.socket}'}
        server_env = {**os.environ, 'HOME': str(folder), 'XDG_RUNTIME_DIR': str(folder / 'runtime'),
                      'PULSE_RUNTIME_PATH': str(folder / 'runtime'), 'PULSE_STATE_PATH': str(folder)}
        self._log = open(folder / 'pulseaudio.log', 'wb')
        self.proc = spawn(
            ['pulseaudio', '--daemonize=no', '--exit-idle-time=-1', '-n', '-F', str(config), '--disallow-exit',
             '--use-pid-file=no'],
            env=server_env, stdout=self._log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 20
        while subprocess.run(['pactl', 'info'], env={**os.environ, **self.env}, capture_output=True).returncode:
            if self.proc.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise RuntimeError(f'pulseaudio did not start; see {folder / "pulseaudio.log"}')
            time.sleep(0.2)

    def stop(self):
        end(self.proc)
        self._log.close()

    def record(self, path):
        return Recording(self, path)


class Recording:
    """What the null sink plays from now until stop(), as 16-bit mono samples."""

    def __init__(self, server, path):
        self.path = path
        self._file = open(path, 'wb')
        self.proc = spawn(
            ['parec', '-d', f'{server.SINK}.monitor', '--format=s16le', f'--rate={RATE}', '--channels=1',
             '--latency-msec=20'],
            env={**os.environ, **server.env}, stdout=self._file, stderr=subprocess.DEVNULL)
        # The stream is live once samples (silence) start to arrive.
        deadline = time.monotonic() + 10
        while os.path.getsize(path) == 0 and time.monotonic() < deadline:
            time.sleep(0.05)

    def discard(self):
        end(self.proc)
        self._file.close()

    def stop(self):
        """Ends the recording; returns the cues heard, in order, as (name, start in seconds, length in seconds)."""
        time.sleep(0.3)  # the last cue is still in the pipe
        self.discard()
        samples = array.array('h')
        with open(self.path, 'rb') as f:
            data = f.read()
        samples.frombytes(data[:len(data) // 2 * 2])
        return heard_cues(samples)


def window_tone(window):
    """The cue whose tone fills this window, or None for silence, a mixture or anything else."""
    energy = sum(s * s for s in window)
    if energy < len(window) * 200.0 ** 2:
        return None
    best, best_share = None, 0.0
    for name, frequency in HEARD_TONES.items():
        # Goertzel: the power of one frequency, as a share of the window's whole energy.
        coefficient = 2 * math.cos(2 * math.pi * frequency / RATE)
        s1 = s2 = 0.0
        for s in window:
            s1, s2 = s + coefficient * s1 - s2, s1
        power = s1 * s1 + s2 * s2 - coefficient * s1 * s2
        share = power / (energy * len(window) / 2)
        if share > best_share:
            best, best_share = name, share
    return best if best_share > 0.6 else None


def heard_cues(samples, longest_gap=8):
    """Runs of windows of one tone become one cue each; gaps of up to 80 ms (a stall of the sound server) are
    bridged."""
    cues = []
    gap = longest_gap + 1
    for start in range(0, len(samples) - WINDOW + 1, WINDOW):
        name = window_tone(samples[start:start + WINDOW])
        if name is None:
            gap += 1
            continue
        seconds = start / RATE
        if cues and cues[-1][0] == name and gap <= longest_gap:
            cues[-1][2] = seconds + WINDOW / RATE - cues[-1][1]
        else:
            cues.append([name, seconds, WINDOW / RATE])
        gap = 0
    return [tuple(c) for c in cues]
