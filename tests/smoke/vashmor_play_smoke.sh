#!/usr/bin/env bash
# Vashmor played as a person plays it: open boxes by clicks and by keys,
# remember every prize shown, match the pairs (the wild card with anything),
# read the hidden number from the block digits the matches uncover and guess
# it; the player file then holds the total the screen showed.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" vashmor)
start_program "$dir" vashmor 100 40
top=7 left=10  # where the 80x25 screen starts in the 100x40 window

# The screen as plain ASCII: blocks (full or half) become '#', every other
# drawing character '+', so each cell is one byte whatever the locale.
ascii_screen() { screen_text | perl -CSD -Mutf8 -pe 'tr/█▌▐/###/; s/[^\x00-\x7f]/+/g'; }

# load_screen: reads the screen once into rows[1..25], columns 1-80.
rows=()
load_screen() {
  local lines=() r row
  mapfile -t lines < <(ascii_screen)
  rows=("")
  for ((r = 1; r <= 25; r++)); do
    printf -v row '%-80.80s' "${lines[top + r - 1]:left:80}"
    rows+=("$row")
  done
}

# Box geometry: box i (1-25) is named by letter 64 + i and stands at
# (box_row, box_col), five boxes down each of five columns.
letters=ABCDEFGHIJKLMNOPQRSTUVWXY
box_row() { echo $((1 + 4 * (($1 - 1) % 5))); }
box_col() { echo $((1 + 11 * (($1 - 1) / 5))); }

# on_board I: whether box I still shows its frame (its top-left corner: the
# guess box may cover its letter).
on_board() {
  local r=$((1 + 4 * (($1 - 1) % 5))) c=$((1 + 11 * (($1 - 1) / 5)))
  [ "${rows[r]:c-1:1}" = "+" ]
}

