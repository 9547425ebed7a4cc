#include "core/engine/word_drawing.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>

namespace qm::test {
namespace {

// The box of the pixels that are not opaque white.
QRect inkBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0xFFFFFFFFu)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage blank()
{
    QImage img(300, 300, QImage::Format_ARGB32);
    img.fill(0xFFFFFFFFu);
    return img;
}

// These tests draw with the system's DejaVu Sans (fonts-dejavu-core, which
// scripts/setup installs) and start no program, so no copy of it from a fonts
// folder is registered; the test main releases such copies after every test.
DrawingFont font(int sizePt)
{
    DrawingFont f;
    f.family = QStringLiteral("DejaVu Sans");
    f.sizePt = sizePt;
    return f;
}

TEST(WordDrawing, TheSystemFontIsInstalled)
{
    EXPECT_EQ(QFontInfo(MakeFont(font(20), Antialias::Off)).family(), QStringLiteral("DejaVu Sans"))
        << "DejaVu Sans is not installed; scripts/setup installs it (Debian package fonts-dejavu-core)";
}

TEST(WordDrawing, PointsToPixelsAt96Dpi)
{
    EXPECT_EQ(PixelSizeForPoints(12), 16);
    EXPECT_EQ(PixelSizeForPoints(28), 37); // 37.33
    EXPECT_EQ(PixelSizeForPoints(9), 12);
    EXPECT_EQ(PixelSizeForPoints(10), 13); // 13.33
    EXPECT_EQ(PixelSizeForPoints(5), 7);   // 6.67
    EXPECT_EQ(MakeFont(font(12), Antialias::Off).pixelSize(), 16);
    DrawingFont bold = font(12);
    bold.bold = true;
    EXPECT_EQ(MakeFont(bold, Antialias::On).weight(), QFont::ExtraBold);
}

TEST(WordDrawing, WordsAreCentredAtEveryAngle)
{
    for (Antialias aa : {Antialias::Off, Antialias::On}) {
        for (float tenths : {0.0f, 300.0f, 900.0f, -900.0f, 450.0f}) {
            SCOPED_TRACE(tenths);
            QImage img = blank();
            DrawWordRotated(img, font(20), QStringLiteral("Centre"), tenths, 150, 150, aa);
            const QRect box = inkBox(img);
            ASSERT_FALSE(box.isEmpty());
            // Ink sits inside the text box (descent and bearings), so allow a few pixels.
            EXPECT_NEAR(box.center().x(), 150, 4);
            EXPECT_NEAR(box.center().y(), 150, 5);
            if (tenths == 900.0f || tenths == -900.0f) {
                EXPECT_GT(box.height(), box.width() * 2); // reads top to bottom
            }
        }
    }
}

TEST(WordDrawing, NinetyDegreesTurnsClockwise)
{
    // The first letter of a word turned clockwise lies at the top.
    QImage img = blank();
    DrawWordRotated(img, font(20), QStringLiteral("I____"), 900.0f, 150, 150, Antialias::Off);
    const QRect box = inkBox(img);
    QImage top = img.copy(box.left(), box.top(), box.width(), 12);
    QImage bottom = img.copy(box.left(), box.bottom() - 11, box.width(), 12);
    EXPECT_NE(inkBox(top).width(), inkBox(bottom).width());
}

TEST(WordDrawing, AmpersandIsDrawnOnce)
{
    const DrawingFont f = font(20);
    // Within a pixel: the default font is the system's until earlier tests of
    // the same run register the program's fonts, and some of those round or
    // kern the pairs. A mnemonic "&" would cost the width of the "&" itself.
    EXPECT_NEAR(TextExtent(f, QStringLiteral("R&D")).width(),
                TextExtent(f, QStringLiteral("R")).width() + TextExtent(f, QStringLiteral("&")).width() +
                    TextExtent(f, QStringLiteral("D")).width(),
                1);
    for (Antialias aa : {Antialias::Off, Antialias::On}) {
        QImage withAmp = blank();
        DrawWordRotated(withAmp, f, QStringLiteral("R&D"), 0, 150, 150, aa);
        QImage reference = blank();
        DrawWordAtCorner(reference, f, QStringLiteral("R&D"), 0, aa);
        EXPECT_NEAR(inkBox(withAmp).width(), inkBox(reference).width(), 1);
        EXPECT_GT(inkBox(withAmp).width(), TextExtent(f, QStringLiteral("RD")).width());
    }
}

TEST(WordDrawing, MeasuringAfterATurnGivesTheUnturnedWidth)
{
    DrawingFont f = font(16);
    const int before = TextExtent(f, QStringLiteral("measure")).width();
    QImage img = blank();
    DrawWordRotated(img, f, QStringLiteral("turned"), 300.0f, 150, 150, Antialias::Off);
    EXPECT_EQ(TextExtent(f, QStringLiteral("measure")).width(), before);
}

TEST(WordDrawing, TheMeasuringFontMeasuresAsThePlainFont)
{
    // Kerned pairs, ligatures, accents, other scripts, and characters DejaVu
    // lacks (drawn from a fallback font), one outside the basic plane.
    const QStringList words{"AVATAR", "Wolf", "office",    "Éléphant", "naïve", "λόγος", "слово",
                            "x",      "汉字", "Tokyo東京", "smile😀",   "1,234", "W"};
    const std::pair<QFont::HintingPreference, const char*> hintings[] = {
        {QFont::PreferDefaultHinting, "the system's hinting"},
        {QFont::PreferFullHinting, "full hinting"},
        {QFont::PreferVerticalHinting, "slight hinting"},
        {QFont::PreferNoHinting, "no hinting"}};
    int fullHintingDiffers = 0;
    int slightTakesSmooth = 0;
    for (const auto& [hinting, name] : hintings) {
        for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
            for (const int pixels : {6, 9, 13, 17, 24, 33, 48, 64, 65, 90, 130}) {
                QFont plain(QString::fromLatin1(family));
                plain.setPixelSize(pixels);
                plain.setHintingPreference(hinting);
                QFont smooth = plain;
                plain.setStyleStrategy(QFont::NoAntialias);
                smooth.setStyleStrategy(QFont::PreferAntialias);
                const QFontMetrics expected(plain);
                for (const QString& w : words) {
                    const QFont chosen = MeasuringFont(smooth, plain, w);
                    const QFontMetrics m(chosen);
                    const QString where = QStringLiteral("%1, %2 px, %3, \"%4\"").arg(family).arg(pixels).arg(name, w);
                    EXPECT_EQ(m.horizontalAdvance(w), expected.horizontalAdvance(w)) << qPrintable(where);
                    EXPECT_EQ(m.ascent() + m.descent(), expected.ascent() + expected.descent()) << qPrintable(where);
                    if (hinting == QFont::PreferFullHinting &&
                        QFontMetrics(smooth).horizontalAdvance(w) != expected.horizontalAdvance(w))
                        ++fullHintingDiffers;
                    if (hinting == QFont::PreferVerticalHinting && chosen == smooth)
                        ++slightTakesSmooth;
                }
            }
        }
    }
    // Full hinting makes the smooth and the plain font measure differently,
    // so the table holds words where the plain font must be kept; with slight
    // hinting the smooth font does the measuring.
    EXPECT_GT(fullHintingDiffers, 0);
    EXPECT_GT(slightTakesSmooth, 0);
}

