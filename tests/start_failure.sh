#!/usr/bin/env bash
# usage: xvfb-run start_failure.sh BRASSWICK. A start that fails says why on standard error and, where there is a
# display, in a message window of the desktop's own, and ends once that is closed. The window is found by its title and
# closed by the keyboard, so that no case can hang.
set -uo pipefail
game=$1
scratch=$(mktemp -d)
pid=
trap '[[ $pid ]] && kill -KILL "$pid"; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# No sound card, whatever this machine has.
export ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null BRASSWICK_SCREEN=360x640
failures=0

fail() {
  echo "$*; the game said:"
  cat "$scratch/said"
  failures=1
}

# The message window's id, found by the title that it shows; fails while there is none.
message_window() { xwininfo -root -tree 2>/dev/null | grep -oP '^\s+\K0x[0-9a-f]+(?= "Brasswick cannot start")'; }

# ends WHAT: whether the game has ended within ten seconds.
ends() {
  for _ in {1..100}; do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# finish: the game's exit status, once it has ended, or it is ended.
finish() {
  local status=0
  ends || kill -KILL "$pid"
  wait "$pid" || status=$?
  pid=
  return "$status"
}

# says WORDS COMMAND...: the game, so started, says WORDS on standard error, shows a message window and waits, and
# fails once the window is closed.
says() {
  local words=$1 window=
  shift
  "$@" >"$scratch/said" 2>&1 &
  pid=$!
  for _ in {1..100}; do
    window=$(message_window) && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z $window ]]; then
    fail "no message window from: $*"
    finish
    return
  fi
  kill -0 "$pid" 2>/dev/null || fail "the game did not wait for the message to be read: $*"
  xdotool windowfocus --sync "$window" key Return
  ends || fail "the game went on after its message was closed: $*"
  finish && fail "the game ended well after: $*"
  [[ $(<"$scratch/said") == *"$words"* ]] || fail "expected '$words' on standard error from: $*"
  ! message_window >/dev/null || fail "the message window stayed after: $*"
}

# is_quiet WORDS COMMAND...: the game, so started, says WORDS on standard error and fails at once, with no window.
is_quiet() {
  local words=$1
  shift
  "$@" >"$scratch/said" 2>&1 &
  pid=$!
  ends || fail "the game waited without a display: $*"
  ! message_window >/dev/null || fail "a message window opened: $*"
  finish && fail "the game ended well after: $*"
  [[ $(<"$scratch/said") == *"$words"* ]] || fail "expected '$words' on standard error from: $*"
}

touch "$scratch/file"
# Root may write into any folder but those of a file system that holds no files.
unwritable=$scratch/unwritable
mkdir "$unwritable" && chmod a-w "$unwritable"
((EUID != 0)) || unwritable=/proc/1
mkdir "$scratch/bin" && cp "$game" "$scratch/bin"

says "cannot use the data folder" "$game" --data-dir "$scratch/file"
says "cannot use the data folder" "$game" --data-dir "$scratch/file/profile"
says "cannot open $unwritable/preferences.db" "$game" --data-dir "$unwritable"
says "assets are missing" "$scratch/bin/brasswick"
says "portrait size" env BRASSWICK_SCREEN=large "$game"
is_quiet "display" env -u DISPLAY "$game" --data-dir "$scratch/file"
is_quiet "cannot use the data folder" env SDL_VIDEODRIVER=offscreen "$game" --data-dir "$scratch/file"
exit $failures
