#!/usr/bin/env bash
# Vashmor played as a person plays it: open boxes by clicks and by keys,
# remember every prize shown, match the pairs (the wild card with anything),
# read the hidden number from the block digits the matches uncover and guess
# it; the player file then holds the total the screen showed.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" vashmor)
start_program "$dir" vashmor 100 40
top=7 left=10  # where the 80x25 screen starts in the 100x40 window

# load_screen: grabs the screen as plain ASCII: blocks (full or half) become
# '#', every other drawing character '+', so each cell is one character in
# any locale; rows shorter than 80 columns are filled with blanks.
load_screen() {
  local LC_ALL=C.UTF-8 r row
  grab
  for ((r = 1; r <= 25; r++)); do
    row=${rows[r]//[█▌▐]/#}
    printf -v 'rows[r]' '%-80s' "${row//[^[:ascii:]]/+}"
  done
}

# Box geometry: box i (1-25) is named by letter 64 + i and has its top-left
# corner at (r, c) of the screen, five boxes down each of five columns.
letters=ABCDEFGHIJKLMNOPQRSTUVWXY
# corner I: sets r and c to the top-left corner of box I.
corner() { r=$((1 + 4 * (($1 - 1) % 5))) c=$((1 + 11 * (($1 - 1) / 5))); }

# on_board I: whether box I still shows its frame (its top-left corner: the
# guess box may cover its letter).
on_board() {
  local r c
  corner "$1"
  [ "${rows[r]:c-1:1}" = "+" ]
}

# prize_of I: sets prize to the prize shown inside box I, blanks trimmed
# (empty if none).
prize_of() {
  local r c
  corner "$1"
  prize=${rows[r + 1]:c:9}
  prize=${prize#"${prize%%[! ]*}"}
  prize=${prize%"${prize##*[! ]}"}
}

# open_box I HOW: opens box I by a click on its letter or by its key.
open_box() {
  local r c
  if [ "$2" = click ]; then
    corner "$1"
    click play $((top + r + 3)) $((left + c + 9))
  else
    send_keys play -l "${letters:$1-1:1}"
  fi
}

# turn_ready: loads the screen; true at the next turn's prompt, or at the
# guess box once one box is left.
turn_ready() {
  load_screen
  [[ ${rows[20]} == *"Choose 1st Box:  "* || ${rows[19]}${rows[20]} == *"Solve The Puzzle"* ]]
}

# first_shown: loads the screen; true once the first box shows its prize
# and the second box is asked for.
first_shown() {
  load_screen
  prize_of "$first"
  [ -n "$prize" ] && [[ ${rows[*]} == *"2nd Box:"* ]]
}

# second_seen: loads the screen; true once the second box shows its prize,
# or once the turn is settled without its having been seen.
second_seen() {
  load_screen
  prize_of "$second"
  [ -n "$prize" ] || [[ ${rows[*]} != *"2nd Box:"* ]]
}

log_in_new_player "memory tester"

declare -A known=()  # box number -> the prize seen in it
turns=0
how=click
while :; do
  poll turn_ready || fail "no prompt for a box"
  [[ ${rows[19]}${rows[20]} == *"Solve The Puzzle"* ]] && break
  board=()
  for ((i = 1; i <= 25; i++)); do on_board "$i" && board+=("$i"); done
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
  poll first_shown || fail "box ${letters:first-1:1} showed no prize"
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
  poll second_seen || fail "the turn was never settled"
  [ -n "$prize" ] && known[$second]=$prize
  turns=$((turns + 1))
  ((turns < 80)) || fail "no end after $turns turns"
done

# The guess box opened by itself: read each board column's digit from the
# lines the removed boxes uncovered (rows 1-19, six cells from the column's
# left edge + 2), as F(ull), L(eft), R(ight) or B(oth) bars.
shapes=(FBBBF RRRRR FRFLF FRFRF BBFRR FLFRF LLFBF FBBRR FBFBF FBFRR)
images=()  # per digit, its 19 bars, top first
for d in 0 1 2 3 4 5 6 7 8 9; do
  shape=${shapes[d]} image=""
  for ((k = 1; k <= 19; k++)); do
    if ((k == 1)); then image+=${shape:0:1}
    elif ((k <= 9)); then image+=${shape:1:1}
    elif ((k == 10)); then image+=${shape:2:1}
    elif ((k <= 18)); then image+=${shape:3:1}
    else image+=${shape:4:1}; fi
  done
  images+=("$image")
done
bar_at() {  # bar_at ROW COL: sets bar to the bar of six cells from (ROW, COL)
  local cells=${rows[$1]:$2-1:6}
  if [ "${cells:2:1}" = "#" ]; then bar=F
  elif [ "${cells:0:1}" = "#" ] && [ "${cells:5:1}" = "#" ]; then bar=B
  elif [ "${cells:0:1}" = "#" ]; then bar=L
  else bar=R; fi
}
load_screen
candidates=()  # per board column, the digits that fit what is seen
for c in 0 1 2 3 4; do
  fits=""
  for d in 0 1 2 3 4 5 6 7 8 9; do
    image=${images[d]} ok=1
    for r in 0 1 2 3 4; do
      i=$((5 * c + r + 1))
      on_board "$i" && continue
      for k in 0 1 2 3; do
        line=$((4 * r + k + 1))
        ((line <= 19)) || continue
        bar_at "$line" $((11 * c + 3))
        [ "$bar" = "${image:line-1:1}" ] || { ok=0; break 2; }
      done
    done
    ((ok)) && fits+=$d
  done
  [ -n "$fits" ] || fail "no digit fits board column $((c + 1))"
  candidates+=("$fits")
done

# guess_told: true once a guess is answered: the game won, or the guess box
# again.
guess_told() {
  screen=$(screen_text)
  [[ $screen == *"CONGRATULATIONS!"* || $screen == *"Solve The Puzzle"* ]]
}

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
  poll guess_told || fail "the guess $a$b$c$d$e was never answered"
  [[ $screen == *"CONGRATULATIONS!"* ]] && break 5
done; done; done; done; done
[[ $screen == *"CONGRATULATIONS!"* ]] || fail "no guess was right (${candidates[*]})"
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
