// A picture of words in several writing systems: the picture, the PDF and the
// metafile all draw every word with a font that has its characters.

#include "core/colour/word_colour.h"
#include "core/engine/engine_fixture.h"
#include "core/engine/word_drawing.h"
#include "core/engine/word_glyphs.h"
#include "core/output/vector_export.h"
#include "core/output/video_frame_painter.h"
#include "core/type/bent_word.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"
#include "support/script_fonts.h"
#include "vector_fixture.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>

namespace qm::test {
namespace {

// Draws words of several scripts and checks that the canvas, the exported files and the video
// frames agree on their letters and fonts. Tests on the fixture begin with makePicture(), because
// the other helpers read the placed words, flags and canvas that a finished run leaves in q().
// Per-word checks find a word with placedIndex(), rebuild its font with fontOfPlaced(), and then
// either redraw it alone or split it with WordFontRuns() to learn which faces an export should
// name. The plain TESTs skip the engine and build a frame or a VectorPage by hand from a fixed
// font and fixed positions.
class MixedScriptExport : public EngineFixture {
protected:
    // A picture of the script words, the first the most frequent; bent
    // along circles with `bent`.
    void makePicture(bool bent = false)
    {
        // Set in both cases, not only for true, and before start(), so that the run itself decides
        // between straight and bent words.
        q().BendBox.setChecked(bent);
        ASSERT_TRUE(FontsInstalledForEveryScript());
        QStringList lines;
        const std::vector<ScriptWord>& words = ScriptWords();
        // Word k gets size + 2 - k lines with two copies each, so the counts fall by two from word
        // to word and the order of frequency is fixed. With five words the first occurs 14 times
        // and the last 6 times; the last has 6 copies however long the list is.
        for (std::size_t k = 0; k < words.size(); ++k)
            for (std::size_t n = k; n < words.size() + 2; ++n)
                lines.append(words[k].word + QStringLiteral(" ") + words[k].word);
        q().WordCutBar.setPosition(1); // a Chinese word of two characters passes
        setText(lines);
        start();
        ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
        // A word left out would give index 0 in the tests, which is no placed word, so each one is
        // checked here. The helper has to return void for the ASSERT macros to compile.
        for (const ScriptWord& w : words)
            ASSERT_GT(placedIndex(w.word), 0) << w.script << " word not placed";
    }

    // Gives the 1-based position of the first placed word with exactly this text, or 0 when there
    // is none. Slot 0 of PlacedWords is never looked at, which is what leaves 0 free to mean "not
    // placed".
    int placedIndex(const QString& word)
    {
        for (int n = 1; n <= q().PlacedCount; ++n)
            if (q().PlacedWords[static_cast<std::size_t>(n)].Text == word)
                return n;
        return 0;
    }

    // Puts together the font word n was drawn with; n must lie in 1..PlacedCount. Family and size
    // come from the word's own entry, but bold and italic come from the flags of the whole
    // picture, so those must not change between start() and this call.
    DrawingFont fontOfPlaced(int n)
    {
        const TPlaced& e = q().PlacedWords[static_cast<std::size_t>(n)];
        DrawingFont font;
        font.family = FontNameAt(q(), e.FontIndex);
        font.sizePt = e.FontSize;
        font.bold = q().BoldFlag != 0;
        font.italic = q().ItalicFlag != 0;
        return font;
    }

