# Helpers for driving a real program in tmux as a player would.
# Each script sources this file and gets its own tmux server.
#
# A machine busy with other work slows the program and the script alike:
# every wait polls the screen against a clock with a generous deadline
# rather than counting tries, and a screen is read with one process and
# picked apart in the shell, since each process started costs far more
# there than on a quiet machine.

set -euo pipefail

SMOKE_SOCKET="smoke-$$"
SMOKE_DIR=$(mktemp -d)
# The programs' single-instance locks go here, apart from anyone playing.
export XDG_RUNTIME_DIR="$SMOKE_DIR"

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tmux -L "$SMOKE_SOCKET" capture-pane -p -t "${SMOKE_TARGET:-play}" >&2 || true
  exit 1
}

# The run's own time limit, below the one at which the test runner kills
# it: past it the run fails here and still ends its tmux server and the
# program in it, which a kill from outside would leave running.
SMOKE_LIMIT=${SMOKE_LIMIT:-200}
(
  trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
  sleep "$SMOKE_LIMIT" &
  sleeper=$!
  wait "$sleeper" && kill -TERM $$
) >/dev/null 2>&1 &
SMOKE_WATCHDOG=$!
trap 'fail "no end within $SMOKE_LIMIT s"' TERM
trap 'kill "$SMOKE_WATCHDOG" 2>/dev/null || true
  tmux -L "$SMOKE_SOCKET" kill-server 2>/dev/null || true
  rm -rf "$SMOKE_DIR"' EXIT

# stage_program PLAY_DIR NAME: copies the staged program into a scratch folder.
stage_program() {
  cp -r "$1/$2" "$SMOKE_DIR/$2"
  echo "$SMOKE_DIR/$2"
}

# The tmux configuration the server starts with; a script that sets
# SMOKE_TMUX_CONF before its first program gets that one.
SMOKE_TMUX_CONF=/dev/null

# start_program DIR NAME WIDTH HEIGHT [SESSION]: runs it in a detached tmux
# session; its exit status and the terminal settings from before and after
# it are left in DIR, in files of the session's own. The status file comes
# last, whole, so that once it is there the settings are too.
start_program() {
  local dir=$1 name=$2 width=$3 height=$4 session=${5:-play}
  tmux -L "$SMOKE_SOCKET" -f "$SMOKE_TMUX_CONF" new-session -d -s "$session" \
    -x "$width" -y "$height" \
    "cd '$dir' && export TERM=xterm-256color && stty -g > stty.before.$session; ./$name; rc=\$?; stty -g > stty.after.$session; echo \$rc > status.$session.part && mv status.$session.part status.$session; sleep 30"
  tmux -L "$SMOKE_SOCKET" set-option -t "$session" -g status off >/dev/null
}

screen_text() { tmux -L "$SMOKE_SOCKET" capture-pane -p -t "${1:-play}"; }

# How long one wait for the program may last. Its own pauses last a few
# seconds; the rest is room for a loaded machine.
SMOKE_PATIENCE=30

# poll CHECK [ARG...]: runs CHECK every tenth of a second until it succeeds
# or SMOKE_PATIENCE seconds have passed; the status says which.
poll() {
  local deadline=$((SECONDS + SMOKE_PATIENCE))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# shows TEXT [SESSION], lacks TEXT [SESSION]: whether the text is on the
# screen, or not.
shows() { [[ $(screen_text "${2:-play}") == *"$1"* ]]; }
lacks() { ! shows "$@"; }

# wait_for TEXT [SESSION]: waits for the text on the screen.
wait_for() {
  poll shows "$1" "${2:-play}" ||
    SMOKE_TARGET=${2:-play} fail "'$1' never appeared"
}

# wait_gone TEXT [SESSION]: waits for the text to leave the screen.
wait_gone() {
  poll lacks "$1" "${2:-play}" ||
    SMOKE_TARGET=${2:-play} fail "'$1' never went away"
}

# grab [SESSION]: reads the screen once into rows[1..25], the rows of the
# game's 80x25 screen, which starts below row $top and right of column
# $left of the window; cells count characters in the caller's locale. Sets
# cursor to "ROW COL" of the game's screen where the program shows its
# cursor, "hidden" when it does not.
rows=()
cursor=""
grab() {
  local lines r line flag y x
  mapfile -t lines < <(tmux -L "$SMOKE_SOCKET" capture-pane -p -t "${1:-play}" \; \
    display-message -p -t "${1:-play}" '#{cursor_flag} #{cursor_y} #{cursor_x}')
  rows=("")
  for ((r = 0; r < 25; r++)); do
    line=${lines[top + r]-}
    rows+=("${line:left:80}")
  done
  read -r flag y x <<<"${lines[*]: -1}"
  if [ "$flag" = 1 ]; then
    cursor="$((y - top + 1)) $((x - left + 1))"
  else
    cursor=hidden
  fi
}

# cell ROW COL [LENGTH]: sets got to the text at a cell of the game's screen
# as last grabbed (one character unless LENGTH says more).
cell() { got=${rows[$1]:$2-1:${3:-1}}; }

send_keys() { tmux -L "$SMOKE_SOCKET" send-keys -t "$1" "${@:2}"; }

# type_slowly TEXT: types into the play session one key at a time, as
# fingers do.
type_slowly() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    send_keys play -l "${1:i:1}"
    sleep 0.15
  done
}

