#!/usr/bin/env bash
# usage: command_line.sh BRASSWICK. What cannot run says why in one line, and fails.
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export BRASSWICK_DATA_DIR=$scratch/data
# Where there is a display, a start that fails says it in a window too; start_failure.sh sees to that.
unset DISPLAY WAYLAND_DISPLAY
failures=0

# refuses WORDS COMMAND...
refuses() {
  local words=$1 said
  shift
  if said=$(timeout 60 "$@" 2>&1) || [[ $said != *"$words"* || $said == *$'\n'* ]]; then
    echo "expected one line with '$words' from: $*"$'\n'"$said"
    failures=1
  fi
}

refuses "--nonsense" "$game" --nonsense
refuses "portrait size" "$game" --screen 1280x720
refuses "portrait size" env BRASSWICK_SCREEN=large "$game"
refuses "http://" "$game" --server file:///etc
refuses "display" "$game"
mkdir "$scratch/bin" && cp "$game" "$scratch/bin"
refuses "assets" "$scratch/bin/brasswick"
[[ $("$game" --version) == Brasswick\ * && $("$game" --help) == *--data-dir* ]] || failures=1
exit $failures
