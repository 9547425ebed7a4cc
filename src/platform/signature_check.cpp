/*
 * Verifies detached signatures with OpenSSL, either over bytes in memory or over a file on disk.
 * The file variant reads the signature, maps or reads the content and passes both to the memory
 * variant, so the cryptographic decision is made in one place. Each early exit carries a reason,
 * and success is reported only at the end of the memory check.
 */
#include "platform/signature_check.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

namespace qm {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContextPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// A signature file is a few hundred bytes; anything much larger is not one.
constexpr qint64 kMaxSignatureBytes = 64 * 1024;

KeyPtr readPublicKey(const QByteArray& pem)
{
    // The BIO reads straight from the bytes of `pem`, which must outlive it.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), BIO_free);
    if (!bio)
        return KeyPtr(nullptr, EVP_PKEY_free);
    // A PEM text that does not parse gives a null pointer here, which the caller tests.
    return KeyPtr(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
}

SignatureCheck notVerified(const QString& reason)
{
    return {false, reason};
}

} // namespace

SignatureCheck verifySignature(QByteArrayView data, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    const KeyPtr key = readPublicKey(publicKeyPem);
    if (!key)
        return notVerified(QStringLiteral("the public key cannot be read"));
    const int type = EVP_PKEY_get_base_id(key.get());
    if (type != EVP_PKEY_ED25519 && type != EVP_PKEY_RSA)
        return notVerified(QStringLiteral("the public key is neither Ed25519 nor RSA"));
    if (signature.isEmpty())
        return notVerified(QStringLiteral("the signature is empty"));
    DigestContextPtr context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_PKEY_CTX* keyContext = nullptr; // owned by `context`
    // Ed25519 signs the data itself, so it takes no digest; RSA-PSS signs its SHA-256.
    const EVP_MD* digest = type == EVP_PKEY_RSA ? EVP_sha256() : nullptr;
    bool ready = context && EVP_DigestVerifyInit(context.get(), &keyContext, digest, nullptr, key.get()) == 1;
    // The key context exists only after the initialisation above, and the padding must be set
    // before verifying, because OpenSSL otherwise takes PKCS #1 v1.5 padding for an RSA key.
    if (ready && type == EVP_PKEY_RSA)
        ready = EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PSS_PADDING) == 1
                && EVP_PKEY_CTX_set_rsa_pss_saltlen(keyContext, RSA_PSS_SALTLEN_AUTO) == 1;
    if (!ready)
        return notVerified(QStringLiteral("the signature check could not be set up"));
    // Ed25519 works only with this one-shot call, not with piecewise updates, so the whole data
    // must be addressable at once.
    const int result = EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                        size_t(signature.size()),
                                        reinterpret_cast<const unsigned char*>(data.data()), size_t(data.size()));
    // OpenSSL returns 1 for a match, 0 for a mismatch and possibly a negative value for an error,
    // so a plain test for non-zero would accept errors.
    if (result != 1)
        return notVerified(QStringLiteral("the signature does not match the file"));
    return {true, QString()};
}

SignatureCheck verifyFileSignature(const QString& path, const QString& signaturePath, const QByteArray& publicKeyPem)
{
    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::ReadOnly))
        return notVerified(QStringLiteral("the signature file \"%1\" cannot be read").arg(signaturePath));
    // Checked before reading, so that a wrong path to a huge file does not fill the memory.
    if (signatureFile.size() > kMaxSignatureBytes)
        return notVerified(QStringLiteral("\"%1\" is too large to be a signature").arg(signaturePath));
    const QByteArray signature = signatureFile.readAll();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return notVerified(QStringLiteral("the file \"%1\" cannot be read").arg(path));
    // The file is mapped, not copied: an installer may be large.
    QByteArray contents;
    // An empty file cannot be mapped; it skips both branches and is checked as zero bytes of data.
    const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    // Where mapping fails, the file is read whole instead, and a short read is refused.
    if (!mapped && file.size() > 0) {
        contents = file.readAll();
        if (contents.size() != file.size())
            return notVerified(QStringLiteral("the file \"%1\" cannot be read").arg(path));
    }
    // The view owns nothing: `file` keeps the mapping alive and `contents` the copy, so both must
    // outlast the check below.
    const QByteArrayView data = mapped ? QByteArrayView(mapped, file.size()) : QByteArrayView(contents);
    SignatureCheck check = verifySignature(data, signature, publicKeyPem);
    if (!check.verified)
        check.reason = QStringLiteral("\"%1\": %2").arg(path, check.reason);
    return check;
}

} // namespace qm
