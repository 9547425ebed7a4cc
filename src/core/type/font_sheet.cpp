/*
 * Draws the font sample sheet and saves it as a JPEG. PrintFontExamples collects the names from
 * FontsBox and has MakeFontSheet paint the whole picture before the save dialog opens.
 * FontSheetHeight and FontSheetPosition both work from the number of fonts, so the layout follows
 * the length of the list.
 */
#include "core/type/font_sheet.h"

#include "core/engine/word_drawing.h"
#include "core/output/picture_export.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace qm {

namespace {

const QString& sampleText()
{
    static const QString text = QStringLiteral("ABCabc[{/|)<=+-_*&%$#@!?.,:;\"~`^áéíóúÄËÏÖÜÁÉÍÓÚçÇ");
    return text;
}

void writeClipped(QPainter& p, const QString& family, int sizePt, const QRect& clip, const QString& text)
{
    QFont font(family);
    font.setPixelSize(std::max(1, PixelSizeForPoints(sizePt)));
    p.setFont(font);
    // Each call replaces the clip of the one before, so a long name or sample is cut at its own
    // rectangle.
    p.setClipRect(clip);
    // The text's top sits at the rectangle's top, as a text drawn at a point.
    p.drawText(QPoint(clip.left(), clip.top() + QFontMetrics(font).ascent()), text);
}

} // namespace

int FontSheetHeight(int fonts)
{
    // About 47.24 pixels per font: 20 fonts give 944.88, rounded to 945.
    return roundEven(fonts * 80.0 / 20.0 / 25.4 * 300.0);
}

QPoint FontSheetPosition(int index, int fonts)
{
    // The added row makes up for rounding down: 9 fonts give 2 + 1 rows, while 2 rows would push
    // index 8 into a fifth column. For index 7 of 20 there are 6 rows, so column 1, row 1, at x =
    // 1153 + 200 and y = 180 + 180. `fonts` must not be 0.
    const int rows = roundEven(fonts / 4.0) + 1;
    const int c = index / rows;
    const int r = index % rows;
    const int x = roundEven(c * kFontSheetWidth / 4.2) + 200;
    const int y = roundEven(r * FontSheetHeight(fonts) / (fonts / 3.8)) + 180;
    return {x, y};
}

QImage MakeFontSheet(const QStringList& names, int size)
{
    const int n = static_cast<int>(names.size());
    // An empty list still gets a sheet one pixel high, since an image of height 0 is null and
    // cannot be painted on.
    QImage sheet(kFontSheetWidth, std::max(1, FontSheetHeight(n)), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setPen(Qt::black);
    for (int i = 0; i < n; ++i) {
        const QPoint at = FontSheetPosition(i, n);
        writeClipped(p, names[i], size, QRect(at.x(), at.y(), 1000, 2 * size), names[i]);
        // The sample line starts inside the name's rectangle: at size 56 it begins 92 pixels below
        // the name's top, and its clip ends at 168.
        const int y2 = roundEven(1.65 * size + at.y());
        writeClipped(p, names[i], roundEven(0.4 * size), QRect(at.x(), y2, 1000, std::max(0, at.y() + 3 * size - y2)),
                     sampleText());
    }
    p.end();
    sheet.setDotsPerMeterX(roundEven(kPictureResolution / 0.0254));
    sheet.setDotsPerMeterY(roundEven(kPictureResolution / 0.0254));
    return sheet;
}

void PrintFontExamples(Quillmark& q, Control* sender)
{
    (void)sender;
    QStringList names;
    for (int i = 0; i < q.FontsBox.count(); ++i)
        names.append(q.FontsBox.item(i));
    const QImage sheet = MakeFontSheet(names, q.BaseFontSize);
    FileDialogRequest request;
    request.title = QStringLiteral("Save file");
    request.filter = pictureSaveFilter();
    request.fileName = QStringLiteral("FontsMap");
    request.confirmOverwrite = true;
    const std::optional<FileChoice> choice = q.host().saveFileDialog(request);
    if (!choice)
        return;
    // The chosen ending is replaced because the sheet is written as JPEG whatever the user typed.
    const QString fileName = changeFileExtension(choice->path, QStringLiteral(".jpg"));
    if (!QFileInfo(QFileInfo(fileName).absolutePath()).isDir()) {
        MessageDlg(q,
                   QStringLiteral("ERROR in saving the file.\rQuillmark could not save the file in the selected "
                                  "folder.\rPlease select a different folder."),
                   MessageKind::Error, MessageButtons::Ok);
        return;
    }
    const WriteResult written = writePicture(fileName, sheet, PictureFormat::Jpeg, 80);
    if (!written.ok())
        MessageDlg(q, written.error, MessageKind::Error, MessageButtons::Ok);
}

} // namespace qm
