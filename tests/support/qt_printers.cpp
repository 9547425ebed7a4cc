/*
 * Writes Qt values into test messages in a short form that shows where two values differ. Text and
 * bytes share printEscaped, which makes invisible characters readable; geometry and colours print
 * their numbers, and pictures a digest of their pixels.
 */
#include "support/qt_printers.h"

#include <QCryptographicHash>

#include <iomanip>
#include <ostream>

namespace {

// Printable ASCII as it stands, everything else as a C escape, so that line
// ends, blanks at the ends and stray bytes show.
void printEscaped(std::ostream& os, char16_t c)
{
    switch (c) {
    case u'"':
        os << "\\\"";
        return;
    case u'\\':
        os << "\\\\";
        return;
    case u'\r':
        os << "\\r";
        return;
    case u'\n':
        os << "\\n";
        return;
    case u'\t':
        os << "\\t";
        return;
    default:
        break;
    }
    if (c >= 0x20 && c < 0x7F) {
        os << static_cast<char>(c);
        return;
    }
    // std::hex stays set on a stream, so the flags are put back; otherwise the byte count after a
    // long array would print in hexadecimal.
    const std::ios::fmtflags flags = os.flags();
    if (c < 0x100)
        os << "\\x" << std::hex << std::setw(2) << std::setfill('0') << static_cast<unsigned>(c);
    else
        os << "\\u" << std::hex << std::setw(4) << std::setfill('0') << static_cast<unsigned>(c);
    os.flags(flags);
}

constexpr qsizetype kShownBytes = 256;

} // namespace

QT_BEGIN_NAMESPACE

void PrintTo(QStringView text, std::ostream* os)
{
    // UTF-8 for readers of the log, with the characters outside ASCII also
    // given by code, so that look-alike letters can be told apart.
    *os << '"' << text.toUtf8().toStdString() << '"';
    // Empty text counts as plain and prints as "" alone. Quotes and backslashes are plain too, so
    // they bring no second, escaped form by themselves.
    bool plain = true;
    for (QChar c : text)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (plain)
        return;
    *os << " (\"";
    for (QChar c : text)
        printEscaped(*os, c.unicode());
    *os << "\")";
}

void PrintTo(const QString& text, std::ostream* os)
{
    PrintTo(QStringView(text), os);
}

void PrintTo(const QChar& c, std::ostream* os)
{
    *os << '\'';
    printEscaped(*os, c.unicode());
    *os << '\'';
}

void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"';
    for (qsizetype i = 0; i < std::min(bytes.size(), kShownBytes); ++i)
        printEscaped(*os, static_cast<unsigned char>(bytes[i]));
    *os << '"';
    if (bytes.size() > kShownBytes)
        *os << "... (" << bytes.size() << " bytes)";
}

void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

void PrintTo(const QPointF& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}

void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << " x " << s.height();
}

void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ')';
}

void PrintTo(const QColor& c, std::ostream* os)
{
    // Without this an invalid colour would read as black.
    if (!c.isValid()) {
        *os << "QColor(invalid)";
        return;
    }
    *os << "QColor(" << c.red() << ", " << c.green() << ", " << c.blue() << ", alpha " << c.alpha() << ')';
}

void PrintTo(const QImage& image, std::ostream* os)
{
    if (image.isNull()) {
        *os << "QImage(null)";
        return;
    }
    // Two pictures that differ show different digests; the pixels themselves
    // would flood the log.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Hashes just the bytes that hold pixels, rounded up to whole bytes. Scan lines are padded to
    // 4 bytes and the padding may differ between equal pictures: 3 pixels of 24 bits use 9 of 12
    // bytes.
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                    static_cast<qsizetype>((image.width() * image.depth() + 7) / 8)));
    *os << "QImage(" << image.width() << " x " << image.height() << ", format " << static_cast<int>(image.format())
        << ", pixels " << hash.result().toHex().left(12).toStdString() << ')';
}

QT_END_NAMESPACE
