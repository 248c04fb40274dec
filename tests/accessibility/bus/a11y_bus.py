#!/usr/bin/python3
"""Plays Tallyo on a real desktop accessibility bus, as a blind child's screen reader meets it:
a private desktop (desktop.py), the program with known first deals (tallyo_dealt), and one
client that stays connected from start to finish (client.py).

  a11y_bus.py PROGRAM SCENARIO...   runs the scenarios, each on a fresh program; fails on the first
                                    scenario that fails
  a11y_bus.py PROGRAM --report      runs every scenario and prints PASS/FAIL with what was seen
  a11y_bus.py --list                names the scenarios

Exits 77 (CTest's skip) when a needed program or module is missing."""

import os
import re
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop as desktop_module  # noqa: E402

# The 24-point hand 黑桃5 方块3 红桃2 黑桃2 ((5×2−2)×3), the medal "你真棒", the same hand again.
P24_DRAWS = '4,41,14,1,2,4,41,14,1'
P24_HAND = '黑桃5、方块3、红桃2、黑桃2'
# The sum puzzle (level 3): cards 2 3 1 9 12 8, target 30 (1+9+12+8); twice.
SUM_DEAL = '1,2,0,8,11,7,1,2,3,4,5'
SUM_DRAWS = SUM_DEAL + ',' + SUM_DEAL
SUM_PUZZLE = '目标30：2、3、1、9、12、8'
SUM_CARDS = [2, 3, 1, 9, 12, 8]  # keys 1 to 6
SIGNS = re.compile('[＋－×÷＝+*/=]')


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Session:
    """One run of the program under the connected client."""

    def __init__(self, desktop, program):
        from client import Client
        self.folder = tempfile.TemporaryDirectory(prefix='tallyo-bus-')
        # The scenarios read the Chinese texts: the program speaks Chinese whatever the machine's
        # language.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', LANGUAGE='zh_CN')
        self.desktop = desktop
        self.process = desktop.start([program, self.folder.name, P24_DRAWS, SUM_DRAWS], env=env)
        self.client = Client(os.path.basename(program))
        try:
            self.app = self.client.application()
            # The sign-in screen moves on by itself after half a second.
            self.client.wait(self.client.front_screen, lambda front: front == '首页')
            subprocess.run(['xdotool', 'search', '--sync', '--name', '^Tallyo$', 'windowactivate',
                            '--sync'], stdout=subprocess.DEVNULL, check=True)
            self.client.pump(0.5)
        except BaseException:
            self.close()
            raise

    def close(self):
        self.client.close()
        self.desktop.end(self.process)
        self.folder.cleanup()

    # --- helpers the scenarios share -----------------------------------------------------
    def screen(self, name):
        return self.client.screens().get(name)

    def arrived(self, name):
        """The screen `name`, once it has slid in and the focus has moved into it (or the wait has
        run out)."""
        c = self.client
        screen = c.wait(lambda: self.screen(name), lambda screen: screen is not None)
        c.wait(lambda: c.focused, lambda focused: inside(c, focused, screen))
        return screen

    def enter_p24_practice(self):
        self.client.press('push button', '自己练习')
        self.client.pump(1.0)
        return self.arrived('24点练习')

    def enter_sum_practice(self):
        self.client.press('page tab', '凑数')
        self.client.press('push button', '自己练习')
        self.client.pump(1.0)
        return self.arrived('凑数练习')

    def card_slots(self, screen):
        """What the six card slots show, in reading order."""
        buttons = [a.name for a in self.client.walk(screen, showing_only=False)
                   if self.client.role(a) == 'push button']
        check('加' in buttons, 'no operator "加" on the board: %s' % buttons)
        return buttons[:buttons.index('加')][-6:]  # the six card slots come before the operators

    def card_key(self, screen, name):
        """The digit key of the card slot that shows `name`, once one does."""
        def slot(slots):
            return next((str(i + 1) for i, shown in enumerate(slots)
                         if shown.split('，')[0].replace(' ', '') == name), None)

        slots = self.client.wait(lambda: self.card_slots(screen), slot)
        check(slot(slots), 'no card "%s" among the slots %s' % (name, slots))
        return slot(slots)

    def play(self, screen, *moves, pause=0.5):
        """Presses the keys of `moves`: card names, the operator keys plus minus asterisk slash, or
        the board's other keys (BackSpace, Return, h, r)."""
        for move in moves:
            keyname = move if move in ('plus', 'minus', 'asterisk', 'slash', 'BackSpace',
                                       'Return', 'h', 'r') else self.card_key(screen, move)
            self.client.keys(keyname, pause=pause)

    def pick_sum_cards(self, *numbers):
        for number in numbers:
            self.client.keys(str(SUM_CARDS.index(number) + 1), pause=1.0)

    def heard(self):
        return self.client.take_announcements()

    def hear(self, *texts):
        """What the client has heard (taken), once it holds each of `texts` or the wait has run
        out."""
        self.client.wait(lambda: self.client.announcements,
                         lambda heard: all(heard_text(heard, text) for text in texts))
        return self.heard()

    def focus(self, description):
        """What has the focus, once it is `description` (role "name") or the wait has run out."""
        c = self.client
        return c.wait(lambda: c.describe(c.focused), lambda focused: focused == description)


