#pragma once

// Layered masks: a Photoshop file whose top layer is the mask and the layer
// below it the picture the words are drawn on.

#include "core/host.h"

#include <QImage>
#include <QString>

namespace qm {

class Quillmark;
class Control;

// The two layers a layered mask takes from a file: the mask layer flattened on
// black (transparent parts hold no words) and the picture layer as it is, with
// its transparency. Both have the file's canvas size.
struct LayeredMaskLayers {
    QImage mask;
    QImage picture;
    QString message; // why the file cannot be used, in the user's language; empty on success
};

// Reads the top two layers of a PSD file. A file that is no readable layered
// PSD, or has fewer than two layers, gives the reason in `message`.
LayeredMaskLayers ReadLayeredMask(const Quillmark& q, const QString& fileName);

// The dialog of "Open Layered mask": Photoshop files, starting in MyPicturesFolder.
FileDialogRequest OpenMaskDlgRequest(const Quillmark& q);

// "Open Layered mask" with a chosen file: the layered mask goes off first; the
// mask layer becomes the editor's picture, the on-the-fly mask, the layer mask
// the canvas takes its proportions from, and the selected mask; the picture
// layer goes into LayeredPicture and PictureImg and the layered mask is on.
// False after a message when the file cannot be used; the mask stays off then.
bool OpenLayeredMaskFile(Quillmark& q, const QString& fileName);

// Handler of OpenLayerMask: switches the layered mask off, asks for a file
// (a cancel leaves it off) and opens it.
void OpenLayeredMask(Quillmark& q, Control* sender = nullptr);

// Handler of CloseLayerMask: runs start from a plain background again; the
// mask layer stays the editor's mask.
void RemoveLayeredMask(Quillmark& q, Control* sender = nullptr);

} // namespace qm
