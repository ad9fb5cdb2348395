#!/usr/bin/env bash
# Builds the release archives dist/keyreplay-VERSION-win32.zip and -win64.zip: each
# holds keyreplay.exe and keyreplay.com of a Release build, the guide as HTML and a
# sample scheme (tools/lib/make_archive.py). The same commit gives the same bytes.
#
#   bash tools/package.sh
#
# The builds go to build/package/<arch> (KEYREPLAY_PACKAGE_BUILD=DIR puts them in
# DIR/<arch>), apart from the presets' folders, so that a developer's build settings
# never reach an archive.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install_deps.sh
build_root=${KEYREPLAY_PACKAGE_BUILD:-build/package}
mkdir -p "$build_root"
mkdir -p dist

for arch in win32 win64; do
  case $arch in
    win32) toolchain=cmake/mingw-i686.cmake ;;
    win64) toolchain=cmake/mingw-x86_64.cmake ;;
  esac
  dir=$build_root/$arch
  echo "=== $arch: build in $dir"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/$toolchain" -DCMAKE_BUILD_TYPE=Release >"$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log"; exit 1; }
  cmake --build "$dir" --target keyreplay keyreplay_console
  version=$(sed -n 's/^#define KEYREPLAY_VERSION_TEXT "\(.*\)"$/\1/p' "$dir/generated/app/version.h")
  name=keyreplay-$version-$arch
  python3 tools/lib/make_archive.py --programs "$dir" --name "$name" --out "dist/$name.zip"
  echo "=== dist/$name.zip: $(stat -c %s "dist/$name.zip") bytes, sha256 $(sha256sum "dist/$name.zip" | cut -d' ' -f1)"
done
