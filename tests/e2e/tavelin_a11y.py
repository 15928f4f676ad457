"""End-to-end accessibility test: the built program in a real X server, read through the desktop's accessibility
service as a screen reader reads it, and driven from the keyboard alone."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.dont_write_bytecode = True

import fixture  # noqa: E402
import layout as L  # noqa: E402
from accessibility import AccessibilityBus  # noqa: E402
from processes import spawn  # noqa: E402
from sound import SoundServer  # noqa: E402
from xsession import XServer, wait_until  # noqa: E402

ARGS = None
HERE = Path(__file__).resolve().parent
TITLE = r'^Tavelin 1\.3 - '
BOX_TITLE = r'^Tavelin$'
# The exam sheet has no title at all.
SHEET_NAME = r'^$'
APPLICATION = 'Tavelin'
# The reader of the tree runs on the system's own interpreter, the one the packaged accessibility bindings are for.
READER_PYTHON = '/usr/bin/python3'


class Tree:
    """One reading of the program's accessibility tree."""

    def __init__(self, root):
        self.root = root

    def nodes(self, node=None):
        node = node or self.root
        yield node
        for child in node.get('children', []):
            yield from self.nodes(child)

    def windows(self):
        return [w for w in self.root.get('children', []) if 'showing' in w['states']]

    def find(self, name, role=None):
        found = [n for n in self.nodes() if n['name'] == name and (role is None or n['role'] == role)]
        return found[0] if found else None

    def focused(self):
        """The control with the keyboard focus in the active window. A list also calls its current entry focused,
        so the last one in the window's order is the one that has the keys."""
        found = [n for w in self.windows() if 'active' in w['states']
                 for n in self.nodes(w) if 'focused' in n['states']]
        return found[-1] if found else None


