/*
 * Checks how a mouse position becomes a placed word and how the picked word is recoloured. Two
 * plain tests pin the geometry with numbers worked by hand, and the fixture tests run on a picture
 * built from 30 words. The word index map links the two sides: the helpers search it for a cell
 * with a given number and scale that cell to a picture point, which InspectWordAt must resolve to
 * the same word. The recolouring tests set PickedWord directly, then compare the stored colours
 * and the pixels in the viewer.
 */
#include "engine_fixture.h"

#include "core/engine/bent_chars.h"
#include "core/engine/word_inspection.h"

#include <cmath>

namespace qm::test {
namespace {

TEST(ViewerToImageTest, UndoesScrollOffsetAndZoom)
{
    struct Case {
        double x, y, scrollX, scrollY, offsetX, offsetY, zoom;
        QPointF image;
    };
    // The scroll is added and the offset subtracted before the zoom is divided out. Third case:
    // (10 + 100) / 2 = 55 and (20 + 40) / 2 = 30. Fourth: (110 - 100) / 0.25 = 40 and (70 - 50) /
    // 0.25 = 80.
    const Case kCases[] = {
        {10, 20, 0, 0, 0, 0, 100, {10, 20}},
        {10, 20, 0, 0, 0, 0, 50, {20, 40}},
        {10, 20, 100, 40, 0, 0, 200, {55, 30}},
        {110, 70, 0, 0, 100, 50, 25, {40, 80}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " at " << c.zoom << "%");
        EXPECT_EQ(ViewerToImage(c.x, c.y, c.scrollX, c.scrollY, c.offsetX, c.offsetY, c.zoom), c.image);
    }
}

TEST(PlaceInspectionBoxTest, OpensAwayFromTheNearEdges)
{
    const QSize viewer(600, 300);
    const QSize box(80, 20);
    struct Case {
        int x, y;
        QPoint topLeft;
    };
    // The limits are two thirds of the viewer, x = 400 and y = 200. Up to them the box starts 12
    // pixels past the mouse; beyond them it ends 5 pixels before it, so x = 401 gives 401 - 80 - 5
    // = 316 and y = 201 gives 201 - 20 - 5 = 176. The axes are decided separately.
    const Case kCases[] = {
        {100, 100, {112, 112}}, // upper left: below and right of the mouse
        {401, 100, {316, 112}}, // right third: to the left
        {400, 200, {412, 212}}, // exactly two thirds is not beyond them
        {100, 201, {112, 176}}, // lowest third: above
        {590, 290, {505, 265}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(PlaceInspectionBox(c.x, c.y, box, viewer), c.topLeft);
    }
}

class WordInspectionTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        setText(zipfText(30));
        q().AmountBar.setPosition(30);
        start();
        ASSERT_TRUE(q().PictureReady);
        // The tests below index word 12, so fewer placed words must stop them here; a fatal
        // failure in SetUp skips the test body.
        ASSERT_GE(q().PlacedCount, 12);
    }
    // The picture point at the middle of a cell that holds word n.
    QPointF pointOf(int n)
    {
        // One map pixel stands for a square of CellSize picture pixels, hence the scaling of x and
        // y. The scan goes row by row and returns the first hit.
        const QImage& map = q().WordIndexMap;
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x)
                if (DecodeWordNumber(map.pixel(x, y)) == n)
                    return QPointF(x * q().CellSize, y * q().CellSize);
        // The failure is not fatal: the caller goes on with the point (0, 0), and the test is
        // still reported as failed.
        ADD_FAILURE() << "word " << n << " has no cell";
        return {};
    }
    QPointF emptyPoint()
    {
        const QImage& map = q().WordIndexMap;
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x) {
                const int n = DecodeWordNumber(map.pixel(x, y));
                // Numbers above PlacedCount count as empty too, because no placed word belongs to
                // them.
                if (n == 0 || n > q().PlacedCount)
                    return QPointF(x * q().CellSize, y * q().CellSize);
            }
        ADD_FAILURE() << "no empty cell";
        return {};
    }
};

TEST_F(WordInspectionTest, LabelNamesTheWordAndItsSize)
{
    // A size set by hand makes the label predictable, and shows that the label is read from the
    // word's entry at the time of the call.
    q().PlacedWords[12].FontSize = 30;
    const QPointF at = pointOf(12);
    const Inspection seen = InspectWordAt(q(), at.x(), at.y());
    ASSERT_TRUE(seen.done);
    EXPECT_EQ(seen.word, 12);
    const QString expected = QStringLiteral("  30 pt: ") + q().PlacedWords[12].Text + QStringLiteral("    ");
    EXPECT_EQ(seen.label, expected);
    EXPECT_EQ(q().FactLbl.text(), expected);
    EXPECT_GT(seen.boxSize.width(), 40);

    const QPointF empty = emptyPoint();
    const Inspection none = InspectWordAt(q(), empty.x(), empty.y());
    EXPECT_EQ(none.label, QStringLiteral("   . . .    "));
    EXPECT_LT(none.boxSize.width(), seen.boxSize.width());
    // Outside the picture reads as no word.
    EXPECT_EQ(InspectWordAt(q(), -500, 1e6).label, QStringLiteral("   . . .    "));
}

