#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

class Quillmark;

// Writes RawDataFile from the current picture: the plain lines enciphered with
// the raw data passphrase. False (with a reason) when the file cannot be written.
bool WriteRawData(Quillmark& q, QString* error = nullptr);

// The deciphered plain lines of a raw data file; empty with a reason when the
// file cannot be read.
std::optional<QStringList> ReadRawDataLines(const QString& path, const QString& passphrase, QString* error = nullptr);
// Enciphers plain lines into a raw data file.
bool WriteRawDataLines(const QString& path, const QStringList& lines, const QString& passphrase,
                       QString* error = nullptr);

} // namespace qm
