#!/usr/bin/env bash
# Shows Tallyo as a screen reader meets it: runs the program under Xvfb on a private
# accessibility bus, performs the given steps through the desktop accessibility interfaces and
# prints the tree of what is showing after each "dump", and every announcement on the way.
#   scripts/accessibility-tree.sh [build/debug/tallyo] dump "push button:自己练习" dump ...
# A step "ROLE:NAME" performs the default action of the showing object with that role and name.
# Needs xvfb, dbus-x11, at-spi2-core and python3-pyatspi.
set -euo pipefail

program=build/debug/tallyo
if [[ $# -gt 0 && -x "$1" ]]; then program=$1; shift; fi
[[ $# -gt 0 ]] || set -- dump

if [[ -z "${TALLYO_TREE_INNER:-}" ]]; then
  exec env TALLYO_TREE_INNER=1 xvfb-run -a -s '-screen 0 1024x900x24' \
    dbus-run-session -- "$0" "$program" "$@"
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 1
"$program" >/dev/null 2>&1 &
app=$!
trap 'kill $app $launcher 2>/dev/null || true' EXIT

/usr/bin/python3 - "$@" <<'PY'
import sys
import pyatspi
from gi.repository import GLib

steps = sys.argv[1:]

def showing(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)

def program():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name and 'tallyo' in a.name.lower():
            return a
    return None

def describe(o):
    state = o.getState()
    flags = [word for word, on in (('disabled', not state.contains(pyatspi.STATE_ENABLED)),
                                   ('checked', state.contains(pyatspi.STATE_CHECKED)),
                                   ('selected', state.contains(pyatspi.STATE_SELECTED))) if on]
    extra = ''
    try:
        extra += ' value=%g' % o.queryValue().currentValue
    except NotImplementedError:
        pass
    try:
        actions = o.queryAction()
        if actions.nActions:
            extra += ' actions=' + '/'.join(actions.getName(i) for i in range(actions.nActions))
    except NotImplementedError:
        pass
    return '%s "%s"%s%s' % (o.getRoleName(), o.name, ' [' + ','.join(flags) + ']' if flags else '', extra)

def dump(o, depth=0):
    if depth > 1 and not showing(o):
        return
    print('  ' * depth + describe(o))
    for child in o:
        if child is not None:
            dump(child, depth + 1)

def find(o, role, name):
    if o.getRoleName() == role and o.name == name and showing(o):
        return o
    for child in o:
        found = find(child, role, name) if child is not None else None
        if found:
            return found
    return None

def heard(event):
    if event.type.startswith('object:state-changed:showing') and event.detail1 == 1 \
            and event.source.getRoleName() == 'notification':
        print('    announced: ' + event.source.name, flush=True)

listening = False

def step():
    global listening
    app = program()
    if app is None:
        return True  # not up yet
    if not listening:
        # Listening to name changes keeps the client's cache of names fresh, as a screen
        # reader does.
        pyatspi.Registry.registerEventListener(heard, 'object:state-changed:showing',
                                               'object:property-change:accessible-name')
        listening = True
        return True
    if not steps:
        pyatspi.Registry.stop()
        return False
    what = steps.pop(0)
    if what == 'dump':
        print('=' * 40)
        dump(app)
    else:
        role, name = what.split(':', 1)
        target = find(app, role, name)
        print('>>> %s "%s"%s' % (role, name, '' if target else ': nothing showing has that name'))
        if target:
            target.queryAction().doAction(0)
    sys.stdout.flush()
    return True

GLib.timeout_add(1000, step)
pyatspi.Registry.start()
PY
