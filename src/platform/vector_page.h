#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace qm {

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

// An enhanced metafile (libEMF): one text record per run, fonts by family with
// escapement and orientation in tenths of a degree; the frame is the picture's
// size on libEMF's reference device (1024 × 768 px = 320 × 240 mm).
bool WriteEmf(const VectorPage& page, const QString& path, QString* error);

// A one-page PDF (cairo): page size pageWidthPt × pageHeightPt points, the
// picture drawn at 96 pixels per inch, fonts embedded, the document
// information set, the words as real text.
bool WritePdf(const VectorPage& page, double pageWidthPt, double pageHeightPt, const PdfInfo& info,
              const QString& path, QString* error);

// An SVG document: words as <text> elements with font, size, colour and rotation.
bool WriteSvg(const VectorPage& page, const QString& path, QString* error);

} // namespace qm
