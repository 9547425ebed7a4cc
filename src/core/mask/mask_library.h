#pragma once

#include <QImage>
#include <QString>

namespace qm {

class Quillmark;
class Control;

// Reads a mask picture into an opaque Format_ARGB32 image (Part of a run: with
// "ANSI" paper and a progress window open, the frame takes the canvas
// proportions). Throws std::runtime_error naming the file when it cannot be read.
QImage LoadMaskPicture(Quillmark& q, const QString& fileName);

// "Load mask" with a chosen file: the picture becomes the editor's mask (fitted
// into the mask frame) and the editor's entry of MaskBox is selected. False
// (after a message) when the file cannot be read.
bool LoadMaskFile(Quillmark& q, const QString& fileName);

// Lists MasksFolder into MaskNames and MaskBox, and selects entry 0.
void ReadMaskList(Quillmark& q);

// The shared handler of the shape controls and of MaskBox (applies a mask choice).
void SizeShapeChange(Quillmark& q, Control* sender);

} // namespace qm
