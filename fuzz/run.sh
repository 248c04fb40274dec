#!/usr/bin/env bash
# Builds the INI fuzzer with clang and runs it for the given seconds (default 30),
# starting from the seed files in fuzz/corpus. New inputs go to build/fuzz/corpus,
# so the committed seeds stay as they are. Any fault ends the run with an error
# and leaves the input that caused it in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/fuzz
mkdir -p build/fuzz/corpus
cd build/fuzz
./fuzz_inifile -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 corpus ../../fuzz/corpus
