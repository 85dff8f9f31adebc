#!/usr/bin/env bash
# Configures and builds one preset, showing only its progress on standard error: one line that
# counts up on a terminal, a line at every tenth of the work otherwise. When the build fails,
# everything the compiler and the build tool said is printed in full. The whole output is also
# kept in build/PRESET.log (the configuring in build/PRESET-configure.log). Exits with the
# build's status.
#   scripts/build.sh PRESET [TARGET...]      (JOBS=N sets the parallel jobs)
set -uo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
targets=()
for t in "$@"; do targets+=(--target "$t"); done
jobs=()
[ -n "${JOBS:-}" ] && jobs=(-j "$JOBS")

mkdir -p build
if ! cmake --preset "$preset" >"build/$preset-configure.log" 2>&1; then
  echo "build ($preset): configuring failed:" >&2
  cat "build/$preset-configure.log" >&2
  exit 1
fi
log=build/$preset.log
: >"$log"

tty=0
[ -t 2 ] && tty=1
shown=-1
cmake --build --preset "$preset" "${jobs[@]}" "${targets[@]}" 2>&1 | while IFS= read -r line; do
  printf '%s\n' "$line" >>"$log"
  if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
    done_=${BASH_REMATCH[1]}
    total=${BASH_REMATCH[2]}
    if [ "$tty" = 1 ]; then
      printf '\rbuild (%s): %d/%d' "$preset" "$done_" "$total" >&2
    else
      tenth=$(( done_ * 10 / total ))
      if [ "$tenth" -gt "$shown" ]; then
        shown=$tenth
        printf 'build (%s): %d/%d\n' "$preset" "$done_" "$total" >&2
      fi
    fi
  fi
done
status=${PIPESTATUS[0]}
[ "$tty" = 1 ] && printf '\n' >&2

if [ "$status" -ne 0 ]; then
  echo "build ($preset) FAILED; what the build said:" >&2
  # Everything but the progress lines: the failed commands and the compiler's messages.
  grep -Ev '^\[[0-9]+/[0-9]+\] ' "$log" >&2
  exit "$status"
fi
if grep -q '^ninja: no work to do' "$log"; then
  echo "build ($preset): up to date" >&2
else
  echo "build ($preset): done" >&2
fi
