"""A program folder laid out in a temporary directory: the built program, its configuration, a question group,
tone cues."""
import argparse
import os
import shutil
import sys
import unittest
from pathlib import Path

import sound

GROUP = 'Repaso'


class Question:
    def __init__(self, name, banner, text, key, typed_right):
        self.name, self.banner, self.text, self.key = name, banner, text, key
        # A right answer as a student might type it: in other letter case, but with no accented capital, which
        # xdotool cannot type.
        self.typed_right = typed_right


# Banners of very different lengths, so that the width of the banner line tells which question a row holds.
QUESTIONS = [
    Question('01.txt', 'Mar', '¿Qué mar baña Barcelona?', 'Mediterráneo', 'mediterráneo'),
    Question('02.txt', 'América', '¿Qué país tiene por capital Lima?', 'PERÚ', 'perú'),
    Question('03.txt', 'Ciencias de la Tierra', '¿Cómo se llama la capa de gases que rodea la Tierra?',
             'ATMÓSFERA', 'Atmósfera'),
]


def windows_text(lines):
    """Lines as a Windows editor saves them: Windows-1252, each ended by CR LF."""
    return ''.join(line + '\r\n' for line in lines).encode('cp1252')


def lay_out(folder, program, data, minutes, questions=QUESTIONS):
    """Fills `folder` as the program expects to find its own folder, with a group of `questions` whose number is
    the default; returns the path of the program in it."""
    os.makedirs(folder)
    target = folder / 'tavelin'
    shutil.copy2(program, target)  # a copy: the program finds its data beside its own executable
    config = folder / 'configuracion'
    config.mkdir()
    (config / 'tiempo.txt').write_bytes(windows_text([str(minutes), '10 minutos', '30 minutos']))
    (config / 'preguntas.txt').write_bytes(windows_text([str(len(questions)), '10', '20']))
    group = folder / 'Preguntas' / GROUP
    group.mkdir(parents=True)
    for q in questions:
        (group / q.name).write_bytes(windows_text([f'Pregunta {q.name[:2]}', q.banner, q.text, q.key]))
    sounds = folder / 'sonidos'
    sounds.mkdir()
    for name, frequency in sound.CUE_TONES.items():
        sound.write_tone(sounds / f'{name}.WAV', frequency)
    (folder / 'gifs').mkdir()
    shutil.copy2(data / 'gifs' / '6.gif', folder / 'gifs' / '6.gif')
    return target


def picture_colours(folder):
    """The colours of the animated picture's global palette, apart from greys (R = B), which text edges share."""
    data = (folder / 'gifs' / '6.gif').read_bytes()
    size = 2 << (data[10] & 7) if data[10] & 0x80 else 0
    palette = data[13:13 + 3 * size]
    return {'#%02X%02X%02X' % tuple(palette[i:i + 3]) for i in range(0, len(palette), 3)
            if palette[i] != palette[i + 2]}


def snapshot(folder):
    """Every file and folder under `folder` with its size and modification time."""
    found = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs + files:
            path = os.path.join(root, name)
            info = os.lstat(path)
            found[os.path.relpath(path, folder)] = (info.st_size, info.st_mtime_ns)
    return found


def run_suite(doc, artifacts_help, take_arguments):
    """The command line every end-to-end suite takes, then its tests; `take_arguments` receives the parsed
    arguments before any test runs."""
    parser = argparse.ArgumentParser(description=doc)
    parser.add_argument('--program', type=Path, required=True, help='the built tavelin executable')
    parser.add_argument('--data', type=Path, required=True, help='the sample data folder (for the animated picture)')
    parser.add_argument('--artifacts', type=Path, required=True, help=artifacts_help)
    args, rest = parser.parse_known_args()
    shutil.rmtree(args.artifacts, ignore_errors=True)
    args.artifacts.mkdir(parents=True)
    take_arguments(args)
    unittest.main(module='__main__', argv=[sys.argv[0], '-v'] + rest)
