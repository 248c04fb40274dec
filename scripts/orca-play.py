"""The script behind orca-play.sh: a child's round through Tallyo by keys, with Orca listening.

Controls with a key of their own (digits for cards, + - * / for operators, Enter, Backspace,
Escape) get that key. Any other control is reached as a keyboard user reaches it: Tab until it
has the focus, then Space. Where Tab never reaches it, the transcript says so and the control is
pressed through its accessibility action instead, so the round can go on. Cards are read from the
accessibility tree, as Orca reads them, and a small solver finds the keys that win."""

import itertools
import os
import re
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'tests', 'accessibility', 'bus'))
import desktop as desktop_module  # noqa: E402

# The names the round looks for, in the language the program is started in.
NAMES = {
    'zh': dict(suits=('黑桃', '红桃', '梅花', '方块'), plus='加', practice='自己练习',
               answers='看答案', answers_done='看好了', settings='设置', slider='滑动选择牌的背景',
               clear='清除记录', keep='不要清除', cancel='取 消', progress='练习进度',
               mistakes='错题本', sum_tab='凑数', sum_screen='凑数练习', p24_tab='24点'),
    'en': dict(suits=('spades', 'hearts', 'clubs', 'diamonds'), plus='plus', practice='Practice',
               answers='Answers', answers_done='Done', settings='Settings',
               slider='Slide to pick a card back', clear='Clear scores', keep="Don't clear",
               cancel='Cancel', progress='Progress', mistakes='Mistakes', sum_tab='Number Sum',
               sum_screen='Number Sum Practice', p24_tab='24 Points'),
}
# The desktop's language for each, so Orca and its speech speak it too.
LANGUAGES = {'zh': 'zh_CN', 'en': 'en_US'}
OPERATORS = {'plus': ('+', lambda a, b: a + b), 'minus': ('-', lambda a, b: a - b),
             'asterisk': ('*', lambda a, b: a * b),
             'slash': ('/', lambda a, b: a // b if b and a % b == 0 else None)}


# --- solvers -------------------------------------------------------------------------------------
def solve24(numbers):
    """Steps [(a, key, b, result)] that reach 24 from `numbers`, each result a whole number
    that is not negative, or None."""
    if len(numbers) == 1:
        return [] if numbers[0] == 24 else None
    for i, j in itertools.permutations(range(len(numbers)), 2):
        for key, (_, apply) in OPERATORS.items():
            result = apply(numbers[i], numbers[j])
            if result is None or result < 0:
                continue
            rest = [n for k, n in enumerate(numbers) if k not in (i, j)] + [result]
            steps = solve24(rest)
            if steps is not None:
                return [(numbers[i], key, numbers[j], result)] + steps
    return None


def solve_sum(cards, target):
    """The positions of cards that add up to `target`, or None."""
    for count in range(1, len(cards) + 1):
        for chosen in itertools.combinations(range(len(cards)), count):
            if sum(cards[i] for i in chosen) == target:
                return list(chosen)
    return None


# --- what Orca said ------------------------------------------------------------------------------
class OrcaLog:
    # "SPEECH OUTPUT: 'text'" then a voice name and the voice's settings, to the end of the line
    SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\{.*\})?$", re.MULTILINE)

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def new_utterances(self):
        try:
            with open(self.path, encoding='utf-8', errors='replace') as log:
                log.seek(self.offset)
                text = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return []
        return [m.group(1) for m in self.SPOKEN.finditer(text) if m.group(1).strip()]


class Round:
    def __init__(self, client, log, names):
        self.c = client
        self.log = log
        self.n = names
        self.step_number = 0

    def say(self, title, notes=(), pump=True):
        if pump:
            self.c.pump(2.0)
        self.step_number += 1
        print('\n%d. %s' % (self.step_number, title))
        for note in notes:
            print('   (%s)' % note)
        heard = self.log.new_utterances()
        for utterance, repeats in itertools.groupby(heard):  # a dozen "tab"s are one line
            count = len(list(repeats))
            print('   Orca: ' + utterance.strip() + (' (x%d)' % count if count > 1 else ''))
        if not heard:
            print('   Orca: (nothing)')
        sys.stdout.flush()

    def reach(self, role, name, tries=20, then='space'):
        """Tab to `role` "name" and press `then`; notes how it went."""
        for _ in range(tries):
            if self.c.describe(self.c.focused).startswith('%s "%s' % (role, name)):
                self.c.keys(then, pause=1.0)
                return ['Tab reached "%s"; %s pressed' % (name, then)]
            # The tabs of a tab bar are one tab stop: arrows move along them, towards the tab.
            if role == 'page tab' and self.c.role(self.c.focused) == role:
                tabs = [a.name for a in self.c.walk(self.c.application()) if self.c.role(a) == role]
                ahead = tabs.index(name) > tabs.index(self.c.focused.name)
                self.c.keys('Right' if ahead else 'Left', pause=0.4)
            else:
                self.c.keys('Tab', pause=0.4)
        self.c.press(role, name)
        return ['%d Tabs never reached "%s"; pressed through its accessibility action' % (tries, name)]

    def key(self, *names):
        self.c.keys(*names, pause=0.6)

    # --- the 24-point board -------------------------------------------------------------------
    def card_slots(self):
        buttons = [a.name for a in self.c.walk(self.c.application(), showing_only=False)
                   if self.c.role(a) == 'push button']
        slots = buttons[:buttons.index(self.n['plus'])][-6:]
        return [self.card_value(name) for name in slots]

    def card_value(self, name):
        """The number of a card slot's name ("黑桃5，已选", "5 of spades, picked"), or None."""
        name = re.split('，|, ', name)[0].replace(' of ', ' ')
        for suit in self.n['suits']:
            name = name.replace(suit, '')
        name = name.strip()
        faces = {'A': 1, 'J': 11, 'Q': 12, 'K': 13}
        return faces.get(name, int(name) if name.isdigit() else None)

    def play24(self):
        hand = [v for v in self.card_slots() if v is not None]
        steps = solve24(hand)
        if steps is None:
            return ['no solution found for %s' % hand]
        notes = ['cards read from the tree: %s; solution: %s' % (hand, ', '.join(
            '%d%s%d=%d' % (a, OPERATORS[k][0], b, r) for a, k, b, r in steps))]
        for a, key, b, _ in steps:
            slots = self.card_slots()
            first = slots.index(a)
            second = [i for i, v in enumerate(slots) if v == b and i != first][0]
            keys = [str(first + 1), key, str(second + 1)]
            self.key(*keys)
            notes.append('keys ' + ' '.join(keys))
        return notes

    # --- the sum board ------------------------------------------------------------------------
    def play_sum(self):
        screen = self.c.find('panel', self.n['sum_screen'])
        numbers = [(self.c.role(a), a.name) for a in self.c.walk(screen)
                   if a.name.isdigit() and self.c.role(a) in ('label', 'push button')]
        target = int([n for role, n in numbers if role == 'label'][0])
        cards = [int(n) for role, n in numbers if role == 'push button']
        chosen = solve_sum(cards, target)
        keys = [str(i + 1) for i in chosen]
        self.key(*keys)
        return ['target %d, cards %s read from the tree; keys %s' % (target, cards, ' '.join(keys))]


def play(client, log, names):
    r = Round(client, log, names)
    n = names
    r.c.pump(3.0)
    r.say('Sign-in: the program starts; the sign-in screen moves on to the home screen by itself')
    r.key('Tab')
    r.say('Tab, to find out where the focus is')
    r.say('24-point practice: "%s"' % n['practice'], r.reach('push button', n['practice']))
    r.key('1')
    r.key('Return')
    r.say('A card picked, then a new hand: 1, Enter (the first hand goes on the review list)')
    r.key('r')
    r.say('A review round: R')
    r.key('h')
    r.say('A hint: H')
    r.say('A solved hand, by digit and operator keys', r.play24())
    r.c.pump(2.5)  # the success picture
    r.say('After the success picture')
    r.key('h')
    r.say('A hint on the solved hand: H')
    r.say('Answers: "%s"' % n['answers'], r.reach('push button', n['answers']))
    r.key('Down')
    r.say('The next answer line: Down')
    r.say('Close the answers: "%s"' % n['answers_done'], r.reach('push button', n['answers_done']))
    r.say('Settings: "%s"' % n['settings'], r.reach('push button', n['settings']))
    r.say('The card-back slider: Right', r.reach('slider', n['slider'], then='Right'))
    r.say('The clear box: "%s"' % n['clear'], r.reach('push button', n['clear']))
    r.say('Keep the records: "%s"' % n['keep'], r.reach('push button', n['keep']))
    r.say('Close the settings: "%s"' % n['cancel'], r.reach('push button', n['cancel']))
    r.say('The progress view: "%s"' % n['progress'], r.reach('push button', n['progress']))
    r.say('The review list: "%s"' % n['mistakes'], r.reach('push button', n['mistakes']))
    r.key('Tab')
    r.say('Into the list: Tab')
    r.key('Tab')
    r.say('Its first hand: Tab')
    r.key('Escape')
    r.say('Back to the practice screen: Escape')
    r.key('Escape')
    r.say('Home: Escape')
    r.say('The number-sum tab: "%s"' % n['sum_tab'], r.reach('page tab', n['sum_tab']))
    r.say('Number-sum practice: "%s"' % n['practice'], r.reach('push button', n['practice']))
    r.say('A solved puzzle, by digit keys', r.play_sum())
    r.key('Escape')
    r.say('Home: Escape')
    r.say('The 24-point tab: "%s"' % n['p24_tab'], r.reach('page tab', n['p24_tab']))
    r.say('24-point practice again: "%s"' % n['practice'], r.reach('push button', n['practice']))
    return r


def end_spawned_speech_dispatcher(home):
    """Orca spawns speech-dispatcher, which leaves as a daemon of its own: it is found by its
    socket in this round's private folder and ended by its process id."""
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open('/proc/%s/cmdline' % pid, 'rb') as cmdline:
                args = cmdline.read().split(b'\0')
        except OSError:
            continue
        if args[0].endswith(b'speech-dispatcher') and any(home.encode() in a for a in args):
            os.kill(int(pid), signal.SIGKILL)


def main(argv):
    argv = list(argv)
    language = 'zh'
    if len(argv) > 2 and argv[1] == '--lang':
        language = argv[2]
        del argv[1:3]
    if language not in NAMES:
        print('orca-play: --lang is one of %s' % ', '.join(NAMES))
        return 2
    program = os.path.abspath(argv[1] if len(argv) > 1 else 'build/debug/tallyo')
    keep = argv[2] if len(argv) > 2 else None
    missing = desktop_module.missing_tools() + [t for t in ('orca', 'speech-dispatcher')
                                                if subprocess.run(['which', t], stdout=subprocess.DEVNULL).returncode]
    if missing:
        print('orca-play: needs %s (scripts/setup.sh installs them)' % ', '.join(missing))
        return 1
    if keep:
        os.makedirs(keep, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix='tallyo-orca-') as home, \
            desktop_module.Desktop(os.path.join(keep or home, 'desktop.log')) as desktop:
        # The whole desktop speaks the round's language: the program, Orca's own messages and
        # the voice (speech-dispatcher's default language, below). LANGUAGE, as the locales
        # themselves may not be installed.
        os.environ.update(LANGUAGE=LANGUAGES[language])
        os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, 'config'),
                          XDG_DATA_HOME=os.path.join(home, 'data'),
                          XDG_RUNTIME_DIR=os.path.join(home, 'run'))
        os.makedirs(os.environ['XDG_RUNTIME_DIR'], mode=0o700)
        # speech-dispatcher, started by Orca, speaks with espeak-ng in the round's language; no
        # sound card is needed, and Orca's debug log records each utterance.
        speechd = os.path.join(os.environ['XDG_CONFIG_HOME'], 'speech-dispatcher')
        os.makedirs(speechd)
        with open(os.path.join(speechd, 'speechd.conf'), 'w') as conf:
            conf.write('AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n'
                       'DefaultLanguage "%s"\nAudioOutputMethod "libao"\nTimeout 5\n' % language)
        orca_log = os.path.join(keep or home, 'orca-debug.out')
        desktop.start(['orca', '--replace', '--disable', 'braille', '-u', os.path.join(home, 'orca'),
                       '--debug-file', orca_log])
        from client import Client
        client = None
        log = OrcaLog(orca_log)
        finished = []

        def round_trip():
            nonlocal client
            client = Client(os.path.basename(program))
            client.pump(4.0)  # Orca comes up and says hello
            folder = os.path.join(home, 'program')
            os.makedirs(folder)
            # A copy in a folder of its own, so Config.ini starts afresh.
            subprocess.run(['cp', program, folder], check=True)
            desktop.start([os.path.join(folder, os.path.basename(program)), '--lang', language])
            client.application()
            subprocess.run(['xdotool', 'search', '--sync', '--name', '^Tallyo$', 'windowactivate',
                            '--sync'], stdout=subprocess.DEVNULL, check=True)
            finished.append(play(client, log, NAMES[language]))
            client.close()

        try:
            Client.run(round_trip)
        finally:
            desktop.close()  # Orca, once ended, spawns no speech-dispatcher again
            end_spawned_speech_dispatcher(home)
        # Orca writes its log in blocks: what it said last is in the file once it has ended.
        if finished:
            finished[0].say('What Orca said last (read once Orca had ended)', pump=False)
        if keep:
            print('\nOrca\'s debug log: ' + orca_log)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
