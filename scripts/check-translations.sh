#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text the player sees has no finished German or French
# translation: lupdate is run over the sources into copies of the .ts files,
# and any entry it marks unfinished (a new or changed source text), vanished
# or obsolete (a source text no longer used), or left empty is reported. The
# files under translations/ themselves are not touched.
#
#   scripts/check-translations.sh [LUPDATE]
# LUPDATE defaults to Qt 6's lupdate.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
ts_files=("$root"/translations/*.ts)
((${#ts_files[@]})) || { echo "no translations under $root/translations" >&2; exit 1; }
copies=()
for ts in "${ts_files[@]}"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done

# The same scan as the build's update_translations target.
(cd "$root" && "$lupdate" -silent -locations none -extensions cpp,h ui -ts "${copies[@]}")

status=0
for ts in "${copies[@]}"; do
  name=$(basename "$ts")
  # A message whose translation is unfinished, vanished, obsolete or empty.
  bad=$(perl -0777 -ne 'while (m{<message[^>]*>(.*?)</message>}sg) {
          my $m = $1;
          next unless $m =~ m{<translation type="(?:unfinished|vanished|obsolete)"|<translation>\s*</translation>|<translation/>};
          my ($src) = $m =~ m{<source>(.*?)</source>}s;
          print "  $src\n";
        }' "$ts")
  if [[ -n $bad ]]; then
    echo "$name: texts without a finished translation:" >&2
    echo "$bad" >&2
    status=1
  fi
done
((status == 0)) && echo "translations complete: ${ts_files[*]##*/}"
exit $status
