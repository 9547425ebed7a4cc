#!/usr/bin/env bash
# What small hostile inputs and large texts cost the command-line program,
# whole process: wall time, processor time (user + system; on a shared machine
# it says more than the wall clock) and peak memory.
#   - `words` of a text made of one 1 MB word, and of one 50 MB word
#   - `render` of a text whose most frequent word has 1 MB
#   - `restore` of a raw data file whose word has 100 KB
#   - `project show` of a project with 100,000 font keys
#   - `words` of a 250 MB text
#   - `supersize` of a 1 GB text (the same counting text_bench measures in process)
#
# Usage: bench/text_costs.sh [QUILLMARK_CLI] [--small]
#   QUILLMARK_CLI  the program to measure (default build/ci/src/cli/quillmark-cli),
#                  so that two builds can be compared on the same inputs
#   --small        leave out the 250 MB and 1 GB texts
set -euo pipefail
cd "$(dirname "$0")/.."
cli="$(realpath "${1:-build/ci/src/cli/quillmark-cli}")"
small="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QUILLMARK_DATA="$work/data" QUILLMARK_DOCUMENTS="$work/docs" \
  QUILLMARK_WORK="$work/work"
cd "$work"

measure() {
  local name="$1"
  shift
  if ! /usr/bin/time -f "%e %U %S %M" -o times "$@" > out.txt 2> err.txt; then
    echo "$name: failed: $(tail -n 1 err.txt)"
    return
  fi
  read -r wall user sys kb < times
  printf "%-44s %8.2f s wall %8.2f s processor %7d MiB peak\n" "$name" "$wall" \
    "$(python3 -c "print($user + $sys)")" "$((kb / 1024))"
}

# The inputs.
python3 - <<'EOF'
import random
open('word1m.txt', 'w').write('a' * 1000000 + '\nend of it\n')
open('word50m.txt', 'w').write('b' * 50000000 + '\nend of it\n')
open('render1m.txt', 'w').write(((' '.join(['x' * 1000000] * 3) + '\n') + 'tree leaf branch root\n') * 2)
fonts = ['[Fonts]', 'Amount=100000'] + ['Font%2d=DejaVu Sans' % k for k in range(1, 100001)]
open('fonts.mpr', 'w').write('\r\n'.join(['[Project]', 'Var10=50'] + fonts) + '\r\n')
EOF
cp "$OLDPWD/resources/sample/sample.txt" sample.txt

# A raw data file of a real picture, its first word made 100 KB long.
"$cli" render --text sample.txt --out picture.png --raw picture.dat --seed 1 > /dev/null 2>&1
"$cli" project save picture.mpr > /dev/null 2>&1
"$cli" raw decode picture.dat > plain.txt
python3 - <<'EOF'
lines = open('plain.txt', encoding='utf-8').read().splitlines()
fields = lines[3].split(',')
fields[4] = '"' + 'w' * 100000 + '"'
lines[3] = ','.join(fields)
open('crafted.txt', 'w', encoding='utf-8').write('\r\n'.join(lines) + '\r\n')
EOF
"$cli" raw encode crafted.txt crafted.dat > /dev/null

echo "program: $cli"
measure "words, a text of one 1 MB word" "$cli" words word1m.txt --yes
measure "words, a text of one 50 MB word" "$cli" words word50m.txt --yes
measure "render, a text with a 1 MB word" "$cli" render --text render1m.txt --out r.png --seed 1 --yes
measure "restore, a raw data file with a 100 KB word" "$cli" restore --project picture.mpr --raw crafted.dat \
  --text sample.txt --out restored.png
measure "project show, 100,000 font keys" "$cli" project show fonts.mpr

if [[ "$small" != "--small" ]]; then
  python3 - <<'EOF'
import itertools, random
random.seed(1)
syllables = ["ka", "lo", "mi", "ren", "to", "sa", "vel", "dor", "pi", "an", "que", "lu", "mar", "ist", "en", "or",
             "tha", "wi", "go", "ber"]
words = []
for i in range(200000):
    w = "".join(random.choice(syllables) for _ in range(random.randint(1, 4)))
    words.append(w.capitalize() if i % 7 == 0 else w)
cumulative = list(itertools.accumulate(1.0 / r for r in range(1, len(words) + 1)))
with open('text250.txt', 'w') as out:
    size = 0
    while size < 250_000_000:
        ws = random.choices(words, cum_weights=cumulative, k=120000)
        chunk = "".join(" ".join(ws[j:j + 5]) + ", " + " ".join(ws[j + 5:j + 12]) + " don't.\n"
                        for j in range(0, len(ws), 12))
        out.write(chunk)
        size += len(chunk)
EOF
  for _ in 1 2 3 4; do cat text250.txt; done > text1g.txt
  measure "words, a 250 MB text" "$cli" words text250.txt --yes
  measure "supersize, a 1 GB text" "$cli" supersize text1g.txt
  python3 -c "import os; print('  (%.0f MB: processor MB/s is the size over the processor time)' % (os.path.getsize('text1g.txt') / 1e6))"
fi
