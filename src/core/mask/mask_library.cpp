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

void ReadMaskList(Quillmark& q) {}

void SizeShapeChange(Quillmark& q, Control* sender) {}

} // namespace qm
