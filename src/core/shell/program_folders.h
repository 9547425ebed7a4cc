#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace qm {

// The program's folders, resolved once at start-up.
//   DataFolder: $QUILLMARK_DATA when set, else ~/.local/share/Vantor/Quillmark.
//   SharedDocsFolder: $QUILLMARK_DOCUMENTS when set, else ~/Documents/Quillmark.
//   WorkFolder: a private folder of the user (mode 0700) under $XDG_RUNTIME_DIR,
//   or under the temporary folder with the user id in its name; once the run
//   has started, the run's own folder inside it (see MakeRunFolder).
struct ProgramFolders {
    QString ProgramFolder;
    QString DataFolder;
    QString SharedDocsFolder;
    QString WorkFolder;
    QString MyDocumentsFolder;
    QString MyPicturesFolder;
    QString ProjectsFolder;
    QString MasksFolder;
    QString FontsFolder;
    QString ColoursFolder;
    QString LanguagesFolder;
    QString SettingsFolder;
    QString SourcesFolder;
    QString PicturesFolder;

    QString settingsFile() const { return SettingsFolder + QStringLiteral("/Quillmark.ini"); }
    // A design path with a backslash ("\lumo32~.bmp") joined to a folder.
    static QString join(const QString& folder, const QString& name);
};

ProgramFolders ResolveProgramFolders();

// Creates WorkFolder (private to the user) if needed. False with a reason when
// the folder cannot be made or is not private.
bool PrepareWorkFolder(const QString& folder, QString* error);

// Makes a folder of this run's own inside `workFolder` (mode 0700), removed
// with the returned object: every scratch file of the run (the work pictures,
// the video and its frames) goes there, so two runs at once never share one.
// Null with a reason when it cannot be made.
std::unique_ptr<QTemporaryDir> MakeRunFolder(const QString& workFolder, QString* error);

// The folders holding the installed data, in order of preference: the
// $QUILLMARK_RESOURCES folder, the share/quillmark folder beside the program,
// and the build's own resource folders.
QStringList InstalledResourceFolders();

// Lays down DataFolder from the installed data at the first start (when there
// is no settings file yet): copies every file that is missing (settings,
// languages, masks, palettes, fonts, projects), keeping what the user already
// has. Returns false with a reason on failure.
bool LayDownDataFolder(const ProgramFolders& folders, QString* error);

} // namespace qm
