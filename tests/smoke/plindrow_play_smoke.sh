#!/usr/bin/env bash
# Plindrow Solitaire played as a person plays it: read the discard and the
# lowest card of each column from the screen, play a column that is one
# above or below the discard (by typing its number or clicking its label),
# else draw a card (by key or by the button), to the end of a game; the
# player file then holds the points that the screen showed.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" plindrow)
start_program "$dir" plindrow 100 40
top=7 left=10  # where the 80x25 screen starts in the 100x40 window

# The helpers below set variables rather than print, so that reading a
# screen starts no process.
lines=() ch="" val=0 sig=""

# load SCREEN: keeps the window's lines for `cell`.
load() { mapfile -t lines <<<"$1"; }

# cell ROW COL: sets ch to the character at a cell of the game's screen as
# last loaded, counted in characters whatever glyphs the terminal shows.
cell() {
  local LC_ALL=C.UTF-8
  local line=${lines[top + $1 - 1]-}
  ch=${line:left+$2-1:1}
}

# rank_value: sets val to the value of the rank in ch, 0 for anything else.
rank_value() {
  case $ch in
    A) val=1 ;; [2-9]) val=$ch ;; T) val=10 ;; J) val=11 ;;
    Q) val=12 ;; K) val=13 ;; *) val=0 ;;
  esac
}

# signature SCREEN: sets sig to what changes when a move or a draw shows:
# the discard's rank, the deck count and the game's points.
signature() {
  load "$1"
  sig=""
  local place
  for place in "12 61" "12 73" "12 74" "9 62" "9 63"; do
    cell $place  # "row col", split on purpose
    sig+=$ch
  done
}

# game_score SCREEN: sets val to the game's points shown on the panel.
game_score() {
  load "$1"
  local digits="" col
  for col in 60 61 62 63; do
    cell 9 $col
    digits+=$ch
  done
  val=$((digits + 0))
}

log_in_new_player "smoke tester"

# A click that brings a pop-up, then a click that must act: the label of a
# column whose card does not fit, twice; the second click must bring the
# pop-up again.
wait_for "Column #"
load "$(screen_text)"
cell 12 61
rank_value
discard=$val
misfit=0
for column in 1 2 3 4 5 6 7; do
  for depth in 5 4 3 2 1; do
    cell $((4 * depth)) $((3 + 8 * (column - 1)))
    rank_value
    [ "$val" = 0 ] || break
  done
  if ((discard == 13 || (val - discard != 1 && discard - val != 1))); then
    misfit=$column
    break
  fi
done
if ((misfit != 0)); then
  if ((discard == 13)); then notice="You MUST Draw A Card"; else notice="Invalid Card Selection!"; fi
  for attempt in 1 2; do
    click play $((top + 2)) $((left + 4 + 8 * (misfit - 1)))
    wait_for "$notice"
    wait_gone "$notice"
  done
fi

# moved: true once the move or the card shows, or a pop-up or the end of the
# game does.
moved() {
  screen=$(screen_text)
  signature "$screen"
  [ "$sig" != "$before" ] || [[ $screen =~ $not_ready ]]
}
not_ready='CONGRATULATIONS|SORRY|Please Continue|In The Selected|Want To Play Another Game|E X T R A'

moves=0 draws=0 bonus=0
for _ in $(seq 1 120); do
  screen=$(screen_text)
  if [[ $screen =~ "Want To Play Another Game"|"E X T R A" ]]; then break; fi
  if [[ $screen =~ CONGRATULATIONS|SORRY|"Please Continue"|"In The Selected" ]] ||
    [[ $screen != *"Column #"* ]]; then
    sleep 0.3
    continue
  fi
  load "$screen"
  cell 12 61
  rank_value
  discard=$val
  [ "$discard" != 0 ] || fail "no discard on the screen"
  # The lowest card of each column: the deepest face whose rank shows.
  pick=0
  for column in 1 2 3 4 5 6 7; do
    for depth in 5 4 3 2 1; do
      cell $((4 * depth)) $((3 + 8 * (column - 1)))
      rank_value
      rank=$val
      [ "$rank" = 0 ] || break
    done
    if ((rank != 0 && discard != 13 && (rank - discard == 1 || discard - rank == 1))); then
      pick=$column
      break
    fi
  done
  signature "$screen"
  before=$sig
  if ((pick != 0)); then
    moves=$((moves + 1))
    if ((moves % 2)); then
      type_slowly "$pick"
    else  # the label above or below the column, in turn
      if ((moves % 4)); then row=2; else row=23; fi
      click play $((top + row)) $((left + 4 + 8 * (pick - 1)))
    fi
  else
    draws=$((draws + 1))
    if ((draws % 2)); then
      type_slowly D
    else
      click play $((top + 17)) $((left + 62))  # the Draw Card button
    fi
  fi
  poll moved || fail "the move never showed"
done
((moves + draws > 0)) || fail "nothing was played"

# The end: the bonus message when the table was cleared, then perhaps an
# extra-points game.
extra=0
# note_end SCREEN: notes the bonus message and an extra-points game.
note_end() {
  [[ $1 != *"Won A 5000 Point Bonus"* ]] || bonus=5000
  [[ $1 != *"E X T R A"* ]] || extra=1
  return 1
}
play_out_extra_points note_end
wait_for "Want To Play Another Game?"
game_score "$(screen_text)"
score=$val
type_slowly N
wait_for "TOP         PLAYERS"
shown=$(listed_total "SMOKE TESTER")
end_with_enter "$dir"
stored=$(stored_total "$dir/PLINDROW.USR")
[ -n "$shown" ] || shown=0  # a total of 0 ends the list before the player
[ "$stored" = "$shown" ] || fail "the list showed '$shown', the file holds '$stored'"
if ((extra == 0)); then
  [ "$stored" = $((score + bonus)) ] ||
    fail "the game showed $score points (bonus $bonus), the file holds $stored"
fi
echo "plindrow play smoke: ok ($moves moves, $draws draws, $stored points)"
