#pragma once

// The finished picture drawn again as vector graphics, word by word from the
// list of placed words: an enhanced metafile, a one-page PDF document, an SVG.

#include "core/engine/drawing_font.h"
#include "platform/vector_page.h"

#include <QSize>
#include <QString>

namespace qm {

class Quillmark;
class Control;

// How a vector surface places a word centred on a point:
// Metafile: straight and quarter-turned words 0.1 degree off (test on the
//   rounded degrees), the corner rounded to whole pixels;
// Pdf: the same adjustment tested on the degrees truncated, the corner
//   truncated toward zero;
// Smooth: the exact angle, the corner rounded (as antialiased words are drawn).
enum class VectorMember { Metafile, Pdf, Smooth };

// One word as a vector text run: `text` in `font`, centred on (centreX,
// centreY) picture pixels, turned by angleTenths (tenths of a degree,
// clockwise), its corner and angle set by `member`.
VectorText PlaceVectorWord(const DrawingFont& font, const QString& text, float angleTenths, float centreX,
                           float centreY, VectorMember member);

// The last run's picture as a vector page: CanvasWidth × CanvasHeight pixels,
// the background chosen as a redraw chooses it (sets BackgroundColour), then
// PlacedWords 1..PlacedCount; with BendBox on, each word's BentChars entries
// in its place (the word itself when it has none).
VectorPage MakeVectorPage(Quillmark& q, VectorMember member);

// The PDF page of a picture of width × height pixels, in points: each side ×
// 1.06 / √2, rounded (1200 × 800 → 899 × 600).
QSize PdfPageSize(int width, int height);

enum class VectorWrite {
    Written,
    NotReady, // no finished picture, or a redraw or another export holds RedrawBusy: nothing written
    Failed,   // `error` says why; no partial file replaces the target
};

// Draw the finished picture into `fileName` (used as given), holding
// RedrawBusy while drawing.
VectorWrite WriteMetafile(Quillmark& q, const QString& fileName, QString* error);
VectorWrite WritePdf(Quillmark& q, const QString& fileName, QString* error);
VectorWrite WriteSvgFile(Quillmark& q, const QString& fileName, QString* error);

// "Save as windows metafile": asks for a file, puts ".emf" in place of its last
// extension, checks the folder, writes the metafile (a warning box on failure)
// and then offers to install the picture's font.
void SaveMetafile(Quillmark& q, Control* sender);
// "Save as Acrobat file": the same with ".pdf", without the font offer.
void SaveAsPDFFile(Quillmark& q, Control* sender);
// "Save as SVG": the same with ".svg".
void SaveAsSvgFile(Quillmark& q, Control* sender);

// When the picture's face is not one of the system's fonts, asks whether to
// copy its TrueType file from FontsFolder into the user's font folder
// (~/.local/share/fonts); a file already there is left untouched.
void OfferFontInstall(Quillmark& q);

// The user's font folder the offer copies into.
QString UserFontFolder();

} // namespace qm
