#!/usr/bin/env bash
# Tobrek Dice played as a person plays it: read the dice total and the board
# from the screen, pick numbers that make the total (the first by a click on
# the board, the rest typed), and go on to the end of the game; the player
# file then holds the total the final list showed.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" tobrek)
start_program "$dir" tobrek 100 40
top=7 left=10  # where the 80x25 screen starts in the 100x40 window

log_in_new_player "smoke tester"

# entry_is TEXT: grabs the screen; true when the entry field, (20, 56) of
# the game's screen, begins with TEXT.
entry_is() {
  grab
  cell 20 56
  [ "$got" = "$1" ]
}

# awaits_entry: grabs the screen; true when the program waits for input with
# nothing entered: its cursor shows at the start of the entry field.
awaits_entry() {
  grab
  [ "$cursor" = "20 56" ]
}

# A sum that no roll makes brings up a pop-up; afterwards the cursor shows
# at the entry field.
wait_for "Option or Number(s) to Remove"
type_slowly 1
send_keys play Enter
wait_for "Equal To The Die Total!"
wait_gone "Equal To The Die Total!"
poll awaits_entry || fail "the cursor after the pop-up is at '$cursor'"

# A click that brings a pop-up, then a click that must act: a board number
# that is not the dice total and the ENTER button (a sum no roll makes),
# then the same number again, which must be echoed in the entry field.
total=${rows[19]##*Die Total:}
total=${total//[^0-9]/}
for col in 20 22 24; do
  cell 8 "$col"
  digit=$got
  if [[ $digit =~ [1-9] ]] && ((digit != total)); then break; fi
done
[[ $digit =~ [1-9] ]] && ((digit != total)) || fail "no board number to click"
click play $((top + 8)) $((left + col))
click play $((top + 10)) $((left + 55))  # the ENTER button
wait_for "Equal To The Die Total!"
wait_gone "Equal To The Die Total!"
click play $((top + 8)) $((left + col))
poll entry_is "$digit" || fail "the click after the pop-up was not echoed"
click play $((top + 8)) $((left + 60))  # the Backspace button takes it back
poll entry_is " " || fail "the Backspace button did not take the number back"

# turn_ready: grabs the screen; true once the game is over, or once it waits
# for numbers with nothing entered and the board, the markers or the total
# differ from $before (the last move was taken). A marker spent on "0" can
# roll doubles of the same total, which pay the marker back: the screen then
# looks as before, so after a "0" an unchanged screen counts as the new roll
# once $same_from (in SECONDS) has come.
game_over='Want To Play Another Game|CONGRATULATIONS|no score|E X T R A|BONUS Round'
same_from=0
turn_ready() {
  if awaits_entry; then
    [ "${rows[8]}${rows[10]}${rows[12]}${rows[19]}" != "$before" ] ||
      ((same_from > 0 && SECONDS >= same_from)) && return 0
  fi
  [[ ${rows[*]} =~ $game_over ]]
}

before=""
for pass in $(seq 1 60); do
  poll turn_ready || fail "no prompt for numbers after a move"
  same_from=0
  [[ ${rows[*]} =~ $game_over ]] && break
  [[ ${rows[20]} == *"Option or Number(s) to Remove"* ]] ||
    fail "no prompt for numbers: '${rows[20]}'"
  before="${rows[8]}${rows[10]}${rows[12]}${rows[19]}"
  total=${rows[19]##*Die Total:}
  total=${total//[^0-9]/}
  [ -n "$total" ] || fail "no die total: '${rows[19]}'"
  # The board's digits with their screen cells (rows 8, 10, 12; columns 20,
  # 22, 24).
  digits=() at_row=() at_col=()
  for row in 8 10 12; do
    for col in 20 22 24; do
      cell "$row" "$col"
      if [[ $got =~ [1-9] ]]; then digits+=("$got"); at_row+=("$row"); at_col+=("$col"); fi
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
    same_from=$((SECONDS + 10))
    continue
  fi
  first=1 rest=""
  for i in $pick; do
    if ((first)); then
      click play $((top + at_row[i])) $((left + at_col[i]))
      first=0
    else
      rest+=${digits[i]}
    fi
  done
  # The rest of the entry and Enter arrive together, as a fast typist's or a
  # remote terminal's keys do.
  [ -z "$rest" ] || send_keys play -l "$rest"
  send_keys play Enter
done

# stop_bonus SCREEN: stops the bonus round, if the board was cleared, at
# once.
stop_bonus() {
  [[ $1 == *BONUS* && $1 == *"Enter number(s) to remove"* ]] || return 1
  type_slowly 0
}
play_out_extra_points stop_bonus
wait_for "Want To Play Another Game?"
type_slowly N
wait_for "TOP         PLAYERS"
shown=$(listed_total "SMOKE TESTER")
end_with_enter "$dir"
stored=$(stored_total "$dir/TOBREK.USR")
[ -n "$shown" ] || shown=0  # a total of 0 ends the list before the player
[ "$stored" = "$shown" ] || fail "the list showed '$shown', the file holds '$stored'"
echo "tobrek play smoke: ok ($pass passes, $stored points)"
