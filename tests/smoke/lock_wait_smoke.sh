#!/usr/bin/env bash
# Another process holds TOBREK.LCK while a player logs in: the program says
# that it waits, naming the lock file. A copy ended by SIGTERM while it waits
# ends at once with the terminal as it was; a copy left waiting plays on by
# itself once the lock is let go, and its keys typed meanwhile do no harm.
source "$(dirname "$0")/smoke_lib.sh"

dir=$(stage_program "$1" tobrek)
lock="$dir/TOBREK.LCK"

# The other holder keeps the lock until the file "release" appears (or the
# script's folder goes, or a minute has passed); its pauses do not inherit
# the lock's descriptor, so the lock goes with the holder.
(
  exec 9>>"$lock"
  flock -x 9
  touch "$SMOKE_DIR/held"
  for i in $(seq 1 600); do
    [ -d "$SMOKE_DIR" ] && [ ! -e "$SMOKE_DIR/release" ] || break
    sleep 0.1 9>&-
  done
) &
holder=$!
for i in $(seq 1 100); do
  [ -e "$SMOKE_DIR/held" ] && break
  sleep 0.1
done
[ -e "$SMOKE_DIR/held" ] || fail "the other holder never took the lock"

# The time in milliseconds, read without starting a program.
now_ms() {
  local us=${EPOCHREALTIME/[.,]/}
  echo $((us / 1000))
}

# The notice shows once the wait has lasted a second, and never before; a
# busy machine may be slow to draw it and this script slow to see it, so a
# notice within NOTICE_BY_MS passes. A signal ends the wait at the next try
# of the lock, a tenth of a second on; the end, with the terminal restored,
# must be seen within ENDED_BY_MS.
NOTICE_BY_MS=5000
ENDED_BY_MS=3000

# log_in_and_wait NAME: logs a new player in while the lock is held; sets
# shown_ms to how long the waiting notice took to show after the Enter that
# began the wait.
shown_ms=0
log_in_and_wait() {
  name_new_player "$1"
  local entered
  entered=$(now_ms)
  send_keys play Enter
  wait_for "Waiting for it to finish with TOBREK.LCK"
  shown_ms=$(($(now_ms) - entered))
  ((shown_ms >= 1000)) || fail "the notice showed after ${shown_ms} ms, before a second"
  ((shown_ms <= NOTICE_BY_MS)) || fail "the notice took ${shown_ms} ms to show"
}

# First copy: ended by a signal while it waits.
start_program "$dir" tobrek 100 40
log_in_and_wait "signal tester"
first_shown_ms=$shown_ms
pid=$(program_pid play tobrek)
sent=$(now_ms)
kill -TERM "$pid"
status=$(wait_status "$dir" play)
ended_ms=$(($(now_ms) - sent))
[ "$status" = $((128 + 15)) ] || fail "exit status $status after SIGTERM"
((ended_ms <= ENDED_BY_MS)) || fail "the end came ${ended_ms} ms after SIGTERM"
settings_restored "$dir" play || fail "terminal settings not restored"
[ ! -s "$dir/TOBREK.USR" ] || fail "the copy ended while waiting wrote the player file"

# Second copy: waits, with keys typed meanwhile, and plays once the lock is
# let go; its log-in is then on file.
tmux -L "$SMOKE_SOCKET" kill-session -t play
rm -f "$dir/status.play"
start_program "$dir" tobrek 100 40
log_in_and_wait "lock tester"
send_keys play -l 5
send_keys play Enter
sleep 0.5
screen_text | grep -qF "TOBREK.LCK" || fail "the notice went before the lock was let go"
touch "$SMOKE_DIR/release"
wait "$holder"
wait_gone "TOBREK.LCK"
wait_for "Option or Number(s) to Remove"
[ "$(stat -c %s "$dir/TOBREK.USR")" = 133 ] || fail "the log-in was not stored"
grep -q "LOCK TESTER" "$dir/TOBREK.USR" || fail "the log-in was not stored"
kill -TERM "$(program_pid play tobrek)"
status=$(wait_status "$dir" play)
[ "$status" = $((128 + 15)) ] || fail "exit status $status"
echo "lock wait smoke: ok (notice after ${first_shown_ms} and ${shown_ms} ms, ended ${ended_ms} ms after SIGTERM)"
