#include "core/shell/program_folders.h"

#include "platform/atomic_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace qm {

QString ProgramFolders::join(const QString& folder, const QString& name)
{
    QString n = name;
    n.replace(u'\\', u'/');
    while (n.startsWith(u'/'))
        n.remove(0, 1);
    if (folder.endsWith(u'/'))
        return folder + n;
    return folder + u'/' + n;
}

ProgramFolders ResolveProgramFolders()
{
    ProgramFolders f;
    f.ProgramFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() + u'/' : QString();

    const QString home = QDir::homePath();
    const QByteArray dataEnv = qgetenv("QUILLMARK_DATA");
    f.DataFolder =
        !dataEnv.isEmpty() ? QString::fromLocal8Bit(dataEnv) : home + QStringLiteral("/.local/share/Vantor/Quillmark");
    const QByteArray docsEnv = qgetenv("QUILLMARK_DOCUMENTS");
    f.MyDocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    f.MyPicturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    f.SharedDocsFolder = !docsEnv.isEmpty() ? QString::fromLocal8Bit(docsEnv)
                                            : (f.MyDocumentsFolder.isEmpty() ? home + QStringLiteral("/Documents")
                                                                             : f.MyDocumentsFolder) +
                                                  QStringLiteral("/Quillmark");
    if (!docsEnv.isEmpty()) {
        // Tests and sandboxes keep every user folder inside the one they name.
        f.MyDocumentsFolder = f.SharedDocsFolder;
        f.MyPicturesFolder = f.SharedDocsFolder + QStringLiteral("/Pictures");
    }

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime)).isWritable())
        f.WorkFolder = QString::fromLocal8Bit(runtime) + QStringLiteral("/quillmark");
    else
        f.WorkFolder = QDir::tempPath() + QStringLiteral("/quillmark-") + QString::number(getuid());
    const QByteArray workEnv = qgetenv("QUILLMARK_WORK");
    if (!workEnv.isEmpty())
        f.WorkFolder = QString::fromLocal8Bit(workEnv);

    f.ProjectsFolder = f.DataFolder + QStringLiteral("/Projects");
    f.MasksFolder = f.DataFolder + QStringLiteral("/Masks");
    f.FontsFolder = f.DataFolder + QStringLiteral("/Fonts");
    f.ColoursFolder = f.DataFolder + QStringLiteral("/Colours");
    f.LanguagesFolder = f.DataFolder + QStringLiteral("/Languages");
    f.SettingsFolder = f.DataFolder + QStringLiteral("/Settings");
    f.SourcesFolder = f.SharedDocsFolder + QStringLiteral("/Sources");
    f.PicturesFolder = f.SharedDocsFolder + QStringLiteral("/Pictures");
    return f;
}

bool PrepareWorkFolder(const QString& folder, QString* error)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("cannot create the work folder \"%1\"").arg(folder);
        return false;
    }
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 0077) != 0) {
        if (error)
            *error = QStringLiteral("the work folder \"%1\" is not a private folder of this user").arg(folder);
        return false;
    }
    return true;
}

std::unique_ptr<QTemporaryDir> MakeRunFolder(const QString& workFolder, QString* error)
{
    auto folder = std::make_unique<QTemporaryDir>(workFolder + QStringLiteral("/run-XXXXXX"));
    if (folder->isValid())
        return folder;
    if (error)
        *error = QStringLiteral("cannot create a folder in the work folder \"%1\": %2")
                     .arg(workFolder, folder->errorString());
    return nullptr;
}

