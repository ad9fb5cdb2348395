#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, as root; returns at once when
# everything is already there (no apt-get update then).
set -euo pipefail

packages=(
  cmake ninja-build g++ jq
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-14 libclang-rt-14-dev
  libcjson-dev rapidjson-dev libopencv-dev  # references for benchmarks only
  g++-mingw-w64-i686 g++-mingw-w64-x86-64
  wine wine32:i386 wine64  # wine64: some kernels execute no 32-bit code at all
  xvfb xdotool imagemagick
  python3 cmark-gfm unzip  # the release archives: the guide as HTML, the archive, its test
  locales fonts-wqy-microhei
)
# zh_CN gives Wine the ANSI code page 936; en_US (1252) proves the windows do not need it.
locale_names=(zh_CN.UTF-8 en_US.UTF-8)

native_arch=$(dpkg --print-architecture)
# One dpkg-query for all: lines "name:arch".
# dpkg-query fails when any is unknown; its lines for the others still count.
present=$(dpkg-query -W -f='${db:Status-Status} ${Package}:${Architecture}\n' "${packages[@]}" 2>/dev/null |
  sed -n 's/^installed //p' || true)

installed() {
  local name=${1%%:*} arch=${1#*:}
  [[ $arch == "$1" ]] && arch=$native_arch
  grep -qx -e "$name:$arch" -e "$name:all" <<<"$present"
}

# locale_missing: prints the locales not yet generated.
locale_missing() {
  local have name
  have=$(locale -a 2>/dev/null)
  for name in "${locale_names[@]}"; do
    grep -qix "${name%%.*}\.utf-\?8" <<<"$have" || echo "$name"
  done
}

locale_present() {
  [[ -z $(locale_missing) ]]
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]] && locale_present; then
  echo "install_deps: everything present"
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "install_deps: missing ${missing[*]:-the locales $(locale_missing | tr '\n' ' ')}; run this as root" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "install_deps: installing ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  log=$(mktemp)
  if ! { apt-get update -qq &&
    apt-get install -y -qq -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
      "${missing[@]}"; } </dev/null >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "install_deps: apt-get failed (whole log: $log)" >&2
    exit 1
  fi
  rm -f "$log"
fi

if ! locale_present; then
  for locale_name in $(locale_missing); do
    echo "install_deps: generating $locale_name"
    if grep -q "^# *$locale_name UTF-8" /etc/locale.gen; then
      sed -i "s/^# *\($locale_name UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$locale_name UTF-8" /etc/locale.gen; then
      echo "$locale_name UTF-8" >>/etc/locale.gen
    fi
  done
  locale-gen >/dev/null
fi
echo "install_deps: done"
