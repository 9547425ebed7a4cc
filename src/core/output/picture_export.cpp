/*
 * Saves the shown picture or the edited mask to a file, either through a dialog or straight to a
 * given path. Both routes choose a PictureFormat, obtain an image and end in writePicture, which
 * picks the file writer. The dialog route takes the format from the chosen filter entry and forces
 * the matching extension on the path; the export route takes it from a name or the path's suffix
 * and leaves the path alone. Transparent PNG is the one format that is not a copy of the shown
 * image: its words are drawn anew.
 */
#include "core/output/picture_export.h"

#include "core/mask/mask_library.h"
#include "core/output/save_folder.h"
#include "core/output/transparent_picture.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/picture_files.h"

#include <QFileInfo>

namespace qm {

namespace {

// Pairs a format with its extension for one filter entry. The table is indexed by entry number
// minus 1, so its order must follow the entries in pictureSaveFilter: entry 4 is index 3, the
// transparent PNG.
struct FormatEntry {
    PictureFormat format;
    const char* extension;
};

// By filter entry, 1 to 5.
constexpr FormatEntry kPictureEntries[] = {
    {PictureFormat::Jpeg, ".jpg"},           {PictureFormat::Bmp, ".bmp"},  {PictureFormat::Png, ".png"},
    {PictureFormat::TransparentPng, ".png"}, {PictureFormat::Jpeg, ".jpg"},
};

// After a mask save: select every MaskBox entry whose name is the saved file's.
void selectSavedMask(Quillmark& q, const QString& savedPath)
{
    // The list has to be read before the search, since the file just saved may not be in MaskNames
    // yet.
    ReadMaskList(q);
    // Only the last suffix is dropped, so "m_a.b.jpg" is looked up as "m_a.b".
    const QString name = QFileInfo(savedPath).completeBaseName();
    // The loop does not stop at a match, so with equal names the last one stays selected; with no
    // match the selection is not set here. The comparison is case-sensitive.
    for (int i = 0; i < q.MaskNames.size(); ++i)
        if (q.MaskNames[i] == name)
            q.MaskBox.setItemIndex(i + 1); // MaskNames[0] is entry 1
}

FileDialogRequest saveRequest(const Quillmark& q, bool maskSave)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save file");
    request.confirmOverwrite = true;
    request.filterIndex = 1;
    if (maskSave) {
        request.filter = maskSaveFilter();
        request.fileName = QStringLiteral("m_MyMask");
        request.initialFolder = q.folders.MasksFolder;
    } else {
        request.filter = pictureSaveFilter();
        request.fileName = q.SavePictureFileName;
        request.initialFolder = q.folders.MyPicturesFolder;
    }
    return request;
}

} // namespace

QString pictureSaveFilter()
{
    return QStringLiteral("Compressed bitmap (*.jpg, *jpeg)|*.jpg;*.jpeg|Bitmap (*.bmp)|*.bmp|"
                          "Portable Network Graphics (*.png)|*.png|Transparent PNG (*.png)|*.png|All (*.*)|*.*");
}

QString maskSaveFilter()
{
    return QStringLiteral("Compressed bitmap (*.jpg)|*.jpg");
}

PictureFormat pictureFormatOfEntry(int entry)
{
    // The range test guards the array access: 0 or 6 would index outside the table and gives JPEG
    // instead.
    return entry >= 1 && entry <= 5 ? kPictureEntries[entry - 1].format : PictureFormat::Jpeg;
}

QString extensionOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp:
        return QStringLiteral(".bmp");
    case PictureFormat::Png:
    case PictureFormat::TransparentPng:
        return QStringLiteral(".png");
    case PictureFormat::Jpeg:
        break;
    }
    return QStringLiteral(".jpg");
}

QString changeFileExtension(const QString& path, const QString& extension)
{
    // A dot counts only after the last slash, so a dot in a folder name is left alone:
    // "/a.b/photo" has its dot at 2 and its slash at 4, and gets the extension appended. With
    // neither present both are -1, which also appends.
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return (dot > slash ? path.left(dot) : path) + extension;
}