def heard_text(announcements, text):
    return any(text in said for said in announcements)


# --- scenarios --------------------------------------------------------------------------------
def home_is_announced(s):
    check(s.client.find('panel', '首页') is not None, 'no showing home screen "首页" in the tree')
    heard = s.hear('首页')
    check(heard_text(heard, '首页'), 'heard %r, not "首页"' % heard)


def screens_showing(s):
    """Every screen in front reports showing and visible to the client that stayed connected;
    screens not in front do not."""
    c = s.client

    def seen():
        return {screen: sorted(c.states(accessible) & {'showing', 'visible'})
                for screen, accessible in c.screens().items()}

    def expect_front(step, name):
        def alone(seen):
            return name in seen and all(states == (['showing', 'visible'] if screen == name else [])
                                        for screen, states in seen.items())

        c.pump(1.0)
        states = c.wait(seen, alone)
        check(alone(states),
              'after %s, "%s" should be alone in front; the client sees %s' % (step, name, states))

    expect_front('start', '首页')
    c.press('push button', '自己练习')
    expect_front('自己练习', '24点练习')
    c.press('push button', '退出')
    expect_front('退出', '首页')
    c.press('page tab', '凑数')
    expect_front('the 凑数 tab', '首页')
    c.press('push button', '自己练习')
    expect_front('自己练习 on the 凑数 tab', '凑数练习')
    c.press('push button', '设置')
    expect_front('设置', '凑数练习')
    c.keys('Escape')
    expect_front('Escape', '首页')


def inside(client, accessible, container):
    while accessible is not None:
        if accessible == container:
            return True
        accessible = accessible.parent
    return False


OPERATOR_NAMES = ('加', '减', '乘', '除')
CARD_NAME = re.compile(r'^((黑桃|红桃|梅花|方块) )?(\d+|[AJQK])(，.+)?$|^背面$')


def stop_name(client, accessible):
    """What a tab stop is called. The tabs of a tab bar are one stop, and so are the cards and the
    operators of a board and the lines of a list: arrows move within them."""
    role = client.role(accessible)
    if role == 'page tab':
        return role
    if role in ('list', 'list item'):
        return 'the list'
    if role == 'push button' and accessible.name in OPERATOR_NAMES:
        return 'the operators'
    if role == 'push button' and CARD_NAME.match(accessible.name):
        return 'the cards'
    return client.describe(accessible)


GROUPS = ('page tab', 'the operators', 'the cards', 'the list')


