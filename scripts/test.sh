#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Quorbel twice (a Release build, the one that
# is packaged, and an AddressSanitizer + UndefinedBehaviorSanitizer Debug
# build), with warnings as errors, and runs every test in both; checks the
# Debian package built from the Release build. Exits non-zero on the first
# failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test

# A source unchanged since an earlier run (or the same in another build) is
# not compiled again: the compiler cache keeps its own folder and settings,
# found before the folders below are moved into the scratch folder. The
# precompiled headers need it to overlook their macros and times.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
  CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
  export CCACHE_DIR
  base=$(ccache -k base_dir)
  if [ -n "$base" ]; then export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$base}; fi
  if [ "$(ccache -k hash_dir)" = false ]; then export CCACHE_NOHASHDIR=1; fi
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi

# Tests never touch the player's own store, history, display or sound card.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/run
export XDG_CACHE_HOME=$scratch/cache XDG_STATE_HOME=$scratch/state
mkdir -p -m 700 "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled:
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

jobs=$(nproc)
run_build() {
  local dir=$1; shift
  echo "== $dir"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}
# The tests and benchmarks run at the optimisation the package ships with.
run_build build/test -DCMAKE_BUILD_TYPE=Release -DQUORBEL_WERROR=ON
# The Debian package built from it: lintian clean, laid out as a game, and its
# installed program finds its assets.
scripts/package-check.sh build/test
run_build build/asan -DCMAKE_BUILD_TYPE=Debug -DQUORBEL_SANITIZE=ON -DQUORBEL_BENCH=OFF -DQUORBEL_WERROR=ON
# The running program's main window as a screen reader reads it.
tests/a11y/run.sh build/test/bin/quorbel

# Bounded fuzzing of the decoders and the stored top-ten table.
scripts/fuzz.sh 20
