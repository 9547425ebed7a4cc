#include "core/type/bent_word.h"

#include "core/engine/word_drawing.h"
#include "support/quillmark_fixture.h"

#include <cmath>
#include <numbers>

namespace qm::test {
namespace {

constexpr double kPi = std::numbers::pi;

DrawingFont testFont(int sizePt, const char* family = "DejaVu Sans")
{
    DrawingFont f;
    f.family = QString::fromLatin1(family);
    f.sizePt = sizePt;
    return f;
}

double width(const DrawingFont& f, const QString& t)
{
    return TextExtent(f, t).width();
}

BendSettings settings(BendCurve curve, int p1, int p2, int p3, int base = 56)
{
    BendSettings b;
    b.curve = curve;
    b.p1 = p1;
    b.p2 = p2;
    b.p3 = p3;
    b.baseFontSize = base;
    b.waveText = QStringLiteral("My text to curve");
    return b;
}

QString joined(const std::vector<BentLetter>& letters)
{
    QString s;
    for (const BentLetter& l : letters)
        s += l.text;
    return s;
}

TEST(SplitLetters, KeepsSurrogatePairsWhole)
{
    EXPECT_EQ(SplitLetters(QStringLiteral("ab")), (QStringList{"a", "b"}));
    const QString clef = QString::fromUtf8("x\xF0\x9D\x84\x9Ey"); // U+1D11E between two letters
    ASSERT_EQ(SplitLetters(clef).size(), 3);
    EXPECT_EQ(SplitLetters(clef)[1].size(), 2);
    EXPECT_TRUE(SplitLetters(QString()).isEmpty());
}

// With the font size equal to the base size and p1 = 110 the radius is 110
// pixels; the first letter stands at the word angle from straight up.
TEST(BendCircle, FirstLetterStandsOnTheRadiusAtTheWordAngle)
{
    struct Case {
        float angle;
        QPoint first;
    };
    const Case cases[] = {{0, {200, 90}}, {90, {310, 200}}, {-90, {90, 200}}, {180, {200, 310}}, {30, {255, 105}}};
    const BendSettings b = settings(BendCurve::Circular, 110, 0, 110);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto letters = BendCircle(b, testFont(56), 200, 200, QStringLiteral("Wq"), c.angle);
        ASSERT_EQ(letters.size(), 2u);
        EXPECT_EQ(letters[0].point, c.first); // 30°: (110 sin 30°, −110 cos 30°) = (55, −95.26)
        EXPECT_FLOAT_EQ(letters[0].angle, c.angle);
    }
}

// At p3 = R the spacing factor is 1: neighbours are apart by the sum of their
// half widths along the arc, every letter on the circle, turned along it.
TEST(BendCircle, NeighboursAreApartByTheirHalfWidthsAlongTheArc)
{
    const DrawingFont font = testFont(56);
    const BendSettings b = settings(BendCurve::Circular, 110, 0, 110);
    const QString word = QStringLiteral("Mill");
    const auto letters = BendCircle(b, font, 300, 300, word, -40);
    ASSERT_EQ(joined(letters), word);
    double theta = -40 * kPi / 180;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(i);
        const QPointF d = letters[i].point - QPointF(300, 300);
        EXPECT_NEAR(std::hypot(d.x(), d.y()), 110.0, 0.71);
        EXPECT_NEAR(std::atan2(d.x(), -d.y()), theta, 0.01);
        if (i > 0) {
            EXPECT_FLOAT_EQ(letters[i].angle, std::round(theta * 180 / kPi));
        }
        if (i + 1 < letters.size())
            theta += (width(font, word.mid(static_cast<qsizetype>(i), 1)) +
                      width(font, word.mid(static_cast<qsizetype>(i) + 1, 1))) /
                     2 / 110;
    }
    // A larger kerning spreads the same letters over a longer arc.
    const auto wide = BendCircle(settings(BendCurve::Circular, 110, 0, 200), font, 300, 300, word, -40);
    ASSERT_EQ(wide.size(), letters.size());
    EXPECT_GT(wide.back().point.x(), letters.back().point.x());
}

// The radius follows the word's size against the base size: half the size, half the circle.
TEST(BendCircle, RadiusScalesWithTheFontSize)
{
    const auto letters =
        BendCircle(settings(BendCurve::Circular, 200, 0, 100, 40), testFont(20), 0, 0, QStringLiteral("a"), 180);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].point, QPoint(0, 100)); // R = 20 × 200 / 40
}

