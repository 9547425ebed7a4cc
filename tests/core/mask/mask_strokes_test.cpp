// Strokes on the mask editor and the runs that fill what they paint: white is
// the area of a "Mask 1" run, grey (128, 128, 128) that of a "Mask 2" run.

#include "core/engine/engine_fixture.h"
#include "core/mask/mask_editor.h"
#include "core/mask/mask_library.h"
#include "core/mask/mask_strokes.h"

#include <QFile>

namespace qm::test {
namespace {

// Each test starts from a fresh mask list read out of the fixture's own folder and from a text to
// place, so strokes can be drawn and a run started at once. The folder has to be set before
// ReadMaskList, which gets nothing but q() to find it by.
class MaskStrokesTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        q().folders.MasksFolder = dir.path();
        ReadMaskList(q());
        setText(zipfText(30));
    }

    // A text that fails to parse records a test failure with the parser's message and yields no
    // strokes. ASSERT_TRUE cannot be used here because it returns without a value, so value_or
    // keeps the empty optional from being read.
    std::vector<MaskStroke> parse(const QString& text)
    {
        QString error;
        const auto strokes = ParseMaskStrokes(text, &error);
        EXPECT_TRUE(strokes.has_value()) << error.toStdString();
        return strokes.value_or(std::vector<MaskStroke>{});
    }

    // The leftmost and rightmost canvas column any placed word inks.
    std::pair<int, int> inkColumns() const
    {
        // These start values lose to any real column. When no word inks anything the result is {1
        // << 30, -1}, which would satisfy both "right of" and "left of" checks, so callers must
        // first make sure that words were placed.
        int left = 1 << 30;
        int right = -1;
        const int w = const_cast<MaskStrokesTest*>(this)->q().CanvasBitmap.width();
        // Words are numbered from 1, so PlacedCount itself is the last one. The const_cast is
        // there because q() cannot be called on a const fixture.
        for (int n = 1; n <= const_cast<MaskStrokesTest*>(this)->q().PlacedCount; ++n)
            for (const int p : inkPixels(n)) {
                // An ink pixel is an index that counts the canvas row by row, so the remainder by
                // the width is its column: with w = 877, pixel 1000 lies in row 1, column 123.
                left = std::min(left, p % w);
                right = std::max(right, p % w);
            }
        return {left, right};
    }
};

TEST_F(MaskStrokesTest, ParsesStrokesAndNamesTheLineOfAFault)
{
    // The text also holds a comment line, an empty line and an indented stroke; the first two must
    // yield no stroke and the third must parse like any other.
    const std::vector<MaskStroke> strokes = parse(
        QStringLiteral("# a grey band, then an erased line\n\ndraw 2 60 10,20 30,40 50,60\n  erase 1 10 0,0 5,5\n"));
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_FALSE(strokes[0].erase);
    EXPECT_EQ(strokes[0].band, 2);
    EXPECT_EQ(strokes[0].thickness, 60);
    EXPECT_EQ(strokes[0].points, (std::vector<QPoint>{{10, 20}, {30, 40}, {50, 60}}));
    EXPECT_TRUE(strokes[1].erase);
    EXPECT_EQ(strokes[1].band, 1);

    const struct {
        const char* text;
        const char* error;
    } kFaults[] = {
        {"paint 1 50 0,0 1,1", "line 1: \"paint\" is neither draw nor erase"},
        {"draw 3 50 0,0 1,1", "line 1: the band must be 1 or 2, not \"3\""},
        {"draw 1 5 0,0 1,1", "line 1: the thickness must be a number from 10 to 100, not \"5\""},
        {"draw 1 101 0,0 1,1", "line 1: the thickness must be a number from 10 to 100, not \"101\""},
        {"\ndraw 1 50 0,0", "line 2: a stroke needs a pen, a band, a thickness and at least two points"},
        {"draw 1 50 0,0 1;1", "line 1: \"1;1\" is not a point x,y"},
    };
    for (const auto& f : kFaults) {
        SCOPED_TRACE(f.text);
        QString error;
        EXPECT_FALSE(ParseMaskStrokes(QString::fromLatin1(f.text), &error).has_value());
        EXPECT_EQ(error, QString::fromLatin1(f.error));
    }
}

