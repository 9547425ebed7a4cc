#pragma once

namespace qm {

class Quillmark;
class Control;

// Copies the first CustomBar personal colours into the palette table (before a
// run with personal colours, and before each source of a multiple-source run);
// BackColorBar and BackPanel are left alone.
void ApplyCustomColors(Quillmark& q);
// Lists the *.gif files of ColoursFolder, sorted by name, into PaletteNames and
// GifColorBox; BackgroundIndex becomes 1 and entry 0 is selected.
void ReadPaletteList(Quillmark& q);
// Reads the palette chosen in GifColorBox into the palette table (its colours
// without pure black and white, then white and black). A file that cannot be
// read gives an error message and leaves the table as it was. Outside the
// educational layout (EducationalLayout) the background follows (white stays white, else black)
// and the finished picture is recoloured.
void GIFPalette(Quillmark& q, Control* sender);
// Shows the palette table (1 to PaletteCount + 2) in the colour strip EditImg.
void DrawPaletteStrip(Quillmark& q);

} // namespace qm
