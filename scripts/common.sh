# Shared by the scripts beside it: finds the project, installs what is missing, builds.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '==> %s\n' "$*"; }

install_missing_packages() {
  local package missing=() as_root=()
  while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done < <(grep -Ev '^(#|$)' packages.txt)
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building ($preset)"
  # Warnings are errors under CI=true. Said at every configure: a tree that was first configured
  # without it would otherwise keep that choice in its cache.
  cmake --preset "$preset" -DPLUME_WARNINGS_AS_ERRORS="${CI:-OFF}" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

source_files() { find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) | sort; }
