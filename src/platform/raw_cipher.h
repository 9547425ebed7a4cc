#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

// The cipher of raw data files: AES with a 192-bit key in CBC mode, without
// padding, so the enciphered file has exactly the length of its plain content.
//   key:  SHA-1 of the passphrase's UTF-16LE bytes, followed by four zero bytes;
//   IV:   the encryption of sixteen zero bytes under that key;
//   tail: when the length is not a multiple of 16, the last ciphertext block (or
//         the IV when there is none) is encrypted once more and the remaining
//         bytes are XORed with it.
// Both return false (with a reason) only when the cipher library fails.
bool encipherRawData(const QByteArray& plain, const QString& passphrase, QByteArray* out, QString* error = nullptr);
bool decipherRawData(const QByteArray& cipher, const QString& passphrase, QByteArray* out, QString* error = nullptr);

} // namespace qm
