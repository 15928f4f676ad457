"""The Debian package and the portable archive, built with cpack from the finished build: what they hold, that the
validators accept them, that a teacher's files survive a reinstall, and that the unpacked program starts."""
import argparse
import configparser
import gzip
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'e2e'))

import layout as L  # noqa: E402
from processes import spawn  # noqa: E402
from sound import SoundServer  # noqa: E402
from xsession import XServer, wait_until  # noqa: E402

ARGS = None
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
CUES = ('CONTINUAR', 'LIST', 'ADELANTE', 'ARRIBAABAJO', 'ACIERTO', 'ERROR', 'FINAL')


def run(*args, **options):
    result = subprocess.run([str(a) for a in args], capture_output=True, timeout=120, **options)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, args))} failed ({result.returncode}):\n"
                             f"{result.stdout.decode(errors='replace')}{result.stderr.decode(errors='replace')}")
    return result.stdout


def png_size(path):
    data = Path(path).read_bytes()[:24]
    assert data[:8] == b'\x89PNG\r\n\x1a\n', f'{path} is no PNG'
    return int.from_bytes(data[16:20], 'big'), int.from_bytes(data[20:24], 'big')


def files_under(root):
    """Relative paths (bytes) of the regular files under root, links not followed."""
    found = set()
    for folder, _, names in os.walk(os.fsencode(root)):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.isfile(path) and not os.path.islink(path):
                found.add(os.path.relpath(path, os.fsencode(root)))
    return found


