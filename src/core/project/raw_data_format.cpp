/*
 * Turns placed words into plain text lines and parses such lines back into words. RawDataLines
 * shapes its fields with ColourToHex and quoted; ParseRawDataLines undoes that with
 * SplitQuotedFields and HexToColour. Neither touches a file or the picture, so a caller must look
 * at `valid` before it uses the words.
 */
#include "core/project/raw_data_format.h"

#include "platform/rounding.h"

namespace qm {

QString ColourToHex(std::uint32_t rgb)
{
    const std::uint32_t r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    return QStringLiteral("%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<std::uint32_t> HexToColour(const QString& hex)
{
    bool ok = false;
    const std::uint32_t v = hex.toUInt(&ok, 16);
    // The length and sign tests are needed because toUInt alone would also take "FFF" or "+12345".
    if (!ok || hex.size() != 6 || hex.startsWith(u'+') || hex.startsWith(u'-'))
        return std::nullopt;
    // Swaps the outer bytes, as the text has red first: "FF8000" is read as 0xFF8000 and becomes
    // 0x0080FF.
    return ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
}

namespace {

QString quoted(QString text)
{
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

} // namespace

QStringList RawDataLines(std::uint32_t background, int width, int height, const std::vector<TPlaced>& placed,
                         int placedCount, const std::function<QString(int fontIndex)>& fontName)
{
    QStringList lines{ColourToHex(background), QString::number(width), QString::number(height)};
    // Starts at 1 because element 0 is unused, and the second test stops a count larger than the
    // vector.
    for (int n = 1; n <= placedCount && n < static_cast<int>(placed.size()); ++n) {
        const TPlaced& e = placed[static_cast<size_t>(n)];
        lines.append(QStringList{QString::number(n), QString::number(e.X), QString::number(e.Y),
                                 quoted(ColourToHex(e.Color)), quoted(e.Text), QString::number(e.Count),
                                 QString::number(e.FontIndex), quoted(fontName(e.FontIndex)),
                                 QString::number(e.FontSize), QString::number(roundEven(e.Angle))}
                         .join(u','));
    }
    return lines;
}

QStringList SplitQuotedFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool inQuotes = false;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c != u'"') {
                field += c;
                continue;
            }
            // The doubled quote must be tested first; a quote then closes the field only before a
            // comma or the line's end. So "a""b" gives a"b, and in "a "b" c" both inner quotes
            // stay.
            if (i + 1 < n && line[i + 1] == u'"') { // a doubled quote
                field += c;
                ++i;
            } else if (i + 1 == n || line[i + 1] == u',') { // the closing quote
                inQuotes = false;
            } else { // a lone quote inside the field, as older files wrote it
                field += c;
            }
            continue;
        }
        if (c == u',') {
            fields.append(field);
            field.clear();
        } else if (c == u'"' && field.isEmpty()) {
            inQuotes = true;
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so an empty line still gives one empty field.
    fields.append(field);
    return fields;
}

RawDataContent ParseRawDataLines(const QStringList& lines)
{
    RawDataContent content;
    if (lines.size() < 3)
        return content;
    bool ok = true;
    // A first line of another length leaves the background white; six characters that are no
    // colour end the parse as invalid.
    if (lines[0].size() == 6) {
        const auto c = HexToColour(lines[0]);
        if (!c)
            return content;
        content.background = *c;
    }
    bool isInt = false;
    const int w = lines[1].toInt(&isInt);
    if (isInt)
        content.width = w;
    const int h = lines[2].toInt(&isInt);
    if (isInt)
        content.height = h;

    // Five lines make three elements: the unused 0, then lines[3] in element 1 and lines[4] in
    // element 2.
    content.words.resize(static_cast<size_t>(lines.size() - 3 + 1));
    for (qsizetype k = 3; k < lines.size() && ok; ++k) {
        const QStringList f = SplitQuotedFields(lines[k]);
        // The word number and font name, f[0] and f[7], must be present but are not read: a word's
        // place follows from the line order.
        if (f.size() < 10)
            return content;
        TPlaced& e = content.words[static_cast<size_t>(k - 2)];
        bool a = false, b = false, c = false, d = false, g = false, angleOk = false;
        e.X = f[1].toInt(&a);
        e.Y = f[2].toInt(&b);
        e.Count = f[5].toInt(&c);
        e.FontIndex = f[6].toInt(&d);
        e.FontSize = f[8].toInt(&g);
        e.Angle = f[9].toFloat(&angleOk);
        e.Text = f[4];
        ok = a && b && c && d && g && angleOk;
        if (f[3].size() == 6) {
            const auto colour = HexToColour(f[3]);
            ok = ok && colour.has_value();
            e.Color = colour.value_or(0xFFFFFFu);
        } else {
            e.Color = 0xFFFFFFu;
        }
    }
    content.valid = ok;
    return content;
}

} // namespace qm
