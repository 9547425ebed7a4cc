#pragma once

// The common-words lists that come with the program: one exclusion list per
// language ("Common words (English).txt", "Common words (Deutsch).txt") in the
// exclusions folder, so that "the" and "und" do not become the largest words.
// With the setting "CommonWords" on (the settings of the first start turn it
// on; a settings file without it keeps it off), start-up takes the list of the
// program's language into use as the exclusion list, as if it had been chosen
// from the exclusion menu. Discarding the list, or taking another one into
// use, turns the setting off; taking the list into use again turns it on.

#include <QString>

namespace qm {

class IniFile;
class Quillmark;

// The common-words list of the current language, in the exclusions folder.
QString CommonWordsFile(const Quillmark& q);

// Start-up: when the setting is on and the list of the current language exists,
// it becomes the exclusion list in use and the first entry of the recent
// exclusion lists, whose keys are written into `settings`. Returns whether a
// list was taken into use; a list that cannot be read shows the error.
bool OpenCommonWordsAtStart(Quillmark& q, IniFile& settings);

} // namespace qm
