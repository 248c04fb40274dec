#!/usr/bin/env python3
"""Fails when a text a player sees or hears escapes translation.

Two checks, over the Linguist files the build lists (translation-sets.json, written by CMake):
- lupdate, run over each layer's sources into a copy of its Linguist file, finds every text in a
  translation call; each must have a finished translation (a new text arrives unfinished);
- every string literal in the program's sources that holds Chinese (ideographs, CJK or full-width
  punctuation) must be one of those texts, so a Chinese literal outside tr() is caught.

usage: check-translations.py <translation-sets.json> <lupdate> <source root>
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CHINESE = re.compile('[\u3000-\u303f\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]')
# Folders whose files are not the program: tests compare the Chinese texts on purpose.
NOT_PROGRAM = {'build', 'tests', 'bench', 'fuzz', '.git', 'docs', 'packaging'}


def translated_texts(ts_file, sources, lupdate, scratch):
    """The source texts lupdate finds for `ts_file`, and those without a finished translation."""
    copy = os.path.join(scratch, os.path.basename(ts_file))
    shutil.copyfile(ts_file, copy)
    subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none',
                    '-source-language', 'zh_CN', *sources, '-ts', copy], check=True)
    texts, unfinished = set(), []
    for context in ET.parse(copy).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source')
            texts.add(source)
            translation = message.find('translation')
            forms = [f.text for f in translation.iter('numerusform')] or [translation.text]
            if translation.get('type') in ('unfinished', 'vanished', 'obsolete') \
                    or not all(forms):
                unfinished.append('%s: %s / %r' % (os.path.basename(ts_file), name, source))
    return texts, unfinished


def literals(text):
    """(line, value) of each ordinary string literal in C++ `text`, comments skipped."""
    found, i, line, n = [], 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
        elif text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
            continue
        elif text.startswith('/*', i):
            end = text.find('*/', i)
            end = n if end < 0 else end + 2
            line += text.count('\n', i, end)
            i = end
            continue
        elif c == "'" and not text[i - 1:i].isalnum():
            end = i + 1
            while end < n and text[end] != "'":
                end += 2 if text[end] == '\\' else 1
            i = end + 1
            continue
        elif c == '"':
            end, value = i + 1, []
            while end < n and text[end] != '"':
                if text[end] == '\\':
                    value.append({'n': '\n', 't': '\t', '"': '"', '\\': '\\'}.get(text[end + 1], text[end + 1]))
                    end += 2
                else:
                    value.append(text[end])
                    end += 1
            found.append((line, ''.join(value)))
            i = end + 1
            continue
        i += 1
    return found


def main():
    sets_file, lupdate, root = sys.argv[1:4]
    with open(sets_file, encoding='utf-8') as f:
        sets = json.load(f)
    texts, problems = set(), []
    with tempfile.TemporaryDirectory() as scratch:
        for entry in sets:
            found, unfinished = translated_texts(entry['ts'], entry['sources'], lupdate, scratch)
            texts |= found
            problems += ['no finished translation: ' + u for u in unfinished]
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders
                         if not (folder == root and s in NOT_PROGRAM) and not s.startswith('build')]
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8') as f:
                for line, value in literals(f.read()):
                    if CHINESE.search(value) and value not in texts:
                        problems.append('Chinese outside a translation call: %s:%d: %s'
                                        % (os.path.relpath(path, root), line, value))
    for problem in problems:
        print(problem)
    print('%d texts checked, %d problems' % (len(texts), len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
