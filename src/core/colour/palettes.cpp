#include "core/colour/palettes.h"

#include "core/state/quillmark.h"

namespace qm {

// Placeholder palette rules; the colour subsystem replaces them.
void ApplyCustomColors(Quillmark& q) {}
void ReadPaletteList(Quillmark& q) {}
void GIFPalette(Quillmark& q, Control* sender) {}

} // namespace qm
