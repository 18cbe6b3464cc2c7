#!/usr/bin/env bash
# usage: install.sh BUILD_FOLDER. Installs the game into a scratch prefix and checks what a desktop finds there: a
# valid menu entry that starts the installed game, icons of every size under the entry's icon name, and metainfo
# that a software centre accepts and that names the entry.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch" >/dev/null
cd "$scratch/share"
failures=0

fail() {
  echo "$*"
  failures=1
}

# entry KEY: its value in the menu entry.
entry() { sed -n "s/^$1=//p" "$desktop"; }

# size PNG: width x height, from its header.
size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }

desktop=$(echo applications/*.desktop)
id=$(basename "$desktop" .desktop)
[[ -f $desktop && $id == *.*.* ]] || fail "no menu entry under a reverse-DNS name: $desktop"
[[ -z $(desktop-file-validate "$desktop" 2>&1) ]] || fail "$(desktop-file-validate "$desktop" 2>&1)"
[[ $(entry Categories) == "Game;CardGame;" ]] || fail "the entry's categories are $(entry Categories)"
[[ -x ../bin/$(entry Exec) && $(entry TryExec) == "$(entry Exec)" ]] || fail "the entry starts $(entry Exec)"
[[ $(entry Icon) == "$id" ]] || fail "the entry's icon is $(entry Icon), not $id"

for side in 16 24 32 48 64 128 256 512; do
  icon=icons/hicolor/${side}x$side/apps/$id.png
  if [[ ! -f $icon ]]; then
    fail "no $icon"
  elif [[ $(size "$icon") != "${side}x$side" ]]; then
    fail "$icon is $(size "$icon")"
  fi
done
grep -q '<svg' "icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
[[ $(size brasswick/icon.png) == 64x64 ]] || fail "the window has no icon"

metainfo=metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no $metainfo"
for part in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" '<summary>' '<description>' \
  '<screenshot type="default">' '<content_rating type="oars-1.1">' '<release version='; do
  grep -qF "$part" "$metainfo" || fail "the metainfo lacks $part"
done
# Without the network it checks the form of the screenshot's address, not the picture.
appstreamcli validate-tree --no-net "$scratch" >"$scratch/said" 2>&1 || fail "$(cat "$scratch/said")"
exit $failures
