#!/usr/bin/env bash
# Quelpad played as a person plays it: count the pips of the two dice on the
# screen, find a square showing their total, cover it (by a click on its
# frame every other move, else by typing its number) and go on to the end of
# the game; then decline another game. The player file then holds the total
# the final list showed.
source "$(dirname "$0")/smoke_lib.sh"

# One byte a cell: the program draws its box characters as ASCII stand-ins
# (the frames in + - |, the pips in #).
export LC_ALL=C
dir=$(stage_program "$1" quelpad)
# No low-score penalty, so the game's points reach the player file.
sed -i '14s/.*/0\r/' "$dir/QUELPAD.CFG"
start_program "$dir" quelpad 100 40
top=7 left=10  # where the 80x25 screen starts in the 100x40 window

type_slowly() {
  local i
  for ((i = 0; i < ${#1}; i++)); do
    send_keys play -l "${1:i:1}"
    sleep 0.15
  done
}

# cell_text SCREEN ROW COL LEN: LEN cells of the game's screen from (ROW, COL).
cell_text() {
  local line
  line=$(sed -n "$((top + $2))p" <<<"$1")
  line=${line:left}
  printf '%s' "${line:$3-1:$4}"
}

# pips SCREEN TOP: the pips of the die face whose top row is TOP.
pips() {
  local row count=0 face
  for ((row = $2; row < $2 + 3; row++)); do
    face=$(cell_text "$1" "$row" 48 5)
    face=${face//[^#]/}
    count=$((count + ${#face}))
  done
  echo "$count"
}

# square_value SCREEN K: the number shown on square K, empty once covered.
square_value() {
  local row=$((3 + 5 * (($2 - 1) / 6))) col=$((3 + 7 * (($2 - 1) % 6)))
  local value
  value=$(cell_text "$1" "$row" "$col" 2)
  echo "${value// /}"
}

wait_for "Play the Game"
send_keys play Enter
wait_for "PLAYER NAME LOGIN"
send_keys play Enter
wait_for "Acquire Player Name"
type_slowly "smoke tester"
send_keys play Enter
wait_for "Square (#)"

moves=0
for pass in $(seq 1 400); do
  screen=$(screen_text)
  if grep -qE "Want To Play Another Game|E X T R A" <<<"$screen"; then break; fi
  # Ready for an entry: the prompt is up and its entry field blank.
  if ! grep -q "Square (#)" <<<"$screen" ||
    [ -n "$(cell_text "$screen" 20 70 2 | tr -d ' ')" ] ||
    grep -q "INVALID\|No Moves Remain\|CONGRATULATIONS" <<<"$screen"; then
    sleep 0.2
    continue
  fi
  total=$(($(pips "$screen" 6) + $(pips "$screen" 14)))
  square=""
  for k in $(seq 1 24); do
    if [ "$(square_value "$screen" "$k")" = "$total" ]; then square=$k; break; fi
  done
  if [ -z "$square" ]; then sleep 0.2; continue; fi
  if ((moves % 2 == 0)); then
    # A click in the middle of the square's frame.
    click play $((top + 3 + 5 * ((square - 1) / 6))) \
      $((left + 3 + 7 * ((square - 1) % 6)))
  else
    type_slowly "$square"
    ((square >= 10)) || send_keys play Enter
  fi
  moves=$((moves + 1))
  # The square is blanked once the move is made.
  for i in $(seq 1 50); do
    [ -n "$(square_value "$(screen_text)" "$square")" ] || break
    sleep 0.1
  done
done
((moves > 0)) || fail "no square was ever covered"

# An extra-points game may follow: stop the boxes at once, close the dice.
for i in $(seq 1 60); do
  screen=$(screen_text)
  if grep -q "Want To Play Another Game" <<<"$screen"; then break; fi
  if grep -q "Pick a BOX" <<<"$screen"; then
    type_slowly S
  elif grep -q "Press \[ENTER\] to Continue" <<<"$screen"; then
    send_keys play Enter
  fi
  sleep 0.5
done
wait_for "Want To Play Another Game?"
type_slowly N
wait_for "TOP          PLAYERS"
shown=$(screen_text | grep -F "SMOKE TESTER" | awk '{print $3}' || true)
send_keys play Enter
status=$(wait_status "$dir" play)
[ "$status" = 0 ] || fail "exit status $status"
stored=$(od -A n -t f8 -j 32 -N 8 "$dir/QUELPAD.USR" | awk '{printf "%d", $1}')
[ -n "$shown" ] || shown=0  # a total of 0 ends the list before the player
[ "$stored" = "$shown" ] || fail "the list showed '$shown', the file holds '$stored'"
echo "quelpad play smoke: ok ($moves moves, $stored points)"
