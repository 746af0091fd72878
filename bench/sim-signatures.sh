#!/bin/sh
# Plays 1,000,000 matches of seed 1 for 2, 3 and 4 seats and both strategies and compares the
# signature, the mean throws and the wins by seat with the figures the rules gave before they were
# rewritten on bit masks. Any difference means the rules play another game.
# Usage: bench/sim-signatures.sh [PAWNVALE-SIM] [THREADS]
set -eu
sim=${1:-build/release/src/pawnvale-sim}
threads=${2:-$(nproc)}
status=0
while read -r players strategy signature throws wins; do
  out=$("$sim" --matches 1000000 --players "$players" --seed 1 --strategy "$strategy" \
    --threads "$threads" --json)
  for want in "\"signature\":\"$signature\"" "\"mean_throws\":$throws," "\"wins_by_seat\":$wins,"; do
    case $out in
    *"$want"*) ;;
    *) echo "players=$players strategy=$strategy: expected $want in $out"; status=1 ;;
    esac
  done
  echo "players=$players strategy=$strategy: checked"
done <<'FIGURES'
2 priority 0x590615d2a9455e06 177.582457 {"1":508671,"3":491329}
2 random 0x90b2666d164d9483 175.289031 {"1":509078,"3":490922}
3 priority 0x8ba91987df58e8ba 302.992206 {"1":341648,"2":339158,"3":319194}
3 random 0x5f4c6a6cceb4b1a3 277.635015 {"1":330715,"2":337338,"3":331947}
4 priority 0x770908f9c100b11e 468.950775 {"1":254469,"2":252454,"3":248255,"4":244822}
4 random 0x007e5f64fde6fcb2 392.978927 {"1":255617,"2":252078,"3":247697,"4":244608}
FIGURES
exit $status