# prize_of I: the prize shown inside box I, blanks trimmed (empty if none).
prize_of() {
  local r=$((1 + 4 * (($1 - 1) % 5))) c=$((1 + 11 * (($1 - 1) / 5)))
  local text=${rows[r + 1]:c:9}
  text=${text#"${text%%[! ]*}"}
  echo "${text%"${text##*[! ]}"}"
}

# open_box I HOW: opens box I by a click on its letter or by its key.
open_box() {
  local r c
  if [ "$2" = click ]; then
    r=$(box_row "$1") c=$(box_col "$1")
    click play $((top + r + 3)) $((left + c + 9))
  else
    send_keys play -l "${letters:$1-1:1}"
  fi
}

log_in_new_player "memory tester"

declare -A known=()  # box number -> the prize seen in it
turns=0 misses=0
how=click
while :; do
  # The next turn's prompt, or the guess box once one box is left.
  for k in $(seq 1 100); do
    load_screen
    [[ ${rows[20]} == *"Choose 1st Box:  "* ]] && break
    [[ ${rows[19]}${rows[20]} == *"Solve The Puzzle"* ]] && break
    sleep 0.1
  done
  [[ ${rows[19]}${rows[20]} == *"Solve The Puzzle"* ]] && break
  [[ ${rows[20]} == *"Choose 1st Box:  "* ]] || fail "no prompt for a box"
  board=()
  for i in $(seq 1 25); do on_board "$i" && board+=("$i"); done
  ((${#board[@]} > 1)) || fail "one box left but no guess box"

  # A pair already known (equal prizes, or the wild card with any box)?
  first="" second=""
  for i in "${board[@]}"; do
    [ -n "${known[$i]:-}" ] || continue
    for j in "${board[@]}"; do
      ((j > i)) && [ -n "${known[$j]:-}" ] || continue
      if [ "${known[$i]}" = "${known[$j]}" ] || [ "${known[$i]}" = WILD ] || [ "${known[$j]}" = WILD ]; then
        first=$i second=$j
        break 2
      fi
    done
  done
  if [ -z "$first" ]; then
    for i in "${board[@]}"; do
      if [ -z "${known[$i]:-}" ]; then first=$i; break; fi
    done
  fi

  open_box "$first" "$how"
  wait_for "2nd Box:"
  for k in $(seq 1 20); do
    load_screen
    prize=$(prize_of "$first")
    [ -n "$prize" ] && break
    sleep 0.1
  done
  [ -n "$prize" ] || fail "box ${letters:first-1:1} showed no prize"
  known[$first]=$prize

  if [ -z "$second" ]; then
    # Its twin, the wild card, or (for the wild card) any box seen; else
    # a box not seen yet; else any other box.
    for j in "${board[@]}"; do
      ((j != first)) && [ -n "${known[$j]:-}" ] || continue
      if [ "${known[$j]}" = "$prize" ] || [ "${known[$j]}" = WILD ] || [ "$prize" = WILD ]; then
        second=$j
        break
      fi
    done
  fi
  if [ -z "$second" ]; then
    for j in "${board[@]}"; do
      if ((j != first)) && [ -z "${known[$j]:-}" ]; then second=$j; break; fi
    done
  fi
  if [ -z "$second" ]; then
    for j in "${board[@]}"; do ((j != first)) && second=$j && break; done
  fi

  [ "$how" = click ] && how=key || how=click
  open_box "$second" "$how"
  # The second prize shows for a second before the turn is settled.
  for k in $(seq 1 30); do
    load_screen
    shown=$(prize_of "$second")
    [ -n "$shown" ] && break
    sleep 0.05
  done
  [ -n "$shown" ] && known[$second]=$shown
  wait_gone "2nd Box:"
  turns=$((turns + 1))
  ((turns < 80)) || fail "no end after $turns turns"
done

# The guess box opened by itself: read each board column's digit from the
# lines the removed boxes uncovered (rows 1-19, six cells from the column's
# left edge + 2), as F(ull), L(eft), R(ight) or B(oth) bars.
shapes=(FBBBF RRRRR FRFLF FRFRF BBFRR FLFRF LLFBF FBBRR FBFBF FBFRR)
image_of() {  # image_of D: the 19 bars of digit D, top first
  local s=${shapes[$1]} out="" k
  for k in $(seq 1 19); do
    if ((k == 1)); then out+=${s:0:1}
    elif ((k <= 9)); then out+=${s:1:1}
    elif ((k == 10)); then out+=${s:2:1}
    elif ((k <= 18)); then out+=${s:3:1}
    else out+=${s:4:1}; fi
  done
  echo "$out"
}
bar_at() {  # bar_at ROW COL: the bar of six cells from (ROW, COL)
  local cells=${rows[$1]:$2-1:6}
  if [ "${cells:2:1}" = "#" ]; then echo F
  elif [ "${cells:0:1}" = "#" ] && [ "${cells:5:1}" = "#" ]; then echo B
  elif [ "${cells:0:1}" = "#" ]; then echo L
  else echo R; fi
}
load_screen
candidates=()  # per board column, the digits that fit what is seen
for c in 0 1 2 3 4; do
  fits=""
  for d in 0 1 2 3 4 5 6 7 8 9; do
    image=$(image_of "$d") ok=1
    for r in 0 1 2 3 4; do
      i=$((5 * c + r + 1))
      on_board "$i" && continue
      for k in 0 1 2 3; do
        line=$((4 * r + k + 1))
        ((line <= 19)) || continue
        [ "$(bar_at "$line" $((11 * c + 3)))" = "${image:line-1:1}" ] || { ok=0; break 2; }
      done
    done
    ((ok)) && fits+=$d
  done
  [ -n "$fits" ] || fail "no digit fits board column $((c + 1))"
  candidates+=("$fits")
done

guesses=0
for a in $(grep -o . <<<"${candidates[0]}"); do
for b in $(grep -o . <<<"${candidates[1]}"); do
for c in $(grep -o . <<<"${candidates[2]}"); do
for d in $(grep -o . <<<"${candidates[3]}"); do
for e in $(grep -o . <<<"${candidates[4]}"); do
  wait_for "Solve The Puzzle"
  send_keys play -l "$a$b$c$d$e"
  send_keys play Enter
  guesses=$((guesses + 1))
  wait_gone "Solve The Puzzle"
  for k in $(seq 1 100); do
    screen=$(screen_text)
    grep -qE "CONGRATULATIONS!|Solve The Puzzle" <<<"$screen" && break
    sleep 0.1
  done
  grep -q "CONGRATULATIONS!" <<<"$screen" && break 5
done; done; done; done; done
grep -q "CONGRATULATIONS!" <<<"$screen" || fail "no guess was right (${candidates[*]})"
number="$a$b$c$d$e"

play_out_extra_points
load_screen
hi_score=$(tr -d ' ' <<<"${rows[8]:71:8}")
send_keys play -l N
wait_for "TOP         PLAYERS"
shown=$(listed_total "MEMORY TESTER")
end_with_enter "$dir"
stored=$(stored_total "$dir/VASHMOR.USR")
[ "$stored" = "$hi_score" ] || fail "the play screen showed '$hi_score', the file holds '$stored'"
[ "$stored" = "$shown" ] || fail "the list showed '$shown', the file holds '$stored'"
((stored >= 100)) || fail "a solved game stored $stored"
echo "vashmor play smoke: ok ($turns turns, $guesses guesses for $number, $stored points)"
