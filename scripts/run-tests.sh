#!/bin/sh
# Builds and runs every test: the normal suite, one run of each benchmark
# (so none can break unseen; their times set no limit), the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target
# for a few seconds, side by side.
set -e
cd "$(dirname "$0")/.."
JOBS=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== benchmarks"
build/bench/transfer_bench --runs 1
build/bench/kit_lists_bench --max 1024 --runs 1

echo "== sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVEX_SANITIZE=ON >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"

echo "== fuzz"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_FUZZERS=ON >/dev/null
cmake --build build-fuzz --target all_fuzzers
# The targets are independent: they run side by side, and any one that finds
# something fails the run.
find build-fuzz/fuzzers -maxdepth 1 -name 'fuzz_*' -type f -perm -u+x | sort |
  xargs -P "$JOBS" -n 1 scripts/run-fuzzer.sh
echo "== all tests passed"
