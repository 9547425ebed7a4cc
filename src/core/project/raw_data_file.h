#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

class Quillmark;

// Writes RawDataFile from the current picture: the plain lines enciphered with
// the raw data passphrase. False (with a reason) when the file cannot be written.
bool WriteRawData(Quillmark& q, QString* error = nullptr);

// Reads RawDataFile and rebuilds its picture on the prepared canvas: the
// background, PlacedWords (1-based), the overview grid rows, the redrawn
// picture in the stored colours and WordIndexMap with each word's footprint.
// A file made for another canvas size, a damaged or a foreign file shows
// messages 40 and changes nothing; a file that cannot be opened shows the
// system's reason. True when the picture was restored.
bool ReadRawData(Quillmark& q);

// The deciphered plain lines of a raw data file; empty with a reason when the
// file cannot be read.
std::optional<QStringList> ReadRawDataLines(const QString& path, const QString& passphrase, QString* error = nullptr);
// Enciphers plain lines into a raw data file.
bool WriteRawDataLines(const QString& path, const QStringList& lines, const QString& passphrase,
                       QString* error = nullptr);

} // namespace qm
