/*
 * Takes a finished picture, saves it with WriteRawData, wipes the state in memory and lets
 * ReadRawData rebuild it, then compares the bitmap, the word numbers and the word records with
 * copies made beforehand. The refusal test goes the other way: it puts a spoiled file on disk and
 * requires that the read fails with one message and leaves the picture in memory as it was. The
 * tests share the fixture's picture and its RawDataFile path, so copies have to be made before
 * anything is wiped or written over.
 */
#include "core/engine/engine_fixture.h"

#include "core/engine/canvas_grid.h"
#include "core/engine/word_drawing.h"
#include "core/project/raw_data_file.h"
#include "core/project/raw_data_format.h"
#include "core/type/font_choice.h"
#include "platform/text_codec.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

class RawDataRestoreTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        setText(zipfText(40));
        start();
        ASSERT_TRUE(q().PictureReady);
        ASSERT_GT(q().PlacedCount, 10);
        q().RawDataFile = path("picture.dat");
    }

    // Forgets the picture, as a newly started program would not have it.
    void forgetPicture()
    {
        // The two images get values that a good restore must overwrite, opaque black and all bits
        // set. Without the wipe, a read that did nothing would still pass the comparisons.
        q().PlacedWords.clear();
        q().PlacedCount = 0;
        q().PictureReady = false;
        q().CanvasBitmap.fill(0xFF000000u);
        q().WordIndexMap.fill(0xFFFFFFFFu);
    }

    // Builds the lines for the picture now in memory: background, width, height, then one line per
    // placed word. The callback turns a font index into a name, since a placed word carries the
    // index and the file holds both.
    QStringList currentLines()
    {
        return RawDataLines(q().BackgroundColour, q().CanvasWidth, q().CanvasHeight, q().PlacedWords, q().PlacedCount,
                            [this](int i) { return FontNameAt(q(), i); });
    }
};

TEST_F(RawDataRestoreTest, BentWordsGetTheirNumbersWhereTheyWereDrawn)
{
    // The box takes effect at the next run, so start is called again and replaces the straight
    // picture made by SetUp.
    q().BendBox.setChecked(true);
    start();
    ASSERT_TRUE(q().PictureReady);
    ASSERT_GT(q().PlacedCount, 5);
    const QImage numbers = q().WordIndexMap.copy();
    ASSERT_TRUE(WriteRawData(q()));
    forgetPicture();
    ASSERT_TRUE(ReadRawData(q()));
    EXPECT_EQ(q().WordIndexMap, numbers) << "the inspection finds a bent word under its own letters";
}

TEST_F(RawDataRestoreTest, WrittenAndReadBackGivesTheSamePictureAndWords)
{
    const QImage picture = q().CanvasBitmap.copy();
    const QImage numbers = q().WordIndexMap.copy();
    const std::vector<TPlaced> words = q().PlacedWords;
    const int count = q().PlacedCount;
    ASSERT_TRUE(WriteRawData(q()));
    forgetPicture();

    ASSERT_TRUE(ReadRawData(q()));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(q().PictureReady);
    EXPECT_FALSE(q().RestoringPicture);
    ASSERT_EQ(q().PlacedCount, count);
    // Words are numbered from 1, so the loop skips slot 0 and includes count itself. The same
    // number is the word's row in StringGrid.
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        const TPlaced& a = words[static_cast<size_t>(n)];
        const TPlaced& b = q().PlacedWords[static_cast<size_t>(n)];
        EXPECT_EQ(b.X, a.X);
        EXPECT_EQ(b.Y, a.Y);
        EXPECT_EQ(b.Color, a.Color);
        EXPECT_EQ(b.Text, a.Text);
        EXPECT_EQ(b.FontIndex, a.FontIndex);
        EXPECT_EQ(b.FontSize, a.FontSize);
        // The file keeps whole degrees, so this exact comparison relies on the run having placed
        // its words at whole degrees.
        EXPECT_EQ(b.Angle, a.Angle);
        EXPECT_EQ(b.Count, a.Count);
        EXPECT_EQ(q().StringGrid.cell(1, n), a.Text);
        EXPECT_EQ(q().StringGrid.cell(4, n), QStringLiteral("x"));
    }
    // QImage's comparison also fails on differing pixel formats, so the restored bitmap is brought
    // to the format of the saved copy first.
    EXPECT_EQ(q().CanvasBitmap.convertToFormat(QImage::Format_ARGB32), picture);
    EXPECT_EQ(q().WordIndexMap, numbers) << "each word's cells carry its number, as after the run";
    EXPECT_EQ(q().Viewer.image(), q().CanvasBitmap);
    EXPECT_EQ(host.shownPicture, q().CanvasBitmap);
}

TEST_F(RawDataRestoreTest, EncipheredFileHasExactlyThePlainLength)
{
    ASSERT_TRUE(WriteRawData(q()));
    // The lines are encoded as UTF-8 with their line ends, which gives the byte count to expect on
    // disk: the cipher adds no padding and no header. The last check makes sure that the bytes are
    // not simply the plain ones.
    const QByteArray plain = encodeLines(currentLines(), TextEncoding::Utf8);
    EXPECT_EQ(QFileInfo(q().RawDataFile).size(), plain.size());
    QFile f(q().RawDataFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), plain);
}

