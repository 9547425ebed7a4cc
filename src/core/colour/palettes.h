#pragma once

namespace qm {

class Quillmark;
class Control;

// Copies the personal colours into the palette table (before a run with
// personal colours, and before each source of a multiple-source run).
void ApplyCustomColors(Quillmark& q);
// Reads ColoursFolder's palette files into GifColorBox.
void ReadPaletteList(Quillmark& q);
// Reads the palette chosen in GifColorBox into the palette table.
void GIFPalette(Quillmark& q, Control* sender);

} // namespace qm
