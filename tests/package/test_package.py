"""The Debian package and the portable archive, built with cpack from the finished build: what they hold, that the
validators accept them, that a school's banks survive upgrades, removal and purge in a throw-away root as the teachers'
guide says, and that the unpacked program starts.

The throw-away roots are installed into by the machine's own dpkg with --root, its maintainer scripts run outside the
root with DPKG_ROOT set; the program and the checker see a root's bank folder in a mount namespace of their own. The
suite needs root (as CI runs it) for the group's ownership and the mounts."""
import argparse
import configparser
import gzip
import hashlib
import json
import os
import re
import shutil
import stat
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / 'e2e'))

import layout as L  # noqa: E402
from accessibility import AccessibilityBus  # noqa: E402
from processes import spawn  # noqa: E402
from sound import SoundServer  # noqa: E402
from xsession import XServer, wait_until  # noqa: E402

ARGS = None
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
CUES = ('CONTINUAR', 'LIST', 'ADELANTE', 'ARRIBAABAJO', 'ACIERTO', 'ERROR', 'FINAL')
BANKS = 'var/lib/tavelin'
SAMPLES = 'usr/share/tavelin'
# The program and the checker have Spanish manuals beside the English ones; the importers' are English alone.
SPANISH_MANUALS = ('tavelin', 'tavelin-check')
# Built with the same hardening, but with no call the compiler can check (see the hardening test).
UNFORTIFIABLE = ('tavelin-importar', 'tavelin-importar-ventana')
GROUP = 'tavelin'
# What an editor or the package manager leaves beside a file, which the program would ask as one more question.
SIDE_FILE = re.compile(r'(~|\.bak|\.dpkg-[a-z]+|\.ucf-[a-z]+)$')
READER_PYTHON = '/usr/bin/python3'
# A question in the files' own encoding and line ends.
HISTORIA = b'Pregunta 01\r\nEdad Media\r\n\xbfEn qu\xe9 a\xf1o cay\xf3 Granada?\r\n1492\r\n'


def run(*args, **options):
    result = subprocess.run([str(a) for a in args], capture_output=True, timeout=300, **options)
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


def snapshot(root):
    """Every entry under root with its kind, mode, owner and content digest: what 'untouched' is checked against."""
    seen = {}
    for folder, folders, names in os.walk(os.fsencode(root)):
        for name in folders + names:
            path = os.path.join(folder, name)
            info = os.lstat(path)
            digest = hashlib.md5(Path(os.fsdecode(path)).read_bytes()).hexdigest() if stat.S_ISREG(info.st_mode) else ''
            seen[os.path.relpath(path, os.fsencode(root))] = (info.st_mode, info.st_uid, info.st_gid, digest)
    return seen


def repack(deb, folder, out, version, change=None):
    """The package unpacked, changed by change(tree), given another version and packed again as dpkg-deb packs."""
    tree = folder / 'tree'
    run('dpkg-deb', '-R', deb, tree)
    if change:
        change(tree)
    control = tree / 'DEBIAN/control'
    control.write_text(re.sub(r'^Version: .*$', f'Version: {version}', control.read_text(), flags=re.M))
    sums = []
    for path in sorted(files_under(tree)):
        if not path.startswith(b'DEBIAN/'):
            digest = hashlib.md5((tree / os.fsdecode(path)).read_bytes()).hexdigest()
            sums.append(f'{digest}  {os.fsdecode(path)}\n')
    (tree / 'DEBIAN/md5sums').write_text(''.join(sums))
    run('dpkg-deb', '--root-owner-group', '-Zxz', '-b', tree, out)
    shutil.rmtree(tree)
    return out


def later_version(tree):
    """The next version's samples: one question changed, one removed and one added."""
    samples = tree / SAMPLES / 'Preguntas'
    (samples / 'Capitales/03.txt').write_bytes(b'Pregunta 03\r\nEuropa\r\n\xbfCu\xe1l es la capital de Portugal?\r\n'
                                               b'Lisboa\r\n')
    (samples / 'Capitales/04.txt').unlink()
    (samples / 'Ciencias/99.txt').write_bytes(b'Pregunta 99\r\nQu\xedmica\r\n\xbfS\xedmbolo del oro?\r\nAu\r\n')


