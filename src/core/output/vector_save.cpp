// The save commands of the vector exports and the font offer after a metafile.

#include "core/output/picture_export.h"
#include "core/output/save_folder.h"
#include "core/output/vector_export.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStandardPaths>

#include <functional>

namespace qm {

namespace {

// Both the metafile and the PDF dialog carry this title.
const QString kMetafileTitle = QStringLiteral("Save as enhanced metafile");

struct VectorSave {
    QString title;
    QString filter;
    QString proposedName;
    QString extension;
    std::function<VectorWrite(Quillmark&, const QString&, QString*)> write;
};

// Asks for the file, checks its folder and writes; false when the person
// cancelled or the folder was refused, true once the write was tried.
bool saveVector(Quillmark& q, const VectorSave& save)
{
    FileDialogRequest request;
    request.title = save.title;
    request.filter = save.filter;
    request.initialFolder = q.folders.MyDocumentsFolder;
    request.fileName = save.proposedName;
    request.confirmOverwrite = true;
    const std::optional<FileChoice> choice = q.host().saveFileDialog(request);
    if (!choice)
        return false;
    QString fileName = changeFileExtension(choice->path, save.extension);
    const QString errorText = q.lang.educational(21) + u' ' + q.lang.educational(22);
    if (!CheckSaveFolder(q, fileName, errorText, q.lang.educational(23)))
        return false;
    QString error;
    if (save.write(q, fileName, &error) == VectorWrite::Failed)
        MessageDlg(q, q.lang.messages(38) + u'\n' + q.lang.messages(39), MessageKind::Warning, MessageButtons::Ok);
    return true;
}

// The TrueType file in FontsFolder that holds `face`: the registered file of
// that family, else "<face>.ttf".
QString fontFileOf(const Quillmark& q, const QString& face)
{
    for (int i = 0; i < q.FontFiles.size() && i < q.FontFileIds.size(); ++i)
        if (QFontDatabase::applicationFontFamilies(q.FontFileIds[i]).contains(face, Qt::CaseInsensitive))
            return q.FontFiles[i];
    return face + QStringLiteral(".ttf");
}

} // namespace

QString UserFontFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts");
}

void SaveMetafile(Quillmark& q, Control*)
{
    const VectorSave save{kMetafileTitle, QStringLiteral("Enhanced metafiles (*.emf)|*.emf|All files|*.*"),
                          u'(' + q.CanvasFont.family + u')', QStringLiteral(".emf"),
                          [](Quillmark& s, const QString& f, QString* e) { return WriteMetafile(s, f, e); }};
    if (saveVector(q, save))
        OfferFontInstall(q);
}

void SaveAsPDFFile(Quillmark& q, Control*)
{
    saveVector(q, VectorSave{kMetafileTitle, QStringLiteral("Acrobat PDF files (*.pdf)|*.pdf|All files|*.*"),
                             QStringLiteral("My Tagloom"), QStringLiteral(".pdf"),
                             [](Quillmark& s, const QString& f, QString* e) { return WritePdf(s, f, e); }});
}

void SaveAsSvgFile(Quillmark& q, Control*)
{
    saveVector(q, VectorSave{QStringLiteral("Save as SVG"),
                             QStringLiteral("Scalable vector graphics (*.svg)|*.svg|All files|*.*"),
                             QStringLiteral("My Tagloom"), QStringLiteral(".svg"),
                             [](Quillmark& s, const QString& f, QString* e) { return WriteSvgFile(s, f, e); }});
}

void OfferFontInstall(Quillmark& q)
{
    const QString face = q.CanvasFont.family;
    if (face.isEmpty() || q.SystemFontNames.contains(face, Qt::CaseInsensitive))
        return;
    const QString file = fontFileOf(q, face);
    const QString text =
        q.lang.messages(18) + QStringLiteral(":\n\"") + file + QStringLiteral("\"\n") + q.lang.messages(19);
    if (MessageDlg(q, text, MessageKind::Information, MessageButtons::YesNo) != PressedButton::Yes)
        return;
    const QString folder = UserFontFolder();
    QDir().mkpath(folder);
    const QString target = folder + u'/' + file;
    // QFile::copy never overwrites: a file already there stays as it is.
    QFile::copy(q.folders.FontsFolder + u'/' + file, target);
    q.SystemFontNames.append(face);
}

} // namespace qm
