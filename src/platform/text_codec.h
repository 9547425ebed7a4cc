#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace qm {

// How a text file was (or is to be) encoded.
enum class TextEncoding {
    Ascii,      // no byte-order mark, only 7-bit bytes
    Utf8,       // no byte-order mark, valid UTF-8
    Utf8Bom,    // UTF-8 with byte-order mark
    Utf16LE,    // with byte-order mark FF FE
    Utf16BE,    // with byte-order mark FE FF
    Windows1252 // no byte-order mark and not valid UTF-8: the Windows "ANSI" code page
};

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Ascii;
};

// Decodes the bytes of a text file: a byte-order mark selects UTF-8 or UTF-16
// (little or big endian); without one, valid UTF-8 is read as UTF-8 and anything
// else as Windows-1252. Never fails: every byte sequence gives some text.
DecodedText decodeText(const QByteArray& bytes);

// Splits at CR LF, LF or CR. A final line end does not make an extra empty line.
QStringList splitLines(const QString& text);

// decodeText and splitLines in one step, the same lines without the whole
// decoded text in memory at once: a text needs little more than its lines.
struct DecodedLines {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Ascii;
    bool hasNul = false; // the text holds a NUL character: not a text file
};
DecodedLines decodeTextLines(const QByteArray& bytes);

// Joins lines with CR LF after each line and encodes them (UTF-16 and BOM'd UTF-8
// get their byte-order mark; Ascii and Utf8 are written as UTF-8 without one;
// Windows1252 maps unencodable characters to '?').
QByteArray encodeLines(const QStringList& lines, TextEncoding encoding = TextEncoding::Utf8);

// The encoding's name as the text editor shows it: "ANSI", "ASCII", "Unicode",
// "Unicode Big-Endian" or "UTF-8".
QString encodingName(TextEncoding encoding);

bool isValidUtf8(QByteArrayView bytes);
QString decodeWindows1252(const char* data, qsizetype size);
QByteArray encodeWindows1252(const QString& text);

} // namespace qm