def conffile_version(tree):
    """A package built the way 1.3 was: the samples under /etc as conffiles, linked from the program folder."""
    samples = tree / SAMPLES
    etc = tree / 'etc/tavelin'
    shutil.rmtree(etc)
    etc.mkdir()
    for folder in ('configuracion', 'Preguntas'):
        shutil.move(samples / folder, etc / folder)
        link = tree / 'usr/lib/tavelin' / folder
        link.unlink()
        link.symlink_to(f'/etc/tavelin/{folder}')
    samples.rmdir()
    (tree / 'usr/lib/tavelin/tavelin.conf').unlink()
    (tree / 'DEBIAN/postrm').unlink()
    groups = ' '.join(f"'{g.name}'" for g in sorted((etc / 'Preguntas').iterdir()))
    (tree / 'DEBIAN/postinst').write_text(
        '#!/bin/sh\nset -e\nif [ "$1" = configure ]; then\n'
        f'    for group in {groups}; do\n'
        '        rmdir "$DPKG_ROOT/etc/tavelin/Preguntas/$group" 2>/dev/null || true\n    done\nfi\nexit 0\n')
    conffiles = sorted('/' + os.fsdecode(p) for p in files_under(tree) if p.startswith(b'etc/'))
    (tree / 'DEBIAN/conffiles').write_text(''.join(f'{c}\n' for c in conffiles))


class Root:
    """A throw-away root that the machine's dpkg installs into, as an unattended upgrade does: no terminal, standard
    input closed. `mounted` runs a command in a mount namespace where the root's bank folder is where the installed
    program looks for it."""

    def __init__(self, folder):
        self.path = folder
        for sub in ('info', 'updates', 'triggers'):
            (folder / 'var/lib/dpkg' / sub).mkdir(parents=True)
        for name in ('status', 'available'):
            (folder / 'var/lib/dpkg' / name).touch()
        (folder / 'etc').mkdir()
        (folder / 'etc/passwd').write_text('root:x:0:0:root:/root:/bin/sh\n')
        (folder / 'etc/group').write_text('root:x:0:\n')
        (folder / 'etc/gshadow').write_text('root:*::\n')
        self.banks = folder / BANKS
        self.groups = self.banks / 'Preguntas'

    def dpkg_command(self, *args):
        return ['dpkg', f'--root={self.path}', f'--log={self.path}/dpkg.log', '--force-depends',
                '--force-script-chrootless', *map(str, args)]

    def dpkg(self, *args):
        result = subprocess.run(self.dpkg_command(*args), stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=300, env={**os.environ, 'DEBIAN_FRONTEND': 'noninteractive'})
        said = result.stdout + result.stderr
        if result.returncode != 0:
            raise AssertionError(f'dpkg {" ".join(map(str, args))} failed ({result.returncode}):\n{said}')
        if re.search(r'Configuration file|conffile prompt|\*\*\* .* \(Y/I/N/O/D/Z\)', said):
            raise AssertionError(f'dpkg {" ".join(map(str, args))} asked a question:\n{said}')
        return said

    def status(self):
        return run('dpkg-query', f'--root={self.path}', '-W', '-f=${Status} ${Version}', 'tavelin').decode()

    def group_id(self):
        for line in (self.path / 'etc/group').read_text().splitlines():
            name, _, gid, _ = line.split(':')
            if name == GROUP:
                return int(gid)
        return None

    def mounted(self, command):
        """The command line that runs command with the root's /var/lib where the system's is, in a mount namespace
        of its own."""
        script = 'mount --bind "$0/var/lib" /var/lib && exec "$@"'
        return ['unshare', '--mount', '--propagation', 'private', 'sh', '-c', script, str(self.path), *command]

    def side_files(self):
        return sorted(os.fsdecode(p) for p in files_under(self.path) if SIDE_FILE.search(os.fsdecode(p))
                      and not p.startswith(b'var/lib/dpkg/'))


