#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer pass: builds the tests with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs them all, then builds the fuzz targets into build-fuzz/ and runs each for
# its fixed number of runs on a copy of its seed corpus (fuzzing adds to the folder it is given).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$ROOT/scripts/setup.sh" sanitize --packages-only

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The first report ends the run; leaks inside system libraries are listed, with their reasons,
# in lsan.supp. Every sanitized process reads that file, also those a test runs as another user,
# who may not be able to reach the checkout: they read a copy that anyone may read.
export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
chmod 755 "$WORK"
install -m 644 "$ROOT/scripts/lsan.supp" "$WORK/lsan.supp"
export LSAN_OPTIONS="suppressions=$WORK/lsan.supp"

# The fuzz runs start from this seed, so a result can be repeated; another number explores other inputs.
FUZZ_SEED=${LUMVIK_FUZZ_SEED:-1}

stage() { echo "== $1 ($(date -u +%H:%M:%S))"; }

# Configures a clang build folder once; the options are passed on every run, as setup.sh does.
configure() {
  local dir=$1; shift
  local args=(-DCMAKE_CXX_COMPILER=clang++ "$@")
  [ -f "$dir/CMakeCache.txt" ] || args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [ -n "${LUMVIK_WERROR:-}" ] && args+=("-DLUMVIK_WERROR=$LUMVIK_WERROR")
  cmake -S "$ROOT" -B "$dir" "${args[@]}" >/dev/null
}

stage "sanitizer build (build-asan)"
configure "$ROOT/build-asan" -DLUMVIK_SANITIZE=ON
cmake --build "$ROOT/build-asan" -j"$(nproc)"
stage "tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir "$ROOT/build-asan" --output-on-failure -j"$(nproc)"

stage "fuzz build (build-fuzz)"
configure "$ROOT/build-fuzz" -DLUMVIK_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build "$ROOT/build-fuzz" -j"$(nproc)" --target lumvik_fuzz_all

echo "fuzz seed $FUZZ_SEED (LUMVIK_FUZZ_SEED=$FUZZ_SEED repeats these runs)"
while read -r target runs; do
  [ -n "$target" ] || continue
  seeds="$ROOT/fuzz/corpus/$target"
  if [ ! -d "$seeds" ]; then
    echo "FAIL: fuzz target $target has no seed corpus folder fuzz/corpus/$target" >&2
    exit 1
  fi
  stage "fuzz $target"
  mkdir -p "$WORK/$target"
  cp -R "$seeds/." "$WORK/$target/"
  log="$WORK/$target.log"
  # Without the stack-use-after-return check, which slows some targets threefold; the tests keep it.
  # -reload=0: rereading the corpus folder every second (for fuzzers that share one) made the runs
  # of one seed differ by when each second fell.
  if ! env -u ASAN_OPTIONS "$ROOT/build-fuzz/fuzz/$target" "$WORK/$target" -runs="$runs" -seed="$FUZZ_SEED" -reload=0 -timeout=30 \
       -artifact_prefix="$WORK/$target-" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "FAIL: $target found a fault with seed $FUZZ_SEED (the input is above, as Base64 when short)" >&2
    exit 1
  fi
  done_line=$(grep -E '^Done [0-9]+ runs' "$log" || true)
  echo "$target: ${done_line#Done } (seed $FUZZ_SEED, corpus $(ls "$seeds" | wc -l) -> $(ls "$WORK/$target" | wc -l) inputs)"
done <"$ROOT/build-fuzz/fuzz/targets.txt"
stage "sanitizer pass passed"
