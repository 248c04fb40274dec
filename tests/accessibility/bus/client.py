"""One AT-SPI client that stays connected while the program runs, as a screen reader does. It
reads through libatspi's cache, so what it sees is what a screen reader that has been listening
all along believes; it records focus changes and announcements as they arrive, and it presses
keys on the X display."""

import subprocess
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi, GLib  # noqa: E402

from desktop import PATIENCE  # noqa: E402

SCREEN_NAMES = ('登录', '首页', '24点练习', '凑数练习', '练习进度')


class Client:
    def __init__(self, application_name):
        import pyatspi  # connects to the accessibility bus of the desktop now in DISPLAY
        self.at = pyatspi
        self.application_name = application_name
        self.announcements = []
        self.focused = None  # the object the last focus event named
        self.focus_events = 0
        self.at.Registry.registerEventListener(
            self._heard, 'object:state-changed', 'object:property-change:accessible-name',
            'object:announcement', 'focus:')

    def close(self):
        self.at.Registry.deregisterEventListener(
            self._heard, 'object:state-changed', 'object:property-change:accessible-name',
            'object:announcement', 'focus:')

    # --- events ---------------------------------------------------------------------------
    def _heard(self, event):
        kind = event.type
        if kind == 'object:announcement':
            self.announcements.append(str(event.any_data))
        elif kind.startswith('object:state-changed:showing') and event.detail1 == 1:
            if self.role(event.source) == 'notification':
                self.announcements.append(event.source.name)
        elif (kind.startswith('object:state-changed:focused') and event.detail1 == 1) \
                or kind.startswith('focus:'):
            self.focused = event.source
            self.focus_events += 1

    @staticmethod
    def run(work):
        """Runs `work()` inside libatspi's main loop and returns what it returns. A screen reader
        lives in that loop, and only there does libatspi keep its cache of names and states, so
        only there does the client believe what a screen reader would."""
        outcome = []

        def body():
            try:
                outcome.append((True, work()))
            except BaseException as error:  # handed to the caller outside the loop
                outcome.append((False, error))
            Atspi.event_quit()
            return False

        GLib.idle_add(body)
        Atspi.event_main()
        done, value = outcome[0]
        if not done:
            raise value
        return value

    def pump(self, seconds=0.4):
        """Lets events arrive for `seconds` (within `run`)."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.01)

    def wait(self, probe, accept=bool, timeout=PATIENCE):
        """Lets events arrive (within `run`) until `accept(probe())` or `timeout` seconds have
        passed, and returns the last probe. A check waits this way for what it expects, however
        long a busy machine takes. An accessible is false when it has no children: test it
        against None."""
        deadline = time.monotonic() + timeout
        while True:
            value = probe()
            if accept(value) or time.monotonic() > deadline:
                return value
            self.pump(0.1)

    def take_announcements(self):
        taken, self.announcements = self.announcements, []
        return taken

    # --- the tree ---------------------------------------------------------------------------
    def application(self, timeout=PATIENCE):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for app in self.at.Registry.getDesktop(0):
                if app is not None and app.name == self.application_name:
                    return app
            self.pump(0.2)
        raise RuntimeError('the program did not join the accessibility bus')

    @staticmethod
    def role(accessible):
        try:
            return accessible.getRoleName()
        except Exception:  # gone from the bus
            return ''

    def states(self, accessible):
        state = accessible.getState()
        return {name for name, value in (('showing', self.at.STATE_SHOWING),
                                         ('visible', self.at.STATE_VISIBLE),
                                         ('focused', self.at.STATE_FOCUSED),
                                         ('focusable', self.at.STATE_FOCUSABLE),
                                         ('enabled', self.at.STATE_ENABLED),
                                         ('checked', self.at.STATE_CHECKED))
                if state.contains(value)}

    def extents(self, accessible):
        """Where `accessible` is on the screen: (x, y, width, height)."""
        box = accessible.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def walk(self, accessible, showing_only=True):
        """`accessible` and everything below it in reading order (depth first)."""
        yield accessible
        for child in accessible:
            if child is None:
                continue
            if showing_only and 'showing' not in self.states(child):
                continue
            yield from self.walk(child, showing_only)

    def screens(self):
        """Every screen the program has made, shown or not: name -> accessible."""
        found = {}
        for accessible in self.walk(self.application(), showing_only=False):
            if self.role(accessible) == 'panel' and accessible.name in SCREEN_NAMES:
                found.setdefault(accessible.name, accessible)
        return found

    def front_screen(self):
        """The one screen both showing and visible, or None."""
        front = [name for name, screen in self.screens().items()
                 if {'showing', 'visible'} <= self.states(screen)]
        return front[0] if len(front) == 1 else None

    def find(self, role, name, within=None):
        for accessible in self.walk(within or self.application()):
            if self.role(accessible) == role and accessible.name == name:
                return accessible
        return None

    def press(self, role, name, within=None):
        """Runs the default action of the showing object `role` "name", as switch access does,
        once it shows."""
        target = self.wait(lambda: self.find(role, name, within), lambda found: found is not None)
        if target is None:
            raise AssertionError('nothing showing is %s "%s"' % (role, name))
        target.queryAction().doAction(0)
        self.pump()

    def controls(self, within):
        """The showing, enabled objects under `within` that act on request or that hold text to
        read with the keyboard."""
        found = []
        for accessible in self.walk(within):
            states = self.states(accessible)
            if accessible is within or 'enabled' not in states or self.role(accessible) == 'scroll bar':
                continue
            if self.role(accessible) == 'text' and 'focusable' in states:
                found.append(accessible)
                continue
            try:
                if accessible.queryAction().nActions > 0:
                    found.append(accessible)
            except NotImplementedError:
                pass
        return found

    def describe(self, accessible):
        return '%s "%s"' % (self.role(accessible), accessible.name) if accessible else 'nothing'

    # --- keys -------------------------------------------------------------------------------
    def keys(self, *names, pause=0.4):
        """Presses keys on the focused window (xdotool names: Tab, shift+Tab, space, 1, plus),
        letting events arrive for `pause` seconds after each."""
        for name in names:
            subprocess.run(['xdotool', 'key', '--clearmodifiers', name], check=True)
            self.pump(pause)
