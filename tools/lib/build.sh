# build_preset PRESET [TARGET...]: configures and builds one CMake preset into
# build/PRESET; all targets when none are named. A build folder made from another
# source layout is made anew.
build_preset() {
  local preset=$1
  shift
  local dir=build/$preset targets=() t
  for t in "$@"; do
    targets+=(--target "$t")
  done
  mkdir -p build
  if ! cmake --preset "$preset" >"$dir.configure.log" 2>&1; then
    rm -rf "$dir"
    cmake --preset "$preset" >"$dir.configure.log" 2>&1 || {
      cat "$dir.configure.log"
      return 1
    }
  fi
  # -k 0: one broken file does not keep the other targets from being built.
  cmake --build "$dir" -j"$(nproc)" "${targets[@]}" -- -k 0
}