QStringList InstalledResourceFolders()
{
    QStringList folders;
    const QByteArray env = qgetenv("QUILLMARK_RESOURCES");
    if (!env.isEmpty())
        folders.append(QString::fromLocal8Bit(env));
    if (QCoreApplication::instance())
        folders.append(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillmark"));
#ifdef QUILLMARK_BUILD_RESOURCES
    folders.append(QStringLiteral(QUILLMARK_BUILD_RESOURCES));
#endif
#ifdef QUILLMARK_SOURCE_RESOURCES
    folders.append(QStringLiteral(QUILLMARK_SOURCE_RESOURCES));
#endif
    QStringList existing;
    for (const QString& f : folders)
        if (QFileInfo(f).isDir())
            existing.append(QDir::cleanPath(f));
    existing.removeDuplicates();
    return existing;
}

namespace {

// Why the data folder cannot take the files of a first start, or empty: it is
// a file, it cannot be made, or it takes no new files. The folder is made and
// a file tried in it, which tells the truth also where rights do not bind.
QString dataFolderProblem(const QString& folder)
{
    QString existing = folder;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            break;
        existing = parent;
    }
    if (!QFileInfo(existing).isDir())
        return existing == folder
                   ? QStringLiteral("the data folder \"%1\" is a file, not a folder").arg(folder)
                   : QStringLiteral("the data folder \"%1\" cannot be made: \"%2\" is a file").arg(folder, existing);
    if (!QDir().mkpath(folder)) {
        // QDir says no more; the first folder that could not be made says why.
        QString first = folder;
        while (QFileInfo(first).absolutePath() != existing && QFileInfo(first).absolutePath() != first)
            first = QFileInfo(first).absolutePath();
        const int error = ::mkdir(QFile::encodeName(first).constData(), 0777) == 0 ? 0 : errno;
        return QStringLiteral("the data folder \"%1\" cannot be made in the folder \"%2\": %3")
            .arg(folder, existing, QString::fromLocal8Bit(std::strerror(error ? error : EACCES)));
    }
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.quillmark-probe-%1").arg(::getpid()));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
        const int error = errno;
        const bool rights = error == EACCES || error == EPERM || error == EROFS;
        return (rights ? QStringLiteral("the data folder \"%1\" is read-only: %2")
                       : QStringLiteral("the data folder \"%1\" takes no new files: %2"))
            .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    }
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
    }
    return {};
}

// Copies one installed file to the data folder under a temporary name of its
// own and renames it into place; a file that is there already, or that another
// start lays down meanwhile, stays as it is.
bool layDownFile(const QString& source, const QString& target, QString* error)
{
    if (QFileInfo::exists(target))
        return true;
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot lay down \"%1\": the folder \"%2\" cannot be made").arg(target, folder);
        return false;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the installed file \"%1\": %2").arg(source, in.errorString());
        return false;
    }
    AtomicFile out(target);
    bool ok = out.open();
    while (ok && !in.atEnd()) {
        const QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty() && in.error() != QFileDevice::NoError) {
            *error = QStringLiteral("cannot read the installed file \"%1\": %2").arg(source, in.errorString());
            return false;
        }
        ok = out.write(piece);
    }
    if (ok && out.commit(AtomicFile::Existing::Keep))
        return true;
    *error = QStringLiteral("cannot lay down \"%1\" in the data folder: %2").arg(target, out.reason());
    return false;
}

} // namespace

bool LayDownDataFolder(const ProgramFolders& folders, QString* error)
{
    QString problem;
    if (QFileInfo::exists(folders.DataFolder) && !QFileInfo(folders.DataFolder).isDir())
        problem = dataFolderProblem(folders.DataFolder);
    // Only the first start lays the data down: what the user removed later
    // (a mask, the default project) stays removed.
    else if (QFileInfo::exists(folders.settingsFile()))
        return true;
    else
        problem = dataFolderProblem(folders.DataFolder);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    // Only these parts of the installed data belong in the data folder.
    struct Part {
        const char* installed; // folder name under resources/
        const char* data;      // folder name under DataFolder
    };
    static const Part kParts[] = {{"settings", "Settings"}, {"languages", "Languages"}, {"masks", "Masks"},
                                  {"colours", "Colours"},   {"fonts", "Fonts"},         {"projects", "Projects"}};
    // Every file to lay down with its installed source; an earlier resource
    // folder wins. The settings file goes last: it marks a data folder that is
    // complete, so a start that finds it never meets one half laid down.
    std::vector<std::pair<QString, QString>> files; // target, source
    QSet<QString> targets;
    for (const QString& source : InstalledResourceFolders()) {
        for (const Part& part : kParts) {
            const QString from = source + u'/' + QLatin1String(part.installed);
            if (!QFileInfo(from).isDir())
                continue;
            QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                const QString target = folders.DataFolder + u'/' + QLatin1String(part.data) + file.mid(from.size());
                if (!targets.contains(target)) {
                    targets.insert(target);
                    files.emplace_back(target, file);
                }
            }
        }
    }
    std::stable_partition(files.begin(), files.end(),
                          [&folders](const auto& f) { return f.first != folders.settingsFile(); });
    QString reason;
    for (const auto& [target, source] : files)
        if (!layDownFile(source, target, &reason)) {
            if (error)
                *error = reason;
            return false;
        }
    for (const QString& f : {folders.ProjectsFolder, folders.MasksFolder, folders.FontsFolder, folders.ColoursFolder,
                             folders.LanguagesFolder, folders.SettingsFolder})
        QDir().mkpath(f);
    return true;
}

} // namespace qm
