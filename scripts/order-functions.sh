#!/usr/bin/env bash
# Lists the functions a headless fight runs (app/function-order.txt), from the code as it is
# now. The linker lays them out side by side at the start of the program's code, so the pages
# of code a run touches are few (the rest of the code is read from disk only if it runs).
# Run it now and then after larger changes: a function missing from the list still works, it
# only lies among the cold code. Needs valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh ci wrestling
data=$(mktemp -d)
profile=$(mktemp)
trap 'rm -rf "$data" "$profile"' EXIT
valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no --callgrind-out-file="$profile" \
  build/ci/app/wrestling --headless --seed 1 --start-scene Wrestling_Match --data-dir "$data" >/dev/null 2>&1
# Every function entered, by its symbol (a recursion's depth mark "'N" and valgrind's own names dropped), in name order.
grep '^fn=' "$profile" | sed -e 's/^fn=//' -e 's/^([0-9]*) //' -e "s/'[0-9]*\$//" | grep -v -e '^0x' -e ' ' | LC_ALL=C sort -u \
  >app/function-order.txt
echo "app/function-order.txt: $(wc -l <app/function-order.txt) functions"
