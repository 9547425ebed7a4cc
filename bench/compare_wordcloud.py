#!/usr/bin/python3
"""Quillmark and the Python wordcloud library on the same words and shapes.

Both get the same words with the same counts: the 300 most frequent words of a
text that are not common words, as `quillmark-cli words --chosen` gives them
with the program's start-up settings (its common-words list active). Quillmark
renders them from a frequency data text ("word:count" lines) with the settings
of its first start (Default.mpr), wordcloud with its defaults, except that it
may place all the words (max_words) and draws on a canvas of Quillmark's
picture size with the same mask scaled to it.

For each mask the table gives the words placed, the coverage (the share of
10 x 10 pixel tiles inside the shape that hold ink; a tile is inside when at
least half of its pixels are) and the time of the whole process, wall clock
and processor (user + system), each the best of --runs runs. On a shared
machine the processor time is the steadier figure. Side-by-side pictures go
to the output folder.

Usage: compare_wordcloud.py --cli QUILLMARK_CLI --text TEXT --out FOLDER
                            [--words 300] [--masks Heart,Moon,Star] [--runs 3] [--seeds 1]

With --seeds N both programs also draw with seeds 2..N (Quillmark's --seed,
wordcloud's random_state), and the table adds the means over seeds 1..N: one
seed's coverage varies by about a hundredth from seed to seed.
"""

import argparse
import os
import resource
import subprocess
import sys
import tempfile
import time

import numpy as np
from PIL import Image, ImageDraw

TILE = 10
INK_DIFFERENCE = 40  # a pixel this far from the background in some channel is ink


def run_timed(args, env=None):
    """Runs a program; its output, wall time and processor time (user + system) in seconds."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(args, env=env, capture_output=True, text=True)
    elapsed = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit("failed: %s\n%s%s" % (" ".join(args), done.stdout, done.stderr))
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return done.stdout, elapsed, cpu


def shape_of(mask_file, size):
    """True where the library mask leaves room for words, scaled to `size` (w, h)."""
    grey = np.array(Image.open(mask_file).convert("RGB").resize(size, Image.NEAREST))[:, :, 0]
    return grey >= 186


def coverage(picture_file, shape):
    picture = np.array(Image.open(picture_file).convert("RGB")).astype(int)
    background = picture[0, 0]
    ink = (np.abs(picture - background) > INK_DIFFERENCE).any(axis=2)
    h, w = shape.shape
    inside = held = 0
    for y in range(0, h - TILE + 1, TILE):
        for x in range(0, w - TILE + 1, TILE):
            if shape[y:y + TILE, x:x + TILE].mean() >= 0.5:
                inside += 1
                held += bool(ink[y:y + TILE, x:x + TILE].any())
    return held / inside if inside else 0.0


WORDCLOUD_RUN = r"""
import sys, numpy as np
from PIL import Image
from wordcloud import WordCloud
freq_file, mask_file, width, height, out, seed = sys.argv[1:]
freqs = {}
for line in open(freq_file, encoding="utf-8"):
    word, count = line.rstrip("\n").rsplit(":", 1)
    freqs[word] = int(count)
grey = np.array(Image.open(mask_file).convert("RGB").resize((int(width), int(height)), Image.NEAREST))[:, :, 0]
mask = np.where(grey >= 186, 0, 255).astype(np.uint8)  # wordcloud draws where the mask is not white
cloud = WordCloud(width=int(width), height=int(height), mask=mask, background_color="white",
                  max_words=len(freqs), random_state=int(seed)).generate_from_frequencies(freqs)