TEST_F(MaskStrokesTest, DrawnStrokesPaintTheirBandsAndSelectTheEditorsMask)
{
    // The erasing stroke runs down column 200 from row 60 to 140 and so crosses the white line at
    // (200, 100). It has to come last, since it can only take away what is already painted.
    DrawMaskStrokes(q(), parse(QStringLiteral("draw 1 40 100,100 300,100\n"
                                              "draw 2 40 100,300 300,300\n"
                                              "erase 1 20 200,60 200,140\n")));
    const QImage& editor = q().MaskImgView.image();
    // Column 120 is well away from the erased column 200, so both bands show their plain colour
    // there. (120, 200) lies 100 rows from either line, out of reach of strokes 40 thick.
    EXPECT_EQ(editor.pixel(120, 100), qRgb(255, 255, 255));
    EXPECT_EQ(editor.pixel(120, 300), qRgb(128, 128, 128));
    EXPECT_EQ(editor.pixel(200, 100), qRgb(0, 0, 0)) << "erased across the white line";
    EXPECT_EQ(editor.pixel(120, 200), qRgb(0, 0, 0));
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount);
    EXPECT_EQ(int(q().MaskUndo.size()), 3) << "one undo step a stroke";
    const QImage saved(OnTheFlyMaskPath(q()));
    ASSERT_FALSE(saved.isNull());
    // The mask is read back from its file, where the grey may be off by up to 12 levels (116 to
    // 140); the editor's own image above must match exactly.
    EXPECT_NEAR(qRed(saved.pixel(120, 300)), 128, 12);
}

// A grey area on the left and a white one on the right, black between them:
// a "Mask 2" run fills only the grey, a "Mask 1" run only the white.
TEST_F(MaskStrokesTest, EachBandIsFilledOnlyByItsRun)
{
    QString strokes;
    // Rows 60, 110 and so on to 460 give nine pairs of strokes. At 100 thick and 50 apart they
    // overlap, so each side becomes one solid area. arg() replaces each %1 in the text with the
    // same y.
    for (int y = 60; y <= 460; y += 50)
        strokes += QStringLiteral("draw 2 100 40,%1 260,%1\ndraw 1 100 465,%1 685,%1\n").arg(y);
    DrawMaskStrokes(q(), parse(strokes));
    const int half = 877 / 2;

    q().RBMask2.setChecked(true);
    start();
    ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
    // Without placed words the column checks would pass on the start values of inkColumns, so this
    // has to be asserted before them.
    ASSERT_GT(q().PlacedCount, 5);
    EXPECT_LT(inkColumns().second, half) << "the Mask 2 run stays in the grey area";

    q().RBMask1.setChecked(true);
    start();
    ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
    ASSERT_GT(q().PlacedCount, 5);
    EXPECT_GT(inkColumns().first, half) << "the Mask 1 run leaves the grey area empty";
}

TEST_F(MaskStrokesTest, AMaskDrawnOnlyInGreyHasRoomForAMaskTwoRunAlone)
{
    DrawMaskStrokes(q(), parse(QStringLiteral("draw 2 100 100,250 600,250\n")));
    q().RBMask1.setChecked(true);
    start();
    // Asserted because messages[0] is read next.
    ASSERT_EQ(host.messages.size(), 1u) << "no white: a Mask 1 run has no room";
    EXPECT_TRUE(host.messages[0].text.startsWith(q().lang.messages(47)));
    EXPECT_FALSE(q().PictureReady);

    q().RBMask2.setChecked(true);
    start();
    // The messages add up over both runs, so a count that is still 1 means the Mask 2 run reported
    // nothing.
    EXPECT_EQ(host.messages.size(), 1u);
    ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
    EXPECT_GT(q().PlacedCount, 0);
}

TEST_F(MaskStrokesTest, UndoAlsoRestoresTheOnTheFlyMask)
{
    DrawMaskStrokes(q(), parse(QStringLiteral("draw 1 50 100,100 600,100\n")));
    DrawMaskStrokes(q(), parse(QStringLiteral("draw 1 50 100,400 600,400\n")));
    // One undo takes back one stroke, here the whole second call. The first line at row 100 must
    // stay and the second at row 400 must go, in the saved file as well as in the editor.
    UndoMaskStroke(q());
    const QImage saved(OnTheFlyMaskPath(q()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_GT(qRed(saved.pixel(350, 100)), 230);
    EXPECT_LT(qRed(saved.pixel(350, 400)), 20) << "the undone stroke is gone from the file too";
}

} // namespace
} // namespace qm::test
