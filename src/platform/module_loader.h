#pragma once

// The program's heavy libraries (FFmpeg, cairo, libEMF, libcurl) live in
// shared modules that are loaded the first time a command needs them, so a
// command that makes no video, no vector file and reads no web page starts
// without them. Each module exports one table of functions; the adapters in
// this folder (avi_writer, video_reader, vector_page, http_client) forward to it.

#include <QString>
#include <QStringList>

#include <cstddef>

namespace qm {

// The start of every module's table: the revision of its interface the module
// was built with and the size of its table, so that a module of another build
// is refused instead of being called through a table of another shape.
struct ModuleHeader {
    int revision = 0;
    std::size_t size = 0;
};

// The base of a module's table `Table`, which names its module in `kName`
// (file name without ".so"), `kPurpose` (for messages: "video" gives "the video
// module") and `kRevision` (raised whenever the table changes).
template <class Table> struct ModuleTable : ModuleHeader {
    ModuleTable() : ModuleHeader{Table::kRevision, sizeof(Table)} {}
};

// What the loader needs to know of one module.
struct ModuleIdentity {
    const char* name;    // file name without ".so": "quillmark_video"
    const char* purpose; // for messages: "video" gives "the video module"
    int revision;        // the interface revision the program expects
    std::size_t size;    // the size of the table the program expects
};

// The folders searched for modules, in order: the running program's folder,
// the installed module folder relative to it (../lib/quillmark by default),
// and the build tree's module folder (for programs run from the build tree).
QStringList ModuleFolders();

// Loads `identity` from the first of `folders` that holds "<name>.so" and returns
// its table. A loaded module stays loaded until the process ends. Null with a
// reason that names the module in *error when no folder holds it, it cannot be
// loaded, it has no table, or its table is of another build.
const ModuleHeader* LoadModule(const ModuleIdentity& identity, const QStringList& folders, QString* error);

// The table of module `Table` (a ModuleTable<Table>), loaded from
// ModuleFolders() at the first call and kept; later calls give the same table,
// or the same reason it failed.
template <class Table> const Table* LoadedModule(QString* error)
{
    struct Loaded {
        const Table* table = nullptr;
        QString error;
    };
    static const Loaded loaded = [] {
        Loaded l;
        const ModuleIdentity identity{Table::kName, Table::kPurpose, Table::kRevision, sizeof(Table)};
        l.table = static_cast<const Table*>(LoadModule(identity, ModuleFolders(), &l.error));
        return l;
    }();
    if (!loaded.table && error)
        *error = loaded.error;
    return loaded.table;
}

} // namespace qm

// The one symbol a module exports: its table. Defined once in each module with
// QUILLMARK_MODULE_TABLE(table).
#define QUILLMARK_MODULE_ENTRY quillmark_module_table
#define QUILLMARK_MODULE_ENTRY_NAME "quillmark_module_table"
#define QUILLMARK_MODULE_TABLE(table)                                                                                  \
    extern "C" Q_DECL_EXPORT const qm::ModuleHeader* QUILLMARK_MODULE_ENTRY()                                          \
    {                                                                                                                  \
        return &(table);                                                                                               \
    }
