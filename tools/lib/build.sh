# build_preset PRESET [TARGET...]: configures and builds one CMake preset into
# build/PRESET; all targets when none are named. A build folder that was made from
# another source folder or with another generator is made anew.
build_preset() {
  local preset=$1
  shift
  local dir=build/$preset log=build/$preset.configure.log targets=() t
  for t in "$@"; do
    targets+=(--target "$t")
  done
  mkdir -p build
  cmake --preset "$preset" >"$log" 2>&1 ||
    { grep -q -i -e 'does not match the source' -e 'does not match the generator' "$log" &&
      rm -rf "$dir" && cmake --preset "$preset" >"$log" 2>&1; } ||
    { cat "$log"; return 1; }
  # -k 0: every file that does not compile is reported, not only the first.
  cmake --build "$dir" -j"$(nproc)" "${targets[@]}" -- -k 0
}
