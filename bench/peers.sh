#!/usr/bin/env bash
# One of our programs beside the terminal card games Debian ships
# (tty-solitaire, and canfield and cribbage from bsdgames), each started in
# its own window of one tmux server, one after another so that none takes
# CPU from another. For each it prints:
#   - resident memory once its first screen stands idle,
#   - CPU time from exec until the first frame has been written,
#   - bytes written in answer to one typed key (ours: a digit echoed in the
#     name box; tty-solitaire: its cursor moved one place; canfield and
#     cribbage: a digit echoed at a prompt),
#   - bytes of the first frame,
#   - size of the stripped program,
# and the ratio of ours to tty-solitaire's. Figures are medians over ROUNDS
# runs (default 5). It asserts nothing; the peers are installed if missing.
#
#   bash bench/peers.sh [BUILD_DIR] [GAME]     # defaults: build, tobrek
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_dir=${1:-build}
game=${2:-tobrek}
rounds=${ROUNDS:-5}
# Large enough for every program: tty-solitaire asks for 28 rows.
width=80
height=28
locale=C.UTF-8

program_dir=$build_dir/play/$game
if [[ ! -x $program_dir/$game ]]; then
  echo "peers.sh: no $program_dir/$game; build first" >&2
  exit 1
fi

peers=(/usr/games/ttysolitaire /usr/games/canfield /usr/games/cribbage)
missing=0
for peer in "${peers[@]}"; do [[ -x $peer ]] || missing=1; done
if [[ $missing == 1 ]]; then
  as_root=()
  if [[ $(id -u) != 0 ]]; then as_root=(sudo); fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq tty-solitaire bsdgames >/dev/null
fi
for tool in tmux strip awk; do
  command -v "$tool" >/dev/null || {
    echo "peers.sh: needs $tool" >&2
    exit 1
  }
done

scratch=$(mktemp -d)
socket=peers-$$
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

now_us() { echo $((${EPOCHREALTIME/./})); }
size_of() { stat -c %s "$1" 2>/dev/null || echo 0; }
# CPU time a process has run, in nanoseconds.
cpu_ns() { read -r ns _ <"/proc/$1/schedstat" && echo "$ns"; }

# wait_quiet FILE MS: waits until FILE has grown and then not changed for
# MS milliseconds (10 s at most).
wait_quiet() {
  local file=$1 quiet_us=$(($2 * 1000)) last=-1 since size
  local deadline=$(($(now_us) + 10000000))
  since=$(now_us)
  while (($(now_us) < deadline)); do
    size=$(size_of "$file")
    if ((size != last)); then
      last=$size
      since=$(now_us)
    elif ((size > 0 && $(now_us) - since >= quiet_us)); then
      return 0
    fi
    sleep 0.002
  done
}

# measure NAME DIR COMMAND ECHO_KEY [KEYS...]: runs COMMAND in DIR in a
# fresh window, sends KEYS one at a time, then ECHO_KEY; prints
# "rss_kb cpu_us echo_bytes first_frame_bytes".
measure() {
  local name=$1 dir=$2 command=$3 echo_key=$4
  shift 4
  local go=$scratch/$name.go out=$scratch/$name.out
  rm -f "$go" "$out"
  mkfifo "$go"
  # The window's shell waits on the fifo, so the counting starts at exec.
  tmux -L "$socket" -f /dev/null new-session -d -s "$name" \
    -x "$width" -y "$height" -c "$dir" \
    -e LANG="$locale" -e LC_ALL="$locale" -e XDG_RUNTIME_DIR="$scratch" \
    "read -r _ < '$go'; exec $command"
  tmux -L "$socket" set-option -g status off >/dev/null
  # A black window, as a terminal with a dark background: tmux then tells
  # a program that asks what its background is.
  tmux -L "$socket" set-option -g window-style bg=black >/dev/null
  tmux -L "$socket" pipe-pane -O -t "$name" "cat > '$out'"
  local pid base
  pid=$(tmux -L "$socket" display-message -p -t "$name" '#{pane_pid}')
  # The window's shell has settled at the fifo once its CPU time stands.
  base=-1
  while [[ $base != $(cpu_ns "$pid") ]]; do
    base=$(cpu_ns "$pid")
    sleep 0.05
  done
  echo >"$go"

  wait_quiet "$out" 200
  local cpu_us=$((($(cpu_ns "$pid") - base) / 1000))
  local first_frame
  first_frame=$(size_of "$out")
  wait_quiet "$out" 1000
  local rss_kb
  rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")

  local key before
  for key in "$@"; do
    before=$(size_of "$out")
    tmux -L "$socket" send-keys -t "$name" "$key"
    sleep 0.05
    wait_quiet "$out" 400
  done
  before=$(size_of "$out")
  tmux -L "$socket" send-keys -t "$name" "$echo_key"
  sleep 0.05
  wait_quiet "$out" 300
  local echo_bytes=$(($(size_of "$out") - before))
  tmux -L "$socket" kill-session -t "$name"
  echo "$rss_kb $cpu_us $echo_bytes $first_frame"
}

