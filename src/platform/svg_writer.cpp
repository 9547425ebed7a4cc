/*
 * Writes a page of positioned texts as an SVG document. The markup is assembled in one string,
 * with a background rectangle first and then one element for each text, and is saved as UTF-8
 * through the atomic file writer, whose result is returned.
 */
#include "platform/vector_page.h"

#include "platform/atomic_save.h"

#include <QStringList>

namespace qm {

namespace {

QString hexColour(std::uint32_t rgb)
{
    // Red sits in the lowest byte, so 0x0000FF gives #ff0000.
    return QStringLiteral("#%1%2%3")
        .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

QString number(double v)
{
    // The decimal separator is a point whatever the user's locale, as SVG requires.
    return QString::number(v, 'f', 2);
}

// The text's font, then the fonts that fallback took for characters it lacks,
// so a viewer draws them with the same fonts where it has them.
QString families(const VectorText& t)
{
    QStringList names{t.family};
    for (const VectorRun& run : t.runs)
        if (!run.ownFont && !names.contains(run.family))
            names.append(run.family);
    return names.join(QStringLiteral(", "));
}

} // namespace

bool WriteSvg(const VectorPage& page, const QString& path, QString* error)
{
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" height=\"%2\" "
                          "viewBox=\"0 0 %1 %2\">\n")
               .arg(page.width)
               .arg(page.height);
    // SVG paints in document order, so the background has to come before the texts.
    svg += QStringLiteral("<rect x=\"0\" y=\"0\" width=\"%1\" height=\"%2\" fill=\"%3\"/>\n")
               .arg(page.width)
               .arg(page.height)
               .arg(hexColour(page.background));
    for (const VectorText& t : page.texts) {
        // Rotation turns about the text's top left corner, since the translation moves the origin
        // there first. SVG places text by its baseline, hence y is the ascent. The values go in
        // through one arg call, so a percent sign in a font name is not taken for a placeholder.
        svg += QStringLiteral("<text transform=\"translate(%1 %2) rotate(%3)\" x=\"0\" y=\"%4\" font-family=\"%5\" "
                              "font-size=\"%6\" font-weight=\"%7\" font-style=\"%8\" fill=\"%9\" "
                              "xml:space=\"preserve\">")
                   .arg(number(t.left), number(t.top), number(t.angle), number(t.ascent), families(t).toHtmlEscaped(),
                        number(t.pixelSize), t.bold ? QStringLiteral("800") : QStringLiteral("normal"),
                        t.italic ? QStringLiteral("italic") : QStringLiteral("normal"), hexColour(t.colour));
        svg += t.text.toHtmlEscaped();
        svg += QStringLiteral("</text>\n");
    }
    svg += QStringLiteral("</svg>\n");

    return writeFileAtomically(path, svg.toUtf8(), error);
}

} // namespace qm
