# build_preset PRESET [TARGET...]: configures (first time) and builds one CMake preset
# into build/PRESET; all targets when none are named.
build_preset() {
  local preset=$1
  shift
  local dir=build/$preset targets=()
  mkdir -p build
  local t
  for t in "$@"; do
    targets+=(--target "$t")
  done
  if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake --preset "$preset" >"$dir.configure.log" 2>&1 || {
      cat "$dir.configure.log"
      rm -rf "$dir"
      return 1
    }
  fi
  # -k 0: one broken file does not keep the other targets from being built.
  cmake --build "$dir" -j"$(nproc)" "${targets[@]}" -- -k 0
}