names=(ours tty-solitaire canfield cribbage)
declare -A samples
for ((round = 1; round <= rounds; round++)); do
  copy=$scratch/round$round
  cp -R "$program_dir" "$copy"
  # Ours: Play, New Player, then a digit in the name box.
  samples[ours]+="$(measure ours "$copy" "./$game" 7 P Enter)"$'\n'
  # tty-solitaire: the space bar deals; l moves the cursor one pile right
  # (the first move from the stock also clears the stock's mark).
  samples[tty-solitaire]+="$(measure tty-solitaire "$scratch" \
    /usr/games/ttysolitaire l Space l)"$'\n'
  samples[canfield]+="$(measure canfield "$scratch" /usr/games/canfield 7)"$'\n'
  # cribbage: no instructions, a short game, then a digit at the cut.
  samples[cribbage]+="$(measure cribbage "$scratch" /usr/games/cribbage 7 \
    n s)"$'\n'
done

# median NAME FIELD: the median of one figure over the rounds.
median() {
  printf '%s' "${samples[$1]}" | awk -v f="$2" 'NF { print $f }' | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
stripped_size() {
  strip -o "$scratch/stripped" "$1" && size_of "$scratch/stripped"
}

declare -A figure
for name in "${names[@]}"; do
  figure[$name,rss]=$(median "$name" 1)
  figure[$name,cpu]=$(awk -v us="$(median "$name" 2)" 'BEGIN { printf "%.2f", us / 1000 }')
  figure[$name,echo]=$(median "$name" 3)
  figure[$name,frame]=$(median "$name" 4)
done
figure[ours,binary]=$(stripped_size "$program_dir/$game")
figure[tty-solitaire,binary]=$(stripped_size /usr/games/ttysolitaire)
figure[canfield,binary]=$(stripped_size /usr/games/canfield)
figure[cribbage,binary]=$(stripped_size /usr/games/cribbage)

echo "$game from $build_dir against the Debian peers: ${width}x$height tmux" \
  "window, TERM=$(tmux -L "$socket" -f /dev/null start-server \; \
    show-options -gsv default-terminal 2>/dev/null || echo '?'),"
echo "$locale, median of $rounds rounds; ratio is ours / tty-solitaire's"
printf '%-38s %9s %14s %7s %9s %9s\n' figure ours tty-solitaire ratio \
  canfield cribbage
row() {
  local label=$1 key=$2
  printf '%-38s %9s %14s %7s %9s %9s\n' "$label" "${figure[ours,$key]}" \
    "${figure[tty-solitaire,$key]}" \
    "$(awk -v a="${figure[ours,$key]}" -v b="${figure[tty-solitaire,$key]}" \
      'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')" \
    "${figure[canfield,$key]}" "${figure[cribbage,$key]}"
}
row "resident memory at first idle (KB)" rss
row "CPU from exec to first frame (ms)" cpu
row "bytes to answer one typed key" echo
row "bytes of the first frame" frame
row "stripped program (bytes)" binary
