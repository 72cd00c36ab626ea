#!/usr/bin/env bash
# Word Veltrune played as a person plays it, with the real dictionary and the
# program started from another folder than its own: read the start letter
# from the screen, see a made-up word refused, type a real word of each
# length and fill the board (or, for C and V, which have no two-letter word,
# every other step, then quit). The player file then holds the total the
# screen showed.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" veltrune)
elsewhere="$SMOKE_DIR/elsewhere"
mkdir -p "$elsewhere"
tmux -L "$SMOKE_SOCKET" -f /dev/null new-session -d -s play -x 100 -y 40 \
  "cd '$elsewhere' && export TERM=xterm-256color && '$dir/veltrune'; echo \$? > '$dir/status.play'; sleep 30"
tmux -L "$SMOKE_SOCKET" set-option -t play -g status off >/dev/null
top=7 left=10  # where the 80x25 screen starts in the 100x40 window

# Common words of 2 (where English has one) to 7 letters for each start
# letter.
declare -A words=(
  [A]="at ant able apple animal another" [B]="be bat bird bread butter brother"
  [C]="cat cake chair camera chicken" [D]="do dog door dream dinner dolphin"
  [E]="eh egg easy eagle editor evening" [F]="fa fox fish frost flower freedom"
  [G]="go gas goat grape garden gallery" [H]="he hat home house hammer harvest"
  [I]="if ice idea image island iceberg" [J]="jo jam jump juice jacket journey"
  [K]="ka key kind knife kitten kitchen" [L]="lo leg lamp lemon ladder library"
  [M]="me man milk mouse mother morning" [N]="no net nose night number nothing"
  [O]="on owl oven ocean orange officer" [P]="pi pen park piano pillow picture"
  [Q]="qi qua quiz quilt quiver quality" [R]="re rat rain river rabbit rainbow"
  [S]="so sun song sound spring station" [T]="to tea tree table turtle teacher"
  [U]="up use unit uncle umpire unicorn" [V]="van vase voice violin village"
  [W]="we web wind water window weather" [X]="xi xis xyst xenon xylene xylenes"
  [Y]="ye yes yarn yacht yellow yogurts" [Z]="zo zoo zero zebra zipper zealous"
)

# Every word of the table must be in the staged dictionary (records of seven
# blank-padded letters), whichever letter this run draws.
missing=$(comm -23 <(printf '%s\n' ${words[@]^^} | sort) \
  <(fold -w7 "$dir/morvane.dic" | tr -d ' ' | sort))
[ -z "$missing" ] || fail "words of the table not in the dictionary:" $missing

# The boxes are drawn in multibyte characters: cells count characters.
export LC_ALL=C.UTF-8

# shows_step N WORD: grabs the screen; true when the boxes of step N (row
# 3N - 1) hold the word, blanks dropped.
shows_step() {
  local letters="" k
  grab
  for ((k = 1; k <= $1; k++)); do letters+=${rows[3 * $1 - 1]:5*k-3:1}; done
  [ "${letters// /}" = "$2" ]
}

# wait_step N WORD: waits until step N shows the word.
wait_step() { poll shows_step "$1" "$2" || fail "step $1 never showed $2"; }

# Plays a game from its first prompt to "Want To Play Another Game?".
play_game() {
  wait_for "Option or WORD:"
  local letter word upper
  grab
  letter=${rows[2]:2:1}
  [ -n "${words[$letter]:-}" ] || fail "no start letter on the screen: '$letter'"
  type_slowly "${letter,,}qxzv"
  send_keys play Enter
  wait_for "[${letter}QXZV] Not In Dictionary!"
  wait_gone "Not In Dictionary!"
  for word in ${words[$letter]}; do
    upper=${word^^}
    wait_for "Option or WORD:"
    type_slowly "$word"
    ((${#word} == 7)) || send_keys play Enter
    wait_step ${#word} "$upper"
  done
  if [[ ${words[$letter]} == ??" "* ]]; then
    wait_for "Point Bonus Applied!"
  else
    wait_for "Option or WORD:"
    type_slowly q
    send_keys play Enter
    wait_for "Are you sure you want to QUIT?"
    send_keys play -l Y
  fi
  play_out_extra_points
}

log_in_new_player "smoke tester"

play_game
# The player's total in the score panel.
grab
shown=${rows[9]:70:9}
shown=${shown// /}
type_slowly n
wait_for "TOP          PLAYERS"
listed=$(listed_total "SMOKE TESTER")
end_with_enter "$dir"
stored=$(stored_total "$dir/VELTRUNE.USR")
[ "$stored" = "$shown" ] || fail "the panel showed '$shown', the file holds '$stored'"
[ "$stored" = "$listed" ] || fail "the list showed '$listed', the file holds '$stored'"
echo "veltrune play smoke: ok ($stored points)"
