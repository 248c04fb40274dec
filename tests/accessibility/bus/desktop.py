"""A private X desktop as a screen-reader user has one: Xvfb, a session bus, the AT-SPI bus
launcher and openbox, started in this order and ended in reverse by `close`. Each process gets a
process group of its own, so ending it also ends what it started (the accessibility bus, the
registry)."""

import importlib.util
import os
import shutil
import signal
import subprocess
import time

BUS_LAUNCHER = '/usr/libexec/at-spi-bus-launcher'
# Seconds anything here gets to come up or to answer: moments on an idle machine, far longer on a
# busy one.
PATIENCE = 60
# Set for every process started here, whatever the caller's environment says, so that it draws on
# this desktop's X server: Qt on X (its offscreen platform has no accessibility bridge), GTK on X.
X_SESSION = {'QT_QPA_PLATFORM': 'xcb', 'GDK_BACKEND': 'x11', 'XDG_SESSION_TYPE': 'x11'}
# Dropped for them: a Wayland display or an accessibility bus of the caller's own session, which
# would be used in place of this desktop's.
OTHER_SESSION = ('WAYLAND_DISPLAY', 'AT_SPI_BUS_ADDRESS')
TOOLS = ('Xvfb', 'dbus-daemon', 'dbus-send', 'openbox', 'xdotool', 'xprop')


def missing_tools():
    """What this machine lacks for a desktop and a client; scripts/setup.sh installs it all."""
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    if importlib.util.find_spec('pyatspi') is None:
        missing.append('python3-pyatspi')
    return missing


def _read_line(fd, timeout):
    """The first line a child writes to the pipe `fd` (closed afterwards)."""
    deadline = time.monotonic() + timeout
    data = b''
    os.set_blocking(fd, False)
    try:
        while b'\n' not in data:
            if time.monotonic() > deadline:
                raise RuntimeError('no answer on the start-up pipe')
            try:
                chunk = os.read(fd, 256)
            except BlockingIOError:
                time.sleep(0.02)
                continue
            if not chunk:
                break
            data += chunk
    finally:
        os.close(fd)
    return data.decode().strip()


class Desktop:
    def __init__(self, log_path=os.devnull):
        self.processes = []
        self.log = open(log_path, 'ab')

    def start(self, argv, env=None, **options):
        """Starts `argv` on this desktop, in `env` (by default this process's environment) set
        for X."""
        env = dict(os.environ if env is None else env, **X_SESSION)
        for name in OTHER_SESSION:
            env.pop(name, None)
        process = subprocess.Popen(argv, start_new_session=True, stdin=subprocess.DEVNULL,
                                   stdout=self.log, stderr=self.log, env=env, **options)
        self.processes.append(process)
        return process

    def _start_reporting(self, argv_with_fd):
        """Starts a process that writes one line (its display or address) to a pipe."""
        read_end, write_end = os.pipe()
        self.start(argv_with_fd(write_end), pass_fds=(write_end,))
        os.close(write_end)
        return _read_line(read_end, PATIENCE)

    def open(self):
        try:
            self._open()
        except BaseException:
            self.close()
            raise
        return self

    def _open(self):
        display = self._start_reporting(lambda fd: [
            'Xvfb', '-displayfd', str(fd), '-screen', '0', '1024x900x24', '-nolisten', 'tcp',
            '-noreset'])
        os.environ['DISPLAY'] = ':' + display
        self._wait_for(['xprop', '-root', '-len', '0'], 'Xvfb on display :' + display)
        address = self._start_reporting(lambda fd: [
            'dbus-daemon', '--session', '--nofork', '--nopidfile', '--print-address=%d' % fd])
        os.environ['DBUS_SESSION_BUS_ADDRESS'] = address
        os.environ.pop('AT_SPI_BUS_ADDRESS', None)  # the client here asks this session bus too
        self.start([BUS_LAUNCHER, '--launch-immediately'])
        # Asked without starting it: the session bus would start a second launcher.
        self._wait_for(['dbus-send', '--session', '--print-reply', '--dest=org.freedesktop.DBus',
                        '/org/freedesktop/DBus', 'org.freedesktop.DBus.NameHasOwner',
                        'string:org.a11y.Bus'], 'the accessibility bus launcher',
                       lambda out: b'boolean true' in out)
        self.start(['openbox'])
        self._wait_for(['xprop', '-root', '_NET_SUPPORTING_WM_CHECK'], 'openbox',
                       lambda out: b'window id' in out)

    def _wait_for(self, argv, what, accept=lambda out: True):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=self.log)
            if done.returncode == 0 and accept(done.stdout):
                return
            time.sleep(0.1)
        raise RuntimeError(what + ' did not come up')

    def end(self, process):
        """Ends `process` and its process group: politely, then for sure."""
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                pass
        try:
            os.killpg(process.pid, signal.SIGKILL)  # children left in the group
        except ProcessLookupError:
            pass
        process.wait()

    def close(self):
        for process in reversed(self.processes):
            self.end(process)
        self.processes.clear()
        self.log.close()

    def __enter__(self):
        return self.open()

    def __exit__(self, *exc):
        self.close()
