#pragma once

#include <QString>
#include <QStringList>

namespace qm {

class Quillmark;
class IniFile;

// The captions of a recent-file submenu: "%d.  %s" with the entry number (from 1)
// and the file name without folder.
QStringList RecentMenuCaptions(const QStringList& paths);

// Fills RecentTextFiles from "TextFile1".."TextFile8" of the settings' "Files"
// section, dropping (and deleting the key of) files that no longer exist. When
// none remains the built-in sample text is written to WorkFolder and becomes the
// only entry. CurrentTextFile := entry 1.
void BuildRecentTextMenu(Quillmark& q, IniFile& settings);
// The same for "ExclusionFile1".."ExclusionFile10", without a fallback file.
void BuildRecentExclusionMenu(Quillmark& q, IniFile& settings);

// Puts `path` in front of a recent list (or moves it there), cut to eight
// entries, and rewrites the list's keys in the settings file.
void PushRecentTextFile(Quillmark& q, const QString& path);
void PushRecentExclusionFile(Quillmark& q, const QString& path);

// "New text file": the open dialog "Open new text file", then the chosen file is
// entered in front of the list and read; a file already in the list is taken
// into use from where it stands. Cancelling changes nothing.
void AddRecentTextFile(Quillmark& q);
// Puts `path` in front of the recent exclusion lists as the entry in use and
// writes the list's keys into `settings` (start-up, which writes it once).
void EnterRecentExclusionFile(Quillmark& q, IniFile& settings, const QString& path);

// Takes entry k (0-based) of the recent text files into use: reads it and
// moves it to the front.
void ReOpenTextFile(Quillmark& q, int k);

// "New exclusion list": the same dialog; the chosen file enters the recent
// exclusion lists (cut to eight) and becomes the exclusion list in use.
void AddRecentExclusionFile(Quillmark& q);
// Takes entry k (0-based) of the recent exclusion lists into use
// (OpenExclusionFile) and moves it to the front. Out of range: nothing.
void ReOpenExclusionFile(Quillmark& q, int k);

// The fallback file of the sample text in WorkFolder.
QString FallbackTextFile(const Quillmark& q);

} // namespace qm
