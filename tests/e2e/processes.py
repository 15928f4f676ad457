"""Child processes that end with the suite, even when the suite itself is killed (a test timeout)."""
import ctypes
import signal
import subprocess

_PR_SET_PDEATHSIG = 1


def spawn(args, die_signal=signal.SIGKILL, **options):
    """Starts a child that gets `die_signal` when the suite ends; SIGTERM lets it take its own children down."""
    def die_with_parent():
        ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, die_signal)
    return subprocess.Popen(args, preexec_fn=die_with_parent, **options)


def end(proc):
    """Asks a child to end, and makes it end if it does not within a few seconds."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
