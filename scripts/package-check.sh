#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it into a scratch
# root, checks that its dependencies resolve, that every asset sits beside the
# program, that the desktop entry and AppStream metadata validate, and starts
# the installed program once (offscreen) through its `quorbel` link to prove
# it finds its pictures through its real path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(realpath "$(ls -t "$build"/quorbel_*.deb | head -n1)")
echo "== package $deb"
dpkg-deb -f "$deb" Package Version Depends

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# The dependencies computed from the shared libraries resolve on this system.
apt-get install -s -qq "$deb" >/dev/null

program_dir=$root/usr/lib/quorbel
for f in Images/Dice{1..6}.jpg Images/DiceRoll.jpg Images/DiceRoll2.jpg Images/Sound.bmp Images/Mute.bmp \
         Sounds/DiceRattle1.wav Sounds/DiceRattle2.wav Sounds/Hold.wav Sounds/Release.wav \
         Sounds/Select.wav Sounds/Quorbel.wav; do
  [[ -s $program_dir/$f ]] || { echo "missing from the package: $f" >&2; exit 1; }
done
[[ -L $root/usr/bin/quorbel && -x $program_dir/quorbel ]]
for size in 128 256; do [[ -s $root/usr/share/icons/hicolor/${size}x${size}/apps/quorbel.png ]]; done
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null

# Start the installed program through its link; it must still be running (at
# the New Game dialog) when stopped, having loaded its roll picture from the
# folder beside the real program file and missed no file there.
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/run
mkdir -p -m 700 "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
status=0
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout -s TERM 5 \
  strace -f -qq -e trace=openat -o "$scratch/trace" "$root/usr/bin/quorbel" || status=$?
[[ $status == 124 ]] || { echo "the installed program ended early (status $status)" >&2; exit 1; }
grep -q "\"$program_dir/Images/DiceRoll.jpg\", O_RDONLY.* = [0-9]" "$scratch/trace" \
  || { echo "the installed program did not load its roll picture" >&2; exit 1; }
if grep -E "\"$program_dir/(Images|Sounds)/.*ENOENT" "$scratch/trace"; then
  echo "the installed program looked for files that are not there" >&2; exit 1
fi
[[ -f $XDG_CONFIG_HOME/Kelvora/Quorbel/store.db ]]
echo "package check: installed program found its assets"
