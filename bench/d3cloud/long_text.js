// Writes a novel-sized English-like text for the benchmarks: about 200,000
// words in lines of prose, the most common English words first and invented
// words after them, with Zipf-distributed frequencies as in real books. The
// same seed gives the same text.
//
// Usage: node long_text.js OUT.txt [WORDS] [SEED]

"use strict";
const fs = require("fs");

const [out, wordsText, seedText] = process.argv.slice(2);
if (!out) {
  console.error("usage: node long_text.js OUT.txt [WORDS] [SEED]");
  process.exit(2);
}
const total = Number(wordsText || 200000);
let seed = Number(seedText || 7) >>> 0;
function random() {
  seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
  return seed / 4294967296;
}

const common = (
  "the of and to a in that he was it his i with as had for you be at her on she not " +
  "but him is they by all from have my said this which were one so me we an there their " +
  "would no what if been when them or who are could very into then out up more do will " +
  "did your man now little than about like some time only before any upon our over these " +
  "know can must see such much well should good after down made little how again great " +
  "never old way way long day eyes house hand face night room door heart voice life world " +
  "moment mind father mother thought looked nothing something himself herself away last " +
  "young first come came went think love told head without asked place round three still"
).split(" ");
const onsets = ["b", "c", "d", "f", "g", "h", "l", "m", "n", "p", "r", "s", "t", "w", "st", "tr", "br", "gr"];
const vowels = ["a", "e", "i", "o", "u", "ea", "ou", "ai"];
const codas = ["", "n", "r", "s", "t", "d", "l", "m", "nd", "st", "ng"];
const vocabulary = [...new Set(common)];
const seen = new Set(vocabulary);
while (vocabulary.length < 12000) {
  let w = "";
  const syllables = 1 + Math.floor(random() * 3);
  for (let s = 0; s < syllables; ++s)
    w += onsets[Math.floor(random() * onsets.length)] + vowels[Math.floor(random() * vowels.length)];
  w += codas[Math.floor(random() * codas.length)];
  if (!seen.has(w)) {
    seen.add(w);
    vocabulary.push(w);
  }
}

// Zipf's law: the word of rank r has weight 1 / r^1.07.
const cumulative = [];
let sum = 0;
for (let r = 1; r <= vocabulary.length; ++r) cumulative.push((sum += 1 / Math.pow(r, 1.07)));
function pick() {
  const x = random() * sum;
  let lo = 0, hi = cumulative.length - 1;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (cumulative[mid] < x) lo = mid + 1;
    else hi = mid;
  }
  return vocabulary[lo];
}

const lines = [];
let sentenceStart = true;
for (let written = 0; written < total; ) {
  const words = [];
  const length = 8 + Math.floor(random() * 8);
  for (let k = 0; k < length && written < total; ++k, ++written) {
    let w = pick();
    if (sentenceStart) w = w[0].toUpperCase() + w.slice(1);
    sentenceStart = random() < 0.07;
    words.push(sentenceStart ? w + "." : random() < 0.06 ? w + "," : w);
  }
  lines.push(words.join(" "));
}
fs.writeFileSync(out, lines.join("\n") + "\n");
