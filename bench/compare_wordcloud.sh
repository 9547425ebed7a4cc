#!/usr/bin/env bash
# Quillmark against the free Python wordcloud library (Debian python3-wordcloud)
# on the same 300 words of a long novel and the same masks: words placed,
# coverage of the shape and time, and side-by-side pictures in bench/results/.
#
# The novel is Jane Austen's "Pride and Prejudice" (1813, public domain), from
# Debian's package r-cran-janeaustenr, which is downloaded and unpacked here,
# not installed. python3-wordcloud is installed here, for this comparison only:
# neither the build nor the tests need it.
#
# Usage: bench/compare_wordcloud.sh [QUILLMARK_CLI [options of compare_wordcloud.py]]
#        (default: the release build)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${1:-build/release/src/cli/quillmark-cli}"
(($# > 0)) && shift
if [[ ! -x "$cli" ]]; then
  scripts/build release quillmark-cli
  cli=build/release/src/cli/quillmark-cli
fi

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
if ! /usr/bin/python3 -c 'import wordcloud' 2>/dev/null; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends python3-wordcloud
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download -q r-cran-janeaustenr >/dev/null 2>&1 || $sudo apt-get download -q r-cran-janeaustenr)
dpkg-deb -x "$work"/r-cran-janeaustenr_*.deb "$work/package"
/usr/bin/python3 bench/austen_text.py "$work/package/usr/lib/R/site-library/janeaustenr/data" prideprejudice \
  "$work/pride_and_prejudice.txt"

/usr/bin/python3 bench/compare_wordcloud.py --cli "$cli" --text "$work/pride_and_prejudice.txt" \
  --out bench/results "$@"
