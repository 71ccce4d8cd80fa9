# What the scripts share. Sourced; leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}

# Installs those of the named Debian packages that are missing.
need() {
  local missing=() package sudo=()
  for package in "$@"; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages. Ask whoever is root on this machine to run:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# build DIRECTORY [CMAKE OPTION...]
build() {
  need g++ cmake ninja-build
  # A directory configured before, also by hand with another generator, keeps its generator.
  local generator=(-G Ninja)
  [[ ! -f $1/CMakeCache.txt ]] || generator=()
  cmake -S . -B "$1" "${generator[@]}" "${@:2}" >/dev/null
  cmake --build "$1" -j "$jobs"
}

build_release() {
  build build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
}

# make_board DIRECTORY [SIZE OPTION...]: a fresh sample board with the suite installed on it.
make_board() {
  rm -rf "$1"
  build/release/make_sample_board "$@"
  cmake --install build/release --prefix "$1/KESTOV" >/dev/null
}

# Makes the board in this directory the one that the programs work on.
use_board() {
  unset "${!KESTOV_DRIVE_@}" HRB
  export KESTOV_DRIVE_C=$1 KESTOV='C:\KESTOV'
  cd "$1/KESTOV"
}
