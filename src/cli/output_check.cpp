/*
 * Refuses output files that would overwrite an input or each other, or whose folder cannot take
 * them. checkOutputs gives each path an identity, compares it with the inputs and the earlier
 * outputs, and then looks at the folder. It only asks the file system and creates nothing. The
 * first problem found is printed and ends the check, so a clash is reported before a folder
 * problem of the same output.
 */
#include "cli/output_check.h"

#include "cli/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace qm::cli {

namespace {

// What identifies a file: its device and inode when it exists (links and other
// spellings of the path lead there), else its path with the folder resolved.
QString fileIdentity(const QString& path)
{
    struct stat st {};
    // The colon keeps the two numbers apart: device 1 with inode 23 gives "1:23", device 12 with
    // inode 3 gives "12:3".
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return QStringLiteral("%1:%2").arg(st.st_dev).arg(st.st_ino);
    const QFileInfo info(path);
    // For a file still to be made, only the folder can be resolved: if /tmp/l links to /data, then
    // /tmp/l/a and /data/a both give /data/a. canonicalFilePath is empty for a missing folder, and
    // the absolute path then stands in.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

// Why `output` cannot be written into its folder, or empty.
QString folderProblem(const NamedFile& output)
{
    const QString folder = QFileInfo(output.path).absolutePath();
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("cannot write %1 \"%2\": the folder \"%3\" does not exist")
            .arg(output.option, output.path, folder);
    if (!info.isDir())
        return QStringLiteral("cannot write %1 \"%2\": \"%3\" is not a folder").arg(output.option, output.path, folder);
    // Making a file in a folder takes search permission as well as write permission, hence both
    // bits.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("cannot write %1 \"%2\": the folder \"%3\" is read-only")
            .arg(output.option, output.path, folder);
    if (QFileInfo(output.path).isDir())
        return QStringLiteral("cannot write %1 \"%2\": it is a folder").arg(output.option, output.path);
    return {};
}

} // namespace

int checkOutputs(const QList<NamedFile>& inputs, const QList<NamedFile>& outputs)
{
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const NamedFile& out = outputs[i];
        const QString identity = fileIdentity(out.path);
        for (const NamedFile& in : inputs)
            if (fileIdentity(in.path) == identity) {
                printError(QStringLiteral("%1 \"%2\" names the %3 file \"%4\": it would be overwritten; "
                                          "choose another file")
                               .arg(out.option, out.path, in.option, in.path));
                return 2;
            }
        // Looking only at earlier outputs tests each pair once and never an output against itself.
        for (qsizetype j = 0; j < i; ++j)
            if (fileIdentity(outputs[j].path) == identity) {
                printError(QStringLiteral("%1 \"%2\" and %3 \"%4\" name the same file; choose another file")
                               .arg(outputs[j].option, outputs[j].path, out.option, out.path));
                return 2;
            }
        const QString problem = folderProblem(out);
        if (!problem.isEmpty()) {
            printError(problem);
            return 1;
        }
    }
    return 0;
}

} // namespace qm::cli
