#include "core/project/raw_data_file.h"

#include "core/project/raw_data_format.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"
#include "platform/atomic_save.h"
#include "platform/raw_cipher.h"
#include "platform/text_codec.h"

#include <QFile>

namespace qm {

bool WriteRawDataLines(const QString& path, const QStringList& lines, const QString& passphrase, QString* error)
{
    QByteArray cipher;
    if (!encipherRawData(encodeLines(lines, TextEncoding::Utf8), passphrase, &cipher, error))
        return false;
    return writeFileAtomically(path, cipher, error);
}

std::optional<QStringList> ReadRawDataLines(const QString& path, const QString& passphrase, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read \"%1\": %2").arg(path, f.errorString());
        return std::nullopt;
    }
    QByteArray plain;
    if (!decipherRawData(f.readAll(), passphrase, &plain, error))
        return std::nullopt;
    return splitLines(decodeText(plain).text);
}

bool WriteRawData(Quillmark& q, QString* error)
{
    const QStringList lines = RawDataLines(q.BackgroundColour, q.CanvasWidth, q.CanvasHeight, q.PlacedWords,
                                           q.PlacedCount, [&q](int i) { return FontNameAt(q, i); });
    return WriteRawDataLines(q.RawDataFile, lines, q.RawDataPassphrase, error);
}

} // namespace qm
