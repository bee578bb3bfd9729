#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a finished Release build and checks it as a
# packager and a player would: lintian reports no error and no warning; the
# files sit where Debian puts a game (the command in /usr/games, a relative
# link to the program, whose Images/ and Sounds/ lie beside it under
# /usr/lib/games/quorbel/), with its manual page (which renders), copyright
# file and changelog; the desktop entry and AppStream metadata validate; the
# dependencies resolve. Then it starts the unpacked program through its
# command on a private X server and checks that it found its pictures
# through its real path, and that every library, plugin and font it loaded
# comes from a package its dependencies pull in.
#   scripts/package-check.sh [BUILD-DIR]   (default build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
fail() { echo "package check: $*" >&2; exit 1; }

# The package ships the Release build, the one the tests ran in.
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" \
  || fail "$build is not a Release build"
rm -f "$build"/quorbel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(realpath "$(ls "$build"/quorbel_*.deb)")
echo "== package $deb"
dpkg-deb -f "$deb" Package Version Depends Recommends

scratch=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# Debian's own checker: any error or warning fails (information and pedantic
# notes are shown only by request).
lintian --fail-on error,warning "$deb" 2>&1 | grep -v '^running with root privileges' \
  || [[ ${PIPESTATUS[0]} == 0 ]] || fail "lintian reports errors or warnings"

# The dependencies resolve on this system.
apt-get install -s -qq "$deb" >/dev/null

root=$scratch/root
dpkg-deb -x "$deb" "$root"
program_dir=$root/usr/lib/games/quorbel
for f in Images/Dice{1..6}.jpg Images/DiceRoll.jpg Images/DiceRoll2.jpg Images/Sound.bmp Images/Mute.bmp \
         Sounds/DiceRattle1.wav Sounds/DiceRattle2.wav Sounds/Hold.wav Sounds/Release.wav \
         Sounds/Select.wav Sounds/Quorbel.wav strategy.table optimal.scores; do
  [[ -s $program_dir/$f ]] || fail "missing from the package: $f"
done
[[ -x $program_dir/quorbel && ! -L $program_dir/quorbel ]] || fail "no program in /usr/lib/games/quorbel"
[[ -s $program_dir/quorbel-sound.so ]] || fail "no sound module beside the program"
[[ -s $program_dir/quorbel-charts.so ]] || fail "no charts module beside the program"
[[ $(readlink "$root/usr/games/quorbel") == ../lib/games/quorbel/quorbel ]] \
  || fail "/usr/games/quorbel is not the relative link to the program"
[[ $(readlink "$root/usr/games/quorbel-solve") == ../lib/games/quorbel/quorbel-solve ]] \
  || fail "/usr/games/quorbel-solve is not the relative link to the solver"
# The installed solver answers from the shipped table, without solving anew.
"$root/usr/games/quorbel-solve" >"$scratch/solve.out" 2>"$scratch/solve.err" \
  && grep -q '^Expected final score: ' "$scratch/solve.out" && [[ ! -s $scratch/solve.err ]] \
  || { cat "$scratch/solve.err" >&2; fail "the installed quorbel-solve does not answer from its table"; }
[[ ! -e $root/usr/bin ]] || fail "a game's command belongs in /usr/games, not /usr/bin"
for f in usr/share/man/man6/quorbel.6.gz usr/share/man/man6/quorbel-solve.6.gz usr/share/doc/quorbel/copyright usr/share/doc/quorbel/changelog.gz \
         usr/share/icons/hicolor/{128x128,256x256}/apps/quorbel.png; do
  [[ -s $root/$f ]] || fail "missing from the package: /$f"
done
for page in quorbel quorbel-solve; do
  MANWIDTH=80 man -l -Tutf8 "$root/usr/share/man/man6/$page.6.gz" >/dev/null 2>"$scratch/man" \
    && [[ ! -s $scratch/man ]] || { cat "$scratch/man" >&2; fail "the manual page $page(6) does not render cleanly"; }
done
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null