class Packages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix='tavelin-package-'))
        out = cls.work / 'out'
        run('cpack', '--config', ARGS.cpack_config, '-B', out)
        architecture = run('dpkg', '--print-architecture').decode().strip()
        cls.deb = out / f'tavelin_{ARGS.version}_{architecture}.deb'
        cls.archive = out / f'tavelin_{ARGS.version}_{architecture}.tar.gz'
        cls.tree = cls.work / 'unpacked'
        run('dpkg-deb', '-x', cls.deb, cls.tree)
        cls.control = cls.work / 'control'
        run('dpkg-deb', '-e', cls.deb, cls.control)
        cls.program_dir = cls.tree / 'usr/lib/tavelin'
        cls.commands = sorted(p.name for p in (cls.tree / 'usr/bin').iterdir())

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def field(self, name):
        return run('dpkg-deb', '-f', self.deb, name).decode().strip()

    def desktop_entry(self, suffix='.tavelin.desktop'):
        entries = [p for p in (self.tree / 'usr/share/applications').glob('*.desktop') if p.name.endswith(suffix)]
        self.assertEqual(len(entries), 1, entries)
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(entries[0], encoding='utf-8')
        return entries[0], parser['Desktop Entry']

    def metainfo(self):
        files = list((self.tree / 'usr/share/metainfo').glob('*.metainfo.xml'))
        self.assertEqual(len(files), 1, files)
        return files[0], ET.parse(files[0]).getroot()

    # What the package says and holds

    def test_control_fields_and_dependencies(self):
        self.assertEqual(self.field('Package'), 'tavelin')
        self.assertEqual(self.field('Version'), ARGS.version)
        self.assertEqual(self.field('Section'), 'education')
        depends = {d.strip().split(' ')[0] for d in self.field('Depends').split(',')}
        for needed in ('libqt6core6', 'libqt6gui6', 'libqt6widgets6', 'libqt6multimedia6',
                       'fonts-liberation', 'qt6-translations-l10n'):
            self.assertIn(needed, depends)

    def test_program_folder_and_commands(self):
        self.assertIn('tavelin', self.commands)
        for command in self.commands:
            link = self.tree / 'usr/bin' / command
            self.assertTrue(link.is_symlink(), f'/usr/bin/{command} is no link')
            self.assertEqual(os.readlink(link), f'../lib/tavelin/{command}')
            self.assertTrue(os.access(self.program_dir / command, os.X_OK), f'{command} is not in the program folder')
            self.assertTrue((self.tree / f'usr/share/man/man1/{command}.1.gz').is_file(), f'no manual for {command}')
        for cue in CUES:
            self.assertTrue((self.program_dir / 'sonidos' / f'{cue}.WAV').is_file(), cue)
        self.assertTrue((self.program_dir / 'gifs/6.gif').is_file())
        # What a school edits lives under /etc, where the program folder's links lead.
        for folder in ('configuracion', 'Preguntas'):
            link = self.program_dir / folder
            self.assertEqual(os.readlink(link) if link.is_symlink() else None, f'/etc/tavelin/{folder}')
            self.assertTrue((self.tree / 'etc/tavelin' / folder).is_dir())
        for name in ('tiempo.txt', 'preguntas.txt'):
            self.assertTrue((self.tree / 'etc/tavelin/configuracion' / name).is_file())
        self.assertTrue(any((self.tree / 'etc/tavelin/Preguntas').iterdir()), 'no sample question group')

    def test_every_file_under_etc_is_a_conffile(self):
        listed = {line[1:] for line in (self.control / 'conffiles').read_bytes().splitlines() if line}
        in_etc = {b'etc/' + path for path in files_under(self.tree / 'etc')}
        self.assertEqual(listed, in_etc)

    def test_manuals_render_without_warnings(self):
        for command in self.commands:
            page = self.tree / f'usr/share/man/man1/{command}.1.gz'
            with gzip.open(page) as f:
                self.assertIn(f'.TH {command.upper()}'.replace('-', '\\-').encode(), f.read())
            result = subprocess.run(['man', '--warnings', '-E', 'UTF-8', '-l', '-Tutf8', '-Z', str(page)],
                                    capture_output=True, env={**os.environ, 'LC_ALL': 'C.UTF-8', 'MANWIDTH': '80'})
            self.assertEqual((result.returncode, result.stderr.decode()), (0, ''), command)

    def test_desktop_entry(self):
        path, entry = self.desktop_entry()
        self.assertEqual(entry['Type'], 'Application')
        self.assertEqual(entry['Name'], 'Tavelin')
        self.assertIn('preguntas', entry['Comment'])
        self.assertEqual(entry['Exec'], 'tavelin')
        self.assertIn('Education', entry['Categories'].split(';'))
        result = subprocess.run(['desktop-file-validate', str(path)], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ''))

    def test_import_desktop_entry(self):
        path, entry = self.desktop_entry('.importar.desktop')
        self.assertEqual(entry['Name'], 'Importar preguntas')
        self.assertEqual(entry['Exec'], 'tavelin-importar-ventana')
        self.assertIn('tavelin-importar-ventana', self.commands)
        self.assertIn('tavelin-importar', self.commands)
        result = subprocess.run(['desktop-file-validate', str(path)], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ''))

    def test_icon_at_every_size(self):
        _, entry = self.desktop_entry()
        icons = self.tree / 'usr/share/icons/hicolor'
        for size in ICON_SIZES:
            self.assertEqual(png_size(icons / f'{size}x{size}/apps/{entry["Icon"]}.png'), (size, size))
        svg = ET.parse(icons / f'scalable/apps/{entry["Icon"]}.svg').getroot()
        self.assertEqual(svg.tag, '{http://www.w3.org/2000/svg}svg')

    def test_metainfo(self):
        path, component = self.metainfo()
        desktop, entry = self.desktop_entry()
        self.assertEqual(component.findtext('id'), entry['Icon'])
        self.assertEqual(component.findtext('launchable'), desktop.name)
        self.assertEqual([r.get('version') for r in component.iter('release')][:1], [ARGS.version])
        self.assertIsNotNone(component.find('content_rating'))
        images = [image.text for image in component.iter('image')]
        self.assertEqual(len(images), 3, 'one screenshot for each window')
        for url in images:
            name = url.rsplit('/', 1)[-1]
            shot = ARGS.screenshots / name
            self.assertTrue(shot.is_file(), f'{name} is not among the screenshots in the source tree')
            width, height = png_size(shot)
            self.assertGreater(width * height, 400 * 300, name)
        result = subprocess.run(['appstreamcli', 'validate', '--no-net', '--no-color', str(path)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_lintian_finds_no_error(self):
        result = subprocess.run(['lintian', '--fail-on', 'error', '--no-tag-display-limit', str(self.deb)],
                                capture_output=True, text=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout, re.compile('^E: ', re.M))

    # What a teacher changed survives

    def dpkg_install(self, root):
        run('dpkg', f'--root={root}', f'--log={root}/dpkg.log', '--force-not-root', '--force-depends',
            '--force-script-chrootless', '-i', self.deb, stdin=subprocess.DEVNULL)

    def test_teacher_changes_survive_a_reinstall(self):
        root = self.work / 'installed'
        for folder in ('info', 'updates', 'triggers'):
            (root / 'var/lib/dpkg' / folder).mkdir(parents=True)
        for name in ('status', 'available'):
            (root / 'var/lib/dpkg' / name).touch()
        self.dpkg_install(root)
        school = root / 'etc/tavelin'
        groups = school / 'Preguntas'
        sample_groups = sorted(p.name for p in groups.iterdir())
        self.assertGreaterEqual(len(sample_groups), 2)

        tiempo = school / 'configuracion/tiempo.txt'
        edited = tiempo.read_bytes() + b'90 minutos\r\n'
        tiempo.write_bytes(edited)
        added = groups / 'Historia' / '01.txt'
        added.parent.mkdir()
        added.write_bytes(b'Pregunta 01\r\nEdad Media\r\n\xbfEn qu\xe9 a\xf1o cay\xf3 Granada?\r\n1492\r\n')
        kept_group, emptied_group = sample_groups[0], sample_groups[1]
        questions = sorted((groups / kept_group).iterdir())
        deleted, untouched = questions[0], questions[1]
        untouched_bytes = untouched.read_bytes()
        deleted.unlink()
        shutil.rmtree(groups / emptied_group)

        self.dpkg_install(root)
        self.assertEqual(tiempo.read_bytes(), edited, 'the edited list was overwritten')
        self.assertEqual(added.read_bytes()[-6:], b'1492\r\n', 'the added group was lost')
        self.assertFalse(deleted.exists(), 'a question the teacher deleted came back')
        self.assertEqual(untouched.read_bytes(), untouched_bytes)
        self.assertFalse((groups / emptied_group).exists(), 'a group the teacher deleted came back')
        self.assertEqual(run('dpkg-query', f'--root={root}', '-W', '-f=${Status}', 'tavelin').decode(),
                         'install ok installed')

    # The unpacked program starts

    def start(self, command, folder, screen, sound):
        home = self.work / f'home-{folder.name}'
        (home / 'runtime').mkdir(parents=True, mode=0o700)
        env = {**os.environ, **screen.env, **sound.env, 'HOME': str(home), 'XDG_RUNTIME_DIR': str(home / 'runtime'),
               'LC_ALL': 'C.UTF-8', 'QT_QPA_PLATFORM': 'xcb', 'DBUS_SESSION_BUS_ADDRESS': 'disabled:'}
        log = open(self.work / f'{folder.name}.log', 'wb')
        proc = spawn([str(command)], cwd=folder, env=env, stdout=log, stderr=subprocess.STDOUT)

        def stop():
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            log.close()
        self.addCleanup(stop)
        return proc

    def window(self, screen, proc, size, known=()):
        title = rf'^Tavelin {re.escape(ARGS.version)} - '

        def found():
            if proc.poll() is not None:
                raise AssertionError(f'the program ended with status {proc.returncode}')
            for w in screen.windows(title):
                if w not in known and screen.geometry(w)[2:] == size:
                    return w, screen.geometry(w)
            return None
        return wait_until(f'a {size[0]}x{size[1]} window of the program', found, timeout=20)

    def assertSplash(self, screen, proc):
        splash, geometry = self.window(screen, proc, L.size_in_pixels(L.SPLASH_SIZE))
        colour, share = screen.shot().dominant(L.inner(L.to_pixels(L.SPLASH_CONTINUAR, geometry[:2]), 5))
        self.assertEqual((colour, share > 0.5), (L.GREEN, True), '"CONTINUAR" is not shown')
        return splash

    def test_packaged_program_starts_from_another_folder(self):
        elsewhere = self.work / 'elsewhere'
        elsewhere.mkdir()
        screen = XServer(self.work / 'xvfb-deb.log')
        self.addCleanup(screen.stop)
        sound = SoundServer(self.work / 'pulse-deb')
        self.addCleanup(sound.stop)
        proc = self.start(self.tree / 'usr/bin/tavelin', elsewhere, screen, sound)
        self.assertSplash(screen, proc)
        self.assertEqual(list(elsewhere.iterdir()), [], 'the program wrote into the folder it was started from')

    def test_portable_archive_runs_where_it_is_unpacked(self):
        with tarfile.open(self.archive) as archive:
            names = archive.getnames()
            self.assertTrue(all(n == 'tavelin' or n.startswith('tavelin/') for n in names), names[:5])
            archive.extractall(self.work / 'portable')
        folder = self.work / 'portable/tavelin'
        for name in ('configuracion/tiempo.txt', 'configuracion/preguntas.txt', 'gifs/6.gif', 'sonidos/LIST.WAV'):
            self.assertTrue((folder / name).is_file(), name)
        self.assertEqual(sorted(p.name for p in (folder / 'Preguntas').iterdir()),
                         sorted(p.name for p in (self.tree / 'etc/tavelin/Preguntas').iterdir()))
        # Started through a link from another folder, as a user's own bin folder would hold it.
        elsewhere = self.work / 'portable-user'
        (elsewhere / 'bin').mkdir(parents=True)
        (elsewhere / 'bin/tavelin').symlink_to(folder / 'tavelin')
        screen = XServer(self.work / 'xvfb-portable.log')
        self.addCleanup(screen.stop)
        sound = SoundServer(self.work / 'pulse-portable')
        self.addCleanup(sound.stop)
        proc = self.start(elsewhere / 'bin/tavelin', elsewhere, screen, sound)
        splash = self.assertSplash(screen, proc)
        wait_until('the splash to take the focus', lambda: screen.focused() == splash, timeout=10)
        screen.key('Return')
        # The set-up window opens only once it has read the lists and the groups beside the program.
        _, geometry = self.window(screen, proc, L.size_in_pixels(L.SETUP_SIZE), known=[splash])
        time.sleep(0.5)
        groups = screen.shot().colours(L.inner(L.to_pixels(L.SETUP_GROUPS, geometry[:2]), 3))
        self.assertGreater(1 - groups.get(L.ORANGE, 0) / sum(groups.values()), 0.02, 'the group list is empty')


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--cpack-config', type=Path, required=True)
    parser.add_argument('--version', required=True)
    parser.add_argument('--screenshots', type=Path, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], '-v', *rest])


if __name__ == '__main__':
    main()
