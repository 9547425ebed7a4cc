#pragma once

#include <QImage>
#include <QString>

namespace qm {

class Quillmark;
class Control;

// "Open picture" from the menu: asks for a picture file, then OpenPictureFile.
void OpenPicture(Quillmark& q);

// Opens `fileName` as the picture of picture runs: PictureHolder (fitted into
// the mask frame on white), PictureImg, PictureWidth/Height, enables PictureBox
// and makes the masks of PictureToMask. A picture with an alpha channel also
// becomes the editor's mask (its opaque shape in white). False after a message
// when the file cannot be read; nothing changes then.
bool OpenPictureFile(Quillmark& q, const QString& fileName);

// Makes PictureMask (the dark areas at the grey point GrayPointBar), EdgeMask
// (the picture's outlines thickened to bands) and ShapeMask (the dark areas
// without the bands) from the file last chosen, each 725 × 513 with white the
// area to fill. False after a message when the file cannot be read.
bool PictureToMask(Quillmark& q);

// Handler of CBAsMask: with a picture open, its PictureMask becomes the
// editor's mask and the selected mask.
void CBAsMaskClick(Quillmark& q, Control* sender = nullptr);

// Release of GrayPointBar: with a picture open, the masks are made again at the
// new grey point.
void GrayPointBarMouseUp(Quillmark& q);

// Black where the grey value of `image` is below `threshold`, else white.
QImage ThresholdPicture(const QImage& image, int threshold);

// The Sobel edge strength of `image` as a grey picture (strong edges light).
QImage SobelEdges(const QImage& image);

} // namespace qm
