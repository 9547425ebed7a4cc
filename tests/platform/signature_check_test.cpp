// Detached signatures made by the OpenSSL command line are checked by the
// program against a public key: only a matching signature of the very bytes,
// by the key's own private half, verifies.

#include "platform/signature_check.h"
#include "support/external_tools.h"
#include "support/signing_keys.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::KeyKind;
using test::MakeSigningKey;
using test::SignWith;
using test::SigningKey;

// GoogleTest builds a new fixture for each test, so keys, data and signatures of one test never
// meet those of another. The folder is deleted with the fixture.
class SignatureCheckTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() keeps the test body from running, so no test works with a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_F(SignatureCheckTest, OnlyTheKeysOwnSignatureOfTheSameBytesVerifies)
{
    const QByteArray data = QByteArray("an installer\0with bytes of every kind\xff", 40).repeated(1000);
    QByteArray changed = data;
    // Writing through the index detaches the copy, so `data` keeps its bytes. XOR with 0x01 flips
    // one bit and leaves the length the same.
    changed[12345] = char(changed[12345] ^ 0x01);
    for (const KeyKind kind : {KeyKind::Ed25519, KeyKind::RsaPss}) {
        SCOPED_TRACE(kind == KeyKind::Ed25519 ? "Ed25519" : "RSA-PSS");
        const SigningKey key = MakeSigningKey(dir.path(), QStringLiteral("maker"), kind);
        const SigningKey other = MakeSigningKey(dir.path(), QStringLiteral("other"), kind);
        // A fatal assertion in a helper ends only that helper, so the test has to ask for it here
        // before it uses the keys.
        ASSERT_FALSE(HasFatalFailure());
        const QByteArray signature = SignWith(key, data, dir.path());
        ASSERT_FALSE(signature.isEmpty());
        QByteArray broken = signature;
        // Again a single bit, with the length kept, so a check of the size alone would not notice
        // it. An Ed25519 signature has 64 bytes and an RSA one is as long as the modulus, so byte
        // 5 exists.
        broken[5] = char(broken[5] ^ 0x40);

        // The untouched triple must pass first; otherwise a verifier that refuses everything would
        // satisfy all the rows below.
        EXPECT_TRUE(verifySignature(data, signature, key.publicPem()).verified);
        // Each row spoils one of the three inputs and leaves the other two valid, so a refusal can
        // only come from the input named in `what`.
        const struct {
            const char* what;
            QByteArray data;
            QByteArray signature;
            QByteArray key;
        } refused[] = {
            {"one bit of the data changed", changed, signature, key.publicPem()},
            {"one bit of the signature changed", data, broken, key.publicPem()},
            {"another maker's key", data, signature, other.publicPem()},
            {"no signature", data, QByteArray(), key.publicPem()},
            {"a truncated signature", data, signature.left(signature.size() - 1), key.publicPem()},
            {"no key", data, signature, QByteArray()},
            {"the private key given as the public one", data, signature, [&] {
                 QFile f(key.privatePath);
                 return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
             }()},
        };
        for (const auto& c : refused) {
            SCOPED_TRACE(c.what);
            const SignatureCheck check = verifySignature(c.data, c.signature, c.key);
            EXPECT_FALSE(check.verified);
            // A refusal has to explain itself, also for empty input and for a key that is not a
            // public one.
            EXPECT_FALSE(check.reason.isEmpty());
        }
    }
}

// An RSA signature with the old PKCS #1 v1.5 padding is not the agreed kind.
TEST_F(SignatureCheckTest, AnRsaSignatureWithoutPssIsRefused)
{
    const SigningKey key = MakeSigningKey(dir.path(), QStringLiteral("rsa"), KeyKind::RsaPss);
    ASSERT_FALSE(HasFatalFailure());
    const QString data = dir.filePath(QStringLiteral("data.bin"));
    QFile f(data);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the program");
    // Closing writes out the buffered bytes before openssl opens the file by its path.
    f.close();
    const QString sig = dir.filePath(QStringLiteral("data.bin.sig"));
    // With an ordinary RSA key, dgst -sign pads by PKCS #1 v1.5 unless a -sigopt asks for PSS.
    const test::ToolRun run = test::RunTool(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha256"),
                                                                        QStringLiteral("-sign"), key.privatePath,
                                                                        QStringLiteral("-out"), sig, data});
    // Had openssl failed, a missing signature file would make the check below pass for the wrong
    // reason.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(verifyFileSignature(data, sig, key.publicPem()).verified);
}

TEST_F(SignatureCheckTest, FilesAreCheckedFromTheDiskAndMissingOnesAreNamed)
{
    const SigningKey key = MakeSigningKey(dir.path(), QStringLiteral("maker"), KeyKind::Ed25519);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray data("#!/bin/sh\necho installed\n");
    const QString file = dir.filePath(QStringLiteral("setup.sh"));
    const QString sig = file + QStringLiteral(".sig");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    QFile s(sig);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // The signature is made from the bytes in memory while the check reads them from the disk, so
    // both must agree byte for byte.
    s.write(SignWith(key, data, dir.path()));
    s.close();

    EXPECT_TRUE(verifyFileSignature(file, sig, key.publicPem()).verified);
    // One path at a time is made to miss. The reasons must hold the full names, setup.sh.sig.gone
    // here and setup.sh.gone below; neither name contains the other, so naming the wrong file
    // fails.
    const SignatureCheck noSignature = verifyFileSignature(file, sig + QStringLiteral(".gone"), key.publicPem());
    EXPECT_FALSE(noSignature.verified);
    EXPECT_TRUE(noSignature.reason.contains(sig + QStringLiteral(".gone"))) << noSignature.reason.toStdString();
    const SignatureCheck noFile = verifyFileSignature(file + QStringLiteral(".gone"), sig, key.publicPem());
    EXPECT_FALSE(noFile.verified);
    EXPECT_TRUE(noFile.reason.contains(file + QStringLiteral(".gone"))) << noFile.reason.toStdString();
}

} // namespace
} // namespace qm
