#!/bin/sh
# Runs one replay three times, twice drawn and once with --no-render, and
# fails unless all three print the same state (and state hash) for every frame.
# Usage: compare-runs.sh RUNNER LEVEL_LIST REPLAY FRAMES
set -eu
runner=$1 list=$2 replay=$3 frames=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for run in first second; do
  # The replay's own checks do not matter here, only that the runs agree.
  "$runner" --state --frames "$frames" --level-list "$list" "$replay" > "$scratch/$run.log" || true
done
"$runner" --no-render --state --frames "$frames" --level-list "$list" "$replay" > "$scratch/plain.log" || true
for run in first second plain; do
  grep -E '^frame [0-9]+ level ' "$scratch/$run.log" > "$scratch/$run.state" || true
done
count=$(wc -l < "$scratch/first.state")
if [ "$count" -ne "$frames" ]; then
  echo "expected $frames state lines, got $count"
  exit 1
fi
cmp "$scratch/first.state" "$scratch/second.state" || { echo "two runs differ"; diff "$scratch/first.state" "$scratch/second.state" | head -4; exit 1; }
cmp "$scratch/first.state" "$scratch/plain.state" || { echo "drawing changed the state"; diff "$scratch/first.state" "$scratch/plain.state" | head -4; exit 1; }
echo "$count frames, same state in all three runs"
