/*
 * Carries a project file into the controls and the placed words out to a raw data file, printing
 * the reason and returning false when a step fails.
 */
#include "cli/commands/project_options.h"

#include "cli/session.h"
#include "core/project/project_file.h"
#include "core/project/raw_data_file.h"
#include "platform/ini_file.h"

#include <QFileInfo>

namespace qm::cli {

bool applyProjectFile(Quillmark& q, const QString& path)
{
    IniFile file;
    QString error;
    // A path that is no file skips the load and leaves error empty, which selects the general
    // message below. ApplyProject is not reached on either failure.
    if (!QFileInfo(path).isFile() || LoadProjectFile(path, file, &error) != ProjectFileProblem::None) {
        printError(error.isEmpty() ? QStringLiteral("cannot read the project \"%1\"").arg(path) : error);
        return false;
    }
    ApplyProject(q, file);
    q.ProjectName = QFileInfo(path).fileName();
    return true;
}

bool writeRawDataFile(Quillmark& q, const QString& path)
{
    // The target reaches WriteRawData through this field, not as an argument.
    q.RawDataFile = path;
    QString error;
    if (!WriteRawData(q, &error)) {
        printError(error);
        return false;
    }
    return true;
}

} // namespace qm::cli
