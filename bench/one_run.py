"""The command line every end-to-end benchmark takes, then its one test on the end-to-end suite's program runs."""
import argparse
import os
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / 'tests' / 'e2e'))

import tavelin_e2e as e2e  # noqa: E402


def run(doc, name, make_case, extra=()):
    """Parses --program, --data and each whole-number option (flag, default, help) of `extra`; runs the test that
    make_case(parsed arguments) gives on the end-to-end suite's program runs, and exits with its result."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--program', type=Path, required=True, help='the built tavelin executable')
    parser.add_argument('--data', type=Path, required=True, help='the sample data folder (for the animated picture)')
    for flag, default, text in extra:
        parser.add_argument(flag, type=int, default=default, help=text)
    args = parser.parse_args()
    case = make_case(args)
    artifacts = Path(os.environ.get('TMPDIR', '/tmp')) / f'tavelin-{name}-{os.getpid()}'
    e2e.ARGS = argparse.Namespace(program=args.program.resolve(), data=args.data.resolve(), artifacts=artifacts)
    artifacts.mkdir(parents=True)
    result = unittest.TextTestRunner(verbosity=1).run(unittest.TestSuite([case]))
    sys.exit(0 if result.wasSuccessful() else 1)
