/*
 * Converts between raw bytes and text or lines in the encodings a text file may have. Decoding
 * looks for a byte-order mark first, then tries ASCII, then strict UTF-8, and ends with
 * Windows-1252, which accepts any bytes. The line decoder follows the same order but splits byte
 * encodings before decoding them, to avoid building the whole text. The encoding it reports can be
 * given back to the encoder to write the lines in the same form.
 */
#include "platform/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qm {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. Unassigned bytes map
// to the C1 control of the same value, as Windows does.
// A row for each eight bytes, 0x80 to 0x9F.
// clang-format off
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

bool startsWith(const QByteArray& b, std::initializer_list<unsigned char> prefix)
{
    // Without the length test, the loop would read past the end of short input.
    if (b.size() < static_cast<qsizetype>(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : prefix)
        if (static_cast<unsigned char>(b[i++]) != c)
            return false;
    return true;
}

bool isAscii(QByteArrayView b)
{
    const char* p = b.data();
    const qsizetype n = b.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, p + i, 8);
        // The mask picks the top bit of each of the eight bytes; one set bit means a byte of 0x80
        // or more. The copy avoids an unaligned read.
        if (eight & 0x8080808080808080ull)
            return false;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            // Runs of ASCII are passed eight bytes at a time.
            std::uint64_t eight = 0;
            if (i + 8 <= n && (std::memcpy(&eight, p + i, 8), (eight & 0x8080808080808080ull) == 0))
                i += 8;
            else
                ++i;
            continue;
        }
        int extra;
        unsigned int cp;
        // The lead byte tells how many continuation bytes follow and supplies the top bits of the
        // code point.
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the data is invalid, and so is a following byte not
            // of the form 10xxxxxx.
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are invalid.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

QString decodeWindows1252(const char* data, qsizetype size)
{
    // One byte becomes exactly one UTF-16 unit, so the size is known beforehand.
    QString out(size, Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        o[i] = (c >= 0x80 && c <= 0x9F) ? QChar(kCp1252High[c - 0x80]) : QChar(char16_t(c));
    }
    return out;
}

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // Outside 0x80 to 0x9F, the codes up to 0xFF equal their bytes. Other units are looked up
        // in the table and become a question mark if absent; a character stored as a surrogate
        // pair gives two.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (kCp1252High[k] == u) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        out.append(mapped);
    }
    return out;
}

DecodedText decodeText(const QByteArray& bytes)
{
    // The marks must be tested first, since the bytes FF FE would otherwise end up as Windows-1252
    // characters.
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        QStringDecoder d(QStringDecoder::Utf8);
        return {d(bytes.mid(3)), TextEncoding::Utf8Bom};
    }
    if (startsWith(bytes, {0xFF, 0xFE})) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return {d(bytes.mid(2)), TextEncoding::Utf16LE};
    }
    if (startsWith(bytes, {0xFE, 0xFF})) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return {d(bytes.mid(2)), TextEncoding::Utf16BE};
    }
    // ASCII is also valid UTF-8, so it has to be tested before it to be reported by its own name.
    // Empty input counts as ASCII.
    if (isAscii(bytes))
        return {QString::fromLatin1(bytes), TextEncoding::Ascii};
    if (isValidUtf8(bytes))
        return {QString::fromUtf8(bytes), TextEncoding::Utf8};
    return {decodeWindows1252(bytes.constData(), bytes.size()), TextEncoding::Windows1252};
}

