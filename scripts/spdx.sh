#!/usr/bin/env bash
# Every source file names its licence in its first lines:
#   // SPDX-License-Identifier: GPL-3.0-or-later   (C++)
#   # SPDX-License-Identifier: GPL-3.0-or-later    (CMake, shell, Python)
# With no argument, lists the files that lack it and fails when there are
# any (a test runs it); with --fix, adds the line to them (after a #! line).
set -euo pipefail
cd "$(dirname "$0")/.."
# Outside a git work tree (an unpacked source archive) there is no list of sources to check.
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 0
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=()
while IFS= read -r -d '' f; do
  head -n 3 "$f" | grep -qF "$tag" || missing+=("$f")
done < <(git ls-files -z --cached --others --exclude-standard -- \
           '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run')
((${#missing[@]})) || exit 0
if [[ ${1:-} != --fix ]]; then
  printf 'No licence line (%s): %s\n' "$tag" "${missing[@]}" >&2
  exit 1
fi
for f in "${missing[@]}"; do
  case $f in
    *.cpp | *.h) line="// $tag" ;;
    *) line="# $tag" ;;
  esac
  if head -n 1 "$f" | grep -q '^#!'; then
    sed -i "1a $line" "$f"
  else
    sed -i "1i $line" "$f"
  fi
done
echo "Added the licence line to ${#missing[@]} files"
