#include "core/engine/word_glyphs.h"

#include "core/colour/word_colour.h"
#include "core/engine/word_drawing.h"

#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace qm {

namespace {

bool sameFace(const QRawFont& a, const QRawFont& b)
{
    return a.familyName() == b.familyName() && a.styleName() == b.styleName() && a.weight() == b.weight()
           && a.style() == b.style();
}

// How much finer than the picture a run of picture glyphs is drawn for a
// document, which may be enlarged.
constexpr int kRunPictureRatio = 4;

// Colour emoji fonts keep their glyphs as bitmaps (CBDT with its index CBLC,
// or sbix), not outlines. A table is copied out of the font to be looked at,
// and a bitmap table runs to megabytes: each face is asked once.
bool glyphsArePictures(const QRawFont& face)
{
    static QMutex lock;
    static QHash<QString, bool> known;
    const QString key = face.familyName() + QChar(0) + face.styleName();
    const QMutexLocker hold(&lock);
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const bool pictures = !face.fontTable("CBLC").isEmpty() || !face.fontTable("sbix").isEmpty();
    known.insert(key, pictures);
    return pictures;
}

// The glyph runs drawn as one picture, as the picture's drawing shows them,
// and its top-left corner in layout coordinates.
QImage drawnRuns(const QList<QGlyphRun>& runs, QColor pen, QPointF* corner)
{
    QRectF box;
    for (const QGlyphRun& g : runs)
        box |= g.boundingRect();
    const QRect whole = box.toAlignedRect();
    *corner = whole.topLeft();
    if (whole.isEmpty())
        return {};
    QImage picture(whole.size() * kRunPictureRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(kRunPictureRatio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(pen);
    p.translate(-whole.topLeft());
    for (const QGlyphRun& g : runs)
        p.drawGlyphRun(QPointF(0, 0), g);
    return picture;
}

// A stretch of the text [from, to) and the face that draws it.
struct Span {
    qsizetype from = 0;
    qsizetype to = 0;
    QRawFont face;
};

// The characters grouped by the face that draws them, never splitting a
// grapheme cluster: a mark stays with its base even where fallback took the base.
std::vector<Span> spansByFace(const QTextLayout& layout, const QString& text)
{
    std::vector<Span> spans;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
        const QList<QGlyphRun> runs = layout.glyphRuns(static_cast<int>(start), static_cast<int>(end - start));
        const QRawFont face = runs.isEmpty() ? QRawFont() : runs.front().rawFont();
        if (!spans.empty() && (!face.isValid() || !spans.back().face.isValid() || sameFace(spans.back().face, face))) {
            // A cluster without glyphs of its own (a joiner) goes with its neighbour.
            spans.back().to = end;
            if (!spans.back().face.isValid())
                spans.back().face = face;
        } else {
            spans.push_back({start, end, face});
        }
        start = end;
    }
    return spans;
}

} // namespace

std::vector<VectorRun> WordFontRuns(const DrawingFont& font, const QString& text)
{
    std::vector<VectorRun> runs;
    if (text.isEmpty())
        return runs;
    const QFont qfont = MakeFont(font, Antialias::On);
    const QRawFont own = QRawFont::fromFont(qfont);
    QTextLayout layout(text, qfont);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return runs;
    const double baseline = line.y() + line.ascent();
    for (const Span& span : spansByFace(layout, text)) {
        VectorRun run;
        run.text = text.mid(span.from, span.to - span.from);
        run.family = span.face.familyName();
        run.style = span.face.styleName();
        run.ownFont = !span.face.isValid() || (own.isValid() && sameFace(span.face, own));
        double left = std::numeric_limits<double>::max();
        const QList<QGlyphRun> glyphRuns =
            layout.glyphRuns(static_cast<int>(span.from), static_cast<int>(span.to - span.from));
        if (span.face.isValid() && glyphsArePictures(span.face)) {
            QPointF corner;
            run.picture = drawnRuns(glyphRuns, ToQColor(font.colour), &corner);
            run.pictureCorner = QPointF(corner.x(), corner.y() - baseline);
        }
        for (const QGlyphRun& g : glyphRuns) {
            const QList<quint32> ids = g.glyphIndexes();
            const QList<QPointF> positions = g.positions();
            for (qsizetype i = 0; i < ids.size() && i < positions.size(); ++i) {
                run.glyphs.push_back(ids[i]);
                run.positions.emplace_back(positions[i].x(), positions[i].y() - baseline);
                left = std::min(left, positions[i].x());
            }
        }
        run.x = run.glyphs.empty() ? 0.0 : left;
        if (run.family.isEmpty())
            run.family = font.family;
        runs.push_back(std::move(run));
    }
    return runs;
}

} // namespace qm
