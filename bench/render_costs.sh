#!/usr/bin/env bash
# Where the instructions of one `quillmark-cli render` go, whole process: the
# render bench/compare_d3cloud.sh times (the 300 most frequent words of a
# novel-sized text into the heart), run once under callgrind, whose counts
# repeat from run to run where times on a shared machine do not. Prints the
# total and the instructions of the main parts (each including what it calls).
#
# Usage: bench/render_costs.sh [CLI]   (default: build/ci/src/cli/quillmark-cli)
#   TEXT  the text to render (default: the one bench/d3cloud/long_text.js makes)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cli=$(realpath "${1:-build/ci/src/cli/quillmark-cli}")
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUILLMARK_DATA="$work/data" QT_QPA_PLATFORM=offscreen
text="${TEXT:-}"
if [[ -z "$text" ]]; then
  text="$work/long_text.txt"
  node "$root/bench/d3cloud/long_text.js" "$text"
fi
# Not counted: the first start lays down the data folder.
"$cli" words "$text" --yes --chosen 1 >/dev/null 2>&1
valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
  "$cli" render --text "$text" --mask heart --seed 1 --set AmountBar=300 --quiet --out "$work/q.png" \
  2>"$work/valgrind.txt" >/dev/null
# Every function (threshold 100 %), no annotated source: one line per function.
callgrind_annotate --inclusive=yes --threshold=100 --auto=no "$work/callgrind.out" >"$work/inclusive.txt" 2>/dev/null

total=$(grep -m1 "PROGRAM TOTALS" "$work/inclusive.txt" | awk '{gsub(",", "", $1); print $1}')
printf 'instructions, whole process: %d M\n' $((total / 1000000))
# name|the function as callgrind_annotate prints it (a function inlined into
# others also has lines of its own; the largest is the function itself)
while IFS='|' read -r name function; do
  count=$(grep -F "$function" "$work/inclusive.txt" | awk '{gsub(",", "", $1); print $1}' | sort -n | tail -n 1)
  count=${count:-0}
  printf '  %-48s %6d M %5.1f %%\n' "$name" $((count / 1000000)) "$(awk -v c="$count" -v t="$total" 'BEGIN { print 100 * c / t }')"
done <<'PARTS'
start (settings, lists)|qm::cli::Session::Session(
the font lists (a second thread, while the text is read)|qm::ScanFonts(
reading and counting the text|qm::ReadText(
  the frequency grid|qm::FillFrequencyGrid(
the word lists (at reading and again at Start)|qm::BuildWordList(
placement|qm::PlaceWords(
  the search of the whole shape|qm::SearchGaps(
  fitting the base size to the shape|qm::FitBaseFontSize(
  ordering the words by area|qm::OrderWordsByArea(
  measuring words (Qt font metrics)|qm::TextExtent(
  trial bitmaps|qm::RenderWordBitmap(
  footprints of the trial bitmaps|qm::BuildBlurredFootprint(
  free-rectangle index upkeep|qm::FreeRectIndex::refreshRows(
  occupancy index upkeep|qm::OccupancyIndex::refreshRows(
  Qt's font engines (fontconfig per size)|QFontconfigDatabase::setupFontEngine(
  TrueType hinting (FreeType)|TT_RunIns
writing the PNG|qm::encodePng(
PARTS
