/*
 * Turns pen strokes into pixels of the picture held by MaskImgView and keeps the on-the-fly mask
 * file and the thumbnail MaskImg32 in step with it. A press stores an undo copy and sets
 * MaskDrawing, moves draw from PenPosition, and the release writes the file. Moves and releases
 * without a press before them do nothing. Undo, reset and the thumbnail's double-click replace the
 * whole picture instead.
 */
#include "core/mask/mask_editor.h"

#include "core/colour/word_colour.h"
#include "core/mask/mask_frame.h"
#include "core/mask/mask_library.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <QFileInfo>
#include <QPainter>

#include <stdexcept>

namespace qm {

namespace {

constexpr std::uint32_t kPenWhite = 0xFFFFFFu;
constexpr std::uint32_t kPenGrey = 0x808080u; // red 128 lies in the "Mask 2" band
constexpr std::uint32_t kPenBlack = 0x000000u;

QImage blackFrame()
{
    QImage frame(kMaskFrameWidth, kMaskFrameHeight, QImage::Format_ARGB32);
    frame.fill(0xFF000000u);
    return frame;
}

// Returns a reference to the stored picture, so painting on it changes the editor itself. A null
// picture is first replaced by a black frame, since a painter cannot draw on a null image.
QImage& editorPicture(Quillmark& q)
{
    QImage& picture = q.MaskImgView.image();
    if (picture.isNull())
        picture = blackFrame();
    else if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    return picture;
}

void showEditorInThumbnail(Quillmark& q)
{
    q.MaskImg32.setImage(q.MaskImgView.image().scaled(q.MaskImg32.designWidth(), q.MaskImg32.designHeight(),
                                                      Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Reads a mask file into the editor; false after a message when it cannot be read.
bool readIntoEditor(Quillmark& q, const QString& fileName)
{
    try {
        // Loading comes first: when it throws, setImage is not reached and the editor keeps its
        // picture.
        q.MaskImgView.setImage(LoadMaskPicture(q, fileName));
        return true;
    } catch (const std::runtime_error& e) {
        MessageDlg(q, QString::fromStdString(e.what()), MessageKind::Error, MessageButtons::Ok);
        return false;
    }
}

} // namespace

QPoint MaskViewToPicture(QPointF mouse, QPointF viewOffset, double zoomPercent)
{
    // At 200 % with an offset of 50, mouse x 150 gives (150 - 50) / 200 * 100 = 50. The zoom must
    // not be 0.
    return QPoint(roundEven((mouse.x() - viewOffset.x()) / zoomPercent * 100),
                  roundEven((mouse.y() - viewOffset.y()) / zoomPercent * 100));
}

void MaskViewMouseDown(Quillmark& q, QPoint at)
{
    q.MaskIndex = q.MaskCount;
    SelectAndApplyMask(q, q.MaskCount);
    q.MaskDrawing = true;
    // Taken before the stroke's first line, so an undo brings back the picture as it was at the
    // press. The eleventh step pushes out the oldest.
    q.MaskUndo.push_back(editorPicture(q).copy());
    while (int(q.MaskUndo.size()) > kMaskUndoDepth)
        q.MaskUndo.pop_front();
    q.PenPosition = at;
}

void MaskViewMouseMove(Quillmark& q, QPoint at)
{
    if (!q.MaskDrawing)
        return;
    {
        QPainter painter(&editorPicture(q));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(
            QPen(ToQColor(q.PenColour), q.PenThickBar.position(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(q.PenPosition, at);
    }
    q.PenPosition = at;
    q.MaskImgView.notifyChanged();
}

void MaskViewMouseUp(Quillmark& q)
{
    if (!q.MaskDrawing)
        return;
    q.MaskDrawing = false;
    SaveOnTheFlyMask(q);
    showEditorInThumbnail(q);
    q.MaskIndex = q.MaskCount;
}

void UndoMaskStroke(Quillmark& q)
{
    if (q.MaskUndo.empty())
        return;
    q.MaskImgView.setImage(q.MaskUndo.back());
    // Older steps go too, so a second undo without a new stroke does nothing.
    q.MaskUndo.clear();
    // The on-the-fly mask is the editor's picture, after an undo as well.
    SaveOnTheFlyMask(q);
    showEditorInThumbnail(q);
}

void SetDrawMode(Quillmark& q, Control* sender)
{
    (void)sender;
    // Erase wins over the band: with CBErase checked, the choice of RBMask2 has no effect.
    if (q.CBErase.checked())
        q.PenColour = kPenBlack;
    else
        q.PenColour = q.RBMask2.checked() ? kPenGrey : kPenWhite;
}

void ResetMaskBtnClick(Quillmark& q, Control* sender)
{
    (void)sender;
    q.MaskImgView.setImage(blackFrame());
    if (!SaveOnTheFlyMask(q))
        return;
    try {
        // Read back from the file, so MaskBitmap holds the picture as the JPEG gives it. If saving
        // failed, MaskBitmap and the thumbnail stay as they were.
        q.MaskBitmap = LoadMaskPicture(q, OnTheFlyMaskPath(q));
    } catch (const std::runtime_error& e) {
        MessageDlg(q, QString::fromStdString(e.what()), MessageKind::Error, MessageButtons::Ok);
        return;
    }
    q.MaskImg32.setImage(q.MaskBitmap.scaled(q.MaskImg32.designWidth(), q.MaskImg32.designHeight(), Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation));
}

void MaskImg32DblClick(Quillmark& q)
{
    if (q.MaskIndex <= 0) {
        q.MaskImgView.setImage(blackFrame());
    } else if (q.MaskIndex < q.MaskCount) {
        // Entries count from 1 and names from 0: with three names MaskCount is 4, entry 2 reads
        // MaskNames[1] and entry 4 the on-the-fly file.
        const QString file =
            ProgramFolders::join(q.folders.MasksFolder, q.MaskNames.value(q.MaskIndex - 1) + QStringLiteral(".jpg"));
        if (!readIntoEditor(q, file))
            return;
    } else if (!readIntoEditor(q, OnTheFlyMaskPath(q))) {
        return;
    }
    QImage picture = q.MaskImgView.image();
    FitToMaskFrame(picture, 0x000000u);
    q.MaskImgView.setImage(picture);
}

} // namespace qm
