#include "core/mask/picture_mask.h"

#include "core/mask/mask_frame.h"
#include "core/mask/mask_library.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qm {

namespace {

// Edges whose negative is at least this light count as no edge.
constexpr int kEdgeThreshold = 220;
constexpr quint32 kOpaqueWhite = 0xFFFFFFFFu;
constexpr quint32 kOpaqueBlack = 0xFF000000u;

// The picture as the file holds it (a JPEG or an opaque PNG has no alpha
// channel), or a null image after a message.
QImage readPictureAsStored(Quillmark& q, const QString& fileName)
{
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        MessageDlg(q, QStringLiteral("cannot read the picture \"%1\": %2").arg(fileName, reader.errorString()),
                   MessageKind::Error, MessageButtons::Ok);
    return image;
}

QImage readPicture(Quillmark& q, const QString& fileName)
{
    const QImage image = readPictureAsStored(q, fileName);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

// True when some pixel of the picture is not fully opaque: a PNG may carry an
// alpha channel in which every pixel is opaque, and that has no shape to give.
bool hasTransparency(const QImage& stored)
{
    if (!stored.hasAlphaChannel())
        return false;
    const QImage argb = stored.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

// Opaque white where the picture is opaque, black where it is transparent.
QImage alphaAsGrey(const QImage& picture)
{
    QImage grey(picture.size(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int a = qAlpha(in[x]);
            out[x] = qRgb(a, a, a);
        }
    }
    return grey;
}

// Every non-white pixel of `edges` blackens the square of ±pen around it
// (exclusive at the far side). A square is a row band then a column band, so
// the dilation runs in two passes.
QImage thickenEdges(const QImage& edges, int pen)
{
    const int w = edges.width();
    const int h = edges.height();
    std::vector<char> rows(std::size_t(w) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(edges.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if ((line[x] & 0xFFFFFFu) != 0xFFFFFFu)
                std::fill(rows.begin() + y * w + std::max(0, x - pen), rows.begin() + y * w + std::min(w, x + pen), 1);
    }
    QImage out = edges.copy();
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (rows[std::size_t(y * w + x)])
                for (int yy = std::max(0, y - pen); yy < std::min(h, y + pen); ++yy)
                    reinterpret_cast<QRgb*>(out.scanLine(yy))[x] = kOpaqueBlack;
    return out;
}

} // namespace

QImage ThresholdPicture(const QImage& image, int threshold)
{
    QImage out(image.size(), QImage::Format_ARGB32);
    const QImage in = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < in.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x)
            dst[x] = qGray(src[x]) >= threshold ? kOpaqueWhite : kOpaqueBlack;
    }
    return out;
}

QImage SobelEdges(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width();
    const int h = grey.height();
    auto at = [&grey, w, h](int x, int y) {
        return int(grey.constScanLine(std::clamp(y, 0, h - 1))[std::clamp(x, 0, w - 1)]);
    };
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int gx = at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                           2 * at(x - 1, y) - at(x - 1, y + 1);
            const int gy = at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                           2 * at(x, y - 1) - at(x + 1, y - 1);
            const int m = std::min(255, int(std::lround(std::sqrt(double(gx * gx + gy * gy)))));
            dst[x] = qRgb(m, m, m);
        }
    }
    return out;
}

bool PictureToMask(Quillmark& q)
{
    const QImage picture = readPicture(q, q.LastPictureFile);
    if (picture.isNull())
        return false;
    QImage edges = SobelEdges(picture);
    edges.invertPixels(QImage::InvertRgb);
    edges = ThresholdPicture(edges, kEdgeThreshold);
    FitToMaskFrame(edges, 0xFFFFFFu);
    const int pen = std::max(4, roundEven(std::min(edges.width(), edges.height()) / 75.0));
    QImage outline = thickenEdges(edges, pen);
    QImage dark = ThresholdPicture(picture, q.GrayPointBar.position());
    FitToMaskFrame(dark, 0xFFFFFFu);
    QImage shape = dark.copy();
    for (int y = 0; y < shape.height(); ++y) {
        const auto* band = reinterpret_cast<const QRgb*>(outline.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(shape.scanLine(y));
        for (int x = 0; x < shape.width(); ++x)
            if (band[x] == kOpaqueBlack)
                line[x] = kOpaqueWhite;
    }
    // Inverted, the dark parts and the outline bands are white: the area to fill.
    for (QImage* mask : {&outline, &dark, &shape})
        mask->invertPixels(QImage::InvertRgb);
    q.EdgeMask = outline;
    q.PictureMask = dark;
    q.ShapeMask = shape;
    return true;
}

bool OpenPictureFile(Quillmark& q, const QString& fileName)
{
    const QImage stored = readPictureAsStored(q, fileName);
    if (stored.isNull())
        return false;
    // Transparency is judged on the picture as stored, before any conversion
    // gives every picture an alpha channel.
    const bool givesShape = hasTransparency(stored);
    const QImage picture = stored.convertToFormat(QImage::Format_ARGB32);
    q.LastPictureFile = fileName;
    q.PictureHolder = picture;
    q.PictureImg.setImage(picture);
    q.PictureBox.setEnabled(true);
    // Unchecking runs the box's handler, which would put the last picture's
    // mask into the editor; an unchecked box has nothing to undo.
    if (q.CBAsMask.checked())
        q.CBAsMask.setChecked(false);
    // Only a picture with a shape changes the editor; an opaque one keeps the
    // selected mask, its thumbnail and the on-the-fly mask as they are.
    if (givesShape) {
        QImage shape = alphaAsGrey(picture);
        FitToMaskFrame(shape, 0x000000u);
        q.MaskImgView.setImage(shape);
        SaveOnTheFlyMask(q); // before the editor's entry is applied, which reads it
    }
    FitToMaskFrame(q.PictureHolder, 0xFFFFFFu);
    q.PictureWidth = q.PictureHolder.width();
    q.PictureHeight = q.PictureHolder.height();
    if (givesShape) {
        q.MaskIndex = q.MaskCount;
        SelectAndApplyMask(q, q.MaskCount);
        q.MaskImg32.setImage(q.MaskImgView.image().scaled(q.MaskImg32.designWidth(), q.MaskImg32.designHeight(),
                                                          Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    PictureToMask(q);
    q.PictureLoaded = true;
    return true;
}

void OpenPicture(Quillmark& q)
{
    const auto choice = q.host().openFileDialog(OpenPictureDialogRequest(q));
    if (choice)
        OpenPictureFile(q, choice->path);
}

void CBAsMaskClick(Quillmark& q, Control* sender)
{
    (void)sender;
    if (!q.PictureLoaded)
        return;
    q.MaskImgView.setImage(q.PictureMask);
    q.NoMaskLbl.setVisible(false);
    SelectAndApplyMask(q, q.MaskCount);
    SaveOnTheFlyMask(q);
    q.MaskImg32.setImage(q.MaskImgView.image().scaled(q.MaskImg32.designWidth(), q.MaskImg32.designHeight(),
                                                      Qt::KeepAspectRatio, Qt::SmoothTransformation));
    q.MaskIndex = q.MaskCount;
}

void GrayPointBarMouseUp(Quillmark& q)
{
    if (!q.PictureLoaded)
        return;
    if (PictureToMask(q))
        CBAsMaskClick(q);
}

} // namespace qm
