#!/usr/bin/env bash
# usage: xvfb-run window.sh BUILD_FOLDER DRIVER. Installs the game, and plays that copy in its window by mouse: from the
# launch through the menus to a confirmed move. What has happened is read from its saves; the window's icon from X.
set -euo pipefail
build=$1
driver=$2
scratch=$(mktemp -d)
game=
trap '[[ $game ]] && kill -KILL "$game"; rm -rf "$scratch"' EXIT
export BRASSWICK_SCREEN=360x640
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# No sound card, whatever this machine has.
export ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null

fail() {
  echo "$*; the game said:"
  cat "$scratch/said"
  exit 1
}

# drive PROFILE COMMAND...: plays without a window, as one who has done the tutorial.
drive() {
  printf '%s\n' 'set 1.0 true' 'set tutorialDone true' "${@:2}" | "$driver" --data-dir "$scratch/$1"
}

# place_of FIELD: the screen position of the first thing with that field in the rehearsal.
place_of() { grep -oP "$1"'[^}]*"x":\K\d+,"y":\d+' "$scratch/places" | sed -n '1s/,"y":/ /p'; }
place_of_cell() { place_of "\"cell\":\[$1,$2\]"; }

# saved KEY [EXPRESSION]
saved() {
  sqlite3 -readonly -cmd '.timeout 5000' "$scratch/profile/preferences.db" \
    "SELECT ${2:-value} FROM preferences WHERE key = '$1'"
}
in_heist() { saved gameStatenormal0 "json_extract(value, '\$.$1')"; }

# reach WHAT GESTURE CHECK...: repeats a gesture, ever more patiently, until the check holds.
reach() {
  local what=$1 gesture=$2
  shift 2
  for attempt in {1..15}; do
    "$gesture"
    for ((poll = 0; poll < 5 * attempt; ++poll)); do
      "$@" && return
      kill -0 "$game" || fail "the game ended before $what"
      sleep 0.1
    done
  done
  fail "never reached $what"
}
is_saved() { [[ $(saved "$1") == "$2" ]]; }
has_moved() { (($(in_heist gameData.turn) > 1)); }

# The pauses in these are the finger's own. A slow game gets longer ones at each attempt.
point() { xdotool mousemove --window "$window" "$1" "$2"; }
rest() { sleep "$(($1 * (attempt + 1) / 2))e-3"; }
tap() { point "$@" && xdotool click 1 && rest 100; }
hold() { point "$@" && xdotool mousedown 1 && rest 1300 && xdotool mouseup 1; }
# It stops before it lets go, so that nothing glides on.
scroll() {
  point 20 "$1" && xdotool mousedown 1
  for y in $((($1 * 9 + $2) / 10)) "$2"; do rest 100 && point 20 "$y"; done
  rest 500 && xdotool mouseup 1 && rest 1500
}

skip_intro() { tap 180 320; }
# Back to the first screen, wherever the menu stands, and one down from there.
open_map() {
  scroll 600 300
  for _ in 1 2; do scroll 20 630; done
  scroll 630 20
  tap $(place_of '"Map"')
}
play_castle() { tap $(place_of '"Play"'); }
# The board takes no tap while it shows the last one.
tap_cell() { tap $(place_of_cell "$@") && sleep 1; }
# The deal is random and a neighbour may bar the way, so each attempt steps first onto another of the thief's
# neighbours, and on from there. A tap on the thief clears the path.
neighbours() { # X Y: the cells beside it, one "x y" a line
  local dx dy
  for d in "-1 0" "1 0" "0 -1" "0 1"; do
    read -r dx dy <<<"$d"
    (($1 + dx >= 0 && $1 + dx < 3 && $2 + dy >= 0 && $2 + dy < 3)) && echo "$(($1 + dx)) $(($2 + dy))"
  done
}
walk() {
  local x y fx fy first second
  x=$(in_heist playerData.x) y=$(in_heist playerData.y)
  mapfile -t first < <(neighbours "$x" "$y")
  read -r fx fy <<<"${first[attempt % ${#first[@]}]}"
  mapfile -t second < <(neighbours "$fx" "$fy" | grep -vx "$x $y")
  tap_cell "$x" "$y"
  tap_cell "$fx" "$fy"
  tap_cell ${second[attempt / ${#first[@]} % ${#second[@]}]}
  hold $(place_of_cell "$x" "$y")
}

drive rehearsal start 'scene MapScene' state 'press Back' 'wait 3' state 'scene GameScene' 'wait 10' state \
  >"$scratch/places"
drive profile >/dev/null
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

cd /
"$scratch/prefix/bin/brasswick" --data-dir "$scratch/profile" >"$scratch/said" 2>&1 &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Brasswick$') || fail "no window opened"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (64 x 64)' || fail "the window has no icon"

reach "the title" skip_intro is_saved firstIntroDone 1
reach "the map" open_map is_saved sceneToLoad MapScene
reach "the heist" play_castle is_saved gameActive 1
reach "the second turn" walk has_moved

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "the game did not quit cleanly"
(($(grep -ciE 'sound|alsa|AL lib' "$scratch/said") == 1)) || fail "expected one line about the sound card"
