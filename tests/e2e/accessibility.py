"""The desktop's accessibility service on a private session bus: the bus, its accessibility bus and the registry."""
import os
import signal
import subprocess
import time

from processes import end, spawn

# Every process of the service is told to end with a SIGTERM when the suite dies, so that the launcher still takes
# its own accessibility bus down with it.
_LAUNCHER = '/usr/libexec/at-spi-bus-launcher'
_REGISTRY = '/usr/libexec/at-spi2-registryd'


def _children(pid):
    """The direct children of a process, read from /proc; empty once it is gone."""
    found = []
    try:
        for task in os.listdir(f'/proc/{pid}/task'):
            with open(f'/proc/{pid}/task/{task}/children') as f:
                found += [int(p) for p in f.read().split()]
    except OSError:
        pass
    return found


def _alive(pid):
    try:
        with open(f'/proc/{pid}/stat') as f:
            # A zombie has ended; it only waits for its parent to collect it.
            return f.read().rsplit(')', 1)[1].split()[0] != 'Z'
    except OSError:
        return False


def _end_pid(pid, timeout=5.0):
    """Ends a process this suite started indirectly (a child of the launcher), by its id."""
    if not _alive(pid):
        return
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.monotonic() + timeout
    while _alive(pid) and time.monotonic() < deadline:
        time.sleep(0.05)
    if _alive(pid):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


class AccessibilityBus:
    """A session bus of its own, with the accessibility bus launcher and the registry on it.

    `env` is what a program and a reader need to meet on it. stop() ends every process started here, the ones the
    launcher started included, and checks that none is left."""

    def __init__(self, folder, display_env):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)
        runtime = folder / 'runtime'
        runtime.mkdir(mode=0o700, exist_ok=True)
        self._log = open(folder / 'bus.log', 'wb')
        self._procs = []
        self._started = []
        base = {**os.environ, **display_env, 'XDG_RUNTIME_DIR': str(runtime), 'HOME': str(folder)}
        # Nothing on this machine's own session must be reached by mistake.
        base.pop('DBUS_SESSION_BUS_ADDRESS', None)
        base.pop('AT_SPI_BUS_ADDRESS', None)
        try:
            self.session = self._start_session_bus(base)
            self.env = {**display_env, 'DBUS_SESSION_BUS_ADDRESS': self.session, 'XDG_RUNTIME_DIR': str(runtime)}
            env = {**base, **self.env}
            self._launcher = self._spawn([_LAUNCHER, '--launch-immediately'], env)
            self.a11y = self._wait_for_a11y_bus(env)
            # The address is not handed on: a program given it directly never makes itself known to the registry.
            self._spawn([_REGISTRY], {**env, 'AT_SPI_BUS_ADDRESS': self.a11y})
            self._wait_for_registry(env)
        except BaseException:
            self.stop()
            raise

    def _spawn(self, args, env, **options):
        proc = spawn(args, env=env, stdout=options.pop('stdout', self._log), stderr=subprocess.STDOUT,
                     die_signal=signal.SIGTERM, **options)
        self._procs.append(proc)
        return proc

    def _start_session_bus(self, env):
        read_end, write_end = os.pipe()
        self._spawn(['dbus-daemon', '--session', '--nofork', '--nosyslog', f'--print-address={write_end}'], env,
                    pass_fds=(write_end,))
        os.close(write_end)
        address = b''
        deadline = time.monotonic() + 20
        with os.fdopen(read_end, 'rb', buffering=0) as pipe:
            while not address.endswith(b'\n') and time.monotonic() < deadline:
                piece = pipe.read(256)
                if not piece:
                    break
                address += piece
        if not address.strip():
            raise RuntimeError('the session bus did not start')
        return address.decode().strip()

    def _call(self, env, *args, address=None):
        bus = [f'--bus={address}'] if address else ['--session']
        result = subprocess.run(['dbus-send', *bus, '--print-reply', *args], env=env, capture_output=True,
                                text=True, timeout=10)
        return result.stdout if result.returncode == 0 else None

    def _wait_for_a11y_bus(self, env):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            if self._launcher.poll() is not None:
                raise RuntimeError('the accessibility bus launcher ended: ' + self.log())
            # Asked before the launcher holds its name, the session bus would start a launcher of its own.
            owned = self._call(env, '--dest=org.freedesktop.DBus', '/org/freedesktop/DBus',
                               'org.freedesktop.DBus.NameHasOwner', 'string:org.a11y.Bus')
            if not owned or 'boolean true' not in owned:
                time.sleep(0.1)
                continue
            reply = self._call(env, '--dest=org.a11y.Bus', '/org/a11y/bus', 'org.a11y.Bus.GetAddress')
            if reply and 'string "' in reply:
                address = reply.split('string "', 1)[1].split('"', 1)[0]
                if address:
                    # The launcher's own children (the accessibility bus) are ended by id at the stop.
                    self._started += _children(self._launcher.pid)
                    return address
            time.sleep(0.1)
        raise RuntimeError('the accessibility bus did not answer: ' + self.log())

    def _wait_for_registry(self, env):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            reply = self._call(env, '--dest=org.freedesktop.DBus', '/org/freedesktop/DBus',
                               'org.freedesktop.DBus.NameHasOwner', 'string:org.a11y.atspi.Registry',
                               address=self.a11y)
            if reply and 'boolean true' in reply:
                return
            time.sleep(0.1)
        raise RuntimeError('the accessibility registry did not start: ' + self.log())

    def log(self):
        self._log.flush()
        return (self.folder / 'bus.log').read_text(errors='replace')

    def stop(self):
        """Ends the registry, the launcher (which ends its accessibility bus) and the session bus, in that order."""
        for proc in reversed(self._procs):
            self._started += [pid for pid in _children(proc.pid) if pid not in self._started]
            end(proc)
        for pid in self._started:
            _end_pid(pid)
        self._procs = []
        self._log.close()
        left = [pid for pid in self._started if _alive(pid)]
        self._started = []
        if left:
            raise RuntimeError(f'processes of the accessibility service still running: {left}')
