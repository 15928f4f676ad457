#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each one for a while (default 300 seconds each).
# Inputs found go to build/fuzz/tests/fuzz/found/<target>, failing ones to .../artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
targets=(fuzz_text_reader fuzz_leading_number fuzz_whole_number fuzz_question_file fuzz_wav fuzz_check_files)

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target tavelin_fuzzers

dir=build/fuzz/tests/fuzz
failed=()
for target in "${targets[@]}"; do
    echo "== $target for $seconds s"
    mkdir -p "$dir/found/$target" "$dir/artifacts/$target"
    if ! LC_ALL=C.UTF-8 ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$dir/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$dir/artifacts/$target/" "$dir/found/$target" "tests/fuzz/corpus/$target" \
            2>"$dir/$target.log"; then
        failed+=("$target")
        tail -n 40 "$dir/$target.log"
    fi
    grep -E '^stat::number_of_executed_units|^Done' "$dir/$target.log" || true
done

if ((${#failed[@]})); then
    echo "Failed: ${failed[*]} (inputs in $dir/artifacts/)" >&2
    exit 1
fi
echo "No failure found."
