#!/usr/bin/env bash
# Builds the fuzz preset and fuzzes the conversion: run-fuzzer.sh [SECONDS]
# The seed corpus is copied to a scratch folder so that the units the fuzzer
# adds never land in the source tree. Exits non-zero when the fuzzer finds a
# crash, a sanitizer report, a mismatch, a timeout or a memory blow-up; the
# input that did it is left in build/fuzz/fuzz-run/artifacts/.
set -euo pipefail

seconds="${1:-60}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
run="$root/build/fuzz/fuzz-run"

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target conversion_fuzzer

rm -rf "$run"
mkdir -p "$run/corpus" "$run/artifacts"
cp "$here"/corpus/* "$run/corpus/"

status=0
"$root/build/fuzz/tests/fuzz/conversion_fuzzer" "$run/corpus" \
  -dict="$here/decls.dict" \
  -max_len=65536 \
  -max_total_time="$seconds" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -artifact_prefix="$run/artifacts/" \
  -print_final_stats=1 \
  2> >(tee "$run/fuzzer.log" >&2) || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$run/artifacts")" ]; then
  echo "run-fuzzer.sh: the fuzzer found something (status $status):" >&2
  ls -l "$run/artifacts" >&2
  exit "$(( status == 0 ? 1 : status ))"
fi
echo "run-fuzzer.sh: nothing found in ${seconds} s; log in $run/fuzzer.log"
