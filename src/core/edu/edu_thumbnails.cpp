#include "core/edu/edu_thumbnails.h"

#include "core/mask/mask_frame.h"
#include "core/mask/mask_library.h"
#include "core/shell/messages.h"
#include "core/shell/program_folders.h"
#include "core/state/quillmark.h"
#include "platform/picture_files.h"
#include "platform/rounding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qm {

namespace {

constexpr std::uint32_t kBlack = 0x000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFu;
// Masks are black and white: a high quality keeps their edges clean.
constexpr int kMaskJpegQuality = 95;
// Enough of a file's start to know what picture it holds.
constexpr qint64 kSniffBytes = 64;

QString maskFile(const Quillmark& q, const QString& name)
{
    return ProgramFolders::join(q.folders.MasksFolder, name + QStringLiteral(".jpg"));
}

bool isReadablePicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    switch (sniffPicture(file.read(kSniffBytes))) {
    case PictureKind::Jpeg:
    case PictureKind::Png:
    case PictureKind::Bmp:
    case PictureKind::Gif:
    case PictureKind::Ico:
        return true;
    default:
        return false; // metafiles and anything else the readers refuse
    }
}

// Reads a thumbnail's file; a message and a null picture when it cannot be read.
PictureData readThumbnailFile(Quillmark& q, const QString& path)
{
    PictureData picture = readPicture(path);
    if (!picture.ok())
        MessageDlg(q, picture.error, MessageKind::Error, MessageButtons::Ok);
    return picture;
}

// Moves a thumbnail list's scroll bar to thumbnail k without scrolling the list.
void showSelectionOnBar(Quillmark& q, Slider& bar, int k, int count)
{
    q.ThumbScrollSync = false;
    bar.setPosition(roundEven(static_cast<double>(k) / count * bar.max()));
    q.ThumbScrollSync = true;
}

// Opaque white where the picture is opaque, black where it is transparent.
QImage alphaAsGrey(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage grey(argb.size(), QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(in[x]);
            out[x] = qRgb(a, a, a);
        }
    }
    return grey;
}

// A name the user typed for an own mask, used in a file name: one plain name,
// never a way into another folder.
bool isPlainName(const QString& name)
{
    return !name.trimmed().isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(0));
}

} // namespace

QStringList MaskThumbnailFiles(const Quillmark& q)
{
    QStringList files;
    for (const QString& name : q.MaskNames)
        files.append(maskFile(q, name));
    for (const QString& saved : q.SavedEduMasks)
        if (!files.contains(saved))
            files.append(saved);
    return files;
}

QStringList PictureThumbnailFiles(const Quillmark& q)
{
    QStringList files;
    const QFileInfoList entries = QDir(q.folders.PicturesFolder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries)
        if (isReadablePicture(entry.filePath()))
            files.append(entry.filePath());
    return files;
}

void FillMaskThumbnails(Quillmark& q)
{
    q.MultiMask.setFiles(MaskThumbnailFiles(q));
}

void FillPictureThumbnails(Quillmark& q)
{
    q.MultiPict.setFiles(PictureThumbnailFiles(q));
}

void MultiMaskImageSelect(Quillmark& q, Control* sender)
{
    (void)sender;
    const int k = q.MultiMask.selected();
    if (k < 0)
        return;
    const QString file = q.MultiMask.file(k);
    if (k + 1 < q.MaskCount) {
        q.MaskBox.setItemIndex(k + 1);
        const PictureData picture = readThumbnailFile(q, file);
        if (picture.ok()) {
            QImage mask = picture.image;
            FitToMaskFrame(mask, kBlack);
            q.MaskImgView.setImage(mask);
        }
    } else {
        // An own mask saved since the mask list was read: the mask list has no
        // entry for it, so it becomes the editor's mask, as "Load mask" makes one.
        LoadMaskFile(q, file);
    }
    if (q.EduNoShapeBox.checked())
        q.MaskBox.setItemIndex(0);
    q.PictureBox.setEnabled(false);
    q.PictureBox.setChecked(false);
    showSelectionOnBar(q, q.EduShapeScrollBar, k, q.MultiMask.count());
}

void NoEduShape(Quillmark& q, Control* sender)
{
    (void)sender;
    if (q.EduNoShapeBox.checked()) {
        q.MaskBox.setItemIndex(0);
        return;
    }
    const int k = q.MultiMask.selected();
    // An own mask saved since the list was read lives in the editor's entry.
    q.MaskBox.setItemIndex(k < 0 ? 0 : std::min(k + 1, q.MaskCount));
}

void SaveEduMask(Quillmark& q, Control* sender)
{
    (void)sender;
    const std::optional<QString> name = q.host().inputDialog(q.lang.named(QStringLiteral("EduMaskNameTitle")),
                                                             q.lang.named(QStringLiteral("EduMaskNamePrompt")), {});
    if (!name)
        return;
    if (!isPlainName(*name)) {
        MessageDlg(q, q.lang.named(QStringLiteral("EduMaskNameRefused")).arg(*name), MessageKind::Warning,
                   MessageButtons::Ok);
        return;
    }
    const QString file =
        ProgramFolders::join(q.folders.MasksFolder, QStringLiteral("o_") + *name + QStringLiteral(".jpg"));
    if (QFileInfo::exists(file) && MessageDlg(q,
                                              q.lang.named(QStringLiteral("EduMaskExists1")) + QStringLiteral("\r\n") +
                                                  q.lang.named(QStringLiteral("EduMaskExists2")),
                                              MessageKind::Information, MessageButtons::YesNo) != PressedButton::Yes)
        return;
    JpegOptions options;
    options.quality = kMaskJpegQuality;
    const WriteResult written = writeJpegFile(file, q.MaskImgView.image(), options);
    if (!written.ok()) {
        MessageDlg(q, written.error, MessageKind::Error, MessageButtons::Ok);
        return;
    }
    if (!MaskThumbnailFiles(q).contains(file))
        q.SavedEduMasks.append(file);
    q.MultiMask.append(file);
}

bool SelectEduPicture(Quillmark& q, int k)
{
    const PictureData picture = readThumbnailFile(q, q.MultiPict.file(k));
    if (!picture.ok())
        return false;
    q.PictureHolder = picture.image;
    q.PictureImg.setImage(picture.image);
    q.PictureWidth = picture.image.width();
    q.PictureHeight = picture.image.height();
    q.PictureBox.setChecked(true);
    if (picture.hasAlpha) {
        QImage shape = alphaAsGrey(picture.image);
        FitToMaskFrame(shape, kBlack);
        q.MaskImgView.setImage(shape);
        FitToMaskFrame(q.PictureHolder, kWhite);
        // The run reads the editor's picture; the mask list's thumbnail and the
        // room check read the editor's mask file, so it is written too.
        SaveOnTheFlyMask(q);
        q.MaskIndex = q.MaskCount;
        SelectAndApplyMask(q, q.MaskCount);
    } else {
        FitToMaskFrame(q.PictureHolder, kWhite);
    }
    q.PictureWidth = q.PictureHolder.width();
    q.PictureHeight = q.PictureHolder.height();
    return true;
}

void MultiPictImageSelect(Quillmark& q, Control* sender)
{
    (void)sender;
    const int k = q.MultiPict.selected();
    if (k < 0 || !SelectEduPicture(q, k))
        return;
    q.PictureBox.setChecked(true);
    showSelectionOnBar(q, q.EduPictScrollbar, k, q.MultiPict.count());
}

} // namespace qm
