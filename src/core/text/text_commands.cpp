#include "core/text/text_commands.h"

#include "core/state/quillmark.h"
#include "core/text/exclusions.h"

namespace qm {

void NewExclusionFile(Quillmark& q)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open new text file");
    request.filter = QStringLiteral("Text files (*.txt)|*.txt|All files|*.*");
    request.initialFolder = q.folders.MyDocumentsFolder;
    if (const std::optional<FileChoice> choice = q.host().openFileDialog(request))
        OpenExclusionFile(q, choice->path);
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
