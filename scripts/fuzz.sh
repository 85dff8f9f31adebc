#!/usr/bin/env bash
# Runs every fuzz target for SECONDS in total (shared between them), each from a seed corpus
# that its seed writer makes. Exits non-zero when a target finds a crash, a hang or a leak;
# the input that did it is kept under build/fuzz/artifacts/.
# Needs the fuzz build: cmake --preset fuzz && cmake --build --preset fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build/fuzz/fuzz
targets=(record_file)

per_target=$(( seconds / ${#targets[@]} ))
[ "$per_target" -ge 1 ] || per_target=1
mkdir -p build/fuzz/artifacts

status=0
for t in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$t
  seeds=build/fuzz/seeds/$t
  "$build/fuzz_${t}_seeds" "$seeds" >/dev/null
  mkdir -p "$corpus"
  echo "fuzz: $t for ${per_target} s"
  if ! "$build/fuzz_$t" -max_total_time="$per_target" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
       -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$t-" "$corpus" "$seeds" \
       > "build/fuzz/$t.log" 2>&1; then
    echo "fuzz: $t FAILED, see build/fuzz/$t.log and build/fuzz/artifacts/" >&2
    tail -n 40 "build/fuzz/$t.log" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "build/fuzz/$t.log" | sed "s/^/fuzz: $t /" || true
  fi
done
exit $status
