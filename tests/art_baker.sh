#!/usr/bin/env bash
# usage: art_baker.sh BAKE_ART. The baker redoes only what changed, clears up, and says what is wrong with a source.
set -u
baker=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" && mkdir -p art/shared art/kit
failures=0

fail() {
  echo "$*"
  failures=1
}

# says PATTERN: what the next bake must print.
says() {
  local said
  said=$("$baker" bake art out 2>&1)
  [[ $said == $1 ]] || fail "expected '$1', not '$said'"
}

# refuses FILE CONTENT PATTERN
refuses() {
  echo "$2" >"art/kit/$1"
  says "*$1*$3*"
  "$baker" bake art out 2>/dev/null && fail "$1 did not fail the bake"
  rm "art/kit/$1"
}

echo '.ink { fill: #000; }' >art/shared/lit.css
echo '<svg><defs><rect id="tile" width="10" height="10"/><circle id="dot" r="4"/></defs></svg>' >art/shared/defs.svg
echo '<svg viewBox="-50 -50 100 100"><use href="#tile" x="10" y="20"/></svg>' >art/kit/tile.svg
echo '<svg><svg id="dot" viewBox="-5 -5 10 10"><use href="#dot"/></svg></svg>' >art/kit/sheet.svg
says 'Baked 2 of 2 sprites'
grep -qF '"tile":{"center":[15.0,-25.0],"file":"kit/tile.sprite","opaque":false,"size":[12.0,12.0]}' \
  out/index.json || fail "the tile is not trimmed about its pivot: $(cat out/index.json)"
says ''
sed -i 's/r="4"/r="3"/' art/shared/defs.svg
says 'Baked 1 of 2 sprites'
rm art/kit/sheet.svg
says ''
[[ -e out/kit/dot.sprite ]] && fail 'a stale sprite is left'

refuses torn.svg $'<svg>\n<g></svg>' ':2:'
refuses twin.svg '<svg><svg id="tile" viewBox="0 0 1 1"/></svg>' 'tile is also in'
refuses lost.svg '<svg viewBox="0 0 1 1"><use href="#nowhere"/></svg>' 'nowhere'
echo '{"clips": {"root": {"wag": {"tale": {"turn": 5}}}}}' >art/kit/cat.json
refuses cat.svg '<svg viewBox="0 0 1 1" data-rig="cat"><g data-part="tail"/></svg>' 'no part tale'
exit $failures
