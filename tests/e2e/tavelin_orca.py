"""End-to-end test with a screen reader: a blind student takes whole exams with Debian's Orca and the keyboard alone,
and every step is judged by the words Orca speaks (a window manager, the session and accessibility buses, Orca's own
settings; see orca_session.py)."""
import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.dont_write_bytecode = True

import fixture  # noqa: E402
from accessibility import AccessibilityBus  # noqa: E402
from orca_session import ScreenReader, WindowManager  # noqa: E402
from processes import spawn  # noqa: E402
from sound import SoundServer  # noqa: E402
from xsession import XServer  # noqa: E402

ARGS = None
# Keys as the student presses them. Orca's own: where am I, and flat review from the top of the window.
TIME_LEFT_KEY = 'ctrl+t'
WHERE_AM_I = 'KP_Enter'
REVIEW_TOP = 'Insert+KP_Home'
REVIEW_NEXT_LINE = 'KP_Page_Up'
# What the reader says of a text selected or let go of: noise when the student only moves from control to control.
SELECTION_WORDS = r'(?i)\bseleccionado|selección eliminada'
# A step that misses this many words stops the exam: the keys that follow would land anywhere. A trial run
# (TAVELIN_ORCA_TRIAL=1) goes on to the end, and TAVELIN_ORCA_QUESTIONS=n gives the whole exam n numbered questions.
TRIAL = os.environ.get('TAVELIN_ORCA_TRIAL') == '1'
TRIAL_QUESTIONS = int(os.environ.get('TAVELIN_ORCA_QUESTIONS', '0'))
MISSES_BEFORE_GIVING_UP = 1000 if TRIAL else 4
WAIT = 5 if TRIAL else 15


def mark_said(right, questions, top=10):
    """The mark as the sheet shows it, with up to 15 significant figures."""
    return words(f'NOTA : {top * right / questions:.15g} ( sobre {top} )')


def words(text):
    """A spoken text as a pattern that any amount of blank space, or a line break, may separate."""
    return r'\s+'.join(re.escape(w) for w in text.split())


class Bank:
    """The questions of a fixture, by the text the student hears."""

    def __init__(self, questions):
        self.questions = questions

    def heard_in(self, said):
        found = [q for q in self.questions if q.text in said]
        return found[0] if len(found) == 1 else None


def many_questions(count):
    """`count` questions, each told apart by its number in its question, banner and answer."""
    return [fixture.Question(f'{n:04d}.txt', f'Tema {n}', f'¿Cuánto es {n} más {n}?', str(2 * n), str(2 * n))
            for n in range(1, count + 1)]