TEST(BendWave, OneLetterKeepsTheWordAngleAndTwoLettersTurnAlongTheirSegment)
{
    const BendSettings b = settings(BendCurve::Wave, 80, 0, 0);
    const auto one = BendWave(b, testFont(30), 50, 60, QStringLiteral("W"), 33);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].point, QPoint(50, 60));
    EXPECT_FLOAT_EQ(one[0].angle, 33);

    const auto two = BendWave(b, testFont(30), 50, 60, QStringLiteral("Wo"), 33);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].point, QPoint(50, 60));
    const QPoint d = two[1].point - two[0].point;
    const float segment = static_cast<float>(std::atan2(d.y(), d.x()) * 180 / kPi);
    EXPECT_GT(d.x(), 0);
    EXPECT_GT(d.y(), 0); // the sine grows and is added to the screen's y: the wave starts downwards
    EXPECT_FLOAT_EQ(two[0].angle, segment);
    EXPECT_FLOAT_EQ(two[1].angle, segment);
}

// Each letter is as far from the one before as the spacing asks for (the
// search steps two pixels at a time, so a little more), and stays within the
// amplitude; a negative curvature turns the wave over.
TEST(BendWave, LettersKeepTheirSpacingWithinTheAmplitude)
{
    const DrawingFont font = testFont(56);
    const QString word = QStringLiteral("Oscillation");
    for (int p1 : {100, -100}) {
        SCOPED_TRACE(p1);
        const int p3 = -50;
        const double e = p3 * 0.6 / 150 + 1;
        const double amplitude = 56.0 * p1 / 56 / 2;
        const auto letters = BendWave(settings(BendCurve::Wave, p1, 0, p3), font, 0, 300, word, 0);
        ASSERT_EQ(joined(letters), word);
        for (std::size_t i = 1; i < letters.size(); ++i) {
            const QPoint d = letters[i].point - letters[i - 1].point;
            const double need = e * (width(font, word.mid(static_cast<qsizetype>(i) - 1, 1)) / 2 +
                                     width(font, word.mid(static_cast<qsizetype>(i), 1)));
            EXPECT_GE(std::hypot(d.x(), d.y()) + 1.0, need) << i; // 1: the rounded height
            EXPECT_LE(std::hypot(d.x(), d.y()), need + 2 * (1 + std::abs(amplitude) * 2 * kPi / 200) + 1) << i;
            EXPECT_LE(std::abs(letters[i].point.y() - 300), std::abs(amplitude) + 0.5);
        }
        // The first step goes down the screen for a positive amplitude, up for a negative one.
        EXPECT_EQ(letters[1].point.y() > 300, p1 > 0);
    }
}

// p1 = 150 (not flipped), p2 = 10: P(x) = x²/225 − x. The first letter leaves
// the origin at −45 degrees, the letters climb and then fall; p1 = 50 gives the
// same parabola turned over.
TEST(BendParabola, ClimbsThenFallsAndFlipsBelowOneHundred)
{
    const DrawingFont font = testFont(40);
    const QString word = QStringLiteral("Parabolically");
    const auto up = BendParabola(settings(BendCurve::Parabolic, 150, 10, 10), font, 20, 400, word);
    const auto down = BendParabola(settings(BendCurve::Parabolic, 50, 10, 10), font, 20, 400, word);
    ASSERT_EQ(joined(up), word);
    ASSERT_EQ(up.size(), down.size());
    EXPECT_EQ(up[0].point, QPoint(20, 400));
    EXPECT_FLOAT_EQ(up[0].angle, -45);
    EXPECT_FLOAT_EQ(down[0].angle, 45);
    std::size_t lowest = 0;
    for (std::size_t i = 0; i < up.size(); ++i) {
        SCOPED_TRACE(i);
        const int u = up[i].point.x() - 20;
        EXPECT_EQ(up[i].point.y(), std::lround(u * u / 225.0 - u) + 400);
        EXPECT_FLOAT_EQ(up[i].angle, std::round(std::atan(2 * u / 225.0 - 1) * 180 / kPi));
        EXPECT_EQ(down[i].point, QPoint(up[i].point.x(), 800 - up[i].point.y()));
        if (up[i].point.y() < up[lowest].point.y())
            lowest = i;
        if (i > 0) {
            EXPECT_GT(up[i].point.x(), up[i - 1].point.x());
        }
    }
    // The top of the arc (x = 112.5) lies inside the word: it climbs first, then falls.
    EXPECT_GT(lowest, 0u);
    EXPECT_LT(lowest, up.size() - 1);
}

