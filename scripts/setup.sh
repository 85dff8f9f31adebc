#!/usr/bin/env bash
# Installs every Debian package that ./run and ./test use, only those that are missing:
# the compilers and build tools, the libraries, the test and benchmark frameworks, and
# clang's sanitizer and fuzzer runtimes for the fuzz run (libclang-rt-dev, which is
# libclang-rt-14-dev on Debian 12, the version of its clang), and SDL2 with its font library and
# the DejaVu fonts for the game's window and its off-screen pictures (zlib for their PNG files),
# xdg-utils, whose xdg-open takes the links the game opens to the desktop's browser, and lld, the
# linker that lays out the game's code in the order of app/function-order.txt.
# Safe to run again and again; ./run and ./test call it first.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev nlohmann-json3-dev libbullet-dev libcpp-httplib-dev libstb-dev zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core xdg-utils lld
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
