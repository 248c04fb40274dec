#!/usr/bin/env python3
"""The translation check on small trees: a finished tree passes; a text left unfinished, a text
new since the last lupdate, and a Chinese literal outside tr() each fail it, named."""

import json
import os
import subprocess
import sys
import tempfile

CHECK, LUPDATE = sys.argv[1:3]

SOURCE = '''#include <QObject>
class TBoard : public QObject {
    Q_OBJECT
    // "再想想" in a comment is no text of the program.
    QString praise() const { return tr("真棒！"); }
    QString count(int n) const { return tr("做了%%n题", nullptr, n); }
%s};
'''

TS = '''<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TBoard</name>
    <message>
        <source>真棒！</source>
        <translation%s>Well done!</translation>
    </message>
    <message numerus="yes">
        <source>做了%%n题</source>
        <translation>
            <numerusform>%%n problem done</numerusform>
            <numerusform>%%n problems done</numerusform>
        </translation>
    </message>
</context>
</TS>
'''

CASES = [
    # name, extra source line, translation attribute, expected words in the output (empty: passes)
    ('finished', '', '', []),
    ('unfinished', '', ' type="unfinished"', ['no finished translation', '真棒！']),
    ('new text', '    QString more() const { return tr("再来一题"); }\n', '',
     ['no finished translation', '再来一题']),
    ('literal outside tr', '    QString name() const { return QStringLiteral("黑桃"); }\n', '',
     ['Chinese outside a translation call', 'board.h:7', '黑桃']),
]

failures = 0
for name, extra, attribute, expected in CASES:
    with tempfile.TemporaryDirectory() as root:
        with open(os.path.join(root, 'board.h'), 'w', encoding='utf-8') as f:
            f.write(SOURCE % extra)
        ts = os.path.join(root, 'board_en.ts')
        with open(ts, 'w', encoding='utf-8') as f:
            f.write(TS % attribute)
        sets = os.path.join(root, 'sets.json')
        with open(sets, 'w', encoding='utf-8') as f:
            json.dump([{'ts': ts, 'sources': [os.path.join(root, 'board.h')]}], f)
        run = subprocess.run([sys.executable, CHECK, sets, LUPDATE, root],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        ok = (run.returncode == 0) == (not expected) and all(w in run.stdout for w in expected)
        if not ok:
            failures += 1
            print('FAIL %s: exit %d\n%s' % (name, run.returncode, run.stdout))
        else:
            print('PASS %s' % name)
sys.exit(1 if failures else 0)
