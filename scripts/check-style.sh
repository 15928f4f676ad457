#!/usr/bin/env bash
# Holds the sources to .clang-format and .clang-tidy, and the Python to flake8 (.flake8). Needs a
# configured build folder for the compile commands (default: build/ci, which scripts/test.sh makes first).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}

mapfile -t sources < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
echo "clang-format: ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

# The end-to-end and package tests, the tools and the benchmarks' scripts.
mapfile -t scripts < <(git ls-files -- '*.py')
echo "flake8: ${#scripts[@]} files"
flake8 "${scripts[@]}"

# The program's own translation units; the headers come along through HeaderFilterRegex.
mapfile -t units < <(git ls-files -- 'src/*.cpp')
echo "clang-tidy: ${#units[@]} files"
printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2> >(grep -v 'warnings generated' >&2)
