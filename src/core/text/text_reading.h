#pragma once

#include <QString>

namespace qm {

class Quillmark;

// Reads a text file into SourceLines and analyses it. False when nothing changed
// (declined, refused or unreadable; the reason was shown).
bool ReadText(Quillmark& q, const QString& path);
// Fetches the page named in the URL field and analyses it; false when the
// request failed (the message was shown) or returned nothing.
bool ReadURL(Quillmark& q);

} // namespace qm
