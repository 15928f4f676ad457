#!/usr/bin/env bash
# Builds and runs every test: the normal build with warnings as errors, the formatting and
# static checks, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

echo "== g++ build, warnings as errors"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

echo "== formatting and static checks"
bash scripts/check-style.sh build/ci

echo "== clang build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
# Leak detection is on: a leak of ours fails the run; what the libraries below us keep
# until the process ends is listed in tests/lsan.supp.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset asan -j "$jobs"

echo "== libFuzzer targets, a short run of each (scripts/fuzz.sh runs them longer)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target tavelin_fuzzers
ctest --preset fuzz -j "$jobs"
