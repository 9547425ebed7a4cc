/*
 * Tests the two layers of a raw data file apart from the program: the cipher on plain bytes, and
 * the text lines that describe a picture. The cipher is first run there and back over many
 * lengths, then compared with ReferenceCipher, which derives key and IV by itself and uses the
 * crypto library's own modes. The line tests need no cipher at all: they turn placed words into
 * lines with RawDataLines, parse them with ParseRawDataLines, and feed the parser older, damaged
 * and odd lines by hand.
 */
#include "core/project/raw_data_format.h"
#include "platform/raw_cipher.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(RawCipher, EncipheredDataHasThePlainLengthAndReadsBack)
{
    const QString passphrase = QStringLiteral("qm1acchhlp9ureygm");
    // The lengths sit on and beside the 16-byte block size and 8192, where a block or chunk
    // boundary could go wrong. Length 0 must succeed too and give empty output.
    for (int length : {0, 1, 15, 16, 17, 31, 32, 8191, 8192, 8193, 20000}) {
        SCOPED_TRACE(length);
        QByteArray plain(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i)
            plain[i] = static_cast<char>(i * 7 + 3);
        QByteArray cipher, back;
        ASSERT_TRUE(encipherRawData(plain, passphrase, &cipher));
        EXPECT_EQ(cipher.size(), plain.size());
        // Shorter data is left out because a very short cipher text can equal its plain text by
        // chance: a single byte does so for one pad value in 256.
        if (length >= 16) {
            EXPECT_NE(cipher.left(16), plain.left(16));
        }
        ASSERT_TRUE(decipherRawData(cipher, passphrase, &back));
        EXPECT_EQ(back, plain);
    }
}

// The full blocks are standard AES-192-CBC with the key and IV of the file
// format, and the tail is XORed with the encryption of the last cipher block;
// both checked against the crypto library's own CBC and ECB modes.
struct ReferenceCipher {
    explicit ReferenceCipher(const QString& passphrase)
    {
        // Takes the string's UTF-16 code units as they lie in memory, two bytes for each: 17
        // characters give 34 bytes to hash. On a little-endian machine that is UTF-16LE.
        const QByteArray utf16(reinterpret_cast<const char*>(passphrase.utf16()), passphrase.size() * 2);
        SHA1(reinterpret_cast<const unsigned char*>(utf16.constData()), static_cast<size_t>(utf16.size()), key);
        // Has to follow SHA1, because ecb already uses the key. The IV is the encryption of a
        // block of zeros.
        iv = ecb(QByteArray(16, '\0'));
    }

    QByteArray ecb(const QByteArray& block) const { return run(EVP_aes_192_ecb(), nullptr, block); }

    QByteArray cbc(const QByteArray& plain) const
    {
        return run(EVP_aes_192_cbc(), reinterpret_cast<const unsigned char*>(iv.constData()), plain);
    }

    // Enciphers whole blocks in one call. With padding off, EVP_EncryptUpdate writes as many bytes
    // as it reads, so no final call is needed. The input length must be a multiple of 16, or the
    // end of the uninitialised output would stay unset.
    QByteArray run(const EVP_CIPHER* mode, const unsigned char* ivBytes, const QByteArray& in) const
    {
        QByteArray out(in.size(), Qt::Uninitialized);
        int len = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(ctx, mode, nullptr, key, ivBytes);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                          reinterpret_cast<const unsigned char*>(in.constData()), static_cast<int>(in.size()));
        EVP_CIPHER_CTX_free(ctx);
        return out;
    }

    // The initialiser matters: SHA1 fills 20 of the 24 bytes, and the rest must be zero before the
    // constructor's body runs.
    unsigned char key[24] = {}; // SHA-1 (20 bytes), then four zero bytes
    QByteArray iv;
};

TEST(RawCipher, FullBlocksAreCbcAndTheTailIsXoredWithTheEncipheredLastBlock)
{
    const QByteArray plain("The quick brown fox jumps over the lazy dog, 44");
    const QString passphrase = QStringLiteral("qm1acchhlp9ureygm");
    const ReferenceCipher reference(passphrase);
    QByteArray a;
    ASSERT_TRUE(encipherRawData(plain, passphrase, &a));
    ASSERT_EQ(a.size(), plain.size());
    // The text has 47 bytes, so full is 32 and the tail has 15.
    const qsizetype full = plain.size() / 16 * 16;
    ASSERT_EQ(full, 32);
    EXPECT_EQ(a.left(full).toHex(), reference.cbc(plain.left(full)).toHex());
    // The pad comes from cipher bytes 16 to 31, the last full block. In the loop, byte 32 meets
    // pad[0] and byte 46 meets pad[14]; XOR undoes itself, so cipher and pad give the plain byte.
    const QByteArray pad = reference.ecb(a.mid(full - 16, 16));
    for (qsizetype i = full; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<char>(a[i] ^ pad[i - full]), plain[i]);
    }

    // A tail without a full block before it takes its key from the IV.
    QByteArray shortCipher;
    ASSERT_TRUE(encipherRawData(plain.left(5), passphrase, &shortCipher));
    const QByteArray ivPad = reference.ecb(reference.iv);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<char>(shortCipher[i] ^ ivPad[i]), plain[i]) << i;

    // A change in the last full block changes the tail's key.
    QByteArray other = plain;
    // Byte 31 ends the second block. CBC carries a change forward, so the first 16 cipher bytes
    // stay equal while the second block differs. The plain tail is the same in both texts, so a
    // different cipher tail can come only from the pad.
    other[full - 1] = 'X';
    QByteArray c;
    ASSERT_TRUE(encipherRawData(other, passphrase, &c));
    EXPECT_EQ(c.left(full - 16), a.left(full - 16));
    EXPECT_NE(c.mid(full), a.mid(full));

    QByteArray withOtherPassphrase, wrong;
    ASSERT_TRUE(encipherRawData(plain, "another", &withOtherPassphrase));
    EXPECT_NE(withOtherPassphrase, a);
    // Deciphering with the wrong passphrase still reports success, as the format holds no
    // checksum. A caller has to notice the nonsense when parsing the lines.
    ASSERT_TRUE(decipherRawData(a, "another", &wrong));
    EXPECT_NE(wrong, plain);
}

