"""Runs a command with a private sound server of its own (a PulseAudio null sink), as a desktop has one, and exits
with the command's status: for the tests of the sound output, which only show their faults with a real server."""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

from sound import SoundServer  # noqa: E402


def main():
    command = sys.argv[1:]
    if not command:
        sys.exit('usage: with_sound_server.py COMMAND [ARGUMENT...]')
    with tempfile.TemporaryDirectory(prefix='tavelin-sound-') as folder:
        server = SoundServer(Path(folder))
        try:
            status = subprocess.run(command, env={**os.environ, **server.env}).returncode
        finally:
            server.stop()
    sys.exit(status)


if __name__ == '__main__':
    main()
