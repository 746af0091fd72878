#!/usr/bin/env bash
# Fails, naming each case, when the test program lists a parameterised case by its index (its
# table has no name generator) or prints it as a byte dump (its case type has no PrintTo).
set -euo pipefail
"$1" --gtest_list_tests | awk '
  /^[^ ]/ { suite = $1 }
  /^  / && ($1 ~ /\/[0-9]+$/ || /byte object/) {
    if (!bad) print "Parameterised cases without a readable name (see tests/support/NamedCase.h):"
    print "  " suite $1
    bad = 1
  }
  END { exit bad }'
