#include "core/engine/generation_run.h"

#include "core/colour/palettes.h"
#include "core/edu/own_words.h"
#include "core/engine/canvas_grid.h"
#include "core/engine/picture_colours.h"
#include "core/engine/picture_runs.h"
#include "core/engine/placement_search.h"
#include "core/output/video_maker.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/text_reading.h"
#include "core/text/word_analysis.h"
#include "core/text/word_list.h"

#include <exception>

namespace qm {

namespace {

// Ends a run that stopped before the canvas was touched.
void stopBeforeCanvas(Quillmark& q)
{
    q.RunInProgress = false;
    CloseProgress(q);
    q.StatusPanel.setText(q.lang.interface(61));
}

void openRunProgress(Quillmark& q)
{
    OpenProgress(q, q.lang.messages(10), q.WordAmount);
    SetProgressDetail(q, q.lang.messages(11) + QStringLiteral("..."));
    q.StatusPanel.setText(q.lang.temporary(3) + QStringLiteral(": 0 %"));
    SetGauge(q, 2);
}

// The words of the picture, from the own words or the text; false when there
// are none (the run has then been ended).
bool prepareWords(Quillmark& q)
{
    if (q.CBUseEduText.checked()) {
        // The pupils' own words, as many as the educational amount slider asks.
        q.WordAmount = q.EduAmountBar.position();
        if (TakeOwnWords(q))
            return true;
        stopBeforeCanvas(q);
        return false;
    }
    if (q.URLChanged && q.URLBox.checked() && !ReadURL(q)) {
        stopBeforeCanvas(q);
        return false;
    }
    if (q.CustomBox2.checked())
        ApplyCustomColors(q);
    if (q.CustomBox.checked())
        BuildCustomWordList(q);
    else
        BuildWordList(q);
    if (!q.WordListReady) {
        stopBeforeCanvas(q);
        return false;
    }
    SelectChosenWords(q);
    return true;
}

// Canvas and placement; an error inside stops the run where it was.
void protectedBlock(Quillmark& q)
{
    q.LastRunError.clear();
    RunCaught(q, [&q] {
        PrepareCanvas(q);
        if (!q.RestoringPicture)
            PlaceWords(q);
        q.SaveData.setEnabled(true);
    });
}

// Clears RunInProgress if an error from outside the protected block leaves the
// command, so that a later Start is not ignored for ever.
class RunGuard {
public:
    explicit RunGuard(Quillmark& q) : m_q(q) {}
    ~RunGuard()
    {
        if (std::uncaught_exceptions() > 0)
            m_q.RunInProgress = false;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    Quillmark& m_q;
};

} // namespace

bool CheckMaskRoom(const Quillmark& q)
{
    if (q.MaskBox.itemIndex() <= 0)
        return true;
    // The editor's own mask is judged on its picture when nothing is shown yet.
    const QImage& source = q.MaskImg32.image().isNull() && q.MaskBox.itemIndex() == q.MaskCount ? q.MaskImgView.image()
                                                                                                : q.MaskImg32.image();
    const QImage shown = source.convertToFormat(QImage::Format_ARGB32);
    const long long pixels = static_cast<long long>(shown.width()) * shown.height();
    if (pixels == 0)
        return true; // nothing shown to judge; the run reads the mask itself
    // "Mask 1" looks for opaque white. A "Mask 2" run fills the grey band, so
    // a mask drawn only in grey has room for it.
    const bool mask2 = q.RBMask2.checked();
    long long room = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            const int red = static_cast<int>((row[x] >> 16) & 0xFF);
            const bool free = mask2 ? (row[x] >> 24 == 0xFF && red >= 76 && red <= 174) : row[x] == kFreeCell;
            room += free ? 1 : 0;
        }
    }
    return static_cast<double>(room) / static_cast<double>(pixels) >= 0.005;
}

void Starting(Quillmark& q, Control* sender)
{
    (void)sender;
    if (!CheckMaskRoom(q)) {
        MessageDlg(q, q.lang.messages(47) + u'\r' + q.lang.messages(48), MessageKind::Warning, MessageButtons::Ok);
        return;
    }
    if (q.RunInProgress)
        return;
    // Own words that cannot make a picture are said at once, and nothing runs.
    if (q.CBUseEduText.checked() && !OwnWordsUsable(q))
        return;
    q.RunInProgress = true;
    const RunGuard guard(q);
    q.PaletteCursor = 1;
    q.RunMode = 1;
    q.WordListReady = true;
    if (q.TextDirty)
        q.SourceLines = q.OriginalLines;
    if (q.CBDual.checked()) {
        RunMultipleSources(q);
        return;
    }
    if (!q.RestoringPicture)
        openRunProgress(q);
    q.PuncEdit.setText(CollectSpecialCharacters(q));
    if (!prepareWords(q))
        return;
    protectedBlock(q);
    if (q.CBAsMask.checked() && !q.RestoringPicture)
        RunShapePhase(q);
    if (q.RBMask1.checked())
        q.FirstLayerSaved = true;
    if (q.CBShuffle.checked() && !q.RestoringPicture && q.LastRunError.isEmpty() && q.PictureReady)
        MakeVideo(q);
    q.RunInProgress = false;
    q.TextDirty = false;
    q.ProgressRunning = false;
    q.StatusPanel.setText(q.lang.interface(61));
}

void RunCaught(Quillmark& q, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        q.LastRunError = QString::fromStdString(e.what());
        CloseProgress(q);
    } catch (...) {
        q.LastRunError = QStringLiteral("unexpected error");
        CloseProgress(q);
    }
}

void FinishRun(Quillmark& q)
{
    CloseProgress(q);
    if (q.PictureBox.checked())
        FillWithPictureColours(q, q.CanvasBitmap, q.PictureHolder, PictureFillBackground(q));
    QString error;
    if (q.RBMask1.checked() && !SaveWorkBitmap(WorkPictureFile(q), q.CanvasBitmap, &error))
        ReportSaveFailure(q, error); // the picture stands; only a later "Mask 2" run lacks its base
    q.Viewer.setImage(q.CanvasBitmap);
    q.host().showPicture(q.CanvasBitmap);
    q.PictureReady = true;
}

} // namespace qm
