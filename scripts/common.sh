# Sourced by the other scripts, which then stand at the top of the project.
# shellcheck shell=bash
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
  echo "$0: $*" >&2
  exit 1
}

# Installs those of the Debian packages that are missing, or names them if it cannot.
require() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "$0: this is not Debian, so make sure that you have: $*" >&2
    return
  fi
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq || true # stale lists may still do
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
    fail "please install these packages: ${missing[*]}"
}

# shellcheck disable=SC2034
BUILD_PACKAGES=(g++ g++-multilib cmake ninja-build libpng-dev zlib1g-dev console-setup-linux)
# shellcheck disable=SC2034
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" dosbox libgtest-dev libgmock-dev)

# build TARGET [CMAKE OPTION...]
build() {
  cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER=g++ --log-level=WARNING "${@:2}"
  cmake --build build --target "$1"
}
