/*
 * Turns stroke text into MaskStroke values and replays them through the editor's own press, move
 * and release functions. Parsing is all or nothing: the first bad line ends it and no strokes are
 * returned, so a caller that draws only a parsed result never draws half a text.
 */
#include "core/mask/mask_strokes.h"

#include "core/mask/mask_editor.h"
#include "core/state/quillmark.h"

#include <QRegularExpression>

namespace qm {

namespace {

std::optional<MaskStroke> parseStroke(const QStringList& words, int minThickness, int maxThickness, QString* why)
{
    MaskStroke stroke;
    if (words.size() < 5) {
        *why = QStringLiteral("a stroke needs a pen, a band, a thickness and at least two points");
        return std::nullopt;
    }
    if (words[0] != u"draw" && words[0] != u"erase") {
        *why = QStringLiteral("\"%1\" is neither draw nor erase").arg(words[0]);
        return std::nullopt;
    }
    stroke.erase = words[0] == u"erase";
    if (words[1] != u"1" && words[1] != u"2") {
        *why = QStringLiteral("the band must be 1 or 2, not \"%1\"").arg(words[1]);
        return std::nullopt;
    }
    stroke.band = words[1].toInt();
    bool ok = false;
    stroke.thickness = words[2].toInt(&ok);
    if (!ok || stroke.thickness < minThickness || stroke.thickness > maxThickness) {
        *why = QStringLiteral("the thickness must be a number from %1 to %2, not \"%3\"")
                   .arg(minThickness)
                   .arg(maxThickness)
                   .arg(words[2]);
        return std::nullopt;
    }
    // Points start at the fourth word. "10,20" is one point, but "10, 20" splits at the blank into
    // two words and fails on "10,". Coordinates are not checked against the picture's size, and
    // negative ones are accepted.
    for (qsizetype k = 3; k < words.size(); ++k) {
        const QStringList xy = words[k].split(u',');
        bool okX = false;
        bool okY = false;
        // Without exactly two parts the flags stay false, so "5" and "1,2,3" are refused below.
        const int x = xy.size() == 2 ? xy[0].toInt(&okX) : 0;
        const int y = xy.size() == 2 ? xy[1].toInt(&okY) : 0;
        if (!okX || !okY) {
            *why = QStringLiteral("\"%1\" is not a point x,y").arg(words[k]);
            return std::nullopt;
        }
        stroke.points.emplace_back(x, y);
    }
    return stroke;
}

} // namespace

std::optional<std::vector<MaskStroke>> ParseMaskStrokes(const QString& text, QString* error)
{
    // The pen's range is PenThickBar's.
    constexpr int kMinThickness = 10;
    constexpr int kMaxThickness = 100;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    std::vector<MaskStroke> strokes;
    const QStringList lines = text.split(u'\n');
    // Skipped lines are counted as well, so the number in the message is the line's place in the
    // whole text. Text with only blank lines and remarks gives an empty list, not an error.
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QString why;
        const std::optional<MaskStroke> stroke =
            parseStroke(line.split(blanks, Qt::SkipEmptyParts), kMinThickness, kMaxThickness, &why);
        if (!stroke) {
            *error = QStringLiteral("line %1: %2").arg(n + 1).arg(why);
            return std::nullopt;
        }
        strokes.push_back(*stroke);
    }
    return strokes;
}

// Each stroke needs at least one point, as front() is taken unchecked; parsed strokes have two or
// more. Every stroke also adds its own undo step and writes the mask file once.
void DrawMaskStrokes(Quillmark& q, const std::vector<MaskStroke>& strokes)
{
    for (const MaskStroke& s : strokes) {
        (s.erase ? q.CBErase : q.CBPen).setChecked(true);
        (s.band == 2 ? q.RBMask2 : q.RBMask1).setChecked(true);
        // Set before the moves, because each drawn line reads its width from PenThickBar.
        q.PenThickBar.setPosition(s.thickness);
        MaskViewMouseDown(q, s.points.front());
        for (std::size_t k = 1; k < s.points.size(); ++k)
            MaskViewMouseMove(q, s.points[k]);
        MaskViewMouseUp(q);
    }
}

} // namespace qm
