#!/usr/bin/env bash
# Runs the monkey on the sanitizer build: random clicks, keys and clock ticks into the whole
# program. Usage: scripts/monkey.sh [seconds, default 600] [seed, default from the clock]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
seed=${2:-}

bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan --target tavelin_monkey

ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QT_LOGGING_RULES='qt.multimedia*=false' \
    build/asan/tests/monkey/tavelin_monkey "$seconds" $seed