TEST_F(WordInspectionTest, OnlyTheShownBoxPicksTheWord)
{
    const QPointF at = pointOf(12);
    // Clearing the pick first means that the 0 checked below proves the hidden box left it alone,
    // and the later 12 can come only from the second call.
    q().PickedWord = 0;
    InspectWordAt(q(), at.x(), at.y());
    EXPECT_EQ(q().PickedWord, 0) << "the box is hidden until Alt is held";
    q().FactBox.setVisible(true);
    InspectWordAt(q(), at.x(), at.y());
    EXPECT_EQ(q().PickedWord, 12);
    EXPECT_EQ(q().EditLbl.text(), q().PlacedWords[12].Text);
}

TEST_F(WordInspectionTest, NothingWithoutPlacedWords)
{
    q().PlacedCount = 0;
    // A marker text shows that a refused call returns before it touches the label.
    q().FactLbl.setText(QStringLiteral("unchanged"));
    EXPECT_FALSE(InspectWordAt(q(), 10, 10).done);
    EXPECT_EQ(q().FactLbl.text(), QStringLiteral("unchanged"));
}

TEST_F(WordInspectionTest, RecolouringABentWordColoursItsLetters)
{
    q().BendBox.setChecked(true);
    // SetUp built its picture with BendBox as it stood then, so a second start is needed to
    // produce the letters that are looked up below.
    start();
    ASSERT_TRUE(q().PictureReady);
    q().PickedWord = 2;
    const BentCharRange letters = BentCharsOfWord(q(), 2);
    ASSERT_FALSE(letters.empty());
    ASSERT_TRUE(RecolourPickedWord(q(), 0x0000FFu));
    // The range is inclusive at both ends and indexes BentChars directly.
    for (int k = letters.first; k <= letters.last; ++k)
        EXPECT_EQ(q().BentChars[static_cast<size_t>(k)].Color, 0x0000FFu) << "letter " << k;
    const QImage after = q().Viewer.image();
    int red = 0;
    // The colour passed in has red in its low byte (0x0000FF), while image pixels are ARGB, so the
    // same red reads as 0xFFFF0000 here.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            red += after.pixel(x, y) == 0xFFFF0000u;
    EXPECT_GT(red, 10) << "the letters are drawn again in the new colour";
}

TEST_F(WordInspectionTest, RecolouringDrawsThePickedWordInTheNewColour)
{
    q().PickedWord = 3;
    // A copy, not a reference: the position and size from before the recolouring are needed for
    // the comparisons below.
    const TPlaced e = q().PlacedWords[3];
    const QImage before = q().Viewer.image();
    ASSERT_TRUE(RecolourPickedWord(q(), 0x0000FFu));
    EXPECT_EQ(q().PlacedWords[3].Color, 0x0000FFu);
    EXPECT_EQ(q().PlacedWords[3].X, e.X);
    EXPECT_FALSE(q().RedrawBusy);
    const QImage after = q().Viewer.image();
    int red = 0;
    int changedFarAway = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == 0xFFFF0000u)
                ++red;
            // Near is a square around the word's position reaching 4 x font size x letters each
            // way; size 10 with 5 letters gives 200 pixels. Changes inside it are accepted, while
            // one changed pixel outside it fails the test.
            const bool near = std::abs(x - e.X) < 4 * e.FontSize * e.Text.size() &&
                              std::abs(y - e.Y) < 4 * e.FontSize * e.Text.size();
            if (!near && after.pixel(x, y) != before.pixel(x, y))
                ++changedFarAway;
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(changedFarAway, 0);
    // A redraw with the button keeps the new colour.
    q().RedrawBtn.click();
    EXPECT_EQ(q().PlacedWords[3].Color, 0x0000FFu);
}

TEST_F(WordInspectionTest, RecolouringIsRefusedWhileBusyOrWithoutAPickedWord)
{
    const QImage before = q().Viewer.image();
    q().PickedWord = 0;
    EXPECT_FALSE(RecolourPickedWord(q(), 0x0000FFu));
    // One past the last placed word, the smallest number that is out of range at the upper end.
    q().PickedWord = q().PlacedCount + 1;
    EXPECT_FALSE(RecolourPickedWord(q(), 0x0000FFu));
    // Word 2 is a valid pick, so only the busy flag can cause this refusal. The flag must stay set
    // afterwards, since the refused call did not set it and must not end work that is still under
    // way.
    q().PickedWord = 2;
    q().RedrawBusy = true;
    EXPECT_FALSE(RecolourPickedWord(q(), 0x0000FFu));
    EXPECT_TRUE(q().RedrawBusy);
    EXPECT_EQ(q().Viewer.image(), before);
}

TEST_F(WordInspectionTest, EditButtonTogglesThePanelAndTheRedrawButton)
{
    EXPECT_FALSE(q().EditPanel.visible());
    q().EditBtn.click();
    EXPECT_TRUE(q().EditPanel.visible());
    EXPECT_TRUE(q().RedrawBtn.visible());
    q().EditBtn.click();
    EXPECT_FALSE(q().EditPanel.visible());
    EXPECT_FALSE(q().RedrawBtn.visible());
}

} // namespace
} // namespace qm::test
