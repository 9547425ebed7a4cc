#include "core/project/project_commands.h"

#include "core/engine/generation_run.h"
#include "core/project/project_file.h"
#include "core/project/raw_data_file.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/ini_file.h"

#include <QDir>
#include <QFileInfo>

namespace qm {

namespace {

const QString kProjectSaveFilter = QStringLiteral("Quillmark project files (*.mpr)|*.mpr");
const QString kProjectOpenFilter = QStringLiteral("Quillmark project file (*.mpr)|*.mpr");
const QString kRawFilter = QStringLiteral("Quillmark raw data files (*.dat)|*.dat");

// `path` with its extension (if any) replaced by `extension` (with the dot).
QString withExtension(const QString& path, const QString& extension)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + extension);
}

void reportWriteFailure(Quillmark& q, const QString& error)
{
    ReportSaveFailure(q, error);
}

// True when no project of that name exists or the person agrees to replace it.
bool mayReplace(Quillmark& q, const QString& projectPath, bool isDefault)
{
    if (!QFileInfo::exists(projectPath))
        return true;
    const QString text = isDefault ? q.lang.messages(36) + u'\r' + q.lang.messages(37)
                                   : q.lang.messages(15) + u'\r' + q.lang.messages(16);
    return MessageDlg(q, text, MessageKind::Confirmation, MessageButtons::YesNo) == PressedButton::Yes;
}

} // namespace

void SaveProjectFile(Quillmark& q, Control* sender)
{
    (void)sender;
    FileDialogRequest request;
    request.title = q.SaveProject1.caption();
    request.filter = kProjectSaveFilter;
    request.initialFolder = q.folders.ProjectsFolder;
    request.fileName = q.ProjectName;
    const std::optional<FileChoice> choice = q.host().saveFileDialog(request);
    if (!choice || choice->path.isEmpty())
        return;
    q.ProjectName = QFileInfo(choice->path).completeBaseName();
    // "DEFAULT", "default", ...: the default project, under the one name that
    // every start reads, also on a file system where case makes two names.
    const bool isDefault = q.ProjectName.compare(QLatin1String(kDefaultProjectName), Qt::CaseInsensitive) == 0;
    if (isDefault)
        q.ProjectName = QLatin1String(kDefaultProjectName);
    // Projects always live in the projects folder, whatever folder was chosen.
    const QString base = QDir(q.folders.ProjectsFolder).filePath(q.ProjectName);
    if (!mayReplace(q, base + QStringLiteral(".mpr"), isDefault))
        return;
    QString error;
    if (!WriteProject(q, base, &error)) {
        reportWriteFailure(q, error);
        return;
    }
    q.projectPanel.setText(q.ProjectName);
    if (isDefault || !q.PictureReady)
        return;
    q.RawDataFile = base + QStringLiteral(".dat");
    if (!WriteRawData(q, &error))
        reportWriteFailure(q, error);
}

void ReOpenProject(Quillmark& q, Control* sender)
{
    (void)sender;
    FileDialogRequest request;
    request.title = q.LoadProject1.caption();
    request.filter = kProjectOpenFilter;
    request.initialFolder = q.folders.ProjectsFolder;
    const std::optional<FileChoice> choice = q.host().openFileDialog(request);
    if (!choice || choice->path.isEmpty())
        return;
    const QString projectPath = withExtension(choice->path, QStringLiteral(".mpr"));
    // The chosen project itself is applied, also one outside the projects folder;
    // a file that is no project changes nothing.
    IniFile file;
    QString reason;
    const ProjectFileProblem problem = LoadProjectFile(projectPath, file, &reason);
    if (problem != ProjectFileProblem::None) {
        ReportRefusedProject(q, projectPath, problem, reason);
        return;
    }
    q.ProjectName = QFileInfo(projectPath).fileName();
    q.RawDataFile = withExtension(choice->path, QStringLiteral(".dat"));
    ApplyProject(q, file);
    q.projectPanel.setText(QFileInfo(projectPath).completeBaseName());

    q.RestoringPicture = true;
    Starting(q, sender);
    q.RestoringPicture = false;
    if (QFileInfo::exists(q.RawDataFile))
        ReadRawData(q);
}

void SaveAsRaw(Quillmark& q, Control* sender)
{
    (void)sender;
    FileDialogRequest request;
    request.title = q.SaveData.caption();
    request.filter = kRawFilter;
    request.initialFolder = q.folders.ProjectsFolder;
    request.fileName = QFileInfo(q.ProjectName).completeBaseName();
    const std::optional<FileChoice> choice = q.host().saveFileDialog(request);
    if (!choice || choice->path.isEmpty())
        return;
    q.RawDataFile = withExtension(choice->path, QStringLiteral(".dat"));
    QString error;
    if (!WriteRawData(q, &error))
        reportWriteFailure(q, error);
}

} // namespace qm
