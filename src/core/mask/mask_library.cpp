#include "core/mask/mask_library.h"

#include "core/colour/word_colour.h"
#include "core/mask/mask_frame.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/jpeg_file.h"
#include "platform/picture_files.h"
#include "platform/rounding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <stdexcept>

namespace qm {

namespace {

// The JPEG quality of the on-the-fly mask: masks are black and white, so a high
// quality keeps their edges clean.
constexpr int kMaskJpegQuality = 95;
constexpr int kAnsiEntry = 1;
// Mask pictures up to this many pixels and bytes are kept once read (the
// library's are about 370,000 pixels in 20 KB); a larger one is not held twice.
constexpr qint64 kKeptMaskPixels = 4'000'000;
constexpr qint64 kKeptMaskBytes = 4'000'000;

QStringList listMasks(const QString& folder, const QString& pattern)
{
    QStringList names;
    const QFileInfoList files = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QFileInfo& f : files)
        names.append(f.completeBaseName());
    return names;
}

// `bytes` are the file's when it was read whole. The library's masks are JPEGs
// without Exif data, which libjpeg reads directly; any other picture goes
// through Qt's readers, which turn a photograph as its Exif data asks (and
// load their plugins to find the reader first).
QImage readPicture(const QString& fileName, QString* error, const QByteArray& bytes = {})
{
    if (sniffPicture(bytes) == PictureKind::Jpeg && !jpegHasExif(bytes)) {
        const PictureData read = decodeJpeg(bytes, fileName);
        if (!read.image.isNull())
            return read.image;
    }
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        *error = QStringLiteral("cannot read the picture \"%1\": %2").arg(fileName, reader.errorString());
    return image;
}

QImage thumbnailOf(const Quillmark& q, const QImage& picture)
{
    return picture.scaled(q.MaskImg32.designWidth(), q.MaskImg32.designHeight(), Qt::KeepAspectRatio,
                          Qt::SmoothTransformation);
}

QImage maskOfEntry(Quillmark& q, int entry)
{
    if (entry < q.MaskCount)
        return LoadMaskPicture(
            q, ProgramFolders::join(q.folders.MasksFolder, q.MaskNames.value(entry - 1) + QStringLiteral(".jpg")));
    if (QFileInfo::exists(OnTheFlyMaskPath(q)))
        return LoadMaskPicture(q, OnTheFlyMaskPath(q));
    return q.MaskImgView.image().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage LoadMaskPicture(Quillmark& q, const QString& fileName)
{
    // A mask read before is taken again while its file holds the same bytes.
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kKeptMaskBytes)
        bytes = file.readAll();
    MaskState::ReadMask& last = q.LastReadMask;
    QImage image;
    if (!bytes.isEmpty() && fileName == last.path && bytes == last.bytes) {
        image = last.picture;
    } else {
        QString error;
        image = readPicture(fileName, &error, bytes);
        if (image.isNull())
            throw std::runtime_error(error.toStdString());
        image = image.convertToFormat(QImage::Format_ARGB32);
        const bool keep = !bytes.isEmpty() && qint64(image.width()) * image.height() <= kKeptMaskPixels;
        last = keep ? MaskState::ReadMask{fileName, bytes, image} : MaskState::ReadMask{};
    }
    // Library masks are drawn for the metric papers; an ANSI canvas is squarer.
    if (q.ProgressRunning && q.CBMetric.itemIndex() == kAnsiEntry && q.CanvasWidth > 0)
        image = ReframeToRatio(image, double(q.CanvasHeight) / q.CanvasWidth);
    return image;
}

QString OnTheFlyMaskPath(const Quillmark& q)
{
    return ProgramFolders::join(q.folders.MasksFolder, QStringLiteral("m_OnTheFly.jpg"));
}

bool SaveOnTheFlyMask(Quillmark& q)
{
    const WriteResult written =
        writeJpegFile(OnTheFlyMaskPath(q), q.MaskImgView.image(), JpegOptions{kMaskJpegQuality});
    if (!written.ok()) {
        ReportSaveFailure(q, written.error);
        return false;
    }
    q.OnTheFlyMaskWritten = true;
    return true;
}

void ReadMaskList(Quillmark& q)
{
    q.MaskNames = listMasks(q.folders.MasksFolder, QStringLiteral("m_*.jpg")) +
                  listMasks(q.folders.MasksFolder, QStringLiteral("o_*.jpg"));
    // The on-the-fly mask is the editor's entry, the last one. Listed among the
    // library masks as well, a copy left by an earlier run would shift the
    // number of every later mask, and projects and --set MaskBox=N would name
    // another shape.
    q.MaskNames.removeAll(QFileInfo(OnTheFlyMaskPath(q)).completeBaseName());
    q.MaskCount = int(q.MaskNames.size()) + 1;
    q.MaskIndex = 0;
    q.MaskBox.setItems(QStringList{q.lang.interface(62)} + q.MaskNames + QStringList{q.lang.interface(63)});
    SelectAndApplyMask(q, 0);
}

void SelectAndApplyMask(Quillmark& q, int entry)
{
    // The combo box runs its handler only when the shown text changes; two
    // entries may show the same text, and the entry may already be selected.
    const QString before = q.MaskBox.text();
    q.MaskBox.setItemIndex(entry);
    if (q.MaskBox.text() == before)
        SizeShapeChange(q, &q.MaskBox);
}

// Applies the selected MaskBox entry. False for entry 0 (no mask), after which
// the rest of SizeShapeChange is skipped.
bool ApplyMaskEntry(Quillmark& q)
{
    const int entry = q.MaskBox.itemIndex() < 0 ? 0 : q.MaskBox.itemIndex();
    q.MaskIndex = entry;
    q.NoMaskLbl.setVisible(entry == 0);
    if (entry == 0) {
        QImage face(q.MaskImg32.designWidth(), q.MaskImg32.designHeight(), QImage::Format_ARGB32);
        face.fill(ToArgb(kButtonFaceColour));
        q.MaskImg32.setImage(face);
        return false;
    }
    try {
        q.MaskBitmap = maskOfEntry(q, entry);
    } catch (const std::runtime_error& e) {
        MessageDlg(q, QString::fromStdString(e.what()), MessageKind::Error, MessageButtons::Ok);
        return true;
    }
    q.MaskImg32.setImage(thumbnailOf(q, q.MaskBitmap));
    return true;
}

bool LoadMaskFile(Quillmark& q, const QString& fileName)
{
    QString error;
    QImage picture = readPicture(fileName, &error);
    if (picture.isNull()) {
        MessageDlg(q, error, MessageKind::Error, MessageButtons::Ok);
        return false;
    }
    FitToMaskFrame(picture, 0x000000u);
    q.MaskImgView.setImage(picture);
    SaveOnTheFlyMask(q);
    SelectAndApplyMask(q, q.MaskCount);
    return true;
}

FileDialogRequest OpenPictureDialogRequest(const Quillmark& q)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open picture");
    request.filter = QStringLiteral(
        "All (*.jpg;*.bmp;*.png;*.ico;*.emf;*.wmf)|*.jpg;*.bmp;*.png;*.ico;*.emf;*.wmf|Compressed bitmap "
        "(*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp|Portable Network Graphics (*.png)|*.png|Icons (*.ico)|*.ico|Enhanced "
        "Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
    request.fileName = q.LastPictureFile;
    return request;
}

void LoadMaskCommand(Quillmark& q)
{
    const auto choice = q.host().openFileDialog(OpenPictureDialogRequest(q));
    if (!choice)
        return;
    q.LastPictureFile = choice->path;
    LoadMaskFile(q, choice->path);
}

} // namespace qm
