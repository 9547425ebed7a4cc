#pragma once

namespace qm {

class Quillmark;

// "New exclusion list": the open dialog "Open new text file", then the chosen
// file enters the recent exclusion lists and becomes the exclusion list
// (AddRecentExclusionFile). Cancelling changes nothing.
void NewExclusionFile(Quillmark& q);
// "Edit text file": opens CurrentTextFile with the desktop's program for it.
void EditTextFile(Quillmark& q);
// "Open csv file": shows the dialog; the chosen file is not used further.
void OpenCsvFile(Quillmark& q);

} // namespace qm
