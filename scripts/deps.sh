#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need,
# when they are missing. Safe to run again.
set -euo pipefail
# libssl-dev, openssl and ca-certificates: the update feature's signature check
# (libcrypto), the signing script and the tests' certificates (openssl), and the
# system's certificate authorities that the maker's https server is checked against.
# fonts-dejavu-core: the sans-serif font the windows are laid out and checked in.
packages=(build-essential cmake ninja-build pkg-config zlib1g-dev qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
          xvfb xauth fonts-dejavu-core fonts-liberation2 python3 clang-format-14 poppler-utils
          libxlsxwriter-dev
          libssl-dev openssl ca-certificates
          dpkg-dev file desktop-file-utils libxml2-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
