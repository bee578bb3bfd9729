#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the asset generator and rewrites every picture and sound under assets/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/art -G Ninja -DQUORBEL_TESTS=OFF -DQUORBEL_BENCH=OFF >/dev/null
cmake --build build/art -j2 --target make_assets
QT_QPA_PLATFORM=offscreen build/art/bin/make_assets "$PWD/assets"
