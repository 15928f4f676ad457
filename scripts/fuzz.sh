#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each one for a while (default 300 seconds each).
# The targets and their options are those the build defines (build/fuzz/tests/fuzz/targets.txt).
# Inputs found go to build/fuzz/tests/fuzz/found/<target>, failing ones to .../artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target tavelin_fuzzers

dir=build/fuzz/tests/fuzz
failed=()
while read -r target options; do
    [[ -n "$target" ]] || continue
    echo "== $target for $seconds s"
    mkdir -p "$dir/found/$target" "$dir/artifacts/$target"
    # shellcheck disable=SC2086 # the options are separate words
    if ! LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$dir/$target" -max_total_time="$seconds" $options \
            -artifact_prefix="$dir/artifacts/$target/" "$dir/found/$target" "tests/fuzz/corpus/$target" \
            2>"$dir/$target.log"; then
        failed+=("$target")
        tail -n 40 "$dir/$target.log"
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$dir/$target.log" || true
done <"$dir/targets.txt"

if ((${#failed[@]})); then
    echo "Failed: ${failed[*]} (inputs in $dir/artifacts/)" >&2
    exit 1
fi
echo "No failure found."
