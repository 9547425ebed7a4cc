#pragma once

// The program's own pictures, compiled into it: the window icon, the topic and
// Start icons drawn for Quillmark, and the menu and tool bar icons of the
// Adwaita theme (src/app/icons). Every face of the window takes its icons from
// here, so it looks the same on every desktop.

#include <QColor>
#include <QIcon>
#include <QString>

namespace qm {

// Registers the compiled resources. A program or a test that builds windows
// calls it once before (the main window does it itself); later calls do nothing.
void LoadAppResources();

// The program icon (":/quillmark/quillmark.svg").
QIcon ProgramIcon();

// A full-colour icon drawn for the program: "shape", "colours", "picture",
// "video", "extra", "curves", "start", "mask". A null icon for an unknown name.
QIcon OwnIcon(const QString& name);

// A one-colour Adwaita icon ("document-save", ...) painted in `colour` (the text
// colour of the skin), so it stays visible on dark skins. Null for an unknown name.
QIcon ThemeIcon(const QString& name, const QColor& colour);

} // namespace qm