# Start the unpacked program through its command on a private X server; it
# must still be running (at the New Game dialog) a few seconds after it made
# its store, having loaded its roll picture from the folder beside the real
# program file and missed no file there, and its sound module from beside
# itself (it loads while the dialog is up).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
[[ -s $scratch/display ]] || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$(head -n1 "$scratch/display") QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/run
mkdir -p -m 700 "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
strace -f -qq -e trace=openat -o "$scratch/trace" "$root/usr/games/quorbel" >"$scratch/program.log" 2>&1 &
tracer=$!
pids+=($tracer)
for _ in $(seq 150); do [[ -f $XDG_CONFIG_HOME/Kelvora/Quorbel/store.db ]] && break; sleep 0.1; done
sleep 3
program=$(awk '{print $1; exit}' "$scratch/trace")  # the first line is the program's own
[[ -n $program ]] && cp "/proc/$program/maps" "$scratch/maps" 2>/dev/null \
  || { cat "$scratch/program.log" >&2; fail "the installed program ended early"; }
kill "$program" 2>/dev/null || true
wait "$tracer" || true
[[ -f $XDG_CONFIG_HOME/Kelvora/Quorbel/store.db ]] || fail "the installed program made no store"
grep -q "\"$program_dir/Images/DiceRoll.jpg\", O_RDONLY.* = [0-9]" "$scratch/trace" \
  || fail "the installed program did not load its roll picture"
grep -q " $program_dir/quorbel-sound.so$" "$scratch/maps" \
  || fail "the installed program did not load its sound module"
! grep -q "quorbel-charts.so\|libQt6Charts" "$scratch/maps" \
  || fail "the installed program loaded the charts before any chart was shown"
if grep -E "\"$program_dir/(Images|Sounds)/.*ENOENT" "$scratch/trace"; then
  fail "the installed program looked for files that are not there"
fi

# Every file the running program had mapped from the system belongs to a
# package that installing the .deb on a bare system pulls in (apt's own
# choice, without recommended packages): its libraries and Qt plugins
# through the Depends; its fonts through the Depends or, for the faces it
# prefers when they are there, the package's own Recommends.
: >"$scratch/status"
apt-get install -s --no-install-recommends -o Dir::State::status="$scratch/status" "$deb" 2>/dev/null \
  | sed -nE 's/^Inst ([^ :]+).*/\1/p' | sort -u >"$scratch/depends"
grep -qx quorbel "$scratch/depends" || fail "the package does not install on a bare system"
# Qt tries every image plugin it has when it reads a picture by its content,
# so it maps the SVG plugin when that is installed; the game has no SVG
# pictures and runs the same without it.
echo libqt6svg6 >>"$scratch/depends"
{ cat "$scratch/depends"; dpkg-deb -f "$deb" Recommends | sed -E 's/\([^)]*\)//g; s/[|,]/\n/g; s/ //g'; } >"$scratch/recommends"
awk '$6 ~ /^\/(usr|lib|etc|opt)\// {print $6}' "$scratch/maps" | sort -u >"$scratch/mapped"
grep -E '\.so(\.[0-9]+)*$' "$scratch/mapped" >"$scratch/libraries" || fail "no libraries mapped"
# The desktop's own sans-serif face (the default for text the windows do not
# style) is whichever the system has; any does.
grep -E '\.(ttf|otf|pfb|pcf(\.gz)?)$' "$scratch/mapped" | grep -vx "$(fc-match -f '%{file}' sans-serif)" \
  >"$scratch/fonts" || true
# dpkg knows some libraries by their names before /usr was merged.
mapfile -t candidates < <(sed -E 'p; s|^/usr/|/|' "$scratch/libraries" "$scratch/fonts")
dpkg -S "${candidates[@]}" 2>/dev/null | sed -E 's/^([^:,]+)[^ ]*: /\1 /' >"$scratch/owners" || true
missing=0
check_owners() {
  local list=$1 packages=$2 file owner
  while read -r file; do
    owner=$(awk -v a="$file" -v b="${file#/usr}" '$2 == a || $2 == b {print $1; exit}' "$scratch/owners")
    if [[ -z $owner ]] || ! grep -qx "$owner" "$packages"; then
      echo "mapped $file from ${owner:-no package}, which the dependencies do not pull in" >&2
      missing=1
    fi
  done <"$list"
}
check_owners "$scratch/libraries" "$scratch/depends"
check_owners "$scratch/fonts" "$scratch/recommends"
((missing == 0)) || fail "the dependencies miss what the program loads"
echo "package check: lintian clean, laid out as a game; the installed program started with its" \
     "assets, $(wc -l <"$scratch/libraries") libraries and $(wc -l <"$scratch/fonts") fonts from its dependencies"
