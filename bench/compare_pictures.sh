#!/usr/bin/env bash
# Whether two builds draw the same pictures: renders a set of cases (fill
# settings on as the first start lays them down, and off; heart, star, moon
# and no mask; smoothed and plain letters; bent words; a transparent PNG) with
# each program, in fresh data folders, and compares the pictures pixel by
# pixel with ImageMagick (`compare -metric AE`: the number of pixels that
# differ) and the placed words (--words-out) byte by byte. For speed work
# that must leave the pictures as they are.
#
# Usage: bench/compare_pictures.sh CLI_A CLI_B [TEXT]
#   TEXT  default: the novel-sized text bench/d3cloud/long_text.js makes
# Exit status 1 when any picture differs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
[[ $# -ge 2 ]] || { sed -n 2,12p "$0"; exit 2; }
command -v compare >/dev/null || { echo "needs ImageMagick (apt-get install imagemagick)" >&2; exit 2; }
a=$(realpath "$1")
b=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
text="${3:-}"
if [[ -z "$text" ]]; then
  text="$work/long_text.txt"
  node "$root/bench/d3cloud/long_text.js" "$text"
fi
text=$(realpath "$text")
off="--set CBFitShape=0 --set CBWholeShape=0 --set CBShrinkFit=0"
cases=(
  "heart1|--mask heart --seed 1 --set AmountBar=300"
  "heart5|--mask heart --seed 5 --set AmountBar=300"
  "star7|--mask star --seed 7 --set AmountBar=300"
  "moon3|--mask moon --seed 3 --set AmountBar=150"
  "heart-fill-off|--mask heart --seed 1 --set AmountBar=300 $off"
  "no-mask-fill-off|--seed 2 --set AmountBar=200 $off"
  "plain-letters|--mask heart --seed 4 --set AmountBar=200 --set AliasBtn=0"
  "plain-letters-fill-off|--seed 4 --set AmountBar=200 --set AliasBtn=0 $off"
  "bent|--mask star --seed 6 --set AmountBar=100 --set BendBox=1"
  "transparent|--mask heart --seed 8 --set AmountBar=100 --format tpng"
)
render_all() {
  local cli="$1" out="$2"
  mkdir -p "$out"
  export QUILLMARK_DATA="$out/data"
  "$cli" words "$text" --yes --chosen 1 >/dev/null # the first start lays down the data folder
  for c in "${cases[@]}"; do
    # shellcheck disable=SC2086 # the settings are words
    "$cli" render --text "$text" --quiet --out "$out/${c%%|*}.png" --words-out "$out/${c%%|*}.tsv" ${c#*|} >/dev/null
  done
}
render_all "$a" "$work/a"
render_all "$b" "$work/b"
status=0
printf '%-24s %10s %12s %12s  %s\n' case "pixels off" "bytes A" "bytes B" "placed words"
for c in "${cases[@]}"; do
  name=${c%%|*}
  diff=$(compare -metric AE "$work/a/$name.png" "$work/b/$name.png" null: 2>&1 || true)
  words=same
  cmp -s "$work/a/$name.tsv" "$work/b/$name.tsv" || words=differ
  [[ "$diff" == "0" && "$words" == same ]] || status=1
  printf '%-24s %10s %12s %12s  %s\n' "$name" "$diff" "$(stat -c %s "$work/a/$name.png")" \
    "$(stat -c %s "$work/b/$name.png")" "$words"
done
exit $status
