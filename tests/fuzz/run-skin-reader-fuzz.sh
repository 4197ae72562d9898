#!/bin/sh
# A long run of the .she reader fuzz target, beyond the bounded one ctest does.
#   tests/fuzz/run-skin-reader-fuzz.sh [BUILD_DIR] [RUNS] [extra libFuzzer options...]
# BUILD_DIR defaults to build, RUNS to 10000000. A crash leaves its input as
# BUILD_DIR/tests/fuzz/crash-*; replay it with: SkinReaderFuzz crash-FILE
set -eu
build=${1:-build}
runs=${2:-10000000}
if [ $# -ge 2 ]; then shift 2; elif [ $# -eq 1 ]; then shift; fi
dir=$build/tests/fuzz
cmake --build "$build" --target skin_reader_fuzz
exec "$dir/SkinReaderFuzz" -runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/crash-" "$@" "$dir/corpus" "$dir/seeds"
