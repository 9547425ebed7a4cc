/*
 * Checks how a word is fitted into a rectangle drawn on a finished picture, from the geometry up
 * to undo. The first two tests take the helpers alone: a lattice of seed points, and a rectangle
 * grown from a seed until ink or the border stops it. The fixture tests then run the whole fill
 * and compare the viewer's picture, the placed list, the word index map and the undo step, which
 * have to change together. Undo depends on what happened in between: it restores the earlier
 * picture, redraws the list without the word, or refuses.
 */
#include "core/colour/word_colour.h"
#include "core/engine/redraw.h"
#include "core/engine/selection_fill.h"
#include "core/engine/word_drawing.h"
#include "core/type/font_choice.h"
#include "support/quillmark_fixture.h"

#include <cmath>
#include <set>

namespace qm::test {
namespace {

TEST(SeedLatticeTest, SelectionProportionsSetTheLattice)
{
    struct Case {
        int w, h;
        int seeds;
    };
    // The counts follow from t steps along the longer side and 3 along the shorter, with t =
    // max(8, round(3 × longer / shorter)). Only inner crossings are seeds, so there are (t - 1) ×
    // 2: for 10 by 200, t = 60 and 59 × 2 = 118.
    const Case kCases[] = {
        {200, 60, 18},  // 10 columns, 3 rows: 9 × 2
        {60, 200, 18},  // the same standing
        {100, 100, 14}, // square: 8 columns, 3 rows
        {30, 100, 18},  // t = max(8, round(10)) = 10
        {10, 200, 118}, // t = 60
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const std::vector<QPoint> seeds = SeedLattice(c.w, c.h);
        EXPECT_EQ(static_cast<int>(seeds.size()), c.seeds);
        for (const QPoint& p : seeds) {
            EXPECT_GT(p.x(), 0);
            EXPECT_LT(p.x(), c.w);
            EXPECT_GT(p.y(), 0);
            EXPECT_LT(p.y(), c.h);
        }
    }
    const std::vector<QPoint> seeds = SeedLattice(200, 60);
    ASSERT_GE(seeds.size(), 2u);
    // Steps are 200 / 10 = 20 and 60 / 3 = 20 pixels. The order is part of the check: y runs
    // first, then x, so the second seed lies below the first.
    EXPECT_EQ(seeds.front(), QPoint(20, 20));
    EXPECT_EQ(seeds[1], QPoint(20, 40));
    EXPECT_EQ(seeds.back(), QPoint(180, 40));
}

TEST(GrowFreeRectangleTest, SidesStopOnePixelBeforeInkOrInsideTheBorder)
{
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(0xFFFFFFFFu);
    const GrownRect empty = GrowFreeRectangle(picture, QPoint(20, 25), 0xFFFFFF);
    EXPECT_EQ(empty.left, 1);
    EXPECT_EQ(empty.top, 1);
    EXPECT_EQ(empty.bottom, 48);
    // The growing ends as soon as the last side has met the border: that side
    // has no pass left to step back in.
    EXPECT_EQ(empty.right, 99);
    // A block of ink from x = 60 on: the right side stops at 59.
    for (int y = 0; y < 50; ++y)
        for (int x = 60; x < 100; ++x)
            picture.setPixel(x, y, 0xFF000000u);
    const GrownRect blocked = GrowFreeRectangle(picture, QPoint(20, 25), 0xFFFFFF);
    // The column at x = 60 is solid ink, so the side steps back one pixel from it; the left side
    // is unaffected and ends at 1 as before.
    EXPECT_EQ(blocked.right, 59);
    EXPECT_EQ(blocked.left, 1);
    // A few scattered ink pixels (fewer than 10 on a line) do not stop a side.
    QImage sparse(100, 50, QImage::Format_RGB32);
    sparse.fill(0xFFFFFFFFu);
    // Rows 0, 8, up to 48 give 7 ink pixels in the column, below the 10 that stop a side.
    for (int y = 0; y < 50; y += 8)
        sparse.setPixel(70, y, 0xFF000000u);
    EXPECT_EQ(GrowFreeRectangle(sparse, QPoint(20, 25), 0xFFFFFF).right, 99);
    // Ink is anything but the background colour: on "black" every white pixel
    // is ink, so the 3 + 5 + 7 pixels of three passes stop each side at once.
    const GrownRect tight = GrowFreeRectangle(picture, QPoint(20, 25), 0x000000);
    // After two passes a side has met 3 + 5 = 8 ink pixels, still under 10; the third brings 15.
    // It has then moved from 20 to 17 and steps back to 18.
    EXPECT_EQ(tight.left, 18);
    EXPECT_EQ(tight.right, 22);
    EXPECT_EQ(tight.top, 23);
    EXPECT_EQ(tight.bottom, 27);
}

class SelectionFillTest : public QuillmarkFixture {
protected:
    void SetUp() override
    {
        QuillmarkFixture::SetUp();
        // A finished white picture of 400 × 300 with three chosen words of
        // clearly different proportions.
        QImage picture(400, 300, QImage::Format_ARGB32);
        picture.fill(0xFFFFFFFFu);
        // Canvas and viewer start with equal pixels, so a later difference between them comes from
        // the fill.
        q().CanvasBitmap = picture;
        q().Viewer.setImage(picture);
        q().BackgroundColour = 0xFFFFFF;
        q().PictureReady = true;
        // Entry 0 is a placeholder in both lists: words count from 1, and a word and its count
        // share an index. WordAmount is therefore 3, not 4.
        q().ChosenWords = {QString(), QStringLiteral("Om"), QStringLiteral("Wordcloud"),
                           QStringLiteral("Extraordinarily")};
        q().ChosenCounts = {0, 9, 5, 2};
        q().WordAmount = 3;
        q().BaseFontSize = 56;
        q().CellSize = 2;
        // One map pixel stands for a cell of 2 × 2 picture pixels, hence 200 × 150 for 400 × 300.
        // Changing CellSize or the picture means changing this too.
        q().WordIndexMap = QImage(200, 150, QImage::Format_ARGB32);
        q().WordIndexMap.fill(0xFFFFFFFFu);
        // The placed list also keeps an unused entry 0, so its size is PlacedCount + 1.
        q().PlacedWords.assign(1, TPlaced{});
        q().PlacedCount = 0;
    }
    // The chosen word whose width / height at 10 pt is closest to `ratio`.
    QString closestWord(double ratio)
    {
        DrawingFont font;
        // With no font selected the index is negative, and the first font is taken.
        font.family = FontNameAt(q(), std::max(q().FontsBox.itemIndex(), 0)); // the main font
        QString best;
        double distance = 1e9;
        for (int i = 1; i <= 3; ++i) {
            const QSize s = TextExtent(font, q().ChosenWords[std::size_t(i)]);
            const double d = std::abs(s.width() / double(s.height()) - ratio);
            // The strict comparison keeps the earlier word when two are equally close.
            if (d < distance) {
                distance = d;
                best = q().ChosenWords[std::size_t(i)];
            }
        }
        return best;
    }
    // Reads both pictures at the same coordinates, so `before` must be as large as the viewer's
    // picture.
    int changedPixelsOutside(const QImage& before, const QRect& inside)
    {
        const QImage& after = q().Viewer.image();
        int n = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (!inside.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                    ++n;
        return n;
    }
};

TEST_F(SelectionFillTest, WideSelectionGetsAHorizontalWordInsideIt)
{
    const QImage before = q().Viewer.image();
    const QRect selection(100, 100, 200, 60);
    ASSERT_EQ(FillSelectionWithWord(q(), selection), FillResult::Filled);
    ASSERT_EQ(q().PlacedCount, 1);
    ASSERT_EQ(q().PlacedWords.size(), 2u);
    const TPlaced& e = q().PlacedWords[1];
    EXPECT_EQ(e.Text, closestWord(200.0 / 60.0));
    EXPECT_EQ(e.Angle, 0.0f);
    EXPECT_TRUE(selection.contains(e.X, e.Y));
    EXPECT_GE(e.FontSize, 4);
    EXPECT_LE(e.FontSize, 56);
    // The word's index in ChosenWords picks its count, so "Wordcloud" must carry 5.
    EXPECT_EQ(e.Count, q().ChosenCounts[std::size_t(std::find(q().ChosenWords.begin(), q().ChosenWords.end(), e.Text) -
                                                    q().ChosenWords.begin())]);
    EXPECT_EQ(changedPixelsOutside(before, selection), 0) << "the word stays inside the selection";
    // Without this, a fill that drew nothing would pass the check before it.
    EXPECT_NE(q().Viewer.image(), before);
    EXPECT_EQ(q().CanvasBitmap, before) << "only the viewer's picture shows the word until a redraw";
    // The word's cells carry its number, so the inspection finds it.
    int cells = 0;
    for (int y = 0; y < q().WordIndexMap.height(); ++y)
        for (int x = 0; x < q().WordIndexMap.width(); ++x)
            cells += DecodeWordNumber(q().WordIndexMap.pixel(x, y)) == 1 ? 1 : 0;
    EXPECT_GT(cells, 10);
    EXPECT_TRUE(q().ViewerUndo.valid);
    EXPECT_EQ(q().ViewerUndo.caption, e.Text);
}

TEST_F(SelectionFillTest, TallSelectionGetsAVerticalWord)
{
    const QRect selection(150, 20, 60, 250);
    ASSERT_EQ(FillSelectionWithWord(q(), selection), FillResult::Filled);
    ASSERT_EQ(q().PlacedWords.size(), 2u);
    // The list holds degrees, whereas DrawWordRotated takes tenths of a degree. The ratio below is
    // height over width, because the word is turned.
    EXPECT_EQ(q().PlacedWords[1].Angle, 90.0f);
    EXPECT_EQ(q().PlacedWords[1].Text, closestWord(250.0 / 60.0));
}

TEST_F(SelectionFillTest, TooSmallSelectionsWarnAndChangeNothing)
{
    const QImage before = q().Viewer.image();
    // The last selection is 50 × 50, but only 5 × 5 of it lies on the 400 × 300 picture, so the
    // part on the picture decides.
    for (const QRect& r : {QRect(10, 10, 9, 100), QRect(10, 10, 100, 9), QRect(395, 295, 50, 50)}) {
        SCOPED_TRACE(testing::Message() << r.width() << " x " << r.height());
        host.messages.clear();
        EXPECT_EQ(FillSelectionWithWord(q(), r), FillResult::TooSmall);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(host.messages[0].text, q().lang.messages(43));
    }
    // Full of ink: no free rectangle of 11 pixels.
    QImage inked = before;
    inked.fill(0xFF000000u);
    // Only the viewer's picture is inked while the canvas stays white, so the refusal shows that
    // free space is sought in what the viewer shows.
    q().Viewer.setImage(inked);
    host.messages.clear();
    EXPECT_EQ(FillSelectionWithWord(q(), QRect(10, 10, 100, 100)), FillResult::TooSmall);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(q().PlacedCount, 0);
    EXPECT_FALSE(q().ViewerUndo.valid);
}

TEST_F(SelectionFillTest, RefusedWithoutAPictureOrWhileBusy)
{
    q().RedrawBusy = true;
    EXPECT_EQ(FillSelectionWithWord(q(), QRect(100, 100, 200, 60)), FillResult::NotPossible);
    // Cleared again so that the second refusal can only come from PictureReady.
    q().RedrawBusy = false;
    q().PictureReady = false;
    EXPECT_EQ(FillSelectionWithWord(q(), QRect(100, 100, 200, 60)), FillResult::NotPossible);
    EXPECT_EQ(q().PlacedCount, 0);
    // These refusals are silent, unlike a selection that is too small, which warns.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SelectionFillTest, UndoAsksWhenToldAndTakesTheWordBack)
{
    const QImage before = q().Viewer.image();
    ASSERT_EQ(FillSelectionWithWord(q(), QRect(100, 100, 200, 60)), FillResult::Filled);
    ASSERT_EQ(q().PlacedWords.size(), 2u);
    const QString word = q().PlacedWords[1].Text;
    q().CBConfirmUndo.setCheckedSilently(true);
    // The answer has to be queued before the call that asks for it.
    host.answers.push_back(PressedButton::No);
    EXPECT_FALSE(UndoViewerStep(q()));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              q().lang.messages(41) + QStringLiteral(": \"") + word + QStringLiteral("\".\r") + q().lang.messages(42));
    EXPECT_EQ(q().PlacedCount, 1) << "No keeps the word";
    host.answers.push_back(PressedButton::Yes);
    // Succeeds only because answering No left the undo step valid.
    EXPECT_TRUE(UndoViewerStep(q()));
    EXPECT_EQ(q().PlacedCount, 0);
    EXPECT_EQ(q().PlacedWords.size(), 1u);
    EXPECT_EQ(q().Viewer.image(), before);
    // One step only: a second Ctrl+Z does nothing.
    EXPECT_FALSE(UndoViewerStep(q()));
    // Still the two earlier questions: with no step left, undo returns before asking.
    EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(SelectionFillTest, UndoAfterARecolouringRedrawsTheListWithoutTheWord)
{
    q().CanvasWidth = 400;
    q().CanvasHeight = 300;
    ASSERT_EQ(FillSelectionWithWord(q(), QRect(100, 100, 200, 60)), FillResult::Filled);
    // A redraw recolours the picture (a new background shows it) after the fill.
    q().BackPanel.setColour(0x203040);
    RedrawTagloom(q(), nullptr);
    // Makes sure the redraw really changed the background; otherwise the checks after the undo
    // would prove nothing. Pixel (0, 0) lies outside the selection.
    ASSERT_EQ(q().Viewer.image().pixel(0, 0), ToArgb(0x203040));
    ASSERT_TRUE(UndoViewerStep(q()));
    EXPECT_EQ(q().PlacedCount, 0);
    const QImage& shown = q().Viewer.image();
    // Putting back the picture saved at the fill would bring the white background back, so the
    // undo has to draw the current colours.
    EXPECT_EQ(shown.pixel(0, 0), ToArgb(0x203040)) << "the recoloured background stays";
    int other = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            other += shown.pixel(x, y) != ToArgb(0x203040) ? 1 : 0;
    EXPECT_EQ(other, 0) << "the word is gone";
}

TEST_F(SelectionFillTest, UndoOfAStepThatNoLongerFitsTheListDoesNothing)
{
    ASSERT_EQ(FillSelectionWithWord(q(), QRect(100, 100, 200, 60)), FillResult::Filled);
    // A new picture was made since: its list has other words.
    q().PlacedWords.assign(3, TPlaced{});
    q().PlacedWords[1].Text = QStringLiteral("new");
    q().PlacedWords[2].Text = QStringLiteral("picture");
    q().PlacedCount = 2;
    const QImage shown = q().Viewer.image();
    EXPECT_FALSE(UndoViewerStep(q()));
    EXPECT_EQ(q().PlacedCount, 2);
    EXPECT_EQ(q().Viewer.image(), shown);
    // The stale step is dropped as well, so it cannot be applied to a later list.
    EXPECT_FALSE(q().ViewerUndo.valid);
}

} // namespace
} // namespace qm::test
