// d3-cloud under node, the whole process of one picture: read a list of words
// with their counts, lay them out with d3-cloud on a canvas of the given size,
// draw them and write the picture as PNG. The canvas is @napi-rs/canvas (Skia,
// shipped prebuilt in its npm package).
//
// Usage: node cloud.js WORDS.tsv WIDTH HEIGHT OUT.png [SEED]
//   WORDS.tsv: COUNT<TAB>WORD lines, most frequent first (quillmark-cli words --chosen N)

"use strict";
const fs = require("fs");
const cloud = require("d3-cloud");
const { createCanvas } = require("@napi-rs/canvas");

const [wordsFile, widthText, heightText, out, seedText] = process.argv.slice(2);
if (!out) {
  console.error("usage: node cloud.js WORDS.tsv WIDTH HEIGHT OUT.png [SEED]");
  process.exit(2);
}
const width = Number(widthText), height = Number(heightText);

// A small seeded generator, so that a seed gives the same picture.
let seed = Number(seedText || 1) >>> 0;
function random() {
  seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
  return seed / 4294967296;
}

const words = fs.readFileSync(wordsFile, "utf8").split("\n").filter(Boolean).map((line) => {
  const [count, text] = line.split("\t");
  return { text, count: Number(count) };
});
if (words.length === 0) {
  console.error(`no words in ${wordsFile}`);
  process.exit(1);
}
const counts = words.map((w) => w.count);
const most = Math.max(...counts), least = Math.min(...counts);
// Font sizes by the square root of the count, the usual d3-cloud scale.
const smallest = Math.max(8, Math.round(height / 90)), largest = Math.round(height / 7);
const sizeOf = (count) =>
  smallest + (largest - smallest) * Math.sqrt(most > least ? (count - least) / (most - least) : 1);
const colours = ["#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b", "#e377c2", "#7f7f7f"];

cloud()
  .size([width, height])
  .canvas(() => createCanvas(1, 1))
  .words(words)
  .padding(1)
  .random(random)
  .rotate(() => (random() < 0.5 ? 0 : 90))
  .font("DejaVu Sans")
  .fontSize((d) => sizeOf(d.count))
  .on("end", (placed) => {
    const canvas = createCanvas(width, height);
    const context = canvas.getContext("2d");
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, width, height);
    context.textAlign = "center";
    placed.forEach((d, i) => {
      context.save();
      context.translate(width / 2 + d.x, height / 2 + d.y);
      context.rotate((d.rotate * Math.PI) / 180);
      context.font = `${d.size}px "${d.font}"`;
      context.fillStyle = colours[i % colours.length];
      context.fillText(d.text, 0, 0);
      context.restore();
    });
    fs.writeFileSync(out, canvas.toBuffer("image/png"));
    console.error(`${placed.length} words placed of ${words.length}; picture written to ${out}`);
  })
  .start();
