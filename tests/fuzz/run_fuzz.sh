#!/usr/bin/env bash
# run_fuzz.sh FUZZER SECONDS: fuzzes from a seed corpus of valid records for a bounded time.
set -euo pipefail
fuzzer=$1
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
cp "$here"/seeds/* "$work/corpus/" 2>/dev/null || true
# The shipped collection, when built, is a good seed too.
for f in build/zorp.dat; do [ -f "$f" ] && cp "$f" "$work/corpus/shipped.dat"; done
"$fuzzer" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" 2>"$work/log" || { tail -50 "$work/log"; exit 1; }
grep -E 'stat::number_of_executed_units|Done' "$work/log" | tail -2
