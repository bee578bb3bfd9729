#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a bounded time,
# as many at once as there are processors
# (default 20 seconds each; `scripts/fuzz.sh 600` for a longer run by hand).
# Crashes, leaks and sanitizer reports fail the run; a crashing input is left
# in build/fuzz/ as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
dir=build/fuzz
CC=clang CXX=clang++ cmake -S . -B $dir -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORBEL_FUZZ=ON -DQUORBEL_WERROR=ON -DQUORBEL_TESTS=OFF -DQUORBEL_BENCH=OFF >/dev/null
cmake --build $dir -j "$(nproc)" --target picture_fuzz wav_fuzz topten_fuzz record_fuzz journal_fuzz message_fuzz setup_fuzz

# Seed corpora from the game's own files: the first byte of a picture input
# picks its decoder (even: JPEG, odd: bitmap).
corpus=$dir/corpus
mkdir -p $corpus/picture $corpus/wav $corpus/topten $corpus/record $corpus/journal $corpus/message $corpus/setup
for f in assets/Images/*.jpg; do { printf '\0'; cat "$f"; } > $corpus/picture/"$(basename "$f")"; done
for f in assets/Images/*.bmp; do { printf '\1'; cat "$f"; } > $corpus/picture/"$(basename "$f")"; done
cp assets/Sounds/Hold.wav assets/Sounds/Release.wav $corpus/wav/
cp fuzz/GameRecordSeed.txt $corpus/record/
# The journal's text forms (first byte even).
{ printf '\0'; cat fuzz/JournalSeed.txt; } > $corpus/journal/text
# Each kind of game action, one a file.
n=0; while IFS= read -r line; do printf '%s' "$line" > $corpus/message/$((n += 1)); done < fuzz/MessageSeed.txt
# A network game's table (without the last line's end).
printf '%s' "$(cat fuzz/SetupSeed.txt)" > $corpus/setup/table
# Inputs that once failed, kept as regressions.
for target in picture wav topten record journal message setup; do
  if [ -d fuzz/corpus/$target ]; then cp fuzz/corpus/$target/* $corpus/$target/; fi
done

export QT_QPA_PLATFORM=offscreen TMPDIR=${TMPDIR:-/dev/shm}
# As many targets at once as there are processors; each reports when done.
fuzz_one() {
  local target=$1 log=$dir/$1.log
  if (cd $dir && exec ./bin/${target}_fuzz -max_total_time="$seconds" -rss_limit_mb=2048 \
        -malloc_limit_mb=512 -print_final_stats=1 corpus/$target) >"$log" 2>&1; then
    echo "== fuzzed $target for ${seconds}s: $(grep -E '^stat::number_of_executed_units' "$log" || true)"
  else
    echo "== fuzzing $target FAILED (log: $log)"
    grep -E '==[0-9]+==|SUMMARY|^ +#[0-9]+ ' "$log" | head -30
    return 1
  fi
}
status=0
running=()
for target in picture wav topten record journal message setup; do
  fuzz_one $target &
  running+=($!)
  if ((${#running[@]} >= $(nproc))); then
    wait "${running[0]}" || status=1
    running=("${running[@]:1}")
  fi
done
for pid in "${running[@]}"; do wait "$pid" || status=1; done
((status == 0)) || exit 1
echo "fuzzing: all targets ran clean"
