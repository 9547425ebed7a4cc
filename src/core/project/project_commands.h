#pragma once

// The commands of the "Projects" menu: saving and loading a project with the
// raw data of its picture, and saving the raw data alone.

namespace qm {

class Quillmark;
class Control;

// "Save project": asks for a name, confirms replacing an existing project and
// writes ProjectsFolder/<name>.mpr, with <name>.dat beside it when a picture
// exists (not for the default project). A failed write is reported and leaves
// the old files as they were.
void SaveProjectFile(Quillmark& q, Control* sender);

// "Load project": asks for a project, applies it, runs the Start command
// without placing words and, when the raw data file beside the chosen project
// exists, rebuilds the picture from it.
void ReOpenProject(Quillmark& q, Control* sender);

// "Save raw data": asks for a file name and writes the placed words of the
// current picture there with the extension ".dat".
void SaveAsRaw(Quillmark& q, Control* sender);

} // namespace qm
