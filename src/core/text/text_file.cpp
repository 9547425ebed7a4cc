/*
 * Carries text between disk and memory as lists of lines, with the encoding alongside. Reading
 * runs through a series of checks, and the first that fails returns at once with an error text, no
 * lines and ok still false. Writing encodes the lines and leaves the replacing of the file to
 * writeFileAtomically.
 */
#include "core/text/text_file.h"

#include "platform/atomic_save.h"

#include <QFile>
#include <QFileInfo>

namespace qm {

TextFileLines readTextFileLines(const QString& path, qint64 maxBytes)
{
    TextFileLines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Cannot open file \"%1\": %2").arg(path, file.errorString());
        return result;
    }
    // The size is checked on the open file; a pipe or device reports 0 and is
    // read only up to the limit.
    if (file.size() > maxBytes) {
        result.error = QStringLiteral("The file \"%1\" is too large to be read as a text (%2 MB); "
                                      "the supersize tool counts the words of very large texts.")
                           .arg(path)
                           .arg(file.size() / (1024 * 1024));
        return result;
    }
    // One byte beyond the limit is asked for, so a source that reported no size shows up as too
    // large instead of being cut off unnoticed.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        result.error = QStringLiteral("The file \"%1\" is too large to be read as a text.").arg(path);
        return result;
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("Cannot read file \"%1\": %2").arg(path, file.errorString());
        return result;
    }
    DecodedText decoded = decodeText(bytes);
    // Tested after decoding, because zero bytes are part of ordinary letters in UTF-16.
    if (decoded.text.contains(QChar(u'\0'))) {
        result.error = QStringLiteral("The file \"%1\" is not a text file.").arg(path);
        return result;
    }
    result.lines = splitLines(decoded.text);
    result.encoding = decoded.encoding;
    result.ok = true;
    return result;
}

bool writeTextFileLines(const QString& path, const QStringList& lines, TextEncoding encoding, QString* error)
{
    return writeFileAtomically(path, encodeLines(lines, encoding), error);
}

} // namespace qm
