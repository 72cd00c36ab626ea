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

# The helpers below set a variable instead of printing, so that reading a
# whole board costs no extra processes.

# pips TOP: sets `count` to the pips of the die face whose top row is TOP.
pips() {
  local row face
  count=0
  for ((row = $1; row < $1 + 3; row++)); do
    face=${rows[row]:47:5}
    face=${face//[^#]/}
    count=$((count + ${#face}))
  done
}

# square_value K: sets `value` to the number shown on square K, empty once
# covered.
square_value() {
  local row=$((3 + 5 * (($1 - 1) / 6))) col=$((3 + 7 * (($1 - 1) % 6)))
  value=${rows[row]:col-1:2}
  value=${value// /}
}

# covered K: grabs the screen; true once square K is blanked, as a move on
# it makes it, or a pop-up says the move was refused.
covered() {
  grab
  square_value "$1"
  [ -z "$value" ] || [[ ${rows[*]} == *INVALID* ]]
}

log_in_new_player "smoke tester"

# A first roll that no square matches ends the game at once; otherwise
# squares are covered until no roll matches.
moves=0 ended=0
for pass in $(seq 1 400); do
  grab
  printf -v screen '%s\n' "${rows[@]}"
  entry=${rows[20]:69:2}
  if [[ $screen == *"Want To Play Another Game"* || $screen == *"E X T R A"* ]]; then
    ended=1
    break
  fi
  # Ready for an entry: the prompt is up, its entry field blank and no
  # pop-up over the board.
  if [[ $screen != *"Square (#)"* || -n ${entry// /} ||
    $screen == *INVALID* || $screen == *"No Moves Remain"* ||
    $screen == *CONGRATULATIONS* ]]; then
    sleep 0.2
    continue
  fi
  pips 6
  total=$count
  pips 14
  total=$((total + count))
  square=""
  for ((k = 1; k <= 24; k++)); do
    square_value "$k"
    if [ "$value" = "$total" ]; then square=$k; break; fi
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
  poll covered "$square" || fail "square $square was never covered"
done
((ended)) || fail "the game never ended ($moves squares covered)"

play_out_extra_points
type_slowly N
wait_for "TOP          PLAYERS"
shown=$(listed_total "SMOKE TESTER")
end_with_enter "$dir"
stored=$(stored_total "$dir/QUELPAD.USR")
[ -n "$shown" ] || shown=0  # a total of 0 ends the list before the player
[ "$stored" = "$shown" ] || fail "the list showed '$shown', the file holds '$stored'"
echo "quelpad play smoke: ok ($moves moves, $stored points)"
