#!/usr/bin/env bash
# Soak: plays MATCHES checked simulator matches with a sanitized pawnvale-sim and fails on any
# sanitizer report or broken board. Not part of the tests: it takes minutes.
#   bench/soak.sh PATH/TO/pawnvale-sim [MATCHES]
set -euo pipefail
sim="$1"
matches="${2:-1000000}"
threads=$(( $(nproc) < 4 ? $(nproc) : 4 ))
log=$(mktemp)
start=$(date +%s)
status=0
third=$(( matches / 3 ))
for players in 2 3 4; do
  count=$third
  [ "$players" -eq 2 ] && count=$(( matches - 2 * third ))
  ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$sim" --matches "$count" --players "$players" --seed "$players" \
    --threads "$threads" --check >>"$log" 2>&1 || status=1
done
if grep -qE "ERROR: AddressSanitizer|runtime error:|LeakSanitizer" "$log"; then status=1; fi
echo "soak: $matches checked matches in $(( $(date +%s) - start )) s, exit $status"
[ "$status" -eq 0 ] || cat "$log"
rm -f "$log"
exit "$status"
