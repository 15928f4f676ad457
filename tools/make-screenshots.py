#!/usr/bin/env python3
"""Takes the screenshots of Tavelin's three windows that the metainfo shows, from the built program, into
packaging/screenshots. Usage: tools/make-screenshots.py [path of the built tavelin]"""

# The program runs from a folder laid out with the sample data, in a private X server (the end-to-end suite's
# helpers), and is driven as a student would: the splash, the set-up window, then an exam with two rows answered
# right, one wrong and the next one entered. The draw is random, so the right answers are found by trying each
# answer of the group in turn; each run gives other questions. Needs Xvfb, xdotool, ImageMagick and PulseAudio.

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
sys.dont_write_bytecode = True

import layout as L  # noqa: E402
from processes import spawn  # noqa: E402
from sound import SoundServer  # noqa: E402
from xsession import XServer, wait_until  # noqa: E402

OUT = ROOT / "packaging" / "screenshots"
TITLE = r"^Tavelin [0-9.]+ - "
SHEET_TITLE = r"^Tavelin$"
PNG_CLEAN = ["-strip", "-define", "png:exclude-chunks=date,time"]


def window(screen, pattern, size, known=()):
    def found():
        for w in screen.windows(pattern):
            if w not in known and screen.geometry(w)[2:] == size:
                return w, screen.geometry(w)
        return None
    return wait_until(f"a {size[0]}x{size[1]} window", found, timeout=20)


def save(screen, geometry, name):
    """The window's part of the screen, as a small palette PNG."""
    x, y, w, h = geometry
    full = Path(tempfile.mkstemp(suffix=".png")[1])
    screen.shot().save_png(full)
    subprocess.run(["convert", str(full), "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-colors", "256",
                    *PNG_CLEAN, f"PNG8:{OUT / name}"], check=True)
    full.unlink()
    print(f"{OUT / name}: {w}x{h}")


def answers_of(group):
    """The expected answer (fourth line) of each question file of the group, in lower case for xdotool."""
    found = []
    for path in sorted(group.iterdir()):
        lines = path.read_bytes().decode("cp1252").split("\r\n")
        if len(lines) > 3 and lines[3]:
            found.append(lines[3].lower())
    return found


def box_colour(screen, sheet, row):
    colour, _ = screen.shot().dominant(L.inner(sheet.on_sheet(L.answer_box(row)), 5))
    return colour


def answer_right(screen, sheet, row, candidates):
    """Tries each candidate in the row's box, leaving the box by clicking it again, until the box turns green."""
    box = L.centre(sheet.on_sheet(L.answer_box(row)))
    screen.click(*box)
    time.sleep(0.3)
    for candidate in candidates:
        screen.key("ctrl+a")
        screen.type(candidate)
        screen.click(*box)
        time.sleep(0.4)
        if box_colour(screen, sheet, row) == L.GREEN:
            return
    raise RuntimeError(f"no answer of the group is right for row {row}")


def main():
    if len(sys.argv) > 1:
        program = Path(sys.argv[1])
    else:
        built = [ROOT / "build" / "default" / "src" / folder / "tavelin" for folder in ("", "app")]
        program = next((p for p in built if p.is_file()), built[0])
    OUT.mkdir(parents=True, exist_ok=True)
    work = Path(tempfile.mkdtemp(prefix="tavelin-shots-"))
    screen = sound = proc = None
    try:
        folder = work / "tavelin"
        shutil.copytree(ROOT / "data", folder)
        shutil.copy2(program, folder / "tavelin")
        screen = XServer(work / "xvfb.log")
        sound = SoundServer(work / "pulse")
        home = work / "home"
        (home / "runtime").mkdir(parents=True, mode=0o700)
        env = {**os.environ, **screen.env, **sound.env, "HOME": str(home), "XDG_RUNTIME_DIR": str(home / "runtime"),
               "LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": "xcb", "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
        proc = spawn([str(folder / "tavelin")], cwd=folder, env=env)

        splash, geometry = window(screen, TITLE, L.size_in_pixels(L.SPLASH_SIZE))
        time.sleep(1)
        save(screen, geometry, "portada.png")
        wait_until("the splash to take the focus", lambda: screen.focused() == splash)
        screen.key("Return")

        setup, geometry = window(screen, TITLE, L.size_in_pixels(L.SETUP_SIZE), known=[splash])
        wait_until("the set-up window to take the focus", lambda: screen.focused() == setup)
        time.sleep(1)
        save(screen, geometry, "eleccion.png")
        screen.key("Return")

        # The set-up window picks the first group, in name order whatever the letter case.
        groups = sorted((p for p in (folder / "Preguntas").iterdir() if p.is_dir()), key=lambda p: p.name.casefold())
        candidates = answers_of(groups[0])
        _, geometry = window(screen, SHEET_TITLE, L.size_in_pixels(L.SHEET_SIZE))
        sheet = L.Sheet(geometry)
        time.sleep(0.6)
        screen.click(*L.centre(sheet.control(L.SHEET_INICIO)))
        wait_until("the rows", lambda: box_colour(screen, sheet, 1) == L.PINK)
        answer_right(screen, sheet, 1, candidates)
        answer_right(screen, sheet, 2, candidates)
        screen.click(*L.centre(sheet.on_sheet(L.answer_box(3))))
        time.sleep(0.3)
        screen.type("no lo se")
        screen.click(*L.centre(sheet.on_sheet(L.answer_box(4))))
        wait_until("the wrong answer", lambda: box_colour(screen, sheet, 3) == L.RED)
        time.sleep(1)
        save(screen, geometry, "examen.png")
    finally:
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
        if sound:
            sound.stop()
        if screen:
            screen.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
