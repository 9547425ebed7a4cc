#pragma once

#include "platform/text_codec.h"

#include <QString>
#include <QStringList>

namespace qm {

// The lines of a text file as the program reads them.
struct TextFileLines {
    bool ok = false;
    QStringList lines;
    TextEncoding encoding = TextEncoding::Ascii;
    QString error; // why the file could not be read, naming the file
};

// The largest text file read into memory; larger ones are for the supersize tool.
constexpr qint64 kMaxTextFileBytes = 256LL * 1024 * 1024;

// Reads and decodes a text file (byte-order mark, else UTF-8, else Windows-1252)
// and splits it into lines. Fails with a message naming the file when it cannot
// be opened, is larger than `maxBytes`, or holds NUL characters (not a text).
TextFileLines readTextFileLines(const QString& path, qint64 maxBytes = kMaxTextFileBytes);

// Writes lines with CR LF through a temporary file that replaces `path` when
// complete. False with a message naming the file on failure.
bool writeTextFileLines(const QString& path, const QStringList& lines, TextEncoding encoding, QString* error);

} // namespace qm
