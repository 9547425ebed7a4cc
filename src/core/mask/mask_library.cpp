#include "core/mask/mask_library.h"

#include "core/state/quillmark.h"

#include <stdexcept>

namespace qm {

// Placeholder mask rules; the mask subsystem replaces them.
QImage LoadMaskPicture(Quillmark& q, const QString& fileName)
{
    QImage image(fileName);
    if (image.isNull())
        throw std::runtime_error("cannot read mask \"" + fileName.toStdString() + "\"");
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool LoadMaskFile(Quillmark& q, const QString& fileName)
{
    QImage image(fileName);
    if (image.isNull())
        return false;
    q.MaskImgView.setImage(image.convertToFormat(QImage::Format_ARGB32));
    q.MaskBox.setItemIndex(q.MaskCount);
    q.MaskIndex = q.MaskCount;
    return true;
}

void ReadMaskList(Quillmark& q) {}

void SizeShapeChange(Quillmark& q, Control* sender) {}

} // namespace qm
