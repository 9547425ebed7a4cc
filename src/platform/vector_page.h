#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

namespace qm {

// A stretch of a text drawn by one font: the text's own font, or the installed
// font that font fallback found for characters the text's font lacks. The
// glyphs are the shaped result (ligatures, conjuncts, marks in place), so a
// writer that draws glyphs shows what the picture shows.
struct VectorRun {
    QString text;         // the characters the run draws
    QString family;       // the font that draws them
    QString style;        // that face's style name ("Book", "Bold")
    bool ownFont = false; // the face is the one the text's font gives (no fallback)
    double x = 0;         // where the run starts along the baseline, pixels from the text's left edge
    std::vector<std::uint32_t> glyphs; // glyph numbers in that face
    std::vector<QPointF> positions;    // of each glyph's origin, pixels from the text's left baseline point
    // A face whose glyphs are pictures (colour emoji) has no outlines to
    // embed: the run comes drawn as a picture, at a device pixel ratio above
    // 1 so it stays sharp when enlarged, with its top-left corner at
    // `pictureCorner` (pixels from the text's left baseline point).
    QImage picture;
    QPointF pictureCorner;
};

// One text run of a vector page, placed as the word drawing places it: the
// unrotated text's top-left corner lands on (left, top) after the text is
// turned by `angle` degrees (clockwise) about that corner.
struct VectorText {
    QString text;
    QString family;
    double pixelSize = 12;  // em size in picture pixels (points × 96 / 72)
    bool bold = false;      // weight 800
    bool italic = false;
    std::uint32_t colour = 0; // RGB colour value, red in the low byte
    double left = 0;        // picture pixels
    double top = 0;
    double angle = 0;       // degrees, positive turns clockwise
    double ascent = 0;      // picture pixels from the top of the text box to the baseline
    // The text font by font, in reading order; empty when the writer is to
    // draw `text` in `family` as it stands.
    std::vector<VectorRun> runs;
};

// A picture as vector drawing: a background rectangle and text runs.
struct VectorPage {
    int width = 0;  // picture pixels
    int height = 0;
    std::uint32_t background = 0xFFFFFFu; // RGB colour value
    std::vector<VectorText> texts;
};

struct PdfInfo {
    QString title;
    QString subject;
    QString keywords;
};

// Writers: false with a reason naming the file when it cannot be written. Each
// writes to a temporary file that replaces the target only when complete.

// An enhanced metafile (libEMF): one text record per text, or per font run of
// a text that needs more than its own font, fonts by family with
// escapement and orientation in tenths of a degree; the frame is the picture's
// size on libEMF's reference device (1024 × 768 px = 320 × 240 mm).
bool WriteEmf(const VectorPage& page, const QString& path, QString* error);

// A one-page PDF (cairo): page size pageWidthPt × pageHeightPt points, the
// picture drawn at 96 pixels per inch, fonts embedded, the document
// information set, the words as real text; a text with runs is drawn as
// their shaped glyphs in the fonts that draw them.
bool WritePdf(const VectorPage& page, double pageWidthPt, double pageHeightPt, const PdfInfo& info,
              const QString& path, QString* error);

// An SVG document: words as <text> elements with font, size, colour and rotation.
bool WriteSvg(const VectorPage& page, const QString& path, QString* error);

} // namespace qm
