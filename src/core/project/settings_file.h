#pragma once

#include <QString>

#include <functional>

namespace qm {

class Quillmark;
class IniFile;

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

// Changes the settings file as one step that no other run of the program can
// interleave with: under a lock file beside it (Quillmark.ini.lock), the file
// is read afresh, `change` applied and the result saved when it differs. So
// starts counted and keys written by runs at the same time are all kept.
// False with a reason when the lock cannot be taken (a read-only folder,
// another run holding it for long) or the file cannot be written.
bool UpdateSettingsFile(const QString& path, const std::function<void(IniFile&)>& change, QString* error = nullptr);

// The start counter after one more start: the stored count plus one, held at
// the largest 32-bit integer instead of wrapping to a negative number.
int NextStartCount(const IniFile& settings);

} // namespace qm
