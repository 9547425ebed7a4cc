/*
 * Supplies the public key for checking update signatures: the built-in PEM text, or the contents
 * of the file named in the settings. A named file that cannot be used gives an empty key instead
 * of falling back to the built-in one, and DownloadUpdate then leaves the update unverified.
 */
#include "core/net/update_key.h"

#include "core/state/quillmark.h"

#include <QFile>

namespace qm {

namespace {

// A PEM key is a few hundred bytes; a larger file is not one.
constexpr qint64 kMaxKeyBytes = 64 * 1024;

constexpr char kShippedKey[] = "-----BEGIN PUBLIC KEY-----\n"
                               "MCowBQYDK2VwAyEAO06wegfjUk6snUy3V/g/ggIUbvNKG+SIVUX9INp4WX0=\n"
                               "-----END PUBLIC KEY-----\n";

} // namespace

QByteArray ShippedUpdateKey()
{
    return QByteArray(kShippedKey);
}

QByteArray UpdatePublicKey(const Quillmark& q, QString* problem)
{
    if (q.UpdateKeyFile.isEmpty())
        return ShippedUpdateKey();
    QFile file(q.UpdateKeyFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxKeyBytes) {
        if (problem)
            *problem = QStringLiteral("the key file \"%1\" cannot be read").arg(q.UpdateKeyFile);
        return QByteArray();
    }
    return file.readAll();
}

} // namespace qm
