#!/usr/bin/env bash
# gb18030_tree.sh SOURCE OUT FOLDER...: copies the C++ files of FOLDERs from SOURCE to
# OUT converted from UTF-8 to GB18030, for clang, which takes no -fexec-charset but
# keeps a literal's bytes as they stand. A file is rewritten only when its text
# changed, so that a new configure rebuilds nothing else; a copy whose source is gone
# is removed. Fails on a character whose
# second byte is a backslash, which the compiler would read as an escape.
# FOLDER may name a single file too.
set -euo pipefail
source=$1 out=$2
shift 2
cd "$source"
# One character per line in GB18030: two bytes, the second a backslash.
bad=$(find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -exec cat {} + |
  LC_ALL=C.UTF-8 grep -oP '[^\x00-\x7f]' | sort -u | iconv -f UTF-8 -t GB18030 |
  LC_ALL=C grep -a $'^.\\\\$' | iconv -f GB18030 -t UTF-8 | tr -d '\n' || true)
if [[ -n $bad ]]; then
  echo "gb18030_tree.sh: these characters end in a backslash byte in GB18030: $bad" >&2
  exit 1
fi
while IFS= read -r -d '' file; do
  mkdir -p "$out/$(dirname "$file")"
  iconv -f UTF-8 -t GB18030 "$file" >"$out/$file.new"
  if cmp -s "$out/$file.new" "$out/$file"; then
    rm "$out/$file.new"
  else
    mv "$out/$file.new" "$out/$file"
  fi
done < <(find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
# Copies of files deleted or moved since, or of folders no longer asked for.
while IFS= read -r -d '' copy; do
  file=${copy#"$out"/}
  keep=
  for folder in "$@"; do
    [[ $file == "$folder" || $file == "$folder"/* ]] && keep=1
  done
  [[ -n $keep && -f $file ]] || rm -f "$copy"
done < <(find "$out" -type f -print0)
find "$out" -mindepth 1 -type d -empty -delete
