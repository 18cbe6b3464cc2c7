#!/usr/bin/env bash
# usage: install.sh FOLDER. Builds and installs a copy of the sources in FOLDER, which it empties first, with exactly
# the commands that the README gives a distribution's packager, and checks what the packager gets: a source tree that
# the build left alone, no test libraries, programs that link only what they use and carry the hardening flags, manual
# pages, and an installed tree that a desktop accepts, with the licences. The compiler cache keeps a second run short.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(realpath -m "$1")
copy=$scratch/src
rm -rf "$scratch"
mkdir -p "$copy"
failures=0

fail() {
  echo "$*"
  failures=1
}

# The README's block that begins with dpkg-buildflags, as the packager would paste it.
commands=$(sed -n '/^    eval .*dpkg-buildflags/,/^$/s/^    //p' "$root/README.md")
build=$(grep -oP 'cmake --build \K\S+' <<<"$commands")
destdir=$(grep -oP 'DESTDIR=\$PWD/\K\S+' <<<"$commands")
[[ $build && $destdir ]] || { echo "the README gives no build and install: $commands"; exit 1; }

(cd "$root" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy")
cd "$copy"
find . | sort >"$scratch/before"
CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$copy CCACHE_NOHASHDIR=1 \
  CMAKE_BUILD_PARALLEL_LEVEL=${BRASSWICK_JOBS:-$(nproc)} bash -euo pipefail -c "$commands" >"$scratch/said" 2>&1 ||
  { tail -40 "$scratch/said"; exit 1; }
# The staging folder's first part is the packager's too, as debian/ is of debian/tmp.
changed=$(find . -path "./$build" -prune -o -path "./${destdir%%/*}" -prune -o -print | sort |
  comm -3 "$scratch/before" -)
[[ -z $changed ]] || fail "the build changed the source tree: $changed"
if grep -v '^//' "$build/CMakeCache.txt" | grep -Eiq 'gtest|gmock|benchmark|httplib'; then
  fail "a plain build looks for test libraries"
fi
if grep -rEq --include=flags.make -e '-Werror( |$)' "$build"; then
  fail "a plain build turns warnings into errors"
fi

# fortified PROGRAM: the C library's checked calls that it makes, as hardening-check counts them. The stack
# protector's __stack_chk_fail is none of them.
fortified() { nm -D "$1" | awk '$1 == "U" && $2 ~ /^__[a-z0-9_]+_chk@/ && $2 !~ /^__stack_chk_fail@/ { print $2 }'; }

prefix=$copy/$destdir/usr
programs=("$prefix/bin/brasswick" "$prefix/bin/brasswick-server")
for program in "${programs[@]}"; do
  unused=$(ldd -u "$program" 2>&1 || true)
  [[ -z $unused ]] || fail "$program: $unused"
  dynamic=$(readelf -d "$program")
  grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "$program is not linked with the distribution's flags"
  grep -q ' U __stack_chk_fail@' <(nm -D "$program") || fail "$program is not compiled with the stack protector"
done
# The server has no fortified call, and hardening-check says "Fortify Source functions: no" of it: the C library
# checks the printf family in C++ only under g++, and each of the server's other calls that it could check is either
# proven in bounds by the compiler or made on a buffer whose size the compiler cannot see. So the flag is looked for
# where each part of the programs is compiled, and its effect in the game, some of whose copies (in fmt) are checked.
compiled=$(find "$build/src" -name flags.make)
unfortified=$(grep -L -e '-D_FORTIFY_SOURCE=[1-9]' $compiled </dev/null || true)
[[ -n $compiled && -z $unfortified ]] || fail "compiled without fortification: ${unfortified:-no flags.make}"
[[ -n $(fortified "$prefix/bin/brasswick") ]] || fail "the game makes no fortified call"
desktop_stack='NEEDED.*(sdl|openal|asound|pango|cairo|curl|glib)'
linked=$(readelf -d "$prefix/bin/brasswick-server" | grep -Ei "$desktop_stack" || true)
[[ -z $linked ]] || fail "the server links the desktop: $linked"

version=$("$prefix/bin/brasswick" --version)
[[ $("$prefix/bin/brasswick-server" --version) == "brasswick-server ${version#Brasswick }" ]] || fail "no version"
if said=$("$prefix/bin/brasswick-server" --listen nowhere 2>&1); then fail "the server took --listen nowhere"; fi
[[ $said == "brasswick-server: "* && $said != *$'\n'* ]] || fail "the server did not say in a line of its own: $said"

# section NAME: that section of the shown page, a paragraph to a line.
section() { awk -v name="$1" '/^[A-Z]/ { on = $0 == name } on' <<<"$shown"; }

# Each manual page shows without a warning and has an entry for every option and variable of its program's --help.
for program in "${programs[@]}"; do
  page=$prefix/share/man/man6/$(basename "$program").6
  [[ -f $page ]] || { fail "no $page"; continue; }
  said=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z $said ]] || fail "$page: $said"
  shown=$(MANWIDTH=1000 man -E ascii -P cat -l "$page")
  help=$("$program" --help)
  for option in $(grep -oE -- '--[a-z-]+' <<<"$help" | sort -u); do
    grep -qE -- "^ *(-[a-z], )?$option( |$)" <(section OPTIONS) || fail "$page has no entry for $option"
  done
  for variable in $(grep -oE 'BRASSWICK_[A-Z_]+' <<<"$help" | sort -u); do
    grep -qE "^ *$variable( |$)" <(section ENVIRONMENT) || fail "$page has no entry for $variable"
  done
  for path in $(grep -oE '/usr/[^ ,]*[^ ,.]' <<<"$shown"); do
    [[ -e $copy/$destdir$path ]] || fail "$page names $path, which is not installed"
  done
