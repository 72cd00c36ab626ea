#!/usr/bin/env bash
# Tobrek Dice played as a person plays it: read the dice total and the board
# from the screen, pick numbers that make the total (the first by a click on
# the board, the rest typed), and go on to the end of the game; the player
# file then holds the total the final list showed.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" tobrek)
start_program "$dir" tobrek 100 40
top=7 left=10  # where the 80x25 screen starts in the 100x40 window

# screen_row N: row N of the game's screen (1-25), columns 1-80.
screen_row() { screen_text | sed -n "$((top + $1))p" | cut -c"$((left + 1))-$((left + 80))"; }

log_in_new_player "smoke tester"

# A sum that no roll makes brings up a pop-up; afterwards the cursor shows
# at the entry field, (20, 56) of the game's screen.
wait_for "Option or Number(s) to Remove"
type_slowly 1
send_keys play Enter
wait_for "Equal To The Die Total!"
wait_gone "Equal To The Die Total!"
sleep 0.3
cursor=$(tmux -L "$SMOKE_SOCKET" display-message -p -t play \
  '#{cursor_flag} #{cursor_x},#{cursor_y}')
[ "$cursor" = "1 $((left + 55)),$((top + 19))" ] ||
  fail "the cursor after the pop-up is '$cursor'"

# wait_for_entry TEXT: waits up to 3 s for the first character of the entry
# field, (20, 56) of the game's screen, to be TEXT.
wait_for_entry() {
  local i line
  for i in $(seq 1 30); do
    line=$(screen_row 20)
    [ "${line:55:1}" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# A click that brings a pop-up, then a click that must act: a board number
# that is not the dice total and the ENTER button (a sum no roll makes),
# then the same number again, which must be echoed in the entry field.
total=$(screen_text | grep -oE "Die Total: +[0-9]+" | grep -oE "[0-9]+$")
line=$(screen_row 8)
for col in 20 22 24; do
  digit=${line:col-1:1}
  if [[ $digit =~ [1-9] ]] && ((digit != total)); then break; fi
done
[[ $digit =~ [1-9] ]] && ((digit != total)) || fail "no board number to click"
click play $((top + 8)) $((left + col))
click play $((top + 10)) $((left + 55))  # the ENTER button
wait_for "Equal To The Die Total!"
wait_gone "Equal To The Die Total!"
click play $((top + 8)) $((left + col))
wait_for_entry "$digit" || fail "the click after the pop-up was not echoed"
click play $((top + 8)) $((left + 60))  # the Backspace button takes it back
wait_for_entry " " || fail "the Backspace button did not take the number back"

for pass in $(seq 1 60); do
  wait_for "Now Playing"
  sleep 0.3
  screen=$(screen_text)
  if grep -qE "Want To Play Another Game|CONGRATULATIONS|no score|E X T R A|BONUS Round" <<<"$screen"; then
    break
  fi
  grep -q "Option or Number(s) to Remove" <<<"$screen" || continue
  total=$(grep -oE "Die Total: +[0-9]+" <<<"$screen" | grep -oE "[0-9]+$" || true)
  [ -n "$total" ] || continue
  # The board's digits with their screen cells (rows 8, 10, 12; columns 20,
  # 22, 24).
  digits=() rows=() cols=()
  for row in 8 10 12; do
    line=$(screen_row "$row")
    for col in 20 22 24; do
      ch=${line:col-1:1}
      if [[ $ch =~ [1-9] ]]; then digits+=("$ch"); rows+=("$row"); cols+=("$col"); fi
    done
  done
  # The first subset of the digits that makes the total.
  pick=""
  n=${#digits[@]}
  for ((mask = 1; mask < (1 << n); mask++)); do
    [ -z "$pick" ] || break
    sum=0 chosen="" count=0
    for ((i = 0; i < n; i++)); do
      if ((mask >> i & 1)); then
        sum=$((sum + digits[i])) chosen+=" $i" count=$((count + 1))
      fi
    done
    if ((sum == total && count <= 4)); then pick=$chosen; fi
  done
  if [ -z "$pick" ]; then
    type_slowly 0  # no numbers make it: a marker, or the end of the game
    continue
  fi
  first=1 rest=""
  for i in $pick; do
    if ((first)); then
      click play $((top + rows[i])) $((left + cols[i]))
      first=0
    else
      rest+=${digits[i]}
    fi
  done
  # The rest of the entry and Enter arrive together, as a fast typist's or a
  # remote terminal's keys do.
  [ -z "$rest" ] || send_keys play -l "$rest"
  send_keys play Enter
  sleep 0.3
done

# The bonus round, if the board was cleared: stop at once.
for i in $(seq 1 40); do
  screen=$(screen_text)
  if grep -q "Want To Play Another Game" <<<"$screen"; then break; fi
  if grep -q "BONUS" <<<"$screen" && grep -qF "Enter number(s) to remove" <<<"$screen"; then
    type_slowly 0
  elif grep -q "Pick a BOX" <<<"$screen"; then
    type_slowly S
  elif grep -q "Press \[ENTER\] to Continue" <<<"$screen"; then
    send_keys play Enter
  fi
  sleep 0.5
done
wait_for "Want To Play Another Game?"
type_slowly N
wait_for "TOP         PLAYERS"
shown=$(listed_total "SMOKE TESTER")
end_with_enter "$dir"
stored=$(stored_total "$dir/TOBREK.USR")
[ -n "$shown" ] || shown=0  # a total of 0 ends the list before the player
[ "$stored" = "$shown" ] || fail "the list showed '$shown', the file holds '$stored'"
echo "tobrek play smoke: ok ($pass passes, $stored points)"
