// Words of every writing system draw their letters: characters the word's font
// lacks come from an installed font that has them, complex scripts are shaped,
// and bent words keep the pieces that shaping needs together.

#include "core/engine/word_drawing.h"
#include "core/engine/word_glyphs.h"
#include "core/type/bent_word.h"
#include "support/script_fonts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <algorithm>
#include <vector>

namespace qm::test {
namespace {

constexpr int kSide = 260;

DrawingFont fontOf(const char* family, int sizePt = 40)
{
    DrawingFont f;
    f.family = QString::fromUtf8(family);
    f.sizePt = sizePt;
    return f;
}

// `text` drawn centred on a white bitmap in black.
QImage drawn(const DrawingFont& font, const QString& text, Antialias antialias, float angleTenths = 0)
{
    QImage img(kSide, kSide, QImage::Format_ARGB32);
    img.fill(0xFFFFFFFFu);
    DrawWordRotated(img, font, text, angleTenths, kSide / 2.0f, kSide / 2.0f, antialias);
    return img;
}

bool inked(QRgb p)
{
    return p != 0xFFFFFFFFu;
}

int inkCount(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += inked(img.pixel(x, y));
    return n;
}

// Pixels inked in one picture and not in the other.
int inkDifference(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += inked(a.pixel(x, y)) != inked(b.pixel(x, y));
    return n;
}

// Pixels far from grey: a colour glyph drawn with a black pen.
int colourfulCount(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
            n += high - low > 80;
        }
    return n;
}

QRect inkBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (inked(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(MixedScripts, EveryWordDrawsItsLettersNotMissingGlyphBoxes)
{
    ASSERT_TRUE(FontsInstalledForEveryScript());
    for (const char* family : {"DejaVu Sans", "Liberation Serif"})
        for (Antialias antialias : {Antialias::Off, Antialias::On})
            for (const ScriptWord& w : ScriptWords()) {
                SCOPED_TRACE(std::string(family) + ", " + w.script
                             + (antialias == Antialias::On ? ", smooth" : ", plain"));
                const DrawingFont font = fontOf(family);
                const QImage word = drawn(font, w.word, antialias, 300);
                const QImage boxes = drawn(font, MissingBoxes(w.word), antialias, 300);
                const int ink = inkCount(word);
                ASSERT_GT(ink, 150) << "the word left (almost) no ink";
                EXPECT_GT(inkDifference(word, boxes), std::max(ink, inkCount(boxes)) / 3)
                    << "the word looks like its missing-glyph boxes";
            }
}

// The placement reserves a word's text box: the ink of a letter from a
// fallback font must stay inside it, above and below, as the word's own
// letters do. Sideways a letter may overhang a little in any font (the
// Devanagari i-sign reaches left of its advance, as an italic f does).
TEST(MixedScripts, FallbackLettersStayInsideTheWordsTextBox)
{
    ASSERT_TRUE(FontsInstalledForEveryScript());
    for (const char* family : {"DejaVu Sans", "Liberation Serif"})
        for (const ScriptWord& w : ScriptWords()) {
            SCOPED_TRACE(std::string(family) + ", " + w.script);
            const DrawingFont font = fontOf(family);
            const QSize extent = TextExtent(font, w.word);
            const QRect box(QPoint(kSide / 2 - extent.width() / 2, kSide / 2 - extent.height() / 2), extent);
            const QRect ink = inkBox(drawn(font, w.word, Antialias::On));
            const int side = 2 + extent.width() / 20;
            EXPECT_TRUE(box.adjusted(-side, -2, side, 2).contains(ink))
                << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " box " << box.x()
                << "," << box.y() << " " << box.width() << "x" << box.height();
        }
}

TEST(MixedScripts, AColourEmojiIsDrawnInColour)
{
    const ScriptWord& emoji = ScriptWords().back();
    ASSERT_TRUE(FontInstalledFor(emoji));
    for (Antialias antialias : {Antialias::Off, Antialias::On}) {
        SCOPED_TRACE(antialias == Antialias::On ? "smooth" : "plain");
        EXPECT_GT(colourfulCount(drawn(fontOf("DejaVu Sans"), emoji.word, antialias)), 200);
        EXPECT_EQ(colourfulCount(drawn(fontOf("DejaVu Sans"), QStringLiteral("Quill"), antialias)), 0);
    }
}

// "क्षि" is the conjunct क्ष (ka, virama, ssa) with the vowel sign i, which is
// written before it. Shaped, it is fewer glyphs than characters, one of them a
// glyph that no character alone draws, and it is narrower than its characters
// drawn one by one (each mark alone stands on a dotted circle).
TEST(MixedScripts, DevanagariIsShaped)
{
    const ScriptWord deva{"Devanagari", QStringLiteral("क्षि"), "fonts-lohit-deva"};
    ASSERT_TRUE(FontInstalledFor(deva));
    const DrawingFont font = fontOf("DejaVu Sans");
    const std::vector<VectorRun> runs = WordFontRuns(font, deva.word);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NE(runs[0].family, QStringLiteral("DejaVu Sans")) << "a Devanagari font draws it";
    EXPECT_EQ(runs[0].text, deva.word);
    EXPECT_LT(runs[0].glyphs.size(), static_cast<std::size_t>(deva.word.size()));
    std::vector<std::uint32_t> alone;
    int separateWidth = 0;
    for (const QChar c : deva.word) {
        for (const VectorRun& r : WordFontRuns(font, QString(c)))
            alone.insert(alone.end(), r.glyphs.begin(), r.glyphs.end());
        separateWidth += inkBox(drawn(font, QString(c), Antialias::On)).width();
    }
    bool newGlyph = false;
    for (std::uint32_t g : runs[0].glyphs)
        newGlyph = newGlyph || std::find(alone.begin(), alone.end(), g) == alone.end();
    EXPECT_TRUE(newGlyph) << "the conjunct is a glyph of its own";
    EXPECT_LT(inkBox(drawn(font, deva.word, Antialias::On)).width(), separateWidth * 3 / 4);
}

TEST(MixedScripts, WordRunsNameTheFontThatDrawsEachStretch)
{
    ASSERT_TRUE(FontsInstalledForEveryScript());
    const DrawingFont font = fontOf("DejaVu Sans");
    const std::vector<VectorRun> latin = WordFontRuns(font, QStringLiteral("Quill"));
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_EQ(latin[0].family, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(latin[0].ownFont);
    EXPECT_EQ(latin[0].glyphs.size(), 5u);
    EXPECT_EQ(latin[0].x, 0.0);

    // Latin, then Chinese: two runs, the second starting where the first ends.
    const std::vector<VectorRun> mixed = WordFontRuns(font, QStringLiteral("Ink汉字"));
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].text, QStringLiteral("Ink"));
    EXPECT_EQ(mixed[0].family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(mixed[1].text, QStringLiteral("汉字"));
    EXPECT_TRUE(mixed[0].ownFont);
    EXPECT_FALSE(mixed[1].ownFont);
    EXPECT_NE(mixed[1].family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(mixed[1].glyphs.size(), 2u);
    EXPECT_NEAR(mixed[1].x, TextExtent(font, QStringLiteral("Ink")).width(), 1.0);
    for (const QPointF& p : mixed[1].positions)
        EXPECT_EQ(p.y(), 0.0) << "on the baseline";
    EXPECT_TRUE(WordFontRuns(font, QString()).empty());
}

// A bent word is drawn letter by letter; a letter is what shaping needs whole.
TEST(MixedScripts, BentLettersKeepClustersAndConjuncts)
{
    const struct {
        const char* name;
        QString word;
        QStringList letters;
    } cases[] = {
        {"Latin", QStringLiteral("Ink"), {"I", "n", "k"}},
        {"a combining accent stays on its letter", QStringLiteral("e\u0301t"), {QStringLiteral("e\u0301"), "t"}},
        {"Chinese", QStringLiteral("汉字"), {QStringLiteral("汉"), QStringLiteral("字")}},
        {"Korean syllables", QStringLiteral("한국"), {QStringLiteral("한"), QStringLiteral("국")}},
        {"Devanagari vowel signs and a conjunct", QStringLiteral("हिन्दी"),
         {QStringLiteral("हि"), QStringLiteral("न्दी")}},
        {"a conjunct with a vowel sign before it", QStringLiteral("क्षि"), {QStringLiteral("क्षि")}},
        {"a word-final virama stays", QStringLiteral("क्"), {QStringLiteral("क्")}},
        {"an emoji with a skin tone", QString::fromUcs4(U"\U0001F44D\U0001F3FDx"),
         {QString::fromUcs4(U"\U0001F44D\U0001F3FD"), "x"}},
        {"a flag", QString::fromUcs4(U"\U0001F1E9\U0001F1EA"), {QString::fromUcs4(U"\U0001F1E9\U0001F1EA")}},
        {"a family joined by zero-width joiners", QString::fromUcs4(U"\U0001F469\u200D\U0001F467"),
         {QString::fromUcs4(U"\U0001F469\u200D\U0001F467")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitLetters(c.word), c.letters);
    }
}

// Along a curve the letters go from left to right as the word reads on
// screen, and a cursive letter keeps the form it has inside the word.
TEST(MixedScripts, CurvesTakeLettersInScreenOrderWithTheirJoiningForms)
{
    const QString zwj(QChar(0x200D));
    const struct {
        const char* name;
        QString word;
        QStringList letters;
    } cases[] = {
        {"Latin", QStringLiteral("Ink"), {"I", "n", "k"}},
        {"Devanagari", QStringLiteral("हिन्दी"), {QStringLiteral("हि"), QStringLiteral("न्दी")}},
        {"Hebrew goes right to left", QStringLiteral("שלום"),
         {QStringLiteral("ם"), QStringLiteral("ו"), QStringLiteral("ל"), QStringLiteral("ש")}},
        // sin and lam join on both sides, alef only to the letter before it.
        {"Arabic joins where the word joins", QStringLiteral("سلام"),
         {QStringLiteral("م"), zwj + QStringLiteral("ا"), zwj + QStringLiteral("ل") + zwj,
          QStringLiteral("س") + zwj}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LettersAlongCurve(c.word), c.letters);
    }
    // Joined, a letter takes another shape than alone: lam in the middle of a word.
    const DrawingFont font = fontOf("DejaVu Sans");
    const QImage medial = drawn(font, zwj + QStringLiteral("ل") + zwj, Antialias::On);
    const QImage alone = drawn(font, QStringLiteral("ل"), Antialias::On);
    EXPECT_GT(inkDifference(medial, alone), inkCount(alone) / 3);
}

} // namespace
} // namespace qm::test
