#!/usr/bin/env bash
# The whole process of one picture, Quillmark against d3-cloud, on the same
# machine in the same run: "quillmark-cli render" of the 300 most frequent
# words of a long text into the heart mask, and d3-cloud under node laying out
# and drawing the same 300 words (with the same counts) on a canvas of the
# same size and writing a PNG. Prints both times (hyperfine: mean of several
# runs after warm-up runs) and their ratio.
#
# Quillmark's time holds everything from the start of the program: reading and
# counting the whole text, the heart mask, the placement, the PNG. d3-cloud's
# holds node's start, loading d3-cloud and the canvas, the layout, the drawing
# and the PNG; it gets the 300 words already counted (by quillmark-cli, before
# the timing), and has no mask (d3-cloud lays words out in a rectangle).
#
# The canvas of d3-cloud is @napi-rs/canvas (Skia), whose npm package ships it
# prebuilt, so both come from the npm registry alone. They are installed into
# bench/d3cloud/node_modules and used nowhere else. hyperfine and GNU time
# come from Debian.
#
# Usage: bench/compare_d3cloud.sh [TEXT_FILE]
#   TEXT_FILE  default: a novel-sized text made by bench/d3cloud/long_text.js
#   QUILLMARK_PRESET  the build to time (default: ci, the -O2 build CI makes)
#   QUILLMARK_CLI     or the quillmark-cli program to time
#   RUNS       timed runs of each (default 10)
# The pictures and the timings stay in build/bench-d3cloud/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
preset="${QUILLMARK_PRESET:-ci}"
runs="${RUNS:-10}"
cli="${QUILLMARK_CLI:-$root/build/$preset/src/cli/quillmark-cli}"
out="$root/build/bench-d3cloud"

if [[ ! -x "$cli" ]]; then
  scripts/build "$preset" quillmark-cli
fi
if ! command -v hyperfine >/dev/null || [[ ! -x /usr/bin/time ]]; then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get -y -q -o DPkg::Lock::Timeout=900 install --no-install-recommends hyperfine time
fi
if [[ ! -d bench/d3cloud/node_modules/d3-cloud || ! -d bench/d3cloud/node_modules/@napi-rs/canvas ]]; then
  (cd bench/d3cloud && npm ci --no-audit --no-fund)
fi

rm -rf "$out"
mkdir -p "$out"
export QUILLMARK_DATA="$out/data"
text="${1:-}"
if [[ -z "$text" ]]; then
  text="$out/long_text.txt"
  node bench/d3cloud/long_text.js "$text"
fi
text=$(realpath "$text")

# Not timed: the first start lays down the data folder; the word list for d3-cloud.
"$cli" words "$text" --yes --chosen 300 >"$out/words.tsv"
render=("$cli" render --text "$text" --mask heart --seed 1 --set AmountBar=300 --quiet --out "$out/quillmark.png")
"${render[@]}"
size=$(node -e 'const b = require("fs").readFileSync(process.argv[1]);
                console.log(b.readUInt32BE(16) + " " + b.readUInt32BE(20));' "$out/quillmark.png")
read -r width height <<<"$size"
d3=(node "$root/bench/d3cloud/cloud.js" "$out/words.tsv" "$width" "$height" "$out/d3cloud.png" 1)
"${d3[@]}"

echo
echo "$(wc -w <"$text") words of text, 300 chosen, a ${width} x ${height} picture"
hyperfine --warmup 2 --runs "$runs" --style basic --export-json "$out/times.json" \
  -n "quillmark-cli render" "$(printf '%q ' "${render[@]}")" \
  -n "d3-cloud (node)" "$(printf '%q ' "${d3[@]}")"
# The wall-clock ratio is the goal; on a machine shared with other work the
# processor time (user + system) is the steadier figure, so both are printed.
node -e 'const r = JSON.parse(require("fs").readFileSync(process.argv[1])).results;
         const ms = (s) => (s * 1000).toFixed(0) + " ms";
         const [q, d] = r, qc = q.user + q.system, dc = d.user + d.system;
         console.log(`\nwall clock: quillmark-cli render ${ms(q.mean)}, d3-cloud ${ms(d.mean)}: ` +
                     `ratio ${(q.mean / d.mean).toFixed(3)} (goal: at most 0.2)`);
         console.log(`processor:  quillmark-cli render ${ms(qc)}, d3-cloud ${ms(dc)}: ratio ${(qc / dc).toFixed(3)}`);' \
  "$out/times.json"
# On a virtual machine every page fault (the first touch of a page of fresh
# memory) costs microseconds: a figure to watch beside the times.
faults() { /usr/bin/time -f "%R" "$@" 2>&1 >/dev/null | tail -n 1; }
echo "page faults of one run: quillmark-cli render $(faults "${render[@]}"), d3-cloud $(faults "${d3[@]}")"
echo "Pictures: $out/quillmark.png $out/d3cloud.png"
