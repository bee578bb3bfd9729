#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Quorbel needs to build, run and test, and only
# those that are missing: a second run with everything present does nothing.
# Works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6svg6 qt6-qpa-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  qt6-charts-dev libqt6opengl6-dev
  libsqlite3-dev libsdl2-dev
  libstrophe-dev qtkeychain-qt6-dev libsecret-1-0 ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev
  fonts-liberation2 fonts-wine
  xvfb xauth
)
if [[ ${1:-} == --test ]]; then
  # The three builds share compiled objects through ccache; the fuzz targets
  # need clang and its sanitizer runtime; the package check
  # needs dpkg-shlibdeps, lintian, man, strace and the desktop and AppStream
  # validators; the accessibility check needs the accessibility bus and its
  # Python client; network play is tested against an XMPP server of the
  # test's own (prosody) and a secret store unlocked for the test.
  packages+=(ccache clang libclang-rt-14-dev dpkg-dev lintian man-db strace desktop-file-utils appstream
             python3-pyatspi at-spi2-core dbus-daemon
             prosody openssl gnome-keyring)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ $status == installed ]] || missing+=("$p")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