# play_out_extra_points [STEP]: an extra-points game may follow a game;
# stops the box game at once and closes the dice game, until the next game
# is offered. STEP, when given, sees each screen first and returns 0 when
# it has answered it.
play_out_extra_points() {
  local deadline=$((SECONDS + 2 * SMOKE_PATIENCE)) screen
  while ((SECONDS < deadline)); do
    screen=$(screen_text)
    if [ -n "${1:-}" ] && "$1" "$screen"; then
      :
    elif [[ $screen == *"Want To Play Another Game"* ]]; then
      return 0
    elif [[ $screen == *"Pick a BOX"* ]]; then
      type_slowly S
    elif [[ $screen == *"Press [ENTER] to Continue"* ]]; then
      send_keys play Enter
    fi
    sleep 0.5
  done
  fail "'Want To Play Another Game?' never appeared"
}

# stored_total FILE [RECORD]: the total of a player file's record (the
# first by default) as a whole number.
stored_total() {
  od -A n -t f8 -j $((133 * (${2:-1} - 1) + 32)) -N 8 "$1" | awk '{printf "%d", $1}'
}

# name_new_player NAME: from the title screen, types a new player's name,
# short of the Enter that logs in.
name_new_player() {
  wait_for "Play the Game"
  send_keys play Enter
  wait_for "PLAYER NAME LOGIN"
  send_keys play Enter
  wait_for "Acquire Player Name"
  type_slowly "$1"
}

# log_in_new_player NAME: from the title screen, plays as a new player.
log_in_new_player() {
  name_new_player "$1"
  send_keys play Enter
}

# click SESSION ROW COL: a left-button press at a terminal cell (1-based)
# and, as the button comes up a moment later, its release, sent as the
# xterm mouse reports the program asked for. Like a real terminal's, the
# release often arrives while the program is busy with what the press did.
click() {
  local session=$1 row=$2 col=$3
  printf -v press '\033[<0;%d;%dM' "$col" "$row"
  printf -v release '\033[<0;%d;%dm' "$col" "$row"
  tmux -L "$SMOKE_SOCKET" send-keys -t "$session" -l "$press"
  sleep 0.1
  tmux -L "$SMOKE_SOCKET" send-keys -t "$session" -l "$release"
}

# wait_status DIR SESSION: waits for the program to end; prints its status.
wait_status() {
  poll test -s "$1/status.$2" || SMOKE_TARGET=$2 fail "the program did not end"
  cat "$1/status.$2"
}

# settings_restored DIR SESSION: whether the program of an ended session
# left the terminal's settings as it found them.
settings_restored() { cmp -s "$1/stty.before.$2" "$1/stty.after.$2"; }

# end_with_enter DIR: leaves the play session's last screen with Enter; the
# program must then end with status 0.
end_with_enter() {
  send_keys play Enter
  local status
  status=$(wait_status "$1" play)
  [ "$status" = 0 ] || fail "exit status $status"
}

# listed_total NAME: the total the top-players list shows for NAME, nothing
# when the name is not listed (a total of 0 ends the list before it).
listed_total() {
  screen_text | grep -F -- "$1" | sed "s/.*$1 *//" | awk '{print $1}' || true
}

# program_pid SESSION NAME: the process id of the program in a session.
program_pid() {
  local shell_pid
  shell_pid=$(tmux -L "$SMOKE_SOCKET" display-message -p -t "$1" '#{pane_pid}')
  pgrep -P "$shell_pid" -x "$2"
}
