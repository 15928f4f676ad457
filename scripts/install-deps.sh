#!/usr/bin/env bash
# Installs, with apt-get, whatever this machine lacks to build, run and test Tavelin.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
    # run: "Arial" through its metric twin, Spanish standard buttons, the sound server client
    fonts-liberation qt6-translations-l10n libqt6multimedia6 qt6-qpa-plugins
    # test: a sound server to record the cues, a real X server to drive the windows
    pulseaudio pulseaudio-utils sox xvfb xdotool x11-utils imagemagick python3
    # package: library dependencies of the .deb, and the checkers of the package, its menu entry and metainfo;
    # the manuals rendered, and the teachers' group made in throw-away roots
    dpkg-dev lintian desktop-file-utils appstream man-db passwd
    # test: a log of the files the program opens, to see what it reads at start-up
    strace
    # test: the desktop's accessibility service on a private session bus, read as a screen reader reads it
    at-spi2-core dbus-daemon dbus-bin python3-pyatspi gir1.2-atspi-2.0 python3-gi
    # test: a blind student's desktop, the screen reader Orca under a window manager (no speech server is started:
    # the test hears the words Orca hands to speech), xkbcomp for Orca's own modifier key, xprop to see the manager
    orca openbox x11-xkb-utils
    # style (scripts/check-style.sh): the C++ and the Python of the tests and tools
    clang-format clang-tidy flake8
    # test: real vocabulary lessons for the importer
    kdeedu-kvtml-data
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