QStringList splitLines(const QString& text)
{
    // CR, LF and CR LF each end a line. A break at the very end adds no empty line: "a", CR LF,
    // "b", LF gives two lines, and empty text gives none.
    QStringList lines;
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c == u'\r' || c == u'\n') {
            lines.append(QString(p + start, i - start));
            if (c == u'\r' && i + 1 < n && p[i + 1].unicode() == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(QString(p + start, n - start));
    return lines;
}

DecodedLines decodeTextLines(const QByteArray& bytes)
{
    DecodedLines result;
    const bool utf16 = startsWith(bytes, {0xFF, 0xFE}) || startsWith(bytes, {0xFE, 0xFF});
    const bool bom8 = startsWith(bytes, {0xEF, 0xBB, 0xBF});
    const QByteArrayView body = QByteArrayView(bytes).sliced(bom8 ? 3 : 0);
    // Byte encodings split at the CR and LF bytes, which never occur inside a
    // UTF-8 sequence; anything else is decoded whole first.
    // A second byte-order mark is dropped by the whole decoding only.
    const bool bomTwice = bom8 && body.startsWith("\xEF\xBB\xBF");
    // UTF-16 cannot be split by bytes, because the value of a CR or LF byte may be half of another
    // character.
    if (utf16 || bomTwice || (bom8 && !isValidUtf8(body))) {
        const DecodedText decoded = decodeText(bytes);
        result.lines = splitLines(decoded.text);
        result.encoding = decoded.encoding;
        result.hasNul = decoded.text.contains(QChar(u'\0'));
        return result;
    }
    if (bom8)
        result.encoding = TextEncoding::Utf8Bom;
    else if (isAscii(bytes))
        result.encoding = TextEncoding::Ascii;
    else
        result.encoding = isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    // A zero byte is the NUL character in the three encodings left here, so the raw bytes can be
    // searched.
    result.hasNul = body.contains('\0');
    auto decode = [&result](const char* p, qsizetype n) {
        switch (result.encoding) {
        case TextEncoding::Ascii:
            return QString::fromLatin1(p, n);
        case TextEncoding::Windows1252:
            return decodeWindows1252(p, n);
        // Covers UTF-8 with and without a mark; the body no longer contains the mark.
        default:
            return QString::fromUtf8(p, n);
        }
    };
    const char* p = body.data();
    const qsizetype n = body.size();
    // The next CR and the next LF, each found by memchr, which looks at many
    // bytes at a time; most texts have no CR at all, and one search says so.
    auto next = [p, n](char c, qsizetype from) {
        const void* found = from < n ? std::memchr(p + from, c, static_cast<size_t>(n - from)) : nullptr;
        return found ? static_cast<const char*>(found) - p : n;
    };
    qsizetype start = 0;
    qsizetype cr = next('\r', 0);
    qsizetype lf = next('\n', 0);
    while (start < n) {
        // A position is searched again only once it has been passed. A result of n, meaning none
        // left, is never below start, so a missing kind of break costs a single search.
        cr = cr < start ? next('\r', start) : cr;
        lf = lf < start ? next('\n', start) : lf;
        qsizetype end = std::min(cr, lf);
        if (end == n)
            break;
        result.lines.append(decode(p + start, end - start));
        // With "a", CR, LF, "b" the CR is at 1 and the LF at 2: the line ends at 1, and the next
        // starts at 3. The test against n matters when a CR is the last byte, as n then equals end
        // + 1 without any LF there.
        if (end + 1 == lf && lf < n)
            ++end; // a CR right before the LF: CR LF ends one line
        start = end + 1;
    }
    // What follows the last break is a line of its own, though not when it is empty, as in
    // splitLines.
    if (start < n)
        result.lines.append(decode(p + start, n - start));
    return result;
}

// Every line gets a CR LF, the last one included, so splitting the result again returns the same
// list as long as no line contains a break itself.
QByteArray encodeLines(const QStringList& lines, TextEncoding encoding)
{
    QString joined;
    qsizetype total = 0;
    for (const QString& l : lines)
        total += l.size() + 2;
    joined.reserve(total);
    for (const QString& l : lines) {
        joined += l;
        joined += QStringLiteral("\r\n");
    }
    // The UTF-16 and marked UTF-8 forms start with the mark that decodeText looks for.
    switch (encoding) {
    case TextEncoding::Utf16LE: {
        QStringEncoder e(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return e(joined);
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder e(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        return e(joined);
    }
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + joined.toUtf8();
    case TextEncoding::Windows1252:
        return encodeWindows1252(joined);
    // ASCII shares the UTF-8 path, so a character beyond ASCII added to the lines is kept rather
    // than replaced.
    case TextEncoding::Ascii:
    case TextEncoding::Utf8:
        break;
    }
    return joined.toUtf8();
}

// Both UTF-8 forms share one name, so the encoding cannot be recovered from it.
QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Ascii:
        return QStringLiteral("ASCII");
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LE:
        return QStringLiteral("Unicode");
    case TextEncoding::Utf16BE:
        return QStringLiteral("Unicode Big-Endian");
    case TextEncoding::Windows1252:
        return QStringLiteral("ANSI");
    }
    // Reached only by a value outside the enumerators handled above.
    return QStringLiteral("ANSI");
}

} // namespace qm