class Packages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix='tavelin-package-'))
        # Reachable by the ordinary users the suite becomes.
        cls.work.chmod(0o755)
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
        # The next version, and the 1.3 package that kept the banks as conffiles.
        cls.later_version = ARGS.version + '.1'
        (cls.work / 'later').mkdir()
        cls.later = repack(cls.deb, cls.work / 'later', out / 'later.deb', cls.later_version, later_version)
        (cls.work / 'old').mkdir()
        cls.old = repack(cls.deb, cls.work / 'old', out / 'old.deb', '1.3', conffile_version)
        cls.sample_groups = sorted(p.name for p in (cls.tree / SAMPLES / 'Preguntas').iterdir())

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def field(self, name):
        return run('dpkg-deb', '-f', self.deb, name).decode().strip()

    def desktop_entry(self, suffix='.tavelin.desktop'):
        entries = [p for p in (self.tree / 'usr/share/applications').glob('*.desktop') if p.name.endswith(suffix)]
        self.assertEqual(len(entries), 1, entries)
        return entries[0], self.read_entry(entries[0])

    def read_entry(self, path):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(path, encoding='utf-8')
        return parser['Desktop Entry']

    def metainfo(self):
        files = list((self.tree / 'usr/share/metainfo').glob('*.metainfo.xml'))
        self.assertEqual(len(files), 1, files)
        return files[0], ET.parse(files[0]).getroot()

    def new_root(self, name):
        root = Root(self.work / name)
        self.addCleanup(shutil.rmtree, root.path, True)
        return root

    # What the package says and holds

    def test_control_fields_and_dependencies(self):
        self.assertEqual(self.field('Package'), 'tavelin')
        self.assertEqual(self.field('Version'), ARGS.version)
        self.assertEqual(self.field('Section'), 'education')
        depends = {d.strip().split(' ')[0] for d in self.field('Depends').split(',')}
        for needed in ('libqt6core6', 'libqt6gui6', 'libqt6widgets6', 'libqt6multimedia6',
                       'fonts-liberation', 'qt6-translations-l10n', 'passwd'):
            self.assertIn(needed, depends)

    def test_program_folder_and_commands(self):
        self.assertIn('tavelin', self.commands)
        for command in self.commands:
            link = self.tree / 'usr/bin' / command
            self.assertTrue(link.is_symlink(), f'/usr/bin/{command} is no link')
            self.assertEqual(os.readlink(link), f'../lib/tavelin/{command}')
            self.assertTrue(os.access(self.program_dir / command, os.X_OK), f'{command} is not in the program folder')
            self.assertTrue((self.tree / f'usr/share/man/man1/{command}.1.gz').is_file(), f'no manual for {command}')
            if command in SPANISH_MANUALS:
                spanish = self.tree / f'usr/share/man/es/man1/{command}.1.gz'
                self.assertTrue(spanish.is_file(), f'no Spanish {command}')
        for cue in CUES:
            self.assertTrue((self.program_dir / 'sonidos' / f'{cue}.WAV').is_file(), cue)
        self.assertTrue((self.program_dir / 'gifs/6.gif').is_file())
        # The lists and groups the program reads are the bank folder's, which the package does not hold; it ships
        # the samples read-only.
        for folder in ('configuracion', 'Preguntas'):
            self.assertEqual(os.readlink(self.program_dir / folder), f'/{BANKS}/{folder}')
            self.assertTrue((self.tree / SAMPLES / folder).is_dir())
        self.assertEqual(os.readlink(self.program_dir / 'tavelin.conf'), '/etc/tavelin/tavelin.conf')
        self.assertFalse((self.tree / 'var').exists(), 'the package holds files under /var')
        self.assertGreaterEqual(len(self.sample_groups), 2)
        # The samples are read-only to all but root.
        for line in run('dpkg-deb', '-c', self.deb).decode().splitlines():
            if f' ./{SAMPLES}/' in line:
                self.assertEqual(line[5], '-', line)

    def test_the_only_conffile_is_the_administrators_setting(self):
        listed = {line for line in (self.control / 'conffiles').read_bytes().splitlines() if line}
        in_etc = {b'/etc/' + path for path in files_under(self.tree / 'etc')}
        self.assertEqual(listed, in_etc)
        self.assertEqual(listed, {b'/etc/tavelin/tavelin.conf'})
        # Nothing in it is set: it only explains, so a school's edit never meets a changed default.
        lines = (self.tree / 'etc/tavelin/tavelin.conf').read_text().splitlines()
        self.assertEqual([line for line in lines if line.strip() and not line.startswith('#')], [])
        self.assertIn('#bancos=/srv/tavelin', lines)

    def test_manuals_render_without_warnings(self):
        for language in ('', 'es/'):
            for command in self.commands if not language else SPANISH_MANUALS:
                page = self.tree / f'usr/share/man/{language}man1/{command}.1.gz'
                with gzip.open(page) as f:
                    self.assertIn(f'.TH {command.upper()}'.replace('-', '\\-').encode(), f.read())
                result = subprocess.run(['man', '--warnings', '-E', 'UTF-8', '-l', '-Tutf8', '-Z', str(page)],
                                        capture_output=True, env={**os.environ, 'LC_ALL': 'C.UTF-8', 'MANWIDTH': '80'})
                self.assertEqual((result.returncode, result.stderr.decode()), (0, ''), language + command)

    def rendered(self, page):
        result = subprocess.run(['man', '-E', 'UTF-8', '-l', str(page)], capture_output=True, text=True,
                                env={**os.environ, 'LC_ALL': 'C.UTF-8', 'MANWIDTH': '200', 'MAN_KEEP_FORMATTING': ''})
        return re.sub(r'.\x08', '', result.stdout)

    def test_spanish_manuals_tell_a_teacher_what_to_do(self):
        program = self.rendered(self.tree / 'usr/share/man/es/man1/tavelin.1.gz')
        for said in ('NOMBRE', 'cuatro líneas', 'Windows-1252', 'CR LF', f'/{BANKS}/', 'adduser maria tavelin',
                     'tavelin-check', '/usr/share/tavelin/', 'bancos=', 'versión 3'):
            self.assertIn(said, program)
        checker = self.rendered(self.tree / 'usr/share/man/es/man1/tavelin-check.1.gz')
        for said in ('--arreglar', 'grupo tavelin', f'/{BANKS}', '.dpkg-old', 'versión 3'):
            self.assertIn(said, checker)

    def test_teachers_guide_instead_of_the_build_guide(self):
        doc = self.tree / 'usr/share/doc/tavelin'
        self.assertEqual(sorted(p.name for p in doc.iterdir()), ['LEEME', 'changelog.gz', 'copyright'])
        guide = (doc / 'LEEME').read_text()
        for said in (f'/{BANKS}', 'sudo adduser maria tavelin', 'tavelin-check', 'Windows-1252', 'CR LF',
                     '/usr/share/tavelin/Preguntas', 'apt purge tavelin', 'bancos=', 'solo lectura'):
            self.assertIn(said, guide)
        with gzip.open(doc / 'changelog.gz', 'rt') as f:
            self.assertIn('arrive in /usr/share/tavelin/Preguntas only', ' '.join(f.read().split()))

    def test_licence_agrees_everywhere(self):
        source_licence = (ARGS.source / 'LICENSE').read_text()
        self.assertIn('GNU GENERAL PUBLIC LICENSE', source_licence)
        self.assertIn('Version 3, 29 June 2007', source_licence)
        copyright_file = (self.tree / 'usr/share/doc/tavelin/copyright').read_text()
        paragraphs = [dict(re.findall(r'^([A-Za-z-]+): ?(.*)$', p, re.M)) for p in copyright_file.split('\n\n')]
        self.assertEqual(paragraphs[0]['Format'], 'https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/')
        self.assertEqual([p['License'] for p in paragraphs if 'Files' in p], ['GPL-3+'])
        self.assertIn('/usr/share/common-licenses/GPL-3', copyright_file)
        _, component = self.metainfo()
        self.assertEqual(component.findtext('project_license'), 'GPL-3.0-or-later')
        english = ' '.join(self.rendered(self.tree / 'usr/share/man/man1/tavelin.1.gz').split())
        self.assertIn('GNU General Public License, version 3 or (at your option) any later version', english)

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
            shot = ARGS.source / 'packaging/screenshots' / name
            self.assertTrue(shot.is_file(), f'{name} is not among the screenshots in the source tree')
            width, height = png_size(shot)
            self.assertGreater(width * height, 400 * 300, name)
        result = subprocess.run(['appstreamcli', 'validate', '--no-net', '--no-color', str(path)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_programs_are_hardened_and_look_nowhere_else_for_libraries(self):
        for command in self.commands:
            program = self.program_dir / command
            dynamic = run('readelf', '-d', '-W', program).decode()
            self.assertNotRegex(dynamic, r'\((RPATH|RUNPATH)\)', command)
            self.assertRegex(dynamic, r'\(FLAGS\)\s+BIND_NOW|\(FLAGS_1\)\s+Flags: NOW', command)
            self.assertIn('GNU_RELRO', run('readelf', '-l', '-W', program).decode(), command)
            self.assertRegex(run('readelf', '-h', program).decode(), r'Type:\s+DYN', f'{command} is no PIE')
            symbols = run('readelf', '--dyn-syms', '-W', program).decode()
            self.assertIn('__stack_chk_fail', symbols, command)
            # The importers are built alike, but call no string or memory function whose buffer size the
            # compiler knows, so there is nothing for it to check there.
            if command not in UNFORTIFIABLE:
                self.assertRegex(symbols, r'__\w+_chk\b(?<!__stack_chk)', f'{command} calls no checked function')

    def test_lintian_finds_no_error_warning_or_hardening_gap(self):
        result = subprocess.run(['lintian', '--fail-on', 'error,warning', '--display-info', '--tag-display-limit', '0',
                                 str(self.deb)], capture_output=True, text=True, timeout=300)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout, re.compile('^[EW]: ', re.M))
        gaps = [line for line in result.stdout.splitlines() if 'hardening-' in line
                and not any(line.endswith(f'hardening-no-fortify-functions [usr/lib/tavelin/{command}]')
                            for command in UNFORTIFIABLE)]
        self.assertEqual(gaps, [])

    # A school's banks through installs, upgrades, removal and purge

    def assertBanksHandedToTeachers(self, root):
        gid = root.group_id()
        self.assertIsNotNone(gid, 'no teachers\' group')
        # The bank folder itself, and the list of samples in it, stay root's.
        info = os.stat(root.banks)
        self.assertEqual((info.st_uid, info.st_gid, stat.S_IMODE(info.st_mode)), (0, 0, 0o755))
        for name in os.listdir(root.banks):
            if os.path.isfile(root.banks / name):
                self.assertEqual((os.stat(root.banks / name).st_gid, stat.S_IMODE(os.stat(root.banks / name).st_mode)),
                                 (0, 0o644), name)
        for folder, folders, names in (w for d in root.banks.iterdir() if d.is_dir() for w in os.walk(d)):
            info = os.stat(folder)
            self.assertEqual((info.st_gid, stat.S_IMODE(info.st_mode)), (gid, 0o2775), folder)
            for name in names:
                info = os.stat(os.path.join(folder, name))
                self.assertEqual((info.st_gid, stat.S_IMODE(info.st_mode) & 0o060), (gid, 0o060), name)

    def program_groups(self, root):
        """The group list of the set-up window, read as a screen reader reads it, of the program installed in root."""
        screen = XServer(self.work / 'xvfb-groups.log')
        self.addCleanup(screen.stop)
        sound = SoundServer(self.work / 'pulse-groups')
        self.addCleanup(sound.stop)
        bus = AccessibilityBus(self.work / 'bus-groups', screen.env)
        self.addCleanup(bus.stop)
        folder = self.work / 'groups'
        folder.mkdir()
        proc = self.start(root.mounted([root.path / 'usr/bin/tavelin']), folder, screen, sound,
                          {**bus.env, 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON': '1'})
        splash = self.window(screen, proc, L.size_in_pixels(L.SPLASH_SIZE))[0]
        wait_until('the splash to take the focus', lambda: screen.focused() == splash, timeout=10)
        screen.key('Return')
        self.window(screen, proc, L.size_in_pixels(L.SETUP_SIZE), known=[splash])

        def listed():
            result = subprocess.run([READER_PYTHON, '-B', str(HERE.parent / 'e2e/a11y_tree.py'), 'Tavelin'],
                                    env={**os.environ, **bus.env}, capture_output=True, text=True, timeout=60)
            if result.returncode != 0:
                return None
            stack = [json.loads(result.stdout)]
            while stack:
                node = stack.pop()
                if node['role'] == 'list' and node['name'] == 'Grupo de preguntas' and node.get('children'):
                    return [child['name'] for child in node['children']]
                stack += node.get('children', [])
            return None
        return wait_until('the group list in the accessibility tree', listed, timeout=20, interval=0.5)

    def check(self, root, *args, prefix=()):
        """tavelin-check as installed in root, started by way of prefix (another user, say)."""
        result = subprocess.run(root.mounted([*prefix, root.path / 'usr/bin/tavelin-check', *args]),
                                capture_output=True, text=True, env={**os.environ, 'LC_ALL': 'C.UTF-8'})
        return result.returncode, result.stdout + result.stderr

    def test_upgrades_keep_a_teachers_work_and_purge_leaves_it(self):
        root = self.new_root('upgraded')
        root.dpkg('-i', self.deb)
        self.assertEqual(root.status(), f'install ok installed {ARGS.version}')
        # The first install made the bank folder from the samples, for the teachers' group.
        self.assertEqual(snapshot(root.banks / 'Preguntas').keys(), snapshot(self.tree / SAMPLES / 'Preguntas').keys())
        self.assertEqual((root.banks / 'Preguntas/Capitales/01.txt').read_bytes(),
                         (self.tree / SAMPLES / 'Preguntas/Capitales/01.txt').read_bytes())
        self.assertBanksHandedToTeachers(root)

        # A teacher's edits: a list and the question the next version changes edited, a question and a whole group
        # deleted, a group added.
        tiempo = root.banks / 'configuracion/tiempo.txt'
        edited_list = tiempo.read_bytes() + b'90 minutos\r\n'
        tiempo.write_bytes(edited_list)
        changed_by_both = root.groups / 'Capitales/03.txt'
        edited_question = changed_by_both.read_bytes().replace(b'\r\n', b' (revisada)\r\n', 1)
        changed_by_both.write_bytes(edited_question)
        deleted = root.groups / 'Capitales/01.txt'
        deleted.unlink()
        deleted_group = [g for g in self.sample_groups if g not in ('Capitales', 'Ciencias')][0]
        shutil.rmtree(root.groups / deleted_group)
        added = root.groups / 'Historia/01.txt'
        added.parent.mkdir()
        added.write_bytes(HISTORIA)
        left = sorted(['Historia'] + [g for g in self.sample_groups if g != deleted_group])

        said = root.dpkg('-i', self.later)
        self.assertEqual(root.status(), f'install ok installed {self.later_version}', said)
        root.dpkg('-i', self.later)  # and a reinstall
        self.assertEqual(tiempo.read_bytes(), edited_list, 'the edited list was overwritten')
        self.assertEqual(changed_by_both.read_bytes(), edited_question, 'the edited question was overwritten')
        self.assertFalse(deleted.exists(), 'a question the teacher deleted came back')
        self.assertFalse((root.groups / deleted_group).exists(), 'a group the teacher deleted came back')
        self.assertEqual(added.read_bytes(), HISTORIA)
        self.assertEqual(root.side_files(), [])
        # The next version's samples wait in the samples folder; the bank folder gains none of them.
        samples = root.path / SAMPLES / 'Preguntas'
        self.assertIn(b'Portugal', (samples / 'Capitales/03.txt').read_bytes())
        self.assertFalse((samples / 'Capitales/04.txt').exists())
        self.assertTrue((samples / 'Ciencias/99.txt').is_file())
        self.assertTrue((root.groups / 'Capitales/04.txt').is_file())
        self.assertFalse((root.groups / 'Ciencias/99.txt').exists())
        self.assertEqual(sorted(p.name for p in root.groups.iterdir()), left)

        # The program lists what the teacher left, and the checker finds nothing wrong in the installed layout,
        # whether it looks beside itself or at the bank folder.
        self.assertEqual(self.program_groups(root), left)
        self.assertEqual(self.check(root), (0, 'Todo en orden: no hay nada que corregir.\n'))
        self.assertEqual(self.check(root, f'/{BANKS}'), (0, 'Todo en orden: no hay nada que corregir.\n'))

        # Removing keeps the banks as they are; purging takes away the samples nobody changed and keeps the rest.
        before = snapshot(root.banks)
        root.dpkg('-r', 'tavelin')
        self.assertEqual(snapshot(root.banks), before)
        self.assertFalse((root.path / 'usr/lib/tavelin/tavelin').exists())
        root.dpkg('-P', 'tavelin')
        self.assertFalse((root.path / 'var/lib/dpkg/info/tavelin.list').exists())
        self.assertFalse((root.path / 'etc/tavelin').exists())
        kept = sorted(os.fsdecode(p) for p in files_under(root.banks))
        self.assertEqual(kept, ['Preguntas/Capitales/03.txt', 'Preguntas/Historia/01.txt', 'configuracion/tiempo.txt'])

    def test_a_teacher_of_the_group_edits_and_mends_and_anyone_else_is_told_how(self):
        root = self.new_root('teachers')
        root.dpkg('-i', self.deb)
        saved_as_utf8 = root.groups / 'Capitales/31.txt'
        saved_as_utf8.write_bytes('Pregunta 31\r\nHistoria\r\n¿Qué ciudad fue la capital antes que Madrid?\r\n'
                                  'Valladolid\r\n'.encode())
        nobody = ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups']
        teacher = ['setpriv', '--reuid=65534', '--regid=65534', f'--groups={root.group_id()}']

        code, said = self.check(root, '--arreglar', prefix=nobody)
        self.assertEqual(code, 1, said)
        self.assertIn('No se pudo arreglar Preguntas/Capitales/31.txt (pasado de UTF-8 a Windows-1252): no tiene '
                      'permiso para escribir en su carpeta: pida que le añadan al grupo «tavelin» (y vuelva a entrar '
                      'en la sesión) o ejecute «sudo tavelin-check --arreglar».', said)
        self.assertNotRegex(said, 'Permission denied|Permiso denegado')

        code, said = self.check(root, '--arreglar', prefix=teacher)
        self.assertEqual((code, said.splitlines()[-1]), (0, 'Todo en orden: no hay nada que corregir.'), said)
        self.assertIn('Qué ciudad'.encode('cp1252'), saved_as_utf8.read_bytes())
        # What a teacher writes stays the group's, for the next teacher to change.
        subprocess.run(root.mounted([*teacher, 'sh', '-c', 'umask 002 && echo x > /var/lib/tavelin/Preguntas/nueva']),
                       check=True)
        self.assertEqual(os.stat(root.groups / 'nueva').st_gid, root.group_id())

    def test_upgrade_from_the_package_that_kept_the_banks_as_conffiles(self):
        root = self.new_root('from-conffiles')
        root.dpkg('-i', self.old)
        old_banks = root.path / 'etc/tavelin'
        tiempo = old_banks / 'configuracion/tiempo.txt'
        edited_list = tiempo.read_bytes() + b'90 minutos\r\n'
        tiempo.write_bytes(edited_list)
        (old_banks / 'Preguntas/Capitales/01.txt').unlink()
        deleted_group = self.sample_groups[-1]
        shutil.rmtree(old_banks / 'Preguntas' / deleted_group)
        (old_banks / 'Preguntas/Historia').mkdir()
        (old_banks / 'Preguntas/Historia/01.txt').write_bytes(HISTORIA)
        # What an earlier answer to a conffile prompt left beside a question.
        (old_banks / 'Preguntas/Capitales/02.txt.dpkg-dist').write_bytes(b'x')

        said = root.dpkg('-i', self.later)
        self.assertEqual(root.status(), f'install ok installed {self.later_version}', said)
        self.assertEqual((root.banks / 'configuracion/tiempo.txt').read_bytes(), edited_list)
        self.assertFalse((root.groups / 'Capitales/01.txt').exists())
        self.assertTrue((root.groups / 'Capitales/02.txt').is_file())
        self.assertFalse((root.groups / deleted_group).exists())
        self.assertEqual((root.groups / 'Historia/01.txt').read_bytes(), HISTORIA)
        self.assertEqual(os.readlink(root.path / 'usr/lib/tavelin/Preguntas'), f'/{BANKS}/Preguntas')
        self.assertEqual(sorted(p.name for p in old_banks.iterdir()), ['tavelin.conf'])
        # The side file is set aside, out of the group folders.
        self.assertEqual([p for p in root.side_files() if not p.startswith(f'{BANKS}/apartados/')], [])
        self.assertTrue((root.banks / 'apartados/Preguntas/Capitales/02.txt.dpkg-dist').is_file())
        self.assertBanksHandedToTeachers(root)
        self.assertEqual(self.check(root)[0], 0, self.check(root)[1])

        # A purge forgets the old conffiles without taking the moved banks with them.
        root.dpkg('-P', 'tavelin')
        self.assertEqual((root.banks / 'configuracion/tiempo.txt').read_bytes(), edited_list)
        self.assertEqual((root.groups / 'Historia/01.txt').read_bytes(), HISTORIA)

    def with_read_only(self, root, share, mount_point, steps):
        """Runs the dpkg steps one after the other with share mounted read-only on mount_point, as a school's network
        share would be; each must succeed, without a question, and without writing to the share."""
        before = snapshot(share)
        script = ('mount --bind "$0" "$1" && mount -o remount,bind,ro "$1" && ! touch "$1/probe" 2>/dev/null'
                  + ''.join(f' && {" ".join(map(shlex_quote, root.dpkg_command(*step)))}' for step in steps))
        result = subprocess.run(['unshare', '--mount', '--propagation', 'private', 'sh', '-c', script, str(share),
                                 str(mount_point)], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=300, env={**os.environ, 'DEBIAN_FRONTEND': 'noninteractive'})
        said = result.stdout + result.stderr
        self.assertEqual(result.returncode, 0, said)
        self.assertNotRegex(said, 'Read-only|Configuration file')
        self.assertEqual(snapshot(share), before)
        return said

    def school_share(self, folder):
        (folder / 'configuracion').mkdir(parents=True)
        (folder / 'configuracion/tiempo.txt').write_bytes(b'15\r\n')
        (folder / 'configuracion/preguntas.txt').write_bytes(b'1\r\n')
        (folder / 'Preguntas/Historia').mkdir(parents=True)
        (folder / 'Preguntas/Historia/01.txt').write_bytes(HISTORIA)
        return folder

    def test_a_read_only_bank_folder_is_never_written(self):
        root = self.new_root('read-only')
        # A school's share, mounted read-only where the banks go before the package is ever installed.
        share = self.school_share(root.banks)
        self.with_read_only(root, share, share, [('-i', self.deb), ('-i', self.later), ('-i', self.later),
                                                 ('-r', 'tavelin'), ('-i', self.later), ('-P', 'tavelin')])

    def test_upgrade_from_1_3_with_a_read_only_share_on_its_groups(self):
        root = self.new_root('read-only-1.3')
        root.dpkg('-i', self.old)
        share = self.school_share(self.work / 'share-1.3') / 'Preguntas'
        said = self.with_read_only(root, share, root.path / 'etc/tavelin/Preguntas',
                                   [('-i', self.later), ('-i', self.later), ('-r', 'tavelin'), ('-P', 'tavelin')])
        # The share stays where it was mounted, and the bank folder leads to it.
        self.assertEqual(os.readlink(root.groups), '/etc/tavelin/Preguntas')
        self.assertIn(f'Conviene montarla en /{BANKS}/Preguntas', said)

    # The unpacked program starts

    def start(self, command, folder, screen, sound, env=None):
        """Starts the program (a path, or a command line that starts it) in folder, with env over the usual."""
        home = self.work / f'home-{folder.name}'
        (home / 'runtime').mkdir(parents=True, mode=0o700)
        env = {**os.environ, **screen.env, **sound.env, 'HOME': str(home), 'XDG_RUNTIME_DIR': str(home / 'runtime'),
               'LC_ALL': 'C.UTF-8', 'QT_QPA_PLATFORM': 'xcb', 'DBUS_SESSION_BUS_ADDRESS': 'disabled:', **(env or {})}
        log = open(self.work / f'{folder.name}.log', 'wb')
        args = [str(a) for a in command] if isinstance(command, list) else [str(command)]
        proc = spawn(args, cwd=folder, env=env, stdout=log, stderr=subprocess.STDOUT)

        def stop():
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            log.close()
        self.addCleanup(stop)
        return proc

    def window(self, screen, proc, size, known=()):
        title = rf'^Tavelin {re.escape(ARGS.title_version)} - '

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
        top = f'tavelin-{ARGS.version}'
        with tarfile.open(self.archive) as archive:
            names = archive.getnames()
            self.assertTrue(all(n == top or n.startswith(top + '/') for n in names), names[:5])
            archive.extractall(self.work / 'portable')
        folder = self.work / 'portable' / top
        for name in ('configuracion/tiempo.txt', 'configuracion/preguntas.txt', 'gifs/6.gif', 'sonidos/LIST.WAV',
                     'LICENSE', 'tavelin.png'):
            self.assertTrue((folder / name).is_file(), name)
        self.assertEqual(sorted(p.name for p in (folder / 'Preguntas').iterdir()), self.sample_groups)
        guide = (folder / 'LEEME.txt').read_text()
        for said in ('./anadir-al-menu.sh', 'Pasar a una versión nueva', 'configuracion', 'Preguntas', 'muestras'):
            self.assertIn(said, guide)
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

    def test_portable_menu_entry_for_the_user_alone(self):
        folder = self.work / 'portable menu' / f'tavelin-{ARGS.version}'
        folder.parent.mkdir()
        with tarfile.open(self.archive) as archive:
            archive.extractall(folder.parent)
        home = self.work / 'home-menu'
        home.mkdir()
        env = {'PATH': os.environ['PATH'], 'HOME': str(home)}
        said = run('sh', folder / 'anadir-al-menu.sh', env=env, cwd=home).decode()
        self.assertIn('--quitar', said)
        entry_path = home / '.local/share/applications/tavelin-portatil.desktop'
        entry = self.read_entry(entry_path)
        # Quoted, since the folder's name has a blank.
        self.assertEqual(entry['Exec'], f'"{folder}/tavelin"')
        self.assertEqual(png_size(home / '.local/share/icons/hicolor/256x256/apps/tavelin-portatil.png'), (256, 256))
        result = subprocess.run(['desktop-file-validate', str(entry_path)], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ''))
        run('sh', folder / 'anadir-al-menu.sh', '--quitar', env=env, cwd=home)
        self.assertFalse(entry_path.exists())


def shlex_quote(word):
    return "'" + str(word).replace("'", "'\\''") + "'"


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument('--cpack-config', type=Path, required=True)
    parser.add_argument('--version', required=True)
    parser.add_argument('--title-version', required=True)
    parser.add_argument('--source', type=Path, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], '-v', *rest])


if __name__ == '__main__':
    main()
