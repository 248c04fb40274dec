#!/usr/bin/env bash
# Plays Tallyo by keys alone with Orca, Debian's screen reader, on a private headless desktop,
# and prints what Orca said at each step (read from Orca's debug log):
#   scripts/orca-play.sh [--lang zh|en] [build/debug/tallyo] [folder to keep Orca's debug log in]
# The round is played in Chinese unless --lang en asks for English (the program, Orca and its
# speech all in that language).
# Needs what scripts/setup.sh installs (xvfb, dbus, at-spi2-core, python3-pyatspi, openbox, orca,
# speech-dispatcher, xdotool). Speech goes through speech-dispatcher; without a sound card nothing
# is heard, but Orca's debug log still records every utterance.
exec /usr/bin/python3 "$(dirname "$0")/orca-play.py" "$@"
