"""Starts Debian's screen reader with an ear: every utterance it speaks is written, one JSON line each, to a file.

Run on the system's own interpreter (the one the screen reader's modules are for), by ScreenReader in
orca_session.py. No speech server is needed: the reader hands each utterance to its speech module, which writes it
here before it would reach the synthesiser."""
import argparse
import json
import runpy
import sys
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--prefs', required=True, help="the reader's own settings folder")
    parser.add_argument('--ear', required=True, help='where the spoken words go, one JSON object a line')
    parser.add_argument('--debug-log', required=True, help="the reader's own debug log")
    args = parser.parse_args()

    from orca import debug, speech

    ear = open(args.ear, 'w', buffering=1, encoding='utf-8')
    start = time.monotonic()

    def hear(kind, text):
        ear.write(json.dumps({'t': round(time.monotonic() - start, 3), 'kind': kind, 'text': text},
                             ensure_ascii=False) + '\n')

    spoken, said_character, said_key, stopped = speech._speak, speech.speakCharacter, speech.speakKeyEvent, speech.stop

    def speak(text, acss, interrupt):
        hear('speech', text)
        spoken(text, acss, interrupt)

    def speak_character(character, acss=None):
        hear('character', character)
        said_character(character, acss)

    def speak_key(event, acss=None):
        hear('key', event.getKeyName() if hasattr(event, 'getKeyName') else str(event))
        said_key(event, acss)

    def stop():
        # What was still being spoken is cut off here: a test can tell words said from words heard.
        hear('stop', '')
        stopped()

    speech._speak, speech.speakCharacter, speech.speakKeyEvent, speech.stop = speak, speak_character, speak_key, stop

    # The reader's debug log, written line by line, so that what it saw of the program is there when a test fails.
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(args.debug_log, 'w', buffering=1, encoding='utf-8')

    launcher = runpy.run_path('/usr/bin/orca', run_name='orca_launcher')
    main_of_reader = launcher['main']
    # The reader refuses to start beside one of the same user's readers in another session; this one is private.
    main_of_reader.__globals__['otherOrcas'] = lambda: []
    sys.argv = ['orca', '--user-prefs', args.prefs]
    return main_of_reader()


if __name__ == '__main__':
    sys.exit(main())
