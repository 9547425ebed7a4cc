#pragma once

namespace qm {

class Quillmark;

// Attaches every handler to its control. Each subsystem attaches its own in its
// folder (bindTextHandlers in text/, ...); bindHandlers calls them all.
void bindHandlers(Quillmark& q);

void bindTextHandlers(Quillmark& q);
void bindEngineHandlers(Quillmark& q);
void bindColourHandlers(Quillmark& q);
void bindMaskHandlers(Quillmark& q);
void bindTypeHandlers(Quillmark& q);
void bindProjectHandlers(Quillmark& q);
void bindOutputHandlers(Quillmark& q);
void bindShellHandlers(Quillmark& q);
void bindEduHandlers(Quillmark& q);

} // namespace qm
