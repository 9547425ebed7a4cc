#pragma once

#include <QString>

namespace qm {

class Quillmark;

// Reads DataFolder/Settings/Quillmark.ini: the start counter (written back
// incremented at once, unless StartCount::Keep), language, skin, codec, the
// preference check boxes, paper unit and font index; sets the window caption
// and fills SourceLines with the built-in sample text. False when the settings
// file does not exist (the caller shows messages 7 and ends).
enum class StartCount { Increment, Keep };
bool ReadSettings(Quillmark& q, StartCount count = StartCount::Increment);

// Writes the installation's preferences into the settings file (created when
// missing). False with a reason when it cannot be written.
bool WriteSettings(Quillmark& q, QString* error = nullptr);

} // namespace qm
