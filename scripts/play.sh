#!/usr/bin/env bash
# Builds one program and starts it: GAME=<name> scripts/play.sh [args...]
set -euo pipefail

games=(tobrek quelpad plindrow mulvex dunze veltrune vashmor)
game=${GAME:-tobrek}
valid=false
for name in "${games[@]}"; do
  [[ $name == "$game" ]] && valid=true
done
if [[ $valid == false ]]; then
  echo "play.sh: unknown GAME '$game'; choose one of: ${games[*]}" >&2
  exit 2
fi

cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh

# Every option is set, so this and test.sh can share build/ without one
# undoing the other's compiler flags.
log=build/configure.log
mkdir -p build
if ! cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGAMES_TESTS=OFF -DGAMES_BENCH=OFF -DGAMES_FUZZ=OFF \
  -DGAMES_SANITIZE=OFF -DGAMES_WERROR=ON >"$log" 2>&1; then
  cat "$log" >&2
  echo "play.sh: configuring build/ failed" >&2
  exit 1
fi
ninja -C build "$game"
exec "build/play/$game/$game" "$@"