def reading_order(client, controls):
    """`controls` as a sighted reader meets them on the screen: rows from the top (a control joins
    a row when its middle lies beside the row's first control), each row from the left."""
    placed = sorted(((client.extents(a), a) for a in controls), key=lambda item: item[0][1])
    ordered = []
    while placed:
        _, first_top, _, first_height = placed[0][0]
        row_bottom = first_top + first_height - 1
        size = next((i for i, ((_, y, _, h), _) in enumerate(placed) if y + (h - 1) // 2 > row_bottom),
                    len(placed))
        ordered += [a for _, a in sorted(placed[:size], key=lambda item: item[0][0])]
        placed = placed[size:]
    return ordered


def tab_stops(client, container):
    """The stops Tab should visit under `container`, in reading order: every control, a group
    counted once where its first member stands, the tab list itself only as the holder of its
    tabs."""
    stops = []
    for accessible in reading_order(client, client.controls(container)):
        name = stop_name(client, accessible)
        if client.role(accessible) == 'page tab list' or (name in GROUPS and name in stops):
            continue
        stops.append(name)
    return stops


def tab_cycle(s, where, container):
    """Tab and Shift+Tab go round the controls showing in `container`, in reading order."""
    c = s.client
    names = tab_stops(c, container)
    check(names, '%s: no control to reach' % where)
    focused = c.wait(lambda: c.focused, lambda focused: inside(c, focused, container))
    check(focused is not None and inside(c, focused, container),
          '%s: focus is on %s, not inside it' % (where, c.describe(focused)))
    count = len(names)
    start = names.index(stop_name(c, focused)) + 1 if stop_name(c, focused) in names else 0

    def go(key, expected):
        """The stops `key` goes to, each awaited; up to the first that is not the one expected."""
        went = []
        for stop in expected:
            c.keys(key, pause=0.3)
            went.append(c.wait(lambda: stop_name(c, c.focused), lambda name: name == stop))
            if went[-1] != stop:
                break
        return went

    expected = [names[(start + i) % count] for i in range(count)]
    forward = go('Tab', expected)
    check(forward == expected,
          '%s: Tab went %s; the controls in reading order are %s' % (where, forward, names))
    expected = [names[(start - 2 - i) % count] for i in range(count)]
    backward = go('shift+Tab', expected)
    check(backward == expected, '%s: Shift+Tab went %s, not %s' % (where, backward, expected))


def tab_to(s, where, role, name):
    """Tabs to `role` "name" (arrows along the tabs of a tab bar)."""
    c = s.client
    target = '%s "%s"' % (role, name)
    deadline = time.monotonic() + desktop_module.PATIENCE
    for _ in range(40):
        if c.describe(c.focused) == target:
            return
        moves = c.focus_events
        c.keys('Right' if c.role(c.focused) == 'page tab' == role else 'Tab', pause=0.3)
        # Each key moves the focus: its news is awaited before the next key is chosen.
        c.wait(lambda: c.focus_events, lambda events: events > moves,
               timeout=max(0, deadline - time.monotonic()))
    raise Failure('%s: Tab never reached %s' % (where, target))


def space_on(s, where, role, name):
    """Tabs to `role` "name" and presses Space."""
    tab_to(s, where, role, name)
    s.client.keys('space', pause=1.0)


def space_then_focus(s, where, name, expected, what):
    """Presses push button "name" with Space; the focus must then be on `expected`."""
    space_on(s, where, 'push button', name)
    focused = s.focus(expected)
    check(focused == expected, '%s: focus is on %s, not on %s' % (what, focused, expected))


def tab_order(s):
    """Tab order and Space on home and its tabs; focus moves into what arrives."""
    c = s.client
    c.pump(0.5)
    tab_cycle(s, '首页', s.screen('首页'))
    space_on(s, '首页', 'page tab', '凑数')
    tab_cycle(s, '首页 凑数 tab', s.screen('首页'))
    space_on(s, '首页 凑数 tab', 'push button', '自己练习')
    screen = s.arrived('凑数练习')
    check(inside(c, c.focused, screen), '凑数练习: focus is on %s, not inside it' % c.describe(c.focused))


def box_focus(s):
    """The clear-records box takes the focus on its safe answer, Tab stays in it, Space answers,
    and the focus is back on the button that opened it."""
    c = s.client
    s.enter_p24_practice()
    space_on(s, '24点练习', 'push button', '设置')
    space_on(s, '24点 settings', 'push button', '清除记录')
    focused = s.focus('push button "不要清除"')
    check(focused == 'push button "不要清除"',
          'the clear-records box: focus is on %s, not on 不要清除' % focused)
    box = c.focused.parent
    while box is not None and c.role(box) != 'dialog':
        box = box.parent
    check(box is not None, 'the clear-records box is no dialog around 不要清除')
    tab_cycle(s, 'the clear-records box', box)
    space_on(s, 'the clear-records box', 'push button', '不要清除')
    focused = s.focus('push button "清除记录"')
    check(focused == 'push button "清除记录"',
          'after the box, focus is on %s, not back on 清除记录' % focused)


def practice_tab_order(s):
    """Tab order and Space on both practice screens, their answers and settings; arrows move
    along the cards."""
    c = s.client
    screen = s.enter_p24_practice()
    stop = c.wait(lambda: stop_name(c, c.focused), lambda stop: stop == 'the cards')
    check(stop == 'the cards', '24点练习 arrived with the focus on %s, not on the cards' % stop)
    tab_cycle(s, '24点练习', screen)
    tab_to(s, '24点练习', 'push button', '黑桃 5')  # Tab lands on the first card
    c.keys('Right', pause=0.6)
    focused = s.focus('push button "方块 3"')
    check(focused == 'push button "方块 3"', '24点练习: Right from 黑桃 5 went to %s, not 方块 3' % focused)
    s.heard()
    c.keys('space', pause=0.6)
    check(heard_text(s.hear('已选 方块3'), '已选 方块3'), '24点练习: Space on 方块 3 picked nothing')
    # A panel that opens takes the focus and gives it back to its button as it closes.
    s.heard()
    space_on(s, '24点练习', 'push button', '看答案')

    # The focus is told on the first line, in words, so a screen reader reads it.
    def on_first_line_in_words(focused):
        return c.role(focused) == 'list item' and not SIGNS.search(focused.name)

    focused = c.wait(lambda: c.focused, on_first_line_in_words)
    check(on_first_line_in_words(focused),
          'the answers: focus is on %s, not on the first line in words' % c.describe(focused))
    check(heard_text(s.hear('一共有'), '一共有'), 'the answers arrived unannounced')
    tab_cycle(s, '24点 answers', screen)
    space_then_focus(s, '24点 answers', '收起', 'push button "看答案"', 'after the answers')
    space_then_focus(s, '24点练习', '设置', 'check box "二年级专用"', 'the settings')
    tab_cycle(s, '24点 settings', screen)
    space_then_focus(s, '24点 settings', '取 消', 'push button "设置"', 'after the settings')
    space_on(s, '24点练习', 'push button', '练习进度')
    progress = s.arrived('练习进度')
    check(progress is not None and inside(c, c.focused, progress),
          '练习进度: focus is on %s, not inside it' % c.describe(c.focused))
    tab_cycle(s, '练习进度', progress)
    for back_to in ('24点练习', '首页'):
        c.keys('Escape', pause=1.0)
        c.wait(c.front_screen, lambda front: front == back_to)
    screen = s.enter_sum_practice()
    stop = c.wait(lambda: stop_name(c, c.focused), lambda stop: stop == 'the cards')
    check(stop == 'the cards', '凑数练习 arrived with the focus on %s, not on the cards' % stop)
    tab_cycle(s, '凑数练习', screen)
    space_on(s, '凑数练习', 'push button', '设置')
    # The settings take the focus from their button as they open.
    c.wait(lambda: c.describe(c.focused), lambda focused: focused != 'push button "设置"')
    tab_cycle(s, '凑数 settings', screen)


def p24_deal(s):
    s.enter_p24_practice()
    heard = s.hear(P24_HAND)
    check(heard_text(heard, P24_HAND), 'on the deal heard %r, not the cards "%s"' % (heard, P24_HAND))


def p24_pick(s):
    screen = s.enter_p24_practice()
    s.heard()
    s.play(screen, '黑桃5', 'asterisk')
    heard = s.hear('已选 黑桃5，乘')
    check(heard_text(heard, '已选 黑桃5，乘'), 'on 黑桃5 and × heard %r, not "已选 黑桃5，乘"' % heard)


def p24_step(s):
    screen = s.enter_p24_practice()
    s.heard()
    s.play(screen, '黑桃5', 'asterisk', '红桃2')
    heard = s.hear('5乘2等于10')
    check(heard_text(heard, '5乘2等于10') and not any(SIGNS.search(said) for said in heard),
          'on 5×2 heard %r, not "5乘2等于10" in words' % heard)


def p24_undo(s):
    screen = s.enter_p24_practice()
    s.play(screen, '黑桃5', 'asterisk', '红桃2')
    s.heard()
    s.play(screen, 'BackSpace')
    heard = s.hear('已撤消')
    check(heard_text(heard, '已撤消'), 'on Backspace heard %r, not "已撤消"' % heard)


def p24_hint_release(s):
    """5 and − picked lead nowhere on 5 2 2 3: the hint asks to release −, then starts from 5."""
    screen = s.enter_p24_practice()
    s.play(screen, '黑桃5', 'minus')
    s.heard()
    s.play(screen, 'h')
    heard = s.hear('提示：先松开减')
    check(heard_text(heard, '提示：先松开减'), 'on H heard %r, not "提示：先松开减"' % heard)
    s.play(screen, 'minus', 'h')
    heard = s.hear('提示：5')
    check(heard_text(heard, '提示：5'), 'after releasing −, on H heard %r, not a step from 5' % heard)


def p24_review(s):
    """A hand picked from and left comes back on R, exactly as dealt, marked 复习 1/1."""
    screen = s.enter_p24_practice()
    s.play(screen, '黑桃5', 'Return')
    s.heard()
    s.play(screen, 'r')
    heard = s.hear('复习 1/1', '黑桃5')
    check(heard_text(heard, '复习 1/1') and heard_text(heard, '黑桃5、'),
          'on R heard %r, not the first hand again marked "复习 1/1"' % heard)


def praise_then_counters(heard, praise, counters):
    """Whether `praise` is said, and before `counters` (in one announcement or in turn)."""
    spoken = '\n'.join(heard)
    return praise in spoken and counters in spoken and spoken.index(praise) < spoken.index(counters)


def p24_solve(s):
    screen = s.enter_p24_practice()
    s.play(screen, '黑桃5', 'asterisk', '红桃2', '10', 'minus', '黑桃2', '8', 'asterisk', '方块3')
    heard = s.hear('你真棒', '解答正确：1')
    check(praise_then_counters(heard, '你真棒', '解答正确：1'),
          'on the solved hand heard %r, not the praise "你真棒" and then "解答正确：1"' % heard)


def p24_wrong(s):
    screen = s.enter_p24_practice()
    s.play(screen, '黑桃5', 'plus', '方块3', '8', 'plus', '红桃2', '10', 'plus', '黑桃2')
    heard = s.hear('再想想哦！')
    check(heard_text(heard, '再想想哦！'), 'on 5+3+2+2 heard %r, not "再想想哦！"' % heard)


def sum_deal(s):
    s.enter_sum_practice()
    heard = s.hear(SUM_PUZZLE)
    check(heard_text(heard, SUM_PUZZLE), 'on the deal heard %r, not "%s"' % (heard, SUM_PUZZLE))


def sum_pick(s):
    s.enter_sum_practice()
    s.heard()
    s.pick_sum_cards(12)
    heard = s.hear('已选 12')
    check(heard_text(heard, '已选 12'), 'on the card 12 heard %r, not "已选 12"' % heard)


def sum_solve(s):
    s.enter_sum_practice()
    s.heard()
    s.pick_sum_cards(1, 9, 12, 8)
    heard = s.hear('答对了', '解答正确：1')
    check(praise_then_counters(heard, '答对了', '解答正确：1'),
          'on 1+9+12+8 heard %r, not the praise "答对了" and then "解答正确：1"' % heard)


def sum_wrong(s):
    s.enter_sum_practice()
    s.heard()
    s.pick_sum_cards(12, 9, 8, 3)
    heard = s.hear('答错了')
    check(heard_text(heard, '答错了'), 'on 12+9+8+3 heard %r, not "答错了"' % heard)


SCENARIOS = {f.__name__: f for f in (
    home_is_announced, screens_showing, tab_order, box_focus, practice_tab_order,
    p24_deal, p24_pick, p24_step, p24_undo, p24_hint_release, p24_review, p24_solve, p24_wrong,
    sum_deal, sum_pick, sum_solve, sum_wrong)}


def play(desktop, program, name):
    session = Session(desktop, program)
    try:
        SCENARIOS[name](session)
    finally:
        session.close()


def run(desktop, program, name):
    """None when the scenario passes, else what went wrong."""
    from client import Client
    try:
        Client.run(lambda: play(desktop, program, name))
        return None
    except Failure as failure:
        return str(failure)
    except Exception:
        return traceback.format_exc()


def main(argv):
    if argv[1:] == ['--list']:
        print('\n'.join(SCENARIOS))
        return 0
    if len(argv) < 3:
        print(__doc__)
        return 2
    program, wanted = argv[1], argv[2:]
    report = wanted == ['--report']
    names = list(SCENARIOS) if report else wanted
    unknown = [name for name in names if name not in SCENARIOS]
    if unknown:
        print('unknown scenarios: ' + ', '.join(unknown))
        return 2
    missing = desktop_module.missing_tools()
    if missing:
        print('SKIP: the desktop accessibility bus needs %s (scripts/setup.sh installs them)'
              % ', '.join(missing))
        return 77
    failed = 0
    with desktop_module.Desktop(os.environ.get('TALLYO_BUS_LOG', os.devnull)) as desktop:
        for name in names:
            problem = run(desktop, os.path.abspath(program), name)
            print('%s %s%s' % ('FAIL' if problem else 'PASS', name, ': ' + problem if problem else ''),
                  flush=True)
            if problem:
                failed += 1
                if not report:
                    break
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
