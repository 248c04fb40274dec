#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running Tallyo need.
# Skips what is installed; refreshes the package lists only when something is missing.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config lld
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
  # the translations: Qt Linguist's lupdate and lrelease, and their CMake functions
  qt6-l10n-tools qt6-tools-dev
  # the progress chart module (Qt Charts; its CMake package needs Qt OpenGL's)
  qt6-charts-dev libqt6opengl6-dev
  libbenchmark-dev
  # full screen asks the X server whether a window manager runs
  libxcb1-dev
  # the accessibility tests switch Qt's accessibility on under the offscreen platform
  qt6-base-private-dev
  # the INI fuzzer: clang with its libFuzzer and sanitizer run-times
  clang libclang-rt-14-dev
  # run: Chinese text, Qt's own texts in Chinese, and the sound cues (Qt Multimedia's GStreamer
  # back end, mp3 decoding)
  fonts-noto-cjk qt6-translations-l10n
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # the Debian package: dependencies from the program's libraries (CPack finds them with file),
  # checks of the package, the menu entry (and the bundle's, started by gio) and the AppStream
  # metadata
  dpkg-dev file desktop-file-utils appstream lintian libglib2.0-bin
  # bench/startup.sh and scripts/screenshots.sh: a virtual screen, a window finder, and
  # ImageMagick's import and convert for the README's pictures
  xvfb xauth xdotool imagemagick
  # the tests on the desktop accessibility bus: a session bus, the AT-SPI bus and its Python
  # client, a window manager, a root-window reader (x11-utils: xprop)
  dbus-x11 at-spi2-core python3-pyatspi openbox x11-utils
  # scripts/orca-play.sh: the screen reader and its speech
  orca speech-dispatcher speech-dispatcher-espeak-ng
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
