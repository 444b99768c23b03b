# Sourced by ./run and ./check, from the project's root.

fail() {
  echo "brinko: $*" >&2
  exit 1
}

missing_packages() {
  local installed package command
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
  while read -r package _ command; do
    if [[ -z $package || $package == \#* ]]; then continue; fi
    if [[ -n $command ]] && command -v "$command" >/dev/null; then continue; fi
    if [[ $'\n'$installed$'\n' != *$'\n'"installed $package"$'\n'* ]]; then echo "$package"; fi
  done <scripts/packages.txt
}

install_packages() {
  command -v dpkg-query >/dev/null || fail "the set-up needs Debian 12; see scripts/packages.txt."
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  if ((${#missing[@]} == 0)); then return; fi
  if ((EUID != 0)); then as_root=(sudo); fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
    fail "could not install ${missing[*]}. Check the network and your right to use sudo."
}

install_art() {
  if cmp -s package.json node_modules/.installed; then return; fi
  echo "Installing the picture sets and fonts"
  npm install --no-package-lock --no-audit --no-fund --ignore-scripts --loglevel=error ||
    fail "could not install the packages of package.json. Check the network."
  cp package.json node_modules/.installed
}

set_up() {
  install_packages
  install_art
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  if [[ ! -f build/$preset/build.ninja ]]; then
    cmake --preset "$preset" --log-level=WARNING >/dev/null || fail "could not configure the build."
  fi
  cmake --build --preset "$preset" --target "${@:-all}" || fail "the build failed."
}