class Accessibility(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix='tavelin-a11y-'))
        cls.x = XServer(cls.work / 'xvfb.log')
        try:
            cls.sound = SoundServer(cls.work / 'pulse')
        except Exception:
            cls.x.stop()
            raise
        try:
            cls.bus = AccessibilityBus(cls.work / 'bus', cls.x.env)
        except Exception:
            cls.sound.stop()
            cls.x.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.bus.stop()
        finally:
            cls.sound.stop()
            cls.x.stop()
            shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        self.readings = 0
        self.artifacts = ARGS.artifacts / self.id().rsplit('.', 1)[-1]
        self.artifacts.mkdir(parents=True)

    def start(self, minutes):
        folder = self.work / self.id().rsplit('.', 1)[-1]
        executable = fixture.lay_out(folder, ARGS.program, ARGS.data, minutes)
        home = self.work / 'home'
        (home / 'runtime').mkdir(parents=True, mode=0o700, exist_ok=True)
        env = {**os.environ, **self.x.env, **self.sound.env, **self.bus.env, 'HOME': str(home),
               'LC_ALL': 'C.UTF-8', 'QT_QPA_PLATFORM': 'xcb', 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1'}
        self.log_file = open(self.artifacts / 'program.log', 'wb')
        self.proc = spawn([str(executable)], cwd=folder, env=env, stdout=self.log_file, stderr=subprocess.STDOUT)
        self.addCleanup(self.stop)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.log_file.close()

    def log(self):
        self.log_file.flush()
        return (self.artifacts / 'program.log').read_text(errors='replace')

    # Reading the tree

    def read(self, label):
        """Reads the whole tree as a screen reader would and keeps it as JSON for the report."""
        result = subprocess.run([READER_PYTHON, '-B', str(HERE / 'a11y_tree.py'), APPLICATION],
                                env={**os.environ, **self.bus.env}, capture_output=True, text=True, timeout=60)
        if result.returncode == 2:
            return None  # not registered yet
        if result.returncode != 0:
            raise RuntimeError(f'the accessibility tree could not be read: {result.stderr.strip()}')
        self.readings += 1
        (self.artifacts / f'{self.readings:02d}-{label}.json').write_text(result.stdout)
        return Tree(json.loads(result.stdout))

    def settle(self, label, check, what, timeout=10):
        """Reads the tree until check(tree) holds; the last reading is kept either way."""
        last = []

        def holds():
            tree = self.read(label)
            if tree is None:
                return False
            last[:] = [tree]
            return check(tree)
        try:
            wait_until(what, holds, timeout=timeout, interval=0.3)
        except AssertionError:
            raise AssertionError(f'{what}; last reading in {self.artifacts}') from None
        return last[0]

    def window_named(self, tree, name):
        return next((w for w in tree.windows() if w['name'] == name), None)

    def assertControl(self, tree, name, role, description=None):
        control = tree.find(name, role)
        if control is None:
            roles = [n['role'] for n in tree.nodes() if n['name'] == name]
            self.fail(f'no {role} named "{name}"' + (f'; roles of that name: {roles}' if roles else ''))
        if description is not None:
            self.assertEqual(control['description'], description, f'description of "{name}"')
        return control

    def focus(self, name, keys=12):
        """Presses Tab until the control named `name` has the keyboard focus, as a blind student would."""
        focused = None
        for _ in range(keys):
            focused = self.settle('tab', lambda t: True, 'the tree').focused()
            if focused and focused['name'] == name:
                return
            self.x.key('Tab')
            time.sleep(0.2)
        self.fail(f'Tab never reaches "{name}"; last focus: {focused and focused["name"]}')

    def wait_window(self, pattern, known=()):
        return wait_until(f'a window named {pattern}',
                          lambda: next((w for w in self.x.windows(pattern) if w not in known), None), timeout=20)

    def close_box(self, sheet, key):
        """Answers the message box that is open; with no window manager to do it, the sheet then gets the focus back."""
        box = self.wait_window(BOX_TITLE, known=[sheet])
        self.wait_focus(box)
        self.x.key(key)
        wait_until('the box to close', lambda: box not in self.x.windows(BOX_TITLE), timeout=10)
        self.x.xdotool('windowfocus', str(sheet))

    def wait_focus(self, window):
        wait_until(f'window {window} to take the focus', lambda: self.x.focused() == window, timeout=10)

    # The scenario

    def test_every_window_read_and_driven_as_a_screen_reader_user_does(self):
        self.start(minutes=5)

        # The splash window: a window whose button says what it does.
        splash = self.wait_window(TITLE)
        self.wait_focus(splash)
        tree = self.settle('splash', lambda t: any(w['name'].startswith('Tavelin 1.3') for w in t.windows()),
                           'the splash window in the tree')
        self.assertEqual([w['role'] for w in tree.windows()], ['frame'], 'the splash window is a window')
        # It shares its title with the set-up window; the screen reader tells the two apart.
        self.assertEqual(tree.windows()[0]['name'], 'Tavelin 1.3: presentación')
        self.assertEqual(tree.focused()['name'], 'CONTINUAR')
        self.assertControl(tree, 'CONTINUAR', 'push button')
        self.assertControl(tree, 'Tavelin', 'label')

        # The set-up window: its lists are named after what they choose.
        self.x.key('Return')
        setup = self.wait_window(TITLE, known=[splash])
        self.wait_focus(setup)
        tree = self.settle('setup', lambda t: len(t.windows()) == 2, 'the set-up window in the tree')
        self.assertEqual([w['role'] for w in tree.windows()], ['frame', 'frame'])
        self.assertEqual([w['name'] for w in tree.windows()],
                         ['Tavelin 1.3: presentación', 'Tavelin 1.3: elección del examen'])
        self.assertControl(tree, 'ACEPTAR', 'push button')
        self.assertControl(tree, 'Grupo de preguntas', 'list')
        # A combo box reads out its text; the field inside it, which takes the focus, says what it chooses.
        for name, text in (('Tiempo en minutos', '5'), ('Número de preguntas', '3')):
            combo = next((n for n in tree.nodes() if n['role'] == 'combo box'
                          and any(c['name'] == name for c in n.get('children', []))), None)
            self.assertIsNotNone(combo, f'no combo box with a field named "{name}"')
            self.assertEqual(combo['name'], text)

        # The exam sheet: no title, yet a named window; every button says what it does.
        untitled = self.x.windows(SHEET_NAME)
        self.x.key('Return')
        sheet = self.wait_window(SHEET_NAME, known=untitled)
        self.wait_focus(sheet)
        tree = self.settle('sheet', lambda t: self.window_named(t, 'Hoja de examen'), 'the exam sheet in the tree')
        self.assertEqual(self.window_named(tree, 'Hoja de examen')['role'], 'frame')
        for name in ('Corregir el examen', 'Salir', 'Subir', 'Bajar', 'Inicio'):
            control = self.assertControl(tree, name, 'push button')
            self.assertIn('focusable', control['states'], f'"{name}" cannot be reached from the keyboard')
        self.assertControl(tree, 'Duración del examen: 5 minutos', 'label')
        self.assertEqual(tree.focused()['name'], 'Inicio')

        # "Inicio" from the keyboard; the rows are named by their number and described by their question.
        self.x.key('Return')
        tree = self.settle('started', lambda t: t.find('Respuesta 3'), 'the rows in the tree')
        questions = {}
        for row in (1, 2, 3):
            question = self.assertControl(tree, f'Pregunta {row}', 'text')
            questions[row] = next(q for q in fixture.QUESTIONS if q.text == question['text'])
            answer = self.assertControl(tree, f'Respuesta {row}', 'text',
                                        description=f'{question["text"]} Tema: {questions[row].banner}.')
            self.assertEqual(question['description'], question['text'])
            self.assertEqual(answer['text'], '?')
        # The viewport is a part of the sheet, not a window of its own.
        self.assertControl(tree, 'Preguntas', 'panel')

        # Into row 1 from the keyboard. Tab only moves the focus: a row is entered by the arrows (or a click), so
        # the student goes down to row 2 and back up. Then a wrong answer, and a right one in row 2.
        self.focus('Respuesta 1')
        self.x.key('Down')
        self.x.key('Up')
        self.x.type('Nada')
        self.x.key('Return')
        tree = self.settle('row1-wrong', lambda t: t.find('Respuesta 1')['description'].startswith('incorrecta'),
                           'the verdict of row 1 in its description')
        self.assertEqual(tree.find('Respuesta 1')['description'],
                         f'incorrecta. {questions[1].text} Tema: {questions[1].banner}.')
        self.assertEqual(tree.focused()['name'], 'Respuesta 2')
        self.x.type(questions[2].typed_right)
        self.x.key('Return')
        tree = self.settle('row2-right', lambda t: t.find('Respuesta 2')['description'].startswith('correcta'),
                           'the verdict of row 2 in its description')
        self.assertEqual(tree.find('Respuesta 2')['description'],
                         f'correcta. {questions[2].text} Tema: {questions[2].banner}.')
        self.assertIn('Aciertos: 1', [n['name'] for n in tree.nodes()])
        mark = next(n for n in tree.nodes() if n['name'].startswith('Nota: '))
        self.assertEqual(mark['name'], 'Nota: 3.33333333333333 ( sobre 10 )')
        clock = next((n for n in tree.nodes() if n['name'].startswith('Tiempo restante: ')), None)
        self.assertIsNotNone(clock, 'no clock in the tree')
        self.assertRegex(clock['name'], r'^Tiempo restante: [0-4] minutos? [0-9]+ segundos?$')

        # The scroll buttons from the keyboard: "Bajar" moves the sheet up by one row.
        before = tree.find('Pregunta 1')['extents']
        self.focus('Bajar')
        self.x.key('space')
        tree = self.settle('scrolled', lambda t: t.find('Pregunta 1')['extents'] != before, 'the sheet to move')
        self.assertEqual(tree.find('Pregunta 1')['extents'][1], before[1] - L.pixels(L.ROW_PITCH))

        # The mark button from the keyboard, Yes: the mark is told in the banner.
        self.focus('Corregir el examen')
        self.x.key('space')
        self.close_box(sheet, 'Return')
        tree = self.settle('marked', lambda t: t.find('NOTA : 3.33333333333333 ( sobre 10 )'), 'the closing line')
        self.assertEqual(tree.find('Respuesta 2')['description'],
                         f'correcta. {questions[2].text} Tema: {questions[2].banner}. Tu respuesta: '
                         f'{questions[2].typed_right}.')
        self.assertEqual(tree.find('Respuesta 1')['text'], questions[1].key)
        # Read-only, not disabled: the revealed rows stay within reach of the keyboard.
        for row in (1, 2, 3):
            states = tree.find(f'Respuesta {row}')['states']
            self.assertIn('read-only', states)
            self.assertIn('focusable', states)
            self.assertIn('enabled', states)

        # The leave button from the keyboard, Yes: the program ends.
        self.focus('Salir')
        self.x.key('space')
        box = self.wait_window(BOX_TITLE, known=[sheet])
        self.wait_focus(box)
        self.x.key('Return')
        self.assertEqual(self.proc.wait(15), 0, self.log())


def main():
    def take(args):
        global ARGS
        ARGS = args
    fixture.run_suite(__doc__, 'where the readings of the tree are kept', take)


if __name__ == '__main__':
    main()
