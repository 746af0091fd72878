#!/usr/bin/env bash
# Fails, naming each file, when a source under src/, tests/, bench/ or fuzz/ differs from what the root
# .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/../.."
unformatted=()
while IFS= read -r -d '' file; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 | sort -z)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted (run clang-format -i on them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
