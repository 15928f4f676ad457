"""Prints, as JSON, the accessibility tree of one program as a screen reader reads it through the desktop's service.

Run on the session bus of AccessibilityBus (its environment); a separate process, so that a reader that hangs on a busy
program can be given up on by a timeout."""
import argparse
import json
import sys

import pyatspi

# The states a screen reader tells the user about, or that say whether a control can be reached.
STATES = {
    pyatspi.STATE_FOCUSABLE: 'focusable',
    pyatspi.STATE_FOCUSED: 'focused',
    pyatspi.STATE_ENABLED: 'enabled',
    pyatspi.STATE_SHOWING: 'showing',
    pyatspi.STATE_EDITABLE: 'editable',
    pyatspi.STATE_READ_ONLY: 'read-only',
    pyatspi.STATE_ACTIVE: 'active',
    pyatspi.STATE_SELECTED: 'selected',
}


def node(obj, depth):
    entry = {'role': obj.getRoleName(), 'name': obj.name or '', 'description': obj.description or ''}
    states = obj.getState()
    entry['states'] = [label for state, label in STATES.items() if states.contains(state)]
    try:
        action = obj.queryAction()
        entry['actions'] = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    try:
        text = obj.queryText()
        entry['text'] = text.getText(0, -1)
    except NotImplementedError:
        pass
    try:
        entry['extents'] = list(obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    except NotImplementedError:
        pass
    if depth > 0:
        entry['children'] = [node(child, depth - 1) for child in obj if child is not None]
    return entry


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('application', help='the name the program gives itself')
    parser.add_argument('--depth', type=int, default=8)
    args = parser.parse_args()
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == args.application:
            json.dump(node(app, args.depth), sys.stdout, ensure_ascii=False, indent=1)
            return 0
    names = [app.name for app in desktop if app is not None]
    print(f'no application named {args.application!r} among {names}', file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main())
