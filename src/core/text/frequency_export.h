#pragma once

#include "platform/text_codec.h"

#include <QString>

namespace qm {

class Quillmark;

// A line of a frequency data text for word w and count c: "w:c" without one
// leading blank, double blanks made single, blanks written as "~", and every
// colon followed by a blank ("New York", 12 -> "New~York: 12").
QString frequencyDataLine(const QString& word, const QString& count);
// `path` with its extension replaced by `extension` (".txt"), or given it.
QString withExtension(const QString& path, const QString& extension);

// "Save frequency data": the chosen words of the overview grid as a frequency
// data text or as comma-separated values, chosen in the save dialog. Written as
// UTF-8 with CR LF through a temporary file. False when cancelled or failed (the
// reason was shown).
bool SaveFrequencyData(Quillmark& q);
// "Save as frequency file": every row of the frequency grid, the most frequent
// first, written in the editor's encoding. False when cancelled or failed.
bool SaveFreqFile(Quillmark& q, TextEncoding editorEncoding);

} // namespace qm