TEST(BendCrossword, FortyFiveDegreesIsOneStraightEntryElseAColumn)
{
    const DrawingFont font = testFont(30);
    const BendSettings b = settings(BendCurve::Crossword, 110, 0, 0);
    const auto straight = BendCrossword(b, font, 70, 80, QStringLiteral("Grid"), 45, Antialias::Off);
    ASSERT_EQ(straight.size(), 1u);
    EXPECT_EQ(straight[0].text, QStringLiteral("Grid"));
    EXPECT_EQ(straight[0].point, QPoint(70, 80));
    EXPECT_FLOAT_EQ(straight[0].angle, 0);

    const auto column = BendCrossword(b, font, 70, 80, QStringLiteral("MMM"), -45, Antialias::Off);
    ASSERT_EQ(column.size(), 3u);
    const InkRows m = LetterInkRows(font, QStringLiteral("M"), Antialias::Off);
    ASSERT_LT(m.top, m.bottom);
    for (int i = 0; i < 3; ++i) {
        // At p3 = 0 each letter is one ink height of "M" below the one before.
        EXPECT_EQ(column[static_cast<std::size_t>(i)].point, QPoint(70, 80 + i * (m.bottom - m.top)));
        EXPECT_FLOAT_EQ(column[static_cast<std::size_t>(i)].angle, 0);
    }
    // p3 = 150 stretches the steps by 1.2.
    const auto loose = BendCrossword(settings(BendCurve::Crossword, 110, 0, 150), font, 70, 80, QStringLiteral("MM"), 0,
                                     Antialias::Off);
    ASSERT_EQ(loose.size(), 2u);
    EXPECT_EQ(loose[1].point.y(), 80 + std::lround((m.bottom - m.top) * 1.2));
}

TEST(BendCrossword, ABlankMeasuresTopZeroBottomTen)
{
    const InkRows blank = LetterInkRows(testFont(30), QStringLiteral(" "), Antialias::On);
    EXPECT_EQ(blank.top, 0);
    EXPECT_EQ(blank.bottom, 10);
    const InkRows dot = LetterInkRows(testFont(30), QStringLiteral("."), Antialias::Off);
    const InkRows cap = LetterInkRows(testFont(30), QStringLiteral("T"), Antialias::Off);
    EXPECT_GT(dot.top, cap.top); // a full stop sits low, a capital reaches high
    EXPECT_NEAR(dot.bottom, cap.bottom, 1);
}

class BentWordTest : public QuillmarkFixture {};

TEST_F(BentWordTest, SettingsFollowTheCheckedCurveAndTheSliders)
{
    q().RBPara.setChecked(true);
    q().BendBar3.setPosition(-20);
    const BendSettings b = BendSettingsOf(q());
    EXPECT_EQ(b.curve, BendCurve::Parabolic);
    EXPECT_EQ(b.p3, -20);
    EXPECT_EQ(b.baseFontSize, q().BaseFontSize);
    q().RBCros.setChecked(true);
    EXPECT_EQ(BendSettingsOf(q()).curve, BendCurve::Crossword);
}

// Letters are recorded only while a word is drawn at its final place, with
// the drawing font's colour and size; a new pass cuts a longer list back.
TEST_F(BentWordTest, DrawBentWordRecordsOnlyWhileFinalDrawing)
{
    QImage bitmap(400, 400, QImage::Format_ARGB32);
    bitmap.fill(0xFFFFFFFFu);
    DrawingFont font = testFont(20);
    font.colour = 0x3366CCu;
    DrawBentWord(q(), bitmap, font, 200, 200, QStringLiteral("trial"), 2, 0);
    EXPECT_EQ(q().BentCharCount, 0);
    EXPECT_NE(bitmap, [] {
        QImage white(400, 400, QImage::Format_ARGB32);
        white.fill(0xFFFFFFFFu);
        return white;
    }()); // drawn all the same
    q().FinalDrawing = true;
    DrawBentWord(q(), bitmap, font, 200, 200, QStringLiteral("final"), 2, 10);
    ASSERT_EQ(q().BentCharCount, 5);
    ASSERT_EQ(q().BentChars.size(), 6u);
    QString text;
    for (int i = 1; i <= 5; ++i) {
        const TPlaced& c = q().BentChars[static_cast<std::size_t>(i)];
        text += c.Text;
        EXPECT_EQ(c.Color, 0x3366CCu);
        EXPECT_EQ(c.FontSize, 20);
        EXPECT_EQ(c.FontIndex, 2);
    }
    EXPECT_EQ(text, QStringLiteral("final"));
    EXPECT_FLOAT_EQ(q().BentChars[1].Angle, 10);
    q().BentCharCount = 0;
    DrawBentWord(q(), bitmap, font, 200, 200, QStringLiteral("ab"), 0, 0);
    EXPECT_EQ(q().BentChars.size(), 3u);
}

// The drawing puts each letter centred on its point: the ink of a crossword
// column lies around the origin's column.
TEST_F(BentWordTest, LettersAreDrawnCentredOnTheirPoints)
{
    q().RBCros.setChecked(true);
    QImage bitmap(200, 300, QImage::Format_ARGB32);
    bitmap.fill(0xFFFFFFFFu);
    const auto letters = DrawBentLetters(q(), bitmap, testFont(24), 100, 40, QStringLiteral("III"), 0);
    ASSERT_EQ(letters.size(), 3u);
    int left = 200, right = -1, top = 300, bottom = -1;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
            if (bitmap.pixel(x, y) != 0xFFFFFFFFu) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_NEAR((left + right) / 2.0, 100, 2);
    EXPECT_LT(right - left, 10);
    EXPECT_NEAR((top + bottom) / 2.0, letters[1].point.y(), 3);
}

} // namespace
} // namespace qm::test
