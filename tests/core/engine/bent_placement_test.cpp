#include "engine_fixture.h"

#include "core/engine/bent_chars.h"
#include "core/engine/bent_trial.h"
#include "core/engine/placement_search.h"
#include "core/engine/redraw.h"
#include "core/type/bent_word.h"
#include "core/type/font_choice.h"

namespace qm::test {
namespace {

QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(0xFFFFFFFFu);
    return image;
}

TEST(BentTrial, InkBoundsAndBendOffset)
{
    QImage image = whiteImage(100, 80);
    EXPECT_TRUE(InkBounds(image).isNull());
    image.setPixel(10, 20, 0xFF000000u);
    image.setPixel(29, 39, 0xFF123456u);
    image.setPixel(15, 30, 0x00FFFFFFu); // transparent white is ink too
    EXPECT_EQ(InkBounds(image), QRect(QPoint(10, 20), QPoint(29, 39)));

    const struct {
        QSize size;
        QRect cut;
        QPoint offset;
    } cases[] = {
        // 50 − 10 − 9.5 = 30.5 → 30 (half to even); 40 − 20 − 9.5 = 10.5 → 10
        {{100, 80}, QRect(QPoint(10, 20), QPoint(29, 39)), {30, 10}},
        // A cut centred on the middle: the origin is the cut's centre.
        {{100, 100}, QRect(QPoint(40, 30), QPoint(60, 70)), {0, 0}},
        // 200 − 150 − 25 = 25; 200 − 190 − 5 = 5
        {{400, 400}, QRect(QPoint(150, 190), QPoint(200, 200)), {25, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset.x());
        EXPECT_EQ(BendOffset(c.size, c.cut), c.offset);
    }
    EXPECT_EQ(BentTrialSide(30), 456);
}

class BentPlacementTest : public EngineFixture {
protected:
    // The ink pixels of placed word n drawn bent alone, as the picture drew it.
    std::vector<int> bentInk(int n)
    {
        const TPlaced& e = q().PlacedWords[static_cast<size_t>(n)];
        QImage alone = whiteImage(q().CanvasBitmap.width(), q().CanvasBitmap.height());
        DrawingFont font = q().CanvasFont;
        font.family = FontNameAt(q(), e.FontIndex);
        font.sizePt = e.FontSize;
        DrawBentLetters(q(), alone, font, e.X, e.Y, e.Text, e.Angle);
        std::vector<int> pixels;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (alone.pixel(x, y) != 0xFFFFFFFFu)
                    pixels.push_back(y * alone.width() + x);
        return pixels;
    }

    void bentRun(RadioButton& curve, int angle = 0)
    {
        setText(zipfText(40));
        q().WordAngleBar.setPosition(angle);
        curve.setChecked(true);
        q().BendBox.setChecked(true);
        start();
        ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
        ASSERT_GT(q().PlacedCount, 10);
    }
};

// The trial bitmap is the bent word's ink with the straight words' margin, and
// the bend offset leads from the centre of that ink to the word's origin. Both
// are checked against the word drawn alone at a known origin on a large
// canvas: its ink box must reappear whole in the trial bitmap (a long word on
// the wave or the parabola reaches far from its origin, and none of its
// letters may be cut off), and the offset must be the origin seen from the
// middle of that box, as round(origin - left - (right - left) / 2).
TEST_F(BentPlacementTest, TrialBitmapIsTheCutInkAndTheOffsetFindsItsOrigin)
{
    const QString kWord = QStringLiteral("Responsibilities");
    q().BendBox.setChecked(true);
    q().AntialiasFlag = false;
    q().WordFont.sizePt = 30;
    q().WordFont.colour = 0; // black, as the trial draws its ink
    for (RadioButton* curve : {&q().RBCirc, &q().RBWave, &q().RBPara, &q().RBCros}) {
        SCOPED_TRACE(curve->name().toStdString());
        curve->setChecked(true);
        const QPoint origin(1000, 1000);
        QImage canvas = whiteImage(2000, 2000);
        DrawBentLetters(q(), canvas, q().WordFont, origin.x(), origin.y(), kWord, -45);
        const QRect drawn = InkBounds(canvas);
        ASSERT_FALSE(drawn.isNull());
        ASSERT_TRUE(QRect(1, 1, 1998, 1998).contains(drawn)) << "the canvas holds the whole word";

        RenderWordBitmap(q(), kWord, -45, 0, Blur::Deferred);
        ASSERT_TRUE(q().WordBendOffset.has_value());
        const QImage trial = q().WordBitmap.copy();
        EXPECT_EQ(trial.size(), drawn.size() + QSize(2 * kBentMarginPx, 2 * kBentMarginPx));
        const QRect ink = InkBounds(trial);
        EXPECT_EQ(ink, QRect(QPoint(kBentMarginPx, kBentMarginPx), drawn.size()));
        // The same letters at the same places: the ink of the trial is the
        // ink drawn alone, pixel for pixel.
        EXPECT_EQ(trial.copy(ink).convertToFormat(QImage::Format_RGB32),
                  canvas.copy(drawn).convertToFormat(QImage::Format_RGB32));
        const double offsetX = origin.x() - drawn.left() - (drawn.right() - drawn.left()) / 2.0;
        const double offsetY = origin.y() - drawn.top() - (drawn.bottom() - drawn.top()) / 2.0;
        EXPECT_NEAR(q().WordBendOffset->x(), offsetX, 1.0);
        EXPECT_NEAR(q().WordBendOffset->y(), offsetY, 1.0);
    }
    q().BendBox.setChecked(false);
    RenderWordBitmap(q(), kWord, 0, 0, Blur::Deferred);
    EXPECT_FALSE(q().WordBendOffset.has_value());
}

// Every placed word owns the BentChars entries from its FirstCharIndex on,
// one per letter, in its colour and size; the letters spell the word and
// stand where the curve puts them around the recorded origin.
TEST_F(BentPlacementTest, EachWordOwnsOneBentCharPerLetter)
{
    bentRun(q().RBCirc, 30);
    EXPECT_EQ(q().BentCharTotal, q().BentCharCount);
    int expectedFirst = 1;
    for (int n = 1; n <= q().PlacedCount; ++n) {
        SCOPED_TRACE(n);
        const TPlaced& e = q().PlacedWords[static_cast<size_t>(n)];
        EXPECT_EQ(e.FirstCharIndex, expectedFirst);
        const BentCharRange r = BentCharsOfWord(q(), n);
        EXPECT_EQ(r.last - r.first + 1, e.Text.size());
        QString spelled;
        for (int c = r.first; c <= r.last; ++c) {
            const TPlaced& ch = q().BentChars[static_cast<size_t>(c)];
            spelled += ch.Text;
            EXPECT_EQ(ch.Color, e.Color);
            EXPECT_EQ(ch.FontSize, e.FontSize);
            EXPECT_EQ(ch.FontIndex, e.FontIndex);
        }
        EXPECT_EQ(spelled, e.Text);
        // The first letter stands on the circle at the word angle from the origin.
        DrawingFont font;
        font.family = FontNameAt(q(), e.FontIndex);
        font.sizePt = e.FontSize;
        const auto letters = BendCircle(BendSettingsOf(q()), font, e.X, e.Y, e.Text, e.Angle);
        ASSERT_FALSE(letters.empty());
        EXPECT_EQ(QPoint(q().BentChars[static_cast<size_t>(r.first)].X, q().BentChars[static_cast<size_t>(r.first)].Y),
                  letters[0].point);
        expectedFirst += static_cast<int>(e.Text.size());
    }
    EXPECT_EQ(q().BentCharTotal, expectedFirst - 1);
}

// 45 degrees come off every angle: slider 0 gives ±45, and the crossword draws
// +45 as one straight entry, −45 as a column.
TEST_F(BentPlacementTest, CrosswordTurnsPlusFortyFiveIntoStraightWords)
{
    bentRun(q().RBCros, 0);
    int straight = 0;
    for (int n = 1; n <= q().PlacedCount; ++n) {
        const TPlaced& e = q().PlacedWords[static_cast<size_t>(n)];
        ASSERT_TRUE(e.Angle == 45 || e.Angle == -45) << e.Angle;
        const BentCharRange r = BentCharsOfWord(q(), n);
        if (e.Angle == 45) {
            ++straight;
            ASSERT_EQ(r.last, r.first);
            EXPECT_EQ(q().BentChars[static_cast<size_t>(r.first)].Text, e.Text);
        } else {
            EXPECT_EQ(r.last - r.first + 1, e.Text.size());
        }
    }
    EXPECT_GT(straight, 0);
    EXPECT_LT(straight, q().PlacedCount);
}

// The footprint of a bent word covers all of its ink: no two bent words
// share a pixel, on any curve.
TEST_F(BentPlacementTest, BentWordsDoNotOverlap)
{
    for (RadioButton* curve : {&q().RBCirc, &q().RBWave, &q().RBPara, &q().RBCros}) {
        SCOPED_TRACE(curve->name().toStdString());
        q().AntialiasFlag = false;
        bentRun(*curve, 20);
        std::vector<int> owner(static_cast<size_t>(q().CanvasBitmap.width() * q().CanvasBitmap.height()), 0);
        long long overlaps = 0;
        for (int n = 1; n <= q().PlacedCount; ++n)
            for (int p : bentInk(n)) {
                overlaps += owner[static_cast<size_t>(p)] != 0 ? 1 : 0;
                owner[static_cast<size_t>(p)] = n;
            }
        EXPECT_EQ(overlaps, 0);
    }
}

// The bending switch is read at redraw time: a straight picture redrawn with
// bending on shows the same words bent (and records their letters), and back.
TEST_F(BentPlacementTest, RedrawWithBendingToggledDrawsTheSameListBent)
{
    setText(zipfText(30));
    q().AntialiasFlag = false;
    start();
    ASSERT_TRUE(q().PictureReady);
    EXPECT_EQ(q().BentCharTotal, 0);
    const QImage straight = q().CanvasBitmap.copy();
    const std::vector<TPlaced> words = q().PlacedWords;

    q().RBWave.setChecked(true);
    q().BendBox.setChecked(true);
    RedrawTagloom(q(), &q().RedrawBtn);
    EXPECT_NE(q().CanvasBitmap, straight);
    QImage expected = whiteImage(q().CanvasBitmap.width(), q().CanvasBitmap.height());
    expected.fill(q().CanvasBitmap.pixel(0, 0));
    int letters = 0;
    for (int n = 1; n <= q().PlacedCount; ++n) {
        const TPlaced& e = q().PlacedWords[static_cast<size_t>(n)];
        EXPECT_EQ(e.Text, words[static_cast<size_t>(n)].Text);
        DrawingFont font = q().CanvasFont;
        font.family = FontNameAt(q(), e.FontIndex);
        font.sizePt = e.FontSize;
        font.colour = e.Color;
        DrawBentLetters(q(), expected, font, e.X, e.Y, e.Text, e.Angle);
        EXPECT_EQ(BentCharsOfWord(q(), n).first, letters + 1);
        letters += static_cast<int>(e.Text.size());
    }
    EXPECT_EQ(q().CanvasBitmap, expected);
    EXPECT_EQ(q().BentCharTotal, letters);

    q().BendBox.setChecked(false);
    RedrawTagloom(q(), &q().RedrawBtn);
    EXPECT_EQ(q().CanvasBitmap, straight);
}

} // namespace
} // namespace qm::test