class Exam:
    """One run of the program under the screen reader: the keys pressed, what was said after each, and the misses."""

    def __init__(self, case, minutes, questions=None):
        self.case = case
        self.ear = case.reader.ear
        self.name = case.id().rsplit('.', 1)[-1]
        self.artifacts = ARGS.artifacts / self.name
        self.artifacts.mkdir(parents=True)
        questions = questions or fixture.QUESTIONS
        self.bank = Bank(questions)
        folder = case.work / self.name
        executable = fixture.lay_out(folder, ARGS.program, ARGS.data, minutes, questions)
        home = case.work / f'{self.name}-home'
        (home / 'runtime').mkdir(parents=True, mode=0o700)
        env = {**os.environ, **case.x.env, **case.sound.env, **case.bus.env, 'HOME': str(home),
               'XDG_RUNTIME_DIR': str(home / 'runtime'), 'LC_ALL': 'C.UTF-8', 'QT_QPA_PLATFORM': 'xcb',
               'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1'}
        self.transcript = open(self.artifacts / 'transcript.txt', 'w', encoding='utf-8')
        self.misses = []
        self._out = open(self.artifacts / 'program.log', 'wb')
        self.started = time.monotonic()
        # What the reader says of the first window may come before the first step listens.
        self.start_mark = self.ear.mark()
        self.proc = spawn([str(executable)], cwd=folder, env=env, stdout=self._out, stderr=subprocess.STDOUT)
        case.addCleanup(self.stop)

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self._out.close()
        self.transcript.close()

    def log(self):
        self._out.flush()
        return (self.artifacts / 'program.log').read_text(errors='replace')

    def step(self, label, keys=(), typed=None, expect=(), absent=(), quiet=1.0, timeout=None, mark=None):
        """Types `typed` and presses `keys`, then waits until every pattern of `expect` has been said, in any order,
        and the reader falls quiet. What was said (since `mark`, else since the keys) is kept in the transcript; a
        pattern not said, or one of `absent` said, is a miss. Returns what was said."""
        mark = self.ear.mark() if mark is None else mark
        if typed:
            self.case.x.type(typed)
        for key in keys:
            self.case.x.key(key)
        missed = []
        for pattern in expect:
            try:
                self.ear.wait_for(pattern, mark, WAIT if timeout is None else timeout)
            except AssertionError:
                missed.append(f'not said: /{pattern}/')
        self.ear.wait_quiet(quiet)
        said = self.ear.said(mark)
        missed += [f'said: /{pattern}/' for pattern in absent if re.search(pattern, said)]
        pressed = ' '.join(([f'"{typed}"'] if typed else []) + list(keys))
        self.transcript.write(f'[{time.monotonic() - self.started:6.1f} s] {label}'
                              + (f' ({pressed})' if pressed else '') + '\n')
        self.transcript.writelines(f'    {line}\n' for line in said.splitlines())
        for miss in missed:
            self.transcript.write(f'    !! {miss}\n')
        self.transcript.flush()
        self.misses += [f'{label}: {m}' for m in missed]
        if len(self.misses) >= MISSES_BEFORE_GIVING_UP:
            self.case.fail(self.report())
        return said

    def report(self):
        return '\n'.join(self.misses) + f'\n(transcript in {self.artifacts / "transcript.txt"})'

    def assertHeardAll(self):
        self.case.assertFalse(self.misses, self.report())

    def focus_by_tab(self, pattern, keys=12):
        """Presses Tab until the reader names the control the pattern matches. Moving on selects nothing, and lets
        go of nothing, that the reader would speak of."""
        for _ in range(keys):
            said = self.step(f'Tab towards /{pattern}/', keys=['Tab'], absent=[SELECTION_WORDS])
            if re.search(pattern, said):
                return said
        self.misses.append(f'Tab never reached /{pattern}/')
        self.case.fail(self.report())

    def enter_row(self, label, keys, row, typed=None, expect=()):
        """A key that enters row `row`: its number, its question and its banner are said. Returns its question."""
        said = self.step(label, keys=keys, typed=typed, expect=[words(f'Respuesta {row}'), *expect])
        question = self.bank.heard_in(said)
        if question is None:
            self.misses.append(f'{label}: no question of the bank said for row {row}')
            return None
        if question.banner not in said:
            self.misses.append(f'{label}: the banner "{question.banner}" of row {row} not said')
        return question

    def wait_exit(self, timeout=15):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError('the program is still running') from None


