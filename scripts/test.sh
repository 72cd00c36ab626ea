#!/usr/bin/env bash
# Every check the project runs: formatting, the normal build and its tests,
# the same tests under AddressSanitizer and UBSan, and a short fuzzing run.
# FUZZ_SECONDS (default 5) sets how long each fuzz target runs.
set -Eeuo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$(pwd)
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-5}

stage="installing dependencies"
timings=()
trap 'echo "test.sh: FAILED while $stage (exit $?)" >&2' ERR

stage_started=$SECONDS
begin() {
  stage=$1
  stage_started=$SECONDS
  echo "== $stage"
}
finish() {
  local took=$((SECONDS - stage_started))
  timings+=("$(printf '%5ss  %s' "$took" "$stage")")
}

# Configures a build folder with every option spelled out, then builds it.
configure_and_build() {
  local dir=$1
  shift
  mkdir -p "$dir"
  if ! cmake -S . -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    false
  fi
  ninja -C "$dir" -j "$jobs"
}

begin "installing dependencies"
bash scripts/install-deps.sh
finish

begin "checking the format"
sources=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' file; do
    if [[ -f $file ]]; then sources+=("$file"); fi
  done < <(git ls-files -z -co --exclude-standard -- \
    platform shell games tests bench fuzz | grep -zE '\.(cc|h)$' || true)
else
  while IFS= read -r -d '' file; do
    sources+=("$file")
  done < <(find platform shell games tests bench fuzz -type f \
    \( -name '*.cc' -o -name '*.h' \) -print0 2>/dev/null || true)
fi
if [[ ${#sources[@]} -gt 0 ]] &&
  ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "test.sh: the files above need clang-format -i" >&2
  false
fi
echo "${#sources[@]} files formatted"
finish

begin "building and testing in build/"
configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGAMES_TESTS=ON -DGAMES_BENCH=ON -DGAMES_WERROR=ON \
  -DGAMES_SANITIZE=OFF -DGAMES_FUZZ=OFF
ctest --test-dir build --output-on-failure -j "$jobs"
finish

# LeakSanitizer needs ptrace, which some sandboxes forbid; a leak-free probe
# shows whether it can run here at all.
detect_leaks=1
probe_dir=$root/build-asan/lsan-probe
mkdir -p "$probe_dir"
echo 'int main() { return 0; }' >"$probe_dir/probe.cc"
if ! c++ -fsanitize=address "$probe_dir/probe.cc" -o "$probe_dir/probe" \
  2>/dev/null ||
  ! ASAN_OPTIONS=detect_leaks=1 "$probe_dir/probe" >/dev/null 2>&1; then
  detect_leaks=0
  echo "test.sh: note: LeakSanitizer cannot run here; leak checks are off"
fi
export ASAN_OPTIONS="detect_leaks=$detect_leaks:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

begin "building and testing with sanitizers in build-asan/"
# Optimised, so that the compiler's flow analysis (and the warnings it gives,
# such as -Warray-bounds) sees the sanitized code as it does a release build.
configure_and_build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGAMES_TESTS=ON -DGAMES_BENCH=OFF -DGAMES_WERROR=ON \
  -DGAMES_SANITIZE=ON -DGAMES_FUZZ=OFF
ctest --test-dir build-asan --output-on-failure -j "$jobs"
finish

begin "fuzzing in build-fuzz/ (${fuzz_seconds}s per target)"
configure_and_build build-fuzz -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAMES_FUZZ=ON \
  -DGAMES_TESTS=OFF -DGAMES_BENCH=OFF -DGAMES_WERROR=ON -DGAMES_SANITIZE=OFF
targets=()
if [[ -d build-fuzz/fuzz ]]; then
  while IFS= read -r -d '' target; do
    targets+=("$target")
  done < <(find build-fuzz/fuzz -maxdepth 1 -type f -name '*_fuzzer' \
    -perm -u+x -print0 | sort -z)
fi
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name
  artifacts=build-fuzz/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  if [[ -d fuzz/corpus/$name ]]; then
    cp -R "fuzz/corpus/$name/." "$corpus/"
  fi
  log=build-fuzz/$name.log
  if ! "$target" -max_total_time="$fuzz_seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "test.sh: $name found a fault; the input is in $artifacts/" >&2
    false
  fi
  echo "$name: $(grep -Eo 'stat::number_of_executed_units: [0-9]+' "$log" |
    grep -Eo '[0-9]+' || echo '?') runs, no fault"
done
echo "${#targets[@]} fuzz targets run"
finish

echo "stage timings:"
printf '  %s\n' "${timings[@]}"
echo "test.sh: all checks passed"
