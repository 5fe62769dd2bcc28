#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one. Usage: scripts/fuzz.sh TARGET [SECONDS]
# New inputs go to a scratch corpus; findings to fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1
seconds=${2:-600}
scripts/install-deps.sh
CC=clang CXX=clang++ scripts/build.sh build-fuzz -DORVANE_FUZZ=ON -DORVANE_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p fuzz/findings "build-fuzz/corpus-$target"
# The seed corpus is the one fuzz/CMakeLists.txt names for the target.
corpus=$(sed -n "s/^[[:space:]]*orvane_fuzz_target($target [^ ]* \([^ )]*\)).*/\1/p" fuzz/CMakeLists.txt)
seed="fuzz/corpus/${corpus:-$target}"
exec "build-fuzz/fuzz/fuzz_$target" "build-fuzz/corpus-$target" "$seed" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix=fuzz/findings/ -print_final_stats=1
