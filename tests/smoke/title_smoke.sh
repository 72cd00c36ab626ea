#!/usr/bin/env bash
# The title screen of the real program: it appears, a click on "Competition"
# opens the scores menu, Esc returns, E ends the program with status 0 and
# the terminal as it was.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" tobrek)
start_program "$dir" tobrek 100 40
wait_for "T O B R E K   D I C E"
wait_for "Play the Game"

# The 80x25 screen is centred: rows start 7 lines down, columns 10 across.
click play $((11 + 7)) $((12 + 10))
wait_for "SCORES/QUILLOX PROCESSING"
send_keys play Escape
wait_gone "SCORES/QUILLOX PROCESSING"

send_keys play E
status=$(wait_status "$dir" play)
[ "$status" = 0 ] || fail "exit status $status"
settings_restored "$dir" play || fail "terminal settings not restored"
echo "title smoke: ok"
