#pragma once

#include <QString>

namespace qm {

class Quillmark;
class IniFile;

// The Var keys of a project: Var1..Var107, then the keys of settings added
// since (Var108..Var111, filling the shape), which a project written before
// them does not have.
constexpr int kProjectValueCount = 111;

// Writes every setting of the picture to `pathWithoutExtension` + ".mpr":
// Var1..Var111, the special-character groups, the selected fonts and the font
// name. Other keys of an existing file stay. False (with a reason) when the
// file cannot be written; the old file is then untouched.
bool WriteProject(Quillmark& q, const QString& pathWithoutExtension, QString* error = nullptr);

// Applies ProjectsFolder/<fileName> through the controls' setters, so sliders
// clamp and the usual handlers run. Missing keys read as 0 (Var keys), 1
// (font amount), "Arial" (font names) or the group defaults; a missing key
// of a later setting (Var108 on) reads as its design value.
void ReadProject(Quillmark& q, const QString& fileName);

// Applies an already read project file (the work of ReadProject).
void ApplyProject(Quillmark& q, const IniFile& file);

// The design name of the control stored under Var n, or empty for reserved
// entries and entries that are not a control (Var93, the effect colour).
QString ProjectControlName(int n);

} // namespace qm
