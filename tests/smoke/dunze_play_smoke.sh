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

screen=""
# grab: keeps the game's 25 rows for `cell`.
grab() { screen=$(screen_text | sed -n "$((top + 1)),$((top + 25))p"); }
# cell ROW COL LEN: the text at a cell of the game's screen as last grabbed.
cell() {
  local line
  line=$(sed -n "$1p" <<<"$screen")
  echo "${line:left+$2-1:$3}"
}
# number ROW COL: a two-column number at a cell, 0 when none shows.
number() {
  local text
  text=$(cell "$1" "$2" 2 | tr -dc '0-9')
  echo "${text:-0}"
}
# tap ROW COL: a click on a cell of the game's screen.
tap() { click play $((top + $1)) $((left + $2)); }

# The slot a card belongs in (the ranges of 6 that the slots cover) when the
# slot's own card does not: 0 otherwise.
wanted_slot() {
  local card=$1 slot low high held
  for slot in $(seq 1 10); do
    low=$((6 * slot - 5)) high=$((6 * slot + 1))
    ((slot == 10)) && high=60
    ((card >= low && card <= high)) || continue
    held=${rack[slot]}
    if ((held < low || held > high)); then
      echo "$slot"
      return
    fi
  done
  echo 0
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

moves=0
for turn in $(seq 1 80); do
  # The move prompt, or the end of the hand.
  for i in $(seq 1 100); do
    grab
    grep -qE "Want To Play Another Game|CONGRATULATIONS|SORRY|DRAW" <<<"$screen" && break 2
    [ "$(cell 19 62 18)" = "[Take Discard (-)]" ] && [ "$(cell 24 62 12)" = "Your Choice:" ] && break
    sleep 0.1
  done
  declare -a rack
  for slot in $(seq 1 10); do rack[slot]=$(number $((22 - 2 * slot)) $((24 + 2 * slot))); done
  discard=$(number 18 52)
  if [ "$(cell 21 62 18)" != "[Draw Card    (+)]" ]; then
    send_keys play -l Q  # the deck is used up: the hand ends by points
    break
  fi
  slot=$(wanted_slot "$discard")
  moves=$((moves + 1))
  if ((slot > 0)); then
    if ((turn % 2 == 0)); then tap 18 52; else send_keys play -l "-"; fi
    wait_for "Move to Which Hand"
    answer_slot "$slot" "$turn"
  else
    if ((turn % 2 == 0)); then tap 9 50; else send_keys play -l "+"; fi
    wait_for "Replace Which Card?"
    sleep 0.1
    grab
    drawn=$(number 9 52)
    slot=$(wanted_slot "$drawn")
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
sleep 0.3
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
