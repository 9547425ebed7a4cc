#include "platform/atomic_save.h"

#include <QSaveFile>

namespace qm {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    if (!ok)
        file.cancelWriting();
    ok = ok && file.commit();
    if (!ok && error)
        *error = QStringLiteral("cannot write \"%1\": %2").arg(path, file.errorString());
    return ok;
}

} // namespace qm
