/*
 * Finds a shared module by file name in an ordered list of folders, loads it and returns the table
 * its entry function gives, once that table's revision and size match what the caller expects.
 * Each failure goes through one helper that fills the optional message and returns null.
 */
#include "platform/module_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace qm {

namespace {

// The folder of the running program file (not the current folder, and not a
// symbolic link's folder).
QString programFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

QString moduleText(const ModuleIdentity& identity)
{
    return QStringLiteral("the %1 module %2.so").arg(QLatin1String(identity.purpose), QLatin1String(identity.name));
}

} // namespace

QStringList ModuleFolders()
{
    const QString program = programFolder();
    QStringList folders{program, QDir::cleanPath(program + QStringLiteral("/" QUILLMARK_MODULE_INSTALL_RELATIVE))};
    // The build tree's modules serve only the programs built beside them (the
    // tests, the benchmarks, a program started from the build folder).
    const QString buildTree = QFileInfo(QStringLiteral(QUILLMARK_BUILD_TREE)).canonicalFilePath();
    // The added slash keeps a sibling such as /src/build2 from counting as inside /src/build; the
    // path is empty when the build folder does not exist.
    if (!buildTree.isEmpty() && (program == buildTree || program.startsWith(buildTree + u'/')))
        folders.append(QStringLiteral(QUILLMARK_BUILD_MODULE_DIR));
    folders.removeDuplicates();
    return folders;
}

const ModuleHeader* LoadModule(const ModuleIdentity& identity, const QStringList& folders, QString* error)
{
    auto fail = [&](const QString& why) -> const ModuleHeader* {
        if (error)
            *error = why;
        return nullptr;
    };
    const QString fileName = QLatin1String(identity.name) + QStringLiteral(".so");
    QString path;
    for (const QString& folder : folders) {
        const QString candidate = folder + u'/' + fileName;
        // The first file found settles the search: if it then fails to load or match, later
        // folders are not tried.
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty())
        return fail(
            QStringLiteral("%1 is not installed (looked in %2)").arg(moduleText(identity), folders.join(u", ")));

    QLibrary library(path);
    // The table and its functions live inside the library, so unloading it would leave the
    // returned pointer dangling.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load())
        return fail(QStringLiteral("%1 cannot be loaded: %2").arg(moduleText(identity), library.errorString()));
    using Entry = const ModuleHeader* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(QUILLMARK_MODULE_ENTRY_NAME));
    const ModuleHeader* table = entry ? entry() : nullptr;
    if (!table)
        return fail(QStringLiteral("%1 (%2) is not a Quillmark module").arg(moduleText(identity), path));
    // Until this passes, only the header may be read, since the rest of the table could be laid
    // out differently.
    if (table->revision != identity.revision || table->size != identity.size)
        return fail(QStringLiteral("%1 (%2) belongs to another build of Quillmark").arg(moduleText(identity), path));
    return table;
}

} // namespace qm
