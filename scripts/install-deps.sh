#!/usr/bin/env bash
# Installs the build and test tools on a Debian machine, only those missing.
# A machine that already has everything makes no network access.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive

if ! command -v dpkg >/dev/null 2>&1; then
  echo "install-deps.sh: not a Debian system; install a C++20 compiler, cmake," \
    "ninja, pkg-config, ncursesw, GoogleTest, Google Benchmark, tmux," \
    "clang with libFuzzer, clang-format and the SCOWL word lists yourself" >&2
  exit 0
fi

# scowl: the English word lists Word Veltrune's dictionary is built from.
wanted=(g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev
  libgmock-dev libbenchmark-dev tmux clang clang-format scowl)

installed() {
  dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed'
}

missing=()
for package in "${wanted[@]}"; do
  installed "$package" || missing+=("$package")
done
# libFuzzer's runtime: either package name will do.
fuzzer_runtime_missing=false
if ! installed libclang-rt-dev && ! installed libclang-rt-14-dev; then
  fuzzer_runtime_missing=true
fi
# A UTF-8 locale for the terminal tests; C.UTF-8 normally comes with libc.
if ! locale -a 2>/dev/null | grep -qiE '^c\.utf-?8$' && ! installed locales; then
  missing+=(locales)
fi

if [[ ${#missing[@]} -eq 0 && $fuzzer_runtime_missing == false ]]; then
  echo "install-deps.sh: all dependencies present"
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps.sh: need root (or sudo) to install:" \
      "${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt_get() {
  if ! "${as_root[@]}" apt-get "$@" >>"$log" 2>&1; then
    cat "$log" >&2
    echo "install-deps.sh: apt-get $1 failed" >&2
    exit 1
  fi
}

apt_get update
if [[ $fuzzer_runtime_missing == true ]]; then
  if apt-cache show libclang-rt-dev >/dev/null 2>&1; then
    missing+=(libclang-rt-dev)
  else
    missing+=(libclang-rt-14-dev)
  fi
fi
apt_get install -y --no-install-recommends "${missing[@]}"
echo "install-deps.sh: installed ${missing[*]}"
