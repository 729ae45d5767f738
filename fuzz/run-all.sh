#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for FUZZ_SECONDS seconds (60) on its
# starting corpus fuzz/corpus/<name> (target fuzz_<name>). New inputs go to a
# scratch folder, so the corpus in the repository stays as it is. Fails when a
# target crashes, leaks, times out or breaks one of its checks; the input that
# did it is kept in FUZZ_ARTIFACTS (build-fuzz/artifacts) and printed.
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${FUZZ_SECONDS:-60}
baum=${FUZZ_BUILD_DIR:-build-fuzz}
funde=${FUZZ_ARTIFACTS:-$baum/artifacts}

launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CC=clang CXX=clang++ cmake -S . -B "$baum" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUARNELO_FUZZ=ON -DQUARNELO_UI=OFF -DQUARNELO_TESTS=OFF -DQUARNELO_BENCH=OFF -DQUARNELO_WERROR=ON
cmake --build "$baum"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$funde"
fehler=0
for ziel in "$baum"/fuzz/fuzz_*; do
    [ -f "$ziel" ] && [ -x "$ziel" ] || continue
    name=$(basename "$ziel")
    korpus=(fuzz/corpus/"${name#fuzz_}")
    [ -d "${korpus[0]}" ] || korpus=()
    mkdir -p "$arbeit/$name"
    echo "fuzz: $name for ${sekunden} s"
    if "$ziel" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$funde/$name-" "$arbeit/$name" "${korpus[@]}" >"$arbeit/$name.log" 2>&1; then
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$arbeit/$name.log" |
            sed "s/^/fuzz: $name /"
    else
        tail -n 60 "$arbeit/$name.log"
        for fund in "$funde/$name"-*; do
            [ -f "$fund" ] || continue
            echo "fuzz: $name failed on $fund (base64):"
            base64 "$fund"
        done
        fehler=1
    fi
done
exit $fehler
