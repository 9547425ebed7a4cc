#!/usr/bin/env bash
# The start-up of every quillmark-cli command: the time of a small run of each
# (hyperfine, after warm-up runs) and the number of shared libraries the
# dynamic loader loads for it (the modules included).
#
# Usage: bench/startup_commands.sh [CLI]   (default: build/ci/src/cli/quillmark-cli)
#   RUNS  timed runs of each (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/ci/src/cli/quillmark-cli}")
runs="${RUNS:-20}"
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUILLMARK_DATA="$work/data" QT_QPA_PLATFORM=offscreen
printf 'the quick brown fox\njumps over the lazy dog\n' >"$work/two.txt"
printf 'one\ttwo\n' >"$work/plain.txt"
# The first start lays down the data folder; the files the other commands read.
"$cli" render --text "$work/two.txt" --seed 1 --quiet --out "$work/setup.png" --raw "$work/r.dat" >/dev/null
"$cli" project save "$work/p.mpr" >/dev/null

commands=(
  "--help"
  "words $work/two.txt"
  "supersize $work/two.txt"
  "raw encode $work/plain.txt $work/e.dat"
  "project show $work/p.mpr"
  "fonts"
  "mask --picture $work/setup.png --out $work/masks"
  "render --text $work/two.txt --seed 1 --quiet --out $work/x.png"
  "restore --project $work/p.mpr --raw $work/r.dat --text $work/two.txt --out $work/y.png"
  "inspect --raw $work/r.dat --project $work/p.mpr --text $work/two.txt --at 10,10"
)
printf '%-14s %s\n' "command" "shared libraries loaded"
for c in "${commands[@]}"; do
  # shellcheck disable=SC2086
  n=$(LD_DEBUG=files "$cli" $c 2>&1 >/dev/null | grep -oE 'file=[^ ]+ \[0\]' | sort -u | wc -l)
  name=${c%% *}
  printf '%-14s %d\n' "${name#--}" "$n"
done
echo
args=()
for c in "${commands[@]}"; do
  name=${c%% *}
  args+=(-n "${name#--}" "$cli $c")
done
hyperfine -N --warmup 3 --runs "$runs" --style basic "${args[@]}" 2>&1 | grep -E '^(Benchmark|  Time|  Range)'