TEST_F(RawDataRestoreTest, UnsuitableFilesAreRefusedAndChangeNothing)
{
    const QString passphrase = q().RawDataPassphrase;
    struct Case {
        const char* name;
        std::function<void(QStringList&)> spoil; // null: a foreign file of plain bytes
    };
    const std::vector<Case> cases = {
        {"another canvas width", [](QStringList& l) { l[1] = QString::number(l[1].toInt() + 1); }},
        {"another canvas height", [](QStringList& l) { l[2] = QString::number(l[2].toInt() - 10); }},
        {"a damaged word line", [](QStringList& l) { l[5].replace(QLatin1Char(','), QLatin1Char(';')); }},
        {"a letter in a number",
         [](QStringList& l) { l[3] = QStringLiteral("1,1O,20,\"FF0000\",\"a\",1,0,\"x\",12,0"); }},
        {"only the background", [](QStringList& l) { l = l.mid(0, 1); }},
        {"a foreign file", nullptr},
        {"another passphrase", [](QStringList&) {}},
    };
    const QImage picture = q().CanvasBitmap.copy();
    const QImage numbers = q().WordIndexMap.copy();
    const std::vector<TPlaced> words = q().PlacedWords;
    const std::uint32_t background = q().BackgroundColour;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        if (!c.spoil) {
            QFile f(q().RawDataFile);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The pattern starts 17, 148, 28 and repeats after 251 bytes. At 3000 bytes it gives
            // 187 full cipher blocks and a tail of 8, so both paths of the decipherer meet foreign
            // data.
            QByteArray junk(3000, '\0');
            for (int i = 0; i < junk.size(); ++i)
                junk[i] = static_cast<char>((i * 131 + 17) % 251);
            f.write(junk);
        } else {
            QStringList lines = currentLines();
            c.spoil(lines);
            // The key is chosen by the case's name, so the two strings must stay equal. After a
            // rename in one place, the file would be written with the right passphrase and be read
            // without complaint.
            const bool otherKey = std::string(c.name) == "another passphrase";
            ASSERT_TRUE(WriteRawDataLines(q().RawDataFile, lines, otherKey ? QStringLiteral("zz") : passphrase));
        }
        EXPECT_FALSE(ReadRawData(q()));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, q().lang.messages(40));
        EXPECT_EQ(q().CanvasBitmap, picture);
        EXPECT_EQ(q().WordIndexMap, numbers);
        EXPECT_EQ(q().BackgroundColour, background);
        ASSERT_EQ(q().PlacedWords.size(), words.size());
        EXPECT_EQ(q().PlacedWords[1].Text, words[1].Text);
    }
}

TEST_F(RawDataRestoreTest, MissingFileShowsTheSystemReason)
{
    q().RawDataFile = path("none.dat");
    EXPECT_FALSE(ReadRawData(q()));
    ASSERT_EQ(host.messages.size(), 1u);
    // A file that can't be opened must give a different text from message 40, which is the answer
    // to a file that was read but doesn't suit.
    EXPECT_NE(host.messages[0].text, q().lang.messages(40));
    EXPECT_FALSE(host.messages[0].text.isEmpty());
}

TEST_F(RawDataRestoreTest, WordTurnedByAFractionIsRestoredAtTheWholeDegree)
{
    std::vector<TPlaced> placed(2);
    // Slot 0 stays empty, as words count from 1. Red sits in the low byte of the colour, so
    // 0x0000FF is drawn red and written as FF0000.
    placed[1] = {
        q().CanvasWidth / 2, q().CanvasHeight / 2, 0x0000FFu, QStringLiteral("slanted"), 0, 40, 37.6f, 0, 1, 3};
    const QStringList lines = RawDataLines(0xFFFFFFu, q().CanvasWidth, q().CanvasHeight, placed, 1,
                                           [this](int i) { return FontNameAt(q(), i); });
    ASSERT_TRUE(WriteRawDataLines(q().RawDataFile, lines, q().RawDataPassphrase));
    ASSERT_TRUE(ReadRawData(q()));
    ASSERT_EQ(q().PlacedCount, 1);
    ASSERT_EQ(q().PlacedWords.size(), 2u);
    EXPECT_EQ(q().PlacedWords[1].Angle, 38.0f);

    QImage expected(q().CanvasWidth, q().CanvasHeight, QImage::Format_ARGB32);
    expected.fill(0xFFFFFFFFu);
    DrawingFont font = q().CanvasFont;
    font.family = FontNameAt(q(), 0);
    font.sizePt = 40;
    font.colour = 0x0000FFu;
    // DrawWordRotated takes tenths of a degree: 380 is the 38 degrees to which 37.6 was rounded on
    // its way through the file.
    DrawWordRotated(expected, font, QStringLiteral("slanted"), 380.0f, static_cast<float>(q().CanvasWidth / 2),
                    static_cast<float>(q().CanvasHeight / 2), q().AntialiasFlag ? Antialias::On : Antialias::Off);
    EXPECT_EQ(q().CanvasBitmap, expected);
    // The word's number lies under its middle.
    const int cx = q().CanvasWidth / 2 / q().CellSize;
    // The map has one pixel per cell, so canvas pixels are divided by CellSize to find the cell.
    const int cy = q().CanvasHeight / 2 / q().CellSize;
    EXPECT_EQ(DecodeWordNumber(q().WordIndexMap.pixel(cx, cy)), 1);
}

} // namespace
} // namespace qm::test
