#pragma once

// Key pairs and detached signatures made by the OpenSSL command line, so the
// program's signature check is tested against signatures it did not make.

#include <QByteArray>
#include <QString>

namespace qm::test {

enum class KeyKind { Ed25519, RsaPss };

// A key pair in `folder`: "<name>.key" (private) and "<name>.pem" (public).
struct SigningKey {
    KeyKind kind = KeyKind::Ed25519;
    QString privatePath;
    QString publicPath;
    QByteArray publicPem() const;
};

// Makes a new key pair with `openssl genpkey`; a failure fails the calling test
// (check with ASSERT_FALSE(HasFatalFailure())).
SigningKey MakeSigningKey(const QString& folder, const QString& name, KeyKind kind);

// The detached signature of `data`: Ed25519 over the data itself, or RSA-PSS
// over its SHA-256 (salt as long as the digest). Empty on failure.
QByteArray SignWith(const SigningKey& key, const QByteArray& data, const QString& scratchFolder);

} // namespace qm::test
