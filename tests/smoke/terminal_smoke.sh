#!/usr/bin/env bash
# The real program in awkward terminals: too small, then resized; a second
# copy; SIGTERM while a dialog is open; every signal that ends it. The
# windows are black, as a terminal with a dark background, and tmux says so
# to a program that asks.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" quelpad)
SMOKE_TMUX_CONF=$SMOKE_DIR/dark.conf
echo "set -g window-style bg=black" >"$SMOKE_TMUX_CONF"

# Too small: a clear notice, then the game once the window is large enough.
start_program "$dir" quelpad 79 24
wait_for "80 x 25"
tmux -L "$SMOKE_SOCKET" resize-window -t play -x 100 -y 40
wait_for "Q U E L P A D"
wait_for "Play the Game"
# On a dark terminal the game's black is the terminal's own background:
# no cell sets a black background.
if tmux -L "$SMOKE_SOCKET" capture-pane -e -p -t play | grep -qF $'\e[40m'; then
  fail "black painted on a dark terminal"
fi
# Clicks land on the right cells of the centred screen: Help/Misc.
click play $((14 + 7)) $((5 + 10))
wait_for "HELP/MISC OPTIONS"
send_keys play Escape
wait_gone "HELP/MISC OPTIONS"

# A second copy is refused while the first goes on.
start_program "$dir" quelpad 100 40 second
wait_for "You can only run one instance of this program at a time!" second
send_keys second Enter
status=$(wait_status "$dir" second)
[ "$status" = 0 ] || fail "second copy ended with $status"
screen_text play | grep -qF "Q U E L P A D" || fail "first copy disturbed"

# SIGTERM with a dialog open ends the program and restores the terminal.
send_keys play C
wait_for "SCORES/QUILLOX PROCESSING"
kill -TERM "$(program_pid play quelpad)"
status=$(wait_status "$dir" play)
[ "$status" = 143 ] || fail "SIGTERM ended with $status"
settings_restored "$dir" play || fail "terminal settings not restored"

# Every signal sent to end the program ends it with 128 + its number and the
# terminal's settings as they were; a file-size limit (SIGXFSZ) does not.
for sig in INT QUIT HUP USR1 USR2 ALRM XCPU PIPE; do
  start_program "$dir" quelpad 100 40 "sig$sig"
  wait_for "Play the Game" "sig$sig"
  pid=$(program_pid "sig$sig" quelpad)
  kill -XFSZ "$pid"
  kill "-$sig" "$pid"
  status=$(wait_status "$dir" "sig$sig")
  [ "$status" = $((128 + $(kill -l "$sig"))) ] || fail "SIG$sig ended with $status"
  settings_restored "$dir" "sig$sig" ||
    fail "terminal settings not restored after SIG$sig"
done
echo "terminal smoke: ok"
