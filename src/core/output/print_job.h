#pragma once

// Prints a picture on a paged device - a printer or a PDF writer - as the
// print options ask: the page image of print_layout.h cut into n x n tiles,
// one tile per sheet, each enlarged to fill the sheet's printable area.

#include "core/output/print_layout.h"

#include <QString>

class QImage;
class QPagedPaintDevice;

namespace qm {

// The printer's document title.
inline constexpr const char* kPrintDocumentTitle = "Quillmark Print";

// Gives `device` the paper orientation of the options. Call it before the
// printable size is read (and, for a printer, before its dialog is shown).
void SetPrintOrientation(QPagedPaintDevice& device, const PrintOptions& options);

// Prints `picture` on `device`, whose printable area (width() x height() in
// device pixels) must already be in the chosen orientation: the sheets come out
// column by column, top to bottom within a column, each tile centred and scaled
// to fit its sheet without margins. False with a reason when there is no
// picture or the device cannot be painted on.
bool PrintBmp(QPagedPaintDevice& device, const QImage& picture, const PrintOptions& options, QString* error);

} // namespace qm
