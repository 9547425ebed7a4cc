#include "platform/atomic_save.h"

#include <QSaveFile>

namespace qm {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // Unbuffered, so that a write cut short (full disk, file size limit) shows
    // in the count: a buffered flush at commit() would keep a truncated file.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size();
    if (!ok)
        file.cancelWriting();
    ok = ok && file.commit();
    if (!ok && error)
        *error = QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    return ok;
}

} // namespace qm
