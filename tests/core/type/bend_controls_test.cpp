/*
 * Checks the controls that bend a word and the preview they draw. Choosing a curve runs
 * SelectBendType, which sets the ranges of the three sliders and disables those the curve ignores;
 * moving a slider updates its label and redraws the preview in Viewer32. Drawing also depends on
 * two flags, FirstActivationDone and BendPreviewShown, so tests that look at pixels set both
 * first. They judge the drawing by counting ink in chosen rectangles, not by comparing it with
 * stored pictures.
 */
#include "core/type/bend_controls.h"

#include "core/state/quillmark.h"
#include "core/text/drawn_words.h"
#include "core/type/bent_word.h"
#include "support/quillmark_fixture.h"

namespace qm::test {
namespace {

class BendControlsTest : public QuillmarkFixture {
protected:
    // Non-white pixels of the preview in the rectangle.
    int inkIn(const QRect& r)
    {
        // The rectangle must lie inside the image, because QImage::pixel gives no meaningful value
        // outside it.
        const QImage& image = q().Viewer32.image();
        int ink = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ink += image.pixel(x, y) != 0xFFFFFFFFu ? 1 : 0;
        return ink;
    }
};

// One row of the table below: a curve's button with the slider ranges and enabled states expected
// after choosing it.
struct CurveCase {
    const char* name;
    // A pointer to a member, so that the table can name a button without an object; the test
    // applies it to q().
    RadioButton Controls::*button;
    int bar1Min, bar1Max, bar2Min, bar2Max, bar3Min, bar3Max;
    bool bar1, bar2, angle; // enabled
};

TEST_F(BendControlsTest, EachCurveSetsItsRangesAndDisablesWhatItIgnores)
{
    // Entered from the circle, so "unchanged" ranges are the circle's.
    const CurveCase cases[] = {
        {"wave", &Controls::RBWave, -100, 100, -180, 180, -100, 50, true, false, false},
        {"parabola", &Controls::RBPara, 0, 200, 5, 20, -100, 50, true, true, false},
        {"crossword", &Controls::RBCros, 30, 320, -180, 180, -100, 150, false, false, false},
        {"circle", &Controls::RBCirc, 30, 320, -180, 180, 50, 200, true, true, true},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the circle, so ranges left over from the case before cannot
        // pass for ones this curve has set.
        q().RBCirc.setChecked(true);
        SelectBendType(q(), &q().RBCirc);
        (q().*c.button).setChecked(true);
        // The circle's button is already checked at this point, so its handler is called directly
        // instead of relying on a change of state.
        if (c.button == &Controls::RBCirc)
            SelectBendType(q(), &q().RBCirc);
        EXPECT_EQ(q().BendBar1.min(), c.bar1Min);
        EXPECT_EQ(q().BendBar1.max(), c.bar1Max);
        EXPECT_EQ(q().BendBar2.min(), c.bar2Min);
        EXPECT_EQ(q().BendBar2.max(), c.bar2Max);
        EXPECT_EQ(q().BendBar3.min(), c.bar3Min);
        EXPECT_EQ(q().BendBar3.max(), c.bar3Max);
        EXPECT_EQ(q().BendBar1.enabled(), c.bar1);
        EXPECT_EQ(q().BendLbl1.enabled(), c.bar1);
        EXPECT_EQ(q().BendBar2.enabled(), c.bar2);
        EXPECT_EQ(q().BendLbl2.enabled(), c.bar2);
        EXPECT_EQ(q().WordAngleBar.enabled(), c.angle);
        EXPECT_EQ(q().WordAngleLbl.enabled(), c.angle);
    }
}

// A position outside the new range goes to its nearest end without the
// slider's handler: the label keeps the old number.
TEST_F(BendControlsTest, APositionOutsideTheNewRangeIsClampedSilently)
{
    q().BendBar3.setPosition(180);
    const QString label = q().BendLbl3.text();
    EXPECT_TRUE(label.endsWith(QStringLiteral(": 180"))) << label.toStdString();
    // The wave's third range ends at 50, so 180 becomes 50 while the label still ends in ": 180".
    q().RBWave.setChecked(true);
    EXPECT_EQ(q().BendBar3.position(), 50);
    EXPECT_EQ(q().BendLbl3.text(), label);
    q().BendBox.setChecked(true); // the check box runs the same handler
    EXPECT_FALSE(q().WordAngleBar.enabled());
}

TEST_F(BendControlsTest, LabelsShowTheCurvatureBelowOneHundredAsNegative)
{
    // Positions up to 100 show the position minus 200: 50 gives -150 and 100 gives -100. From 101
    // on the position is shown as it is, so the label jumps from -100 to 101.
    const struct {
        int p1;
        const char* label;
    } cases[] = {{50, "Curvature: -150"}, {150, "Curvature: 150"}, {100, "Curvature: -100"}, {101, "Curvature: 101"}};
    q().RBPara.setChecked(true); // 0 to 200
    for (const auto& c : cases) {
        q().BendBar1.setPosition(c.p1);
        EXPECT_EQ(q().BendLbl1.text(), QString::fromLatin1(c.label));
    }
    q().BendBar2.setPosition(7);
    EXPECT_EQ(q().BendLbl2.text(), QStringLiteral("Angle: 7"));
    // -60 fits the parabola's third range of -100 to 50; the circle's starts at 50 and would not
    // admit it.
    q().BendBar3.setPosition(-60);
    EXPECT_EQ(q().BendLbl3.text(), QStringLiteral("Kerning: -60"));
}

TEST_F(BendControlsTest, AShortPreviewTextIsPaddedToTwelveCharacters)
{
    q().BendText.setText(QStringLiteral("Hi"));
    // Moving the slider is what pads the text: two letters and ten blanks make twelve characters.
    q().BendBar3.setPosition(120);
    EXPECT_EQ(q().BendText.text(), QStringLiteral("Hi") + QString(10, u' '));
    q().BendText.setText(QStringLiteral("A rather long sample"));
    // A different position makes the slider move again; the text has 20 characters and must come
    // back without added blanks.
    q().BendBar3.setPosition(121);
    EXPECT_EQ(q().BendText.text(), QStringLiteral("A rather long sample"));
}

TEST_F(BendControlsTest, PreviewIsDrawnOnlyOnceTheWindowWasShownAndWhileItShowsThePreview)
{
    q().BendPreviewShown = true;
    // An empty image marks "not drawn": it stays null until something draws the preview.
    q().Viewer32.setImage(QImage());
    q().BendBar1.setPosition(200);
    EXPECT_TRUE(q().Viewer32.image().isNull());
    q().FirstActivationDone = true;
    q().BendBar1.setPosition(120);
    // An ASSERT, because the ink counts below read pixels and need an image of the full size.
    ASSERT_EQ(q().Viewer32.image().size(), QSize(kBendPreviewWidth, kBendPreviewHeight));
    // The circle of the preview is centred at round(p1 / 2) + 40 = 100 with
    // the radius 24-or-less × 120 / base: the ink stays around that point.
    EXPECT_GT(inkIn(QRect(0, 0, 200, 200)), 50);
    EXPECT_EQ(inkIn(QRect(230, 0, 29, 223)), 0);

    // Nothing shows the preview (the command line, a closed tool window): it is not drawn.
    q().BendPreviewShown = false;
    // Cleared again so that the drawing made above cannot be mistaken for a new one; then both a
    // slider and the text are changed, as either could start a drawing.
    q().Viewer32.setImage(QImage());
    q().BendBar1.setPosition(150);
    q().BendText.setText(QStringLiteral("Another text"));
    EXPECT_TRUE(q().Viewer32.image().isNull());
}

TEST_F(BendControlsTest, APreviewTextTooLongToDrawIsDrawnCut)
{
    q().FirstActivationDone = true;
    q().BendPreviewShown = true;
    const QString longText = QString(200000, u'W');
    // The text cut beforehand gives the reference picture; the full text set afterwards must
    // produce the same pixels.
    q().BendText.setText(WordForDrawing(longText));
    const QImage cut = q().Viewer32.image();
    q().BendText.setText(longText);
    EXPECT_EQ(q().Viewer32.image(), cut);
    EXPECT_EQ(BendSettingsOf(q()).waveText, WordForDrawing(longText)) << "the wave length follows the cut text";
}

TEST_F(BendControlsTest, PreviewOriginFollowsTheCurve)
{
    q().FirstActivationDone = true;
    q().BendPreviewShown = true;
    q().RBCros.setChecked(true);
    // A column of upright letters going down from (120, 10).
    EXPECT_GT(inkIn(QRect(105, 0, 30, 223)), 50);
    // The left part must be blank for the crossword, so the ink found there after changing to the
    // wave can only come from the new drawing.
    EXPECT_EQ(inkIn(QRect(0, 0, 90, 223)), 0);
    q().RBWave.setChecked(true);
    // A wave starting at (10, 100) and running right.
    EXPECT_GT(inkIn(QRect(0, 60, 60, 80)), 20);
}

} // namespace
} // namespace qm::test
