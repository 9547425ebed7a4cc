/*
 * Makes key pairs and signatures for tests by running the openssl program. MakeSigningKey writes
 * both halves of a pair as files and returns their paths, and SignWith uses the private one to
 * sign data passed through files in a scratch folder. Failed runs are reported as test failures
 * without ending the test.
 */
#include "support/signing_keys.h"

#include "support/external_tools.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qm::test {

QByteArray SigningKey::publicPem() const
{
    QFile f(publicPath);
    // Empty when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

SigningKey MakeSigningKey(const QString& folder, const QString& name, KeyKind kind)
{
    SigningKey key;
    key.kind = kind;
    key.privatePath = QDir(folder).filePath(name + QStringLiteral(".key"));
    key.publicPath = QDir(folder).filePath(name + QStringLiteral(".pem"));
    const QStringList algorithm = kind == KeyKind::Ed25519
                                      ? QStringList{QStringLiteral("-algorithm"), QStringLiteral("ed25519")}
                                      : QStringList{QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                                                    QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:2048")};
    // The private key has to come first: the second run derives the public key from its file.
    const ToolRun made = RunTool(QStringLiteral("openssl"),
                                 QStringList{QStringLiteral("genpkey")} + algorithm
                                     + QStringList{QStringLiteral("-out"), key.privatePath});
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The key
    // is returned with its paths even after a failure.
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    const ToolRun pub = RunTool(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-in"),
                                                            key.privatePath, QStringLiteral("-pubout"),
                                                            QStringLiteral("-out"), key.publicPath});
    EXPECT_EQ(pub.exitCode, 0) << pub.err.toStdString();
    return key;
}

// The two file names are fixed, so a second call in the same folder overwrites the first one's
// files; calls at the same time need separate folders.
QByteArray SignWith(const SigningKey& key, const QByteArray& data, const QString& scratchFolder)
{
    const QString input = QDir(scratchFolder).filePath(QStringLiteral("to-sign.bin"));
    const QString output = QDir(scratchFolder).filePath(QStringLiteral("signature.bin"));
    QFile in(input);
    if (!in.open(QIODevice::WriteOnly) || in.write(data) != data.size())
        return {};
    // Closing flushes the buffered bytes to disk before openssl reads them.
    in.close();
    // Ed25519 signs the message itself, hence -rawin. RSA signs its SHA-256 digest with PSS
    // padding and a salt as long as the digest, 32 bytes; whoever checks the signature must use
    // the same settings.
    const QStringList args =
        key.kind == KeyKind::Ed25519
            ? QStringList{QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                          QStringLiteral("-inkey"), key.privatePath, QStringLiteral("-in"), input,
                          QStringLiteral("-out"), output}
            : QStringList{QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"),
                          key.privatePath, QStringLiteral("-sigopt"), QStringLiteral("rsa_padding_mode:pss"),
                          QStringLiteral("-sigopt"), QStringLiteral("rsa_pss_saltlen:digest"),
                          QStringLiteral("-out"), output, input};
    const ToolRun run = RunTool(QStringLiteral("openssl"), args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile out(output);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

} // namespace qm::test
