/*
 * Enciphers and deciphers byte arrays with a passphrase, using single AES block operations from
 * OpenSSL. Both directions derive the same key and the same starting block, chain the whole
 * 16-byte blocks, then XOR the remaining bytes with a pad made from the last ciphertext block. The
 * result is built in a local buffer and handed to the caller only after the last step, so a
 * failure leaves the output argument untouched.
 */
#include "platform/raw_cipher.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <cstring>
#include <memory>

namespace qm {

namespace {

using Block = std::array<unsigned char, 16>;

// One AES-192 block encryption at a time; CBC chaining and the tail are done
// here because the file format's tail handling is not a standard mode.
class BlockCipher {
public:
    explicit BlockCipher(const QString& passphrase) : m_ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free)
    {
        // The size counts 16-bit units, so the byte count is twice that; the terminating zero is
        // not hashed.
        const QByteArray utf16(reinterpret_cast<const char*>(passphrase.utf16()), passphrase.size() * 2);
        // SHA-1 gives 20 bytes; the last four bytes of the 192-bit key stay zero.
        SHA1(reinterpret_cast<const unsigned char*>(utf16.constData()), static_cast<size_t>(utf16.size()),
             m_key.data());
        // With padding on, the decrypting context would hold back a block and the checks for
        // exactly 16 bytes of output would fail.
        m_ok = m_ctx && EVP_EncryptInit_ex(m_ctx.get(), EVP_aes_192_ecb(), nullptr, m_key.data(), nullptr) == 1
               && EVP_CIPHER_CTX_set_padding(m_ctx.get(), 0) == 1;
    }

    bool ok() const { return m_ok; }

    bool encrypt(const Block& in, Block* out)
    {
        int len = 0;
        // A failure is sticky: once m_ok is false, no later call reaches the library.
        m_ok = m_ok && EVP_EncryptUpdate(m_ctx.get(), out->data(), &len, in.data(), 16) == 1 && len == 16;
        return m_ok;
    }

    bool decrypt(const Block& in, Block* out)
    {
        // The decrypting context is made at the first use, so enciphering never pays for it.
        if (!m_decrypt) {
            m_decrypt.reset(EVP_CIPHER_CTX_new());
            m_ok = m_ok && m_decrypt
                   && EVP_DecryptInit_ex(m_decrypt.get(), EVP_aes_192_ecb(), nullptr, m_key.data(), nullptr) == 1
                   && EVP_CIPHER_CTX_set_padding(m_decrypt.get(), 0) == 1;
        }
        int len = 0;
        m_ok = m_ok && EVP_DecryptUpdate(m_decrypt.get(), out->data(), &len, in.data(), 16) == 1 && len == 16;
        return m_ok;
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_ctx;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> m_decrypt{nullptr, EVP_CIPHER_CTX_free};
    std::array<unsigned char, 24> m_key{};
    bool m_ok = false;
};

Block blockAt(const QByteArray& data, qsizetype offset)
{
    // The caller must guarantee 16 readable bytes from the offset; both loops do so by stopping at
    // the last whole block.
    Block b{};
    std::memcpy(b.data(), data.constData() + offset, 16);
    return b;
}

bool fail(QString* error)
{
    if (error)
        *error = QStringLiteral("the AES cipher of the crypto library failed");
    return false;
}

} // namespace

bool encipherRawData(const QByteArray& plain, const QString& passphrase, QByteArray* out, QString* error)
{
    BlockCipher cipher(passphrase);
    Block chain{};
    if (!cipher.ok() || !cipher.encrypt(Block{}, &chain))
        return fail(error);
    QByteArray result(plain.size(), Qt::Uninitialized);
    // Rounded down to whole blocks: 37 bytes give 32, leaving a tail of 5.
    const qsizetype full = plain.size() / 16 * 16;
    for (qsizetype i = 0; i < full; i += 16) {
        Block b = blockAt(plain, i);
        for (int k = 0; k < 16; ++k)
            b[k] ^= chain[k];
        // The new ciphertext block lands in the chain directly, ready for the next round.
        if (!cipher.encrypt(b, &chain))
            return fail(error);
        std::memcpy(result.data() + i, chain.data(), 16);
    }
    if (full < plain.size()) {
        Block pad{};
        if (!cipher.encrypt(chain, &pad))
            return fail(error);
        for (qsizetype i = full; i < plain.size(); ++i)
            result[i] = static_cast<char>(plain[i] ^ static_cast<char>(pad[i - full]));
    }
    *out = result;
    return true;
}

bool decipherRawData(const QByteArray& cipherText, const QString& passphrase, QByteArray* out, QString* error)
{
    BlockCipher cipher(passphrase);
    Block chain{};
    if (!cipher.ok() || !cipher.encrypt(Block{}, &chain))
        return fail(error);
    QByteArray result(cipherText.size(), Qt::Uninitialized);
    const qsizetype full = cipherText.size() / 16 * 16;
    for (qsizetype i = 0; i < full; i += 16) {
        const Block c = blockAt(cipherText, i);
        Block p{};
        if (!cipher.decrypt(c, &p))
            return fail(error);
        for (int k = 0; k < 16; ++k)
            result[i + k] = static_cast<char>(p[k] ^ chain[k]);
        // The chain takes the ciphertext, not the plain block, to match what enciphering used.
        chain = c;
    }
    if (full < cipherText.size()) {
        Block pad{};
        // Encrypting is right here too: the same pad XORed a second time restores the plain bytes.
        if (!cipher.encrypt(chain, &pad))
            return fail(error);
        for (qsizetype i = full; i < cipherText.size(); ++i)
            result[i] = static_cast<char>(cipherText[i] ^ static_cast<char>(pad[i - full]));
    }
    *out = result;
    return true;
}

} // namespace qm
