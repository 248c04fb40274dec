#!/usr/bin/env python3
"""Writes the English twins of the pictures with words: in a copy of each Chinese picture, every
word layer (a comment naming the words, then their outline path or a group of coloured outline
paths) is replaced by the English words as outlines at the same centre and baseline, so shadow
and halo layers keep their offsets. The words are outlines so they look the same everywhere.

    cmake -S scripts/word-outlines -B /tmp/word-outlines && cmake --build /tmp/word-outlines
    SVGWORDS=/tmp/word-outlines/svgwords scripts/word-outlines/make-english-pictures.py \\
        assets/pictures assets/pictures/en
"""
import os, re, subprocess, sys

TOOL = os.environ['SVGWORDS']
FAMILY = 'Noto Sans CJK SC'
SRC, DST = sys.argv[1], sys.argv[2]

# lines: (pieces, pixel size, max ink width, dx, dy), dx and dy from the layer's centre and
# baseline; the size shrinks to the width. row: runs of their own sizes side by side on one
# baseline, between left and right of the layer centred on x cx. colours: for each piece, the
# index of the colour in the Chinese layer's group (one colour per character there).
WORDING = {
    'success-trophy.svg':    dict(lines=[(['Awesome!'], 48, 250, 0, 0)]),
    'success-star.svg':      dict(lines=[(['Amazing!'], 48, 250, 0, 0)]),
    'success-medal.svg':     dict(lines=[(['Well done!'], 48, 250, 0, 0)]),
    'success-rainbow.svg':   dict(lines=[(['You got it!'], 48, 250, 0, 0)]),
    'success-fireworks.svg': dict(lines=[(['Great!'], 48, 250, 0, 0)]),
    # "24" big and "Points" smaller on one baseline, between the cards and the star.
    'title-24point.svg': dict(row=dict(runs=[(['2', '4'], 50), (['Points'], 32)], gap=12, left=80,
                                       right=244, dy=-9, cx=162), colours=[0, 1, 2]),
    # Between the bubbles, in two lines.
    'title-numbersum.svg': dict(lines=[(['Number'], 44, 188, 0, -34.3), (['Sum'], 44, 188, 0, 7.5)],
                                colours=[0, 1]),
    'title-practice-24point.svg': dict(lines=[(['2', '4', ' Points', ' Practice'], 32, 214, 0, -2.8)],
                                       colours=[0, 1, 2, 3]),
    'title-practice-numbersum.svg': dict(lines=[(['Number', ' Sum', ' Practice'], 32, 214, 0, -3.5)],
                                         colours=[0, 1, 2]),
}

def outline(pieces, px, maxw, cx, baseline):
    out = subprocess.run([TOOL, FAMILY, str(px), str(cx), str(baseline), str(maxw), *pieces],
                         capture_output=True, text=True, check=True,
                         env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
    size = re.search(r'^size (\S+)', out.stderr, re.M).group(1)
    ds = out.stdout.split('\n')[:len(pieces)]
    return [d if re.search('[LC]', d) else '' for d in ds], size

def ink_width(pieces, px):
    out = subprocess.run([TOOL, FAMILY, str(px), '0', '0', '99999', *pieces], capture_output=True,
                         text=True, check=True, env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
    return float(re.search(r' ink (\S+)x', out.stderr).group(1))

def row_lines(row, cx):
    """Runs of different sizes side by side on one baseline, centred between left and right."""
    widths = [ink_width(pieces, px) for pieces, px in row['runs']]
    x = (row['left'] + row['right'] - sum(widths) - row['gap'] * (len(widths) - 1)) / 2
    lines = []
    for (pieces, px), w in zip(row['runs'], widths):
        lines.append((pieces, px, 99999, x + w / 2 - cx, row['dy']))
        x += w + row['gap']
    return lines

def main(wordings):
    for name, wording in wordings.items():
        text = open(os.path.join(SRC, name), encoding='utf-8').read().split('\n')
        runs = wording['row']['runs'] if 'row' in wording else wording['lines']
        english = ' '.join(''.join(line[0]) for line in runs)
        layout = ' in two lines' if len(runs) > 1 and 'row' not in wording else ''
        result, i = [], 0
        while i < len(text):
            line = text[i]
            m = re.match(r'(\s*)<!-- "([^"]*)" in (.*) Bold (\S+) px, centred on x (\S+), baseline (\S+): (.*)-->', line)
            if not m or m.group(2).isascii():
                if '<!--' in line:  # a description naming the words
                    line = re.sub(r'"[^"]*[^\x00-\x7f][^"]*"', '"' + english + '"', line)
                result.append(line); i += 1; continue
            indent, cx, base = m.group(1), float(m.group(5)), float(m.group(6))
            if 'row' in wording:  # laid out for the main layer; a shadow keeps its offset
                wording['lines'] = wording.get('lines') or row_lines(wording['row'], wording['row']['cx'])
            layer = text[i + 1]
            paths, sizes = [], []
            for pieces, px, maxw, dx, dy in wording['lines']:
                ds, size = outline(pieces, px, maxw, cx + dx, base + dy)
                paths += ds; sizes.append(size)
            if 'row' in wording:
                centre = (wording['row']['left'] + wording['row']['right']) / 2 + cx - wording['row']['cx']
            else:
                centre = cx + wording['lines'][0][3]
            baselines = ' and '.join(dict.fromkeys('%g' % (base + l[4]) for l in wording['lines']))
            size = '/'.join(dict.fromkeys(sizes))
            plural = 's' if layout else ''
            result.append(f'{indent}<!-- "{english}" in {FAMILY} Bold {size} px{layout}, centred on x {centre:g}, baseline{plural} {baselines}: {m.group(7)}-->')
            if layer.lstrip().startswith('<g>'):
                colours = re.findall(r'fill="(#[0-9A-Fa-f]{6})"', layer)
                parts = [f'<path fill="{colours[wording["colours"][k]]}" d="{d}"/>'
                         for k, d in enumerate(paths) if d]
                result.append(f'{indent}<g>{"".join(parts)}</g>')
            else:
                d = ''.join(paths)
                result.append(re.sub(r' d="[^"]*"', f' d="{d}"', layer))
            i += 2
        os.makedirs(DST, exist_ok=True)
        open(os.path.join(DST, name), 'w', encoding='utf-8').write('\n'.join(result))

if __name__ == '__main__':
    main(WORDING)
