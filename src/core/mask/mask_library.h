#pragma once

#include "core/host.h"

#include <QImage>
#include <QString>

namespace qm {

class Quillmark;
class Control;

// Reads a mask picture into an opaque Format_ARGB32 image. While a run's
// progress window is open and CBMetric is "ANSI", the frame takes the canvas
// proportions (content centred, new area black). Throws std::runtime_error
// naming the file when it cannot be read.
QImage LoadMaskPicture(Quillmark& q, const QString& fileName);

// "Load mask" with a chosen file: the picture, fitted into the mask frame on
// black, becomes the editor's mask and the on-the-fly mask file, and the
// editor's entry of MaskBox is selected and applied. False (after a message)
// when the file cannot be read.
bool LoadMaskFile(Quillmark& q, const QString& fileName);

// The picture dialog of "Load mask" and "Open picture", proposing the file chosen last.
FileDialogRequest OpenPictureDialogRequest(const Quillmark& q);

// "Load mask" from the menu: asks for a picture file, then LoadMaskFile.
void LoadMaskCommand(Quillmark& q);

// Lists MasksFolder (m_*.jpg, then o_*.jpg, each sorted by name) into
// MaskNames and MaskBox, and selects and applies entry 0.
void ReadMaskList(Quillmark& q);

// Selects MaskBox entry `entry` and applies it, also when it is already selected.
void SelectAndApplyMask(Quillmark& q, int entry);

// Applies the selected MaskBox entry: MaskIndex, NoMaskLbl, MaskBitmap and the
// thumbnail MaskImg32. Returns false for entry 0 (no mask). A mask that cannot
// be read gives an error message and keeps the previous MaskBitmap.
bool ApplyMaskEntry(Quillmark& q);

// The path of the on-the-fly mask, MasksFolder/m_OnTheFly.jpg.
QString OnTheFlyMaskPath(const Quillmark& q);

// Saves the editor's picture as the on-the-fly mask (JPEG). False (after a
// message) when it cannot be written.
bool SaveOnTheFlyMask(Quillmark& q);

// The shared handler of the shape controls and of MaskBox (applies a mask choice).
void SizeShapeChange(Quillmark& q, Control* sender);

// Handler of CBMetric: the paper labels follow the unit.
void CBMetricChange(Quillmark& q, Control* sender = nullptr);

} // namespace qm
