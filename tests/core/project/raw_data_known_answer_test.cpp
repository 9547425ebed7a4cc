// Raw data files checked against the OpenSSL command line, which knows
// nothing of this program: a file written here must decipher there, and a
// file enciphered there must read here. A round trip through our own cipher
// would hide a fault that both directions share.

#include "core/project/raw_data_file.h"
#include "platform/raw_cipher.h"
#include "support/external_tools.h"
#include "support/quillmark_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// The passphrase the program uses for its raw data files. Files written with
// it elsewhere must keep reading, so it is pinned here.
const QString kPassphrase = QStringLiteral("qm7tagloom2cipher");

// The file's cipher from OpenSSL's command line alone:
//   key   SHA-1 of the passphrase's UTF-16LE bytes, then four zero bytes (AES-192);
//   IV    AES(key, sixteen zero bytes);
//   full blocks: AES-192-CBC without padding;
//   tail  the bytes after the last full block, XORed with AES(key, last cipher
//         block or the IV): that is one block of AES-192-CFB with the last
//         cipher block as its IV.
class OpenSslCipher {
public:
    explicit OpenSslCipher(const QString& passphrase)
    {
        // UTF-16LE of an ASCII passphrase: each letter followed by a zero byte.
        QByteArray utf16;
        for (QChar c : passphrase) {
            utf16.append(static_cast<char>(c.unicode() & 0xFF));
            utf16.append(static_cast<char>(c.unicode() >> 8));
        }
        const ToolRun digest = RunTool(QStringLiteral("openssl"), {"dgst", "-sha1", "-binary"}, utf16);
        m_ok = digest.exitCode == 0 && digest.out.size() == 20;
        m_key = (digest.out + QByteArray(4, '\0')).toHex();
        if (m_ok)
            m_iv = aes("aes-192-ecb", QByteArray(16, '\0'), {}, false);
        m_ok = m_ok && m_iv.size() == 16;
    }

    bool ok() const { return m_ok; }

    QByteArray encipher(const QByteArray& plain)
    {
        const qsizetype full = plain.size() / 16 * 16;
        const QByteArray blocks = aes("aes-192-cbc", plain.left(full), m_iv, false);
        const QByteArray last = full > 0 ? blocks.right(16) : m_iv;
        return blocks + aes("aes-192-cfb", plain.mid(full), last, false);
    }

    QByteArray decipher(const QByteArray& cipher)
    {
        const qsizetype full = cipher.size() / 16 * 16;
        const QByteArray last = full > 0 ? cipher.mid(full - 16, 16) : m_iv;
        return aes("aes-192-cbc", cipher.left(full), m_iv, true) + aes("aes-192-cfb", cipher.mid(full), last, true);
    }

private:
    QByteArray aes(const char* mode, const QByteArray& data, const QByteArray& iv, bool decrypt)
    {
        if (data.isEmpty())
            return {};
        QStringList args = {"enc", QStringLiteral("-%1").arg(QLatin1String(mode)), "-K", QString::fromLatin1(m_key),
                            "-nopad"};
        if (!iv.isEmpty())
            args << "-iv" << QString::fromLatin1(iv.toHex());
        if (decrypt)
            args << "-d";
        const ToolRun r = RunTool(QStringLiteral("openssl"), args, data);
        if (r.exitCode != 0 || r.out.size() != data.size()) {
            m_ok = false;
            ADD_FAILURE() << "openssl " << args.join(u' ').toStdString() << ": " << r.err.toStdString();
        }
        return r.out;
    }

    QByteArray m_key; // hex
    QByteArray m_iv;
    bool m_ok = false;
};

// The plain content of a raw data file: background, canvas size and two placed
// words, CR LF after every line. 121 bytes: seven full blocks and a tail of 9.
const QByteArray kPlainFile = "FFFFFF\r\n877\r\n618\r\n"
                              "1,120,80,\"FF0000\",\"red\",12,2,\"Liberation Sans\",40,38\r\n"
                              "2,5,-3,\"0080FF\",\"it's\",3,0,\"DejaVu Sans\",12,-90\r\n";

TEST(RawDataKnownAnswer, TheCipherAgreesWithOpenSslWhateverTheTail)
{
    ASSERT_TRUE(ToolInstalled(QStringLiteral("openssl")));
    OpenSslCipher reference(kPassphrase);
    ASSERT_TRUE(reference.ok());
    ASSERT_EQ(kPlainFile.size() % 16, 9) << "the file must end in a partial block";
    // A tail only (no full block: the IV makes the tail's key), one full block
    // and no tail, a tail after one block, and a whole file.
    for (const QByteArray& plain : {QByteArray("FFFFF"), QByteArray("0123456789abcdef"),
                                    QByteArray("The quick brown fox jumps over the lazy dog, 44"), kPlainFile}) {
        SCOPED_TRACE(plain.size());
        const QByteArray expected = reference.encipher(plain);
        ASSERT_TRUE(reference.ok());
        ASSERT_EQ(expected.size(), plain.size());
        QByteArray ours;
        ASSERT_TRUE(encipherRawData(plain, kPassphrase, &ours));
        EXPECT_EQ(ours.toHex(), expected.toHex()) << "enciphered here, compared with OpenSSL";
        QByteArray back;
        ASSERT_TRUE(decipherRawData(expected, kPassphrase, &back));
        EXPECT_EQ(back, plain) << "enciphered by OpenSSL, deciphered here";
    }
}

TEST(RawDataKnownAnswer, FilesTravelBothWaysBetweenTheProgramAndOpenSsl)
{
    ASSERT_TRUE(ToolInstalled(QStringLiteral("openssl")));
    OpenSslCipher reference(kPassphrase);
    ASSERT_TRUE(reference.ok());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList lines = QString::fromLatin1(kPlainFile).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);

    // Written by the program: the file holds exactly what OpenSSL deciphers to the lines.
    const QString written = dir.filePath("written.dat");
    QString error;
    ASSERT_TRUE(WriteRawDataLines(written, lines, kPassphrase, &error)) << error.toStdString();
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray fileBytes = file.readAll();
    EXPECT_EQ(fileBytes.size(), kPlainFile.size()) << "no padding";
    EXPECT_EQ(reference.decipher(fileBytes), kPlainFile);

    // Enciphered by OpenSSL: the program reads the same lines.
    const QString foreign = dir.filePath("foreign.dat");
    QFile out(foreign);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reference.encipher(kPlainFile));
    out.close();
    const std::optional<QStringList> read = ReadRawDataLines(foreign, kPassphrase, &error);
    ASSERT_TRUE(read.has_value()) << error.toStdString();
    EXPECT_EQ(*read, lines);
}

using RawDataPassphrase = QuillmarkFixture;

TEST_F(RawDataPassphrase, IsTheOneEarlierFilesWereWrittenWith)
{
    EXPECT_EQ(q().RawDataPassphrase, kPassphrase) << "raw data files written before would no longer read";
}

} // namespace
} // namespace qm::test
