/*
 * Takes a picture and its mask from the layers of a PSD file and makes them the current layered
 * mask. OpenLayeredMask asks for the file and OpenLayeredMaskFile installs what ReadLayeredMask
 * returns, or shows its message. LayeredMaskOn is cleared at the start of each attempt and set
 * again only after a successful read.
 */
#include "core/mask/layered_mask.h"

#include "core/mask/mask_library.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/psd_file.h"

#include <QFileInfo>
#include <QPainter>

namespace qm {

namespace {

// Language texts of the layered mask: interface 100 heads the message, the
// others give the reason.
constexpr int kCannotUseText = 100;
constexpr int kTooFewLayersText = 107;

// Damaged leaves the switch and gets the general reason 106. NoLayers shares its text with a file
// that has too few layers.
int reasonText(PsdProblem problem)
{
    switch (problem) {
    case PsdProblem::NotPsd:
        return 101;
    case PsdProblem::LargeDocument:
        return 102;
    case PsdProblem::ColourMode:
        return 103;
    case PsdProblem::Depth:
        return 104;
    case PsdProblem::TooLarge:
        return 105;
    case PsdProblem::NoLayers:
        return kTooFewLayersText;
    case PsdProblem::Unreadable:
        return 108;
    case PsdProblem::Damaged:
    case PsdProblem::None:
        break;
    }
    return 106;
}

// Builds three lines separated by carriage returns: the heading, the quoted file name without its
// folder, and the reason.
QString cannotUse(const Quillmark& q, const QString& fileName, int reason)
{
    return q.lang.interface(kCannotUseText) + u'\r' + u'"' + QFileInfo(fileName).fileName() + u'"' + u'\r' +
           q.lang.interface(reason);
}

// A mask has no transparency: where the layer is transparent no word may stand.
QImage flattenOnBlack(const QImage& layer)
{
    QImage mask(layer.size(), QImage::Format_ARGB32);
    // Opaque black has to be there before the layer is painted over it: clear pixels stay black,
    // and half-transparent white comes out mid grey.
    mask.fill(0xFF000000u);
    QPainter painter(&mask);
    painter.drawImage(0, 0, layer);
    return mask;
}

} // namespace

// Changes nothing in q. An empty message means success, and callers must test it before using the
// images.
LayeredMaskLayers ReadLayeredMask(const Quillmark& q, const QString& fileName)
{
    LayeredMaskLayers result;
    const PsdLayers read = readPsdLayers(fileName, 2);
    if (!read.ok()) {
        result.message = cannotUse(q, fileName, reasonText(read.problem));
        return result;
    }
    // A read can succeed with a single layer; without this check layers[1] would be past the end.
    if (read.layers.size() < 2) {
        result.message = cannotUse(q, fileName, kTooFewLayersText);
        return result;
    }
    result.picture = read.layers[0];
    result.mask = flattenOnBlack(read.layers[1]);
    return result;
}

FileDialogRequest OpenMaskDlgRequest(const Quillmark& q)
{
    FileDialogRequest request;
    // Menu captions may carry padding blanks, which a window title should not show.
    request.title = q.Openpicture1.caption().trimmed();
    request.filter = q.lang.interface(35) + QStringLiteral(" (*.psd)|*.psd");
    request.initialFolder = q.folders.MyPicturesFolder;
    return request;
}

bool OpenLayeredMaskFile(Quillmark& q, const QString& fileName)
{
    q.LayeredMaskOn = false;
    LayeredMaskLayers layers = ReadLayeredMask(q, fileName);
    if (!layers.message.isEmpty()) {
        MessageDlg(q, layers.message, MessageKind::Error, MessageButtons::Ok);
        return false;
    }
    // Reached only with both images present, so a failed read replaces no picture.
    q.LayeredPicture = {layers.picture, layers.mask};
    q.LayeredMaskOn = true;
    q.MaskImgView.setImage(layers.mask);
    q.MaskUndo.clear(); // a step of another size would not fit the new picture
    SaveOnTheFlyMask(q);
    q.LayerMask = layers.mask;
    SelectAndApplyMask(q, q.MaskCount);
    q.PictureImg.setImage(layers.picture);
    return true;
}

void OpenLayeredMask(Quillmark& q, Control* sender)
{
    (void)sender;
    // Cleared before the dialog opens, so cancelling also leaves the layered mask off.
    q.LayeredMaskOn = false;
    const auto choice = q.host().openFileDialog(OpenMaskDlgRequest(q));
    if (choice)
        OpenLayeredMaskFile(q, choice->path);
}

void RemoveLayeredMask(Quillmark& q, Control* sender)
{
    (void)sender;
    q.LayeredMaskOn = false;
    // The null image empties the picture view; LayeredPicture and LayerMask keep their images, and
    // only the flag marks them as not in use.
    q.PictureImg.setImage(QImage());
}

} // namespace qm
