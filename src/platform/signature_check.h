#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qm {

// What a check of a detached signature found.
struct SignatureCheck {
    bool verified = false;
    QString reason; // why not, when not verified: names the file or the key
};

// Checks `signature` (the raw bytes of a detached signature) of `data` against
// `publicKeyPem`, a public key in PEM form ("-----BEGIN PUBLIC KEY-----").
// Two kinds of key are accepted: Ed25519 (the signature of the data itself) and
// RSA with PSS padding over SHA-256 (any salt length). Any other kind of key, a
// key that cannot be read or a signature that does not match is not verified.
SignatureCheck verifySignature(QByteArrayView data, const QByteArray& signature, const QByteArray& publicKeyPem);

// The same check for a file and its signature file, read from the disk. A
// missing or unreadable file or signature file is not verified.
SignatureCheck verifyFileSignature(const QString& path, const QString& signaturePath,
                                   const QByteArray& publicKeyPem);

} // namespace qm