class ScreenReaderExam(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix='tavelin-orca-'))
        with contextlib.ExitStack() as stack:
            stack.callback(shutil.rmtree, cls.work, ignore_errors=True)
            cls.x = XServer(cls.work / 'xvfb.log')
            stack.callback(cls.x.stop)
            cls.sound = SoundServer(cls.work / 'pulse')
            stack.callback(cls.sound.stop)
            cls.bus = AccessibilityBus(cls.work / 'bus', cls.x.env)
            stack.callback(cls.bus.stop)
            cls.wm = WindowManager(cls.work / 'wm', {**cls.x.env, **cls.bus.env})
            stack.callback(cls.wm.stop)
            cls.reader = ScreenReader(cls.work / 'orca', {**cls.x.env, **cls.bus.env})
            stack.callback(cls.reader.stop)
            cls.stack = stack.pop_all()

    @classmethod
    def tearDownClass(cls):
        # The reader's own logs go with the report, then every process started here is ended, last first.
        for name in ('orca-debug.log', 'orca.log', 'ear.jsonl'):
            with contextlib.suppress(OSError):
                shutil.copy2(cls.work / 'orca' / name, ARGS.artifacts / name)
        cls.stack.close()

    # Steps every exam shares

    def open_sheet(self, exam, minutes, questions, heard_whole=True, warning=None):
        """From the splash window to a started exam; `heard_whole` also judges the set-up window field by field. The
        warning given as the clock starts comes with the exam begun."""
        exam.step('the splash window', expect=[words('Tavelin 1.3: presentación'), 'CONTINUAR'], quiet=2,
                  mark=exam.start_mark)
        exam.step('CONTINUAR', keys=['Return'], expect=[words('Tavelin 1.3: elección del examen'), 'ACEPTAR'])
        if heard_whole:
            exam.step('to the list', keys=['Tab'], expect=['Grupo de preguntas', fixture.GROUP])
            exam.step('to the minutes', keys=['Tab'], expect=[words('Tiempo en minutos'), rf'\b{minutes}\b'])
            # An editable list's figure shows selected while it has the focus; letting it go is not spoken.
            exam.step('to the questions', keys=['Tab'], expect=[words('Número de preguntas'), rf'\b{questions}\b'],
                      absent=[words('Texto no seleccionado')])
            exam.step('to ACEPTAR', keys=['Tab'], expect=['ACEPTAR'], absent=[words('Texto no seleccionado')])
        exam.step('ACEPTAR', keys=['Return'], expect=['Hoja de examen', 'Inicio'])
        exam.step('Inicio', keys=['Return'], expect=[words(f'Examen comenzado: {questions} preguntas, '
                                                           f'{minutes} minuto{"" if minutes == 1 else "s"}'),
                                                     'Intro'] + ([words(warning)] if warning else []))

    def mark_by_button(self, exam, right, questions):
        exam.focus_by_tab('Corregir el examen')
        exam.step('mark button', keys=['space'], expect=[re.escape('¿Quieres que corrija este control?')])
        behind = self.reader.debug_mark()
        exam.step('Yes', keys=['Return'], expect=[mark_said(right, questions)], quiet=2)
        # The marking repaints every row in sight: the reader is told so little of it that it never falls so far
        # behind that it drops what it has not read.
        exam.misses += [f'Yes: the reader dropped news: {line}' for line in self.reader.dropped_since(behind)]

    def leave(self, exam):
        exam.focus_by_tab('Salir')
        exam.step('leave button', keys=['space'], expect=[re.escape('¿Quieres salir de este programa?')])
        exam.case.x.key('Return')
        self.assertEqual(exam.wait_exit(), 0, exam.log())

    def review(self, exam, rows):
        """Up to row 1 from the first row Tab reaches, then down the marked rows: `rows` holds, for each, the
        question, the verdict and what was typed. A row not answered right says the answer expected."""
        said = exam.focus_by_tab(r'Respuesta \d+')
        first = int(re.search(r'Respuesta (\d+)', said).group(1))
        for row in range(first - 1, 0, -1):
            said = exam.step(f'review up to row {row}', keys=['Up'], expect=[words(f'Respuesta {row}')])
        for row, (question, verdict, typed) in enumerate(rows, start=1):
            if row > 1:
                said = exam.step(f'review row {row}', keys=['Down'], expect=[words(f'Respuesta {row}')])
            if not re.search(rf'(?<!in){verdict}', said):
                exam.misses.append(f'review row {row}: "{verdict}" not said')
            # The box itself is read to its last letter: what was typed, or the answer the marking wrote back.
            shown = typed if verdict == 'correcta' else question and question.key
            if shown and not re.search(rf'^{re.escape(shown)}\.?$', said, re.M):
                exam.misses.append(f'review row {row}: the box\'s "{shown}" not read whole')
            heard = [question.text] if question else []
            heard += [f'Tu respuesta: {typed}'] if typed else []
            heard += [f'Respuesta esperada: {question.key}'] if question and verdict != 'correcta' else []
            for expected in heard:
                if expected not in said:
                    exam.misses.append(f'review row {row}: "{expected}" not said')

    # The exams

    def test_a_whole_exam_from_the_keyboard(self):
        questions = many_questions(TRIAL_QUESTIONS) if TRIAL_QUESTIONS else fixture.QUESTIONS
        exam = Exam(self, minutes=2, questions=questions)
        self.open_sheet(exam, minutes=2, questions=len(questions))
        exam.step('time left', keys=[TIME_LEFT_KEY], expect=[r'Tiempo restante: [12] minutos? \d+ segundos?'])

        # Row 1 by the one key; a wrong answer, then a right one; each verdict told, each next row heard whole.
        first = exam.enter_row('to row 1', ['Return'], 1)
        second = exam.enter_row('wrong answer', ['Return'], 2, typed='Nada',
                                expect=[words('Respuesta 1: incorrecta')])
        third = exam.enter_row('right answer', ['Down'], 3, typed=second and second.typed_right,
                               expect=[words('Respuesta 2: correcta')])
        # Up over the rows and down again: the rows are heard, their verdicts are not told again.
        exam.enter_row('up to row 2', ['Up'], 2, expect=[r'\bcorrecta'])
        exam.enter_row('up to row 1', ['Up'], 1, expect=[r'\bincorrecta'])
        exam.step('down over the wrong row', keys=['Down'], expect=[words('Respuesta 2')],
                  absent=[words('Respuesta 1: incorrecta'), 'interrogación'])
        # Flat review from an answer box reaches the top bar.
        exam.step('flat review from the top', keys=[REVIEW_TOP], expect=[r'\bmin\b|Aciertos|NOTA'])

        self.mark_by_button(exam, 1, len(questions))
        self.review(exam, [(first, 'incorrecta', 'Nada'), (second, 'correcta', second and second.typed_right),
                           (third, 'sin responder', None)])
        # The marked sheet takes no typing.
        exam.step('typing into a revealed row', typed='x', keys=[WHERE_AM_I], expect=[words('Respuesta 3')],
                  absent=[r'\bx\b'])
        self.leave(exam)
        exam.assertHeardAll()

    def test_b_a_hundred_rows(self):
        exam = Exam(self, minutes=5, questions=many_questions(100))
        self.open_sheet(exam, minutes=5, questions=100, heard_whole=False, warning='Quedan 5 minutos')
        first = exam.enter_row('to row 1', ['Return'], 1)
        exam.enter_row('right answer', ['Down'], 2, typed=first and first.typed_right,
                       expect=[words('Respuesta 1: correcta')])
        self.mark_by_button(exam, 1, 100)
        # Every row is within reach of the keyboard, those out of sight too.
        rows = [(first, 'correcta', first and first.typed_right)] + [(None, 'sin responder', None)] * 11
        self.review(exam, rows)
        exam.assertHeardAll()

    def test_c_time_up_in_a_one_minute_exam(self):
        exam = Exam(self, minutes=1)
        self.open_sheet(exam, minutes=1, questions=3, heard_whole=False, warning='Queda 1 minuto')
        exam.step('time left', keys=[TIME_LEFT_KEY], expect=[r'Tiempo restante: (0 minutos \d+|1 minuto 0) segundos?'])
        first = exam.enter_row('to row 1', ['Return'], 1)
        # Typed and never checked: the time-up marking counts it.
        exam.step('the time runs out', typed=first and first.typed_right,
                  expect=[words('Tiempo agotado'), mark_said(1, 3)], timeout=90, quiet=2)
        exam.assertHeardAll()

    def test_d_every_answer_right(self):
        exam = Exam(self, minutes=2)
        self.open_sheet(exam, minutes=2, questions=3, heard_whole=False)
        question = exam.enter_row('to row 1', ['Return'], 1)
        for row in (2, 3):
            question = exam.enter_row(f'right answer {row - 1}', ['Return'], row,
                                      typed=question and question.typed_right,
                                      expect=[words(f'Respuesta {row - 1}: correcta')])
        exam.step('the last right answer marks the exam', typed=question and question.typed_right, keys=['Return'],
                  expect=[words('Respuesta 3: correcta'), mark_said(3, 3)], quiet=2)
        exam.assertHeardAll()


def main():
    def take(args):
        global ARGS
        ARGS = args
    fixture.run_suite(__doc__, 'where the transcripts and the logs of the screen reader are kept', take)


if __name__ == '__main__':
    main()