cloud.to_file(out)
print(len(cloud.layout_))
"""


def side_by_side(left, right, labels, out):
    a = Image.open(left).convert("RGB")
    b = Image.open(right).convert("RGB")
    scale = 0.5
    size = (int(a.width * scale), int(a.height * scale))
    a = a.resize(size, Image.LANCZOS)
    b = b.resize(size, Image.LANCZOS)
    sheet = Image.new("RGB", (size[0] * 2 + 12, size[1] + 22), "white")
    sheet.paste(a, (0, 22))
    sheet.paste(b, (size[0] + 12, 22))
    draw = ImageDraw.Draw(sheet)
    draw.text((4, 4), labels[0], fill="black")
    draw.text((size[0] + 16, 4), labels[1], fill="black")
    sheet.save(out, optimize=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--text", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--words", type=int, default=300)
    parser.add_argument("--masks", default="Heart,Moon,Star")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seeds", type=int, default=1,
                        help="seeds 1..N of both programs; placed and coverage are the means over them")
    parser.add_argument("--set", action="append", default=[], metavar="CONTROL=VALUE",
                        help="a setting for Quillmark's renders, after the amount (may be repeated)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    work = tempfile.mkdtemp(prefix="quillmark-compare-")
    env = dict(os.environ)
    env.update({"QUILLMARK_DATA": work + "/data", "QUILLMARK_DOCUMENTS": work + "/docs",
                "QUILLMARK_WORK": work + "/work", "QT_QPA_PLATFORM": "offscreen"})

    # The words: the program's chosen words of the text, common words left out.
    listing, _, _ = run_timed([args.cli, "words", args.text, "--chosen", str(args.words * 4)], env)
    chosen = [line.split("\t", 1) for line in listing.splitlines() if "\t" in line][:args.words]
    if len(chosen) < args.words:
        sys.exit("the text gives only %d words" % len(chosen))
    freq_file = work + "/words.txt"
    with open(freq_file, "w", encoding="utf-8") as f:
        for count, word in chosen:
            f.write("%s:%s\n" % (word, count))
    print("words: the %d most frequent words of %s that are not common words (%s ... %s)"
          % (len(chosen), os.path.basename(args.text), chosen[0][1], chosen[-1][1]))

    rows = []
    for name in args.masks.split(","):
        ours = "%s/quillmark_%s.png" % (work, name)
        placed_list = "%s/quillmark_%s.tsv" % (work, name)
        theirs = "%s/wordcloud_%s.png" % (work, name)
        mask_file = "%s/data/Masks/m_%s.jpg" % (work, name)
        q_time = w_time = q_cpu = w_cpu = float("inf")
        q_placed, w_placed, q_cover, w_cover = [], [], [], []
        # Seed 1 last, so that its pictures stay for the side-by-side sheet.
        for seed in list(range(2, args.seeds + 1)) + [1]:
            for _ in range(args.runs if seed == 1 else 1):
                _, t, cpu = run_timed([args.cli, "render", "--text", freq_file, "--mask", name, "--seed", str(seed),
                                       "--quiet", "--set", "AmountBar=%d" % args.words]
                                      + [a for setting in args.set for a in ("--set", setting)]
                                      + ["--out", ours, "--words-out", placed_list],
                                      env)
                if seed == 1:
                    q_time, q_cpu = min(q_time, t), min(q_cpu, cpu)
            with open(placed_list, encoding="utf-8") as f:
                q_placed.append(sum(1 for line in f if line.strip()) - 1)  # a header line
            width, height = Image.open(ours).size
            for _ in range(args.runs if seed == 1 else 1):
                out, t, cpu = run_timed(["/usr/bin/python3", "-c", WORDCLOUD_RUN, freq_file, mask_file, str(width),
                                         str(height), theirs, str(seed)], env)
                if seed == 1:
                    w_time, w_cpu = min(w_time, t), min(w_cpu, cpu)
            w_placed.append(int(out.strip().splitlines()[-1]))
            shape = shape_of(mask_file, (width, height))
            q_cover.append(coverage(ours, shape))
            w_cover.append(coverage(theirs, shape))
        rows.append((name, "Quillmark", q_placed, q_cover, q_time, q_cpu))
        rows.append((name, "wordcloud", w_placed, w_cover, w_time, w_cpu))
        q_placed, w_placed = q_placed[-1], w_placed[-1]
        side_by_side(ours, theirs, ("Quillmark: %d words" % q_placed, "wordcloud: %d words" % w_placed),
                     "%s/%s.png" % (args.out, name.lower()))

    table = ["%-8s %-10s %7s %9s %8s %8s" % ("mask", "program", "placed", "coverage", "wall s", "cpu s")]
    if args.seeds > 1:
        table[0] += "   seeds 1-%d: placed, coverage mean (lowest)" % args.seeds
    for name, program, placed, cover, seconds, cpu in rows:
        line = "%-8s %-10s %4d/%-3d %9.3f %8.2f %8.2f" % (name, program, placed[-1], args.words, cover[-1], seconds, cpu)
        if args.seeds > 1:
            line += "   %6.1f %9.3f (%.3f)" % (sum(placed) / len(placed), sum(cover) / len(cover), min(cover))
        table.append(line)
    print("\n".join(table))
    with open(args.out + "/table.txt", "w") as f:
        f.write("\n".join(table) + "\n")


if __name__ == "__main__":
    main()
