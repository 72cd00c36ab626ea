#!/usr/bin/env bash
# Mulvex played as a person plays it: read the pile and the hand from the
# screen, lay a legal card (typed on one turn, clicked on the next), name a
# suit for an eight, draw and pass when nothing fits, to the end of a hand
# (another hand while none has needed a draw and a pass); the player file
# then holds the total the screen showed.
source "$(dirname "$0")/smoke_lib.sh"
# The suits and frames show as their own glyphs, and bash counts them as one
# character each.
export LC_ALL=C.UTF-8

dir=$(stage_program "$1" mulvex)
# A returning player with 101 points this month, so a win, a loss or a quit
# all show in the total: month, name, total (a little-endian double), games
# this month, last played, games today, the flag, 80 bytes nobody reads.
{
  printf '%s%-30s' "$(date +%m)" "SMOKE TESTER"
  printf '\x00\x00\x00\x00\x00\x40\x59\x40\x01\x00'
  printf '%s\x01\x00Y' "$(date +%m)-01-$(date +%y)"
  head -c 80 /dev/zero
} >"$dir/MULVEX.USR"
[ "$(stat -c %s "$dir/MULVEX.USR")" = 133 ] || fail "the player record is not 133 bytes"
start_program "$dir" mulvex 100 40
top=7 left=10 # where the 80x25 screen starts in the 100x40 window

# card ROW COL: sets $rank and $suit to those of the card pictured with its
# top-left cell at ROW COL; the suit as the game's letter.
card() {
  cell $(($1 + 1)) $(($2 + 1)) 2
  rank=${got// /}
  cell $(($1 + 2)) $(($2 + 2))
  case $got in
  ♣ | c) suit=C ;;
  ♦ | d) suit=D ;;
  ♥ | h) suit=Z ;;
  ♠ | s) suit=S ;;
  *) suit="?" ;;
  esac
}

# changed_from SCREEN: waits for the screen to differ from SCREEN.
differs_from() { [ "$(screen_text)" != "$1" ]; }
changed_from() { poll differs_from "$1" || fail "nothing happened"; }

# settle: waits until the screen stops changing with no pop-up over it;
# leaves that screen in $settled_screen.
popups="Computer's Turn|You can NOT|CONGRATULATIONS|SORRY"
settled_screen=""
settled() {
  local now
  now=$(screen_text)
  [ "$now" = "$settled_screen" ] && ! [[ $now =~ $popups ]] && return 0
  settled_screen=$now
  return 1
}
settle() {
  settled_screen=""
  poll settled || fail "the screen never settled"
}

wait_for "Play the Game"
send_keys play Enter
wait_for "PLAYER NAME LOGIN"
send_keys play Enter # the first name listed
wait_for "Player: SMOKE TESTER"

laid=0 eights=0 draws=0 passes=0 clicked=0 hands=0 turn=0 quit=0
# Hands until one has shown a draw and a pass, or time runs short.
while :; do
  settle
  if [[ $settled_screen == *"Want To Play Another Game?"* ]]; then
    hands=$((hands + 1))
    if ((draws > 0 && passes > 0 || SECONDS > 30)); then break; fi
    send_keys play -l Y
    wait_gone "Want To Play Another Game?"
    continue
  fi
  if ((SECONDS > 50)); then
    # A long hand: quit it, which costs half the total, so the run stays
    # within its time.
    send_keys play -l Q
    wait_for "Quit The Game?"
    send_keys play -l Y
    quit=1
    break
  fi
  turn=$((turn + 1))
  grab
  cell 23 1 80
  prompt=$got
  [[ $prompt == "Play Card (#) OR"* ]] || fail "no prompt on row 23: '$prompt'"
  drawn=0
  [[ $prompt == *"Pass to Computer"* ]] && drawn=1

  card 4 17
  top_rank=$rank top_suit=$suit
  # The first card that fits, else the first eight; slot 13 cannot be named
  # before a draw ("D" draws then).
  pick="" eight=""
  for slot in $(seq 1 16); do
    if ((slot <= 8)); then row=10; else row=16; fi
    col=$((((slot - 1) % 8) * 7 + 1))
    cell $((row + 4)) "$col"
    label=$got
    [[ $label =~ [1-9A-G] ]] || continue
    ((slot == 13 && drawn == 0)) && continue
    card "$row" "$col"
    if [ "$rank" = 8 ]; then
      [ -n "$eight" ] || eight="$label $row $col"
    elif [ "$rank" = "$top_rank" ] || [ "$suit" = "$top_suit" ]; then
      pick="$label $row $col"
      break
    fi
  done
  [ -n "$pick" ] || pick=$eight

  before=$(screen_text)
  if [ -n "$pick" ]; then
    read -r label row col <<<"$pick"
    if ((turn % 2 == 0)); then
      click play $((top + row + 2)) $((left + col + 2))
      clicked=$((clicked + 1))
    else
      send_keys play -l "$label"
    fi
    card "$row" "$col"
    if [ "$rank" = 8 ]; then
      wait_for "Which SUIT?"
      # Name hearts by a click on [Hearts], or clubs by typing C.
      if ((eights % 2 == 0)); then
        click play $((top + 23)) $((left + 35))
      else
        send_keys play -l C
      fi
      eights=$((eights + 1))
    fi
    laid=$((laid + 1))
  elif ((drawn == 0)); then
    click play $((top + 23)) $((left + 25)) # [   Draw a Card  ]
    draws=$((draws + 1))
  else
    send_keys play -l P
    passes=$((passes + 1))
  fi
  changed_from "$before"
done

shown=""
if ((quit == 0)); then
  # The total under "High Score" once the hand is scored.
  grab
  cell 13 69 7
  shown=${got// /}
  send_keys play -l N
fi
wait_for "TOP        PLAYERS"
listed=$(listed_total "SMOKE TESTER")
[ -n "$listed" ] || listed=0 # a total of 0 ends the list before the player
end_with_enter "$dir"
stored=$(stored_total "$dir/MULVEX.USR")
[ "$stored" = "$listed" ] || fail "the list showed '$listed', the file holds '$stored'"
[ -z "$shown" ] || [ "$stored" = "$shown" ] ||
  fail "the play screen showed '$shown', the file holds '$stored'"
((laid > 0)) || fail "no card was laid"
echo "mulvex play smoke: ok ($hands hands, quit $quit, $laid laid, $clicked by click," \
  "$eights eights, $draws draws, $passes passes, $stored points)"
