#!/usr/bin/env bash
# Dunze played as a person plays it: read the rack and the discard from the
# screen, take the discard or draw (by keys and by clicks on the cards, the
# slots and the Discard word) to bring cards into the slots their values
# belong in, until a rack completes or the deck runs out; the player file
# then holds the totals that the final list showed, the player's and the
# computer's.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" dunze)
start_program "$dir" dunze 100 40
top=7 left=10  # where the 80x25 screen starts in the 100x40 window

# number ROW COL: sets num to the two-column number at a cell of the screen
# as last grabbed, 0 when none shows.
number() {
  cell "$1" "$2" 2
  num=${got//[^0-9]/}
  num=$((10#${num:-0}))
}
# tap ROW COL: a click on a cell of the game's screen.
tap() { click play $((top + $1)) $((left + $2)); }

# wanted_slot CARD: sets slot to the slot the card belongs in (the ranges of
# 6 that the slots cover) when the slot's own card does not: 0 otherwise.
wanted_slot() {
  local card=$1 low high held
  for ((slot = 1; slot <= 10; slot++)); do
    low=$((6 * slot - 5)) high=$((6 * slot + 1))
    ((slot == 10)) && high=60
    ((card >= low && card <= high)) || continue
    held=${rack[slot]}
    ((held < low || held > high)) && return
  done
  slot=0
}

# answer_slot SLOT HOW: names a slot by a click on it or by its number typed.
answer_slot() {
  if (($2 % 2 == 0)); then
    # The top row of the slot's frame, where its number stands.
    tap $((21 - 2 * $1)) $((21 + 2 * $1))
  else
    send_keys play -l "$1"
    ((${#1} == 2)) || send_keys play Enter
  fi
}

log_in_new_player "smoke tester"

# ready: grabs the screen; true at the move prompt or once the hand is over.
hand_over='Want To Play Another Game|CONGRATULATIONS|SORRY|DRAW'
ready() {
  grab
  [[ ${rows[*]} =~ $hand_over ]] && return 0
  cell 19 62 18
  [ "$got" = "[Take Discard (-)]" ] || return 1
  cell 24 62 12
  [ "$got" = "Your Choice:" ]
}

# drawn_shown: grabs the screen; true once the drawn card shows on the deck.
drawn_shown() {
  grab
  number 9 52
  ((num > 0))
}

moves=0
declare -a rack
for turn in $(seq 1 80); do
  poll ready || fail "no move prompt"
  [[ ${rows[*]} =~ $hand_over ]] && break
  for ((slot = 1; slot <= 10; slot++)); do
    number $((22 - 2 * slot)) $((24 + 2 * slot))
    rack[slot]=$num
  done
  number 18 52
  discard=$num
  cell 21 62 18
  if [ "$got" != "[Draw Card    (+)]" ]; then
    send_keys play -l Q  # the deck is used up: the hand ends by points
    break
  fi
  wanted_slot "$discard"
  moves=$((moves + 1))
  if ((slot > 0)); then
    if ((turn % 2 == 0)); then tap 18 52; else send_keys play -l "-"; fi
    wait_for "Move to Which Hand"
    answer_slot "$slot" "$turn"
  else
    if ((turn % 2 == 0)); then tap 9 50; else send_keys play -l "+"; fi
    wait_for "Replace Which Card?"
    poll drawn_shown || fail "the drawn card never showed"
    wanted_slot "$num"
    if ((slot > 0)); then
      answer_slot "$slot" "$turn"
    elif ((turn % 2 == 0)); then
      tap 21 75  # the Discard word
    else
      send_keys play -l D
    fi
  fi
  wait_gone "Move to Which Hand"
  wait_gone "Replace Which Card?"
done

wait_for "Want To Play Another Game?"
send_keys play -l N
wait_for "TOP          PLAYERS"
wait_for "Press [ENTER] to Continue"  # the list is drawn before it
player_shown=$(listed_total "SMOKE TESTER")
computer_shown=$(listed_total "COMPUTER PLAYER")
end_with_enter "$dir"
# Record 1 is the computer's, made at the log-in; record 2 the player's. A
# total of 0 is not listed.
total() { stored_total "$dir/DUNZE.USR" "$1"; }
name() { dd if="$dir/DUNZE.USR" bs=1 skip=$((133 * ($1 - 1) + 2)) count=30 2>/dev/null | tr -s ' '; }
[ "$(name 1)" = "COMPUTER PLAYER " ] || fail "record 1 is '$(name 1)'"
[ "$(name 2)" = "SMOKE TESTER " ] || fail "record 2 is '$(name 2)'"
[ "$(total 2)" = "${player_shown:-0}" ] || fail "the list showed '$player_shown' for the player, the file holds '$(total 2)'"
[ "$(total 1)" = "${computer_shown:-0}" ] || fail "the list showed '$computer_shown' for the computer, the file holds '$(total 1)'"
echo "dunze play smoke: ok ($moves moves, player $(total 2), computer $(total 1))"
