#!/usr/bin/env bash
# Fails, naming file and line, on an #include under src/ that the layer table forbids: the
# table's folders and their rules are in layers.txt beside this script. An argument checks another tree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="${1:-$here/../../src}"
cd "$src"
find . \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
  awk -v table="$here/layers.txt" '
    function folderOf(path,   best, f) {
      best = ""
      for (f in kind) if ((path == f || index(path, f "/") == 1) && length(f) > length(best)) best = f
      return best
    }
    function allowed(from, to,   f) {
      if (from == to) return 1
      if (kind[from] == "base") return (from SUBSEP to) in may
      if (kind[from] == "floor") {
        if (kind[to] == "floor") return level[to] < level[from]
        return to in shared
      }
      if (kind[to] == "top") return level[to] < level[from]
      return 1
    }
    BEGIN {
      while ((getline line < table) > 0) {
        if (line ~ /^[[:space:]]*(#|$)/) continue
        n = split(line, w, /[[:space:]]+/)
        if (w[1] == "base") { kind[w[2]] = "base"; for (i = 3; i <= n; i++) may[w[2], w[i]] = 1 }
        else if (w[1] == "components") { for (i = 2; i <= n; i++) shared[w[i]] = 1 }
        else if (w[1] == "floor" || w[1] == "top") { kind[w[3]] = w[1]; level[w[3]] = w[2] + 0 }
        else { print table ": cannot read \"" line "\""; bad = 1 }
      }
    }
    {
      split($0, parts, ":")
      file = substr(parts[1], 3)
      lineNo = parts[2]
      match($0, /"[^"]*"/)
      included = substr($0, RSTART + 1, RLENGTH - 2)
      from = folderOf(file)
      to = index(included, "/") ? folderOf(included) : from
      if (from == "") { print "src/" file ":" lineNo ": its folder is not in the layer table"; bad = 1; next }
      if (to == "") { print "src/" file ":" lineNo ": includes \"" included "\" from a folder not in the layer table"; bad = 1; next }
      if (!allowed(from, to)) {
        print "src/" file ":" lineNo ": " from "/ may not include \"" included "\" (" to "/)"
        bad = 1
      }
    }
    END { exit bad }'
