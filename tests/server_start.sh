#!/usr/bin/env bash
# usage: server_start.sh BRASSWICK-SERVER. A server that could not keep what it is sent does not start, and says why in
# one line. Run by root, it runs as a user without privileges, for whom a file's mode holds.
set -u
scratch=$(mktemp -d)
pid=
trap '[[ $pid ]] && kill -KILL "$pid"; rm -rf "$scratch"' EXIT
as=()
if ((EUID == 0)); then
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod a+rx "$scratch"
fi
# Copied, since that user may not reach the build.
cp "$1" "$scratch/brasswick-server"
server=("${as[@]}" "$scratch/brasswick-server" --listen 127.0.0.1:0)
failures=0

fail() {
  echo "$*"
  failures=1
}

# folder NAME MODE: a folder of the scratch with that mode, for the server's user.
folder() {
  mkdir "$scratch/$1" && chmod "$2" "$scratch/$1"
  echo "$scratch/$1"
}

# serves DATABASE: whether the server starts on it, and then stops.
serves() {
  "${server[@]}" --db "$1" >"$scratch/said" 2>&1 &
  pid=$!
  for _ in {1..100}; do
    grep -q "^Listening on http://" "$scratch/said" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
  pid=
  grep -q "^Listening on http://" "$scratch/said"
}

# refuses WORDS DATABASE: the server does not start on it, and says WORDS in a line of its own.
refuses() {
  local said
  if said=$(timeout 10 "${server[@]}" --db "$2" 2>&1) || [[ $said != *"$1"* || $said == *$'\n'* ]]; then
    fail "expected one line with '$1' from the server on $2:"$'\n'"$said"
  fi
}

unwritable=$(folder unwritable a=rx)
refuses "cannot open $unwritable/scores.db" "$unwritable/scores.db"

# SQLite opens a file that it may read but not write all the same, read-only.
readable=$(folder readable a=rwx)
serves "$readable/scores.db" || fail "the server did not start on a new database: $(<"$scratch/said")"
chmod a=r "$readable/scores.db"
refuses "cannot open $readable/scores.db" "$readable/scores.db"
exit $failures
