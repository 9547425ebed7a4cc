#include "core/shell/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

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
    f.ExclusionsFolder = f.DataFolder + QStringLiteral("/Exclusions");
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

bool LayDownDataFolder(const ProgramFolders& folders, QString* error)
{
    // Only the first start lays the data down: what the user removed later
    // (a mask, the default project) stays removed.
    if (QFileInfo::exists(folders.settingsFile()))
        return true;
    // Only these parts of the installed data belong in the data folder.
    struct Part {
        const char* installed; // folder name under resources/
        const char* data;      // folder name under DataFolder
    };
    static const Part kParts[] = {{"settings", "Settings"}, {"languages", "Languages"}, {"masks", "Masks"},
                                  {"colours", "Colours"},   {"fonts", "Fonts"},         {"projects", "Projects"},
                                  {"exclusions", "Exclusions"}};
    for (const QString& source : InstalledResourceFolders()) {
        for (const Part& part : kParts) {
            const QString from = source + u'/' + QLatin1String(part.installed);
            if (!QFileInfo(from).isDir())
                continue;
            QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                const QString target = folders.DataFolder + u'/' + QLatin1String(part.data) + file.mid(from.size());
                if (QFileInfo::exists(target))
                    continue;
                if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target)) {
                    if (error)
                        *error = QStringLiteral("cannot lay down \"%1\" in the data folder").arg(target);
                    return false;
                }
                QFile::setPermissions(target,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            }
        }
    }
    for (const QString& f : {folders.ProjectsFolder, folders.MasksFolder, folders.FontsFolder, folders.ColoursFolder,
                             folders.LanguagesFolder, folders.SettingsFolder, folders.ExclusionsFolder})
        QDir().mkpath(f);
    return true;
}

} // namespace qm
