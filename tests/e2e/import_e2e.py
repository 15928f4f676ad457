"""End to end, the window "Importar preguntas" in a real X server: a file chosen in the real file dialog, nothing
written until "Importar", then the group on the disk as the program reads it."""
import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True

import fixture  # noqa: E402
from processes import end, spawn  # noqa: E402
from xsession import XServer, wait_until  # noqa: E402

ARGS = None

TABLE = ('Pregunta;Respuesta;Tema\r\n'
         '"¿Qué dijo? ""Hola""";Hola;Saludos\r\n'
         '¿Capital de Austria?;Viena;Europa\r\n'
         '¿Capital de Austria?;Wien;Europa\r\n'
         'Sin respuesta;;\r\n')


class ImportWindow(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp(prefix='tavelin-import-e2e-'))
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.artifacts = ARGS.artifacts / self.id().rsplit('.', 1)[-1]
        self.artifacts.mkdir(parents=True)
        self.x = XServer(self.artifacts / 'xvfb.log')
        self.addCleanup(self.x.stop)
        self.program = self.work / 'programa'
        shutil.copytree(ARGS.data / 'Preguntas', self.program / 'Preguntas')
        shutil.copytree(ARGS.data / 'configuracion', self.program / 'configuracion')
        self.source = self.work / 'material' / 'tabla.csv'
        self.source.parent.mkdir()
        self.source.write_bytes(TABLE.encode('utf-8'))
        home = self.work / 'home'
        (home / 'runtime').mkdir(parents=True, mode=0o700)
        env = {**os.environ, **self.x.env, 'HOME': str(home), 'XDG_RUNTIME_DIR': str(home / 'runtime'),
               'LC_ALL': 'C.UTF-8', 'QT_QPA_PLATFORM': 'xcb', 'DBUS_SESSION_BUS_ADDRESS': 'disabled:'}
        self.log = open(self.artifacts / 'program.log', 'wb')
        self.addCleanup(self.log.close)
        self.proc = spawn([str(ARGS.program), str(self.program)], env=env, stdout=self.log, stderr=self.log)
        self.addCleanup(end, self.proc)

    def window(self, title):
        return wait_until(f'the window «{title}»', lambda: self.x.windows(f'^{title}$'), timeout=20)[0]

    def test_choose_look_then_import(self):
        main = self.window('Importar preguntas')
        self.x.xdotool('windowfocus', str(main))
        self.x.key('alt+e')
        dialog = self.window('Elegir el archivo de preguntas')
        self.x.xdotool('windowfocus', str(dialog))
        # The dialog's file name box has the focus: a full path there opens that file.
        self.x.type(str(self.source))
        self.x.key('Return')
        wait_until('the file dialog to close', lambda: not self.x.windows('^Elegir el archivo de preguntas$'))

        # Shown, and nothing written.
        before = fixture.snapshot(self.program)
        self.x.xdotool('windowfocus', str(main))
        self.x.shot().save_png(self.artifacts / 'shown.png')
        self.assertEqual(fixture.snapshot(self.program), before)
        self.assertFalse((self.program / 'Preguntas' / 'tabla').exists())

        self.x.key('alt+n', 'ctrl+a')
        self.x.type('Importado')
        self.x.key('alt+i')
        group = self.program / 'Preguntas' / 'Importado'
        wait_until('the group on the disk', lambda: group.is_dir() and len(list(group.iterdir())) == 2)
        self.x.shot().save_png(self.artifacts / 'written.png')
        self.assertEqual(sorted(p.name for p in group.iterdir()), ['01.txt', '02.txt'])
        self.assertEqual((group / '01.txt').read_bytes(),
                         'tabla.csv, línea 2\r\nSaludos\r\n¿Qué dijo? "Hola"\r\nHola\r\n'.encode('cp1252'))
        self.assertEqual((group / '02.txt').read_bytes().split(b'\r\n')[3], b'Viena|Wien')
        # Nothing but the new group was added to the program folder.
        after = fixture.snapshot(self.program)
        self.assertEqual({k for k in after if k not in before},
                         {'Preguntas/Importado', 'Preguntas/Importado/01.txt', 'Preguntas/Importado/02.txt'})


def take_arguments(args):
    global ARGS
    ARGS = args


if __name__ == '__main__':
    fixture.run_suite(__doc__, 'where the screenshots and logs go', take_arguments)