WriteResult writePicture(const QString& path, const QImage& picture, PictureFormat format, int jpegQuality)
{
    switch (format) {
    case PictureFormat::Bmp:
        return writeBmpFile(path, picture, BmpOptions{kPictureResolution});
    case PictureFormat::Png:
        return writePngFile(path, picture, PngOptions{PngAlpha::Opaque, kPictureResolution});
    // Differs from the plain PNG case only in keeping the alpha channel instead of writing an
    // opaque picture.
    case PictureFormat::TransparentPng:
        return writePngFile(path, picture, PngOptions{PngAlpha::Keep, kPictureResolution});
    case PictureFormat::Jpeg:
        break;
    }
    return writeJpegFile(path, picture, JpegOptions{jpegQuality, kPictureResolution});
}

bool pictureFormatNamed(const QString& name, const QString& path, PictureFormat& format)
{
    QString key = name.toLower();
    // The path's suffix is consulted only when no name is given; an unknown name fails even if the
    // path ends in ".png". On failure `format` is left untouched.
    if (key.isEmpty())
        key = QFileInfo(path).suffix().toLower();
    if (key == u"jpg" || key == u"jpeg")
        format = PictureFormat::Jpeg;
    else if (key == u"bmp")
        format = PictureFormat::Bmp;
    else if (key == u"png")
        format = PictureFormat::Png;
    else if (key == u"tpng")
        format = PictureFormat::TransparentPng;
    else
        return false;
    return true;
}

WriteResult ExportPicture(Quillmark& q, const QString& path, const QString& formatName)
{
    PictureFormat format = PictureFormat::Jpeg;
    if (!pictureFormatNamed(formatName, path, format))
        return WriteResult{writeError(path, QStringLiteral("unknown picture format \"%1\"")
                                                .arg(formatName.isEmpty() ? QFileInfo(path).suffix() : formatName))};
    const QImage picture =
        format == PictureFormat::TransparentPng ? MakeTransparentPicture(q, placedWordPainter(q)) : q.Viewer.image();
    // Covers both sources, an empty viewer and an empty transparent drawing, before a writer is
    // called.
    if (picture.isNull())
        return WriteResult{writeError(path, QStringLiteral("there is no picture to save"))};
    // No quality is passed, so a JPEG gets the declared default, kPictureJpegQuality.
    return writePicture(path, picture, format);
}

void SavePicture(Quillmark& q, Control* sender)
{
    const bool maskSave = sender == &q.Savemask1;
    // The holder: a copy of the picture as shown, taken before the dialog.
    const QImage holder = maskSave ? q.MaskImgView.image() : q.Viewer.image();
    const std::optional<FileChoice> choice = q.host().saveFileDialog(saveRequest(q, maskSave));
    if (!choice)
        return;
    // Remembered before the folder check and the write, so the name is proposed again even when
    // either fails. `fileName` is a separate copy, so the changes made to it below do not reach
    // the remembered name.
    q.SavePictureFileName = choice->path; // the dialog keeps the last name of either save
    QString fileName = choice->path;
    const QString errorText = q.lang.educational(21) + u' ' + q.lang.educational(22);
    if (!CheckSaveFolder(q, fileName, errorText, q.lang.educational(23)))
        return;
    const PictureFormat format = maskSave ? PictureFormat::Jpeg : pictureFormatOfEntry(choice->filterIndex);
    // The format decides the extension, whatever was typed: "cat.png" with entry 2 is written as
    // "cat.bmp".
    fileName = changeFileExtension(fileName, extensionOf(format));
    const QImage picture =
        format == PictureFormat::TransparentPng ? MakeTransparentPicture(q, placedWordPainter(q)) : holder;
    const WriteResult written =
        picture.isNull()
            ? WriteResult{writeError(fileName, QStringLiteral("there is no picture to save"))}
            : writePicture(fileName, picture, format, maskSave ? kDefaultJpegQuality : kPictureJpegQuality);
    // Returning here keeps the mask list and its selection as they were after a failed save.
    if (!written.ok()) {
        ReportSaveFailure(q, written.error);
        return;
    }
    if (maskSave)
        selectSavedMask(q, fileName);
}

} // namespace qm
