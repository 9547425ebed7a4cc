#pragma once

#include <QString>
#include <QStringList>

namespace qm {

class Quillmark;

// Reads a text file into SourceLines and analyses it. False when nothing changed
// (declined, refused or unreadable; the reason was shown).
bool ReadText(Quillmark& q, const QString& path);
// Fetches the page named in the URL field and analyses it; false when the
// request failed (the message was shown) or returned nothing.
bool ReadURL(Quillmark& q);
// One GET of a web page: the body as text with status 200; otherwise an error box
// (messages 23 for a failed request, 24 for another status) and an empty result.
QString FetchUrlText(Quillmark& q, const QString& address);
// One line of a fetched page as ReadURL keeps it: letters and characters above
// code 255 only, markup words removed, single blanks, no leading blank.
QString cleanWebLine(const QString& line);

// The built-in sample text: the program's help on the texts it reads.
QStringList EmergencyText();

} // namespace qm