done

# The sample unit starts the installed server, and its page is the staged one.
unit=$prefix/share/doc/brasswick/brasswick-server.service
server=$(sed -n 's/^ExecStart=\([^ ]*\).*/\1/p' "$unit")
[[ $copy/$destdir$server -ef $prefix/bin/brasswick-server ]] || fail "the sample unit starts $server"
if command -v systemd-analyze >/dev/null; then
  sed "s|^ExecStart=$server |ExecStart=$copy/$destdir$server |" "$unit" >"$scratch/brasswick-server.service"
  said=$(MANPATH=$prefix/share/man systemd-analyze verify "$scratch/brasswick-server.service" 2>&1 || echo "it fails")
  [[ -z $said ]] || fail "the sample unit: $said"
fi

# In a distribution's games folders, configured alone, the unit and the game's page follow the folders.
games=$scratch/games
setup=$(sed '/^cmake -S/,$d' <<<"$commands")
configure=$(grep -m1 '^cmake -S' <<<"$commands" | sed "s| -B $build | -B $games |")
if (bash -euo pipefail -c "$setup"$'\n'"$configure -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games") \
  >"$scratch/games-said" 2>&1; then
  grep -q '^ExecStart=/usr/games/brasswick-server ' "$games/docs/brasswick-server.service" ||
    fail "in the games folders the sample unit starts $(grep '^ExecStart' "$games/docs/brasswick-server.service")"
  grep -qF /usr/share/games/brasswick "$games/docs/brasswick.6" || fail "in the games folders the page misses the art"
else
  fail "the games folders: $(tail -5 "$scratch/games-said")"
fi

cd "$prefix/share"
for licence in GPL-3.0-or-later CC-BY-SA-4.0; do
  [[ -s doc/brasswick/LICENSES/$licence.txt ]] || fail "no $licence text"
done
grep -q 'FluidR3 Mono' doc/brasswick/credits.md || fail "no notice for the soundfont"
for path in $(grep -oP '`\K[^`]*brasswick/[^`]*(?=`)' doc/brasswick/credits.md); do
  [[ -e $path ]] || fail "the credits name $path, which is not in the data folder"
done
hidden=$(find brasswick -name '.*')
[[ -z $hidden ]] || fail "installed what the game does not read: $hidden"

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
  '<screenshot type="default">' '<content_rating type="oars-1.1">' '<release version=' \
  '<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>'; do
  grep -qF "$part" "$metainfo" || fail "the metainfo lacks $part"
done
# Without the network it checks the form of the screenshot's address, not the picture.
appstreamcli validate-tree --no-net "$prefix" >"$scratch/validated" 2>&1 || fail "$(cat "$scratch/validated")"
exit $failures