    // The pixels `text` inks drawn alone where placed word n stands.
    std::vector<int> inkAt(int n, const QString& text)
    {
        const TPlaced& e = q().PlacedWords[static_cast<std::size_t>(n)];
        QImage alone(q().CanvasBitmap.size(), QImage::Format_ARGB32);
        alone.fill(0xFFFFFFFFu);
        // The stored angle is multiplied by ten for DrawWordRotated: an Angle of 90 goes in as
        // 900. The smoothing has to follow the picture's own flag, or the edge pixels of the
        // letters would differ from those on the canvas.
        DrawWordRotated(alone, fontOfPlaced(n), text, 10.0f * e.Angle, static_cast<float>(e.X),
                        static_cast<float>(e.Y), q().AntialiasFlag ? Antialias::On : Antialias::Off);
        std::vector<int> pixels;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (alone.pixel(x, y) != 0xFFFFFFFFu)
                    pixels.push_back(y * alone.width() + x);
        return pixels;
    }
    // The page of the PDF at `pdfFile`, rasterised at the picture's 96 dpi,
    // against the picture: boxes instead of letters, or a missing word, move
    // the means of its blocks by far more than the limits.
    void expectPdfLooksLikeThePicture(const QString& pdfFile)
    {
        // For scripts.pdf the stem ends in scripts-pdf; with -singlefile pdftoppm adds only .png
        // to it and no page number, which gives the name loaded below.
        const QString stem = path(QFileInfo(pdfFile).completeBaseName() + QStringLiteral("-pdf"));
        run("pdftoppm", {"-r", "96", "-png", "-singlefile", pdfFile, stem});
        const QImage fromPdf(stem + QStringLiteral(".png"));
        // A page that was not rasterised loads as a null image, so this has to stop the helper
        // before the blocks are compared.
        ASSERT_FALSE(fromPdf.isNull());
        // The viewer's image is preferred when it has one; the canvas stands in only when that
        // image is null.
        const QImage picture = q().Viewer.image().isNull() ? q().CanvasBitmap : q().Viewer.image();
        const BlockDifference d = compareBlocks(picture, fromPdf);
        EXPECT_LT(d.mean, 1.5) << "mean block difference";
        EXPECT_LT(d.max, 40.0) << "largest block difference";
    }
};

// Counts the pixels found in just one of the two lists: {1, 2, 5} against {2, 5, 9} gives 2, for 1
// and 9. Both lists must be sorted ascending, as std::set_symmetric_difference requires and
// inkAt() delivers.
std::size_t symmetricDifference(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> out;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out.size();
}

// Each word is tested in two steps: its ink drawn alone must differ clearly from the ink of
// missing-glyph boxes, and then that same ink must be found on the canvas. The first step alone
// would say nothing about the picture, the second alone would accept boxes.
TEST_F(MixedScriptExport, ThePictureDrawsEveryScriptWord)
{
    makePicture();
    const QRgb background = ToQColor(q().BackgroundColour).rgb();
    for (const ScriptWord& w : ScriptWords()) {
        SCOPED_TRACE(w.script);
        const int n = placedIndex(w.word);
        const std::vector<int> word = inkAt(n, w.word);
        const std::vector<int> boxes = inkAt(n, MissingBoxes(w.word));
        ASSERT_GT(word.size(), 15u) << "the word left (almost) no ink";
        // More than a third of the larger ink set has to differ. With 300 word pixels and 240 box
        // pixels, at least 101 must belong to only one of them; some overlap is expected, since
        // both are drawn at the same place.
        EXPECT_GT(symmetricDifference(word, boxes), std::max(word.size(), boxes.size()) / 3)
            << "the word looks like its missing-glyph boxes";
        std::size_t shown = 0;
        for (int p : word)
            shown += (q().CanvasBitmap.pixel(p % q().CanvasWidth, p / q().CanvasWidth) | 0xFF000000u) != background;
        EXPECT_GT(shown, word.size() * 9 / 10) << "the canvas shows the word's ink";
    }
}

TEST_F(MixedScriptExport, ThePdfEmbedsTheFontsOfEveryScriptAndLooksLikeThePicture)
{
    makePicture();
    QString error;
    ASSERT_EQ(WritePdf(q(), path("scripts.pdf"), &error), VectorWrite::Written) << error.toStdString();

    // A colour emoji is a picture in the document, not text; the rest reads back.
    const QString text = run("pdftotext", {path("scripts.pdf"), "-"});
    for (const ScriptWord& w : ScriptWords()) {
        // The check passes over the emoji alone; each other word must be found whole in the
        // extracted text.
        if (QString::fromUtf8(w.script) != QLatin1String("emoji")) {
            EXPECT_TRUE(text.contains(w.word)) << w.script << " word not in the text of the document";
        }
    }

    // Every face that draws a word is embedded: pdffonts names it without
    // blanks, sometimes with a hyphen before the style.
    const QString fonts = run("pdffonts", {path("scripts.pdf")});
    ASSERT_FALSE(fonts.isEmpty());
    for (const ScriptWord& w : ScriptWords()) {
        const int n = placedIndex(w.word);
        // Asks for the same split into fonts that the word's drawing font leads to, so the
        // expected faces are not written down here and the test works with whichever fallback
        // fonts are installed.
        for (const VectorRun& r : WordFontRuns(fontOfPlaced(n), w.word)) {
            if (!r.picture.isNull())
                continue; // colour glyphs become pictures, not a font
            static const QRegularExpression blanks(QStringLiteral("[ -]"));
            const QString name = QString(r.family).remove(blanks);
            bool embedded = false;
            // Blanks and hyphens are gone from the family and hyphens from the line, so "DejaVu
            // Sans" becomes DejaVuSans and matches a line with DejaVuSans-Bold. Searching inside
            // the line also allows for the prefix that subset fonts carry before their name.
            for (const QString& line : fonts.split(u'\n'))
                if (QString(line).remove(u'-').contains(name, Qt::CaseInsensitive)
                    && line.contains(QStringLiteral(" yes ")))
                    embedded = true;
            EXPECT_TRUE(embedded) << w.script << ": " << name.toStdString() << " not embedded in\n"
                                  << fonts.toStdString();
        }
    }

    expectPdfLooksLikeThePicture(path("scripts.pdf"));
}

TEST_F(MixedScriptExport, TheMetafileNamesAFontThatHasTheCharactersOfEveryWord)
{
    makePicture();
    QString error;
    ASSERT_EQ(WriteMetafile(q(), path("scripts.emf"), &error), VectorWrite::Written) << error.toStdString();
    const std::vector<EmfText> records = emfFacedTexts(readAll(path("scripts.emf")));
    for (const ScriptWord& w : ScriptWords()) {
        SCOPED_TRACE(w.script);
        const int n = placedIndex(w.word);
        const DrawingFont font = fontOfPlaced(n);
        const std::vector<VectorRun> runs = WordFontRuns(font, w.word);
        // The search below looks for a record holding the entire word, which can exist only if one
        // font draws all of it; a word of two runs would be split over two records.
        ASSERT_EQ(runs.size(), 1u);
        const auto record = std::find_if(records.begin(), records.end(), [&](const EmfText& t) { return t.text == w.word; });
        ASSERT_NE(record, records.end());
        EXPECT_EQ(record->face, runs[0].family);
        if (QString::fromUtf8(w.script) == QLatin1String("English")) {
            EXPECT_EQ(record->face, font.family);
            EXPECT_EQ(record->align, 0) << "a word its own font draws stands at its corner";
        } else {
            EXPECT_NE(record->face, font.family) << "the word's font lacks these characters";
            // Both bits of the mask must be set; a test for nonzero would also accept an alignment
            // with just one of them.
            EXPECT_EQ(record->align & 0x18, 0x18) << "a word in another font stands on the baseline";
        }
    }
}

// Bent words go letter by letter: the letters keep their marks and conjuncts,
// and every letter of every script is drawn in the picture and the PDF alike.
TEST_F(MixedScriptExport, BentWordsKeepTheirLettersWholeInThePictureAndTheExports)
{
    makePicture(true);
    // The expected list is built word by word in placing order. The recorded characters and the
    // metafile records are compared with it as whole lists, so a lost, split or reordered letter
    // fails.
    QStringList letters;
    for (int n = 1; n <= q().PlacedCount; ++n)
        letters += LettersAlongCurve(q().PlacedWords[static_cast<std::size_t>(n)].Text);
    QStringList recorded;
    for (int i = 1; i <= q().BentCharTotal; ++i)
        recorded << q().BentChars[static_cast<std::size_t>(i)].Text;
    EXPECT_EQ(recorded, letters);
    EXPECT_TRUE(recorded.contains(QStringLiteral("न्दी"))) << "a conjunct with its vowel sign is one letter";

    QString error;
    ASSERT_EQ(WriteMetafile(q(), path("bent.emf"), &error), VectorWrite::Written) << error.toStdString();
    EXPECT_EQ(emfTexts(readAll(path("bent.emf"))), letters);
    ASSERT_EQ(WritePdf(q(), path("bent.pdf"), &error), VectorWrite::Written) << error.toStdString();
    expectPdfLooksLikeThePicture(path("bent.pdf"));
}

// A video frame draws each word as the picture does, fallback fonts and all.
TEST(MixedScriptVideo, FramesDrawEveryScriptAsThePictureDoes)
{
    ASSERT_TRUE(FontsInstalledForEveryScript());
    DrawingFont font;
    font.family = QStringLiteral("DejaVu Sans");
    font.sizePt = 36;
    for (Antialias antialias : {Antialias::Off, Antialias::On}) {
        // A new set of faces for each smoothing mode, with an index that starts at 1 and rises per
        // word, so no face made for one word or mode is asked for again by another.
        VideoWordFaces faces;
        int index = 0;
        for (const ScriptWord& w : ScriptWords()) {
            SCOPED_TRACE(std::string(w.script) + (antialias == Antialias::On ? ", smooth" : ", plain"));
            QImage frame(300, 200, QImage::Format_ARGB32);
            frame.fill(0xFFFFFFFFu);
            QImage picture = frame;
            QImage boxes = frame;
            {
                // The inner block ends the painter before frame is compared, so nothing it does on
                // destruction can come after the check.
                VideoFramePainter painter(frame, antialias);
                painter.drawWord(faces.face(++index, font, w.word, antialias), w.word, 0x000000u, 150, 150, 100);
            }
            DrawWordRotated(picture, font, w.word, 150, 150, 100, antialias);
            DrawWordRotated(boxes, font, MissingBoxes(w.word), 150, 150, 100, antialias);
            // Equality is exact here, with no tolerance. The second check is needed because two
            // images that both show boxes would also be equal.
            EXPECT_EQ(frame, picture);
            EXPECT_NE(frame, boxes);
        }
    }
}

// A font name the system answers with another font (not installed, or an
// alias) stays the name the metafile asks for where that font draws; only
// the characters fallback took name their own font.
TEST(MixedScriptWord, MetafileKeepsTheWordsFontNameForItsOwnLetters)
{
    ASSERT_TRUE(FontsInstalledForEveryScript());
    DrawingFont font;
    font.family = QStringLiteral("Nowhere Sans");
    font.sizePt = 30;
    VectorPage page;
    page.width = 300;
    page.height = 200;
    page.texts.push_back(PlaceVectorWord(font, QStringLiteral("Ink"), 0, 150, 60, VectorMember::Metafile));
    page.texts.push_back(PlaceVectorWord(font, QStringLiteral("Ink汉字"), 0, 150, 140, VectorMember::Metafile));
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(WriteEmf(page, dir.filePath("word.emf"), &error)) << error.toStdString();
    const std::vector<EmfText> records = emfFacedTexts(readAll(dir.filePath("word.emf")));
    // One record for the first word, which its own font draws whole, and two for the second, which
    // is split where the Chinese characters begin.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].face, font.family);
    EXPECT_EQ(records[0].align, 0) << "drawn whole by its own font: one record at its corner";
    EXPECT_EQ(records[1].text, QStringLiteral("Ink"));
    EXPECT_EQ(records[1].face, font.family);
    EXPECT_EQ(records[2].text, QStringLiteral("汉字"));
    EXPECT_EQ(records[2].face, page.texts[1].runs[1].family);
    EXPECT_NE(records[2].face, font.family);
}

// A word that mixes scripts is written font run by font run, each run where
// the picture draws it, on the baseline where the one before ends; a colour
// emoji keeps its colours in the document.
TEST(MixedScriptWord, MetafileAndPdfWriteItRunByRun)
{
    ASSERT_TRUE(FontsInstalledForEveryScript());
    DrawingFont font;
    font.family = QStringLiteral("DejaVu Sans");
    font.sizePt = 30;
    const QString emoji = QString::fromUcs4(U"\U0001F3A8");
    const QString word = QStringLiteral("Ink汉字") + emoji;
    VectorPage page;
    page.width = 400;
    page.height = 200;
    // The same word is placed twice, at angle 900 and at 0, so that the positions of the runs are
    // also tested along a turned baseline.
    page.texts.push_back(PlaceVectorWord(font, word, 900, 100, 100, VectorMember::Metafile));
    page.texts.push_back(PlaceVectorWord(font, word, 0, 250, 100, VectorMember::Metafile));
    ASSERT_EQ(page.texts[1].runs.size(), 3u);
    // A reference into page.texts: adding another text after this point could move the elements
    // and leave it dangling.
    const VectorText& straight = page.texts[1];
    EXPECT_TRUE(straight.runs[0].picture.isNull());
    EXPECT_TRUE(straight.runs[1].picture.isNull());
    EXPECT_FALSE(straight.runs[2].picture.isNull()) << "the emoji's glyphs are pictures";

    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(WriteEmf(page, dir.filePath("word.emf"), &error)) << error.toStdString();
    const std::vector<EmfText> records = emfFacedTexts(readAll(dir.filePath("word.emf")));
    ASSERT_EQ(records.size(), 6u);
    // Two words of three runs make six records, and 0 and 3 are where each word's records begin.
    for (std::size_t k : {0u, 3u}) {
        EXPECT_EQ(records[k].text, QStringLiteral("Ink"));
        EXPECT_EQ(records[k].face, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(records[k + 1].text, QStringLiteral("汉字"));
        EXPECT_EQ(records[k + 1].face, straight.runs[1].family);
        EXPECT_EQ(records[k + 2].text, emoji);
        EXPECT_EQ(records[k + 2].face, straight.runs[2].family);
        // Even the run in the word's own font stands on the baseline once the word is split,
        // unlike a word drawn whole by that font, whose alignment is 0.
        EXPECT_EQ(records[k].align & 0x18, 0x18);
    }

    // The page size is in points: 400 by 200 pixels at 96 dpi are 300 by 150 points, so
    // rasterising at 96 dpi gives an image of the same size as the picture drawn below.
    ASSERT_TRUE(WritePdf(page, 300, 150, {}, dir.filePath("word.pdf"), &error)) << error.toStdString();
    run("pdftoppm", {"-r", "96", "-png", "-singlefile", dir.filePath("word.pdf"), dir.filePath("word")});
    const QImage fromPdf(dir.filePath("word.png"));
    ASSERT_FALSE(fromPdf.isNull());
    QImage picture(400, 200, QImage::Format_ARGB32);
    picture.fill(0xFFFFFFFFu);
    DrawWordRotated(picture, font, word, 900, 100, 100, Antialias::On);
    DrawWordRotated(picture, font, word, 0, 250, 100, Antialias::On);
    const BlockDifference d = compareBlocks(picture, fromPdf, 10);
    EXPECT_LT(d.max, 45.0) << "a run drawn out of place moves a block by far more";
    EXPECT_LT(d.mean, 3.0);
    int colourful = 0;
    for (int y = 0; y < fromPdf.height(); ++y)
        for (int x = 0; x < fromPdf.width(); ++x) {
            const QColor c = fromPdf.pixelColor(x, y);
            // The spread between the strongest and weakest channel tells colour from grey: a
            // smoothed edge of (128, 128, 128) gives 0, while (200, 60, 40) gives 160 and counts.
            colourful += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 80;
        }
    EXPECT_GT(colourful, 200) << "the black words' only colours are the emoji's";
    // The emoji is left out of the expected text because its run is stored as a picture.
    EXPECT_TRUE(run("pdftotext", {dir.filePath("word.pdf"), "-"}).contains(QStringLiteral("Ink汉字")));
}

} // namespace
} // namespace qm::test