TEST(RawDataFormat, LinesAsTheFileHoldsThem)
{
    std::vector<TPlaced> placed(3);
    // Red is the low byte of a colour, so 0xFF8000 is written as 0080FF. In the line, the number
    // comes first, then x, y, colour, text, count, font index, font name, size and angle.
    placed[1] = {120, 80, 0x0000FFu, QStringLiteral("red"), 2, 40, 37.6f, 0, 1, 12};
    placed[2] = {5, -3, 0xFF8000u, QStringLiteral("say \"hi\", ok"), 0, 12, -90.0f, 0, 1, 3};
    const QStringList lines = RawDataLines(0xFFFFFFu, 877, 618, placed, 2, [](int i) {
        return i == 2 ? QStringLiteral("Liberation Sans") : QStringLiteral("DejaVu Sans");
    });
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "FFFFFF");
    EXPECT_EQ(lines[1], "877");
    EXPECT_EQ(lines[2], "618");
    EXPECT_EQ(lines[3], "1,120,80,\"FF0000\",\"red\",12,2,\"Liberation Sans\",40,38");
    EXPECT_EQ(lines[4], "2,5,-3,\"0080FF\",\"say \"\"hi\"\", ok\",3,0,\"DejaVu Sans\",12,-90");

    const RawDataContent back = ParseRawDataLines(lines);
    ASSERT_TRUE(back.valid);
    EXPECT_EQ(back.background, 0xFFFFFFu);
    EXPECT_EQ(back.width, 877);
    EXPECT_EQ(back.height, 618);
    // Two words give three entries, because slot 0 is kept empty and a word's number is its index.
    ASSERT_EQ(back.words.size(), 3u);
    EXPECT_EQ(back.words[1].Color, 0x0000FFu);
    EXPECT_EQ(back.words[1].Angle, 38.0f) << "angles are stored rounded";
    EXPECT_EQ(back.words[2].Text, "say \"hi\", ok");
    EXPECT_EQ(back.words[2].Y, -3);
}

TEST(RawDataFormat, ReadsTheOlderUndoubledQuote)
{
    // The quote inside a"b is not doubled, yet it has to stay in the text instead of ending the
    // field there.
    const RawDataContent back =
        ParseRawDataLines({"000000", "877", "618", "1,1,2,\"00FF00\",\"a\"b\",3,0,\"Arial\",20,0"});
    ASSERT_TRUE(back.valid);
    ASSERT_EQ(back.words.size(), 2u);
    EXPECT_EQ(back.words[1].Text, "a\"b");
    EXPECT_EQ(back.background, 0u);
}

TEST(RawDataFormat, RefusesDamagedLines)
{
    // The word lines with ten fields have a single bad value each, so a refusal points to the
    // check for that field. Six characters that aren't hex digits are an error, unlike the colours
    // of a wrong length further down.
    const struct {
        const char* name;
        QStringList lines;
    } kCases[] = {
        {"too few lines", {"FFFFFF", "877"}},
        {"missing fields", {"FFFFFF", "877", "618", "1,2,3"}},
        {"x not a number", {"FFFFFF", "877", "618", "1,x,2,\"000000\",\"w\",1,0,\"Arial\",20,0"}},
        {"angle not a number", {"FFFFFF", "877", "618", "1,1,2,\"000000\",\"w\",1,0,\"Arial\",20,up"}},
        {"colour not hex", {"FFFFFF", "877", "618", "1,1,2,\"00GG00\",\"w\",1,0,\"Arial\",20,0"}},
        {"background not hex", {"ZZZZZZ", "877", "618"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ParseRawDataLines(c.lines).valid);
    }
    // A colour of another length is white, not an error.
    const RawDataContent odd = ParseRawDataLines({"FFF", "877", "618", "1,1,2,\"0\",\"w\",1,0,\"Arial\",20,0"});
    ASSERT_TRUE(odd.valid);
    EXPECT_EQ(odd.background, 0xFFFFFFu);
    ASSERT_EQ(odd.words.size(), 2u);
    EXPECT_EQ(odd.words[1].Color, 0xFFFFFFu);
}

} // namespace
} // namespace qm
