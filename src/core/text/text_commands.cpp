#include "core/text/text_commands.h"

#include "core/project/recent_files.h"
#include "core/state/quillmark.h"

namespace qm {

void NewExclusionFile(Quillmark& q)
{
    // The chosen list also enters the recent exclusion lists of the File menu.
    AddRecentExclusionFile(q);
}

void EditTextFile(Quillmark& q)
{
    if (!q.CurrentTextFile.isEmpty())
        q.host().openWithDefaultProgram(q.CurrentTextFile);
}

void OpenCsvFile(Quillmark& q)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open file");
    request.filter = QStringLiteral("Comma separated values (*.csv)|*.csv");
    q.host().openFileDialog(request);
}

} // namespace qm
