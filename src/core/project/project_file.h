#pragma once

#include <QString>

namespace qm {

class Quillmark;
class IniFile;

// Writes every setting of the picture to `pathWithoutExtension` + ".mpr":
// Var1..Var107, the special-character groups, the selected fonts and the font
// name. Other keys of an existing file stay. False (with a reason) when the
// file cannot be written; the old file is then untouched.
bool WriteProject(Quillmark& q, const QString& pathWithoutExtension, QString* error = nullptr);

// Applies ProjectsFolder/<fileName> through the controls' setters, so sliders
// clamp and the usual handlers run. Missing keys read as 0 (Var keys), 1
// (font amount), "Arial" (font names) or the group defaults; a missing file
// reads as all defaults. A file that is no project is refused with a warning.
void ReadProject(Quillmark& q, const QString& fileName);

// The default project, which every start applies.
inline constexpr const char* kDefaultProjectName = "Default";

// The file name of the default project in `projectsFolder`: "Default.mpr", or
// when that is missing a name that differs only in case ("DEFAULT.mpr", saved
// on a case-sensitive file system); empty when there is none.
QString DefaultProjectFileName(const QString& projectsFolder);

// Applies an already read project file (the work of ReadProject).
void ApplyProject(Quillmark& q, const IniFile& file);

// What stands against applying a project file.
enum class ProjectFileProblem { None, Unreadable, NotAProject };

// Reads a project file to apply it. A file that cannot be read, or that is no
// project (empty, binary, an INI file without a "Project" section), is refused:
// the problem, with the reason naming the file in *reason. A file that is no
// project must never be applied as one: every setting would fall to its minimum.
ProjectFileProblem LoadProjectFile(const QString& path, IniFile& file, QString* reason);

// Tells the person why a project file was refused (LoadProjectFile): language
// text problems 3 for a file that is no project, else the reason.
void ReportRefusedProject(Quillmark& q, const QString& path, ProjectFileProblem problem, const QString& reason);

// The design name of the control stored under Var n, or empty for reserved
// entries and entries that are not a control (Var93, the effect colour).
QString ProjectControlName(int n);

} // namespace qm