TEST(WordDrawing, PlainDrawingHasNoGreyEdges)
{
    for (Antialias aa : {Antialias::Off, Antialias::On}) {
        QImage img = blank();
        DrawWordRotated(img, font(24), QStringLiteral("Smooth"), 0, 150, 150, aa);
        int grey = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                grey += (qRed(img.pixel(x, y)) != 0 && qRed(img.pixel(x, y)) != 255) ? 1 : 0;
        EXPECT_EQ(grey > 0, aa == Antialias::On);
    }
}

// Words larger than 64 pixels are drawn as outlines. Words drawn before them,
// from the glyph cache or at 64 pixels, must not change how they look.
TEST(WordDrawing, LargeWordsLookTheSameWhateverWasDrawnBefore)
{
    struct Case {
        int sizePt;
        float angleTenths;
        Antialias antialias;
    };
    for (const Case c : {Case{49, 0, Antialias::On}, Case{82, 0, Antialias::On}, Case{82, 900, Antialias::On},
                         Case{150, 300, Antialias::On}, Case{82, 0, Antialias::Off}}) {
        auto large = [&] {
            QImage img(900, 900, QImage::Format_ARGB32);
            img.fill(0xFFFFFFFFu);
            DrawWordRotated(img, font(c.sizePt), QStringLiteral("sata"), c.angleTenths, 450.0f, 450.0f, c.antialias);
            return img;
        };
        const QImage first = large();
        QImage scratch = blank();
        for (int sizePt : {12, 27, 40, 48, 30}) {
            DrawWordRotated(scratch, font(sizePt), QStringLiteral("rulo sata"), 0, 150.0f, 150.0f, Antialias::On);
            EXPECT_TRUE(large() == first)
                << c.sizePt << " pt at " << c.angleTenths / 10 << " degrees, after a word at " << sizePt << " pt";
        }
    }
}

} // namespace
} // namespace qm::test
