/*
 * Finds the printer module's shared library, loads it and hands out its function table. The search
 * and the load happen once; LoadPrinterModule keeps the outcome, good or bad, and answers later
 * calls from it.
 */
#include "cli/printer_loader.h"

#include "cli/printer_module/printer_table.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifndef QUILLMARK_PRINTER_MODULE_RELATIVE
// Taken from the program's folder: a program in /usr/bin looks in /usr/lib/quillmark. A build may
// define another path.
#define QUILLMARK_PRINTER_MODULE_RELATIVE "../lib/quillmark"
#endif

namespace qm::cli {

namespace {

// When load returns, exactly one of the two is set: the table on success, the reason otherwise.
struct Loaded {
    const PrinterModuleTable* table = nullptr;
    QString error;
};

Loaded load()
{
    // The folder of the program file itself, not of a link to it.
    const QString program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    const QString file = QLatin1String(PrinterModuleTable::kName) + QStringLiteral(".so");
    const QStringList folders = {program,
                                 QDir::cleanPath(program + QStringLiteral("/" QUILLMARK_PRINTER_MODULE_RELATIVE))};
    Loaded loaded;
    QString path;
    // The first folder holding the file wins. If that file then fails to load, the other folder is
    // not tried.
    for (const QString& folder : folders)
        if (QFileInfo(folder + u'/' + file).isFile()) {
            path = folder + u'/' + file;
            break;
        }
    if (path.isEmpty()) {
        loaded.error = QStringLiteral("the printer module %1 is not installed (looked in %2)")
                           .arg(file, folders.join(QStringLiteral(", ")));
        return loaded;
    }
    QLibrary library(path);
    // The returned table points into the library's memory, so the library must stay mapped after
    // this function ends.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        loaded.error = QStringLiteral("the printer module cannot be loaded: %1").arg(library.errorString());
        return loaded;
    }
    using Entry = const PrinterModuleTable* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(QUILLMARK_MODULE_ENTRY_NAME));
    const PrinterModuleTable* table = entry ? entry() : nullptr;
    // The null test comes first because the other two read the table.
    if (!table || table->revision != PrinterModuleTable::kRevision || table->size != sizeof(PrinterModuleTable)) {
        loaded.error = QStringLiteral("%1 is not the printer module of this build of Quillmark").arg(path);
        return loaded;
    }
    loaded.table = table;
    return loaded;
}

} // namespace

const PrinterModuleTable* LoadPrinterModule(QString* error)
{
    // Only the first call runs load, so a failure is not tried again but its reason is given to
    // each caller that passes an error string.
    static const Loaded loaded = load();
    if (!loaded.table && error)
        *error = loaded.error;
    return loaded.table;
}

} // namespace qm::cli
