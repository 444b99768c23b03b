# Sourced by ./run and ./check, from the project's root.

fail() {
  echo "brinko: $*" >&2
  exit 1
}

# missing_packages [LIST]: of scripts/packages.txt, or of LIST, where a name may end in the
# architecture, as libfmt-dev:arm64.
missing_packages() {
  local installed package command native
  native=$(dpkg --print-architecture)
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}:${Architecture}\n')
  while read -r package _ command; do
    if [[ -z $package || $package == \#* ]]; then continue; fi
    if [[ -n $command ]] && command -v "$command" >/dev/null; then continue; fi
    local named=$package
    if [[ $named != *:* ]]; then named=$package:$native; fi
    if [[ $'\n'$installed$'\n' != *$'\n'"installed $named"$'\n'* &&
      $'\n'$installed$'\n' != *$'\n'"installed ${named%:*}:all"$'\n'* ]]; then
      echo "$package"
    fi
  done <"${1:-scripts/packages.txt}"
}

# install_packages [LIST]
install_packages() {
  command -v dpkg-query >/dev/null || fail "the set-up needs Debian 12; see scripts/packages.txt."
  local missing as_root=()
  mapfile -t missing < <(missing_packages "$@")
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

# What a build for 64-bit ARM needs beside: its packages, of another architecture.
set_up_arm64() {
  local as_root=()
  if ((EUID != 0)); then as_root=(sudo); fi
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${as_root[@]}" dpkg --add-architecture arm64 || fail "could not add the architecture arm64."
  fi
  install_packages scripts/packages-arm64.txt
  unpack_packages scripts/packages-arm64-unpacked.txt "$(arm64_unpacked_folder)"
}

# Where scripts/packages-arm64-unpacked.txt is unpacked; cmake/aarch64.cmake looks there too.
arm64_unpacked_folder() {
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/brinko/arm64"
}

# unpack_packages LIST FOLDER: the packages of LIST, downloaded and unpacked into FOLDER, not
# installed. A link to a library that one of them leaves out leads to the installed library.
unpack_packages() {
  local list=$1 folder=$2 packages downloads deb link
  if cmp -s "$list" "$folder/.unpacked"; then return; fi
  mapfile -t packages < <(grep -Ev '^[[:space:]]*(#|$)' "$list")
  echo "Unpacking ${packages[*]}"
  downloads=$(mktemp -d)
  if ! (cd "$downloads" && apt-get download -qq "${packages[@]}" 2>/dev/null); then
    local as_root=()
    if ((EUID != 0)); then as_root=(sudo); fi
    "${as_root[@]}" apt-get update -qq
    (cd "$downloads" && apt-get download -qq "${packages[@]}") ||
      fail "could not download ${packages[*]}. Check the network."
  fi
  rm -rf "$folder"
  mkdir -p "$folder"
  for deb in "$downloads"/*.deb; do dpkg-deb -x "$deb" "$folder"; done
  rm -rf "$downloads"
  while IFS= read -r -d '' link; do
    if [[ ! -e $link ]]; then
      ln -sfn "/usr/lib/aarch64-linux-gnu/$(basename "$(readlink "$link")")" "$link"
    fi
  done < <(find "$folder" -type l -print0)
  cp "$list" "$folder/.unpacked"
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
