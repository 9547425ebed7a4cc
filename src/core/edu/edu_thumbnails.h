#pragma once

// The thumbnail lists of the educational layout: the mask library (MultiMask)
// and the pictures of PicturesFolder (MultiPict), with " No shape" and
// "Save my shape".

#include <QStringList>

namespace qm {

class Quillmark;
class Control;

// The files of the mask thumbnails: the library's masks as the mask list holds
// them (thumbnail k is MaskBox entry k + 1), then the own masks saved since the
// list was read.
QStringList MaskThumbnailFiles(const Quillmark& q);

// The files of PicturesFolder that are pictures the program can read (by their
// content), sorted by name; folders and hidden files are left out.
QStringList PictureThumbnailFiles(const Quillmark& q);

// Fill the thumbnail lists afresh (EnterEducational).
void FillMaskThumbnails(Quillmark& q);
void FillPictureThumbnails(Quillmark& q);

// Selection handler of MultiMask (the selected thumbnail k): selects MaskBox
// entry k + 1 and brings that mask into the mask editor; with " No shape"
// checked the mask list then returns to entry 0 (no mask). An own mask saved
// since the list was read is loaded as the editor's mask. "Use colors from
// picture" is unchecked and disabled. A file that cannot be read gives a
// message; the mask editor then keeps its picture.
void MultiMaskImageSelect(Quillmark& q, Control* sender = nullptr);

// Handler of " No shape" (EduNoShapeBox): no mask while checked, else the mask
// of the selected thumbnail (none selected: no mask).
void NoEduShape(Quillmark& q, Control* sender = nullptr);

// Handler of "Save my shape": asks for a name and saves the mask editor's
// picture as MasksFolder/o_<name>.jpg (asking first when that file exists),
// then adds a thumbnail for it. A name that is not a plain file name (empty,
// "." or "..", or with a slash or a backslash) is refused with a message.
void SaveEduMask(Quillmark& q, Control* sender = nullptr);

// Reads the picture of MultiPict thumbnail k for the picture colours: the
// picture holder fitted into the mask frame on white, "Use colors from
// picture" checked. A picture with transparent parts also becomes the mask:
// its opaque shape, white on black, in the mask editor and as the editor's
// entry of the mask list. False after a message when the file cannot be read;
// nothing changes then.
bool SelectEduPicture(Quillmark& q, int k);

// Selection handler of MultiPict: SelectEduPicture with the selected thumbnail.
void MultiPictImageSelect(Quillmark& q, Control* sender = nullptr);

} // namespace qm
